#include "platform/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "model/numeric_fields.h"

namespace kettrel {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    setKeyboardTracking(true);
}

void SpinEdit::stepBy(int steps)
{
    const int direction = steps > 0 ? kSpinUp : kSpinDown;
    for (int i = 0; i < (steps > 0 ? steps : -steps); ++i)
        Q_EMIT stepRequested(direction);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (isReadOnly() || !isEnabled())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

}  // namespace kettrel
