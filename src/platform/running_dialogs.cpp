#include "platform/running_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/modeless_form_dialog.h"

namespace kettrel {

namespace {

// How many running dialogs hold the window.
constexpr const char* kHoldsProperty = "kettrelDialogHolds";

// The window that destroys `window` when it closes itself: a page's keeper,
// a dialog's owner.
QWidget* KeeperOf(QWidget* window)
{
    if (auto* page = dynamic_cast<ModelessFormDialog*>(window))
        return page->Keeper();
    QWidget* parent = window->parentWidget();
    return parent != nullptr ? parent->window() : nullptr;
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Holds the windows under one running dialog for as long as it lives.
class DialogHold : public QObject {
public:
    DialogHold(QDialog& dialog, QWidget* owner) : dialog_(&dialog)
    {
        for (QWidget* window = owner != nullptr ? owner->window() : nullptr; window != nullptr;
             window = KeeperOf(window)) {
            if (std::find(held_.begin(), held_.end(), window) != held_.end())
                break;
            held_.emplace_back(window);
            window->setProperty(kHoldsProperty, window->property(kHoldsProperty).toInt() + 1);
        }
        qApp->installEventFilter(this);
    }
    ~DialogHold() override
    {
        qApp->removeEventFilter(this);
        for (const QPointer<QWidget>& window : held_)
            if (window != nullptr)
                window->setProperty(kHoldsProperty, window->property(kHoldsProperty).toInt() - 1);
    }
    DialogHold(const DialogHold&) = delete;
    DialogHold& operator=(const DialogHold&) = delete;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Close && !IsInput(type)) || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (type == QEvent::Close && !widget->isWindow())
            return false;
        if (std::find(held_.begin(), held_.end(), widget->window()) == held_.end())
            return false;
        event->ignore();
        if (type == QEvent::Close || type == QEvent::MouseButtonPress)
            BringDialogForward();
        return true;
    }

private:
    void BringDialogForward()
    {
        if (dialog_ == nullptr || !dialog_->isVisible())
            return;
        dialog_->raise();
        dialog_->activateWindow();
    }

    QPointer<QDialog> dialog_;
    std::vector<QPointer<QWidget>> held_;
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

}  // namespace kettrel
