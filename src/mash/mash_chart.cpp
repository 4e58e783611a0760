#include "mash/mash_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numeric.h"
#include "model/settings.h"
#include "output/offscreen_surface.h"

namespace kettrel {

void SetMashChartScreenLayout(MashChartState& state)
{
    state.plotLeft = kMashChartScreenLeft;
    state.plotTop = kMashChartScreenTop;
    state.plotWidth = kMashChartScreenWidth;
    state.plotHeight = kMashChartScreenHeight;
    state.textScaleX = 1.0f;
    state.textScaleY = 1.0f;
}

void SetMashChartSpikeLines(MashChartView& view, const LiveSettings& live)
{
    view.spikeLineWidth = live.spikeLineThickness;
    view.spikeLineSolid = live.spikeLineSolid != 0;
}

int32_t ChartCoord(double value)
{
    if (std::isnan(value))
        return 0;
    if (const auto t = TruncToInt32(value))
        return *t;
    return value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

int64_t ChartGridStep(int32_t grid, float unitsPerValue, int64_t span)
{
    const int64_t whole = std::max<int64_t>(span, grid);
    const double spacing = static_cast<double>(grid) * unitsPerValue;
    if (spacing >= 1.0)
        return grid;
    if (!(spacing > 0.0))
        return whole;
    const double widened = std::ceil(1.0 / spacing) * grid;
    return widened >= static_cast<double>(whole) ? whole : static_cast<int64_t>(widened);
}

float MashChartBottom(const MashChartState& state)
{
    return state.plotTop + state.plotHeight;
}

float MashChartY(const MashChartState& state, float tempF)
{
    return MashChartBottom(state) - (tempF - state.minTemp) * state.yScale;
}

Pen MashAreaOutlinePen(const MashChartOptions& options)
{
    if (options.solidFill)
        return Pen{PenStyle::Solid, 1, 0};
    return Pen{PenStyle::Solid, 2, kMashChartRed};
}

namespace {

int32_t SpikeWidth(const MashChartView& view)
{
    return view.spikeLineWidth > 0 ? view.spikeLineWidth : 1;
}

// The longest head of the text that is no wider than `width`: a name read
// from a file may be far wider than the chart.
std::string_view TextCutAt(Canvas& canvas, std::string_view text, int64_t width)
{
    if (canvas.TextWidth(text) <= width)
        return text;
    std::size_t fits = 0;
    std::size_t over = text.size();
    while (over - fits > 1) {
        const std::size_t mid = fits + (over - fits) / 2;
        if (canvas.TextWidth(text.substr(0, mid)) <= width)
            fits = mid;
        else
            over = mid;
    }
    return text.substr(0, fits);
}

}  // namespace

Pen MashSpikePen(const MashChartView& view)
{
    return Pen{view.spikeLineSolid ? PenStyle::Solid : PenStyle::Dot, SpikeWidth(view), kMashChartRed};
}

Pen MashMarkerPen(const MashChartView& view)
{
    return Pen{PenStyle::Solid, SpikeWidth(view), kMashChartRed};
}

void DrawMashChartFrame(Canvas& canvas, const MashChartState& s, uint32_t colour)
{
    KeepPenAndBrush keep(canvas);
    canvas.SetPen(Pen{PenStyle::Solid, 2, colour});
    const int32_t left = ChartCoord(s.plotLeft);
    const int32_t top = ChartCoord(s.plotTop);
    const int32_t right = ChartCoord(s.plotLeft + s.plotWidth);
    const int32_t bottom = ChartCoord(MashChartBottom(s));
    canvas.Line(left, top, left, bottom);
    canvas.Line(left, bottom, right, bottom);
    canvas.Line(right, bottom, right, top);
    canvas.Line(right, top, left, top);
}

void DrawMashTempAxis(Canvas& canvas, const MashChartView& view, float xs, float ys, bool printer,
                      const MashChartTitles& titles)
{
    KeepPenAndBrush keep(canvas);
    const MashChartState& s = *view.state;
    const MashChartOptions& o = *view.options;
    const MashChartStyle& style = *view.style;
    const float bottom = MashChartBottom(s);
    const int32_t left = ChartCoord(s.plotLeft);
    const int32_t right = ChartCoord(s.plotLeft + s.plotWidth);
    const float labelX = printer ? s.plotLeft - 90.0f * xs : s.plotLeft - 42.0f;

    // A schedule with no rest in use leaves no temperature range: the grid
    // stays empty rather than labelling lines far outside the plot.
    if (s.maxTemp > s.minTemp) {
        const int64_t first = int64_t{ChartCoord(s.minTemp / 10.0f)} * 10 + 10;
        const int64_t last = ChartCoord(s.maxTemp);
        if (o.fineTempLines) {
            canvas.SetPen(Pen{PenStyle::Solid, 1, style.fineLineColour});
            const int64_t fine = ChartGridStep(2, s.yScale, last - first);
            for (int64_t t = first; t < last; t += fine) {
                const int32_t y = ChartCoord(MashChartY(s, static_cast<float>(t)));
                canvas.Line(left, y, right, y);
            }
        }
        canvas.SetPen(Pen{PenStyle::Solid, 1, 0});
        canvas.SetFont(style.labelFont);
        auto label = [&](int64_t t) {
            const float y = MashChartY(s, static_cast<float>(t));
            const std::string text = view.fahrenheit
                                         ? Format("%lld F", static_cast<long long>(t))
                                         : Format("%d C", ChartCoord(static_cast<double>(t - 32) / 1.8));
            canvas.Text(ChartCoord(labelX), ChartCoord(y - 7.0f * ys), text);
        };
        const int64_t step = ChartGridStep(10, s.yScale, last - first);
        int64_t t = first;
        for (; t < last; t += step) {
            const float y = MashChartY(s, static_cast<float>(t));
            if (y > s.plotTop) {
                canvas.Line(left, ChartCoord(y), right, ChartCoord(y));
                label(t);
            }
        }
        if (MashChartY(s, static_cast<float>(t)) > s.plotTop)
            label(t);
    }
    canvas.SetPen(Pen{PenStyle::Solid, 1, 0});
    canvas.SetFont(style.labelFont);
    const int32_t titleX = ChartCoord(titles.titleX);
    canvas.Text(titleX, ChartCoord(titles.titleY), TextCutAt(canvas, titles.title, int64_t{right} - titleX));

    canvas.SetFont(style.titleFont);
    canvas.Text(left + ChartCoord(115.0f * xs), ChartCoord(bottom + (printer ? 30.0f : 20.0f) * ys),
                "Time (in minutes)");
    const float columnX = printer ? s.plotLeft - 120.0f * xs : s.plotLeft - 62.0f;
    const float step = (printer ? 20.0f : 14.0f) * ys;
    float y = titles.columnTop;
    for (const char c : std::string_view("Temperature")) {
        canvas.Text(ChartCoord(columnX), ChartCoord(y), std::string_view(&c, 1));
        y += step;
    }
}

void DrawMashTimeAxis(Canvas& canvas, const MashChartView& view, bool printer)
{
    KeepPenAndBrush keep(canvas);
    const MashChartState& s = *view.state;
    // The windows keep the grid at 5 or more; a smaller value from elsewhere
    // must not stall the loop.
    const int32_t grid = view.options->minuteGrid > 0 ? view.options->minuteGrid : 5;
    canvas.SetPen(Pen{PenStyle::Solid, 1, 0});
    canvas.SetFont(view.style->labelFont);
    const bool alternate = grid <= 5 || (printer && grid <= 10);
    int counter = printer ? 4 : 2;
    const float bottom = MashChartBottom(s);
    const float right = s.plotLeft + s.plotWidth;
    const int32_t top = ChartCoord(s.plotTop);
    const int64_t total = ChartCoord(s.totalMinutes);
    auto label = [&](float x, int64_t t) {
        canvas.Text(ChartCoord(x - 7.0f * s.textScaleX), ChartCoord(bottom + 7.0f * s.textScaleY),
                    Format("%lld", static_cast<long long>(t)));
    };
    const int64_t step = ChartGridStep(grid, s.xScale, total);
    float x = s.plotLeft;
    int64_t t = 0;
    for (; t < total; t += step) {
        // x only grows: once past where the closing label could stand,
        // nothing more is drawn.
        if (x - 7.0f > right)
            break;
        if (x <= right) {
            canvas.Line(ChartCoord(x), top, ChartCoord(x), ChartCoord(bottom));
            if (!(alternate && counter % 2 != 0))
                label(x, t);
            ++counter;
        }
        x += static_cast<float>(step) * s.xScale;
    }
    if (x - 7.0f <= right)
        label(x, t);
}

void DrawMashInfusionLegendItem(Canvas& canvas, const MashChartView& view, int32_t x, int32_t y)
{
    canvas.SetPen(MashSpikePen(view));
    canvas.Line(x, y, x, y - 6);
    canvas.SetPen(MashMarkerPen(view));
    canvas.SetBrush(kMashRedBrush);
    canvas.Ellipse(x - 1, y - 8, x + 2, y - 4);
    canvas.Text(x + 10, y - 8, "Infusion Spike");
}

bool SaveMashChartAsJpeg(SurfaceWindow& window, ProgramFolders& folders, Prompts& prompts, int32_t quality,
                         std::string& fileName, const std::function<void(Canvas&, CanvasSize)>& draw)
{
    const std::optional<std::string> chosen = AskJpegFileName(folders, prompts, fileName);
    if (!chosen)
        return false;
    fileName = *chosen;
    OffscreenSurface surface;
    CreateOffscreenForWindow(window, surface);
    BeginOffscreenDraw(surface);
    draw(*surface.memoryDc, CanvasSize{surface.width, surface.height});
    const bool written = SaveBitmapAsJpeg(fileName, surface, quality, prompts);
    EndOffscreenDraw(surface);
    DestroyOffscreen(surface);
    return written;
}

}  // namespace kettrel
