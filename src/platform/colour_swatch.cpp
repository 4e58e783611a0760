#include "platform/colour_swatch.h"

#include <QPainter>

#include "platform/text_convert.h"

namespace kettrel {

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setMinimumSize(8, 8);
}

void ColourSwatch::SetColour(uint32_t colourWord)
{
    colour_ = colourWord & 0x00FFFFFF;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), ToQColor(colour_));
    }
    QFrame::paintEvent(event);
}

}  // namespace kettrel
