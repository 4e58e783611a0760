#pragma once
// Shared by the fuzz targets that print: a printer that keeps nothing and
// aborts at the first call a correct printout never makes (a page begun
// outside a job or inside another page, drawing outside a page, a job begun
// inside another), and canvases that take drawing and keep no pixels. Keeping
// every operation, as the tests' recording printer does, would make each
// input cost memory in proportion to what it draws.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include "base/canvas.h"
#include "base/print_device.h"
#include "output/offscreen_surface.h"

namespace kettrel::fuzz {

// The canvas operations, drawing nothing; each first lets Check() object.
template <class Base>
class DrawNothing : public Base {
public:
    void Line(int32_t, int32_t, int32_t, int32_t) override { Check(); }
    void Polyline(std::span<const CanvasPoint>) override { Check(); }
    void Rectangle(int32_t, int32_t, int32_t, int32_t) override { Check(); }
    void FillRectangle(int32_t, int32_t, int32_t, int32_t, uint32_t) override { Check(); }
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override { Check(); }
    void Polygon(std::span<const CanvasPoint>) override { Check(); }
    void Text(int32_t, int32_t, std::string_view) override { Check(); }
    // Text is measured as if every character were 8 units wide.
    int32_t TextWidth(std::string_view text) override
    {
        Check();
        return static_cast<int32_t>(std::min<std::size_t>(text.size(), 1u << 20)) * 8;
    }
    void DrawPixels(int32_t, int32_t, int32_t, int32_t, const PixelCanvas&) override { Check(); }

protected:
    virtual void Check() const {}
};

// The pixels of an off-screen surface, all white: nothing drawn is kept.
class BlankPixelCanvas final : public DrawNothing<PixelCanvas> {
public:
    explicit BlankPixelCanvas(CanvasSize size) : size_(size) {}
    CanvasSize Size() const override { return size_; }
    void BeginDrawing() override {}
    void EndDrawing() override {}
    RgbImage ReadPixels(int32_t width, int32_t height) const override
    {
        RgbImage image;
        image.width = std::clamp(width, 0, size_.width);
        image.height = std::clamp(height, 0, size_.height);
        image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3, 255);
        return image;
    }

private:
    CanvasSize size_;
};

// The hidden window a chart of an HTML page is drawn on.
class BlankChartWindow final : public SurfaceWindow {
public:
    explicit BlankChartWindow(CanvasSize size) : size_(size) {}
    CanvasSize ClientSize() const override { return size_; }
    std::unique_ptr<PixelCanvas> CreatePixelCanvas(CanvasSize size) override
    {
        return std::make_unique<BlankPixelCanvas>(size);
    }
    Canvas* BeginWindowCanvas() override { return nullptr; }
    void EndWindowCanvas() override {}

private:
    CanvasSize size_;
};

// One printer of the dialog: an 8 by 11 inch page at 600 units an inch whose
// fonts measure simply (a cell of the font's height, every character its
// width), as the tests' recording printer measures.
class CheckingPrintDevice final : public PrintDevice {
public:
    explicit CheckingPrintDevice(int& openJobs) : openJobs_(openJobs) {}

    PrintPageMetrics PageMetrics() const override
    {
        PrintPageMetrics page;
        page.printableWidth = page.physicalWidth = 4800;
        page.printableHeight = page.physicalHeight = 6600;
        page.dotsPerInchX = page.dotsPerInchY = 600;
        return page;
    }
    PrintTextMetrics TextMetrics(const PrintFont& font) override
    {
        return PrintTextMetrics{font.height, font.height / 32, font.width};
    }
    int32_t TextWidth(const PrintFont& font, std::string_view text) override
    {
        const int64_t width = static_cast<int64_t>(text.size()) * font.width;
        return static_cast<int32_t>(std::clamp<int64_t>(width, INT32_MIN, INT32_MAX));
    }
    bool StartDocument(std::string_view) override
    {
        Require(!inDocument_);
        inDocument_ = true;
        ++openJobs_;
        return true;
    }
    bool StartPage() override
    {
        Require(inDocument_ && !inPage_);
        inPage_ = true;
        return true;
    }
    bool EndPage() override
    {
        Require(inPage_);
        inPage_ = false;
        return true;
    }
    bool EndDocument() override
    {
        Require(inDocument_ && !inPage_);
        inDocument_ = false;
        --openJobs_;
        return true;
    }
    void Text(int32_t, int32_t, std::string_view, const PrintFont&) override { Require(inPage_); }
    void Line(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override { Require(inPage_); }
    void Rectangle(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, uint32_t) override { Require(inPage_); }
    void Bitmap(int32_t, int32_t, int32_t, int32_t, const RgbImage&) override { Require(inPage_); }
    Canvas& PageCanvas() override { return canvas_; }

private:
    static void Require(bool inOrder)
    {
        if (!inOrder)
            std::abort();
    }

    class OnPage final : public DrawNothing<Canvas> {
    public:
        explicit OnPage(const CheckingPrintDevice& device) : device_(device) {}

    protected:
        void Check() const override { Require(device_.inPage_); }

    private:
        const CheckingPrintDevice& device_;
    };

    int& openJobs_;
    bool inDocument_ = false;
    bool inPage_ = false;
    OnPage canvas_{*this};
};

// The printer dialog, answered at once; it counts the jobs begun and not
// ended on any of its printers.
class CheckingPrinterChooser final : public PrinterChooser {
public:
    std::unique_ptr<PrintDevice> ChoosePrinter() override { return std::make_unique<CheckingPrintDevice>(openJobs_); }
    // Every job begun was ended.
    void RequireJobsEnded() const
    {
        if (openJobs_ != 0)
            std::abort();
    }

private:
    int openJobs_ = 0;
};

}  // namespace kettrel::fuzz
