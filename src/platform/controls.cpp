#include "platform/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include "platform/running_dialogs.h"
#include "platform/spin_edit.h"
#include "platform/text_convert.h"

namespace kettrel {

namespace {

// Depth-first over the window's own widgets; other windows are skipped.
template <class Visit>
bool ForEachControl(QWidget* widget, const Visit& visit)
{
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow())
            continue;
        if (visit(w))
            return true;
        if (ForEachControl(w, visit))
            return true;
    }
    return false;
}

void Missing(QWidget* window, int ctrlId)
{
    qWarning("kettrel: no control %d in %s", ctrlId,
             window != nullptr ? qPrintable(window->objectName()) : "(no window)");
}

void SetChecked(QAbstractButton* button, bool checked)
{
    if (button->isChecked() == checked)
        return;
    // An exclusive group refuses to uncheck its checked button.
    QButtonGroup* group = button->group();
    const bool groupExclusive = group != nullptr && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (groupExclusive)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

}  // namespace

int CtrlIdOf(const QWidget* control)
{
    const QVariant id = control->property(kCtrlIdProperty);
    bool ok = false;
    const int value = id.toInt(&ok);
    return id.isValid() && ok ? value : -1;
}

QWidget* FindControlIfAny(QWidget* window, int ctrlId)
{
    if (window == nullptr)
        return nullptr;
    QWidget* found = nullptr;
    ForEachControl(window, [&](QWidget* w) {
        if (CtrlIdOf(w) != ctrlId)
            return false;
        found = w;
        return true;
    });
    return found;
}

QWidget* FindControl(QWidget* window, int ctrlId)
{
    QWidget* control = FindControlIfAny(window, ctrlId);
    if (control == nullptr)
        Missing(window, ctrlId);
    return control;
}

void EnableControl(QWidget* window, int ctrlId, bool enabled)
{
    if (QWidget* control = FindControl(window, ctrlId))
        control->setEnabled(enabled);
}

bool IsControlEnabled(QWidget* window, int ctrlId)
{
    QWidget* control = FindControl(window, ctrlId);
    return control != nullptr && control->isEnabled();
}

void ShowControl(QWidget* window, int ctrlId, bool visible)
{
    if (QWidget* control = FindControl(window, ctrlId))
        control->setVisible(visible);
}

namespace {

// The control with the id as a T; a control of another kind is reported.
template <class T>
T* ControlAs(QWidget* window, int ctrlId, const char* kind)
{
    QWidget* control = FindControl(window, ctrlId);
    auto* typed = qobject_cast<T*>(control);
    if (control != nullptr && typed == nullptr)
        qWarning("kettrel: control %d is not a %s", ctrlId, kind);
    return typed;
}

}  // namespace

void CheckControl(QWidget* window, int ctrlId, bool checked)
{
    if (auto* button = ControlAs<QAbstractButton>(window, ctrlId, "button"))
        SetChecked(button, checked);
}

bool IsControlChecked(QWidget* window, int ctrlId)
{
    auto* button = ControlAs<QAbstractButton>(window, ctrlId, "button");
    return button != nullptr && button->isChecked();
}

void CheckRadioButton(QWidget* window, int firstId, int lastId, int checkedId)
{
    for (int id = firstId; id <= lastId; ++id) {
        if (id == checkedId)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(FindControlIfAny(window, id)))
            SetChecked(button, false);
    }
    CheckControl(window, checkedId, true);
}

QLineEdit* EditOf(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit;
    if (auto* spin = qobject_cast<SpinEdit*>(control))
        return spin->Edit();
    return nullptr;
}

void SetEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() == text) {
        Q_EMIT edit->textChanged(text);  // the edit itself stays silent on an unchanged text
        return;
    }
    edit->setText(text);
    // A text longer than its field shows from its start, as a name is read;
    // a field being typed in keeps its cursor where the typing goes on.
    if (!edit->hasFocus())
        edit->setCursorPosition(0);
}

void SetControlText(QWidget* window, int ctrlId, std::string_view text)
{
    QWidget* control = FindControl(window, ctrlId);
    if (control == nullptr)
        return;
    if (QLineEdit* edit = EditOf(control)) {
        SetEditText(edit, ToQString(text));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(ToQStringLines(text));
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->setPlainText(ToQStringLines(text));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        // A program text is shown as it is, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(ToQStringLines(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(ToQString(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(ToQString(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentText(ToQString(text));
    } else {
        qWarning("kettrel: control %d has no text", ctrlId);
    }
}

std::string ControlText(QWidget* window, int ctrlId)
{
    QWidget* control = FindControl(window, ctrlId);
    if (control == nullptr)
        return {};
    if (QLineEdit* edit = EditOf(control))
        return FromQString(edit->text());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return FromQStringLines(plain->toPlainText());
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return FromQStringLines(rich->toPlainText());
    if (auto* label = qobject_cast<QLabel*>(control))
        return FromQStringLines(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return FromQString(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return FromQString(group->title());
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return FromQString(combo->currentText());
    qWarning("kettrel: control %d has no text", ctrlId);
    return {};
}

void OnClicked(QWidget* window, int ctrlId, std::function<void()> onClick)
{
    if (auto* button = ControlAs<QAbstractButton>(window, ctrlId, "button"))
        QObject::connect(button, &QAbstractButton::clicked, window, [onClick] { onClick(); });
}

int RunModal(QDialog& dialog)
{
    return ExecModal(dialog, dialog.parentWidget());
}

}  // namespace kettrel
