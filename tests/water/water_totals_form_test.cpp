// The salt totals windows without their windows: the tool's volumes in each
// unit mode, the grams-or-ounces choice, and the session's volumes that
// follow its water.

#include "water/water_totals_form.h"

#include <memory>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/current_recipe.h"
#include "output/print_state.h"
#include "shell/program_state.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using C = WaterTotalsForm::Ctrl;
using F = WaterTotalsForm;

// Tests drive WaterTotalsForm straight through a FormDriver, with no real window. The fixture sets
// American units, gypsum 1.0 and chalk 0.5 per gallon, and grams shown. Open builds a new form and
// driver over that state, so each case changes the state first and then opens. The tool form keeps
// every volume as gallons and quarts in the state whatever unit it shows, and it recomputes the
// salt quantities as volumes or the unit choice change. The session test instead builds the form
// over a ProgramState's session. There the volumes are only shown, and a notice click recomputes
// them from the session's water figures and the recipe's mash.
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
        // The driver refers to the form, so it is reset before the old form is destroyed by the
        // next assignment.
        driver.reset();
        form = std::make_unique<WaterTotalsForm>(state, live);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    // Replaces the text, then leaves the field as a user tabbing out would.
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
    // 5 gallons is 20 quarts.
    EXPECT_EQ(d.Text(C::MashSecond), "20.00");
    // Gypsum 1.0 g per gallon x 5 = 5.00; index 5 is chalk, 0.5 x 5 = 2.50.
    EXPECT_EQ(d.Text(F::kMashQuantities[0]), "5.00");
    EXPECT_EQ(d.Text(F::kMashQuantities[5]), "2.50");
    // No sparge volume was entered, so its quantities are zero.
    EXPECT_EQ(d.Text(F::kSpargeQuantities[0]), "0.00");

    d.Click(C::Ounces);
    EXPECT_EQ(state.showGrams, 0);
    EXPECT_TRUE(d.Checked(C::Ounces));
    EXPECT_FALSE(d.Checked(C::Grams));
    // 5 g / 28.35 = 0.176, shown as 0.18 ounces.
    EXPECT_EQ(d.Text(F::kMashQuantities[0]), "0.18");
    // Ounces again changes nothing; Grams goes back.
    d.Click(C::Ounces);
    EXPECT_EQ(state.showGrams, 0);
    d.Click(C::Grams);
    EXPECT_EQ(d.Text(F::kMashQuantities[0]), "5.00");
    // Ok returns 1, unlike Escape and Cancel below.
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
    // Traced: 8 quarts is 2 gallons, 7.57 liters; a barrel here is 31 gallons, so 62 gallons is 2
    // barrels; a hectoliter is 100 liters, 26.418 gallons.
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
        // Cleared so one case's volumes do not carry into the next.
        state.volumes = {};
        FormDriver& d = Open();
        EXPECT_EQ(d.Text(C::MashFirstLabel), c.firstLabel);
        EXPECT_EQ(d.Text(C::SpargeSecondLabel), c.secondLabel);
        Enter(c.typedIn, c.typed);
        const bool mash = c.typedIn == C::MashFirst || c.typedIn == C::MashSecond;
        const int first = mash ? C::MashFirst : C::SpargeFirst;
        // If the typed field is the first row, the other is the second row of the same water;
        // otherwise it is the first row.
        const int other = c.typedIn == first ? (mash ? C::MashSecond : C::SpargeSecond) : first;
        EXPECT_EQ(d.Text(other), c.other) << c.typed << " " << c.firstLabel;
        const float gallons = mash ? state.volumes.mashGallons : state.volumes.spargeGallons;
        const float quarts = mash ? state.volumes.mashQuarts : state.volumes.spargeQuarts;
        EXPECT_NEAR(gallons, c.gallons, 0.01f) << c.typed << " " << c.firstLabel;
        // The stored quarts are exactly four times the stored gallons, in every unit mode.
        EXPECT_EQ(quarts, gallons * 4.0f);
    }
}

TEST_F(WaterTotalsFormTest, VolumesStayWithinTheirBounds)
{
    FormDriver& d = Open();
    Enter(C::MashFirst, "3");
    // Beyond 5000 is not taken; the arrows step by a quarter, never below 0.
    Enter(C::MashFirst, "5001");
    // The rejected 5001 leaves the earlier 3 gallons in place.
    EXPECT_EQ(state.volumes.mashGallons, 3.0f);
    Enter(C::SpargeFirst, "0.1");
    d.SpinDown(C::SpargeFirst);
    // Spinning down from 0.1 stops at 0 rather than going to -0.15.
    EXPECT_EQ(d.Text(C::SpargeFirst), "0.00");
    d.SpinUp(C::SpargeFirst);
    EXPECT_EQ(d.Text(C::SpargeFirst), "0.25");
    // One step up gives 0.25 gallons, and its quarts row follows at 1.00.
    EXPECT_EQ(d.Text(C::SpargeSecond), "1.00");
    // Escape keeps the volumes, as the tool keeps them.
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_EQ(state.volumes.spargeGallons, 0.25f);
}

TEST_F(WaterTotalsFormTest, PrintGivesTheAdjustmentInTheChosenUnit)
{
    // 5 gallons (20 quarts) of mash water and no sparge, printed in ounces.
    state.volumes = {5.0f, 20.0f, 0.0f, 0.0f};
    state.showGrams = 0;
    Open();
    testing::RecordingPrinterChooser printers;
    PrintState print;
    form->Print(print, printers);
    ASSERT_EQ(printers.Pages().size(), 1u);
    EXPECT_NE(printers.Pages()[0].FindText("Ounces of Gypsum"), nullptr);
    // 0.18 is 5 g of gypsum in ounces.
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
    WaterTotalsForm form(SessionWaterTotalsParts{state.recipe, session, state.mash.simpleMashWorkingCopy,
                                                 state.waterWork.showGrams, state.liveSettings});
    FormDriver d(form);
    // 3 gallons of mash water show as 12.00 quarts, though only gallons were set for the mash.
    EXPECT_EQ(d.Text(C::MashFirst), "3.00");
    EXPECT_EQ(d.Text(C::MashSecond), "12.00");
    EXPECT_EQ(d.Text(C::SpargeFirst), "4.00");
    EXPECT_EQ(d.Text(C::SpargeSecond), "16.00");
    // Gypsum 1 g per gallon x 3 = 3.00, and x 4 sparge gallons = 4.00.
    EXPECT_EQ(d.Text(F::kMashQuantities[0]), "3.00");
    EXPECT_EQ(d.Text(F::kSpargeQuantities[0]), "4.00");
    // Shown only: the window has no volume fields to type in.
    EXPECT_EQ(form.FieldOf(C::MashFirst), nullptr);

    // The water computed again: sparge from the water figures, mash from
    // the recipe's mash.
    session.waterUsage.spargeAmount = 5.0f;
    // 14 quarts of dough-in water is 3.5 gallons.
    state.recipe.mash.doughInWater = 14.0f;
    d.Click(WaterTotalsForm::kSessionWaterNotice);
    // A sparge amount of 5 gallons gives 20 quarts.
    EXPECT_EQ(session.spargeQuarts, 20.0f);
    EXPECT_EQ(session.mashWaterGallons, 3.5f);
    EXPECT_EQ(d.Text(C::MashFirst), "3.50");
    EXPECT_EQ(d.Text(C::SpargeSecond), "20.00");
    EXPECT_EQ(d.Text(F::kSpargeQuantities[0]), "5.00");

    // The grams choice is the tool's.
    d.Click(C::Ounces);
    // The choice is written to the program's shared showGrams, the one the tool reads.
    EXPECT_EQ(state.waterWork.showGrams, 0);
    testing::RecordingPrinterChooser printers;
    PrintState print;
    form.Print(print, printers);
    ASSERT_EQ(printers.Pages().size(), 1u);
    EXPECT_NE(printers.Pages()[0].FindText("Adjust Mash Water - 3.50 Gallons (14.00 Quarts) with:"), nullptr);
    EXPECT_NE(printers.Pages()[0].FindText("Ounces of Gypsum."), nullptr);
    // Cancel returns 0.
    EXPECT_EQ(d.Cancel(), 0);
}

// Each volume typed gives its other row and the salt quantities of its water
// at once, and the unit choice gives every quantity in that unit. The work
// has all six salts per gallon: gypsum 1.0, Epsom salt 0.5, canning salt 0.2,
// baking soda 0.1, calcium chloride 0.4 and chalk 0.3, for 5 gallons of mash
// water and 4 of sparge water: 5.00 2.50 1.00 0.50 2.00 1.50 grams in the
// mash, 4.00 2.00 0.80 0.40 1.60 1.20 in the sparge.
TEST_F(WaterTotalsFormTest, EveryInputGivesTheQuantitiesOfItsWater)
{
    using Quantities = std::array<const char*, 6>;
    // One input per case, with what the other row of that water must show and all twelve
    // quantities after it.
    struct Case {
        const char* what;
        int ctrl;  // typed into, or clicked when `typed` is null
        const char* typed;
        int other;
        const char* otherShows;
        Quantities mash;
        Quantities sparge;
    };
    const Case cases[] = {
        // 6 gal = 24 qt: 6 x each salt
        {"mash gallons", C::MashFirst, "6", C::MashSecond, "24.00", {"6.00", "3.00", "1.20", "0.60", "2.40", "1.80"},
         {"4.00", "2.00", "0.80", "0.40", "1.60", "1.20"}},
        // 14 qt = 3.5 gal: 3.5 x each salt
        {"mash quarts", C::MashSecond, "14", C::MashFirst, "3.50", {"3.50", "1.75", "0.70", "0.35", "1.40", "1.05"},
         {"4.00", "2.00", "0.80", "0.40", "1.60", "1.20"}},
        // 2 gal = 8 qt
        {"sparge gallons", C::SpargeFirst, "2", C::SpargeSecond, "8.00",
         {"5.00", "2.50", "1.00", "0.50", "2.00", "1.50"}, {"2.00", "1.00", "0.40", "0.20", "0.80", "0.60"}},
        // 30 qt = 7.5 gal
        {"sparge quarts", C::SpargeSecond, "30", C::SpargeFirst, "7.50",
         {"5.00", "2.50", "1.00", "0.50", "2.00", "1.50"}, {"7.50", "3.75", "1.50", "0.75", "3.00", "2.25"}},
        // Grams / 28.35: 5 -> 0.18, 2.5 -> 0.09, 1 -> 0.04, 0.5 -> 0.02, 2 -> 0.07, 1.5 -> 0.05;
        // 4 -> 0.14, 2 -> 0.07, 0.8 -> 0.03, 0.4 -> 0.01, 1.6 -> 0.06, 1.2 -> 0.04
        {"ounces", C::Ounces, nullptr, C::MashFirst, "5.00", {"0.18", "0.09", "0.04", "0.02", "0.07", "0.05"},
         {"0.14", "0.07", "0.03", "0.01", "0.06", "0.04"}},
    };
    // Gypsum keeps 1.0 from the fixture; chalk's 0.5 is replaced by 0.3.
    state.work.saltAmounts[kSaltEpsom] = 0.5f;
    state.work.saltAmounts[kSaltCanning] = 0.2f;
    state.work.saltAmounts[kSaltBakingSoda] = 0.1f;
    state.work.saltAmounts[kSaltCalciumChloride] = 0.4f;
    state.work.saltAmounts[kSaltChalk] = 0.3f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.showGrams = 1;
        // Each case starts from 5 gallons of mash and 4 of sparge, in grams.
        state.volumes = {5.0f, 20.0f, 4.0f, 16.0f};
        FormDriver& d = Open();
        // Checks the starting quantities before the input, so any change comes from the input
        // alone.
        EXPECT_EQ(d.Text(F::kMashQuantities[0]), "5.00");
        if (c.typed != nullptr)
            d.Replace(c.ctrl, c.typed);
        else
            d.Click(c.ctrl);
        EXPECT_EQ(d.Text(c.other), c.otherShows);
        for (std::size_t i = 0; i < c.mash.size(); ++i) {
            EXPECT_EQ(d.Text(F::kMashQuantities[i]), c.mash[i]) << "mash " << i;
            EXPECT_EQ(d.Text(F::kSpargeQuantities[i]), c.sparge[i]) << "sparge " << i;
        }
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
