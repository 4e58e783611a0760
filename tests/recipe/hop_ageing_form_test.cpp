// The hop ageing dialog without its window: what it shows at opening, the
// temperatures held in their bounds and kept in step, the age's chart
// range, the packaging kept for the run, and OK and Cancel on the copy.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "output/jpeg_file.h"
#include "output/offscreen_surface.h"
#include "output/print_state.h"
#include "recipe/hop_ageing_form.h"
#include "recipe/hop_ageing_test_support.h"
#include "support/form_driver.h"
#include "support/recording_canvas.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using C = HopAgeingForm::Ctrl;
using testing::FormDriver;

// FakeAgeingPorts counts chart repaints and serves as its own chart surface. It reports a 700 by
// 600 client and hands out recording pixel canvases, while BeginWindowCanvas gives no on-screen
// canvas.
class FakeAgeingPorts : public HopAgeingPorts, public SurfaceWindow {
public:
    int repaints = 0;
    void RepaintChart() override { ++repaints; }
    SurfaceWindow& ChartSurface() override { return *this; }
    CanvasSize ClientSize() const override { return {700, 600}; }
    std::unique_ptr<PixelCanvas> CreatePixelCanvas(CanvasSize size) override
    {
        return std::make_unique<testing::RecordingPixelCanvas>(size.width, size.height);
    }
    Canvas* BeginWindowCanvas() override { return nullptr; }
    void EndWindowCanvas() override {}
};

// Cascade at 10 %, storage factor 35, 6 months at 68 F, airtight, 2 ounces.
class HopAgeingFormTest : public ::testing::Test {
protected:
    // An amount of 2 and an IBU of 21.5 are set on top of CascadeToAge, so OK can be seen to keep
    // fields the dialog does not compute. The JPEG quality is set for the Jpg button's export.
    HopAgeingFormTest()
    {
        entry.amount = 2.0f;
        entry.ibu = 21.5f;
        live.jpgQuality = 80;
    }

    // Make builds a fresh form over the fixture's current members and replaces any earlier one.
    // Tests that change entry or state first therefore see those changes at opening.
    HopAgeingForm& Make()
    {
        form = std::make_unique<HopAgeingForm>(entry, state, live, folders, prompts, ports, RgbWord(0, 0, 128));
        return *form;
    }

    RecipeHopEntry entry = testing::CascadeToAge();
    // state outlives each form; the packaging test relies on its storageMultiplier carrying from
    // one form to the next.
    HopAgeingState state;
    LiveSettings live;
    ProgramFolders folders;
    testing::ScriptedPrompts prompts;
    FakeAgeingPorts ports;
    std::unique_ptr<HopAgeingForm> form;
};

TEST_F(HopAgeingFormTest, OpensWithTheEntryAndTheAlphaLeft)
{
    FormDriver d(Make());
    EXPECT_EQ(d.Title(), "Hop Time Degradation Calculator");
    EXPECT_EQ(d.Text(C::Name), "Cascade");
    EXPECT_EQ(d.Text(C::Alpha), "10.00");
    EXPECT_EQ(d.Text(C::TempF), "68.00");
    EXPECT_EQ(d.Text(C::TempC), "20.00");
    EXPECT_EQ(d.Text(C::Months), "   6");
    EXPECT_EQ(d.Text(C::Result), "7.24");
    EXPECT_TRUE(d.Checked(C::Barrier));
    EXPECT_FALSE(d.Checked(C::NoSeal));
    // Barrier packaging opens with a multiplier of 0.75, the S in the formula comment below.
    EXPECT_EQ(state.storageMultiplier, 0.75f);
    EXPECT_EQ(form->Buttons().helpTopic, 2001);
    // Six months give a 12-month chart range, and an alpha of 10 an alpha axis top of 11.
    EXPECT_EQ(form->Chart().monthRange, 12.0f);
    EXPECT_EQ(form->Chart().alphaMax, 11.0f);
}

// Each input, typed or clicked over the opening: the alpha left follows.
// alpha x e^-(k x F(T) x S x days), k = -ln(1 - 0.35) / 180 = 0.0023932,
// F(T) = 2^((T - 20) / 15) to 20 C and from the table above it, S 0.75
// airtight; 6 months are 180 days: x = 0.32309, 10 x 0.72388 = 7.24.
TEST_F(HopAgeingFormTest, EachInputMovesTheAlphaLeft)
{
    // Each case either types into a field or clicks a packaging button, then checks every listed
    // field's text.
    const struct {
        int ctrl;
        const char* typed;  // none: a click
        std::vector<std::pair<int, const char*>> shown;
    } cases[] = {
        // 12 x 0.72388 = 8.69.
        {C::Alpha, "12", {{C::Result, "8.69"}}},
        // 15.56 C: F(15) = 2^(-1/3) = 0.794; x = 0.25653, 7.74.
        {C::TempF, "60", {{C::TempC, "15.56"}, {C::Result, "7.74"}}},
        // 86 F; F(30) = 1.666: x = 0.53827, 5.84.
        {C::TempC, "30", {{C::TempF, "86.00"}, {C::Result, "5.84"}}},
        // 360 days: x = 0.64618, 5.24.
        {C::Months, "12", {{C::Result, "5.24"}}},
        // S 1.0: x = 0.43078, 6.50; S 0.5: x = 0.21539, 8.06.
        {C::NoSeal, nullptr, {{C::Result, "6.50"}}},
        {C::Vacuum, nullptr, {{C::Result, "8.06"}}},
    };
    for (const auto& c : cases) {
        // Entry and state are reset for each case; otherwise a packaging click would carry its
        // multiplier into the following cases through the shared state.
        entry = testing::CascadeToAge();
        state = HopAgeingState{};
        FormDriver d(Make());
        if (c.typed != nullptr)
            d.Replace(c.ctrl, c.typed);
        else
            d.Click(c.ctrl);
        for (const auto& [ctrl, text] : c.shown)
            EXPECT_EQ(d.Text(ctrl), text) << c.ctrl << ", field " << ctrl;
    }
}

TEST_F(HopAgeingFormTest, TemperaturesAreHeldInTheirBoundsAndFollowEachOther)
{
    FormDriver d(Make());
    // 100 F clamps to 95 F, which shows as 35 C; a temperature above 20 C ages the hop faster, so
    // 7.24 drops to 5.24.
    d.Replace(C::TempF, "100");
    d.Leave(C::TempF);
    EXPECT_EQ(d.Text(C::TempF), "95.00");
    EXPECT_EQ(d.Text(C::TempC), "35.00");
    EXPECT_EQ(d.Text(C::Result), "5.24");  // airtight at 35 C: 10 x 0.65^1.5
    d.Replace(C::TempC, "-40");
    d.Leave(C::TempC);
    // -40 C clamps to -30 C, which is -22 F.
    EXPECT_EQ(d.Text(C::TempC), "-30.00");
    EXPECT_EQ(d.Text(C::TempF), "-22.00");
    d.Replace(C::TempC, "5");
    d.Leave(C::TempC);
    // 5 C is 41 F, and OK stores that Fahrenheit figure as the storage temperature.
    EXPECT_EQ(d.Text(C::TempF), "41.00");
    // The temperature edits must have asked the ports for at least one chart repaint.
    EXPECT_GT(ports.repaints, 0);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form->Record().storageTemp, 41.0f);
}

TEST_F(HopAgeingFormTest, TheAgeSetsTheChartsRangeAndOutOfRangeAgesAreRefused)
{
    entry.ageMonths = 30;
    FormDriver d(Make());
    // An age of 30 months opens with a 36-month chart range.
    EXPECT_EQ(form->Chart().monthRange, 36.0f);
    // The range is the age rounded up to a whole number of years: 12 stays 12, 13 gives 24, 48
    // stays 48, 49 gives 60.
    for (const auto& [typed, range] : {std::pair{"12", 12.0f}, {"13", 24.0f}, {"48", 48.0f}, {"49", 60.0f}}) {
        d.Replace(C::Months, typed);
        d.Leave(C::Months);
        EXPECT_EQ(form->Chart().monthRange, range) << typed;
    }
    // 61 months is refused, and the chart keeps the last accepted age, 49.
    d.Replace(C::Months, "61");
    d.Leave(C::Months);
    EXPECT_EQ(form->Chart().months, 49);
    // Zero months is accepted and leaves the whole starting alpha, 10.00.
    d.Replace(C::Months, "0");
    d.Leave(C::Months);
    EXPECT_EQ(d.Text(C::Result), "10.00");
    // A starting alpha of 16.9 lifts the alpha axis top to 17.
    d.Replace(C::Alpha, "16.9");
    d.Leave(C::Alpha);
    EXPECT_EQ(form->Chart().alphaMax, 17.0f);
    // An alpha of 101 is refused, and the chart keeps the 16.9 typed before it.
    d.Replace(C::Alpha, "101");
    d.Leave(C::Alpha);
    EXPECT_EQ(form->Chart().startAlpha, 16.9f);
}

TEST_F(HopAgeingFormTest, ThePackagingIsKeptForTheRun)
{
    {
        // The inner scope ends this form before the second opens; only state carries over between
        // them.
        FormDriver d(Make());
        d.Click(C::Vacuum);
        EXPECT_TRUE(d.Checked(C::Vacuum));
        EXPECT_FALSE(d.Checked(C::Barrier));
        EXPECT_EQ(d.Text(C::Result), "8.06");
        // Vacuum packing sets the multiplier to 0.5.
        EXPECT_EQ(state.storageMultiplier, 0.5f);
        d.Click(C::NoSeal);
        EXPECT_EQ(d.Text(C::Result), "6.50");
        // Clicking Vacuum last leaves 0.5 in state when this form ends.
        d.Click(C::Vacuum);
    }
    // An entry of no known kind opens with the last packaging's multiplier
    // and no button checked.
    entry.storedIn = 0;
    FormDriver d(Make());
    EXPECT_FALSE(d.Checked(C::NoSeal) || d.Checked(C::Barrier) || d.Checked(C::Vacuum));
    // 8.06 is the vacuum result, showing that the second form took the 0.5 the first one left.
    EXPECT_EQ(d.Text(C::Result), "8.06");
}

TEST_F(HopAgeingFormTest, OkWritesTheAlphaLeftIntoTheCopyAndCancelDropsIt)
{
    FormDriver ok(Make());
    ok.Replace(C::Months, "12");
    EXPECT_EQ(ok.Ok(), 1);
    // OK fills the form's own record: the 12-month alpha (5.24) and age are there, the database
    // alpha and the amount of 2 are kept, and the fixture entry still has its alpha of 10.
    const RecipeHopEntry& aged = form->Record();
    EXPECT_EQ(FloatFieldText("%4.2f", aged.alphaUsed), "5.24");
    EXPECT_EQ(aged.ageMonths, 12);
    EXPECT_EQ(aged.hop.alpha, 10.0f);
    EXPECT_EQ(aged.amount, 2.0f);
    EXPECT_EQ(entry.alphaUsed, 10.0f);

    // A second form replaces the first. Cancel returns 0, and the entry keeps its 6 months.
    FormDriver cancel(Make());
    cancel.Replace(C::Months, "12");
    EXPECT_EQ(cancel.Cancel(), 0);
    EXPECT_EQ(entry.ageMonths, 6);
}

TEST_F(HopAgeingFormTest, JpgAndPrint)
{
    testing::TempFolder folder;
    folders.programFolder = folder.Path() + "/";
    FormDriver d(Make());
    // The first path prompt answers with nothing, as a cancelled save would, so the click writes
    // no file and the folder stays empty.
    prompts.pathAnswers.push_back(std::nullopt);
    d.Click(C::Jpg);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    const std::string path = folder.File("hop.jpg");
    // The second answer gives a path, so a 430 by 350 JPEG is written there, and the form
    // remembers that file name.
    prompts.pathAnswers.push_back(path);
    d.Click(C::Jpg);
    const auto image = LoadJpegImageWithSize(path, 1 << 24);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 430);
    EXPECT_EQ(image->height, 350);
    EXPECT_EQ(form->JpegFileName(), path);
    EXPECT_FALSE(d.End());

    PrintState print;
    testing::RecordingPrinterChooser printers;
    // Printing through the recording chooser produces exactly one page with drawings on it.
    form->Print(print, printers);
    ASSERT_EQ(printers.Pages().size(), 1u);
    EXPECT_NE(printers.Pages()[0].drawings.size(), 0u);
    // The window's chart is still the screen's.
    EXPECT_EQ(form->Chart().layout.plotLeft, 40.0f);

    testing::RecordingCanvas canvas;
    // Painting the screen chart draws a single polyline.
    form->Paint(canvas);
    EXPECT_EQ(canvas.Of(testing::CanvasOp::Polyline).size(), 1u);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
