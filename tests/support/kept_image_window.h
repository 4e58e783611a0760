#pragma once
// The window of an image export for tests: each surface made on it records
// what is drawn (its pixels stay white), and the drawings of the last
// surface are kept after the surface is gone, so that a test can check what
// went into a JPEG file.

#include <memory>
#include <vector>

#include "output/offscreen_surface.h"
#include "support/recording_canvas.h"

namespace kettrel::testing {

class KeptImageWindow : public SurfaceWindow {
public:
    explicit KeptImageWindow(CanvasSize clientSize) : clientSize_(clientSize) {}

    CanvasSize ClientSize() const override { return clientSize_; }
    std::unique_ptr<PixelCanvas> CreatePixelCanvas(CanvasSize size) override
    {
        ++surfaces;
        return std::make_unique<KeptCanvas>(size, drawings);
    }
    Canvas* BeginWindowCanvas() override { return nullptr; }
    void EndWindowCanvas() override {}

    int surfaces = 0;
    std::vector<RecordedDrawing> drawings;

private:
    class KeptCanvas final : public RecordingPixelCanvas {
    public:
        KeptCanvas(CanvasSize size, std::vector<RecordedDrawing>& keep)
            : RecordingPixelCanvas(size.width, size.height), keep_(keep)
        {
        }
        ~KeptCanvas() override { keep_ = drawings; }

    private:
        std::vector<RecordedDrawing>& keep_;
    };

    CanvasSize clientSize_;
};

}  // namespace kettrel::testing
