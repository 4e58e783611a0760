#include "platform/running_command.h"

#include <QApplication>

namespace kettrel {

namespace {

// Commands nest only through the event loops of the dialogs they run, so
// the marks end innermost first and one slot with each mark's previous
// window is the whole stack.
QPointer<QWidget>& Running()
{
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

RunningCommand::RunningCommand(QWidget* window) : previous_(Running())
{
    Running() = window != nullptr ? window->window() : nullptr;
}

RunningCommand::~RunningCommand()
{
    Running() = previous_;
}

QWidget* WindowOfRunningCommand()
{
    return Running().data();
}

void BringRunningDialogForward()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible())
        return;
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace kettrel
