#include "platform/running_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "platform/modeless_form_dialog.h"

namespace kettrel {

namespace {

// How many running dialogs hold the window, and the latest of them.
constexpr const char* kHoldsProperty = "kettrelDialogHolds";
constexpr const char* kHoldingDialogProperty = "kettrelHoldingDialog";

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

// Holds the windows under one running dialog for as long as it lives, and
// refuses their close events.
class DialogHold : public QObject {
public:
    DialogHold(QDialog& dialog, QWidget* owner)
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
        qApp->installEventFilter(this);
    }
    ~DialogHold() override
    {
        qApp->removeEventFilter(this);
        // Dialogs end innermost first: each window gets back the dialog that
        // held it before this one.
        for (const Held& h : held_) {
            if (h.window == nullptr)
                continue;
            h.window->setProperty(kHoldsProperty, h.window->property(kHoldsProperty).toInt() - 1);
            h.window->setProperty(kHoldingDialogProperty, h.previousDialog);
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
};

}  // namespace

int ExecModal(QDialog& dialog, QWidget* owner)
{
    dialog.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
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

}  // namespace kettrel
