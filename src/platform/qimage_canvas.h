#pragma once
// The drawing canvas on Qt: QPainter does the drawing. QPainterCanvas draws
// through a painter that someone else holds (a window's repaint, a printer
// page); QImageCanvas owns an image and its painter and is the pixel store of
// the off-screen surfaces. The two window kinds give surfaces a home: a
// widget, which can be drawn on during its repaint, and a bare size for the
// hidden windows of the exports.

#include <memory>
#include <optional>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "base/canvas.h"
#include "output/offscreen_surface.h"

namespace kettrel {

// The drawing operations on a painter, for both canvas kinds.
template <class Base>
class QtCanvasOf : public Base {
public:
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Polyline(std::span<const CanvasPoint> points) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void FillRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) override;
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void Polygon(std::span<const CanvasPoint> points) override;
    void Text(int32_t x, int32_t y, std::string_view text) override;
    int32_t TextWidth(std::string_view text) override;
    void DrawPixels(int32_t x, int32_t y, int32_t width, int32_t height, const PixelCanvas& source) override;

protected:
    // The painter to draw with, or nullptr while drawing is not possible.
    virtual QPainter* ActivePainter() = 0;

private:
    // The painter with the canvas's pen and brush, or nullptr.
    QPainter* ShapePainter();
    // The Qt font of the canvas font, remade only when the font changes.
    const QFont& FontFor(const CanvasFont& font, QPaintDevice* device);

    std::optional<CanvasFont> fontKey_;
    QFont font_;
};

class QPainterCanvas : public QtCanvasOf<Canvas> {
public:
    // The painter must outlive the canvas; drawing happens while it is active.
    explicit QPainterCanvas(QPainter& painter) : painter_(painter) {}

protected:
    QPainter* ActivePainter() override { return painter_.isActive() ? &painter_ : nullptr; }

private:
    QPainter& painter_;
};

class QImageCanvas : public QtCanvasOf<PixelCanvas> {
public:
    // A white image of the size; a null image (size 0 by 0) when the size is
    // empty or the memory cannot be had.
    explicit QImageCanvas(CanvasSize size);
    ~QImageCanvas() override;

    CanvasSize Size() const override;
    void BeginDrawing() override;
    void EndDrawing() override;
    RgbImage ReadPixels(int32_t width, int32_t height) const override;

    const QImage& Image() const { return image_; }

protected:
    QPainter* ActivePainter() override { return painter_.isActive() ? &painter_ : nullptr; }

private:
    QImage image_;
    QPainter painter_;
};

// A widget as the window of off-screen surfaces. Copies onto it can be made
// only while its paint event runs, inside a PaintScope:
//
//     void ChartWidget::paintEvent(QPaintEvent*) {
//         WidgetSurfaceWindow::PaintScope scope(window_);
//         BeginOffscreenDraw(surface_); ... EndOffscreenDraw(surface_);
//         StretchOffscreen(surface_, 0, 0, width(), height());
//     }
class WidgetSurfaceWindow : public SurfaceWindow {
public:
    explicit WidgetSurfaceWindow(QWidget& widget) : widget_(widget) {}

    class PaintScope {
    public:
        explicit PaintScope(WidgetSurfaceWindow& window) : window_(window) { window_.inPaint_ = true; }
        ~PaintScope() { window_.inPaint_ = false; }
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;

    private:
        WidgetSurfaceWindow& window_;
    };

    CanvasSize ClientSize() const override;
    std::unique_ptr<PixelCanvas> CreatePixelCanvas(CanvasSize size) override;
    Canvas* BeginWindowCanvas() override;
    void EndWindowCanvas() override;

private:
    QWidget& widget_;
    bool inPaint_ = false;
    QPainter painter_;
    std::optional<QPainterCanvas> canvas_;
};

// A window that is only a size, never shown: the hidden chart windows of the
// exports, whose surfaces are saved as JPEG files.
class HiddenSurfaceWindow : public SurfaceWindow {
public:
    explicit HiddenSurfaceWindow(CanvasSize size) : size_(size) {}

    CanvasSize ClientSize() const override { return size_; }
    std::unique_ptr<PixelCanvas> CreatePixelCanvas(CanvasSize size) override;
    Canvas* BeginWindowCanvas() override { return nullptr; }
    void EndWindowCanvas() override {}

private:
    CanvasSize size_;
};

}  // namespace kettrel
