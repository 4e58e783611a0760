#include "platform/window_context.h"

#include "base/help.h"
#include "platform/qt_print_device.h"
#include "shell/program_state.h"

namespace kettrel {

WindowContext WindowContext::Over(QWidget* window) const
{
    WindowContext context = *this;
    context.owner = window;
    return context;
}

std::unique_ptr<PrinterChooser> WindowContext::PrintersOver(QWidget* window) const
{
    if (printers)
        return printers(window);
    return std::make_unique<QtPrinterChooser>(window, state, prompts);
}

void WindowContext::ShowHelp(int topic) const
{
    if (help != nullptr)
        help->ShowTopic(topic);
}

}  // namespace kettrel
