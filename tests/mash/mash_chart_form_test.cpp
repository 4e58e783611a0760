// The mash chart windows without their windows: what they enable and check
// at opening, the option buttons and minute grid with their repaints, the
// unit of the family, the JPEG file at the window's client size, the
// printout that leaves the window's layout, and how they end.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "base/byte_codec.h"
#include "mash/mash_chart_form.h"
#include "mash/mash_chart_test_support.h"
#include "mash/mash_state.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/window_placement.h"
#include "output/jpeg_file.h"
#include "output/offscreen_surface.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/recording_canvas.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using C = MashChartForm::Ctrl;
using testing::MakeStep;

// Stands in for the form's ports and its drawing surface at once: ChartSurface hands back this
// same object, so a JPEG export sizes its picture by `client` and draws on a recording pixel
// canvas of that size, while each repaint request only bumps a counter.
class FakeChartPorts : public MashChartPorts, public SurfaceWindow {
public:
    // Counts RepaintChart calls; the tests compare it with the number of option changes that ought
    // to redraw, so a change that repaints twice or not at all shows up here.
    int repaints = 0;
    // 400 x 390 is the size the first test paints at; the JPEG test changes it after opening to
    // show that export reads the size at click time.
    CanvasSize client{400, 390};

    void RepaintChart() override { ++repaints; }
    SurfaceWindow& ChartSurface() override { return *this; }

    CanvasSize ClientSize() const override { return client; }
    // The JPEG test's image width and height can only come from the size passed in here.
    std::unique_ptr<PixelCanvas> CreatePixelCanvas(CanvasSize size) override
    {
        return std::make_unique<testing::RecordingPixelCanvas>(size.width, size.height);
    }
    Canvas* BeginWindowCanvas() override { return nullptr; }
    void EndWindowCanvas() override {}
};

// A recipe with a simple schedule (saccharification 152 F for 60 minutes)
// and a step schedule of an infusion and a decoction.
class MashChartFormTest : public ::testing::Test {
protected:
    // Settings in Fahrenheit at JPEG quality 75; the 212 F heat of the decoction step and the 180
    // F spike are the figures that later raise the charts' top temperature.
    MashChartFormTest()
    {
        live.fahrenheit = 1;
        live.jpgQuality = 75;
        live.spikeLineThickness = 2;
        live.spikeLineSolid = 1;
        SetText(recipe.name, "Pale Ale");
        mash.simpleMashWorkingCopy.mashType = SimpleMashType::MultiStep;
        mash.simpleMashWorkingCopy.saccharificationRest = {152, 60};
        recipe.mash.stepCount = 2;
        recipe.mash.steps[0] = MakeStep("Dough In", kMashHeatInfusion, 122, 122, 140, 10, 20);
        recipe.mash.steps[1] = MakeStep("Decoct", kMashHeatDecoction, 152, 150, 212, 25, 40);
        // One spike of 180 F and 2 quarts; it counts only on a session chart with spikes on and
        // its button checked.
        spikes.spikeTemperatureF = {180, 0, 0, 0};
        spikes.spikeQuarts = {2.0f, 0, 0, 0};
    }

    // Each call replaces the form, destroying the previous one, so fixture fields changed before a
    // call are what the new form reads; `fahrenheit` is passed by reference and the form writes
    // the family's unit back into it.
    MashChartForm& Make(MashChartKind kind)
    {
        form = std::make_unique<MashChartForm>(kind,
                                               MashChartSources{mash, recipe, spikes, fahrenheit, folders, forSession},
                                               live, prompts, ports);
        return *form;
    }

    LiveSettings live;
    MashState mash;
    CurrentRecipe recipe;
    SimpleMashInfusionSpikes spikes;
    // Starts at 0 so the tests can see the form copy the unit into it at opening and on a unit
    // click.
    uint8_t fahrenheit = 0;
    ProgramFolders folders;
    // The chart is the session's mash, not the recipe's.
    bool forSession = false;
    testing::ScriptedPrompts prompts;
    FakeChartPorts ports;
    std::unique_ptr<MashChartForm> form;
};

TEST_F(MashChartFormTest, TheRecipesSimpleChartOpensWithoutSpikesInTheWindowsLayout)
{
    // Both are set before opening: the check box must follow the stored option, and the stray
    // plotLeft of 500 must be replaced by the form's own layout.
    mash.charts.options.fineTempLines = 1;
    mash.charts.simpleChart.plotLeft = 500.0f;
    FormDriver d(Make(MashChartKind::Simple));
    EXPECT_EQ(form->PositionSlot(), kSlotMashGraphDialogRecipe);
    EXPECT_FALSE(d.Enabled(C::InfusionSpikes));
    EXPECT_FALSE(d.Enabled(C::DecoctionSpikes));
    EXPECT_FALSE(d.Checked(C::DecoctionSpikes));
    EXPECT_TRUE(d.Checked(C::SolidFill));
    EXPECT_TRUE(d.Checked(C::FineTemp));
    EXPECT_EQ(d.Text(C::MinuteGrid), "30");
    // The family's unit comes from the settings.
    EXPECT_EQ(fahrenheit, 1);
    EXPECT_TRUE(d.Checked(C::Fahrenheit));
    EXPECT_FALSE(d.Checked(C::Celsius));
    const MashChartState& s = mash.charts.simpleChart;
    // Worked layout: 300 units across 60 minutes gives xScale 5 units a minute; maxTemp 162 is the
    // 152 F rest plus 10.
    EXPECT_EQ(s.plotLeft, 70.0f);
    EXPECT_EQ(s.plotWidth, 300.0f);
    EXPECT_EQ(s.totalMinutes, 60.0f);
    EXPECT_EQ(s.xScale, 5.0f);
    EXPECT_EQ(s.maxTemp, 162.0f);

    // A click on the disabled spike buttons changes nothing.
    d.Click(C::InfusionSpikes);
    d.Click(C::DecoctionSpikes);
    EXPECT_EQ(mash.charts.options.showInfusionSpikes, 0);
    // The decoction option keeps its stored 1 though its disabled box shows unchecked; clicks on
    // disabled buttons neither flip an option nor repaint.
    EXPECT_EQ(mash.charts.options.showDecoctionSpikes, 1);
    EXPECT_EQ(ports.repaints, 0);

    // The picture: the client area white, the chart with its title.
    testing::RecordingCanvas canvas;
    // The first drawing fills the client area up to its far corner, 400 x 390, before the chart
    // goes on top.
    form->Paint(canvas, CanvasSize{400, 390});
    ASSERT_FALSE(canvas.drawings.empty());
    EXPECT_EQ(canvas.drawings.front().op, testing::CanvasOp::FillRectangle);
    EXPECT_EQ(canvas.drawings.front().points.back(), (CanvasPoint{400, 390}));
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Pale Ale - Kettrel Mash Schedule Chart"), texts.end());
}

TEST_F(MashChartFormTest, ASessionsSpikesWidenTheScaleAndEveryOptionRepaints)
{
    forSession = true;
    spikes.spikesOn = 1;
    live.fahrenheit = 0;
    FormDriver d(Make(MashChartKind::Simple));
    // A session chart keeps its window position in a slot of its own, apart from the recipe's.
    EXPECT_EQ(form->PositionSlot(), kSlotMashGraphDialogSession);
    EXPECT_TRUE(d.Enabled(C::InfusionSpikes));
    EXPECT_FALSE(d.Checked(C::InfusionSpikes));
    EXPECT_TRUE(d.Checked(C::Celsius));
    // Until the spike is shown the top is 152 + 10; showing the 180 F spike makes it 180 + 10 =
    // 190.
    EXPECT_EQ(mash.charts.simpleChart.maxTemp, 162.0f);

    d.Click(C::InfusionSpikes);
    EXPECT_TRUE(d.Checked(C::InfusionSpikes));
    EXPECT_EQ(mash.charts.options.showInfusionSpikes, 1);
    EXPECT_EQ(mash.charts.simpleChart.maxTemp, 190.0f);
    d.Click(C::SolidFill);
    EXPECT_EQ(mash.charts.options.solidFill, 0);
    EXPECT_FALSE(d.Checked(C::SolidFill));
    d.Click(C::FineTemp);
    EXPECT_EQ(mash.charts.options.fineTempLines, 1);
    d.Click(C::Fahrenheit);
    EXPECT_EQ(fahrenheit, 1);
    EXPECT_TRUE(d.Checked(C::Fahrenheit));
    EXPECT_FALSE(d.Checked(C::Celsius));
    // Four option clicks, four repaints: each change redraws exactly once.
    EXPECT_EQ(ports.repaints, 4);

    // The minute grid steps by 5 within 5 to 60; only a change repaints.
    d.SpinUp(C::MinuteGrid);
    EXPECT_EQ(mash.charts.options.minuteGrid, 35);
    EXPECT_EQ(d.Text(C::MinuteGrid), "35");
    EXPECT_EQ(ports.repaints, 5);
    // From 35, six steps down reach the floor of 5 and the seventh is clamped; repaints go from 5
    // to 11, so the clamped press redraws nothing.
    for (int i = 0; i < 7; ++i)
        d.SpinDown(C::MinuteGrid);
    EXPECT_EQ(mash.charts.options.minuteGrid, 5);
    EXPECT_EQ(ports.repaints, 11);
    // 90 lies above 60, so leaving the box keeps the last valid 5; a valid entry such as 15 takes
    // effect on typing, without leaving.
    d.Replace(C::MinuteGrid, "90");
    d.Leave(C::MinuteGrid);
    EXPECT_EQ(mash.charts.options.minuteGrid, 5);
    d.Replace(C::MinuteGrid, "15");
    EXPECT_EQ(mash.charts.options.minuteGrid, 15);
}

TEST_F(MashChartFormTest, TheStepChartOffersTheSpikesItsScheduleHas)
{
    forSession = true;
    mash.charts.options.showDecoctionSpikes = 1;
    FormDriver d(Make(MashChartKind::RecipeStep));
    // The step chart of a session uses yet another position slot.
    EXPECT_EQ(form->PositionSlot(), kSlotBatchDetailMashGraphDialogSession);
    // No infusion after the first step; a decoction.
    EXPECT_FALSE(d.Enabled(C::InfusionSpikes));
    EXPECT_TRUE(d.Enabled(C::DecoctionSpikes));
    EXPECT_TRUE(d.Checked(C::DecoctionSpikes));
    // The decoction's 212 F counts while its spike is shown.
    EXPECT_EQ(mash.charts.recipeChart.maxTemp, 222.0f);
    d.Click(C::DecoctionSpikes);
    EXPECT_EQ(mash.charts.options.showDecoctionSpikes, 0);
    EXPECT_EQ(mash.charts.recipeChart.maxTemp, 162.0f);
    // The simple chart's state is not the step chart's.
    EXPECT_EQ(mash.charts.simpleChart.plotWidth, 0.0f);

    // The form reads the schedule at opening, so it is remade: an infusion after the first step
    // now enables the infusion button, and with no decoction left the decoction box is disabled
    // and unchecked.
    recipe.mash.steps[1].heatType = kMashHeatInfusion;
    FormDriver again(Make(MashChartKind::RecipeStep));
    EXPECT_TRUE(again.Enabled(C::InfusionSpikes));
    EXPECT_FALSE(again.Enabled(C::DecoctionSpikes));
    EXPECT_FALSE(again.Checked(C::DecoctionSpikes));
}

// The designer's chart: its schedule on the simple chart's state, in the
// designer's temperature unit, printed under the designer's title.
TEST_F(MashChartFormTest, TheDesignersChartDrawsItsOwnScheduleInItsOwnUnit)
{
    DesignerMash& designer = mash.designerMash;
    designer.fahrenheit = 0;
    SetText(designer.name, "Designed");
    designer.stepCount = 1;
    designer.steps[0] = MakeStep("Dough In", kMashHeatInfusion, 150, 150, 165, 5, 60);
    FormDriver d(Make(MashChartKind::DesignerStep));
    EXPECT_EQ(form->PositionSlot(), kSlotBatchMashGraphDialog);
    EXPECT_TRUE(d.Checked(C::Celsius));
    EXPECT_EQ(fahrenheit, 0);
    EXPECT_FALSE(d.Enabled(C::InfusionSpikes));
    EXPECT_FALSE(d.Enabled(C::DecoctionSpikes));
    // The designer's schedule is laid out on simpleChart's state, leaving recipeChart at zero.
    EXPECT_GT(mash.charts.simpleChart.plotWidth, 0.0f);
    EXPECT_EQ(mash.charts.recipeChart.plotWidth, 0.0f);
    EXPECT_GT(mash.charts.simpleChart.totalMinutes, 0.0f);

    // Adding a decoction step and reopening enables the decoction spikes for the designer too.
    designer.steps[1] = MakeStep("Decoct", kMashHeatDecoction, 158, 158, 212, 25, 40);
    designer.stepCount = 2;
    FormDriver again(Make(MashChartKind::DesignerStep));
    EXPECT_TRUE(again.Enabled(C::DecoctionSpikes));
}

TEST_F(MashChartFormTest, JpgWritesTheWindowsClientSizeAtTheSettingsQualityOrNothingWhenCancelled)
{
    testing::TempFolder folder;
    folders.programFolder = folder.Path() + "/";
    FormDriver d(Make(MashChartKind::Simple));
    // A nullopt answer cancels the file prompt: nothing is written and no name is remembered.
    prompts.pathAnswers.push_back(std::nullopt);
    d.Click(C::Jpg);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_EQ(form->JpegFileName(), "");

    // Changed after opening; the file's 401 x 377 proves export takes the client size when
    // clicked, not at opening.
    ports.client = {401, 377};
    const std::string path = folder.File("chart.jpg");
    prompts.pathAnswers.push_back(path);
    d.Click(C::Jpg);
    EXPECT_EQ(form->JpegFileName(), path);
    const auto image = LoadJpegImageWithSize(path, 1 << 24);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 401);
    EXPECT_EQ(image->height, 377);
    // The next export suggests the file.
    prompts.pathAnswers.push_back(std::nullopt);
    d.Click(C::Jpg);
    // After a save the next prompt suggests the path last written.
    EXPECT_EQ(prompts.fileRequests.back().suggestedName, path);
    EXPECT_FALSE(d.End());
}

TEST_F(MashChartFormTest, PrintLeavesTheWindowsLayoutAndRepaintsPrintedOrNot)
{
    FormDriver d(Make(MashChartKind::RecipeStep));
    // A copy of the window's layout taken before printing, to compare with afterwards.
    const MashChartState before = mash.charts.recipeChart;
    testing::RecordingPrinterChooser printers;
    PrintState print;

    printers.cancel = true;
    // A cancelled chooser starts no document, yet the window is still repainted once.
    form->Print(print, printers);
    EXPECT_TRUE(printers.recording.documents.empty());
    EXPECT_EQ(ports.repaints, 1);

    printers.cancel = false;
    form->Print(print, printers);
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    EXPECT_FALSE(printers.Pages().empty());
    const MashChartState& after = mash.charts.recipeChart;
    // After printing, the screen layout fields equal the snapshot and the text scale is back to 1,
    // so the window paints as before.
    EXPECT_EQ(after.plotLeft, before.plotLeft);
    EXPECT_EQ(after.plotTop, before.plotTop);
    EXPECT_EQ(after.plotWidth, before.plotWidth);
    EXPECT_EQ(after.xScale, before.xScale);
    EXPECT_EQ(after.textScaleX, 1.0f);
    // One repaint per print call, printed or not.
    EXPECT_EQ(ports.repaints, 2);
}

TEST_F(MashChartFormTest, OkEndsWithOneAndTheCloseBoxOrEscapeWithZero)
{
    FormDriver ok(Make(MashChartKind::Simple));
    // OK ends with 1; the close box and Escape both end with 0.
    EXPECT_EQ(ok.Ok(), 1);
    FormDriver box(Make(MashChartKind::Simple));
    box.Click(C::CloseBox);
    EXPECT_EQ(box.End(), 0);
    FormDriver escape(Make(MashChartKind::RecipeStep));
    EXPECT_EQ(escape.Escape(), 0);
    // `form` is the last one made, the Escape test's step chart; both kinds share the one help
    // topic.
    EXPECT_EQ(form->Buttons().helpTopic, MashChartForm::kHelpTopic);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
