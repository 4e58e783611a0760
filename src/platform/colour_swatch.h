#pragma once
// A rectangle filled with one colour, given as a colour word 0x00BBGGRR.
//
// In a template: class kettrel::ColourSwatch (header platform/colour_swatch.h,
// extends QFrame).

#include <QFrame>

#include <cstdint>

namespace kettrel {

class ColourSwatch : public QFrame {
    Q_OBJECT

public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    void SetColour(uint32_t colourWord);
    uint32_t Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    uint32_t colour_ = 0xFFFFFF;
};

}  // namespace kettrel
