#include "support/recording_canvas.h"

#include <algorithm>
#include <stdexcept>

namespace kettrel::testing {

std::vector<RecordedDrawing> DrawingLog::Of(CanvasOp op) const
{
    std::vector<RecordedDrawing> out;
    for (const auto& d : drawings)
        if (d.op == op)
            out.push_back(d);
    return out;
}

std::vector<std::string> DrawingLog::Texts() const
{
    std::vector<std::string> out;
    for (const auto& d : drawings)
        if (d.op == CanvasOp::Text)
            out.push_back(d.text);
    return out;
}

void DrawingLog::Add(const Canvas& canvas, CanvasOp op, std::vector<CanvasPoint> points)
{
    RecordedDrawing d;
    d.op = op;
    d.points = std::move(points);
    d.pen = canvas.CurrentPen();
    d.brush = canvas.CurrentBrush();
    d.font = canvas.CurrentFont();
    d.textColour = canvas.TextColour();
    d.textBackgroundColour = canvas.TextBackgroundColour();
    d.textBackground = canvas.TextBackgroundMode();
    drawings.push_back(std::move(d));
}

// --- RecordingPixelCanvas ----------------------------------------------------

RecordingPixelCanvas::RecordingPixelCanvas(int32_t width, int32_t height, uint32_t fill)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("negative canvas size");
    image_.width = width;
    image_.height = height;
    image_.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (std::size_t i = 0; i < image_.pixels.size(); i += 3) {
        image_.pixels[i] = static_cast<uint8_t>(RedOf(fill));
        image_.pixels[i + 1] = static_cast<uint8_t>(GreenOf(fill));
        image_.pixels[i + 2] = static_cast<uint8_t>(BlueOf(fill));
    }
}

std::size_t RecordingPixelCanvas::IndexOf(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height)
        throw std::out_of_range("pixel outside the canvas");
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)) * 3;
}

void RecordingPixelCanvas::SetPixelAt(int32_t x, int32_t y, uint32_t colour)
{
    const std::size_t i = IndexOf(x, y);
    image_.pixels[i] = static_cast<uint8_t>(RedOf(colour));
    image_.pixels[i + 1] = static_cast<uint8_t>(GreenOf(colour));
    image_.pixels[i + 2] = static_cast<uint8_t>(BlueOf(colour));
}

uint32_t RecordingPixelCanvas::PixelAt(int32_t x, int32_t y) const
{
    const std::size_t i = IndexOf(x, y);
    return RgbWord(image_.pixels[i], image_.pixels[i + 1], image_.pixels[i + 2]);
}

void RecordingPixelCanvas::BeginDrawing()
{
    drawing = true;
    ++beginCount;
}

void RecordingPixelCanvas::EndDrawing()
{
    drawing = false;
    ++endCount;
}

RgbImage RecordingPixelCanvas::ReadPixels(int32_t width, int32_t height) const
{
    RgbImage out;
    out.width = std::clamp(width, 0, image_.width);
    out.height = std::clamp(height, 0, image_.height);
    const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 3;
    out.pixels.reserve(rowBytes * static_cast<std::size_t>(out.height));
    for (int32_t y = 0; y < out.height; ++y) {
        const auto row = image_.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) * 3);
        out.pixels.insert(out.pixels.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return out;
}

}  // namespace kettrel::testing
