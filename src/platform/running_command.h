#pragma once
// Which window's command is running. A question or dialog belongs to the
// window whose command asked for it, not to whichever window happens to be
// active: the program's shutdown, run from the main window, asks the recipe
// window to close, and the recipe's save question must hold the recipe
// window (qt_prompts.h, running_dialogs.h). The form binder marks every
// event it takes to a form, the main window its own commands.
//
//     RunningCommand mark(window);
//     ... the command, its questions owned by `window` ...

#include <QPointer>
#include <QWidget>

namespace kettrel {

class [[nodiscard]] RunningCommand {
public:
    explicit RunningCommand(QWidget* window);
    ~RunningCommand();
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;

private:
    QPointer<QWidget> previous_;
};

// The window of the innermost command running; none outside every command.
QWidget* WindowOfRunningCommand();

// A window that refuses an event while its command runs shows why: the
// dialog that command waits on comes forward.
void BringRunningDialogForward();

}  // namespace kettrel
