#include "platform/form_binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "base/print_device.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/running_command.h"
#include "platform/running_dialogs.h"
#include "platform/screen_colours.h"
#include "platform/spin_edit.h"
#include "platform/tab_list_box.h"
#include "platform/text_convert.h"
#include "shell/program_state.h"

namespace kettrel {

FormBinder::FormBinder(QWidget* window, Form& form, const WindowContext& context,
                       std::function<void(int result)> ended)
    : QObject(window), window_(window), form_(form), router_(form), context_(context), ended_(std::move(ended))
{
    Connect();
}

void FormBinder::Open()
{
    Apply(router_.Open());
    guard_.Open();
    opened_ = true;
}

void FormBinder::Escape()
{
    if (router_.Ended() || RefuseEndWhileHeld(window_))
        return;
    // Like every other event, Escape and the close box wait for the
    // window's running command: a second close asked from inside the first
    // one's save question would end the window under it.
    if (!guard_.IsOpen()) {
        BringRunningDialogForward();
        return;
    }
    Route([&] { return router_.Escape(); });
}

void FormBinder::Command(int ctrl)
{
    // A notice that comes while a command of this window runs (the guard
    // closed), whether that command waits for a dialog or for a window it
    // closes, would find the guard closed and be lost: the window would go
    // on showing what was before (another page changed the grain meanwhile),
    // or count a closed page as open. It runs once that command is over.
    if (opened_ && !guard_.IsOpen()) {
        if (std::find(waitingNotices_.begin(), waitingNotices_.end(), ctrl) == waitingNotices_.end())
            waitingNotices_.push_back(ctrl);
        return;
    }
    Route([&] { return router_.Clicked(ctrl); });
}

void FormBinder::Click(int ctrl)
{
    // A window that a running dialog stands on must not end, nor be
    // replaced, nor close a window it keeps, until the dialog is over: the
    // command is refused before the form changes anything.
    if (form_.EndsWindow(ctrl) && RefuseEndWhileHeld(window_))
        return;
    Route([&] { return router_.Clicked(ctrl); });
}

void FormBinder::Route(const std::function<FormUpdate()>& event)
{
    const bool ran = guard_.Run([&] {
        const RunningCommand mark(window_);
        Apply(event());
    });
    if (ran)
        RunWaitingNotices();
}

void FormBinder::RunWaitingNotices()
{
    while (!waitingNotices_.empty() && guard_.IsOpen() && !router_.Ended()) {
        const int ctrl = waitingNotices_.front();
        waitingNotices_.erase(waitingNotices_.begin());
        guard_.Run([&] {
            const RunningCommand mark(window_);
            Apply(router_.Clicked(ctrl));
        });
    }
    if (router_.Ended())
        waitingNotices_.clear();
}

void FormBinder::Connect()
{
    // The template's menu commands, each a click on its id.
    for (QAction* action : window_->findChildren<QAction*>()) {
        const QVariant id = action->property(kCtrlIdProperty);
        if (id.isValid())
            connect(action, &QAction::triggered, this, [this, ctrl = id.toInt()] { Click(ctrl); });
    }
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        if (control->window() != window_)
            continue;
        const int id = CtrlIdOf(control);
        if (id < 0)
            continue;
        const auto typed = [this, id] { Route([&] { return router_.Typed(id, ControlText(window_, id)); }); };
        const auto left = [this, id] { Route([&] { return router_.Left(id); }); };
        if (auto* spin = qobject_cast<SpinEdit*>(control)) {
            connect(spin->Edit(), &QLineEdit::textChanged, this, typed);
            connect(spin, &SpinEdit::editingFinished, this, left);
            connect(spin, &SpinEdit::stepRequested, this,
                    [this, id](int direction) { Route([&] { return router_.Spun(id, direction); }); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            connect(edit, &QLineEdit::textChanged, this, typed);
            connect(edit, &QLineEdit::editingFinished, this, left);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
            connect(plain, &QPlainTextEdit::textChanged, this, typed);
        } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
            connect(rich, &QTextEdit::textChanged, this, typed);
        } else if (auto* list = qobject_cast<TabListBox*>(control)) {
            connect(list, &TabListBox::lineSelected, this,
                    [this, id](int row) { Route([&] { return router_.Selected(id, row); }); });
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // Only the user's choice: the program's own selection is not news.
            connect(combo, &QComboBox::activated, this,
                    [this, id](int row) { Route([&] { return router_.Selected(id, row); }); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, this, [this, id] { Click(id); });
        }
    }
}

void FormBinder::Apply(const FormUpdate& update)
{
    for (const FormUpdate::Text& t : update.texts) {
        const FormField* field = form_.FieldOf(t.ctrl);
        if (field != nullptr && field->kind == FieldKind::Text && field->limit > 0) {
            if (QLineEdit* edit = EditOf(FindControl(window_, t.ctrl))) {
                const auto length = static_cast<std::size_t>(ToQString(t.text).size());
                edit->setMaxLength(static_cast<int>(std::max(field->limit, length)));
            }
        }
        SetControlText(window_, t.ctrl, t.text);
    }
    for (const FormUpdate::Flag& f : update.checks)
        CheckControl(window_, f.ctrl, f.on);
    for (const FormUpdate::Flag& f : update.enables)
        EnableControl(window_, f.ctrl, f.on);
    for (const FormUpdate::Flag& f : update.shows)
        ShowControl(window_, f.ctrl, f.on);
    for (const FormUpdate::List& l : update.lists) {
        if (auto* list = FindControl<TabListBox>(window_, l.ctrl)) {
            list->setUpdatesEnabled(false);
            list->ClearLines();
            for (const std::string& line : l.lines)
                list->AddLine(line);
            list->setUpdatesEnabled(true);
        } else if (auto* combo = FindControl<QComboBox>(window_, l.ctrl)) {
            combo->clear();
            for (const std::string& line : l.lines)
                combo->addItem(ToQString(line));
        }
    }
    for (const FormUpdate::Row& r : update.rows) {
        if (auto* list = FindControl<TabListBox>(window_, r.ctrl))
            list->Select(r.row);
        else if (auto* combo = FindControl<QComboBox>(window_, r.ctrl))
            combo->setCurrentIndex(r.row);
    }
    for (const FormUpdate::Swatch& s : update.swatches) {
        if (auto* swatch = FindControl<ColourSwatch>(window_, s.ctrl))
            swatch->SetColour(s.colour);
    }
    for (const FormUpdate::Colours& c : update.colours) {
        if (QWidget* control = FindControl(window_, c.ctrl))
            PaintControlColours(control, c.background, c.text);
    }
    if (update.title)
        window_->setWindowTitle(ToQString(*update.title));
    if (update.helpTopic)
        context_.ShowHelp(*update.helpTopic);
    if (update.print) {
        const std::unique_ptr<PrinterChooser> printers = context_.PrintersOver(window_);
        form_.Print(context_.state.printState, *printers);
    }
    if (update.end && ended_)
        ended_(*update.end);
}

}  // namespace kettrel
