/*
 * Checks the QImage-backed pixel canvas and the offscreen surface helpers built on it. Each test
 * draws through the canvas or surface calls between a begin and an end call. It then reads pixels
 * back as packed RGB words through PixelOf and compares them with expected colours. The surface
 * tests go further: one saves a surface to a JPEG file and decodes it again, and one stretches a
 * surface onto a widget inside its paint event. Drawing made outside BeginDrawing/EndDrawing is
 * lost, and BlitOffscreen fails outside a repaint.
 */
#include "platform/qimage_canvas.h"

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "output/jpeg_file.h"
#include "output/offscreen_surface.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

// Colours the tests compare against, packed by RgbWord the same way PixelOf packs what it reads
// back, so equal words mean all three channels match.
constexpr uint32_t kWhite = RgbWord(255, 255, 255);
constexpr uint32_t kBlack = RgbWord(0, 0, 0);
constexpr uint32_t kRed = RgbWord(255, 0, 0);
constexpr uint32_t kBlue = RgbWord(0, 0, 255);
constexpr uint32_t kGreen = RgbWord(0, 160, 0);

// Reads the whole canvas and picks one pixel: ReadPixels gives 3 bytes per pixel in rows of
// image.width, so on a 60-wide canvas pixel (15,15) starts at byte (15*60+15)*3 = 2745. x and y
// must lie inside the canvas, since nothing is checked.
uint32_t PixelOf(const PixelCanvas& canvas, int32_t x, int32_t y)
{
    const RgbImage image = canvas.ReadPixels(canvas.Size().width, canvas.Size().height);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 3;
    return RgbWord(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]);
}

TEST(QImageCanvas, ShapesCoverTheirRectanglesWithPenAndBrush)
{
    QImageCanvas canvas({60, 40});
    ASSERT_EQ(canvas.Size(), (CanvasSize{60, 40}));
    canvas.BeginDrawing();
    canvas.FillRectangle(0, 0, 60, 40, kWhite);
    canvas.SetPen(Pen{PenStyle::Solid, 1, kBlack});
    canvas.SetBrush(Brush{BrushStyle::Solid, kRed});
    // With a 1-pixel black pen and a red brush, a rectangle from (10,10) to (20,20) covers columns
    // and rows 10..19: the checks below expect the pen at 10 and 19, red at 15 and white at 20, so
    // the right and bottom edges are exclusive.
    canvas.Rectangle(10, 10, 20, 20);
    canvas.SetBrush(Brush{BrushStyle::Solid, kBlue});
    // PenStyle::None leaves the triangle without an outline, so its inside point (33,8) is plain
    // blue; (48,22) lies beyond the edge from (50,5) to (30,25), where x+y=55, and stays white.
    canvas.SetPen(Pen{PenStyle::None, 1, kBlack});
    const std::vector<CanvasPoint> triangle = {{30, 5}, {50, 5}, {30, 25}};
    canvas.Polygon(triangle);
    // FillRectangle takes its own colour, not the brush, and also excludes its right and bottom
    // edges: 40..44 by 30..34 turn green and column 45 stays white.
    canvas.FillRectangle(40, 30, 45, 35, kGreen);
    canvas.EndDrawing();

    // The outline runs along left/top and one inside right/bottom.
    EXPECT_EQ(PixelOf(canvas, 10, 10), kBlack);
    EXPECT_EQ(PixelOf(canvas, 19, 19), kBlack);
    EXPECT_EQ(PixelOf(canvas, 15, 15), kRed);
    EXPECT_EQ(PixelOf(canvas, 20, 20), kWhite);
    EXPECT_EQ(PixelOf(canvas, 9, 9), kWhite);
    EXPECT_EQ(PixelOf(canvas, 33, 8), kBlue);
    EXPECT_EQ(PixelOf(canvas, 48, 22), kWhite);
    EXPECT_EQ(PixelOf(canvas, 40, 30), kGreen);
    EXPECT_EQ(PixelOf(canvas, 44, 34), kGreen);
    EXPECT_EQ(PixelOf(canvas, 45, 34), kWhite);
}

TEST(QImageCanvas, TextIsDrawnBelowItsPositionWithItsBackground)
{
    QImageCanvas canvas({120, 40});
    canvas.BeginDrawing();
    canvas.SetFont(CanvasFont{"Arial", 14, 0, 400, false});
    canvas.SetTextColour(kBlack);
    canvas.SetTextBackground(TextBackground::Opaque);
    canvas.SetTextBackgroundColour(RgbWord(255, 255, 0));
    canvas.Text(10, 20, "M\xe4sh");
    canvas.EndDrawing();

    // A fresh canvas is white, so every non-white pixel is counted either as background (yellow)
    // or as glyph ink.
    int ink = 0;
    int yellow = 0;
    for (int32_t y = 0; y < 40; ++y) {
        for (int32_t x = 0; x < 120; ++x) {
            const uint32_t p = PixelOf(canvas, x, y);
            if (p == kWhite)
                continue;
            // Text placed at y=20 must keep every painted pixel in rows 20..35, so the cell of the
            // 14-point font hangs below the given point.
            EXPECT_GE(y, 20) << "text above its position at " << x << "," << y;
            EXPECT_LT(y, 36) << "text below its cell at " << x << "," << y;
            if (p == RgbWord(255, 255, 0))
                ++yellow;
            else
                ++ink;
        }
    }
    EXPECT_GT(ink, 10);
    EXPECT_GT(yellow, 10);
}

TEST(QImageCanvas, DrawingOutsideBeginAndEndIsLost)
{
    QImageCanvas canvas({10, 10});
    // No BeginDrawing was called, so this fill must leave the canvas white.
    canvas.FillRectangle(0, 0, 10, 10, kRed);
    EXPECT_EQ(PixelOf(canvas, 5, 5), kWhite);

    // A zero-size canvas takes drawing calls without effect and reads back no pixels even when 5x5
    // is asked for.
    QImageCanvas none({0, 0});
    EXPECT_EQ(none.Size(), (CanvasSize{0, 0}));
    none.BeginDrawing();
    none.Rectangle(0, 0, 5, 5);
    none.EndDrawing();
    EXPECT_TRUE(none.ReadPixels(5, 5).pixels.empty());
}

TEST(QImageCanvas, HiddenWindowSurfaceSavesAsJpegWithItsPixels)
{
    TempFolder folder;
    ScriptedPrompts prompts;
    HiddenSurfaceWindow window({101, 51});
    OffscreenSurface surface;
    ASSERT_TRUE(CreateOffscreenForWindow(window, surface));
    BeginOffscreenDraw(surface);
    // Whole surface white, then the left 50 columns red, so column 10 is red and column 90 white.
    surface.memoryDc->FillRectangle(0, 0, 101, 51, kWhite);
    surface.memoryDc->FillRectangle(0, 0, 50, 51, kRed);
    const std::string path = folder.File("chart.jpg");
    ASSERT_TRUE(SaveBitmapAsJpeg(path, surface, 95, prompts));
    EndOffscreenDraw(surface);
    DestroyOffscreen(surface);

    // LoadJpegImage fills blue, green, red order, 3 bytes per pixel; the bounds below 20 and above
    // 235 leave room for lossy compression at quality 95.
    std::vector<uint8_t> bgr(101 * 51 * 3);
    ASSERT_TRUE(LoadJpegImage(path, 101, 51, 3, bgr));
    const auto at = [&](int x, int y) { return &bgr[(static_cast<std::size_t>(y) * 101 + static_cast<std::size_t>(x)) * 3]; };
    EXPECT_LT(at(10, 25)[0], 20);   // blue
    EXPECT_GT(at(10, 25)[2], 235);  // red
    EXPECT_GT(at(90, 25)[0], 235);
    EXPECT_GT(at(90, 25)[1], 235);
    // An empty message list shows the save raised no error prompt.
    EXPECT_TRUE(prompts.messages.empty());
    // A hidden window has nothing to copy onto.
    ASSERT_TRUE(CreateOffscreenForWindow(window, surface));
    // The surface is made again after DestroyOffscreen, so one OffscreenSurface can be reused.
    EXPECT_FALSE(BlitOffscreen(surface));
}

// A chart-like widget: its surface is drawn and copied onto it on repaint.
class SurfaceWidget : public QWidget {
public:
    // The window wraps this widget, and at 80x60 the widget is twice the 40x30 surface each way.
    SurfaceWidget() : window(*this) { resize(80, 60); }

    WidgetSurfaceWindow window;
    OffscreenSurface surface;
    bool copied = false;

protected:
    // PaintScope marks the window as being painted while it lives, and StretchOffscreen's result
    // is kept in copied for the test to read.
    void paintEvent(QPaintEvent*) override
    {
        WidgetSurfaceWindow::PaintScope scope(window);
        CreateOffscreen(window, surface, 40, 30);
        BeginOffscreenDraw(surface);
        surface.memoryDc->FillRectangle(0, 0, 40, 30, kGreen);
        // Left half of the surface blue: doubled, widget column 10 falls in it and column 70 in
        // the green half.
        surface.memoryDc->FillRectangle(0, 0, 20, 30, kBlue);
        EndOffscreenDraw(surface);
        copied = StretchOffscreen(surface, 0, 0, width(), height());
    }
};

TEST(QImageCanvas, SurfaceIsStretchedOntoItsWidgetDuringARepaint)
{
    SurfaceWidget widget;
    // grab() renders the widget, which runs paintEvent, so copied is set before it is checked.
    const QImage shown = widget.grab().toImage();
    EXPECT_TRUE(widget.copied);
    EXPECT_EQ(shown.pixelColor(10, 30), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(70, 30), QColor(0, 160, 0));
    // Outside a repaint the widget cannot be drawn on.
    EXPECT_FALSE(BlitOffscreen(widget.surface));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
