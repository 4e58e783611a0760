/*
 * Draws the step-mash chart and its legends for the recipe's and the designer's schedules. A
 * StepMashChart points at the schedule's step array instead of copying it, so the schedule must
 * outlive the chart. ComputeStepMashChartScale must run before drawing: it fills the shared
 * MashChartState with the total minutes, temperature range and scales that every drawing pass
 * reads. Each pass moves x the same way, by a step's ramp minutes and then its rest minutes, so
 * the areas, the line and the spikes line up. The on-screen legend uses fixed device units and
 * shows at most ten steps, while the print legend scales and splits into columns to fit the page.
 */
#include "mash/step_mash_chart.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_codec.h"
#include "mash/step_mash.h"

namespace kettrel {

namespace {

constexpr const char* kChartTitle = "Kettrel Mash Schedule Chart";

int32_t Count(const StepMashChart& chart)
{
    // Every loop goes through this clamp, which keeps Step's index inside the array.
    return std::clamp(chart.stepCount, 0, kMaxMashSteps);
}

const MashStepRecord& Step(const StepMashChart& chart, int32_t i)
{
    return (*chart.steps)[static_cast<std::size_t>(i)];
}

bool IsDecoction(const MashStepRecord& s) { return s.heatType == kMashHeatDecoction; }
bool IsInfusion(const MashStepRecord& s) { return s.heatType == kMashHeatInfusion; }

// The ramp's minutes: a later decoction's ramp is its 5-minute return.
float RampMinutes(const MashStepRecord& s, int32_t i)
{
    // The first step's ramp always uses its own minutes, even for a decoction.
    return i > 0 && IsDecoction(s) ? 5.0f : static_cast<float>(s.stepMinutes);
}

float Y(const MashChartState& state, int32_t tempF)
{
    return MashChartY(state, static_cast<float>(tempF));
}

MashChartTitles StepTitles(const StepMashChart& chart, float xs, float ys, bool printer)
{
    const MashChartState& s = *chart.view.state;
    const MashChartStyle& style = *chart.view.style;
    MashChartTitles t;
    const bool designer = chart.family == StepMashFamily::Designer;
    // With no name the plain title is used; designer and printed charts prefix the name, and the
    // recipe's screen chart shows the name alone.
    if (chart.name.empty())
        t.title = kChartTitle;
    else if (designer || printer)
        t.title = std::string(chart.name) + " - " + kChartTitle;
    else
        t.title = std::string(chart.name);
    if (printer) {
        t.titleX = s.plotLeft - 120.0f * xs;
        if (designer)
            t.titleY = static_cast<float>(style.pageTop + ChartCoord(4.0f * ys));
        else
            t.titleY = style.printTitleY + (style.chartOwnPage ? static_cast<float>(style.pageTop) : 0.0f);
        t.columnTop = s.plotTop + (designer ? 64.0f : 48.0f) * ys;
    } else {
        t.titleX = designer ? s.plotLeft - 58.0f : s.plotLeft;
        t.titleY = designer ? static_cast<float>(ChartCoord(4.0f * ys)) : 4.0f * ys;
        t.columnTop = (designer ? 64.0f : 68.0f) * ys;
    }
    return t;
}

// Where the legend's step rows stand on paper: one column while the room
// below the chart takes them all, as the page's legend has always been;
// for a long schedule as many columns side by side as the room needs, each
// name cut to its column. Columns stay wide enough for a name of 16
// letters: beyond that the rows run down and the chart shrinks to fit.
struct LegendColumns {
    // Vertical distance between legend rows.
    float rowStep = 0.0f;
    // Rows in each column.
    int32_t rows = 1;
    // Horizontal distance between columns; 0 while there is a single column.
    float step = 0.0f;
    // Widest a name may be drawn, in device units.
    int64_t nameWidth = 0;
};

// A name cut to its column ends in "...", so that "Rest 15" never reads as
// "Rest 1".
std::string NameInColumn(Canvas& canvas, std::string_view name, int64_t width)
{
    if (canvas.TextWidth(name) <= width)
        return std::string(name);
    // The width available for the cut text leaves room for the three dots.
    return std::string(ChartTextCutAt(canvas, name, width - canvas.TextWidth("..."))) + "...";
}

LegendColumns PrintLegendColumns(Canvas& canvas, const StepMashChart& chart, int32_t x0, int32_t top, float xs,
                                 float ys)
{
    const MashChartStyle& style = *chart.view.style;
    const int32_t count = Count(chart);
    int64_t widest = 0;
    for (int32_t i = 0; i < count; ++i)
        widest = std::max<int64_t>(widest, canvas.TextWidth(TextOf(Step(chart, i).name)));
    LegendColumns c;
    c.rowStep = MashPrintLegendRowStep(chart.view, ys);
    c.rows = std::max(count, 1);
    c.nameWidth = widest;
    const float rowStep = c.rowStep;
    // Without a known page size or a positive row step, everything goes in one column with names
    // uncut.
    if (style.pageRight <= 0 || style.pageBottom <= 0 || !(rowStep > 0.0f))
        return c;
    const float available = static_cast<float>(style.pageRight - x0);
    const float gap = 10.0f * xs;
    // Even a single column cuts names to the page width.
    c.nameWidth = std::min<int64_t>(widest, ChartCoord(available - 2.0f * gap));
    // Below the last row come the spike items' row, 36 units lower, and its
    // text.
    const float room = static_cast<float>(style.pageBottom - top) - 28.0f * ys -
                       static_cast<float>(style.labelFont.height);
    // Example: room for 12.6 rows gives 12.
    const int32_t rowsFit = std::max(1, ChartCoord(room / rowStep));
    if (count <= rowsFit)
        return c;
    const float narrowest =
        static_cast<float>(std::min<int64_t>(widest, canvas.TextWidth("Saccharification"))) + 2.0f * gap;
    const int32_t most = std::max(1, ChartCoord(available / std::max(narrowest, 1.0f)));
    // Example: 30 steps, 12 rows fitting and room for 4 columns gives min(4, 3) = 3 columns of 10
    // rows; when `most` is the limit, rows exceed rowsFit.
    const int32_t columns = std::min(most, (count + rowsFit - 1) / rowsFit);
    c.rows = (count + columns - 1) / columns;
    // A column is no wider than the widest name plus gaps, and no wider than an equal share of the
    // page.
    c.step = std::min(static_cast<float>(widest) + 2.0f * gap, available / static_cast<float>(columns));
    c.nameWidth = std::min<int64_t>(widest, ChartCoord(c.step - 2.0f * gap));
    return c;
}

}  // namespace

StepMashChart RecipeStepMashChart(const MashChartView& view, const RecipeMash& mash)
{
    StepMashChart chart;
    chart.view = view;
    chart.family = StepMashFamily::Recipe;
    chart.stepCount = mash.stepCount;
    // A pointer into the recipe, so the mash must outlive the chart.
    chart.steps = &mash.steps;
    chart.name = TextOf(mash.name);
    chart.hasInfusionStep = RecipeMashHasInfusionStep(mash);
    chart.hasDecoctionStep = RecipeMashHasDecoctionStep(mash);
    return chart;
}

StepMashChart DesignerStepMashChart(const MashChartView& view, const DesignerMash& mash)
{
    StepMashChart chart;
    chart.view = view;
    chart.family = StepMashFamily::Designer;
    chart.stepCount = mash.stepCount;
    // A pointer into the designer's mash, with the same lifetime rule.
    chart.steps = &mash.steps;
    chart.name = TextOf(mash.name);
    chart.hasInfusionStep = DesignerMashHasInfusionStep(mash);
    chart.hasDecoctionStep = DesignerMashHasDecoctionStep(mash);
    return chart;
}

void ComputeStepMashChartScale(const StepMashChart& chart)
{
    MashChartState& s = *chart.view.state;
    const MashChartOptions& o = *chart.view.options;
    s.totalMinutes = 0.0f;
    s.maxTemp = 0.0f;
    // A high sentinel so that the first step's temperature becomes the minimum.
    s.minTemp = 10000.0f;
    auto raise = [&](int32_t t) { s.maxTemp = std::max(s.maxTemp, static_cast<float>(t)); };
    for (int32_t i = 0; i < Count(chart); ++i) {
        const MashStepRecord& step = Step(chart, i);
        s.totalMinutes += RampMinutes(step, i);
        s.totalMinutes += static_cast<float>(step.restMinutes);
        for (const int32_t t : {step.startTemp, step.stopTemp}) {
            raise(t);
            s.minTemp = std::min(s.minTemp, static_cast<float>(t));
        }
        // Spike temperatures raise the top of the scale only when that spike is shown; they never
        // lower the minimum.
        if ((o.showDecoctionSpikes && IsDecoction(step)) || (o.showInfusionSpikes && IsInfusion(step)))
            raise(step.heatTemp);
    }
    // With no minutes at all the scale is 0 and every step sits at the plot's left edge.
    s.xScale = s.totalMinutes != 0.0f ? s.plotWidth / s.totalMinutes : 0.0f;
    s.maxTemp += 10.0f;
    // Example: steps from 122 to 158 F give a range of 112 to 168, so yScale is plotHeight / 56;
    // with no steps the range is inverted and yScale is 0.
    s.minTemp -= 10.0f;
    s.yScale = s.maxTemp > s.minTemp ? s.plotHeight / (s.maxTemp - s.minTemp) : 0.0f;
}

void DrawStepMashCurve(Canvas& canvas, const StepMashChart& chart, float xs, float ys, bool printer)
{
    MashChartState& s = *chart.view.state;
    const MashChartOptions& o = *chart.view.options;
    // Stored for the axis drawing that follows.
    s.textScaleX = xs;
    s.textScaleY = ys;
    const float bottom = MashChartBottom(s);
    const int32_t b = ChartCoord(bottom);
    const Pen areaPen = MashAreaOutlinePen(o);
    {
        KeepPenAndBrush keep(canvas);
        canvas.SetFont(chart.view.style->labelFont);
        canvas.SetPen(areaPen);
        const Brush current = canvas.CurrentBrush();
        // Each area is a quadrilateral from the plot bottom up to y0 at x0 and y1 at x1; with
        // solid fill, the pen and brush take the colour and are restored afterwards.
        auto polygon = [&](float x0, float y0, float x1, float y1, uint32_t colour) {
            if (o.solidFill) {
                canvas.SetPen(Pen{PenStyle::Solid, 1, colour});
                canvas.SetBrush(Brush{BrushStyle::Solid, colour});
            }
            const CanvasPoint points[4] = {
                {ChartCoord(x0), b}, {ChartCoord(x1), b}, {ChartCoord(x1), ChartCoord(y1)}, {ChartCoord(x0), ChartCoord(y0)}};
            canvas.Polygon(points);
            if (o.solidFill) {
                canvas.SetPen(areaPen);
                canvas.SetBrush(current);
            }
        };
        float x = s.plotLeft;
        float xP = s.plotLeft;
        float yP = bottom;
        for (int32_t i = 0; i < Count(chart); ++i) {
            const MashStepRecord& step = Step(chart, i);
            const float yS = Y(s, step.startTemp);
            x += RampMinutes(step, i) * s.xScale;
            // The ramp rises from the previous step's end height to this step's start temperature.
            polygon(xP, yP, x, yS, step.rampColour);
            yP = yS;
            xP = x;
            float yE = yS;
            if (step.restMinutes != 0) {
                yE = Y(s, step.stopTemp);
                x += static_cast<float>(step.restMinutes) * s.xScale;
            }
            // With no rest the rest area has zero width and stays at the start height.
            polygon(xP, yS, x, yE, step.restColour);
            yP = yE;
            xP = x;
        }
    }
    // The axes are drawn after the areas so that they lie on top of them.
    DrawMashTempAxis(canvas, chart.view, xs, ys, printer, StepTitles(chart, xs, ys, printer));
    DrawMashTimeAxis(canvas, chart.view, printer);

    KeepPenAndBrush keep(canvas);
    // The temperature line through every step.
    std::vector<CanvasPoint> line;
    // One starting point, plus up to two points per step.
    line.reserve(static_cast<std::size_t>(Count(chart)) * 2 + 1);
    line.push_back({ChartCoord(s.plotLeft), b});
    float x = s.plotLeft;
    for (int32_t i = 0; i < Count(chart); ++i) {
        const MashStepRecord& step = Step(chart, i);
        x += RampMinutes(step, i) * s.xScale;
        line.push_back({ChartCoord(x), ChartCoord(Y(s, step.startTemp))});
        if (step.restMinutes != 0) {
            x += static_cast<float>(step.restMinutes) * s.xScale;
            line.push_back({ChartCoord(x), ChartCoord(Y(s, step.stopTemp))});
        }
    }
    canvas.SetPen(areaPen);
    canvas.Polyline(line);

    const Pen spikePen = MashSpikePen(chart.view);
    x = s.plotLeft;
    for (int32_t i = 0; i < Count(chart); ++i) {
        const MashStepRecord& step = Step(chart, i);
        canvas.SetPen(spikePen);
        canvas.SetBrush(kMashRedBrush);
        x += RampMinutes(step, i) * s.xScale;
        // For an infusion the ramp equals stepMinutes, so this is where the ramp began; for a
        // later decoction, whose ramp is 5 minutes, it lies stepMinutes before the ramp's end.
        const float pulledAt = x - static_cast<float>(step.stepMinutes) * s.xScale;
        // The first step has no previous stop temperature and never gets a spike.
        if (i > 0) {
            const float yBefore = Y(s, Step(chart, i - 1).stopTemp);
            const float yHeat = Y(s, step.heatTemp);
            if (o.showDecoctionSpikes && IsDecoction(step)) {
                // Back to 5 device units right of the pull, on paper too.
                const CanvasPoint path[4] = {{ChartCoord(x), ChartCoord(Y(s, step.startTemp))},
                                             {ChartCoord(x), ChartCoord(yHeat)},
                                             {ChartCoord(pulledAt + 5.0f), ChartCoord(yHeat)},
                                             {ChartCoord(pulledAt), ChartCoord(yBefore)}};
                canvas.Polyline(path);
            } else if (o.showInfusionSpikes && IsInfusion(step)) {
                canvas.Line(ChartCoord(pulledAt), ChartCoord(yBefore), ChartCoord(pulledAt), ChartCoord(yHeat));
                canvas.SetPen(MashMarkerPen(chart.view));
                canvas.Ellipse(ChartCoord(pulledAt - 2.0f), ChartCoord(yHeat - 3.0f), ChartCoord(pulledAt + 3.0f),
                               ChartCoord(yHeat + 3.0f));
            }
        }
        // Rest minutes are added after the spike, so the next step's ramp starts at this step's
        // end.
        if (step.restMinutes != 0)
            x += static_cast<float>(step.restMinutes) * s.xScale;
    }
}

void DrawStepMashLegendForPrint(Canvas& canvas, const StepMashChart& chart, float xs, float ys)
{
    KeepPenAndBrush keep(canvas);
    const MashChartState& s = *chart.view.state;
    const MashChartOptions& o = *chart.view.options;
    canvas.SetFont(chart.view.style->labelFont);
    // The legend starts 120 scaled units left of the plot, under the title.
    const int32_t x0 = ChartCoord(s.plotLeft - 120.0f * xs);
    const int32_t legendTop = ChartCoord(MashChartBottom(s) + 100.0f * ys);
    int32_t y = legendTop;
    // Swatches appear only with solid fill; without it the spike row sits directly under
    // legendTop.
    if (o.solidFill) {
        canvas.SetPen(Pen{PenStyle::Solid, 1, 0});
        const LegendColumns columns = PrintLegendColumns(canvas, chart, x0, legendTop, xs, ys);
        int32_t yColumn = legendTop;
        for (int32_t i = 0; i < Count(chart); ++i) {
            const MashStepRecord& step = Step(chart, i);
            // Every `rows` steps a new column starts back at the top.
            if (i % columns.rows == 0)
                yColumn = legendTop;
            // Example: with 10 rows, step 23 goes in column 2, at x0 + 2 * step.
            const float fx = static_cast<float>(x0) + static_cast<float>(i / columns.rows) * columns.step;
            const float fy = static_cast<float>(yColumn);
            canvas.SetBrush(Brush{BrushStyle::Solid, step.restColour});
            canvas.Rectangle(ChartCoord(fx), ChartCoord(fy - 4.0f * ys), ChartCoord(fx + 8.0f * xs),
                             ChartCoord(fy + 4.0f * ys));
            canvas.Text(ChartCoord(fx + 10.0f * xs), ChartCoord(fy - 7.0f * ys),
                        NameInColumn(canvas, TextOf(step.name), columns.nameWidth));
            yColumn = ChartCoord(fy + columns.rowStep);
            // y tracks the lowest row drawn in any column, so the spike row clears the longest
            // column.
            y = std::max(y, yColumn);
        }
    }
    // The spike items sit 36 scaled units below the last legend row.
    const int32_t yI = ChartCoord(static_cast<float>(y) + 36.0f * ys);
    const float fyI = static_cast<float>(yI);
    int32_t x = x0;
    if (o.showDecoctionSpikes && chart.hasDecoctionStep) {
        const float fx = static_cast<float>(x);
        canvas.SetPen(MashSpikePen(chart.view));
        const CanvasPoint path[4] = {{x, yI},
                                     {x, ChartCoord(fyI - 6.0f * ys)},
                                     {ChartCoord(fx + 6.0f * xs), ChartCoord(fyI - 6.0f * ys)},
                                     {ChartCoord(fx + 6.0f * xs), ChartCoord(fyI + ys)}};
        canvas.Polyline(path);
        canvas.Text(ChartCoord(fx + 10.0f * xs), ChartCoord(fyI - 8.0f * ys), "Decoction Spike");
        // When both spikes are shown, the infusion item starts 175 scaled units to the right.
        x = ChartCoord(fx + 175.0f * xs);
    }
    if (o.showInfusionSpikes && chart.hasInfusionStep) {
        const float fx = static_cast<float>(x);
        canvas.SetPen(MashSpikePen(chart.view));
        canvas.SetBrush(kMashRedBrush);
        canvas.Line(x, yI, x, ChartCoord(fyI - 6.0f * xs));
        canvas.SetPen(MashMarkerPen(chart.view));
        canvas.Ellipse(ChartCoord(fx - xs), ChartCoord(fyI - 4.0f * xs), ChartCoord(fx + 2.0f * xs),
                       ChartCoord(fyI - 8.0f * xs));
        canvas.Text(ChartCoord(fx + 10.0f * xs), ChartCoord(fyI - 8.0f * ys), "Infusion Spike");
    }
}

void DrawStepMashLegend(Canvas& canvas, const StepMashChart& chart)
{
    KeepPenAndBrush keep(canvas);
    const MashChartState& s = *chart.view.state;
    const MashChartOptions& o = *chart.view.options;
    canvas.SetPen(Pen{PenStyle::Solid, 1, 0});
    canvas.SetFont(chart.view.style->labelFont);
    const float bottom = MashChartBottom(s);
    int32_t x = ChartCoord(s.plotLeft);
    int32_t y = ChartCoord(bottom + 40.0f);
    // The screen legend has room for ten steps, in two columns of five.
    const int32_t shown = std::min(Count(chart), 10);
    for (int32_t i = 0; i < shown; ++i) {
        const MashStepRecord& step = Step(chart, i);
        canvas.SetBrush(Brush{BrushStyle::Solid, step.restColour});
        canvas.Rectangle(x, y, x + 6, y + 6);
        canvas.Text(x + 10, y - 3, TextOf(step.name));
        y += 11;
        // After the fifth row the second column starts 125 units right and 5 units lower than the
        // first.
        if (i == 4) {
            x += 125;
            y = ChartCoord(bottom + 45.0f);
        }
    }
    x = ChartCoord(s.plotLeft);
    // The spike row is placed at a fixed 110 units below the plot, whatever the number of step
    // rows.
    y = ChartCoord(bottom + 110.0f);
    if (o.showDecoctionSpikes && chart.hasDecoctionStep) {
        canvas.SetPen(MashSpikePen(chart.view));
        const CanvasPoint path[4] = {{x, y}, {x, y - 6}, {x + 6, y - 6}, {x + 6, y + 1}};
        canvas.Polyline(path);
        canvas.Text(x + 10, y - 8, "Decoction Spike");
        // Shifts the infusion item right only when the decoction item was drawn.
        x += 125;
    }
    if (o.showInfusionSpikes && chart.hasInfusionStep) {
        DrawMashInfusionLegendItem(canvas, chart.view, x, y);
    }
}

void PaintStepMashChart(Canvas& canvas, const StepMashChart& chart, CanvasSize client)
{
    canvas.FillRectangle(0, 0, client.width, client.height, RgbWord(255, 255, 255));
    // The cyan frame goes under the curve and the dark blue one over it, so the border stays
    // visible above the filled areas.
    DrawMashChartFrame(canvas, *chart.view.state, kMashChartCyan);
    DrawStepMashCurve(canvas, chart, 1.0f, 1.0f, false);
    DrawMashChartFrame(canvas, *chart.view.state, kMashChartDarkBlue);
}

void DrawStepMashChartImage(Canvas& canvas, const StepMashChart& chart, CanvasSize size)
{
    PaintStepMashChart(canvas, chart, size);
    // The image always uses the screen legend.
    DrawStepMashLegend(canvas, chart);
}

}  // namespace kettrel
