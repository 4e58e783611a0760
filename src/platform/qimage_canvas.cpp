/*
 * Implements the canvas calls on QPainter once, in the QtCanvasOf template, leaving each subclass
 * only to say where its painter comes from. Each shape call loads the canvas's current pen and
 * brush into the painter and draws. Text calls convert the text through Cp1252ToUtf8 to a QString
 * and map the canvas font to a cached QFont. QImageCanvas holds an RGB32 image whose painter
 * BeginDrawing and EndDrawing open and close, and ReadPixels copies it out as packed RGB bytes.
 * WidgetSurfaceWindow opens a painter on its widget only while a PaintScope marks a paint event.
 */
#include "platform/qimage_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QString>

#include "base/text_encoding.h"

namespace kettrel {

namespace {

// No font larger than this many pixels, whatever a damaged setting asks.
constexpr int kLargestFont = 10000;

QColor ColourOf(uint32_t word)
{
    // No alpha is passed, so every colour is opaque.
    return QColor(static_cast<int>(RedOf(word)), static_cast<int>(GreenOf(word)), static_cast<int>(BlueOf(word)));
}

QPen QtPen(const Pen& pen)
{
    if (pen.style == PenStyle::None)
        return QPen(Qt::NoPen);
    // Any style other than None, Dash or Dot is drawn solid.
    Qt::PenStyle style = Qt::SolidLine;
    if (pen.style == PenStyle::Dash)
        style = Qt::DashLine;
    else if (pen.style == PenStyle::Dot)
        style = Qt::DotLine;
    // Width 0 is the thinnest line, as one pixel.
    return QPen(ColourOf(pen.colour), std::max(1, pen.width), style, Qt::FlatCap, Qt::MiterJoin);
}

QBrush QtBrush(const Brush& brush)
{
    if (brush.style == BrushStyle::None)
        return QBrush(Qt::NoBrush);
    // Any brush style other than None fills solid with the brush colour.
    return QBrush(ColourOf(brush.colour));
}

QPolygon QtPoints(std::span<const CanvasPoint> points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CanvasPoint& p : points)
        polygon << QPoint(p.x, p.y);
    return polygon;
}

QString ToQt(std::string_view text)
{
    const std::string utf8 = Cp1252ToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The shape inside (left, top) - (right, bottom) with right and bottom just
// outside, as the outline of a one-pixel pen covers it.
QRect InsideRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // E.g. (10, 10) - (20, 15) gives a QRect from (10, 10) to (19, 14), 10 by 5 pixels, which
    // fillRect covers exactly.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

template <class Base>
QPainter* QtCanvasOf<Base>::ShapePainter()
{
    QPainter* p = ActivePainter();
    if (p) {
        // Loaded on every shape call, since Text sets the painter's pen to the text colour and the
        // canvas pen or brush may change between calls.
        p->setPen(QtPen(this->CurrentPen()));
        p->setBrush(QtBrush(this->CurrentBrush()));
    }
    return p;
}

template <class Base>
const QFont& QtCanvasOf<Base>::FontFor(const CanvasFont& font, QPaintDevice* device)
{
    // Same CanvasFont as the last call: the held QFont is returned without measuring again.
    if (fontKey_ && *fontKey_ == font)
        return font_;
    QFont q(QString::fromStdString(font.face));
    q.setStyleHint(QFont::SansSerif);
    // Weight is clamped into 1 to 1000, Qt's weight range.
    q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    q.setItalic(font.italic);
    // A canvas font is sized by its cell (ascent + descent) and its average
    // character width; Qt sizes by the em and a stretch. Measure and scale.
    const int height = std::clamp(font.height, 1, kLargestFont);
    q.setPixelSize(height);
    // Worked: height 20 on a face whose cell measures 23 at pixel size 20 gives pixel size
    // lround(400 / 23) = 17, bringing the cell near 20.
    const double cell = QFontMetricsF(q, device).ascent() + QFontMetricsF(q, device).descent();
    // A cell that measures zero keeps the pixel size at height.
    if (cell > 0.0)
        q.setPixelSize(std::clamp(static_cast<int>(std::lround(height * height / cell)), 1, kLargestFont));
    const double average = QFontMetricsF(q, device).averageCharWidth();
    // Stretch is a percentage of the face's normal width: wanted 8 with an average of 10 gives 80;
    // width 0 leaves the face's own width.
    if (font.width > 0 && average > 0.0)
        q.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * font.width / average)), 1, 4000));
    // Key and font are stored together, so the next call with an equal font is a cache hit.
    fontKey_ = font;
    font_ = q;
    return font_;
}

template <class Base>
void QtCanvasOf<Base>::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (QPainter* p = ShapePainter())
        p->drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

template <class Base>
void QtCanvasOf<Base>::Polyline(std::span<const CanvasPoint> points)
{
    if (points.size() < 2)
        return;
    if (QPainter* p = ShapePainter())
        p->drawPolyline(QtPoints(points));
}

template <class Base>
void QtCanvasOf<Base>::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // Empty or inverted rectangles draw nothing, here and in FillRectangle and Ellipse.
    if (right <= left || bottom <= top)
        return;
    if (QPainter* p = ShapePainter())
        p->drawRect(InsideRect(left, top, right, bottom).adjusted(0, 0, -1, -1));
}

template <class Base>
void QtCanvasOf<Base>::FillRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour)
{
    if (right <= left || bottom <= top)
        return;
    // ActivePainter rather than ShapePainter: the colour is given, and the painter's pen and brush
    // are left as they were.
    if (QPainter* p = ActivePainter())
        p->fillRect(InsideRect(left, top, right, bottom), ColourOf(colour));
}

template <class Base>
void QtCanvasOf<Base>::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (right <= left || bottom <= top)
        return;
    if (QPainter* p = ShapePainter())
        p->drawEllipse(InsideRect(left, top, right, bottom).adjusted(0, 0, -1, -1));
}

template <class Base>
void QtCanvasOf<Base>::Polygon(std::span<const CanvasPoint> points)
{
    if (points.size() < 2)
        return;
    // With OddEvenFill, areas the outline encloses twice stay unfilled.
    if (QPainter* p = ShapePainter())
        p->drawPolygon(QtPoints(points), Qt::OddEvenFill);
}

template <class Base>
void QtCanvasOf<Base>::Text(int32_t x, int32_t y, std::string_view text)
{
    QPainter* p = ActivePainter();
    if (!p || text.empty())
        return;
    const QFont& font = FontFor(this->CurrentFont(), p->device());
    p->setFont(font);
    p->setPen(ColourOf(this->TextColour()));
    // Opaque mode paints the text background colour behind the glyphs; it is reset after drawing
    // so the mode does not carry over to later drawing.
    const bool opaque = this->TextBackgroundMode() == TextBackground::Opaque;
    p->setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    p->setBackground(ColourOf(this->TextBackgroundColour()));
    // The position is the cell's top; Qt draws from the baseline.
    const double ascent = QFontMetricsF(font, p->device()).ascent();
    p->drawText(QPointF(x, y + ascent), ToQt(text));
    p->setBackgroundMode(Qt::TransparentMode);
}

template <class Base>
int32_t QtCanvasOf<Base>::TextWidth(std::string_view text)
{
    QPainter* p = ActivePainter();
    if (!p || text.empty())
        return 0;
    const QFont& font = FontFor(this->CurrentFont(), p->device());
    // Rounded up to whole pixels, then clamped into the int32 range.
    const double width = std::ceil(QFontMetricsF(font, p->device()).horizontalAdvance(ToQt(text)));
    return static_cast<int32_t>(std::clamp(width, 0.0, 2147483647.0));
}

template <class Base>
void QtCanvasOf<Base>::DrawPixels(int32_t x, int32_t y, int32_t width, int32_t height, const PixelCanvas& source)
{
    QPainter* p = ActivePainter();
    if (!p || width <= 0 || height <= 0)
        return;
    const QRect target(x, y, width, height);
    // A QImageCanvas source is drawn from its image directly; any other PixelCanvas is read out as
    // RGB bytes and wrapped in a QImage.
    if (const auto* image = dynamic_cast<const QImageCanvas*>(&source)) {
        p->drawImage(target, image->Image());
        return;
    }
    const CanvasSize size = source.Size();
    // ReadPixels may return less than asked; an empty result draws nothing.
    const RgbImage pixels = source.ReadPixels(size.width, size.height);
    if (pixels.width <= 0 || pixels.height <= 0)
        return;
    // Row stride is width * 3 because RgbImage packs its bytes with no row padding; this QImage
    // does not copy the bytes and borrows pixels.pixels, which outlives it.
    const QImage q(pixels.pixels.data(), pixels.width, pixels.height, static_cast<qsizetype>(pixels.width) * 3,
                   QImage::Format_RGB888);
    p->drawImage(target, q);
}

// The member definitions live only in this file, so these two bases are the ones callers can use.
template class QtCanvasOf<Canvas>;
template class QtCanvasOf<PixelCanvas>;

// --- QImageCanvas -------------------------------------------------------------

QImageCanvas::QImageCanvas(CanvasSize size)
{
    // An empty size leaves image_ null: Size then reports 0 by 0 and BeginDrawing does nothing.
    if (size.width <= 0 || size.height <= 0)
        return;
    image_ = QImage(size.width, size.height, QImage::Format_RGB32);
    // A failed allocation gives a null QImage, which is left unfilled.
    if (!image_.isNull())
        image_.fill(Qt::white);
}

QImageCanvas::~QImageCanvas()
{
    // Ends any open drawing before the image goes.
    if (painter_.isActive())
        painter_.end();
}

CanvasSize QImageCanvas::Size() const
{
    if (image_.isNull())
        return {0, 0};
    return {image_.width(), image_.height()};
}

void QImageCanvas::BeginDrawing()
{
    // A second BeginDrawing while drawing is open is ignored.
    if (image_.isNull() || painter_.isActive())
        return;
    painter_.begin(&image_);
}

void QImageCanvas::EndDrawing()
{
    if (painter_.isActive())
        painter_.end();
}

RgbImage QImageCanvas::ReadPixels(int32_t width, int32_t height) const
{
    RgbImage out;
    const CanvasSize size = Size();
    // A request beyond the image is cut to its size and negatives to 0: 500 by 300 on a 400 by 400
    // image gives 400 by 300.
    out.width = std::clamp(width, 0, size.width);
    out.height = std::clamp(height, 0, size.height);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 3);
    uint8_t* to = out.pixels.data();
    for (int32_t y = 0; y < out.height; ++y) {
        // Format_RGB32 keeps one QRgb per pixel, so a scan line reads as a QRgb array.
        const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int32_t x = 0; x < out.width; ++x) {
            *to++ = static_cast<uint8_t>(qRed(row[x]));
            *to++ = static_cast<uint8_t>(qGreen(row[x]));
            *to++ = static_cast<uint8_t>(qBlue(row[x]));
        }
    }
    return out;
}

// --- Surface windows -------------------------------------------------------------

CanvasSize WidgetSurfaceWindow::ClientSize() const
{
    return {widget_.width(), widget_.height()};
}

std::unique_ptr<PixelCanvas> WidgetSurfaceWindow::CreatePixelCanvas(CanvasSize size)
{
    return std::make_unique<QImageCanvas>(size);
}

Canvas* WidgetSurfaceWindow::BeginWindowCanvas()
{
    // Null outside a PaintScope, while a painter is already open, or when the painter cannot begin
    // on the widget.
    if (!inPaint_ || painter_.isActive() || !painter_.begin(&widget_))
        return nullptr;
    // canvas_ holds a reference to painter_, so EndWindowCanvas drops it before ending the
    // painter.
    canvas_.emplace(painter_);
    return &*canvas_;
}

void WidgetSurfaceWindow::EndWindowCanvas()
{
    canvas_.reset();
    if (painter_.isActive())
        painter_.end();
}

std::unique_ptr<PixelCanvas> HiddenSurfaceWindow::CreatePixelCanvas(CanvasSize size)
{
    // Hidden windows still get real image canvases; only their window canvas is absent.
    return std::make_unique<QImageCanvas>(size);
}

}  // namespace kettrel
