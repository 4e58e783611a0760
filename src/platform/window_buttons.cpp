#include "platform/window_buttons.h"

#include <QWidget>

#include "base/help.h"
#include "platform/controls.h"
#include "platform/qt_print_device.h"
#include "platform/screen_colours.h"
#include "shell/program_state.h"

namespace kettrel {

void PrintFromWindow(QWidget* window, ProgramState& state, Prompts& prompts,
                     const std::function<void(PrintState&, PrinterChooser&)>& print)
{
    QtPrinterChooser printers(window, state, prompts);
    print(state.printState, printers);
}

void ShowHelpTopic(ContextHelp* help, int32_t topic)
{
    if (help != nullptr)
        help->ShowTopic(topic);
}

void UseFieldColours(QWidget* window, std::initializer_list<int> ctrlIds, ScreenColourKind kind,
                     const LiveSettings& live)
{
    ScreenColourBrushes brushes;
    brushes.Rebuild(kind, live);
    for (const int id : ctrlIds) {
        if (QWidget* control = FindControl(window, id))
            UseScreenColours(control, kind, brushes, live);
    }
}

}  // namespace kettrel
