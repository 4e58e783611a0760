// The salt totals windows without their windows: the tool's volumes in each
// unit mode, the grams-or-ounces choice, and the session's volumes that
// follow its water.

#include "water/water_totals_form.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/current_recipe.h"
#include "output/print_state.h"
#include "shell/program_state.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"

namespace kettrel {
namespace {

using testing::FormDriver;
using C = WaterTotalsForm::Ctrl;
using F = WaterTotalsForm;

class WaterTotalsFormTest : public ::testing::Test {
protected:
    WaterTotalsFormTest()
    {
        live.usFluidUnits = 1;
        state.work.saltAmounts[kSaltGypsum] = 1.0f;
        state.work.saltAmounts[kSaltChalk] = 0.5f;
        state.showGrams = 1;
    }

    FormDriver& Open()
    {
        driver.reset();
        form = std::make_unique<WaterTotalsForm>(state, live);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    void Enter(int ctrl, const std::string& text)
    {
        driver->Replace(ctrl, text);
        driver->Leave(ctrl);
    }

    LiveSettings live;
    WaterWorkState state;
    std::unique_ptr<WaterTotalsForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(WaterTotalsFormTest, GypsumForFiveGallonsInGramsAndOunces)
{
    FormDriver& d = Open();
    EXPECT_TRUE(d.Checked(C::Grams));
    EXPECT_FALSE(d.Checked(C::Ounces));
    Enter(C::MashFirst, "5");
    EXPECT_EQ(d.Text(C::MashSecond), "20.00");
    EXPECT_EQ(d.Text(F::kMashQuantities[0]), "5.00");
    EXPECT_EQ(d.Text(F::kMashQuantities[5]), "2.50");
    EXPECT_EQ(d.Text(F::kSpargeQuantities[0]), "0.00");

    d.Click(C::Ounces);
    EXPECT_EQ(state.showGrams, 0);
    EXPECT_TRUE(d.Checked(C::Ounces));
    EXPECT_FALSE(d.Checked(C::Grams));
    EXPECT_EQ(d.Text(F::kMashQuantities[0]), "0.18");
    // Ounces again changes nothing; Grams goes back.
    d.Click(C::Ounces);
    EXPECT_EQ(state.showGrams, 0);
    d.Click(C::Grams);
    EXPECT_EQ(d.Text(F::kMashQuantities[0]), "5.00");
    EXPECT_EQ(d.Ok(), 1);
}

TEST_F(WaterTotalsFormTest, TheTwoRowsOfAVolumeFollowEachOther)
{
    struct Case {
        uint8_t american;
        uint8_t professional;
        int typedIn;
        const char* typed;
        const char* other;
        float gallons;
        const char* firstLabel;
        const char* secondLabel;
    };
    const Case cases[] = {
        {1, 0, C::MashSecond, "20", "5.00", 5.0f, "Gallons", "Quarts"},
        {1, 0, C::MashFirst, "5", "20.00", 5.0f, "Gallons", "Quarts"},
        {0, 0, C::SpargeSecond, "8", "7.57", 2.0f, "Liters", "Quarts"},
        {1, 1, C::SpargeFirst, "1.00", "31.00", 31.0f, "Barrels", "Gallons"},
        {1, 1, C::MashSecond, "62", "2.00", 62.0f, "Barrels", "Gallons"},
        {0, 1, C::MashFirst, "1", "100.00", 26.418f, "Hectoliters", "Liters"},
    };
    for (const Case& c : cases) {
        live.usFluidUnits = c.american;
        live.professionalMode = c.professional;
        state.volumes = {};
        FormDriver& d = Open();
        EXPECT_EQ(d.Text(C::MashFirstLabel), c.firstLabel);
        EXPECT_EQ(d.Text(C::SpargeSecondLabel), c.secondLabel);
        Enter(c.typedIn, c.typed);
        const bool mash = c.typedIn == C::MashFirst || c.typedIn == C::MashSecond;
        const int first = mash ? C::MashFirst : C::SpargeFirst;
        const int other = c.typedIn == first ? (mash ? C::MashSecond : C::SpargeSecond) : first;
        EXPECT_EQ(d.Text(other), c.other) << c.typed << " " << c.firstLabel;
        const float gallons = mash ? state.volumes.mashGallons : state.volumes.spargeGallons;
        const float quarts = mash ? state.volumes.mashQuarts : state.volumes.spargeQuarts;
        EXPECT_NEAR(gallons, c.gallons, 0.01f) << c.typed << " " << c.firstLabel;
        EXPECT_EQ(quarts, gallons * 4.0f);
    }
}

TEST_F(WaterTotalsFormTest, VolumesStayWithinTheirBounds)
{
    FormDriver& d = Open();
    Enter(C::MashFirst, "3");
    // Beyond 5000 is not taken; the arrows step by a quarter, never below 0.
    Enter(C::MashFirst, "5001");
    EXPECT_EQ(state.volumes.mashGallons, 3.0f);
    Enter(C::SpargeFirst, "0.1");
    d.SpinDown(C::SpargeFirst);
    EXPECT_EQ(d.Text(C::SpargeFirst), "0.00");
    d.SpinUp(C::SpargeFirst);
    EXPECT_EQ(d.Text(C::SpargeFirst), "0.25");
    EXPECT_EQ(d.Text(C::SpargeSecond), "1.00");
    // Escape keeps the volumes, as the tool keeps them.
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_EQ(state.volumes.spargeGallons, 0.25f);
}

TEST_F(WaterTotalsFormTest, PrintGivesTheAdjustmentInTheChosenUnit)
{
    state.volumes = {5.0f, 20.0f, 0.0f, 0.0f};
    state.showGrams = 0;
    Open();
    testing::RecordingPrinterChooser printers;
    PrintState print;
    form->Print(print, printers);
    ASSERT_EQ(printers.Pages().size(), 1u);
    EXPECT_NE(printers.Pages()[0].FindText("Ounces of Gypsum"), nullptr);
    EXPECT_NE(printers.Pages()[0].FindText("0.18"), nullptr);
}

TEST(SessionWaterTotalsForm, ShowsTheSessionWaterAndFollowsItsComputation)
{
    ProgramState state;
    state.liveSettings.usFluidUnits = 1;
    state.waterWork.showGrams = 1;
    CurrentSession& session = state.session;
    session.waterWork.saltAmounts[kSaltGypsum] = 1.0f;
    session.mashWaterGallons = 3.0f;
    session.spargeGallons = 4.0f;
    session.spargeQuarts = 16.0f;
    WaterTotalsForm form(state);
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::MashFirst), "3.00");
    EXPECT_EQ(d.Text(C::MashSecond), "12.00");
    EXPECT_EQ(d.Text(C::SpargeFirst), "4.00");
    EXPECT_EQ(d.Text(C::SpargeSecond), "16.00");
    EXPECT_EQ(d.Text(F::kMashQuantities[0]), "3.00");
    EXPECT_EQ(d.Text(F::kSpargeQuantities[0]), "4.00");
    // Shown only: the window has no volume fields to type in.
    EXPECT_EQ(form.FieldOf(C::MashFirst), nullptr);

    // The water computed again: sparge from the water figures, mash from
    // the recipe's mash.
    session.waterUsage.spargeAmount = 5.0f;
    state.recipe.mash.doughInWater = 14.0f;
    d.Click(WaterTotalsForm::kSessionWaterNotice);
    EXPECT_EQ(session.spargeQuarts, 20.0f);
    EXPECT_EQ(session.mashWaterGallons, 3.5f);
    EXPECT_EQ(d.Text(C::MashFirst), "3.50");
    EXPECT_EQ(d.Text(C::SpargeSecond), "20.00");
    EXPECT_EQ(d.Text(F::kSpargeQuantities[0]), "5.00");

    // The grams choice is the tool's.
    d.Click(C::Ounces);
    EXPECT_EQ(state.waterWork.showGrams, 0);
    testing::RecordingPrinterChooser printers;
    PrintState print;
    form.Print(print, printers);
    ASSERT_EQ(printers.Pages().size(), 1u);
    EXPECT_NE(printers.Pages()[0].FindText("Adjust Mash Water - 3.50 Gallons (14.00 Quarts) with:"), nullptr);
    EXPECT_NE(printers.Pages()[0].FindText("Ounces of Gypsum."), nullptr);
    EXPECT_EQ(d.Cancel(), 0);
}

}  // namespace
}  // namespace kettrel
