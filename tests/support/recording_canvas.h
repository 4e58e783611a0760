#pragma once
// Canvases for tests: every drawing operation is kept with the pen, brush,
// font and text colours in effect, so a test can check what was drawn, in
// which order and how, without pixels. The pixel canvas also holds pixels
// that the test sets itself.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/canvas.h"

namespace kettrel::testing {

enum class CanvasOp { Line, Polyline, Rectangle, FillRectangle, Ellipse, Polygon, Text, DrawPixels };

struct RecordedDrawing {
    CanvasOp op = CanvasOp::Line;
    // Line: both ends. Rectangle, FillRectangle, Ellipse: top-left and
    // bottom-right. Polyline, Polygon: every point. Text: its position.
    // DrawPixels: the target's top-left and (width, height).
    std::vector<CanvasPoint> points;
    std::string text;            // Text
    uint32_t fillColour = 0;     // FillRectangle
    CanvasSize sourceSize;       // DrawPixels: the size of the source canvas
    Pen pen;
    Brush brush;
    CanvasFont font;
    uint32_t textColour = 0;
    uint32_t textBackgroundColour = 0;
    TextBackground textBackground = TextBackground::Opaque;
};

// Keeps the drawings made on a canvas; shared by the two recording canvases.
class DrawingLog {
public:
    std::vector<RecordedDrawing> drawings;

    // The drawings of one kind, in order.
    std::vector<RecordedDrawing> Of(CanvasOp op) const;
    // The texts drawn, in order.
    std::vector<std::string> Texts() const;

    void Add(const Canvas& canvas, CanvasOp op, std::vector<CanvasPoint> points);
};

// The drawing operations of a recording canvas, over Canvas or PixelCanvas.
template <class Base>
class RecordingOf : public Base, public DrawingLog {
public:
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        Keep(CanvasOp::Line, {{x1, y1}, {x2, y2}});
    }
    void Polyline(std::span<const CanvasPoint> points) override
    {
        Keep(CanvasOp::Polyline, {points.begin(), points.end()});
    }
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override
    {
        Keep(CanvasOp::Rectangle, {{left, top}, {right, bottom}});
    }
    void FillRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) override
    {
        if (Keep(CanvasOp::FillRectangle, {{left, top}, {right, bottom}}))
            drawings.back().fillColour = colour;
    }
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override
    {
        Keep(CanvasOp::Ellipse, {{left, top}, {right, bottom}});
    }
    void Polygon(std::span<const CanvasPoint> points) override
    {
        Keep(CanvasOp::Polygon, {points.begin(), points.end()});
    }
    void Text(int32_t x, int32_t y, std::string_view text) override
    {
        if (Keep(CanvasOp::Text, {{x, y}}))
            drawings.back().text = std::string(text);
    }
    // Every byte advances the font's width, or half its height when the
    // font takes the face's own width.
    int32_t TextWidth(std::string_view text) override
    {
        const CanvasFont& font = this->CurrentFont();
        const int64_t advance = font.width > 0 ? font.width : font.height / 2;
        return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(text.size()) * advance, 0, INT32_MAX));
    }
    void DrawPixels(int32_t x, int32_t y, int32_t width, int32_t height, const PixelCanvas& source) override
    {
        if (Keep(CanvasOp::DrawPixels, {{x, y}, {width, height}}))
            drawings.back().sourceSize = source.Size();
    }

protected:
    // Whether drawings are kept at the moment.
    virtual bool Keeping() const { return true; }

private:
    bool Keep(CanvasOp op, std::vector<CanvasPoint> points)
    {
        if (!Keeping())
            return false;
        Add(*this, op, std::move(points));
        return true;
    }
};

class RecordingCanvas : public RecordingOf<Canvas> {};

// A pixel canvas whose drawings are recorded (only those made between
// BeginDrawing and EndDrawing, as the interface promises) and whose pixels
// are set by the test. Every pixel starts as `fill`.
class RecordingPixelCanvas : public RecordingOf<PixelCanvas> {
public:
    RecordingPixelCanvas(int32_t width, int32_t height, uint32_t fill = RgbWord(255, 255, 255));

    void SetPixelAt(int32_t x, int32_t y, uint32_t colour);
    uint32_t PixelAt(int32_t x, int32_t y) const;

    bool drawing = false;
    int beginCount = 0;
    int endCount = 0;

    CanvasSize Size() const override { return {image_.width, image_.height}; }
    void BeginDrawing() override;
    void EndDrawing() override;
    RgbImage ReadPixels(int32_t width, int32_t height) const override;

protected:
    bool Keeping() const override { return drawing; }

private:
    std::size_t IndexOf(int32_t x, int32_t y) const;

    RgbImage image_;
};

}  // namespace kettrel::testing
