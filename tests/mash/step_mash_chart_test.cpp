/*
 * Checks how a step mash chart is scaled, painted, titled, given a legend and printed. Each check
 * works against a RecordingCanvas or a recording printer and compares the points and texts it
 * recorded. StepFixture builds a three-step schedule and runs ComputeStepMashChartScale, which
 * fills `state`; the painting, legend and print calls read that state, so the scale is computed
 * again after any change to the steps, options or layout. Chart() builds a fresh view of the
 * fixture's mash on every call, so those changes show up in the next chart.
 */
#include "mash/step_mash_chart.h"

#include <gtest/gtest.h>

#include "mash/mash_chart_print.h"
#include "mash/mash_chart_test_support.h"
#include "output/printing.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CanvasOp;
using testing::ChartFixture;
using testing::ChartParts;
using testing::MakeStep;
using testing::PlacedText;
using testing::PlacedTexts;
using testing::Points;
using testing::RecordingCanvas;

// Dough-in infusion, a decoction pulled 25 minutes before it returns, and
// an infusion with no rest: 80 minutes at 4 units, 112 to 222 F at 2 units,
// B = 250 and y(T) = 250 - (T - 112) x 2.
struct StepFixture : ChartFixture {
    // The schedule that RecipeStepMashChart draws.
    RecipeMash mash;
    // A designer schedule for the title and print checks, which fill in its name and steps
    // themselves.
    DesignerMash designer;

    StepFixture()
    {
        mash.stepCount = 3;
        mash.steps[0] = MakeStep("Dough In", kMashHeatInfusion, 122, 122, 140, 10, 20);
        mash.steps[1] = MakeStep("Decoct", kMashHeatDecoction, 152, 150, 212, 25, 40);
        mash.steps[2] = MakeStep("Mash Out", kMashHeatInfusion, 168, 168, 200, 5, 0);
        options.showDecoctionSpikes = 1;
        options.showInfusionSpikes = 1;
        state.plotWidth = 320.0f;
        state.plotHeight = 220.0f;
        // The scale is worked out once here. Checks that change the steps or options compute it
        // again.
        ComputeStepMashChartScale(Chart());
    }
    StepMashChart Chart() { return RecipeStepMashChart(View(), mash); }
};

TEST(StepMashChartScale, LaterDecoctionsRampFiveMinutesAndShownSpikesRaiseTheTop)
{
    StepFixture f;
    // The x scale is 320 / 80 = 4 units per minute. The temperatures run from 10 below the lowest
    // step (122) to 10 above the decoction's 212, and 220 / 110 = 2 units per degree.
    EXPECT_EQ(f.state.totalMinutes, 80.0f);
    EXPECT_EQ(f.state.maxTemp, 222.0f);
    EXPECT_EQ(f.state.minTemp, 112.0f);
    EXPECT_EQ(f.state.xScale, 4.0f);
    EXPECT_EQ(f.state.yScale, 2.0f);

    // Without the decoction spike: the infusions' water (200 F) is the top.
    f.options.showDecoctionSpikes = 0;
    ComputeStepMashChartScale(f.Chart());
    // The highest infusion water is 200 F, plus the 10-degree margin.
    EXPECT_EQ(f.state.maxTemp, 210.0f);
    // Only the first step's strike water beyond the steps' own 168 F.
    f.mash.steps[2].heatTemp = 0;
    f.mash.steps[0].heatTemp = 190;
    ComputeStepMashChartScale(f.Chart());
    // With the mash-out water gone, the dough-in's 190 is the top: 190 + 10 = 200.
    EXPECT_EQ(f.state.maxTemp, 200.0f);
    f.options.showInfusionSpikes = 0;
    ComputeStepMashChartScale(f.Chart());
    // With infusion spikes hidden too, the top is the steps' own 168 + 10.
    EXPECT_EQ(f.state.maxTemp, 178.0f);
}

TEST(StepMashChart, DrawsRampAndRestAreasTheLineAndBothSpikes)
{
    StepFixture f;
    RecordingCanvas canvas;
    // The chart paints at its scaled plot size, with the positions recorded starting from x = 70.
    PaintStepMashChart(canvas, f.Chart(), CanvasSize{400, 300});
    EXPECT_EQ(ChartParts(canvas.drawings),
              (std::vector<std::string>{"fill", "frame-cyan", "area", "axis", "line", "spike", "frame-blue"}));
    const auto areas = canvas.Of(CanvasOp::Polygon);
    // Each of the three steps gives a ramp area and a rest area.
    ASSERT_EQ(areas.size(), 6u);
    // The dough-in ramp takes 10 minutes x 4 = 40 units. It ends at 250 - (122 - 112) x 2 = 230.
    EXPECT_EQ(areas[0].points, Points({{70, 250}, {110, 250}, {110, 230}, {70, 250}}));
    EXPECT_EQ(areas[1].points, Points({{110, 250}, {190, 250}, {190, 230}, {110, 230}}));
    // The decoction ramps to 152 F: 250 - 40 x 2 = 170.
    EXPECT_EQ(areas[2].points, Points({{190, 250}, {210, 250}, {210, 170}, {190, 230}}));
    // 40 minutes of rest is 160 units, falling to the stop of 150 F at 250 - 38 x 2 = 174.
    EXPECT_EQ(areas[3].points, Points({{210, 250}, {370, 250}, {370, 174}, {210, 170}}));
    EXPECT_EQ(areas[4].points, Points({{370, 250}, {390, 250}, {390, 138}, {370, 174}}));
    // A rest of 0 minutes still has its (empty) area.
    EXPECT_EQ(areas[5].points, Points({{390, 250}, {390, 250}, {390, 138}, {390, 138}}));
    EXPECT_EQ(areas[0].brush.colour, kDefaultMashRampColour);
    EXPECT_EQ(areas[0].pen, (Pen{PenStyle::Solid, 1, kDefaultMashRampColour}));
    EXPECT_EQ(areas[1].brush.colour, kDefaultMashRestColour);

    const auto polylines = canvas.Of(CanvasOp::Polyline);
    ASSERT_EQ(polylines.size(), 2u);
    // The line has no segment for the rest of 0 minutes.
    EXPECT_EQ(polylines[0].points, Points({{70, 250}, {110, 230}, {190, 230}, {210, 170}, {370, 174}, {390, 138}}));
    // The decoction: up at its return, back to 5 units right of the pull,
    // down to the step before's stop temperature.
    EXPECT_EQ(polylines[1].points, Points({{210, 170}, {210, 50}, {115, 50}, {110, 230}}));
    // The infusion at its ramp's start, with no test of its amount.
    const auto lines = canvas.Of(CanvasOp::Line);
    // Looks for a red line rising from the mash-out ramp's start to its 200 F water: 250 - 88 x 2
    // = 74.
    bool infusion = false;
    for (const auto& l : lines)
        infusion = infusion || (l.pen.colour == kMashChartRed && l.points == Points({{370, 174}, {370, 74}}));
    EXPECT_TRUE(infusion);
    // The marker at the top of that spike surrounds (370, 74).
    EXPECT_EQ(canvas.Of(CanvasOp::Ellipse)[0].points, Points({{368, 71}, {373, 77}}));
}

TEST(StepMashChart, TitlesDifferByFamilyAndOnPaper)
{
    StepFixture f;
    SetText(f.mash.name, "Triple");
    SetText(f.designer.name, "Triple");
    f.designer.stepCount = 0;
    // Draws the curve and returns the first placed text that carries the name or the program
    // title. It returns an empty PlacedText when neither appears.
    auto title = [](const StepMashChart& chart, bool printer) {
        RecordingCanvas canvas;
        DrawStepMashCurve(canvas, chart, 1.0f, 1.0f, printer);
        for (const PlacedText& t : PlacedTexts(canvas)) {
            if (t.text.find("Triple") != std::string::npos || t.text.find("Kettrel") != std::string::npos)
                return t;
        }
        return PlacedText{};
    };
    // On screen a recipe chart shows only its name. Printed, the name gains the chart title. The
    // designer's chart shows both on screen, further left.
    EXPECT_EQ(title(f.Chart(), false), (PlacedText{70, 4, "Triple"}));
    EXPECT_EQ(title(f.Chart(), true).text, "Triple - Kettrel Mash Schedule Chart");
    EXPECT_EQ(title(DesignerStepMashChart(f.View(), f.designer), false),
              (PlacedText{12, 4, "Triple - Kettrel Mash Schedule Chart"}));
    SetText(f.mash.name, "");
    // An empty name leaves the title without its dash.
    EXPECT_EQ(title(f.Chart(), false).text, "Kettrel Mash Schedule Chart");
}

TEST(StepMashChart, ScreenLegendShowsTenStepsInTwoColumnsAndTheSpikeItems)
{
    StepFixture f;
    SetMashChartScreenLayout(f.state);
    f.mash.stepCount = 12;
    // Nine direct-heat steps fill the schedule up to 12, so the legend has more steps than it
    // shows.
    for (int i = 3; i < 12; ++i)
        f.mash.steps[static_cast<std::size_t>(i)] = MakeStep(std::to_string(i).c_str(), kMashHeatDirect, 150, 150, 0, 5, 5);
    ComputeStepMashChartScale(f.Chart());
    RecordingCanvas canvas;
    DrawStepMashLegend(canvas, f.Chart());
    const auto texts = PlacedTexts(canvas);
    // Ten step names and the two spike items: steps 10 and 11 get no entry.
    ASSERT_EQ(texts.size(), 12u);
    // B = 256: the first column from 296, the second from 301, 125 units right.
    EXPECT_EQ(texts[0], (PlacedText{80, 293, "Dough In"}));
    // Each row is 11 units below the one before: 293 + 4 x 11 = 337.
    EXPECT_EQ(texts[4], (PlacedText{80, 337, "4"}));
    EXPECT_EQ(texts[5], (PlacedText{205, 298, "5"}));
    EXPECT_EQ(texts[9], (PlacedText{205, 342, "9"}));
    EXPECT_EQ(texts[10], (PlacedText{80, 358, "Decoction Spike"}));
    EXPECT_EQ(texts[11], (PlacedText{205, 358, "Infusion Spike"}));
}

TEST(StepMashChartPrint, ReservesTheLegendRowsAndListsEveryStepOnlyWithSolidFill)
{
    StepFixture f;
    SetMashChartScreenLayout(f.state);
    ComputeStepMashChartScale(f.Chart());
    testing::RecordingPrinterChooser printers;
    PrintState print;
    // The recording chooser accepts, so printing starts.
    ASSERT_EQ(PrintBegin(print, printers), 1);
    PrintStartDocument(print);
    // The chart shares the page and starts below 500.
    print.chartOwnPage = 0;
    print.position = 500;
    PrintRecipeMashChart(print, f.Chart(), "Brew Report", 7);
    // 0.6 x 6600 plus 7 lines of 107, below the line after 500.
    EXPECT_EQ(print.position, 607 + 3960 + 749);
    // Without solid fill the second chart lists no step names, so "Decoct" appears only once on
    // the page.
    f.options.solidFill = 0;
    print.position = 0;
    PrintRecipeMashChart(print, f.Chart(), "Brew Report", 7);
    PrintEndDocument(print);
    PrintEnd(print);
    ASSERT_EQ(printers.Pages().size(), 1u);
    const auto& drawings = printers.Pages()[0].drawings;
    int names = 0;
    for (const auto& d : drawings)
        names += d.text == "Decoct" ? 1 : 0;
    EXPECT_EQ(names, 1);
    // The window's layout is untouched.
    EXPECT_EQ(f.state.plotLeft, 70.0f);
    EXPECT_EQ(f.state.plotWidth, 300.0f);

    // The designer's chart as its own job, its title from the page top.
    f.designer.stepCount = 1;
    f.designer.steps[0] = f.mash.steps[0];
    // The designer chart prints as a separate job through the same chooser, so the first page
    // checked is its own.
    ASSERT_TRUE(PrintDesignerMashChart(print, printers, DesignerStepMashChart(f.View(), f.designer)));
    bool title = false;
    for (const auto& d : printers.Pages()[0].drawings) {
        if (d.text == "Kettrel Mash Schedule Chart") {
            title = true;
            // The title sits 113 from the page top plus its 4-unit screen offset scaled to the
            // page.
            EXPECT_EQ(d.points[0].y, 113 + ChartCoord(4.0f * (6600.0f / (6600.0f / 4800.0f) / 320.0f) * 0.5f));
        }
    }
    EXPECT_TRUE(title);
    // No drawing problem was recorded across the three print calls.
    EXPECT_TRUE(printers.recording.problems.empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
