/*
 * Draws the simple schedule's temperature-against-time chart and its legends onto a Canvas.
 * ComputeSimpleMashChartScale has to run first: it writes the minutes, temperature range and both
 * scales into the view's shared MashChartState, which RestAreas and MashChartY then read. Each
 * in-use rest after the dough-in takes the next stretch of minutes and may ramp from the previous
 * area's height over its first 5 minutes; the dough-in is drawn apart, as a slope to the first
 * rest. A session's spikes appear as vertical lines with a marker only when ShowsSpikes allows.
 */
#include "mash/simple_mash_chart.h"

#include <array>
#include <optional>

#include "base/numeric.h"

namespace kettrel {

namespace {

// Chart order of the rests; the values index the colour and legend tables, so all three must keep
// the same order.
enum Rest { DoughIn, Acid, Protein, Intermediate, Saccharification, MashOut, Sparge, kRestCount };

constexpr std::array<uint32_t, kRestCount> kRestColours = {
    RgbWord(0, 0, 125),   RgbWord(0, 125, 0),   RgbWord(125, 0, 125), RgbWord(0, 125, 125),
    RgbWord(255, 0, 0),   RgbWord(125, 125, 0), RgbWord(255, 255, 0),
};

constexpr std::array<const char*, kRestCount> kRestLegends = {
    "- Dough In",  "- Acid Rest",          "- Protein Rest", "- Intermediate Rest", "- Saccharification Rest",
    "- Mash Out", "- Sparge",
};

// Sparge and any index past it fall to the default branch and give the sparge rest.
const SimpleMashRest& RestOf(const SimpleMashSchedule& s, int rest)
{
    switch (rest) {
    case DoughIn: return s.doughIn;
    case Acid: return s.acidRest;
    case Protein: return s.proteinRest;
    case Intermediate: return s.intermediateRest;
    case Saccharification: return s.saccharificationRest;
    case MashOut: return s.mashOut;
    default: return s.sparge;
    }
}

// In use with both values set; a single-step mash has no optional rests.
bool InUse(const SimpleMashSchedule& s, int rest)
{
    if (rest >= Acid && rest <= Intermediate && s.mashType == SimpleMashType::SingleStep)
        return false;
    return SimpleMashRestInUse(RestOf(s, rest));
}

bool ShowsSpikes(const SimpleMashChart& chart)
{
    // All three must hold: a session's chart, spikes switched on and the show-spikes option set.
    return chart.ownerIsRecipe == 0 && chart.spikes->spikesOn && chart.view.options->showInfusionSpikes;
}

float TempOf(const SimpleMashSchedule& s, int rest)
{
    return static_cast<float>(RestOf(s, rest).temperatureF);
}

// One rest's area after the dough-in: from x0 to xe, with a first point at
// height yF when it ramps up (or down) from the previous rest over 5 minutes.
struct RestArea {
    bool inUse = false;
    bool ramp = false;
    float x0 = 0.0f;
    float xe = 0.0f;
    float yR = 0.0f;
    float yF = 0.0f;
    // x of the polygon's third point: 5 minutes in for a ramp (xScale 4 and x0 100 give 120), at
    // x0 otherwise, which makes the area a plain rectangle.
    float ThirdX(float xScale) const { return ramp ? x0 + 5.0f * xScale : x0; }
};

// Lays the rests after the dough-in side by side, starting where the dough-in ends: plotLeft 50,
// 10 dough-in minutes and xScale 3 put the first area at 80. A rest not in use takes no width.
std::array<RestArea, kRestCount> RestAreas(const SimpleMashChart& chart)
{
    const SimpleMashSchedule& sch = *chart.schedule;
    const MashChartState& s = *chart.view.state;
    std::array<RestArea, kRestCount> areas{};
    float x = s.plotLeft;
    if (InUse(sch, DoughIn))
        x += static_cast<float>(sch.doughIn.minutes) * s.xScale;
    const bool acid = InUse(sch, Acid);
    const bool protein = InUse(sch, Protein);
    const bool intermediate = InUse(sch, Intermediate);
    const bool doughIn = InUse(sch, DoughIn);
    std::optional<float> previousEnd;
    for (int rest = Acid; rest < kRestCount; ++rest) {
        if (!InUse(sch, rest))
            continue;
        RestArea& a = areas[static_cast<std::size_t>(rest)];
        a.inUse = true;
        a.x0 = x;
        a.xe = x + static_cast<float>(RestOf(sch, rest).minutes) * s.xScale;
        a.yR = MashChartY(s, TempOf(sch, rest));
        switch (rest) {
        // Acid never ramps; protein and intermediate ramp after any earlier rest in use, dough-in
        // included; saccharification ramps only from an optional rest in a multi-step mash;
        // mash-out and sparge always ramp.
        case Acid: a.ramp = false; break;
        case Protein: a.ramp = acid || doughIn; break;
        case Intermediate: a.ramp = acid || protein || doughIn; break;
        case Saccharification:
            a.ramp = sch.mashType != SimpleMashType::SingleStep && (acid || protein || intermediate);
            break;
        default: a.ramp = true; break;
        }
        // A ramp with no area before it to start from is flat.
        a.yF = a.ramp ? previousEnd.value_or(a.yR) : a.yR;
        // previousEnd records only areas from acid on, so a protein rest ramping after dough-in
        // alone comes out flat; the dough-in's own slope covers that step.
        previousEnd = a.yR;
        x = a.xe;
    }
    return areas;
}

// Bottom at the left edge, up to yF, to yR at ThirdX, along the top, down to the bottom; for a
// flat area the second and third points coincide.
std::array<CanvasPoint, 5> RestPolygon(const RestArea& a, float bottom, float xScale)
{
    const int32_t b = ChartCoord(bottom);
    return {CanvasPoint{ChartCoord(a.x0), b},
            CanvasPoint{ChartCoord(a.x0), ChartCoord(a.yF)},
            CanvasPoint{ChartCoord(a.ThirdX(xScale)), ChartCoord(a.yR)},
            CanvasPoint{ChartCoord(a.xe), ChartCoord(a.yR)},
            CanvasPoint{ChartCoord(a.xe), b}};
}

MashChartTitles SimpleTitles(const SimpleMashChart& chart, float xs, float ys, bool printer)
{
    const MashChartState& s = *chart.view.state;
    const MashChartStyle& style = *chart.view.style;
    MashChartTitles t;
    t.title = std::string(chart.recipeName) + " - Kettrel Mash Schedule Chart";
    // On paper the title stands 120 scaled units left of the plot, lowered by the page top only
    // when the chart has a page of its own.
    if (printer) {
        t.titleX = s.plotLeft - 120.0f * xs;
        t.titleY = style.printTitleY + (style.chartOwnPage ? static_cast<float>(style.pageTop) : 0.0f);
        t.columnTop = s.plotTop + 48.0f * ys;
    } else {
        t.titleX = s.plotLeft;
        t.titleY = 4.0f * ys;
        t.columnTop = 68.0f * ys;
    }
    return t;
}

}  // namespace

void ComputeSimpleMashChartScale(const SimpleMashChart& chart)
{
    MashChartState& s = *chart.view.state;
    const SimpleMashSchedule& sch = *chart.schedule;
    // Only in-use rests count, dough-in and sparge included; minTemp starts at 10000 so that the
    // first rest replaces it.
    s.totalMinutes = 0.0f;
    s.maxTemp = 0.0f;
    s.minTemp = 10000.0f;
    for (int rest = DoughIn; rest < kRestCount; ++rest) {
        if (!InUse(sch, rest))
            continue;
        const SimpleMashRest& r = RestOf(sch, rest);
        s.totalMinutes += static_cast<float>(r.minutes);
        const float t = static_cast<float>(r.temperatureF);
        if (t > s.maxTemp)
            s.maxTemp = t;
        if (t < s.minTemp)
            s.minTemp = t;
    }
    if (ShowsSpikes(chart)) {
        // Spike water temperatures can only raise maxTemp, and count whatever their amounts: a
        // spike of 0 quarts at 180 still widens the range.
        for (const int32_t water : chart.spikes->spikeTemperatureF) {
            if (static_cast<float>(water) > s.maxTemp)
                s.maxTemp = static_cast<float>(water);
        }
    }
    // No minutes gives an xScale of 0 rather than a division by zero.
    s.xScale = s.totalMinutes != 0.0f ? s.plotWidth / s.totalMinutes : 0.0f;
    // 10 degrees of margin on each side: rests from 122 to 168 with plotHeight 330 give 112 to 178
    // and yScale 5. With no rest in use the bottom, 9990, lies above the top, 10, so yScale is 0.
    s.maxTemp += 10.0f;
    s.minTemp -= 10.0f;
    s.yScale = s.maxTemp > s.minTemp ? s.plotHeight / (s.maxTemp - s.minTemp) : 0.0f;
}

bool SimpleMashHasInfusionSpike(const SimpleMashInfusionSpikes& spikes)
{
    for (int i = 0; i < kSimpleMashSpikeCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (spikes.spikeQuarts[k] > 0.0f && spikes.spikeTemperatureF[k] > 0)
            return true;
    }
    return false;
}

void DrawSimpleMashCurve(Canvas& canvas, const SimpleMashChart& chart, float xs, float ys, bool printer)
{
    MashChartState& s = *chart.view.state;
    const MashChartOptions& o = *chart.view.options;
    const SimpleMashSchedule& sch = *chart.schedule;
    s.textScaleX = xs;
    s.textScaleY = ys;
    const float bottom = MashChartBottom(s);
    const int32_t b = ChartCoord(bottom);
    const std::array<RestArea, kRestCount> areas = RestAreas(chart);
    {
        KeepPenAndBrush keep(canvas);
        canvas.SetFont(chart.view.style->labelFont);
        canvas.SetPen(MashAreaOutlinePen(o));
        const Brush white{};
        canvas.SetBrush(white);
        auto fill = [&](int rest) {
            canvas.SetBrush(o.solidFill ? Brush{BrushStyle::Solid, kRestColours[static_cast<std::size_t>(rest)]}
                                        : white);
        };
        for (int rest = Acid; rest < kRestCount; ++rest) {
            const RestArea& a = areas[static_cast<std::size_t>(rest)];
            if (!a.inUse)
                continue;
            fill(rest);
            const auto points = RestPolygon(a, bottom, s.xScale);
            // Acid never ramps, so it drops the yF point and is drawn as a four-point rectangle.
            if (rest == Acid) {
                const CanvasPoint rectangle[4] = {points[0], points[2], points[3], points[4]};
                canvas.Polygon(rectangle);
            } else {
                canvas.Polygon(points);
            }
        }
        if (InUse(sch, DoughIn)) {
            // The dough-in slopes from its own temperature to the first rest's.
            float yFirst = MashChartY(s, TempOf(sch, DoughIn));
            // The target is the first in-use rest from acid to saccharification, else the
            // dough-in's own height: dough-in at 100 F with protein first at 122 F gives a
            // trapezoid rising across the dough-in minutes.
            for (int rest = Acid; rest <= Saccharification; ++rest) {
                if (areas[static_cast<std::size_t>(rest)].inUse) {
                    yFirst = areas[static_cast<std::size_t>(rest)].yR;
                    break;
                }
            }
            const int32_t xe = ChartCoord(s.plotLeft + static_cast<float>(sch.doughIn.minutes) * s.xScale);
            const int32_t left = ChartCoord(s.plotLeft);
            fill(DoughIn);
            const CanvasPoint points[4] = {
                {left, b}, {left, ChartCoord(MashChartY(s, TempOf(sch, DoughIn)))}, {xe, ChartCoord(yFirst)}, {xe, b}};
            canvas.Polygon(points);
        }
    }
    // The axes come after the areas, so the grids lie over them.
    DrawMashTempAxis(canvas, chart.view, xs, ys, printer, SimpleTitles(chart, xs, ys, printer));
    DrawMashTimeAxis(canvas, chart.view, printer);

    if (!ShowsSpikes(chart))
        return;
    KeepPenAndBrush keep(canvas);
    const Pen spikePen = MashSpikePen(chart.view);
    canvas.SetPen(spikePen);
    canvas.SetBrush(kMashRedBrush);
    // Spike 1 brings the mash to the protein rest, 2 to the intermediate, 3
    // to saccharification, 4 to mash-out; each starts from the last rest in
    // use before its own.
    for (int spike = 0; spike < kSimpleMashSpikeCount; ++spike) {
        const int rest = Protein + spike;
        const RestArea& a = areas[static_cast<std::size_t>(rest)];
        const auto k = static_cast<std::size_t>(spike);
        // Skipped when the target rest is not in use or the amount is not above 0, which also
        // rejects NaN.
        if (!a.inUse || !(chart.spikes->spikeQuarts[k] > 0.0f))
            continue;
        std::optional<float> from;
        // The start is the last rest in use before the target, dough-in included: with only
        // dough-in and protein in use, spike 0 rises from the dough-in temperature.
        for (int before = DoughIn; before < rest; ++before) {
            if (InUse(sch, before))
                from = TempOf(sch, before);
        }
        // No rest to step up from: nothing to draw.
        if (!from)
            continue;
        // For a ramping area, ThirdX minus 5 minutes is x0, so the line stands 1 unit inside the
        // left edge (x0 200 gives 201); for a flat area with xScale 4 it stands 5 minutes earlier,
        // at 181.
        const float x = a.ThirdX(s.xScale) - 5.0f * s.xScale + 1.0f;
        const float yW = MashChartY(s, static_cast<float>(chart.spikes->spikeTemperatureF[k]));
        // The line runs from the starting rest's height up to the spike water's height, where the
        // marker ellipse sits.
        canvas.Line(ChartCoord(x), ChartCoord(MashChartY(s, *from)), ChartCoord(x), ChartCoord(yW));
        canvas.SetPen(MashMarkerPen(chart.view));
        canvas.Ellipse(ChartCoord(x - 2.0f), ChartCoord(yW - 3.0f), ChartCoord(x + 3.0f), ChartCoord(yW + 3.0f));
        canvas.SetPen(spikePen);
    }
}

void DrawSimpleMashLegendForPrint(Canvas& canvas, const SimpleMashChart& chart, float xs, float ys)
{
    KeepPenAndBrush keep(canvas);
    const MashChartState& s = *chart.view.state;
    const SimpleMashSchedule& sch = *chart.schedule;
    canvas.SetPen(Pen{PenStyle::Solid, 1, 0});
    canvas.SetFont(chart.view.style->labelFont);
    // One row per rest in use, rowStep apart, 100 scaled units left of the plot and starting 100
    // below its bottom.
    const int32_t x = ChartCoord(s.plotLeft - 100.0f * xs);
    int32_t y = ChartCoord(MashChartBottom(s) + 100.0f * ys);
    const float rowStep = MashPrintLegendRowStep(chart.view, ys);
    const float fx = static_cast<float>(x);
    for (int rest = DoughIn; rest < kRestCount; ++rest) {
        if (!InUse(sch, rest))
            continue;
        const float fy = static_cast<float>(y);
        canvas.SetBrush(Brush{BrushStyle::Solid, kRestColours[static_cast<std::size_t>(rest)]});
        canvas.Rectangle(x, ChartCoord(fy - 4.0f * ys), ChartCoord(fx + 8.0f * xs), ChartCoord(fy + 4.0f * ys));
        canvas.Text(ChartCoord(fx + 10.0f * xs), ChartCoord(fy - 7.0f * ys), kRestLegends[static_cast<std::size_t>(rest)]);
        y = ChartCoord(fy + rowStep);
    }
    if (ShowsSpikes(chart) && SimpleMashHasInfusionSpike(*chart.spikes)) {
        y = ChartCoord(static_cast<float>(y) + rowStep);
        const float fy = static_cast<float>(y);
        canvas.SetPen(MashSpikePen(chart.view));
        canvas.Line(x, y, x, ChartCoord(fy - 6.0f * xs));
        canvas.SetPen(MashMarkerPen(chart.view));
        canvas.SetBrush(kMashRedBrush);
        canvas.Ellipse(ChartCoord(fx - xs), ChartCoord(fy - 4.0f * xs), ChartCoord(fx + 2.0f * xs),
                       ChartCoord(fy - 8.0f * xs));
        canvas.Text(ChartCoord(fx + 10.0f * xs), ChartCoord(fy - 8.0f * ys), "Infusion Spike");
    }
}

void DrawSimpleMashLegend(Canvas& canvas, const SimpleMashChart& chart)
{
    KeepPenAndBrush keep(canvas);
    const MashChartState& s = *chart.view.state;
    const SimpleMashSchedule& sch = *chart.schedule;
    canvas.SetPen(Pen{PenStyle::Solid, 1, 0});
    canvas.SetFont(chart.view.style->labelFont);
    // Four rows 11 apart per column and columns 150 apart, starting 50 below the plot: six rests
    // in use fill one column and put two in a second.
    const int32_t columnTop = ChartCoord(MashChartBottom(s) + 50.0f);
    int32_t x = ChartCoord(s.plotLeft);
    int32_t y = columnTop;
    int rows = 0;
    for (int rest = DoughIn; rest < kRestCount; ++rest) {
        if (!InUse(sch, rest))
            continue;
        canvas.SetBrush(Brush{BrushStyle::Solid, kRestColours[static_cast<std::size_t>(rest)]});
        canvas.Rectangle(x, y - 4, x + 8, y + 4);
        canvas.Text(x + 10, y - 7, kRestLegends[static_cast<std::size_t>(rest)]);
        if (++rows == 4) {
            x += 150;
            y = columnTop;
            rows = 0;
        } else {
            y += 11;
        }
    }
    if (ShowsSpikes(chart) && SimpleMashHasInfusionSpike(*chart.spikes)) {
        x = ChartCoord(s.plotLeft);
        // The spike item sits 110 below the plot, under the first column's fourth row at 83.
        y = ChartCoord(MashChartBottom(s) + 110.0f);
        DrawMashInfusionLegendItem(canvas, chart.view, x, y);
    }
}

void PaintSimpleMashChart(Canvas& canvas, const SimpleMashChart& chart, CanvasSize client)
{
    // White ground, cyan frame, curve, then the dark blue frame on top; nothing here recomputes
    // the scale, so ComputeSimpleMashChartScale must already have run for the current schedule.
    canvas.FillRectangle(0, 0, client.width, client.height, RgbWord(255, 255, 255));
    DrawMashChartFrame(canvas, *chart.view.state, kMashChartCyan);
    DrawSimpleMashCurve(canvas, chart, 1.0f, 1.0f, false);
    DrawMashChartFrame(canvas, *chart.view.state, kMashChartDarkBlue);
}

void DrawSimpleMashChartImage(Canvas& canvas, const SimpleMashChart& chart, CanvasSize size)
{
    PaintSimpleMashChart(canvas, chart, size);
    DrawSimpleMashLegend(canvas, chart);
}

}  // namespace kettrel
