// How many grid lines a mash chart draws: never more than its device units
// can show apart, whatever time or temperature a schedule holds; and a
// title that is wider than the chart is cut at its edge.

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mash/mash_chart_test_support.h"
#include "mash/simple_mash_chart.h"
#include "mash/step_mash_chart.h"
#include "model/hop_ageing.h"
#include "recipe/hop_ageing_chart.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CanvasOp;
using testing::ChartFixture;
using testing::MakeStep;
using testing::PlacedText;
using testing::PlacedTexts;
using testing::RecordedDrawing;
using testing::RecordingCanvas;

// The screen plot: 300 units across from x = 70, 226 down from y = 30.
constexpr int32_t kLeft = 70;
constexpr int32_t kRight = 370;
constexpr int32_t kTop = 30;
constexpr int32_t kBottom = 256;

// The grid lines of a drawing: black or fine lines across the whole plot, or
// black lines down its whole height.
struct Grid {
    std::vector<int32_t> across;  // y of each
    std::vector<int32_t> fine;
    std::vector<int32_t> down;  // x of each
};

Grid GridOf(const RecordingCanvas& canvas, uint32_t fineColour)
{
    Grid grid;
    for (const RecordedDrawing& d : canvas.Of(CanvasOp::Line)) {
        const CanvasPoint a = d.points[0];
        const CanvasPoint b = d.points[1];
        if (d.pen.width != 1)
            continue;
        if (a.y == b.y && a.x == kLeft && b.x == kRight)
            (d.pen.colour == fineColour ? grid.fine : grid.across).push_back(a.y);
        else if (a.x == b.x && a.y == kTop && b.y == kBottom && d.pen.colour == 0)
            grid.down.push_back(a.x);
    }
    return grid;
}

// Every drawing of a mash chart: the grids, their labels, the areas, frames
// and spikes, a few hundred at most.
constexpr std::size_t kMostDrawings = 2000;

struct TooManyDrawings {};

// A recording canvas that ends the drawing at the first drawing past
// kMostDrawings: a runaway grid fails at once, where recording its lines
// would fill the memory before the loop ends.
class BoundedCanvas final : public RecordingCanvas {
protected:
    bool Keeping() const override
    {
        if (drawings.size() >= kMostDrawings)
            throw TooManyDrawings{};
        return true;
    }
};

// Whether `draw` finished on `canvas` within kMostDrawings.
template <class Draw>
bool DrawnInBounds(BoundedCanvas& canvas, Draw draw)
{
    try {
        draw(canvas);
        return true;
    } catch (const TooManyDrawings&) {
        return false;
    }
}

// No more lines of each kind than the plot has device units to put them on,
// and fewer drawings in all than kMostDrawings. The cases' loops stop at the
// first failure: the later cases hold figures that much further out.
void AssertBoundedGrid(const RecordingCanvas& canvas, const std::string& what)
{
    const Grid grid = GridOf(canvas, ScreenMashChartStyle().fineLineColour);
    ASSERT_LE(grid.down.size(), std::size_t{kRight - kLeft + 1}) << what << ": minutes";
    ASSERT_LE(grid.across.size(), std::size_t{kBottom - kTop + 1}) << what << ": degrees";
    ASSERT_LE(grid.fine.size(), std::size_t{kBottom - kTop + 1}) << what << ": fine degrees";
    ASSERT_LT(canvas.drawings.size(), kMostDrawings) << what;
}

struct ChartOptions : ChartFixture {
    ChartOptions()
    {
        options.minuteGrid = 5;
        options.fineTempLines = 1;
        options.showInfusionSpikes = 1;
        options.showDecoctionSpikes = 1;
    }
};

// A schedule of three steps, one of them holding a runaway figure, as a
// computed strike temperature or a damaged file can leave it.
TEST(MashChartGrid, ARunawayStepTimeOrTemperatureDrawsNoMoreLinesThanThePlotHasUnits)
{
    struct Case {
        const char* what;
        void (*spoil)(RecipeMash&);
    };
    const Case cases[] = {
        // 100,000 F strike water: 50,000 fine lines 2 degrees apart, 0.0045 units.
        {"strike water of 100,000 F", [](RecipeMash& m) { m.steps[0].heatTemp = 100000; }},
        {"infusion water of INT_MAX", [](RecipeMash& m) { m.steps[2].heatTemp = INT_MAX; }},
        {"start temperature of INT_MAX", [](RecipeMash& m) { m.steps[1].startTemp = INT_MAX; }},
        {"stop temperature of INT_MIN", [](RecipeMash& m) { m.steps[1].stopTemp = INT_MIN; }},
        // 20,000 minute lines 5 minutes apart, 0.015 units.
        {"ramp of 100,000 minutes", [](RecipeMash& m) { m.steps[1].stepMinutes = 100000; }},
        {"ramp of INT_MAX minutes", [](RecipeMash& m) { m.steps[1].stepMinutes = INT_MAX; }},
        {"rest of INT_MAX minutes", [](RecipeMash& m) { m.steps[2].restMinutes = INT_MAX; }},
        {"fifty steps of INT_MAX everywhere",
         [](RecipeMash& m) {
             m.stepCount = kMaxMashSteps;
             for (MashStepRecord& s : m.steps)
                 s = MakeStep("Hot", kMashHeatInfusion, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
         }},
    };
    for (const Case& c : cases) {
        ChartOptions f;
        RecipeMash mash;
        mash.stepCount = 3;
        mash.steps[0] = MakeStep("Dough In", kMashHeatInfusion, 122, 122, 160, 10, 20);
        mash.steps[1] = MakeStep("Sacch", kMashHeatDirect, 152, 150, 0, 10, 60);
        mash.steps[2] = MakeStep("Mash Out", kMashHeatInfusion, 168, 168, 200, 5, 10);
        c.spoil(mash);
        for (const bool designer : {false, true}) {
            DesignerMash d;
            d.stepCount = mash.stepCount;
            d.steps = mash.steps;
            const StepMashChart chart =
                designer ? DesignerStepMashChart(f.View(), d) : RecipeStepMashChart(f.View(), mash);
            ComputeStepMashChartScale(chart);
            const std::string what = std::string(c.what) + (designer ? " (designer)" : "");
            BoundedCanvas canvas;
            ASSERT_TRUE(DrawnInBounds(canvas,
                                      [&](Canvas& on) { DrawStepMashChartImage(on, chart, CanvasSize{400, 400}); }))
                << what << ": more than " << kMostDrawings << " drawings";
            ASSERT_NO_FATAL_FAILURE(AssertBoundedGrid(canvas, what));
        }
    }
}

TEST(MashChartGrid, ARunawayRestOrSpikeOfTheSimpleScheduleDrawsNoMoreLinesThanThePlotHasUnits)
{
    struct Case {
        const char* what;
        void (*spoil)(SimpleMashSchedule&, SimpleMashInfusionSpikes&);
    };
    const Case cases[] = {
        {"rest of INT_MAX F", [](SimpleMashSchedule& s, SimpleMashInfusionSpikes&) { s.proteinRest = {INT_MAX, 20}; }},
        {"rest of 100,000 minutes",
         [](SimpleMashSchedule& s, SimpleMashInfusionSpikes&) { s.saccharificationRest = {152, 100000}; }},
        {"rest of INT_MAX minutes",
         [](SimpleMashSchedule& s, SimpleMashInfusionSpikes&) { s.saccharificationRest = {152, INT_MAX}; }},
        {"dough-in of INT_MIN F and minutes",
         [](SimpleMashSchedule& s, SimpleMashInfusionSpikes&) { s.doughIn = {INT_MIN, INT_MIN}; }},
        {"every rest of INT_MAX",
         [](SimpleMashSchedule& s, SimpleMashInfusionSpikes&) {
             for (SimpleMashRest* r : {&s.doughIn, &s.acidRest, &s.proteinRest, &s.intermediateRest,
                                       &s.saccharificationRest, &s.mashOut, &s.sparge})
                 *r = {INT_MAX, INT_MAX};
         }},
        {"spike water of INT_MAX F, infinite quarts",
         [](SimpleMashSchedule&, SimpleMashInfusionSpikes& k) {
             k.spikeTemperatureF[2] = INT_MAX;
             k.spikeQuarts[2] = std::numeric_limits<float>::infinity();
         }},
    };
    for (const Case& c : cases) {
        ChartOptions f;
        SimpleMashSchedule schedule;
        schedule.mashType = SimpleMashType::MultiStep;
        schedule.doughIn = {100, 10};
        schedule.proteinRest = {122, 20};
        schedule.saccharificationRest = {152, 60};
        schedule.mashOut = {168, 10};
        SimpleMashInfusionSpikes spikes;
        spikes.spikesOn = 1;
        spikes.spikeTemperatureF = {180, 0, 200, 210};
        spikes.spikeQuarts = {2.0f, 0.0f, 3.0f, 2.5f};
        c.spoil(schedule, spikes);
        SimpleMashChart chart;
        chart.view = f.View();
        chart.schedule = &schedule;
        chart.ownerIsRecipe = 0;
        chart.spikes = &spikes;
        chart.recipeName = "Brew";
        ComputeSimpleMashChartScale(chart);
        BoundedCanvas canvas;
        ASSERT_TRUE(
            DrawnInBounds(canvas, [&](Canvas& on) { DrawSimpleMashChartImage(on, chart, CanvasSize{400, 400}); }))
            << c.what << ": more than " << kMostDrawings << " drawings";
        ASSERT_NO_FATAL_FAILURE(AssertBoundedGrid(canvas, c.what));
    }
}

// Where the lines would stand closer than a unit, they are thinned to whole
// multiples of the grid; a scale that puts them all on one spot leaves one.
TEST(MashChartGrid, TheStepBetweenLinesWidensOnlyBelowOneUnit)
{
    struct Case {
        int32_t grid;
        float unitsPerValue;
        int64_t span;
        int64_t step;
    };
    const Case cases[] = {
        {30, 4.0f, 80, 30},           // 120 units apart
        {5, 0.2f, 500, 5},            // exactly a unit
        {5, 0.03f, 10000, 35},        // 0.15 units: 1 / 0.15 = 6.67, so 7 grids
        {2, 0.0045f, 100000, 224},    // 0.009 units: 1 / 0.009 = 111.1, so 112 grids
        {10, 0.0f, 1000, 1000},       // one spot: the whole span
        {10, 1e-30f, INT_MAX, INT_MAX},
        {10, std::numeric_limits<float>::quiet_NaN(), 5, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChartGridStep(c.grid, c.unitsPerValue, c.span), c.step) << c.grid << " " << c.unitsPerValue;
}

TEST(MashChartGrid, ARunawayHopAlphaDrawsNoMoreLinesThanThePlotHasUnits)
{
    for (const float alpha : {1.0e6f, 2.0e9f, 3.0e9f, std::numeric_limits<float>::infinity()}) {
        HopAgeingChart chart;
        chart.name = "Runaway";
        chart.startAlpha = alpha;
        chart.storageFactor = 35.0f;
        chart.months = 6;
        chart.tempC = 20.0f;
        chart.storageMultiplier = 0.75f;
        chart.monthRange = HopMonthRange(6);
        BoundedCanvas canvas;
        ASSERT_TRUE(DrawnInBounds(canvas, [&](Canvas& on) { DrawHopChartForScreen(on, chart); }))
            << alpha << ": more than " << kMostDrawings << " drawings";
        // The screen plot is 180 units high; 13 month lines cross it.
        ASSERT_LE(canvas.Of(CanvasOp::Line).size(), 181u + 13u) << alpha;
        ASSERT_LE(canvas.Of(CanvasOp::Text).size(), 181u + 13u + 6u) << alpha;
    }
}

// A 255-byte name is cut where the title reaches the plot's right edge: the
// 12-unit label font of the recording canvas advances 6 units a byte.
TEST(MashChartGrid, ATitleWiderThanTheChartIsCutAtItsEdge)
{
    const std::string name(255, 'W');
    ChartFixture f;
    RecipeMash mash;
    SetText(mash.name, name);
    DesignerMash designer;
    SetText(designer.name, name);
    SimpleMashSchedule schedule;
    SimpleMashInfusionSpikes spikes;
    const auto title = [](const RecordingCanvas& canvas) {
        for (const PlacedText& t : PlacedTexts(canvas))
            if (t.text.starts_with("WWW"))
                return t;
        return PlacedText{};
    };

    RecordingCanvas recipe;
    PaintStepMashChart(recipe, RecipeStepMashChart(f.View(), mash), CanvasSize{400, 300});
    // From x = 70 to the edge at 370: 300 / 6 = 50 bytes.
    EXPECT_EQ(title(recipe), (PlacedText{70, 4, std::string(50, 'W')}));

    RecordingCanvas designed;
    PaintStepMashChart(designed, DesignerStepMashChart(f.View(), designer), CanvasSize{400, 300});
    // From x = 70 - 58 = 12: 358 / 6 = 59.7, so 59 bytes.
    EXPECT_EQ(title(designed), (PlacedText{12, 4, std::string(59, 'W')}));

    SimpleMashChart simple;
    simple.view = f.View();
    simple.schedule = &schedule;
    simple.spikes = &spikes;
    simple.ownerIsRecipe = 1;
    simple.recipeName = name;
    RecordingCanvas plain;
    PaintSimpleMashChart(plain, simple, CanvasSize{400, 300});
    EXPECT_EQ(title(plain), (PlacedText{70, 4, std::string(50, 'W')}));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
