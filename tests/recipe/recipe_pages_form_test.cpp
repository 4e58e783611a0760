// The recipe window's pages and small tools without their windows: the
// extras and notes page, the yeast and water page, the grain detail, the
// pre-boil calculator with its printout, and the colour swatch.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/colour_table.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "model/swatch_colour.h"
#include "output/print_state.h"
#include "recipe/colour_swatch_form.h"
#include "recipe/extras_page_form.h"
#include "recipe/grain_detail_form.h"
#include "recipe/ingredient_lines.h"
#include "recipe/pre_boil_form.h"
#include "recipe/recipe_form.h"
#include "recipe/yeast_water_page_form.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::MakeExtra;
using testing::MakeGrain;
using testing::RecordingPrinterChooser;

// Collects the names of the entries in use, in list order, so a test can compare the whole list
// against an expected vector in one check.
std::vector<std::string> Names(const CurrentRecipe& r)
{
    std::vector<std::string> names;
    for (const RecipeExtraEntry& e : ListInUse(r.extras, r.extraCount))
        names.emplace_back(TextOf(e.extra.name));
    return names;
}

// ---------------------------------------------------------------- extras page

class FakeExtrasPorts : public ExtrasPagePorts {
public:
    // Scripted answers for PickExtra, taken one per call from the front; a nullopt answer plays a
    // cancelled pick.
    std::deque<std::optional<std::string>> picks;
    // The amount Edit writes into the entry; while it is empty, EditExtra reports a cancelled edit
    // and leaves the entry alone.
    std::optional<float> editedAmount;
    // Consumes one scripted answer on every call, so a test that scripts two names must press New
    // twice. An unexpected call, with nothing scripted, fails the test and returns false, which
    // makes "no pick may open" checkable.
    bool PickExtra(ExtraRecord& picked) override
    {
        EXPECT_FALSE(picks.empty()) << "a pick the test did not expect";
        if (picks.empty() || !picks.front()) {
            if (!picks.empty())
                picks.pop_front();
            return false;
        }
        // Clears the record first, so only the name differs from a default extra.
        picked = ExtraRecord{};
        SetText(picked.name, *picks.front());
        picks.pop_front();
        return true;
    }
    // Only the amount changes, which is all the edit test reads back.
    bool EditExtra(RecipeExtraEntry& entry) override
    {
        if (!editedAmount)
            return false;
        entry.amount = *editedAmount;
        return true;
    }
};

class ExtrasPageTest : public ::testing::Test {
protected:
    // Three extras, all built alike but for their names, give the list a first, a middle and a
    // last row for the insert, delete and sort tests.
    ExtrasPageTest()
    {
        // US units, so the label reads GAL and the batch size shows as entered.
        live.usFluidUnits = 1;
        recipe = std::make_unique<CurrentRecipe>();
        SetText(recipe->name, "Wit");
        recipe->batchSize = 5.0f;
        // The last argument to MakeExtra is the entry's amount; the step test reads this 0.07
        // back.
        for (const char* name : {"Coriander", "Orange Peel", "Irish Moss"})
            recipe->extras[static_cast<std::size_t>(recipe->extraCount++)] =
                MakeExtra(name, 0, 5, 1, kExtraMeasureOunces, 0.07f);
        SetText(recipe->notes, "old notes");
    }
    using C = ExtrasPageForm::Ctrl;

    LiveSettings live;
    std::unique_ptr<CurrentRecipe> recipe;
    FakeExtrasPorts ports;
};

TEST_F(ExtrasPageTest, OpensWithTheRecipeAndTheFirstRowSelected)
{
    ExtrasPageForm form(*recipe, live, ports, RecipeFormKind::RecipeWindow);
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::Name), "Wit");
    EXPECT_EQ(d.Text(C::BatchSize), "5.0");
    EXPECT_EQ(d.Text(C::BatchSizeLabel), "Batch Size (GAL)");
    EXPECT_EQ(d.Lines(C::List), ExtraLines(*recipe));
    EXPECT_EQ(d.SelectedRow(C::List), 0);
    EXPECT_EQ(d.Text(C::Notes), "old notes");

    // Metric with professional mode shows hectolitres: 5 gallons is about 18.9 L, or 0.189 hL,
    // which shows as "0.2".
    live.usFluidUnits = 0;
    live.professionalMode = 1;
    ExtrasPageForm metric(*recipe, live, ports, RecipeFormKind::RecipeWindow);
    FormDriver m(metric);
    EXPECT_EQ(m.Text(C::BatchSizeLabel), "Batch Size (hL)");
    EXPECT_EQ(m.Text(C::BatchSize), "0.2");
}

// The session's page writes the barrel in capitals; the other units and the
// recipe window's page are alike.
TEST_F(ExtrasPageTest, TheBatchSizeLabelByUnitsAndOwner)
{
    // One row per combination of US units, professional mode and owning window, with the label
    // that combination must show.
    struct Case {
        uint8_t us;
        uint8_t pro;
        RecipeFormKind owner;
        const char* label;
    };
    const Case cases[] = {
        {1, 0, RecipeFormKind::RecipeWindow, "Batch Size (GAL)"},
        {1, 1, RecipeFormKind::RecipeWindow, "Batch Size (bbl)"},
        {1, 0, RecipeFormKind::SessionIngredients, "Batch Size (GAL)"},
        {1, 1, RecipeFormKind::SessionIngredients, "Batch Size (BBL)"},
        {0, 0, RecipeFormKind::SessionIngredients, "Batch Size (L)"},
        {0, 1, RecipeFormKind::SessionIngredients, "Batch Size (hL)"},
    };
    for (const Case& c : cases) {
        live.usFluidUnits = c.us;
        live.professionalMode = c.pro;
        ExtrasPageForm form(*recipe, live, ports, c.owner);
        FormDriver d(form);
        EXPECT_EQ(d.Text(C::BatchSizeLabel), c.label);
    }
}

TEST_F(ExtrasPageTest, NewInsertsAtTheSelectedRowOrAppendsAfterTheLast)
{
    ExtrasPageForm form(*recipe, live, ports, RecipeFormKind::RecipeWindow);
    FormDriver d(form);
    // Row 0 is selected on opening, so the pick goes in at index 0 and pushes the others down; a
    // new entry starts with an amount of 0.
    ports.picks = {"Chamomile"};
    d.Click(C::New);  // row 0 selected
    EXPECT_EQ(Names(*recipe), (std::vector<std::string>{"Chamomile", "Coriander", "Orange Peel", "Irish Moss"}));
    EXPECT_EQ(d.SelectedRow(C::List), 0);
    EXPECT_EQ(recipe->extras[0].amount, 0.0f);

    // With the last row (index 3) selected, New appends after it at index 4 instead of inserting
    // in front of it, and the selection follows the new entry.
    d.SelectRow(C::List, 3);
    ports.picks = {"Grains of Paradise"};
    d.Click(C::New);
    EXPECT_EQ(Names(*recipe).back(), "Grains of Paradise");
    EXPECT_EQ(d.SelectedRow(C::List), 4);

    // A cancelled pick adds nothing: the count stays at the 5 reached above.
    ports.picks = {std::nullopt};  // cancelled
    d.Click(C::New);
    EXPECT_EQ(recipe->extraCount, 5);
}

TEST_F(ExtrasPageTest, DeleteThenCancelRestoresEntriesOrderAndCount)
{
    ExtrasPageForm form(*recipe, live, ports, RecipeFormKind::RecipeWindow);
    FormDriver d(form);
    // Deleting the middle row ("Orange Peel") moves the selection to row 0.
    d.SelectRow(C::List, 1);
    d.Click(C::Delete);
    EXPECT_EQ(Names(*recipe), (std::vector<std::string>{"Coriander", "Irish Moss"}));
    EXPECT_EQ(d.SelectedRow(C::List), 0);
    ports.picks = {"Chamomile", "Hibiscus"};
    d.Click(C::New);
    d.Click(C::New);
    d.Type(C::Notes, " and more");
    // Cancel undoes the delete, both additions and the typed notes together: the three original
    // names come back in their first order, and slot 3, filled by an addition, is back to a zero
    // amount.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(Names(*recipe), (std::vector<std::string>{"Coriander", "Orange Peel", "Irish Moss"}));
    EXPECT_EQ(recipe->extraCount, 3);
    EXPECT_EQ(recipe->extras[3].amount, 0.0f);
    EXPECT_EQ(TextOf(recipe->notes), "old notes");
}

TEST_F(ExtrasPageTest, DeletingTheOnlyEntryLeavesNoRowButtonsAndNewAppends)
{
    // Cutting the count to one leaves "Coriander" as the only entry in use.
    recipe->extraCount = 1;
    ExtrasPageForm form(*recipe, live, ports, RecipeFormKind::RecipeWindow);
    FormDriver d(form);
    d.Click(C::Delete);
    EXPECT_EQ(recipe->extraCount, 0);
    // With no rows left the selected row falls back to 0 rather than pointing past the list.
    EXPECT_EQ(form.SelectedRow(), 0);
    // Every row button is disabled once the list is empty.
    for (const int ctrl : ExtraButtonIds())
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
    // Clicking a row button with no rows must not touch the recipe or fail.
    d.Click(C::MoreAmount);  // nothing to act on
    ports.picks = {"Salt"};
    d.Click(C::New);
    EXPECT_EQ(Names(*recipe), std::vector<std::string>{"Salt"});
    // The first entry after an empty list turns the row buttons on again.
    EXPECT_TRUE(d.Enabled(C::Edit));
}

TEST_F(ExtrasPageTest, AmountAndTimeStepsStopAtTheirFloors)
{
    ExtrasPageForm form(*recipe, live, ports, RecipeFormKind::RecipeWindow);
    FormDriver d(form);
    // A step down of 0.05 takes 0.07 to about 0.02; a second step would go below the floor, so the
    // amount stays at 0.02.
    d.Click(C::LessAmount);  // 0.07 -> about 0.02
    EXPECT_NEAR(recipe->extras[0].amount, 0.02f, 1e-6f);
    d.Click(C::LessAmount);
    EXPECT_NEAR(recipe->extras[0].amount, 0.02f, 1e-6f);
    d.Click(C::MoreAmount);
    EXPECT_NEAR(recipe->extras[0].amount, 0.07f, 1e-6f);
    // Starting the time at 1 lets one step reach 0 and the next one test the floor at 0.
    recipe->extras[0].extra.time = 1;
    d.Click(C::LessTime);
    d.Click(C::LessTime);
    EXPECT_EQ(recipe->extras[0].extra.time, 0);
    d.Click(C::MoreTime);
    EXPECT_EQ(recipe->extras[0].extra.time, 1);
    // After the steps, the list line is rebuilt from the changed entry.
    EXPECT_EQ(d.Lines(C::List)[0], FormatExtraLine(*recipe, 0));

    // Edit hands the selected entry (row 0) to the port, which writes 2.5 into it.
    ports.editedAmount = 2.5f;
    d.Click(C::Edit);
    EXPECT_EQ(recipe->extras[0].amount, 2.5f);
}

TEST_F(ExtrasPageTest, AFullListRefusesNew)
{
    // Fills every slot up to kRecipeListCapacity with copies of one extra.
    while (recipe->extraCount < kRecipeListCapacity)
        recipe->extras[static_cast<std::size_t>(recipe->extraCount++)] = MakeExtra("Salt", 3, 0, 1, 6, 1.0f);
    ExtrasPageForm form(*recipe, live, ports, RecipeFormKind::RecipeWindow);
    FormDriver d(form);
    EXPECT_FALSE(d.Enabled(C::New));
    // Nothing is scripted in picks, so if New opened a pick here, FakeExtrasPorts would fail the
    // test.
    d.Click(C::New);  // no pick is scripted: none may open
    EXPECT_EQ(recipe->extraCount, kRecipeListCapacity);
}

TEST_F(ExtrasPageTest, OkKeepsTheTextsUpToTheirLimitAndTheCloseBoxDropsThem)
{
    {
        ExtrasPageForm form(*recipe, live, ports, RecipeFormKind::RecipeWindow);
        FormDriver d(form);
        // 5000 characters are more than the notes can hold; Ok cuts them to kTextBytes bytes.
        d.Paste(C::Notes, std::string(5000, 'n'));
        d.Paste(C::Awards, "Gold");
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(TextOf(recipe->notes), std::string(ExtrasPageForm::kTextBytes, 'n'));
        EXPECT_EQ(TextOf(recipe->awards), "Gold");
    }
    ExtrasPageForm form(*recipe, live, ports, RecipeFormKind::RecipeWindow);
    FormDriver d(form);
    // The close box keeps the list edits made so far (3 entries down to 2) but drops the typed
    // texts, so the awards stay at "Gold" from the Ok above.
    d.Click(C::Delete);
    d.Paste(C::Awards, "Silver");
    d.Click(C::CloseBox);
    EXPECT_EQ(d.End(), 0);
    EXPECT_EQ(recipe->extraCount, 2);  // the list stays as edited
    EXPECT_EQ(TextOf(recipe->awards), "Gold");
}

TEST_F(ExtrasPageTest, ColumnsSortTheList)
{
    ExtrasPageForm form(*recipe, live, ports, RecipeFormKind::RecipeWindow);
    FormDriver d(form);
    // Sorting by name reorders the entries in the recipe itself, and the shown lines follow the
    // new order.
    d.Click(C::NameColumn);
    EXPECT_EQ(Names(*recipe), (std::vector<std::string>{"Coriander", "Irish Moss", "Orange Peel"}));
    EXPECT_EQ(d.Lines(C::List), ExtraLines(*recipe));
}

// ---------------------------------------------------------------- yeast and water

class FakeYeastWaterPorts : public YeastWaterPagePorts {
public:
    // One-shot answers for the two picks; an empty optional plays a cancelled pick.
    std::optional<YeastRecord> yeast;
    std::optional<WaterProfileRecord> water;
    bool PickYeast(YeastRecord& picked) override { return Take(yeast, picked); }
    bool PickWater(WaterProfileRecord& picked) override { return Take(water, picked); }
    // Counts the WaterChanged calls the page makes.
    int waterChanges = 0;
    void WaterChanged() override { ++waterChanges; }

private:
    // Hands the scripted answer over once and then clears it, so a second pick with no new answer
    // acts as a cancel.
    template <class R>
    static bool Take(std::optional<R>& answer, R& picked)
    {
        if (!answer)
            return false;
        picked = *answer;
        answer.reset();
        return true;
    }
};

// Builds a yeast whose type, package, flocculation and temperature vary by test; the lab and
// attenuation range are fixed at "Lab" and 70 to 75.
YeastRecord Yeast(const char* name, uint8_t type, uint8_t package, uint8_t flocculation, float tempF)
{
    YeastRecord y;
    SetText(y.name, name);
    SetText(y.lab, "Lab");
    y.type = type;
    y.package = package;
    y.flocculation = flocculation;
    y.optimumTemp = tempF;
    y.attenuationLow = 70;
    y.attenuationHigh = 75;
    return y;
}

TEST(YeastWaterPageForm, ShowsThePickedYeastWithOneButtonOfEachGroup)
{
    LiveSettings live;
    auto recipe = std::make_unique<CurrentRecipe>();
    // Type 0 with package 1 shows as Liquid here; 68 °F is 20 °C, shown as "20.00".
    recipe->yeast = Yeast("London Ale", 0, 1, 1, 68.0f);
    FakeYeastWaterPorts ports;
    YeastWaterPageForm form(*recipe, live, ports);
    FormDriver d(form);
    using C = YeastWaterPageForm::Ctrl;
    EXPECT_EQ(d.Text(C::YeastName), "London Ale");
    EXPECT_EQ(d.Text(C::TemperatureF), "68.00");
    EXPECT_EQ(d.Text(C::TemperatureC), "20.00");
    EXPECT_EQ(d.Text(C::AttenuationHigh), "75");
    EXPECT_TRUE(d.Checked(C::Liquid));

    // Type 1, package 0 and flocculation 2 show as Lager, Dry and Low, and in each group only that
    // one button stays checked.
    ports.yeast = Yeast("Lager Dry", 1, 0, 2, 50.0f);
    d.Click(C::PickYeast);
    EXPECT_EQ(TextOf(recipe->yeast.name), "Lager Dry");
    EXPECT_TRUE(d.Checked(C::Dry));
    EXPECT_FALSE(d.Checked(C::Liquid));
    EXPECT_TRUE(d.Checked(C::LagerYeast));
    EXPECT_FALSE(d.Checked(C::AleYeast));
    EXPECT_TRUE(d.Checked(C::LowFlocculation));
    EXPECT_FALSE(d.Checked(C::MediumFlocculation));
    // The one-shot answer was used up above, so this pick cancels and the yeast stays.
    d.Click(C::PickYeast);  // cancelled
    EXPECT_EQ(TextOf(recipe->yeast.name), "Lager Dry");
}

TEST(YeastWaterPageForm, PickWaterThenCancelRestoresTheWaterAndTheCloseBoxKeepsIt)
{
    LiveSettings live;
    auto recipe = std::make_unique<CurrentRecipe>();
    SetText(recipe->water.name, "Soft");
    recipe->water.calcium = 5.0f;
    // The same calcium as "Soft" but a different sulfate and pH, so the restore check can rely on
    // sulfate going back to 0.
    WaterProfileRecord burton;
    SetText(burton.name, "Burton");
    burton.calcium = 5.0f;
    burton.sulfate = 725.0f;
    burton.ph = 8.0f;
    using C = YeastWaterPageForm::Ctrl;
    FakeYeastWaterPorts ports;
    {
        YeastWaterPageForm form(*recipe, live, ports);
        FormDriver d(form);
        EXPECT_EQ(d.Text(C::Calcium), "5.0");
        // A recipe with no yeast picked shows an empty name and no yeast type checked.
        EXPECT_EQ(d.Text(C::YeastName), "");  // an empty yeast is not shown
        EXPECT_FALSE(d.Checked(C::AleYeast));
        ports.water = burton;
        d.Click(C::PickWater);
        // After a pick, the calcium text is expected with a leading space, unlike the "5.0" shown
        // on opening.
        EXPECT_EQ(d.Text(C::Calcium), " 5.0");
        EXPECT_EQ(d.Text(C::Sulfate), "725.0");
        EXPECT_EQ(TextOf(recipe->water.name), "Burton");
        // A session's water page hears of the new water, and of the old one
        // Cancel puts back.
        EXPECT_EQ(ports.waterChanges, 1);
        // Cancel puts back the water held on opening and tells the port a second time.
        EXPECT_EQ(d.Cancel(), 0);
        EXPECT_EQ(TextOf(recipe->water.name), "Soft");
        EXPECT_EQ(recipe->water.sulfate, 0.0f);
        EXPECT_EQ(ports.waterChanges, 2);
    }
    {
        // Without a new water Cancel has nothing to tell.
        YeastWaterPageForm form(*recipe, live, ports);
        FormDriver d(form);
        // No water is scripted here, so the pick cancels and Cancel has no change to report: the
        // count stays at 2.
        d.Click(C::PickWater);
        EXPECT_EQ(d.Cancel(), 0);
        EXPECT_EQ(ports.waterChanges, 2);
    }
    YeastWaterPageForm form(*recipe, live, ports);
    FormDriver d(form);
    ports.water = burton;
    d.Click(C::PickWater);
    // The close box keeps the picked water, unlike Cancel above.
    d.Click(C::CloseBox);
    EXPECT_EQ(d.End(), 0);
    EXPECT_EQ(TextOf(recipe->water.name), "Burton");
}

// ---------------------------------------------------------------- grain detail

TEST(GrainDetailForm, ShowsTheLinesShareOfTheMaltColourUnits)
{
    LiveSettings live;
    live.grainUnits = 1;
    auto recipe = std::make_unique<CurrentRecipe>();
    recipe->batchSize = 5.0f;
    recipe->wortSize = 6.0f;
    recipe->efficiency = 0.75f;
    recipe->grains[0] = MakeGrain("Crystal 40", "US", 2.0f, 1.034f, 40.0f);
    recipe->grainCount = 1;
    GrainBillValues values;
    using C = GrainDetailForm::Ctrl;
    {
        // With one grain, its colour share and grist share are both 100 %; 2 lb at 40 in 5 gallons
        // gives 2 × 40 / 5 = 16 MCU.
        GrainDetailForm form(*recipe, values, live, 0, 1);
        FormDriver d(form);
        EXPECT_EQ(d.Text(C::Mcu), "16.00");
        EXPECT_EQ(d.Text(C::McuPercent), "100.00");
        EXPECT_EQ(d.Text(C::GristPercent), "100.00");
        EXPECT_EQ(d.Text(C::Weight), "2.00");
        EXPECT_EQ(d.Text(C::SucroseLabel), "(fixed value)");
    }
    // Adding 8 lb of Pale at 2 gives 8 × 2 / 5 = 3.2 MCU, for a total of 19.2; Crystal keeps 16 /
    // 19.2 = 83.33 % of it and 2 / 10 lb = 20 % of the grist.
    recipe->grains[1] = MakeGrain("Pale", "US", 8.0f, 1.037f, 2.0f);
    recipe->grainCount = 2;
    // Wort-size contributions left behind are brought back to the batch.
    EstimateOriginalGravity(*recipe, live, 2);
    // Metric grain units show 2 lb as 0.91 kg, and the mass-based setting turns the sucrose label
    // to the variable wording.
    live.grainUnits = 0;
    live.fgByMass = 1;
    GrainDetailForm form(*recipe, values, live, 0, 2);
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::TotalMcu), "19.20");
    EXPECT_EQ(d.Text(C::McuPercent), "83.33");
    EXPECT_EQ(d.Text(C::GristPercent), "20.00");
    EXPECT_EQ(d.Text(C::Weight), "0.91");
    EXPECT_EQ(d.Text(C::WeightLabel), "kg");
    EXPECT_EQ(d.Text(C::ExtractLabel), "kg Extract");
    EXPECT_EQ(d.Text(C::SucroseLabel), "(variable value)");
    // 2 lb at 1.034 and 75 % in 5 gallons: 10.2 points (8.5 in the 6-gallon wort).
    EXPECT_EQ(d.Text(C::Sg), "1.010");
}

TEST(GrainDetailForm, EmptyTotalsLeaveTheirSharesEmpty)
{
    LiveSettings live;
    auto recipe = std::make_unique<CurrentRecipe>();
    // Zero weight and a zero batch size make both totals zero; the share fields stay blank rather
    // than dividing by zero.
    recipe->batchSize = 0.0f;
    recipe->grains[0] = MakeGrain("Nothing", "US", 0.0f, 1.037f, 3.0f);
    recipe->grainCount = 1;
    GrainBillValues values;
    GrainDetailForm form(*recipe, values, live, 0, 1);
    FormDriver d(form);
    using C = GrainDetailForm::Ctrl;
    EXPECT_EQ(d.Text(C::GristPercent), "");
    EXPECT_EQ(d.Text(C::McuPercent), "");
    EXPECT_EQ(d.Text(C::Mcu), "0.00");
    EXPECT_EQ(d.Text(C::TotalMcu), "0.00");
}

// ---------------------------------------------------------------- pre-boil

class PreBoilTest : public ::testing::Test {
protected:
    // The wort size follows the batch size here, so the end of boil is the 5-gallon batch at the
    // 50 stored gravity points.
    PreBoilTest()
    {
        live.usFluidUnits = 1;
        live.wortSizeEqualsBatchSize = 1;
        recipe = std::make_unique<CurrentRecipe>();
        SetText(recipe->name, "Pale");
        recipe->batchSize = 5.0f;
        recipe->ogPoints = 50.0f;
        recipe->boilMinutes = 60;
    }
    using C = PreBoilForm::Ctrl;
    LiveSettings live;
    std::unique_ptr<CurrentRecipe> recipe;
};

TEST_F(PreBoilTest, PercentAndVolumeRates)
{
    {
        // At 10 % per hour for 60 minutes, the wort before the boil is 5 / (1 − 0.10) = 5.56
        // gallons, and the same sugar in it gives 50 × 5 / 5.56 = 45 points, shown as 1.045.
        PreBoilForm form(*recipe, live, 10.0f);
        FormDriver d(form);
        EXPECT_EQ(d.Text(C::PreBoilSize), "5.56");
        EXPECT_EQ(d.Text(C::PreBoilSg), "1.045");
        EXPECT_EQ(d.Text(C::EndSg), "1.050");
        EXPECT_EQ(d.Text(C::EvaporationUnitLabel), "% Per Hour");
        EXPECT_EQ(d.Text(C::BoilTime), "60");
    }
    // As a volume, 1 gallon per hour over an hour adds one gallon: 6.00 gallons at 50 × 5 / 6 =
    // 41.7 points, shown as 1.042.
    live.evaporationAsVolume = 1;
    {
        PreBoilForm form(*recipe, live, 1.0f);
        FormDriver d(form);
        EXPECT_EQ(d.Text(C::PreBoilSize), "6.00");
        EXPECT_EQ(d.Text(C::PreBoilSg), "1.042");
        EXPECT_EQ(d.Text(C::EvaporationUnitLabel), "Gal Per Hour");
    }
    // In metric units, the same rate of 1 US gallon per hour shows as 3.79 L per hour.
    live.usFluidUnits = 0;
    PreBoilForm form(*recipe, live, 1.0f);
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::EvaporationRate), "3.79");
    EXPECT_EQ(d.Text(C::EvaporationUnitLabel), "L Per Hour");
    EXPECT_EQ(d.Text(C::EndSizeUnitLabel), "L");
}

TEST_F(PreBoilTest, NoRateKeepsTheEndOfBoilValuesAndNoInputGivesAnInfinity)
{
    // A rate of zero leaves the pre-boil figures equal to the end-of-boil ones.
    const PreBoilFigures none = ComputePreBoil(*recipe, live, 0.0f);
    EXPECT_EQ(none.preBoilGallons, 5.0f);
    EXPECT_EQ(none.preBoilPoints, 50.0f);
    // Rates that boil away all the wort or more, negative rates, NaN and infinity, each crossed
    // with both rate kinds and with zero, negative and NaN batch sizes, must all give finite
    // figures and a size text with neither "inf" nor "nan".
    for (const float rate : {100.0f, 150.0f, -100.0f, NAN, INFINITY})
        for (const uint8_t volume : {0, 1})
            for (const float size : {0.0f, 5.0f, -1.0f, NAN}) {
                live.evaporationAsVolume = volume;
                recipe->batchSize = size;
                const PreBoilFigures f = ComputePreBoil(*recipe, live, rate);
                EXPECT_TRUE(std::isfinite(f.preBoilGallons) && std::isfinite(f.preBoilPoints))
                    << rate << " " << int{volume} << " " << size;
                PreBoilForm form(*recipe, live, rate);
                FormDriver d(form);
                EXPECT_EQ(d.Text(C::PreBoilSize).find("inf"), std::string::npos);
                EXPECT_EQ(d.Text(C::PreBoilSize).find("nan"), std::string::npos);
            }
    live.evaporationAsVolume = 0;
    recipe->batchSize = 5.0f;
    // With a sound batch size, a full 100 % rate is shown as "N/A".
    PreBoilForm form(*recipe, live, 100.0f);  // boils the whole wort away in an hour
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::PreBoilSize), "N/A");
}

TEST_F(PreBoilTest, TheEndOfBoilSizeIsTheWortSizeWhenItIsItsOwn)
{
    // With the wort size as its own value, the end of boil takes the 6-gallon wort and the gravity
    // the grain bill gives for it, not the stored 50 points.
    live.wortSizeEqualsBatchSize = 0;
    recipe->wortSize = 6.0f;
    recipe->efficiency = 0.75f;
    recipe->grains[0] = MakeGrain("Pale", "US", 10.0f, 1.037f, 3.0f);
    recipe->grainCount = 1;
    const PreBoilFigures f = ComputePreBoil(*recipe, live, 0.0f);
    EXPECT_EQ(f.endGallons, 6.0f);
    EXPECT_EQ(f.endPoints, RecipeOriginalGravity(*recipe, live, 1));
    EXPECT_NE(f.endPoints, recipe->ogPoints);
}

TEST_F(PreBoilTest, ThePrintoutListsTheCalculation)
{
    // Zero precision for gravity and Plato is expected to still print 1.050 and 12.4, the Plato
    // reading of 1.050.
    live.sgPrecision = 0;
    live.platoPrecision = 0;
    PreBoilForm form(*recipe, live, 10.0f);
    FormDriver d(form);
    // The Print button only raises a request; the test then prints through form.Print with a
    // recording printer to read what was drawn.
    d.Click(C::Print);
    ASSERT_EQ(d.PrintRequests(), 1);
    RecordingPrinterChooser printers;
    PrintState print;
    form.Print(print, printers);
    const std::string log = printers.recording.Log();
    for (const char* text : {"Kettrel Pre-Boil Calculator", "Recipe:", "Pale", "End-Of-Boil Wort Size:", "5.00",
                             "Gal", "1.050", "12.4", "Boil Time:", "60", "Minutes", "10.00", "% Per Hour",
                             "Pre-Boil Wort Size:", "5.56", "1.045"})
        EXPECT_NE(log.find(text), std::string::npos) << text;

    // A printer chooser that cancels makes the print call return 0 with no pages recorded.
    RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    EXPECT_EQ(PrintPreBoilCalculation(print, cancelled, *recipe, live, 10.0f), 0);
    EXPECT_TRUE(cancelled.Pages().empty());
}

// ---------------------------------------------------------------- colour swatch

TEST(ColourSwatchForm, BlendsTowardWhite)
{
    // At alpha 255 a channel is unchanged, at alpha 0 it becomes white (255), and 255 stays 255 at
    // any alpha; values in between are pulled part of the way toward white.
    EXPECT_EQ(ColourBlendWhite(200, 255), 200);
    EXPECT_EQ(ColourBlendWhite(200, 0), 255);
    EXPECT_EQ(ColourBlendWhite(255, 128), 255);
    EXPECT_EQ(ColourBlendWhite(100, 128), 177);
    EXPECT_EQ(ColourBlendWhite(0, 128), 126);
}

TEST(ColourSwatchForm, PaintsTheTableColourWithTheOffsetsAtTheAlphaShown)
{
    auto table = std::make_unique<ColorTable>();
    InitBuiltinColorTable(table->entries);
    LiveSettings live;
    // Adding 300 to red pushes it past 255; the expected colour has 255 in the red byte, so the
    // channel is held at 255.
    live.colorAdjustment.red = 300;  // lifts the red channel past 255
    live.colorAdjustment.green = 10;
    live.swatchTransparencyMode = kSwatchOpaque;
    const float srm = 10.0f;
    const ColorRecord& entry = table->entries[static_cast<std::size_t>(ColorTableIndex(srm))];
    using C = ColourSwatchForm::Ctrl;

    ColourSwatchForm form(*table, live, srm);
    FormDriver d(form);
    EXPECT_EQ(d.Text(C::Alpha), "255");
    EXPECT_EQ(d.Text(C::Transparency), "0.00");
    EXPECT_EQ(d.Text(C::Colour), "10.0");
    EXPECT_EQ(d.Text(C::UnitLabel), "SRM:");
    // The swatch colour packs red in the low byte, green shifted by 8 and blue by 16; green
    // carries its +10 offset and blue has none.
    const uint32_t opaque = 255u | (static_cast<uint32_t>(entry.green + 10) << 8) |
                            (static_cast<uint32_t>(entry.blue) << 16);
    EXPECT_EQ(d.SwatchColour(C::Sample), opaque);

    // Alpha 128 is (255 − 128) / 255 = 49.80 % transparency, and each channel is blended toward
    // white at that alpha.
    d.Replace(C::Alpha, "128");
    EXPECT_EQ(d.Text(C::Transparency), "49.80");
    const uint32_t blended = 255u | (static_cast<uint32_t>(ColourBlendWhite(entry.green + 10, 128)) << 8) |
                             (static_cast<uint32_t>(ColourBlendWhite(entry.blue, 128)) << 16);
    EXPECT_EQ(d.SwatchColour(C::Sample), blended);

    // A new colour keeps the alpha typed; the settings' refresh resets it.
    form.SetColour(20.0f);
    d.Click(C::Repaint);
    EXPECT_EQ(d.Text(C::Colour), "20.0");
    EXPECT_EQ(form.Alpha(), 128);
    d.Click(C::RefreshFromSettings);
    EXPECT_EQ(d.Text(C::Alpha), "255");
    EXPECT_EQ(d.Escape(), -1);  // Escape leaves it open
    EXPECT_EQ(d.Ok(), 1);
}

TEST(ColourSwatchForm, AlphaComesFromTheSettingsAndStepsWithinItsRange)
{
    auto table = std::make_unique<ColorTable>();
    InitBuiltinColorTable(table->entries);
    LiveSettings live;
    // In the global-alpha mode the swatch takes its alpha from swatchAlpha: 128 gives 49.80 %
    // transparency.
    live.swatchTransparencyMode = kSwatchGlobalAlpha;
    live.swatchAlpha = 128;
    using C = ColourSwatchForm::Ctrl;
    {
        ColourSwatchForm form(*table, live, 5.0f);
        FormDriver d(form);
        EXPECT_EQ(d.Text(C::Transparency), "49.80");
    }
    live.swatchTransparencyMode = kSwatchEntryAlpha;
    // In the per-entry mode an offset of 1000 pushes the alpha past its top, so it is held at 255;
    // spinning stops at 255 at the top and at 0 at the bottom, where transparency is 100 %.
    live.swatchAlphaOffset = 1000;
    ColourSwatchForm form(*table, live, 5.0f);
    FormDriver d(form);
    EXPECT_EQ(form.Alpha(), 255);
    d.SpinUp(C::Alpha);
    EXPECT_EQ(form.Alpha(), 255);
    d.Replace(C::Alpha, "0");
    d.SpinDown(C::Alpha);
    EXPECT_EQ(form.Alpha(), 0);
    EXPECT_EQ(d.Text(C::Transparency), "100.00");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
