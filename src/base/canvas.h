#pragma once
// The drawing canvas on which charts, swatches and off-screen surfaces draw.
// The logic draws only through this interface: the program implements it with
// QPainter (on an image, a window or a printer page), tests with a canvas that
// records every operation.
//
// Coordinates are device pixels, y downwards. The canvas keeps a current pen,
// brush, font and text colours, as a drawing context does; every drawing
// operation uses the state in effect when it is called.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kettrel {

// Colours are colour words as the files store them: red in bits 0 to 7,
// green in 8 to 15, blue in 16 to 23, the top byte 0.
constexpr uint32_t RgbWord(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}
constexpr uint32_t RedOf(uint32_t word) { return word & 0xFFu; }
constexpr uint32_t GreenOf(uint32_t word) { return (word >> 8) & 0xFFu; }
constexpr uint32_t BlueOf(uint32_t word) { return (word >> 16) & 0xFFu; }

struct CanvasPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const CanvasPoint&) const = default;
};

struct CanvasSize {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const CanvasSize&) const = default;
};

enum class PenStyle : uint8_t { Solid, Dash, Dot, None };

// Outlines and lines. The default pen is the one a fresh drawing context
// holds: solid black, one pixel.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int32_t width = 1;
    uint32_t colour = 0;
    bool operator==(const Pen&) const = default;
};

enum class BrushStyle : uint8_t { Solid, None };

// Fills of rectangles, ellipses and polygons. The default brush is solid white.
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    uint32_t colour = RgbWord(255, 255, 255);
    bool operator==(const Brush&) const = default;
};

// A font by its cell height in pixels; width 0 takes the face's own width.
struct CanvasFont {
    std::string face = "Arial";
    int32_t height = 16;
    int32_t width = 0;
    int32_t weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool operator==(const CanvasFont&) const = default;
};

enum class TextBackground : uint8_t { Opaque, Transparent };

// 24-bit pixels: red, green, blue per pixel, rows top to bottom, no padding.
struct RgbImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;  // width x height x 3 bytes
};

class PixelCanvas;

class Canvas {
public:
    virtual ~Canvas() = default;

    void SetPen(const Pen& pen) { pen_ = pen; }
    void SetBrush(const Brush& brush) { brush_ = brush; }
    void SetFont(const CanvasFont& font) { font_ = font; }
    void SetTextColour(uint32_t colour) { textColour_ = colour; }
    // The colour behind text drawn with an opaque background.
    void SetTextBackgroundColour(uint32_t colour) { textBackgroundColour_ = colour; }
    void SetTextBackground(TextBackground mode) { textBackground_ = mode; }

    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    const CanvasFont& CurrentFont() const { return font_; }
    uint32_t TextColour() const { return textColour_; }
    uint32_t TextBackgroundColour() const { return textBackgroundColour_; }
    TextBackground TextBackgroundMode() const { return textBackground_; }

    // A line from one point to the other with the pen.
    virtual void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // Connected lines through the points with the pen.
    virtual void Polyline(std::span<const CanvasPoint> points) = 0;
    // The rectangle from (left, top) to (right, bottom): outlined with the
    // pen, filled with the brush. Right and bottom lie just outside.
    virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    // Fills the rectangle with one colour, no outline; pen and brush are not used.
    virtual void FillRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) = 0;
    // The ellipse inside the rectangle, outlined with the pen and filled with the brush.
    virtual void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    // The closed polygon through the points, outlined with the pen and filled with the brush.
    virtual void Polygon(std::span<const CanvasPoint> points) = 0;
    // Text in the font and text colours, its cell's top left at (x, y). The
    // text is 8-bit Windows-1252, as the program holds its texts.
    virtual void Text(int32_t x, int32_t y, std::string_view text) = 0;
    // How far the text advances in the current font; 0 while nothing can be
    // drawn.
    virtual int32_t TextWidth(std::string_view text) = 0;
    // Copies the whole of another canvas's pixels onto the rectangle (x, y,
    // width, height), stretched or shrunk to fit.
    virtual void DrawPixels(int32_t x, int32_t y, int32_t width, int32_t height, const PixelCanvas& source) = 0;

private:
    Pen pen_;
    Brush brush_;
    CanvasFont font_;
    uint32_t textColour_ = 0;
    uint32_t textBackgroundColour_ = RgbWord(255, 255, 255);
    TextBackground textBackground_ = TextBackground::Opaque;
};

// A canvas with pixels of its own (the store of an off-screen surface). It is
// drawn on between BeginDrawing and EndDrawing (drawing outside is lost, as on
// a memory context without its bitmap); its pixels can be read at any time.
class PixelCanvas : public Canvas {
public:
    virtual CanvasSize Size() const = 0;
    virtual void BeginDrawing() = 0;
    virtual void EndDrawing() = 0;
    // The top-left width by height pixels (each cut to the canvas's size).
    virtual RgbImage ReadPixels(int32_t width, int32_t height) const = 0;
};

}  // namespace kettrel
