#pragma once
// The one binder between a window's template and its form (model/form.h).
//
// Every control and menu command of the window that carries a `ctrlId` is
// connected (a menu command as a click on its id): the text
// changes of single-line, multi-line and spin edits go to the form as typing,
// Enter and the loss of focus as the field being left, spin arrows as steps,
// buttons, check boxes and radio buttons as clicks (the form's OK, Cancel,
// Help and Print among them), and the user's selection in a list box as a
// row selected. The answers also fill list boxes, select their rows, and
// colour swatches and the faces of controls. A FormRouter keeps typing's rules; the
// binder applies each answer to the controls. While a dialog runs that the
// window stands on, Escape and the commands that end it (Form::EndsWindow:
// OK, Cancel, a Revert that replaces it) do not reach the form
// (running_dialogs.h), and while one of its events is handled no other one
// does, Escape and the close box included. Each event marks the window as
// the one whose command runs, so that its questions are its own
// (running_command.h).
//
// The binder's guard keeps the program's own writes from coming back as
// typing: it is closed until Open() has shown the form, and while an answer
// is applied. A single-line text field takes as many characters as its
// description allows, or as the text put in it when that is longer.

#include <QObject>

#include <functional>
#include <vector>

#include "model/form.h"
#include "platform/change_guard.h"
#include "platform/window_context.h"

class QWidget;

namespace kettrel {

class FormBinder : public QObject {
public:
    // `ended` is called with the result when the form ends the window.
    FormBinder(QWidget* window, Form& form, const WindowContext& context, std::function<void(int result)> ended);

    // Shows the form's opening; from then on the user's changes count.
    void Open();
    // Escape and the close box; nothing while a dialog holds the window or
    // another of its events is handled.
    void Escape();
    // A command that comes from no control of the template (a menu item, a
    // notice): a click on its id. One that comes while a command of the
    // window runs waits and runs once that command is over, never dropped.
    void Command(int ctrl);

    bool Ended() const { return router_.Ended(); }

private:
    void Connect();
    void Click(int ctrl);
    void Route(const std::function<FormUpdate()>& event);
    void RunWaitingNotices();
    void Apply(const FormUpdate& update);

    QWidget* window_;
    Form& form_;
    FormRouter router_;
    WindowContext context_;
    std::function<void(int)> ended_;
    ChangeGuard guard_;
    bool opened_ = false;
    // Notices that came while a command of the window ran, each once, in
    // the order they came.
    std::vector<int> waitingNotices_;
};

}  // namespace kettrel
