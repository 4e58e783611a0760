#include "platform/running_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/modeless_form_dialog.h"
#include "platform/running_command.h"

namespace kettrel {

namespace {

// How many running dialogs hold the window, and the latest of them.
constexpr const char* kHoldsProperty = "kettrelDialogHolds";
constexpr const char* kHoldingDialogProperty = "kettrelHoldingDialog";
// On the application: the innermost running dialog.
constexpr const char* kInnermostDialogProperty = "kettrelInnermostDialog";
// The note of a refused dialog, a child of the running dialog.
constexpr const char* kWaitingNoteName = "kettrelWaitingNote";
// On a running question: the title of the window it belongs to.
constexpr const char* kAskingWindowProperty = "kettrelAskingWindow";

// The window that destroys `window` when it closes itself: a page's keeper,
// a dialog's owner.
QWidget* KeeperOf(QWidget* window)
{
    if (auto* page = dynamic_cast<ModelessFormDialog*>(window))
        return page->Keeper();
    QWidget* parent = window->parentWidget();
    return parent != nullptr ? parent->window() : nullptr;
}

// The top-level widget shown in `window`, if any.
QWidget* WidgetOf(const QWindow* window)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            return top;
    return nullptr;
}

void BringForward(QWidget* dialog)
{
    if (dialog == nullptr || !dialog->isVisible())
        return;
    dialog->raise();
    dialog->activateWindow();
}

QDialog* InnermostDialog()
{
    return qobject_cast<QDialog*>(qApp->property(kInnermostDialogProperty).value<QObject*>());
}

// A window's end held off by a dialog, kept on the window until it is free.
class WaitingEnd : public QObject {
public:
    WaitingEnd(QWidget* window, std::function<void()> end) : QObject(window), end_(std::move(end)) {}
    // Ends the window from the event loop: the dialog that held it is
    // still unwinding.
    void Release()
    {
        QMetaObject::invokeMethod(parent(), std::move(end_), Qt::QueuedConnection);
        deleteLater();
    }

private:
    std::function<void()> end_;
};

// Holds the windows under one running dialog for as long as it lives, and
// refuses their close events.
class DialogHold : public QObject {
public:
    DialogHold(QDialog& dialog, QWidget* owner) : previousInnermost_(qApp->property(kInnermostDialogProperty))
    {
        for (QWidget* window = owner != nullptr ? owner->window() : nullptr; window != nullptr;
             window = KeeperOf(window)) {
            if (std::find_if(held_.begin(), held_.end(), [window](const Held& h) { return h.window == window; }) !=
                held_.end())
                break;
            held_.push_back({window, window->property(kHoldingDialogProperty)});
            window->setProperty(kHoldsProperty, window->property(kHoldsProperty).toInt() + 1);
            window->setProperty(kHoldingDialogProperty, QVariant::fromValue<QObject*>(&dialog));
        }
        qApp->setProperty(kInnermostDialogProperty, QVariant::fromValue<QObject*>(&dialog));
        qApp->installEventFilter(this);
    }
    ~DialogHold() override
    {
        qApp->removeEventFilter(this);
        // Dialogs end innermost first: each window gets back the dialog that
        // held it before this one.
        qApp->setProperty(kInnermostDialogProperty, previousInnermost_);
        for (const Held& h : held_) {
            if (h.window == nullptr)
                continue;
            const int holds = h.window->property(kHoldsProperty).toInt() - 1;
            h.window->setProperty(kHoldsProperty, holds);
            h.window->setProperty(kHoldingDialogProperty, h.previousDialog);
            if (holds == 0) {
                // No meta-object of its own: found by its C++ type.
                for (QObject* child : h.window->children())
                    if (auto* end = dynamic_cast<WaitingEnd*>(child))
                        end->Release();
            }
        }
    }
    DialogHold(const DialogHold&) = delete;
    DialogHold& operator=(const DialogHold&) = delete;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        // The close box reaches the window on screen first, and Qt lets it
        // through to a window whose own close is still running (the
        // shutdown's save question), where it would destroy that window
        // on screen without asking the widget.
        QWidget* window = object->isWidgetType()   ? static_cast<QWidget*>(object)
                          : object->isWindowType() ? WidgetOf(static_cast<QWindow*>(object))
                                                   : nullptr;
        if (window == nullptr || !window->isWindow() || !RefuseEndWhileHeld(window))
            return false;
        event->ignore();
        return true;
    }

private:
    struct Held {
        QPointer<QWidget> window;
        QVariant previousDialog;
    };
    std::vector<Held> held_;
    QVariant previousInnermost_;
};

// The title of the window a question over `owner` belongs to: the one whose
// command asks it (the shutdown asks from the main window's close, a save
// dialog's replace question stands on the dialog), else its owner.
QString AskingWindowTitle(const QWidget* owner)
{
    const QWidget* asking = WindowOfRunningCommand();
    if (asking == nullptr || !asking->isVisible())
        asking = owner != nullptr ? owner->window() : nullptr;
    return asking != nullptr ? asking->windowTitle() : QString();
}

// What the note names: a question's own window, which waits for its answer
// (the question's caption names nothing); a window of the program's own (a
// database list, an entry dialog) asks nothing and is only open.
QString WaitingNoteText(const QDialog& running)
{
    if (dynamic_cast<const FormDialog*>(&running) != nullptr && !running.windowTitle().isEmpty())
        return QStringLiteral("The \"%1\" window is still open: close it first, then try again.")
            .arg(running.windowTitle());
    const QString asking = running.property(kAskingWindowProperty).toString();
    return asking.isEmpty() ? QStringLiteral("Another window is waiting for an answer.\n"
                                             "Finish with it first, then try again.")
                            : QStringLiteral("The \"%1\" window is waiting for an answer.\n"
                                             "Finish with it first, then try again.")
                                  .arg(asking);
}

// The running dialog forward, with a note that names the window to finish
// with; the note is no dialog of its own (nothing runs inside the running
// one), and there is never more than one.
void ShowRunningDialogWaits(QDialog& running)
{
    BringForward(&running);
    if (auto* note = running.findChild<QMessageBox*>(QLatin1String(kWaitingNoteName),
                                                      Qt::FindDirectChildrenOnly)) {
        BringForward(note);
        return;
    }
    auto* note = new QMessageBox(&running);
    note->setObjectName(QLatin1String(kWaitingNoteName));
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setWindowModality(Qt::NonModal);
    note->setIcon(QMessageBox::Information);
    note->setWindowTitle(QStringLiteral("Kettrel"));
    note->setTextFormat(Qt::PlainText);
    note->setText(WaitingNoteText(running));
    note->setStandardButtons(QMessageBox::Ok);
    note->show();
    note->raise();
    note->activateWindow();
}

}  // namespace

// No dialog runs, it is modal to the whole program (so the running one
// waits for it), or its owner is the running dialog or a window the running
// dialog keeps.
bool DialogMayStart(const QWidget* owner)
{
    QDialog* running = InnermostDialog();
    if (running == nullptr || owner == nullptr)
        return true;
    for (QWidget* window = owner->window(); window != nullptr; window = KeeperOf(window))
        if (window == running)
            return true;
    return false;
}

int ExecModal(QDialog& dialog, QWidget* owner)
{
    if (!DialogMayStart(owner)) {
        ShowRunningDialogWaits(*InnermostDialog());
        return QDialog::Rejected;
    }
    dialog.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.setProperty(kAskingWindowProperty, AskingWindowTitle(owner));
    DialogHold hold(dialog, owner);
    return dialog.exec();
}

bool HeldByDialog(const QWidget* window)
{
    return window != nullptr && window->window()->property(kHoldsProperty).toInt() > 0;
}

bool RefuseEndWhileHeld(const QWidget* window)
{
    if (!HeldByDialog(window))
        return false;
    BringForward(qobject_cast<QWidget*>(window->window()->property(kHoldingDialogProperty).value<QObject*>()));
    return true;
}

void EndWhenNoLongerHeld(QWidget* window, std::function<void()> end)
{
    if (!HeldByDialog(window)) {
        end();
        return;
    }
    qWarning("kettrel: \"%s\" ended under a running dialog; it ends once the dialog is over",
             qPrintable(window->windowTitle()));
    new WaitingEnd(window->window(), std::move(end));
}

}  // namespace kettrel
