/*
 * Tests the session efficiency form, which records a volume and gravity and shows the mash
 * efficiency they imply against the recipe's potential points. The fixture sets up a 5-gallon
 * all-grain recipe. Start then builds the form over the state and fake readings and wraps it in a
 * FormDriver that types into, clicks and reads its controls. The form fills in missing recorded
 * values when built; Cancel restores what it changed, while the close box and OK keep it. The
 * hydrometer and refractometer buttons go through FakeSessionReadings, and the last test checks
 * the targets against SessionPreBoilForm over the same state.
 */
#include "session/session_efficiency_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/form_field.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/units.h"
#include "session/session_pre_boil_form.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/fake_session_readings.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeSessionReadings;
using testing::FormDriver;
using testing::MakeGrain;
using C = SessionEfficiencyForm::Ctrl;

// An all-grain session of 5 gallons whose 10 lb of grain at 1.030 give 60
// points at full extraction, brewed for 72 % efficiency.
class EfficiencyPage : public ::testing::Test {
protected:
    // 10 lb at 1.030 gives 300 gravity points over 5 gallons, which is 60 points; 72 % of them is
    // the 43.2 stored as ogPoints.
    EfficiencyPage() : state(std::make_unique<ProgramState>())
    {
        DefaultSystemSettings(state->settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(*state), true);
        state->liveSettings.usFluidUnits = 1;
        state->liveSettings.professionalMode = 0;
        state->liveSettings.coolingShrinkage = 0.04f;
        CurrentRecipe& r = state->recipe;
        r.batchSize = 5.0f;
        r.wortSize = 5.0f;
        r.efficiency = 0.72f;
        r.ogPoints = 43.2f;
        r.boilMinutes = 60;
        r.grainCount = 1;
        r.grains[0] = MakeGrain("Pale Malt", "US", 10.0f, 1.030f);
        state->session.measuredOg = 1.046f;
    }

    // Each call builds a new form and driver over the current state and drops the previous pair,
    // so a test can rearrange the state and call Start again to see how the form starts.
    FormDriver& Start()
    {
        form = std::make_unique<SessionEfficiencyForm>(state->recipe, state->session, state->waterNeededResults,
                                                       state->liveSettings, readings);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }

    // 5 gallons at 1.048 in the kettle.
    void Record(float gallons = 5.0f, float og = 1.048f)
    {
        state->session.recordedVolume = gallons;
        state->session.recordedOg = og;
    }

    // The state and fake readings are declared before the form and driver, so they are destroyed
    // after them.
    std::unique_ptr<ProgramState> state;
    FakeSessionReadings readings;
    std::unique_ptr<SessionEfficiencyForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(EfficiencyPage, NothingRecordedStartsFromTheBatchAndTheMeasuredGravity)
{
    FormDriver& d = Start();
    // Opening the form with nothing recorded writes the batch size and the measured gravity into
    // the session's recorded fields.
    EXPECT_FLOAT_EQ(state->session.recordedVolume, 5.0f);
    EXPECT_FLOAT_EQ(state->session.recordedOg, 1.046f);
    EXPECT_EQ(d.Text(C::RecordedVolume), "  5.00");
    EXPECT_EQ(d.Text(C::RecordedOg), "1.046");
    EXPECT_EQ(d.Text(C::RecordedPlato), PlatoFieldText(SgToPlato(1.046f), 0, state->liveSettings));
    // Cancel leaves nothing recorded.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(state->session.recordedVolume, 0.0f);
    EXPECT_EQ(state->session.recordedOg, 0.0f);

    // Without a measured gravity the recipe's; without a batch size 1 gallon.
    state->session.measuredOg = 1.0f;
    state->recipe.batchSize = 0.0f;
    Start();
    EXPECT_FLOAT_EQ(state->session.recordedOg, 1.0432f);
    EXPECT_FLOAT_EQ(state->session.recordedVolume, 1.0f);
}

TEST_F(EfficiencyPage, AllGrainMeasuredInTheKettle)
{
    Record();
    FormDriver& d = Start();
    EXPECT_EQ(d.Text(C::RecipeEfficiency), "72");
    EXPECT_EQ(d.Text(C::PotentialPoints), "60.0");
    EXPECT_EQ(d.Text(C::PotentialMashPoints), "60.0");
    EXPECT_EQ(d.Text(C::PotentialFixedPoints), "0.0");
    EXPECT_EQ(d.Text(C::ExpectedPoints), "43.2");
    EXPECT_EQ(d.Text(C::ExpectedMashPoints), "43.2");
    // 1.048 recorded over 5 gallons for a 5-gallon batch gives 48 actual points, and 48 of the 60
    // possible is the 80 % shown.
    EXPECT_EQ(d.Text(C::ActualMashPoints), "48.0");
    EXPECT_EQ(d.Text(C::Efficiency), "80");
    EXPECT_NEAR(form->EfficiencyShown(), 0.8f, 1e-5f);

    EXPECT_TRUE(d.Checked(C::InKettle));
    EXPECT_FALSE(d.Checked(C::InFermenter));
    EXPECT_EQ(d.Text(C::Note), SessionEfficiencyForm::kKettleNote);
    // Losses count only when measuring in the fermenter, so in the kettle their field is disabled
    // and shows zero.
    EXPECT_FALSE(d.Enabled(C::Losses));
    EXPECT_FALSE(d.Enabled(C::LossesLabel));
    EXPECT_EQ(d.Text(C::Losses), "  0.00");
    EXPECT_EQ(d.Text(C::Total), "  5.00");

    EXPECT_EQ(d.Text(C::RecordedVolumeLabel), "Recorded Volume (GAL):");
    EXPECT_EQ(d.Text(C::PostBoilVolumeLabel), "Target Volume (GAL):");
    EXPECT_EQ(d.Text(C::FirstPointsLabel), "Total Points:");
    EXPECT_EQ(d.Text(C::LastPointsLabel), "Points From Extract/Sugar:");
    EXPECT_EQ(d.Text(C::ActualPointsLabel), "Actual Points From Mash:");
    EXPECT_FALSE(d.Enabled(C::Print));
    EXPECT_TRUE(d.Enabled(C::Refractometer));
}

TEST_F(EfficiencyPage, ExtractPointsComeOffTheRecordedAndThePotentialPoints)
{
    // 50 points of grain and 20 of sugar; 60 recorded.
    CurrentRecipe& r = state->recipe;
    r.grainCount = 2;
    r.grains[0] = MakeGrain("Pale Malt", "US", 10.0f, 1.025f);
    // 2.174 lb at 46 points is about 100 point-pounds, or 20 points over 5 gallons; 10 lb at 25
    // points gives the grain's 50.
    r.grains[1] = MakeGrain("Corn Sugar", "US", 2.174f, 1.046f);
    r.grains[1].malt.type = kMaltTypeSugar;
    Record(5.0f, 1.060f);
    FormDriver& d = Start();
    EXPECT_EQ(d.Text(C::PotentialPoints), "70.0");
    EXPECT_EQ(d.Text(C::PotentialFixedPoints), "20.0");
    EXPECT_EQ(d.Text(C::ExpectedPoints), "56.0");  // 50 x 0.72 + 20
    EXPECT_EQ(d.Text(C::ExpectedMashPoints), "36.0");
    EXPECT_EQ(d.Text(C::ExpectedFixedPoints), "20.0");
    // The 20 fixed points come off the recorded 60, leaving 40 from the mash, which is 80 % of the
    // 50 possible.
    EXPECT_EQ(d.Text(C::ActualMashPoints), "40.0");
    EXPECT_EQ(d.Text(C::Efficiency), "80");

    // Nothing to mash: no mash efficiency.
    r.grainCount = 1;
    r.grains[0] = r.grains[1];
    FormDriver& extract = Start();
    EXPECT_EQ(extract.Text(C::Efficiency), "0");
}

TEST_F(EfficiencyPage, MeasuredInTheFermenterTheLossesLessShrinkageCount)
{
    Record();
    state->session.waterUsage.kettleDeadspace = 0.25f;
    state->session.waterUsage.chillerLoss = 0.25f;
    FormDriver& d = Start();
    d.Click(C::InFermenter);
    EXPECT_EQ(state->session.measuredInFermenter, 1);
    EXPECT_TRUE(d.Checked(C::InFermenter));
    EXPECT_FALSE(d.Checked(C::InKettle));
    EXPECT_EQ(d.Text(C::Note), SessionEfficiencyForm::kFermenterNote);
    EXPECT_TRUE(d.Enabled(C::Losses));
    EXPECT_TRUE(d.Enabled(C::LossesLabel));
    // The 0.25 kettle deadspace plus the 0.25 chiller loss makes 0.5, and less the 4 % cooling
    // shrinkage that gives 0.48.
    EXPECT_EQ(d.Text(C::Losses), "  0.48");
    EXPECT_EQ(d.Text(C::Total), "  5.48");
    EXPECT_EQ(d.Text(C::Efficiency), "88");  // 5.48 x 48 / 5 of 60

    d.Click(C::InKettle);
    EXPECT_EQ(state->session.measuredInFermenter, 0);
    EXPECT_EQ(d.Text(C::Total), "  5.00");
    EXPECT_EQ(d.Text(C::Efficiency), "80");
}

TEST_F(EfficiencyPage, CancelRestoresTheThreeValuesAndTheCloseBoxKeepsThem)
{
    // The same edits run twice, once ended by Cancel and once by the close box.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "close box");
        Record();
        state->session.measuredInFermenter = 0;
        FormDriver& d = Start();
        d.Replace(C::RecordedVolume, "5.5");
        d.Replace(C::RecordedOg, "1.052");
        d.Click(C::InFermenter);
        if (cancel) {
            EXPECT_EQ(d.Cancel(), 0);
            EXPECT_FLOAT_EQ(state->session.recordedVolume, 5.0f);
            EXPECT_FLOAT_EQ(state->session.recordedOg, 1.048f);
            EXPECT_EQ(state->session.measuredInFermenter, 0);
        } else {
            // The close box keeps the edits, and End then returns 0, as Cancel does.
            d.Click(C::CloseBox);
            EXPECT_EQ(d.End(), 0);
            EXPECT_FLOAT_EQ(state->session.recordedVolume, 5.5f);
            EXPECT_FLOAT_EQ(state->session.recordedOg, 1.052f);
            EXPECT_EQ(state->session.measuredInFermenter, 1);
        }
    }
    FormDriver& d = Start();
    // OK returns 1, unlike Cancel and the close box.
    EXPECT_EQ(d.Ok(), 1);
}

TEST_F(EfficiencyPage, TheGravityTypedInEitherScaleGivesTheOther)
{
    Record();
    FormDriver& d = Start();
    d.Replace(C::RecordedPlato, "12.5");
    // Leaving the Plato field turns it into the gravity and recomputes the efficiency.
    d.Leave(C::RecordedPlato);
    EXPECT_FLOAT_EQ(state->session.recordedOg, PlatoToSg(12.5f));
    EXPECT_EQ(d.Text(C::RecordedOg), SgFieldText(PlatoToSg(12.5f), 0, state->liveSettings));
    const std::string efficiency = d.Text(C::Efficiency);
    EXPECT_NE(efficiency, "80");

    // Below 1.000 nothing is taken.
    d.Replace(C::RecordedOg, "0.998");
    d.Leave(C::RecordedOg);
    EXPECT_FLOAT_EQ(state->session.recordedOg, PlatoToSg(12.5f));
    EXPECT_EQ(d.Text(C::Efficiency), efficiency);

    // Replacing the gravity updates the Plato field without leaving the field.
    d.Replace(C::RecordedOg, "1.048");
    EXPECT_EQ(d.Text(C::RecordedPlato), PlatoFieldText(SgToPlato(1.048f), 0, state->liveSettings));
    EXPECT_EQ(d.Text(C::Efficiency), "80");
}

TEST_F(EfficiencyPage, TheVolumeIsTypedInTheUnitShown)
{
    state->liveSettings.usFluidUnits = 0;
    Record();
    FormDriver& d = Start();
    EXPECT_EQ(d.Text(C::RecordedVolumeLabel), "Recorded Volume (L):");
    EXPECT_EQ(d.Text(C::NeededVolumeLabel), "Target Volume (L):");
    // 5 US gallons show as 18.93 litres, and a typed value is turned back into gallons before it
    // is stored.
    EXPECT_EQ(d.Text(C::RecordedVolume), " 18.93");
    d.Replace(C::RecordedVolume, "20");
    EXPECT_FLOAT_EQ(state->session.recordedVolume, DisplayToGallons(20.0f, state->liveSettings));
    EXPECT_EQ(d.Text(C::Total), " 20.00");

    state->liveSettings.professionalMode = 1;
    // Professional mode switches the volume labels to hectolitres, or to barrels with US units.
    EXPECT_EQ(Start().Text(C::RawVolumeLabel), "Target Volume (hL):");
    state->liveSettings.usFluidUnits = 1;
    EXPECT_EQ(Start().Text(C::RecordedVolumeLabel), "Recorded Volume (BBL):");
}

TEST_F(EfficiencyPage, HydroCalcTakesTheCorrectedGravity)
{
    Record();
    FormDriver& d = Start();
    readings.corrected = 1.050f;
    d.Click(C::HydroCalc);
    // HydroCalc hands the recorded gravity to the hydrometer dialog and takes the corrected 1.050;
    // 50 of 60 points rounds to 83 %.
    EXPECT_EQ(readings.hydrometerStarts, (std::vector<float>{1.048f}));
    EXPECT_FLOAT_EQ(state->session.recordedOg, 1.050f);
    EXPECT_EQ(d.Text(C::RecordedOg), "1.050");
    EXPECT_EQ(d.Text(C::Efficiency), "83");
    // With no corrected value, the recorded gravity stays at 1.050.
    readings.corrected.reset();
    d.Click(C::HydroCalc);
    EXPECT_FLOAT_EQ(state->session.recordedOg, 1.050f);

    // The refractometer dialog writes the gravity into the session itself, and the form shows the
    // new value after the dialog returns true.
    readings.refractDialog = [this](SessionRefractometerDialog) {
        state->session.recordedOg = 1.048f;
        return true;
    };
    FormDriver& again = Start();
    again.Click(C::Refractometer);
    EXPECT_EQ(readings.refractReadings, (std::vector<SessionRefractometerDialog>{SessionRefractometerDialog::EfficiencyOg}));
    EXPECT_EQ(again.Text(C::RecordedOg), "1.048");
    EXPECT_EQ(again.Text(C::Efficiency), "80");
}

TEST_F(EfficiencyPage, TheTargetsAreThePreBoilCalculatorsAndFollowTheWaterNeeded)
{
    Record();
    FormDriver& d = Start();
    EXPECT_EQ(d.Text(C::PostBoilVolume), "  5.00");
    // The post-boil targets are the batch size and the recipe's 1.0432.
    EXPECT_EQ(d.Text(C::PostBoilSg), SgFieldText(1.0432f, 0, state->liveSettings));
    // No water recorded: no wort in the kettle, so no target.
    EXPECT_EQ(d.Text(C::NeededVolume), "N/A");
    EXPECT_EQ(d.Text(C::NeededSg), "N/A");

    // The water-needed computation ran: the page shows it again.
    WaterUsageRecord& usage = state->session.waterUsage;
    usage.mashWater = 3.5f;
    usage.spargeAmount = 4.0f;
    usage.grainWeight = 10.0f;
    usage.evaporationRate = 10.0f;
    state->recipe.efficiency = 0.75f;
    d.Click(C::Recompute);
    EXPECT_EQ(d.Text(C::RecipeEfficiency), "75");

    // A pre-boil form over the same state supplies the values the efficiency page must match.
    SessionPreBoilForm calculator(state->recipe, state->session, state->waterNeededResults, state->liveSettings);
    FormDriver shown(calculator);
    using P = SessionPreBoilForm::Ctrl;
    for (const auto& [mine, theirs] : {std::pair{C::NeededVolume, P::WaterNeededSize},
                                       std::pair{C::RawVolume, P::PreBoilSize}}) {
        EXPECT_NE(d.Text(mine), "N/A") << mine;
        // The volumes are compared as numbers, not as texts.
        EXPECT_FLOAT_EQ(ShownFieldValue(d.Text(mine)), ShownFieldValue(shown.Text(theirs))) << mine;
    }
    EXPECT_EQ(d.Text(C::NeededSg), shown.Text(P::WaterNeededSg));
    EXPECT_EQ(d.Text(C::RawPlato), shown.Text(P::PreBoilPlato));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
