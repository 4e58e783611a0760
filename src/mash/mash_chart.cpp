#include "mash/mash_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/numeric.h"
#include "base/word_wrap.h"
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

int64_t ChartLabelStride(double spacing, double needed)
{
    if (spacing >= needed)
        return 1;
    // Lines on one spot: one label for all of them.
    constexpr double kAll = 1.0e15;
    if (!(spacing > 0.0))
        return static_cast<int64_t>(kAll);
    return static_cast<int64_t>(std::min(std::ceil(needed / spacing), kAll));
}

std::string_view ChartTextCutAt(Canvas& canvas, std::string_view text, int64_t width)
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

void DrawPrintedChartTitle(Canvas& canvas, const CanvasFont& font, std::string_view title, int32_t x, int32_t y,
                           int64_t right, int64_t bottom)
{
    const int64_t width = right - x;
    // The lines of the title in a font `height` high, a unit apart, and
    // whether they end above `bottom`.
    auto layOut = [&](int32_t height, std::vector<std::string_view>& lines) {
        CanvasFont f = font;
        f.height = height;
        canvas.SetFont(f);
        lines = WrapAtBlanks(title, [&](std::string_view line) { return canvas.TextWidth(line) <= width; });
        const int64_t needed = static_cast<int64_t>(lines.size()) * (int64_t{height} + 1) - 1;
        const bool everyWordFits = std::all_of(lines.begin(), lines.end(), [&](std::string_view line) {
            return canvas.TextWidth(line) <= width;
        });
        return everyWordFits && int64_t{y} + needed <= bottom;
    };
    std::vector<std::string_view> lines;
    // The largest font, up to the page's own, whose lines fit; the search
    // starts from the font itself, which a short title always fits.
    int32_t height = std::max(1, font.height);
    if (!layOut(height, lines)) {
        int32_t low = 0;
        while (height - low > 1) {
            const int32_t mid = low + (height - low) / 2;
            if (mid > 0 && layOut(mid, lines))
                low = mid;
            else
                height = mid;
        }
        // The largest that fits; where none does (a chart shrunk to
        // nothing), the smallest, its lines cut.
        height = std::max(1, low);
        layOut(height, lines);
    }
    int64_t lineY = y;
    for (const std::string_view line : lines) {
        canvas.Text(x, static_cast<int32_t>(lineY), ChartTextCutAt(canvas, line, width));
        lineY += int64_t{height} + 1;
    }
    canvas.SetFont(font);
}

float MashPrintLegendRowStep(const MashChartView& view, float ys)
{
    return std::max(18.0f * ys, static_cast<float>(view.style->labelFont.height) + 1.0f);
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
        // The lines below the top edge; the value after them gets the
        // closing label.
        const int64_t lines = last > first ? (last - first + step - 1) / step : 0;
        // Where the lines stand closer than a label is high (a small chart,
        // a wide range) only every so many carry one, counted down from the
        // closing label so that the top of the scale stays labelled.
        const int64_t stride =
            ChartLabelStride(static_cast<double>(step) * s.yScale, static_cast<double>(style.labelFont.height) + 1.0);
        for (int64_t k = 0; k < lines; ++k) {
            const int64_t t = first + k * step;
            const float y = MashChartY(s, static_cast<float>(t));
            if (y > s.plotTop) {
                canvas.Line(left, ChartCoord(y), right, ChartCoord(y));
                if ((lines - k) % stride == 0)
                    label(t);
            }
        }
        // A value on the top edge is labelled too: the frame is its line.
        // Asked of the position, rounding would drop it on one paper and
        // keep it on another.
        const int64_t closing = first + lines * step;
        if (static_cast<double>(closing) <= static_cast<double>(s.maxTemp))
            label(closing);
    }
    canvas.SetPen(Pen{PenStyle::Solid, 1, 0});
    canvas.SetFont(style.labelFont);
    const int32_t titleX = ChartCoord(titles.titleX);
    if (printer) {
        // Above the top temperature label, which stands 7 units over the plot.
        const int64_t titleRight = std::max<int64_t>(right, style.pageRight);
        DrawPrintedChartTitle(canvas, style.labelFont, titles.title, titleX, ChartCoord(titles.titleY), titleRight,
                              ChartCoord(s.plotTop - 7.0f * ys));
    } else {
        canvas.Text(titleX, ChartCoord(titles.titleY), ChartTextCutAt(canvas, titles.title, int64_t{right} - titleX));
    }

    canvas.SetFont(style.titleFont);
    canvas.Text(left + ChartCoord(115.0f * xs), ChartCoord(bottom + (printer ? 30.0f : 20.0f) * ys),
                "Time (in minutes)");
    const float columnX = printer ? s.plotLeft - 120.0f * xs : s.plotLeft - 62.0f;
    // On paper the letters stand 20 units apart, or a cell and a unit where
    // the page's font is taller.
    const float step = printer ? std::max(20.0f * ys, static_cast<float>(style.titleFont.height) + 1.0f) : 14.0f * ys;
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
    // The minute lines, each with whether it would carry a label.
    struct Mark {
        float x;
        int64_t t;
        bool labelled;
    };
    std::vector<Mark> marks;
    float x = s.plotLeft;
    int64_t t = 0;
    for (; t < total; t += step) {
        // x only grows: once past where the closing label could stand,
        // nothing more is drawn.
        if (x - 7.0f > right)
            break;
        if (x <= right) {
            marks.push_back({x, t, !(alternate && counter % 2 != 0)});
            ++counter;
        }
        x += static_cast<float>(step) * s.xScale;
    }
    const bool closing = x - 7.0f <= right;
    // Labels wider than their spacing (a long schedule on a small chart)
    // would print over each other: only every so many stay, and none that
    // the closing label, the schedule's length, would touch.
    const double needed = static_cast<double>(canvas.TextWidth(Format("%lld", static_cast<long long>(t)))) +
                          static_cast<double>(canvas.TextWidth(" "));
    const double spacing = static_cast<double>(step) * s.xScale * (alternate ? 2.0 : 1.0);
    const int64_t stride = ChartLabelStride(spacing, needed);
    int64_t shown = 0;
    std::size_t lastShown = marks.size();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (!marks[i].labelled)
            continue;
        marks[i].labelled = shown++ % stride == 0;
        if (marks[i].labelled)
            lastShown = i;
    }
    if (closing && lastShown < marks.size() && static_cast<double>(x - marks[lastShown].x) < needed)
        marks[lastShown].labelled = false;
    for (const Mark& m : marks) {
        canvas.Line(ChartCoord(m.x), top, ChartCoord(m.x), ChartCoord(bottom));
        if (m.labelled)
            label(m.x, m.t);
    }
    if (closing)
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
