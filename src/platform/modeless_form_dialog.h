#pragma once
// A modeless top-level window (no owner) whose behaviour is a form: a page
// or tool window that another window opens and keeps. It is placed over that
// window, routes its close box to the form as kCloseBoxCommand (a page keeps
// its edits there, where Escape is the form's Cancel), and when the form
// ends it, calls `closed` once with true after OK and deletes itself.
//
// The opener keeps the window: it closes and deletes it when it closes
// itself, so a dialog running over the window holds the opener too
// (running_dialogs.h). A window the main window opens is kept by nobody.

#include <functional>

#include "platform/form_dialog.h"

namespace kettrel {

class ModelessFormDialog : public FormDialog {
public:
    ModelessFormDialog(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed);

    // The window that deletes this one when it closes; none for a window
    // of the main window's.
    QWidget* Keeper() const { return keeper_.data(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The main window's tools: its shutdown asks them to close.
    void KeptByNobody() { keeper_.clear(); }

private:
    std::function<void(bool)> closed_;
    QPointer<QWidget> keeper_;
};

}  // namespace kettrel
