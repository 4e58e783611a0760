// The simple mash window and the dough-in strike water calculator without
// their windows: the water, gallons and ratio following each other, the
// rests' enabling, the session's heat type and spikes, what Cancel keeps,
// and the strike temperature with its printout.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "mash/mash_test_support.h"
#include "mash/session_water_following.h"
#include "mash/simple_mash.h"
#include "mash/simple_mash_form.h"
#include "mash/strike_water_form.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "shell/program_state.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::MakeGrain;
using testing::MashSettings;
using testing::RecordingPrinterChooser;
using C = SimpleMashForm::Ctrl;

LiveSettings Pounds(LiveSettings live)
{
    live.grainUnits = 1;
    return live;
}

class FakeMashPorts : public SimpleMashPorts {
public:
    // The hydrometer's answer to Hydro Calc; none: cancelled.
    std::optional<float> correctedRunnings;
    std::vector<float> runningsAsked;
    std::optional<float> CorrectRunningsGravity(float runningsSg) override
    {
        runningsAsked.push_back(runningsSg);
        return correctedRunnings;
    }
    std::optional<int32_t> strike;
    int calculations = 0;
    int chartsOpened = 0;
    int chartsShown = 0;
    std::optional<int32_t> RunStrikeWaterCalculator() override
    {
        ++calculations;
        return strike;
    }
    void OpenChart() override { ++chartsOpened; }
    void ShowChart() override { ++chartsShown; }
    // The refractometer reading: it writes its gravity itself.
    bool refractometer = false;
    float* runnings = nullptr;
    std::optional<float> reading;
    int readings = 0;
    bool RunningsRefractometerAvailable() const override { return refractometer; }
    bool ReadRunningsByRefractometer() override
    {
        ++readings;
        if (reading)
            *runnings = *reading;
        return reading.has_value();
    }
};

// A recipe of 10 lb of pale malt whose mash the recipe window opened: the
// working copy loaded, the mashed grain totalled.
class SimpleMashFormTest : public ::testing::Test {
protected:
    SimpleMashFormTest() { MakeRecipe(); }

    // The recipe above, as its window would open it afresh.
    void MakeRecipe()
    {
        form.reset();
        recipe = std::make_unique<CurrentRecipe>();
        mash = MashState{};
        spikes = SimpleMashInfusionSpikes{};
        recipe->grains[0] = MakeGrain("Pale Malt", "US", 10.0f);
        recipe->grainCount = 1;
        recipe->simpleMash.mashType = SimpleMashType::MultiStep;
        recipe->simpleMash.acidRest = {104, 15};
        recipe->simpleMash.proteinRest = {122, 20};
        recipe->simpleMash.intermediateRest = {140, 10};
        recipe->simpleMash.saccharificationRest = {152, 60};
        recipe->simpleMash.doughInWater = 12.0f;
        recipe->mashWaterRatio = 1.2f;
        TotalMashGrainWeight(*recipe);
        LoadSimpleMashWorkingCopy(recipe->simpleMash, mash, recipe->mash);
    }

    SimpleMashForm& Form(bool revertAvailable = false)
    {
        form = std::make_unique<SimpleMashForm>(
            SimpleMashDocument{*recipe, mash, spikes, runnings, wortPh, RecipeMashOwner()}, live, ports,
            revertAvailable);
        return *form;
    }

    std::unique_ptr<CurrentRecipe> recipe = std::make_unique<CurrentRecipe>();
    MashState mash;
    SimpleMashInfusionSpikes spikes;
    float runnings = 1.010f;
    float wortPh = 5.5f;
    LiveSettings live = Pounds(MashSettings());
    FakeMashPorts ports;
    std::unique_ptr<SimpleMashForm> form;
};

TEST_F(SimpleMashFormTest, WaterGallonsAndRatioFollowEachOther)
{
    FormDriver d(Form());
    EXPECT_EQ(d.Text(C::GrainWeight), " 10.00");
    EXPECT_EQ(d.Text(C::Water), "12.00");
    EXPECT_EQ(d.Text(C::WaterShown), "3.00");
    EXPECT_EQ(d.Text(C::Ratio), "1.20");
    EXPECT_EQ(d.Text(C::RecipeWaterLabel), "Mash Gallons");

    d.Replace(C::Water, "13");
    EXPECT_EQ(d.Text(C::Ratio), "1.30");
    EXPECT_EQ(d.Text(C::WaterShown), "3.25");
    EXPECT_EQ(recipe->mash.doughInWater, 13.0f);
    EXPECT_EQ(recipe->mash.doughInGallons, 3.25f);
    // (13 + 0.32 x 10) / 4 gallons of mash.
    EXPECT_EQ(d.Text(C::MashVolume), "4.05");

    d.Replace(C::WaterShown, "4");
    EXPECT_EQ(d.Text(C::Water), "16.00");
    EXPECT_EQ(d.Text(C::Ratio), "1.60");
}

TEST_F(SimpleMashFormTest, ARatioSpinGivesTheWaterOfTheNewRatio)
{
    FormDriver d(Form());
    d.SpinUp(C::Ratio);
    EXPECT_EQ(d.Text(C::Ratio), "1.25");
    EXPECT_EQ(d.Text(C::Water), "12.50");
    EXPECT_EQ(recipe->mash.doughInWater, 12.5f);
    EXPECT_FLOAT_EQ(recipe->mashWaterRatio, 1.25f);
}

TEST_F(SimpleMashFormTest, AMetricRatioIsLitresPerKilogramAndAGrainNoticeKeepsItsWater)
{
    live.usFluidUnits = 0;
    FormDriver d(Form());
    EXPECT_EQ(d.Text(C::RecipeRatioLabel), "Liters Water/kg Grain Ratio");
    // The ratio the recipe remembers is its water's own: opening keeps the
    // water rather than working it out again by the metric rule (12.01).
    EXPECT_EQ(d.Text(C::Water), "12.00");
    EXPECT_EQ(recipe->mash.doughInWater, 12.0f);
    EXPECT_EQ(d.Text(C::Ratio), "2.50");
    d.Replace(C::Ratio, "2.4");
    d.Leave(C::Ratio);
    d.Replace(C::Ratio, "2.5");
    // 4.536 kg x 2.5 L/kg x 33.8148 / 32.
    EXPECT_EQ(d.Text(C::Water), "11.98");
    EXPECT_NEAR(recipe->mash.doughInWater, 11.98f, 0.005f);
    d.Leave(C::Ratio);
    d.Click(SimpleMashForm::kMashRecalculatedNotice);
    EXPECT_EQ(d.Text(C::Water), "11.98");
    EXPECT_EQ(d.Text(C::Ratio), "2.50");
}

TEST_F(SimpleMashFormTest, AGrainNoticeShowsTheNewGrainWithTheWaterOfTheRatio)
{
    FormDriver d(Form());
    recipe->grains[0].weight = 12.0f;
    d.Click(SimpleMashForm::kMashRecalculatedNotice);
    EXPECT_EQ(d.Text(C::GrainWeight), " 12.00");
    EXPECT_EQ(d.Text(C::Water), "14.40");
    EXPECT_EQ(form->GrainPounds(), 12.0f);
    // Without a ratio the water stays, and the ratio is the water's on the
    // new grain: 14.4 / 8 = 1.80, a mash of (14.4 + 0.32 x 8) / 4 = 4.24 gal.
    recipe->mashWaterRatio = 0.0f;
    recipe->grains[0].weight = 8.0f;
    d.Click(SimpleMashForm::kMashRecalculatedNotice);
    EXPECT_EQ(d.Text(C::Water), "14.40");
    EXPECT_EQ(d.Text(C::Ratio), "1.80");
    EXPECT_EQ(d.Text(C::MashVolume), "4.24");
    // The grain changes again: the water follows at that ratio, 10 x 1.8.
    recipe->grains[0].weight = 10.0f;
    d.Click(SimpleMashForm::kMashRecalculatedNotice);
    EXPECT_EQ(d.Text(C::Water), "18.00");
    EXPECT_EQ(d.Text(C::Ratio), "1.80");
}

TEST_F(SimpleMashFormTest, SingleStepDisablesTheOptionalRestsWithoutClearingThem)
{
    FormDriver d(Form());
    EXPECT_TRUE(d.Checked(C::MultiStep));
    EXPECT_FALSE(d.Shown(C::Decoction));
    d.Click(C::SingleStep);
    EXPECT_TRUE(d.Checked(C::SingleStep));
    EXPECT_FALSE(d.Checked(C::MultiStep));
    for (const int ctrl : {C::AcidTemp, C::AcidMinutes, C::ProteinTemp, C::ProteinMinutes, C::IntermediateTemp,
                           C::IntermediateMinutes, C::AcidLabel})
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
    EXPECT_TRUE(d.Enabled(C::SaccharificationTemp));
    const SimpleMashSchedule& s = mash.simpleMashWorkingCopy;
    EXPECT_EQ(s.mashType, SimpleMashType::SingleStep);
    EXPECT_EQ(s.acidRest.temperatureF, 104);
    EXPECT_EQ(s.proteinRest.minutes, 20);
    EXPECT_EQ(d.Text(C::IntermediateTemp), "140");
    d.Click(C::MultiStep);
    EXPECT_TRUE(d.Enabled(C::AcidTemp));
    EXPECT_EQ(d.Text(C::AcidTemp), "104");
    EXPECT_EQ(s.mashType, SimpleMashType::MultiStep);
}

TEST_F(SimpleMashFormTest, RestsTypedInCelsiusAreStoredInFahrenheit)
{
    live.fahrenheit = 0;
    FormDriver d(Form());
    EXPECT_EQ(d.Text(C::TemperatureLabel), "(Degrees Celsius)");
    EXPECT_EQ(d.Text(C::SaccharificationTemp), "67");
    d.Replace(C::SaccharificationTemp, "65");
    EXPECT_EQ(mash.simpleMashWorkingCopy.saccharificationRest.temperatureF, 149);
    d.Replace(C::MashOutMinutes, "300");
    EXPECT_EQ(mash.simpleMashWorkingCopy.mashOut.minutes, 300);
    d.SpinUp(C::MashOutMinutes);
    EXPECT_EQ(mash.simpleMashWorkingCopy.mashOut.minutes, 300);
}

TEST_F(SimpleMashFormTest, OkLeavesTheCommitToTheOwnerAndCancelKeepsTheRecordsRests)
{
    FormDriver d(Form());
    d.Replace(C::SaccharificationTemp, "156");
    d.Replace(C::Water, "15");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(mash.simpleMashWorkingCopy.saccharificationRest.temperatureF, 156);
    EXPECT_EQ(recipe->simpleMash.saccharificationRest.temperatureF, 152);
    EXPECT_EQ(recipe->mash.doughInWater, 15.0f);
    // The next opening derives the ratio from the water.
    EXPECT_EQ(recipe->mashWaterRatio, 0.0f);

    LoadSimpleMashWorkingCopy(recipe->simpleMash, mash, recipe->mash);
    recipe->mashWaterRatio = 1.2f;
    FormDriver c(Form());
    c.Replace(C::SaccharificationTemp, "160");
    c.Replace(C::Water, "20");
    EXPECT_EQ(c.Cancel(), 0);
    EXPECT_EQ(mash.simpleMashWorkingCopy.saccharificationRest.temperatureF, 152);
    EXPECT_EQ(recipe->mash.doughInWater, 12.0f);
    EXPECT_EQ(form->WaterQuarts(), 12.0f);
    // The mash volume of the water that is kept: (12 + 3.2) / 4.
    EXPECT_FLOAT_EQ(mash.lastMashVolume, 3.8f);
}

TEST_F(SimpleMashFormTest, RevertSwitchesTheRecipeToTheStepMashOnlyWhenItsWindowExists)
{
    FormDriver off(Form(false));
    EXPECT_FALSE(off.Enabled(C::Revert));
    off.Click(C::Revert);
    EXPECT_EQ(recipe->useStepMash, 0);
    EXPECT_FALSE(off.End());

    FormDriver d(Form(true));
    EXPECT_TRUE(d.Enabled(C::Revert));
    EXPECT_FALSE(d.Enabled(C::Print));
    d.Click(C::Revert);
    EXPECT_EQ(recipe->useStepMash, 1);
    EXPECT_EQ(d.End(), 1);
}

// The water, its gallons, the ratio and the recipe's grain each give the
// recipe's window a new mash volume: (water + 0.32 x grain) / 4 gallons,
// 3.80 for the 12 qt on 10 lb it opens with.
TEST_F(SimpleMashFormTest, EveryInputGivesTheMashVolumeOfTheNewWater)
{
    struct Case {
        const char* what;
        int ctrl;            // typed into; the grain notice when null is typed
        const char* typed;
        float grainPounds;   // the recipe's grain when the input comes
        const char* grain;
        const char* water;
        const char* gallons;
        const char* ratio;
        const char* volume;
    };
    const Case cases[] = {
        // (13 + 3.2) / 4
        {"water", C::Water, "13", 10.0f, " 10.00", "13", "3.25", "1.30", "4.05"},
        // 4 gal = 16 qt: (16 + 3.2) / 4
        {"gallons", C::WaterShown, "4", 10.0f, " 10.00", "16.00", "4", "1.60", "4.80"},
        // 1.5 x 10 = 15 qt: (15 + 3.2) / 4
        {"ratio", C::Ratio, "1.5", 10.0f, " 10.00", "15.00", "3.75", "1.5", "4.55"},
        // 12 lb x 1.2 = 14.4 qt: (14.4 + 0.32 x 12) / 4 = 18.24 / 4
        {"grain", SimpleMashForm::kMashRecalculatedNotice, nullptr, 12.0f, " 12.00", "14.40", "3.60", "1.20", "4.56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeRecipe();
        FormDriver d(Form());
        EXPECT_EQ(d.Text(C::MashVolume), "3.80");
        recipe->grains[0].weight = c.grainPounds;
        if (c.typed != nullptr)
            d.Replace(c.ctrl, c.typed);
        else
            d.Click(c.ctrl);
        EXPECT_EQ(d.Text(C::GrainWeight), c.grain);
        EXPECT_EQ(d.Text(C::Water), c.water);
        EXPECT_EQ(d.Text(C::WaterShown), c.gallons);
        EXPECT_EQ(d.Text(C::Ratio), c.ratio);
        EXPECT_EQ(d.Text(C::MashVolume), c.volume);
    }
}

// ---------------------------------------------------------------- session

// A session made new, with a multi-step schedule of acid, protein and
// saccharification rests and 10 lb of grain in 10 qt.
class SessionSimpleMashTest : public ::testing::Test {
protected:
    SessionSimpleMashTest() { MakeSession(); }

    // A fresh program state holding the session above.
    void MakeSession()
    {
        form.reset();
        state = std::make_unique<ProgramState>();
        ProgramState& s = *state;
        s.liveSettings = MashSettings();
        NewSession(s.recipe, s.recipeSnapshot, s.session, s.sessionSnapshot, s.settingsBlock, s.liveSettings);
        s.recipe.grains[0] = MakeGrain("Pale Malt", "US", 10.0f);
        s.recipe.grainCount = 1;
        SimpleMashRecord& r = s.recipe.simpleMash;
        r.mashType = SimpleMashType::MultiStep;
        r.acidRest = {104, 15};
        r.proteinRest = {122, 20};
        r.saccharificationRest = {152, 60};
        r.doughInWater = 10.0f;
        s.recipe.mashWaterRatio = 0.0f;
        s.session.spikes.spikeTemperatureF = {200, 0, 200, 0};
        TotalMashGrainWeight(s.recipe);
        LoadSimpleMashWorkingCopy(r, s.mash, s.recipe.mash);
    }

    SimpleMashForm& Form()
    {
        ProgramState& s = *state;
        form = std::make_unique<SimpleMashForm>(
            SimpleMashDocument{s.recipe, s.mash, s.session.spikes, s.session.runningsStoppedAt, s.session.wortPh,
                               *owner},
            s.liveSettings, ports, false);
        return *form;
    }

    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    testing::CountingSessionOwner water;
    // The session the window works for: by default one that counts.
    MashOwner* owner = &water;
    FakeMashPorts ports;
    std::unique_ptr<SimpleMashForm> form;
};

TEST_F(SessionSimpleMashTest, DirectHeatDisablesTheSpikesAndInfusionEnablesThoseTheRestsAllow)
{
    SimpleMashInfusionSpikes& spikes = state->session.spikes;
    FormDriver d(Form());
    EXPECT_TRUE(form->ForSession());
    EXPECT_TRUE(d.Checked(C::Direct));
    for (const int ctrl : {C::SpikeTemp1, C::SpikeTemp1 + 3, C::SpikeAmount1, C::SpikeAmount4, C::AddedWater,
                           C::AddedGallons, C::AddedWaterLabel, C::AddedGallonsLabel})
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
    EXPECT_TRUE(d.Enabled(C::HydroCalc));
    EXPECT_FALSE(d.Enabled(C::Refractometer));

    d.Click(C::Infusion);
    EXPECT_EQ(spikes.spikesOn, 1);
    EXPECT_TRUE(d.Checked(C::Infusion));
    EXPECT_FALSE(d.Checked(C::Direct));
    // Protein after acid; intermediate not in use; saccharification after
    // protein; no mash-out.
    EXPECT_TRUE(d.Enabled(C::SpikeTemp1));
    EXPECT_FALSE(d.Enabled(C::SpikeTemp1 + 1));
    EXPECT_TRUE(d.Enabled(C::SpikeTemp1 + 2));
    EXPECT_FALSE(d.Enabled(C::SpikeTemp1 + 3));
    EXPECT_TRUE(d.Enabled(C::AddedWater));
    // 18 x (2 + 10) / 78 and 30 x (2 + 12.77) / 48, 12 qt in all.
    EXPECT_EQ(d.Text(C::SpikeAmount1), "  2.77");
    EXPECT_EQ(d.Text(C::SpikeAmount3), "  9.23");
    EXPECT_EQ(d.Text(C::AddedWater), " 12.00");
    EXPECT_EQ(d.Text(C::AddedGallons), "  3.00");
    // The mash volume of the water after the spikes: (22 + 3.2) / 4.
    EXPECT_EQ(d.Text(C::MashVolume), "6.30");
    EXPECT_GT(water.calls, 0);

    // Cancel gives back the heat type and spikes of the opening.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(spikes.spikesOn, 0);
}

TEST_F(SessionSimpleMashTest, RunningsFollowEachOtherAndCancelRestoresThem)
{
    FormDriver d(Form());
    EXPECT_EQ(d.Text(C::SessionWaterLabel), "Dough In Mash Gallons");
    d.Replace(C::Runnings, "1.040");
    EXPECT_FLOAT_EQ(state->session.runningsStoppedAt, 1.040f);
    EXPECT_EQ(d.Text(C::RunningsPlato), "10.0");
    d.Replace(C::WortPh, "5.2");

    // Hydro Calc corrects the gravity for its temperature; a cancelled
    // correction changes nothing.
    ports.correctedRunnings = 1.0425f;
    d.Click(C::HydroCalc);
    EXPECT_EQ(ports.runningsAsked, (std::vector<float>{1.040f}));
    EXPECT_FLOAT_EQ(state->session.runningsStoppedAt, 1.0425f);
    EXPECT_EQ(d.Text(C::RunningsPlato), "10.6");
    ports.correctedRunnings.reset();
    d.Click(C::HydroCalc);
    EXPECT_FLOAT_EQ(state->session.runningsStoppedAt, 1.0425f);

    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_FLOAT_EQ(state->session.runningsStoppedAt, 1.010f);
    EXPECT_FLOAT_EQ(state->session.wortPh, 5.5f);
}

TEST_F(SessionSimpleMashTest, TheRefractometerReadsTheRunningsAndTheWindowShowsThem)
{
    ports.refractometer = true;
    ports.runnings = &state->session.runningsStoppedAt;
    FormDriver d(Form());
    EXPECT_TRUE(d.Enabled(C::Refractometer));
    ports.reading = 1.0425f;
    d.Click(C::Refractometer);
    EXPECT_EQ(ports.readings, 1);
    EXPECT_EQ(d.Text(C::RunningsPlato), "10.6");
    // Cancelled: the gravity stays as it is.
    ports.reading.reset();
    d.Click(C::Refractometer);
    EXPECT_EQ(ports.readings, 2);
    EXPECT_FLOAT_EQ(state->session.runningsStoppedAt, 1.0425f);
    EXPECT_EQ(d.Text(C::RunningsPlato), "10.6");
}

TEST_F(SessionSimpleMashTest, TheStrikeCalculatorSetsTheDoughInTemperatureOnlyWithAResult)
{
    FormDriver d(Form());
    d.Click(C::CalcDoughIn);
    EXPECT_EQ(ports.calculations, 1);
    EXPECT_EQ(state->mash.simpleMashWorkingCopy.doughIn.temperatureF, 0);
    ports.strike = 165;
    d.Click(C::CalcDoughIn);
    EXPECT_EQ(state->mash.simpleMashWorkingCopy.doughIn.temperatureF, 165);
    EXPECT_EQ(d.Text(C::DoughInTemp), "165");
}

TEST_F(SessionSimpleMashTest, GraphOpensTheChartOnceUntilItsWindowSaysItClosed)
{
    FormDriver d(Form());
    EXPECT_TRUE(d.Enabled(C::SessionGraph));
    // The recipe's button is not the session's.
    d.Click(C::RecipeGraph);
    EXPECT_EQ(ports.chartsOpened, 0);
    d.Click(C::SessionGraph);
    d.Click(C::SessionGraph);
    EXPECT_EQ(ports.chartsOpened, 1);
    EXPECT_EQ(ports.chartsShown, 1);
    d.Click(SimpleMashForm::kChartClosedNotice);
    d.Click(C::SessionGraph);
    EXPECT_EQ(ports.chartsOpened, 2);
    EXPECT_FALSE(d.End());
}

// The session's schedule with all four spikes: acid 104 F, protein 122 F,
// intermediate 140 F, saccharification 152 F and mash-out 168 F, all in use,
// spikes of 200, 170, 200 and 190 F water, heated by infusion, 10 lb in 10 qt.
// Each spike raises the mash from the rest before it, with the water so far:
//   Q1 = (122 - 104) x (2 + 10) / (200 - 122)          = 18 x 12 / 78      = 2.77
//   Q2 = (140 - 122) x (12 + 2.77) / (170 - 140)        = 18 x 14.77 / 30   = 8.86
//   Q3 = (152 - 140) x (14.77 + 8.86) / (200 - 152)     = 12 x 23.63 / 48   = 5.91
//   Q4 = (168 - 152) x (23.63 + 5.91) / (190 - 168)     = 16 x 29.54 / 22   = 21.48
// 39.02 qt added (9.76 gal); a mash of (10 + 39.02 + 3.2) / 4 = 13.06 gal,
// and the session's water needed counts (10 + 39.02) / 4 = 12.26 gal of
// mash water.
class SessionSpikesTest : public SessionSimpleMashTest {
protected:
    SessionSpikesTest() { MakeSpikes(); }

    void MakeSpikes()
    {
        ProgramState& s = *state;
        SimpleMashRecord& r = s.recipe.simpleMash;
        r.intermediateRest = {140, 15};
        r.mashOut = {168, 10};
        s.session.spikes.spikeTemperatureF = {200, 170, 200, 190};
        s.session.spikes.spikesOn = 1;
        LoadSimpleMashWorkingCopy(r, s.mash, s.recipe.mash);
    }
};

// Every rest, spike, water, heat type and grain input works the spikes, the
// water added, the mash volume and the session's mash water out again.
TEST_F(SessionSpikesTest, EveryInputWorksTheSpikesOutAgain)
{
    struct Case {
        const char* what;
        int ctrl;             // typed into, or clicked when `typed` is null
        const char* typed;
        float grainPounds;    // the recipe's grain when the input comes
        std::array<const char*, 4> spikes;
        const char* added;    // quarts
        const char* addedGallons;
        const char* volume;
        float mashGallons;    // the session's water needed
    };
    const Case cases[] = {
        // From acid 110: Q1 = 12 x 12 / 78 = 1.85, Q2 = 18 x 13.85 / 30 = 8.31, Q3 = 12 x 22.16 / 48 = 5.54,
        // Q4 = 16 x 27.70 / 22 = 20.14; 35.83 qt: (45.83 + 3.2) / 4 = 12.26
        {"acid temperature", C::AcidTemp, "110", 10.0f, {"  1.85", "  8.31", "  5.54", " 20.14"}, " 35.83", "  8.96",
         "12.26", 45.83f / 4},
        // Protein out of use: no Q1; Q2 from acid, 36 x 12 / 30 = 14.40, Q3 = 12 x 26.4 / 48 = 6.60,
        // Q4 = 16 x 33 / 22 = 24.00; 45 qt: (55 + 3.2) / 4 = 14.55
        {"protein minutes", C::ProteinMinutes, "0", 10.0f, {"  0.00", " 14.40", "  6.60", " 24.00"}, " 45.00",
         " 11.25", "14.55", 55.0f / 4},
        // Intermediate out of use: no Q2; Q3 from protein, 30 x 14.77 / 48 = 9.23, Q4 = 16 x 24 / 22 = 17.45;
        // 29.45 qt: (39.45 + 3.2) / 4 = 10.66
        {"intermediate minutes", C::IntermediateMinutes, "0", 10.0f, {"  2.77", "  0.00", "  9.23", " 17.45"},
         " 29.45", "  7.36", "10.66", 39.45f / 4},
        // Q3 = 14 x 23.63 / 46 = 7.19, Q4 = 14 x 30.82 / 22 = 19.61; 38.44 qt: (48.44 + 3.2) / 4 = 12.91
        {"saccharification temperature", C::SaccharificationTemp, "154", 10.0f,
         {"  2.77", "  8.86", "  7.19", " 19.61"}, " 38.44", "  9.61", "12.91", 48.44f / 4},
        // Q4 = 18 x 29.54 / 20 = 26.58; 44.12 qt: (54.12 + 3.2) / 4 = 14.33
        {"mash-out temperature", C::MashOutTemp, "170", 10.0f, {"  2.77", "  8.86", "  5.91", " 26.58"}, " 44.12",
         " 11.03", "14.33", 54.12f / 4},
        // Q1 = 18 x 12 / 58 = 3.72, Q2 = 18 x 15.72 / 30 = 9.43, Q3 = 12 x 25.16 / 48 = 6.29,
        // Q4 = 16 x 31.45 / 22 = 22.87; 42.32 qt: (52.32 + 3.2) / 4 = 13.88
        {"spike 1", C::SpikeTemp1, "180", 10.0f, {"  3.72", "  9.43", "  6.29", " 22.87"}, " 42.32", " 10.58",
         "13.88", 52.32f / 4},
        // Q2 = 18 x 14.77 / 40 = 6.65, Q3 = 12 x 21.42 / 48 = 5.35, Q4 = 16 x 26.77 / 22 = 19.47;
        // 34.24 qt: (44.24 + 3.2) / 4 = 11.86
        {"spike 2", C::SpikeTemp1 + 1, "180", 10.0f, {"  2.77", "  6.65", "  5.35", " 19.47"}, " 34.24", "  8.56",
         "11.86", 44.24f / 4},
        // Q3 = 12 x 23.63 / 38 = 7.46, Q4 = 16 x 31.09 / 22 = 22.61; 41.71 qt: (51.71 + 3.2) / 4 = 13.73
        {"spike 3", C::SpikeTemp1 + 2, "190", 10.0f, {"  2.77", "  8.86", "  7.46", " 22.61"}, " 41.71", " 10.43",
         "13.73", 51.71f / 4},
        // Q4 = 16 x 29.54 / 32 = 14.77; 32.31 qt: (42.31 + 3.2) / 4 = 11.38
        {"spike 4", C::SpikeTemp1 + 3, "200", 10.0f, {"  2.77", "  8.86", "  5.91", " 14.77"}, " 32.31", "  8.08",
         "11.38", 42.31f / 4},
        // 12 qt: Q1 = 18 x 14 / 78 = 3.23, Q2 = 18 x 17.23 / 30 = 10.34, Q3 = 12 x 27.57 / 48 = 6.89,
        // Q4 = 16 x 34.46 / 22 = 25.06; 45.52 qt: (57.52 + 3.2) / 4 = 15.18
        {"water", C::Water, "12", 10.0f, {"  3.23", " 10.34", "  6.89", " 25.06"}, " 45.52", " 11.38", "15.18",
         57.52f / 4},
        // 3.5 gal = 14 qt: Q1 = 18 x 16 / 78 = 3.69, Q2 = 18 x 19.69 / 30 = 11.82, Q3 = 12 x 31.51 / 48 = 7.88,
        // Q4 = 16 x 39.38 / 22 = 28.64; 52.03 qt: (66.03 + 3.2) / 4 = 17.31
        {"gallons", C::WaterShown, "3.5", 10.0f, {"  3.69", " 11.82", "  7.88", " 28.64"}, " 52.03", " 13.01",
         "17.31", 66.03f / 4},
        // 1.1 x 10 = 11 qt: Q1 = 18 x 13 / 78 = 3.00, Q2 = 18 x 16 / 30 = 9.60, Q3 = 12 x 25.6 / 48 = 6.40,
        // Q4 = 16 x 32 / 22 = 23.27; 42.27 qt: (53.27 + 3.2) / 4 = 14.12
        {"ratio", C::Ratio, "1.1", 10.0f, {"  3.00", "  9.60", "  6.40", " 23.27"}, " 42.27", " 10.57", "14.12",
         53.27f / 4},
        // Single step: Q4 alone, from saccharification with the dough-in water, 16 x 12 / 22 = 8.73; the other
        // three stay as they were. (18.73 + 3.2) / 4 = 5.48, and the water needed counts Q4 alone.
        {"single step", C::SingleStep, nullptr, 10.0f, {"  2.77", "  8.86", "  5.91", "  8.73"}, "  8.73", "  2.18",
         "5.48", 18.73f / 4},
        // Direct heat: the spikes are not poured; (10 + 3.2) / 4
        {"direct heat", C::Direct, nullptr, 10.0f, {"  2.77", "  8.86", "  5.91", " 21.48"}, " 39.02", "  9.76",
         "3.30", 10.0f / 4},
        // 12 lb at 1.0 qt/lb = 12 qt: Q1 = 18 x 14.4 / 78 = 3.32, Q2 = 18 x 17.72 / 30 = 10.63,
        // Q3 = 12 x 28.36 / 48 = 7.09, Q4 = 16 x 35.45 / 22 = 25.78; 46.83 qt: (58.83 + 3.84) / 4 = 15.67
        {"grain", SimpleMashForm::kMashRecalculatedNotice, nullptr, 12.0f, {"  3.32", " 10.63", "  7.09", " 25.78"},
         " 46.83", " 11.71", "15.67", 58.83f / 4},
    };
    const std::array<int, 4> amounts = {C::SpikeAmount1, C::SpikeAmount2, C::SpikeAmount3, C::SpikeAmount4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeSession();
        MakeSpikes();
        testing::SessionWaterFollowing following(*state);
        owner = &following;
        FormDriver d(Form());
        EXPECT_EQ(d.Text(C::SpikeAmount4), " 21.48");
        EXPECT_EQ(d.Text(C::MashVolume), "13.06");
        EXPECT_NEAR(state->session.waterUsage.mashWater, 49.02f / 4, 0.003f);
        state->recipe.grains[0].weight = c.grainPounds;
        if (c.typed != nullptr)
            d.Replace(c.ctrl, c.typed);
        else
            d.Click(c.ctrl);
        for (std::size_t i = 0; i < amounts.size(); ++i)
            EXPECT_EQ(d.Text(amounts[i]), c.spikes[i]) << "spike " << i + 1;
        EXPECT_EQ(d.Text(C::AddedWater), c.added);
        EXPECT_EQ(d.Text(C::AddedGallons), c.addedGallons);
        EXPECT_EQ(d.Text(C::MashVolume), c.volume);
        EXPECT_NEAR(state->session.waterUsage.mashWater, c.mashGallons, 0.003f);
        form.reset();
    }
}

// ---------------------------------------------------------------- strike water

class StrikeWaterFormTest : public ::testing::Test {
protected:
    StrikeWaterFormTest()
    {
        recipe->grains[0] = MakeGrain("Pale Malt", "US", 10.0f);
        recipe->grainCount = 1;
        schedule.mashType = SimpleMashType::SingleStep;
        schedule.acidRest = {104, 15};  // left out of a single-step mash
        schedule.saccharificationRest = {152, 60};
        recipe->mash.doughInWater = 12.5f;
        recipe->mash.grainTemp = 70;
    }
    using W = StrikeWaterForm::Ctrl;

    std::unique_ptr<CurrentRecipe> recipe = std::make_unique<CurrentRecipe>();
    SimpleMashSchedule schedule;
    LiveSettings live = MashSettings();
};

TEST_F(StrikeWaterFormTest, TheStrikeTemperatureOfTheFirstRestWithAndWithoutThermalMass)
{
    StrikeWaterForm form(schedule, *recipe, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(W::DesiredTemp), "152");
    EXPECT_EQ(d.Text(W::GrainTemp), "70");
    EXPECT_EQ(d.Text(W::GrainWeight), " 10.00");
    EXPECT_EQ(d.Text(W::Water), " 12.50");
    EXPECT_EQ(d.Text(W::ThermalMass), " 0.00");
    // 0.2 / 1.25 x 82 + 152.
    EXPECT_EQ(d.Text(W::Strike), "165");
    // 0.16 x 92 + 152 = 166.7.
    d.Replace(W::GrainTemp, "60");
    EXPECT_EQ(d.Text(W::Strike), "166");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Strike(), 166);
    EXPECT_EQ(recipe->mash.grainTemp, 60);

    recipe->mash.grainTemp = 70;
    live.tunThermalMass = 0.5f;
    StrikeWaterForm massive(schedule, *recipe, live);
    FormDriver m(massive);
    // 165 + 2 x 0.05 x 165.
    EXPECT_EQ(m.Text(W::Strike), "181");
    m.Replace(W::GrainTemp, "50");
    EXPECT_EQ(m.Cancel(), 0);
    EXPECT_EQ(recipe->mash.grainTemp, 70);
}

TEST_F(StrikeWaterFormTest, WithoutWaterThereIsNoStrikeTemperature)
{
    recipe->mash.doughInWater = 0.0f;
    StrikeWaterForm form(schedule, *recipe, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(W::Strike), "N/A");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Strike(), std::nullopt);

    // No grain but water: the strike water is the desired temperature.
    recipe->mash.doughInWater = 12.5f;
    recipe->grainCount = 0;
    StrikeWaterForm dry(schedule, *recipe, live);
    FormDriver g(dry);
    EXPECT_EQ(g.Text(W::Strike), "152");
}

TEST_F(StrikeWaterFormTest, CelsiusShowsAndTakesWholeDegrees)
{
    live.fahrenheit = 0;
    schedule = SimpleMashSchedule{};  // no rest in use: 155 F
    StrikeWaterForm form(schedule, *recipe, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(W::StrikeUnitLabel), "Degrees C");
    EXPECT_EQ(d.Text(W::DesiredTemp), "68");
    d.Replace(W::GrainTemp, "25");
    d.Leave(W::GrainTemp);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(recipe->mash.grainTemp, 77);
    // 0.16 x (155 - 77) + 155 = 167 F, shown as 75 C.
    EXPECT_EQ(form.Strike(), 167);
    EXPECT_EQ(d.Text(W::Strike), "75");
}

TEST_F(StrikeWaterFormTest, ThePrintoutShowsBothUnitSystems)
{
    StrikeWaterForm form(schedule, *recipe, live);
    FormDriver d(form);
    d.Click(W::Print);
    ASSERT_EQ(d.PrintRequests(), 1);
    RecordingPrinterChooser printers;
    PrintState print;
    form.Print(print, printers);
    const std::string log = printers.recording.Log();
    for (const char* text : {"Kettrel - Brewing Session Dough In Strike Water Calculation", "Tun Thermal Mass:",
                             "0.000", "Total Grain:", "10.00", "4.54", "Total Water:", "12.50", "QTS", "11.83",
                             "Water/Grain Ratio:", "1.25", "2.61", "Desired Mash Temp:", "152.00", "66.67",
                             "Grain Temp:", "70.00", "21.11", "Shoud Be", "165.00", "Degrees Fahrenheit", "73.89",
                             "Total Mash Volume:", "3.93", "14.86"})
        EXPECT_NE(log.find(text), std::string::npos) << text;

    RecordingPrinterChooser plain;
    PrintStrikeWaterCalculation(print, plain, live, 152.0f, 70.0f, 0.0f, 12.5f, std::nullopt, 0.0f, false);
    const std::string bare = plain.recording.Log();
    EXPECT_NE(bare.find("Kettrel - Dough In Strike Water Calculation"), std::string::npos);
    EXPECT_EQ(bare.find("Brewing Session"), std::string::npos);
    // Without grain the ratio is 0 and 0, and there is no mash volume.
    const auto between = [&bare](const char* from, const char* to) {
        const std::size_t start = bare.find(from);
        return bare.substr(start, bare.find(to, start) - start);
    };
    const std::string ratio = between("Water/Grain Ratio:", "Desired Mash Temp:");
    int zeros = 0;
    for (std::size_t at = ratio.find("\"0.00\""); at != std::string::npos; at = ratio.find("\"0.00\"", at + 1))
        ++zeros;
    EXPECT_EQ(zeros, 2) << ratio;
    EXPECT_NE(between("Total Mash Volume:", "Liters").find("\"0.00\""), std::string::npos);
    EXPECT_NE(bare.find("N/A"), std::string::npos);

    RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    EXPECT_EQ(PrintStrikeWaterCalculation(print, cancelled, live, 152.0f, 70.0f, 10.0f, 12.5f, 165.0f, 0.0f, true),
              0);
    EXPECT_TRUE(cancelled.Pages().empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
