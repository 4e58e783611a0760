#pragma once
// An edit with spin arrows. The arrows (and the Up and Down keys) do not
// change the text themselves: they report a step up or down, and the window
// steps its value with the numeric-field functions (SpinFloatField and the
// rest), which rewrite the text. Page keys and the mouse wheel do nothing.
//
// In a template: a widget of class kettrel::SpinEdit (header
// platform/spin_edit.h, extends QAbstractSpinBox) carrying the edit's ctrlId.

#include <QAbstractSpinBox>

class QLineEdit;

namespace kettrel {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    QLineEdit* Edit() const { return lineEdit(); }

    // Reports |steps| steps in the direction of the sign.
    void stepBy(int steps) override;

Q_SIGNALS:
    // kSpinUp (0) or kSpinDown (1), the spin arrows' scroll codes.
    void stepRequested(int direction);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace kettrel
