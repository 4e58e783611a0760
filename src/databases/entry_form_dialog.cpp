#include "databases/entry_form_dialog.h"

#include <QLineEdit>
#include <QWidget>

#include "model/program_state.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "platform/qt_print_device.h"
#include "platform/screen_colours.h"
#include "platform/text_convert.h"
#include "shell/help.h"

namespace kettrel {

void EntryForm::ShowText(int ctrlId, std::string_view text, std::size_t limit)
{
    if (QLineEdit* edit = EditOf(FindControl(window_, ctrlId)))
        edit->setMaxLength(static_cast<int>(EntryTextLimit(text, limit)));
    SetControlText(window_, ctrlId, text);
    // What the widget holds, which is what OK compares with.
    Remember(ctrlId);
}

void EntryForm::ShowFloat(int ctrlId, float value, const char* format)
{
    SetFieldFloat(window_, ctrlId, value, format);
    Remember(ctrlId);
}

void EntryForm::Remember(int ctrlId)
{
    shown_[ctrlId] = ControlText(window_, ctrlId);
}

EntryFieldText EntryForm::AtOk(int ctrlId) const
{
    const auto it = shown_.find(ctrlId);
    return {ControlText(window_, ctrlId), it != shown_.end() ? it->second : std::string()};
}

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
