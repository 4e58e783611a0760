/*
 * Fits a chart into a page area by drawing it repeatedly on a canvas that records only how far
 * right and down each drawing call reaches. FitChartInside starts from factors 1 and 1, runs the
 * caller's draw function with the current fit, and shrinks each factor whose reach passed its
 * limit, for at most twelve rounds. DrawChartInsidePage then hands the resulting fit to the same
 * draw function on the real page canvas. The draw function must therefore size everything from the
 * fit it is given and lay out the same drawing both times.
 */
#include "output/chart_fit.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string_view>

namespace kettrel {

namespace {

// Notes how far right and down a drawing reaches, and draws nothing.
class ExtentCanvas final : public Canvas {
public:
    explicit ExtentCanvas(PrintDevice& device) : device_(device) {}

    // Both start at the lowest int64, so the first point reported sets them; a draw that puts
    // nothing on the canvas leaves them there, and that passes any limit.
    int64_t right = std::numeric_limits<int64_t>::min();
    int64_t bottom = std::numeric_limits<int64_t>::min();

    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        Reach(x1, y1);
        Reach(x2, y2);
    }
    void Polyline(std::span<const CanvasPoint> points) override { ReachAll(points); }
    void Rectangle(int32_t left, int32_t top, int32_t r, int32_t b) override
    {
        Reach(left, top);
        Reach(r, b);
    }
    void FillRectangle(int32_t left, int32_t top, int32_t r, int32_t b, uint32_t) override
    {
        Reach(left, top);
        Reach(r, b);
    }
    void Ellipse(int32_t left, int32_t top, int32_t r, int32_t b) override
    {
        Reach(left, top);
        Reach(r, b);
    }
    void Polygon(std::span<const CanvasPoint> points) override { ReachAll(points); }
    void Text(int32_t x, int32_t y, std::string_view text) override
    {
        // Text reaches right by the width the print device gives for the current font and down by
        // the font height, so the measured reach matches the printed text.
        Reach(int64_t{x} + TextWidth(text), int64_t{y} + CurrentFont().height);
    }
    int32_t TextWidth(std::string_view text) override
    {
        const CanvasFont& f = CurrentFont();
        return device_.TextWidth(PrintFont{f.face, f.height, f.width, f.weight, f.italic, false}, text);
    }
    void DrawPixels(int32_t x, int32_t y, int32_t width, int32_t height, const PixelCanvas&) override
    {
        // Sums are taken in 64 bits so that a large position plus a large size cannot overflow.
        Reach(int64_t{x} + width, int64_t{y} + height);
    }

private:
    void Reach(int64_t x, int64_t y)
    {
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    void ReachAll(std::span<const CanvasPoint> points)
    {
        for (const CanvasPoint& p : points)
            Reach(p.x, p.y);
    }

    PrintDevice& device_;
};

// A measure past its limit shrinks in the proportion of the limit to its
// reach; the margins, which do not shrink, make that a little too little,
// so a few rounds close in from above.
float Shrunk(float factor, int64_t reach, int32_t limit)
{
    // Example: factor 1, reach 1200, limit 1000 gives 1 x 1000 / 1200, about 0.833. A limit of
    // zero or less gives 0, and this also avoids dividing by a reach of zero.
    if (reach <= limit)
        return factor;
    if (limit <= 0)
        return 0.0f;
    return factor * static_cast<float>(static_cast<double>(limit) / static_cast<double>(reach));
}

}  // namespace

ChartFit FitChartInside(PrintDevice& device, int32_t right, int32_t bottom,
                        const std::function<void(Canvas&, const ChartFit&)>& draw)
{
    constexpr int kRounds = 12;
    ChartFit fit;
    // Each round measures with a fresh canvas and stops once both reaches are inside. After the
    // twelfth round, the last shrunk fit is returned without being measured again.
    for (int round = 0; round < kRounds; ++round) {
        ExtentCanvas extent(device);
        draw(extent, fit);
        if (extent.right <= right && extent.bottom <= bottom)
            break;
        fit.across = Shrunk(fit.across, extent.right, right);
        fit.down = Shrunk(fit.down, extent.bottom, bottom);
    }
    return fit;
}

void DrawChartInsidePage(PrintDevice& device, const std::function<void(Canvas&, const ChartFit&)>& draw)
{
    const PrintPageMetrics m = device.PageMetrics();
    // The printable width and height are the limits, and the chart is then drawn for real on the
    // page canvas with the fit found.
    draw(device.PageCanvas(), FitChartInside(device, m.printableWidth, m.printableHeight, draw));
}

}  // namespace kettrel
