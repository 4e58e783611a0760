/*
 * Tests of the simple mash chart: its scale, its temperature and minute labels, the order it
 * paints its parts, each rest's area polygon, the session's infusion spikes, the screen legend and
 * saving the chart as a JPEG. Each test fills a SimpleChartFixture's schedule and spikes, runs
 * Scale so the shared ChartFixture state holds the totals and scales, and then draws through a
 * chart that Chart builds. That chart points at the fixture's own schedule and spikes. The drawing
 * goes to a recording canvas, and the tests compare its points, pens, brushes and texts with
 * figures worked out from the scale.
 */
#include "mash/simple_mash_chart.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "mash/mash_chart_test_support.h"
#include "model/system_files.h"
#include "output/jpeg_file.h"
#include "output/offscreen_surface.h"
#include "support/recording_canvas.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CanvasOp;
using testing::ChartFixture;
using testing::ChartParts;
using testing::PlacedText;
using testing::PlacedTexts;
using testing::Points;
using testing::RecordedDrawing;
using testing::RecordingCanvas;

// Temperature in degrees F, then minutes; the scale test shows that a rest with either left at
// zero counts for nothing.
SimpleMashRest Rest(int32_t tempF, int32_t minutes)
{
    return {tempF, minutes};
}

// A schedule and the session's spikes, drawn on one fixture.
struct SimpleChartFixture : ChartFixture {
    SimpleMashSchedule schedule;
    SimpleMashInfusionSpikes spikes;
    // 1 marks the chart as a recipe's, whose spikes are neither counted nor drawn; the spike tests
    // set 0 to act as a session.
    uint8_t ownerIsRecipe = 1;
    uint8_t fahrenheit = 1;

    SimpleChartFixture() { schedule.mashType = SimpleMashType::MultiStep; }

    // Builds a fresh chart on each call, so a change to the fixture's schedule, spikes, owner or
    // units shows in the next draw; the schedule and spikes are held by pointer and must outlive
    // the chart.
    SimpleMashChart Chart()
    {
        SimpleMashChart chart;
        chart.view = View(fahrenheit);
        chart.schedule = &schedule;
        chart.ownerIsRecipe = ownerIsRecipe;
        chart.spikes = &spikes;
        chart.recipeName = "Brew";
        return chart;
    }
    // Tests call this after every change that moves the total minutes or the temperature range and
    // before drawing, since the drawings read the scales it leaves in state.
    void Scale() { ComputeSimpleMashChartScale(Chart()); }
};

// Dough-in 100 F for 10 minutes, protein 122 F for 20, saccharification 152 F
// for 60, mash-out 168 F for 10, on a plot where a minute is 3 units and a
// degree 2: B = 206, y(T) = 206 - (T - 90) x 2.
struct GeometryFixture : SimpleChartFixture {
    // Minutes total 10 + 20 + 60 + 10 = 100, so x takes 3 units a minute from 70. Temperatures run
    // from 100 - 10 = 90 to 168 + 10 = 178, so 176 units of height give 2 a degree, and the base
    // line is 30 + 176 = 206.
    GeometryFixture()
    {
        schedule.doughIn = Rest(100, 10);
        schedule.proteinRest = Rest(122, 20);
        schedule.saccharificationRest = Rest(152, 60);
        schedule.mashOut = Rest(168, 10);
        state.plotHeight = 176.0f;
        Scale();
    }
};

TEST(SimpleMashChartScale, CountsOnlyRestsInUseAndTheShownSpikes)
{
    struct Case {
        const char* what;
        uint8_t mashType;
        bool sessionSpikes;
        bool showSpikes;
        float minutes;
        float maxTemp;
        float minTemp;
    };
    // Acid 95/15, protein 122/20, intermediate 140/10, saccharification
    // 152/60, mash-out 168/10; a sparge at 190 F with no minutes and a rest
    // with minutes but no temperature never count; the session's spike water
    // at 200 F with no amount counts only while spikes are shown.
    const Case cases[] = {
        {"multi-step", SimpleMashType::MultiStep, false, false, 115.0f, 178.0f, 85.0f},
        {"single step ignores the optional rests", SimpleMashType::SingleStep, false, false, 70.0f, 178.0f, 142.0f},
        {"shown spike water raises the top", SimpleMashType::MultiStep, true, true, 115.0f, 210.0f, 85.0f},
        {"spikes not shown", SimpleMashType::MultiStep, true, false, 115.0f, 178.0f, 85.0f},
        {"a recipe has no spikes", SimpleMashType::MultiStep, false, true, 115.0f, 178.0f, 85.0f},
    };
    // Minutes are the sum over counted rests, 15 + 20 + 10 + 60 + 10 = 115. The range runs 10
    // degrees beyond the lowest and highest counted temperatures, 95 - 10 = 85 and 168 + 10 = 178,
    // and the scales divide the 300 by 226 plot by these.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimpleChartFixture f;
        f.schedule.mashType = c.mashType;
        f.schedule.acidRest = Rest(95, 15);
        f.schedule.proteinRest = Rest(122, 20);
        f.schedule.intermediateRest = Rest(140, 10);
        f.schedule.saccharificationRest = Rest(152, 60);
        f.schedule.mashOut = Rest(168, 10);
        f.schedule.sparge = Rest(190, 0);
        f.schedule.doughIn = Rest(0, 30);
        // Only a session's chart counts spikes: the recipe case keeps ownerIsRecipe at 1 and
        // ignores them even when they are shown.
        f.ownerIsRecipe = c.sessionSpikes ? 0 : 1;
        f.spikes.spikesOn = 1;
        f.spikes.spikeTemperatureF = {0, 0, 200, 0};
        f.spikes.spikeQuarts = {0, 0, 0, 0};
        f.options.showInfusionSpikes = c.showSpikes ? 1 : 0;
        f.Scale();
        EXPECT_EQ(f.state.totalMinutes, c.minutes);
        EXPECT_EQ(f.state.maxTemp, c.maxTemp);
        EXPECT_EQ(f.state.minTemp, c.minTemp);
        EXPECT_FLOAT_EQ(f.state.xScale, 300.0f / c.minutes);
        EXPECT_FLOAT_EQ(f.state.yScale, 226.0f / (c.maxTemp - c.minTemp));
    }
}

TEST(SimpleMashChart, TemperatureLabelsInFahrenheitOrCelsius)
{
    // 142 to 178 F: lines at 150, 160 and 170; 180 lies above the plot.
    for (const uint8_t fahrenheit : {uint8_t{1}, uint8_t{0}}) {
        SimpleChartFixture f;
        f.fahrenheit = fahrenheit;
        f.schedule.saccharificationRest = Rest(152, 60);
        f.schedule.mashOut = Rest(168, 10);
        f.Scale();
        RecordingCanvas canvas;
        DrawSimpleMashCurve(canvas, f.Chart(), 1.0f, 1.0f, false);
        std::vector<std::string> labels;
        for (const PlacedText& t : PlacedTexts(canvas)) {
            // Temperature labels sit 42 units left of the plot's edge at 70; this filter drops the
            // titles and minute labels.
            if (t.x == 70 - 42)
                labels.push_back(t.text);
        }
        // The Celsius labels are the same grid lines converted and shown without their fraction:
        // 150 F is 65.6 C, shown as 65.
        if (fahrenheit)
            EXPECT_EQ(labels, (std::vector<std::string>{"150 F", "160 F", "170 F"}));
        else
            EXPECT_EQ(labels, (std::vector<std::string>{"65 C", "71 C", "76 C"}));
    }
}

TEST(SimpleMashChart, DrawsFrameAreasAxesSpikesFrameInThatOrder)
{
    GeometryFixture f;
    f.ownerIsRecipe = 0;
    f.spikes.spikesOn = 1;
    f.spikes.spikeTemperatureF = {0, 0, 190, 0};
    f.spikes.spikeQuarts = {0, 0, 3.0f, 0};
    f.options.showInfusionSpikes = 1;
    f.Scale();
    RecordingCanvas canvas;
    PaintSimpleMashChart(canvas, f.Chart(), CanvasSize{400, 300});
    // The spike is drawn after the axes and before the closing frame, and the window painting gets
    // no legend.
    EXPECT_EQ(ChartParts(canvas.drawings),
              (std::vector<std::string>{"fill", "frame-cyan", "area", "axis", "spike", "frame-blue"}));
    // The window gets no legend; the canvas is left with its pen and brush.
    EXPECT_TRUE(canvas.Of(CanvasOp::Rectangle).empty());
    EXPECT_EQ(canvas.CurrentPen(), Pen{});
    EXPECT_EQ(canvas.CurrentBrush(), Brush{});
}

TEST(SimpleMashChart, AreasRampFromTheRestBeforeAndTheDoughInSlopesLast)
{
    GeometryFixture f;
    RecordingCanvas canvas;
    DrawSimpleMashCurve(canvas, f.Chart(), 1.0f, 1.0f, false);
    const auto areas = canvas.Of(CanvasOp::Polygon);
    // There is one area for each rest in use: protein, saccharification and mash-out in that
    // order, then the dough-in.
    ASSERT_EQ(areas.size(), 4u);
    // The protein rest has no rest before it to ramp from: its ramp is flat.
    EXPECT_EQ(areas[0].points, Points({{100, 206}, {100, 142}, {115, 142}, {160, 142}, {160, 206}}));
    // Each area runs from the base to the rest temperature at its start, to the end of a 5-minute
    // ramp (15 units), to the end of the rest and back to the base. Here the ramp climbs from
    // y(122) = 142 to y(152) = 82 between x 160 and 175.
    EXPECT_EQ(areas[1].points, Points({{160, 206}, {160, 142}, {175, 82}, {340, 82}, {340, 206}}));
    EXPECT_EQ(areas[2].points, Points({{340, 206}, {340, 82}, {355, 50}, {370, 50}, {370, 206}}));
    // The dough-in has no ramp point: it slopes from its own y(100) = 186 at x 70 to the protein
    // rest's 142 at x 100.
    EXPECT_EQ(areas[3].points, Points({{70, 206}, {70, 186}, {100, 142}, {100, 206}}));
    EXPECT_EQ(areas[0].brush.colour, RgbWord(125, 0, 125));
    EXPECT_EQ(areas[1].brush.colour, RgbWord(255, 0, 0));
    EXPECT_EQ(areas[2].brush.colour, RgbWord(125, 125, 0));
    EXPECT_EQ(areas[3].brush.colour, RgbWord(0, 0, 125));
    for (const RecordedDrawing& a : areas)
        EXPECT_EQ(a.pen, (Pen{PenStyle::Solid, 1, 0}));

    // Outlined: white areas with a 2-unit red outline.
    f.options.solidFill = 0;
    RecordingCanvas outlined;
    DrawSimpleMashCurve(outlined, f.Chart(), 1.0f, 1.0f, false);
    for (const RecordedDrawing& a : outlined.Of(CanvasOp::Polygon)) {
        EXPECT_EQ(a.brush, Brush{});
        EXPECT_EQ(a.pen, (Pen{PenStyle::Solid, 2, kMashChartRed}));
    }
}

TEST(SimpleMashChart, SingleStepSaccharificationIsARectangleAndTheAcidRestHasFourPoints)
{
    SimpleChartFixture f;
    f.state.plotHeight = 176.0f;
    f.schedule.mashType = SimpleMashType::SingleStep;
    f.schedule.proteinRest = Rest(122, 20);  // ignored
    f.schedule.saccharificationRest = Rest(152, 80);
    f.schedule.mashOut = Rest(168, 20);
    f.Scale();  // 100 minutes: 3 a minute; 142 to 178 F
    RecordingCanvas canvas;
    DrawSimpleMashCurve(canvas, f.Chart(), 1.0f, 1.0f, false);
    auto areas = canvas.Of(CanvasOp::Polygon);
    ASSERT_EQ(areas.size(), 2u);
    // Single step gives 80 + 20 = 100 minutes over 300 units, and the range starts at 142, so 152
    // F sits 10 degrees above the base of 206.
    const int32_t yS = ChartCoord(206.0f - 10.0f * f.state.yScale);
    // The protein rest is left out, so the saccharification rest has no rest before it and its
    // ramp point repeats its start.
    EXPECT_EQ(areas[0].points, Points({{70, 206}, {70, yS}, {70, yS}, {310, yS}, {310, 206}}));

    SimpleChartFixture acid;
    acid.state.plotHeight = 176.0f;
    acid.schedule.acidRest = Rest(95, 50);
    acid.schedule.saccharificationRest = Rest(150, 50);
    acid.Scale();  // 100 minutes; 85 to 160 F
    RecordingCanvas acidCanvas;
    DrawSimpleMashCurve(acidCanvas, acid.Chart(), 1.0f, 1.0f, false);
    areas = acidCanvas.Of(CanvasOp::Polygon);
    ASSERT_EQ(areas.size(), 2u);
    const int32_t yA = ChartCoord(206.0f - 10.0f * acid.state.yScale);
    // The acid rest comes first in the schedule, so it gets four points with no ramp point and
    // ends at 70 + 50 x 3 = 220.
    EXPECT_EQ(areas[0].points, Points({{70, 206}, {70, yA}, {220, yA}, {220, 206}}));
    // The saccharification rest ramps up from the acid rest.
    EXPECT_EQ(areas[1].points[1], (CanvasPoint{220, yA}));
    // 220 plus 5 ramp minutes at 3 units a minute.
    EXPECT_EQ(areas[1].points[2].x, 235);
}

TEST(SimpleMashChart, SessionSpikesStepUpFromTheRestBefore)
{
    GeometryFixture f;
    // The range now runs from 90 to 200 + 10 = 210, which is 120 degrees over 240 units. The base
    // becomes 30 + 240 = 270, so y(122) = 206 and y(200) = 50.
    f.state.plotHeight = 240.0f;  // with the spike water at 200 F: 2 units a degree
    f.ownerIsRecipe = 0;
    f.spikes.spikesOn = 1;
    f.spikes.spikeTemperatureF = {180, 0, 200, 0};
    f.spikes.spikeQuarts = {0, 4.0f, 3.0f, 0};
    f.options.showInfusionSpikes = 1;
    f.Scale();
    ASSERT_EQ(f.state.yScale, 2.0f);
    RecordingCanvas canvas;
    DrawSimpleMashCurve(canvas, f.Chart(), 1.0f, 1.0f, false);
    std::vector<RecordedDrawing> spikes;
    for (const RecordedDrawing& d : canvas.drawings) {
        // Spike lines and markers are the red drawings that are not area polygons, which also
        // leaves out the red outlines of unfilled areas.
        if (d.pen.colour == kMashChartRed && d.op != CanvasOp::Polygon)
            spikes.push_back(d);
    }
    // Only spike 3 has an amount and its rest: from the protein rest (206)
    // to the water's 200 F (50), at the ramp's start + 1.
    ASSERT_EQ(spikes.size(), 2u);
    EXPECT_EQ(spikes[0].op, CanvasOp::Line);
    EXPECT_EQ(spikes[0].points, Points({{161, 206}, {161, 50}}));
    EXPECT_EQ(spikes[1].op, CanvasOp::Ellipse);
    // The marker is a small ellipse around the line's top at x 161, y 50, filled with the red
    // brush.
    EXPECT_EQ(spikes[1].points, Points({{159, 47}, {164, 53}}));
    EXPECT_EQ(spikes[1].brush, kMashRedBrush);

    EXPECT_EQ(spikes[0].pen, (Pen{PenStyle::Solid, 2, kMashChartRed}));

    // Dotted spike lines of width 0 (drawn as 1); the marker stays solid.
    f.spikeLineSolid = false;
    f.spikeLineWidth = 0;
    RecordingCanvas dotted;
    DrawSimpleMashCurve(dotted, f.Chart(), 1.0f, 1.0f, false);
    const auto ellipses = dotted.Of(CanvasOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].pen, (Pen{PenStyle::Solid, 1, kMashChartRed}));
    // The dotted line is the second-to-last drawing, just before its marker.
    EXPECT_EQ(dotted.drawings[dotted.drawings.size() - 2].pen, (Pen{PenStyle::Dot, 1, kMashChartRed}));

    // A recipe's chart has no spikes.
    f.ownerIsRecipe = 1;
    RecordingCanvas recipe;
    DrawSimpleMashCurve(recipe, f.Chart(), 1.0f, 1.0f, false);
    // Setting ownerIsRecipe back to 1 removes the markers even though the spikes stay on.
    EXPECT_TRUE(recipe.Of(CanvasOp::Ellipse).empty());
}

TEST(SimpleMashChart, ScreenLegendPutsFourRestsInAColumn)
{
    SimpleChartFixture f;
    f.schedule.doughIn = Rest(100, 10);
    f.schedule.acidRest = Rest(95, 10);
    f.schedule.proteinRest = Rest(122, 10);
    f.schedule.intermediateRest = Rest(140, 10);
    f.schedule.saccharificationRest = Rest(152, 10);
    f.schedule.mashOut = Rest(168, 10);
    f.schedule.sparge = Rest(170, 10);
    f.ownerIsRecipe = 0;
    f.spikes.spikesOn = 1;
    f.spikes.spikeTemperatureF = {0, 0, 0, 200};
    f.spikes.spikeQuarts = {0, 0, 0, 1.5f};
    f.options.showInfusionSpikes = 1;
    f.Scale();
    RecordingCanvas canvas;
    // Seven rests fill two columns of four and three, each with a coloured box that starts 10
    // units left of its text. The spike item sits below them, with a small marker in place of a
    // box.
    DrawSimpleMashLegend(canvas, f.Chart());
    // B = 256: columns start at 306, 150 units apart, 11 units a row.
    EXPECT_EQ(PlacedTexts(canvas), (std::vector<PlacedText>{
                                       {80, 299, "- Dough In"},
                                       {80, 310, "- Acid Rest"},
                                       {80, 321, "- Protein Rest"},
                                       {80, 332, "- Intermediate Rest"},
                                       {230, 299, "- Saccharification Rest"},
                                       {230, 310, "- Mash Out"},
                                       {230, 321, "- Sparge"},
                                       {80, 358, "Infusion Spike"},
                                   }));
    const auto boxes = canvas.Of(CanvasOp::Rectangle);
    ASSERT_EQ(boxes.size(), 7u);
    // Boxes are 8 units square; the first column's box starts at 70 and the second's at 220, 150
    // units on.
    EXPECT_EQ(boxes[0].points, Points({{70, 302}, {78, 310}}));
    EXPECT_EQ(boxes[0].brush.colour, RgbWord(0, 0, 125));
    EXPECT_EQ(boxes[4].points, Points({{220, 302}, {228, 310}}));
    EXPECT_EQ(canvas.Of(CanvasOp::Ellipse)[0].points, Points({{69, 358}, {72, 362}}));

    // Without a spike that has both amount and water temperature: no spike item.
    f.spikes.spikeQuarts = {0, 0, 0, 0};
    RecordingCanvas plain;
    DrawSimpleMashLegend(plain, f.Chart());
    EXPECT_EQ(plain.Texts().size(), 7u);
    EXPECT_FALSE(SimpleMashHasInfusionSpike(f.spikes));
}

TEST(SimpleMashChart, MinuteLabelsAlternateOnAFineGridAndAScheduleWithoutMinutesShowsZero)
{
    SimpleChartFixture f;
    f.schedule.saccharificationRest = Rest(152, 20);
    f.options.minuteGrid = 5;
    // 20 minutes spread over the 300-unit plot width.
    f.Scale();  // 15 units a minute
    RecordingCanvas canvas;
    DrawMashTimeAxis(canvas, f.View(), false);
    // Labels fall on every second 5-minute grid line, at 0, 10 and 20 minutes, each placed 7 units
    // left of its line: 70 + 10 x 15 - 7 = 213.
    std::vector<PlacedText> expected = {{63, 263, "0"}, {213, 263, "10"}, {363, 263, "20"}};
    EXPECT_EQ(PlacedTexts(canvas), expected);
    EXPECT_EQ(canvas.Of(CanvasOp::Line).size(), 4u);

    SimpleChartFixture empty;
    // With no rest in use the total is zero minutes, yet the time axis still shows a single 0
    // label.
    empty.Scale();
    RecordingCanvas nothing;
    DrawSimpleMashCurve(nothing, empty.Chart(), 1.0f, 1.0f, false);
    std::vector<std::string> labels;
    for (const PlacedText& t : PlacedTexts(nothing)) {
        if (t.y == 263)
            labels.push_back(t.text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"0"}));
    // No rest: no area, no temperature line, only the titles.
    EXPECT_TRUE(nothing.Of(CanvasOp::Polygon).empty());
    EXPECT_TRUE(nothing.Of(CanvasOp::Line).empty());
}

// A window whose surfaces record their drawings and hold white pixels.
class ChartWindow : public SurfaceWindow {
public:
    CanvasSize client{400, 300};
    CanvasSize ClientSize() const override { return client; }
    // Each surface the chart asks for records its drawings over white pixels, so the saved image
    // holds only white whatever is drawn on it.
    std::unique_ptr<PixelCanvas> CreatePixelCanvas(CanvasSize size) override
    {
        return std::make_unique<testing::RecordingPixelCanvas>(size.width, size.height);
    }
    Canvas* BeginWindowCanvas() override { return nullptr; }
    void EndWindowCanvas() override {}
};

std::vector<uint8_t> FileBytes(const std::string& path)
{
    // Reads the whole file as raw bytes, to compare with a fresh encoding.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SimpleMashChartJpeg, WritesTheClientSizeAtTheQualityGivenOrNothingWhenCancelled)
{
    testing::TempFolder folder;
    SimpleChartFixture f;
    f.schedule.saccharificationRest = Rest(152, 60);
    f.Scale();
    ChartWindow window;
    // The client size is neither square nor round, which shows the drawing and the image take
    // exactly its width and height.
    window.client = {413, 287};
    ProgramFolders folders;
    folders.programFolder = folder.Path() + "/";
    testing::ScriptedPrompts prompts;
    const std::string path = folder.File("mash.jpg");
    prompts.pathAnswers.push_back(path);
    std::string name;
    std::vector<std::string> parts;
    CanvasSize drawnSize;
    // Records the size the save asks for and the parts drawn, to show what the image carries
    // beyond the window painting.
    auto draw = [&](Canvas& canvas, CanvasSize size) {
        drawnSize = size;
        DrawSimpleMashChartImage(canvas, f.Chart(), size);
        parts = ChartParts(dynamic_cast<testing::RecordingPixelCanvas&>(canvas).drawings);
    };
    ASSERT_TRUE(SaveMashChartAsJpeg(window, folders, prompts, 60, name, draw));
    EXPECT_EQ(name, path);
    EXPECT_EQ(drawnSize, (CanvasSize{413, 287}));
    // Unlike the window's painting, the image gets the legend, followed by one more axis drawing.
    EXPECT_EQ(parts, (std::vector<std::string>{"fill", "frame-cyan", "area", "axis", "frame-blue", "legend", "axis"}));

    const auto image = LoadJpegImageWithSize(path, 1 << 24);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 413);
    EXPECT_EQ(image->height, 287);
    // The surface's white pixels encoded at quality 60, byte for byte.
    RgbImage white{413, 287, std::vector<uint8_t>(413u * 287u * 3u, 255)};
    // Equal bytes show the pixels came from the surface untouched and that the given quality of 60
    // was used; the differing quality-100 encoding shows the quality is not fixed.
    EXPECT_EQ(FileBytes(path), EncodeJpeg(white, 60).value());
    EXPECT_NE(FileBytes(path), EncodeJpeg(white, 100).value());

    // Cancelled: nothing drawn, nothing written, the name kept.
    std::filesystem::remove(path);
    // The next path prompt is answered as cancelled.
    prompts.pathAnswers.push_back(std::nullopt);
    drawnSize = {};
    EXPECT_FALSE(SaveMashChartAsJpeg(window, folders, prompts, 60, name, draw));
    EXPECT_EQ(drawnSize, CanvasSize{});
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    // The prompt suggests the name kept from the previous save.
    EXPECT_EQ(prompts.fileRequests.back().suggestedName, path);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
