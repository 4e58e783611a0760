#pragma once
// A modeless top-level window (no owner) whose behaviour is a form: a page
// or tool window that another window opens and keeps. It is placed over that
// window, routes its close box to the form as kCloseBoxCommand (a page keeps
// its edits there, where Escape is the form's Cancel), and when the form
// ends it, calls `closed` once with true after OK and deletes itself.

#include <functional>

#include "platform/form_dialog.h"

namespace kettrel {

class ModelessFormDialog : public FormDialog {
public:
    ModelessFormDialog(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void(bool)> closed_;
};

}  // namespace kettrel
