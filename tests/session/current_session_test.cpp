/*
 * Tests the current-session model. It covers NewSession resetting a recipe and session to defaults
 * taken partly from the settings, and the snapshot change test that decides whether a session is
 * unchanged. It also covers the water figures a session derives from the recipe, hydrometer and
 * refractometer alcohol figures, and a month-name date text. The fixture keeps a ProgramState on
 * the heap with a scratch program folder and refractometer calibration, then opens a new session.
 * Change tests follow one order: arrange the session, call TakeSessionSnapshot on the state's
 * parts, edit it, then ask SessionUnchanged.
 */
#include "model/current_session.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "base/numeric.h"
#include "calculators/refractometer.h"
#include "mash/step_mash.h"
#include "model/alcohol.h"
#include "model/current_recipe.h"
#include "model/gravity.h"
#include "session/session_figures.h"
#include "session/session_window.h"
#include "shell/program_state.h"
#include "support/recipe_builders.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MakeGrain;
using testing::MakeHop;
using testing::TempFolder;

// The tests below add this 14.5 Zeiss water reading to net Zeiss readings before handing them to
// AlcoholAndExtracts, so their expected figures depend on this value.
LiveSettings RefractometerCalibration()
{
    LiveSettings live;
    live.brixFactor = 1.04f;
    live.zeissWaterReading = 14.5f;
    live.brixWaterReading = 0.0f;
    live.riWater = 1.33299f;
    live.grainAbsorption = 0.2f;
    live.coolingShrinkage = 0.04f;
    return live;
}

// A program state with a new session, on the heap (the state holds whole
// documents), its program folder a scratch folder.
class SessionTest : public ::testing::Test {
protected:
    // The grain temperature and thermal mass go into both the settings block and the live settings
    // before NewSessionFromSettings runs, because the new session's mash takes them from the
    // block.
    SessionTest() : state(std::make_unique<ProgramState>())
    {
        state->programFolder = folder.Path() + "/";
        state->settingsBlock.tunThermalMass = 0.3f;
        state->settingsBlock.defaultGrainTemp = 72.0f;
        state->liveSettings = RefractometerCalibration();
        state->liveSettings.defaultGrainTemp = 72.0f;
        state->liveSettings.tunThermalMass = 0.3f;
        NewSessionFromSettings();
    }

    // Passes the state's own recipe, session and their snapshots, so a test can call it again to
    // reset everything between cases.
    void NewSessionFromSettings()
    {
        NewSession(state->recipe, state->recipeSnapshot, state->session, state->sessionSnapshot,
                   state->settingsBlock, state->liveSettings);
    }

    TempFolder folder;
    std::unique_ptr<ProgramState> state;
};

TEST_F(SessionTest, NewSessionStartsFromTheSessionDefaults)
{
    CurrentRecipe& r = state->recipe;
    CurrentSession& s = state->session;
    // Leave traces of an earlier document everywhere.
    SetText(r.name, "Old");
    ASSERT_TRUE(InsertHopEntry(r, 0, MakeHop("Fuggle", 1.0f, 60)));
    ASSERT_TRUE(InsertGrainEntry(r, 0, MakeGrain("Pale", "UK", 9.0f)));
    // Copying the grain into the recipe snapshot lets the test see that NewSession clears the
    // snapshot as well as the live recipe.
    state->recipeSnapshot.grains[0] = r.grains[0];
    r.ogPoints = 48.0f;
    r.recipeType = kRecipeExtract;
    r.useStepMash = 1;
    r.efficiencyMethod = 2;
    r.mashWaterRatio = 1.5f;
    r.simpleMash.mashType = SimpleMashType::Decoction;
    r.mash.stepCount = 3;
    SetText(s.headBrewer, "Anna");
    s.brewDay = 3;
    s.measuredOg = 1.060f;
    s.notes.slots[0][0] = 'a';
    s.notes.slots[3][0] = 'd';
    s.notes.slots[4][0] = 'e';
    s.fermentation.primaryDays = 7;
    s.fermentation.secondaryDays = 14;
    s.fermentation.primaryTempF = 66;
    s.bottling.co2Volumes = 2.5f;
    s.spikes.spikesOn = 1;
    s.spikes.spikeQuarts[2] = 3.0f;
    s.waterUsage.spargeAmount = 4.0f;
    s.waterWork.saltAmounts[kSaltChalk] = 1.0f;
    s.waterWork.target.calcium = 50.0f;
    s.waterWork.dilution = 0.5f;
    s.spargeQuarts = 12.0f;
    s.spargeGallons = 3.0f;
    s.recordedVolume = 5.0f;
    s.measuredInFermenter = 1;
    s.useRefractometer = 1;
    s.runningsRefractMemo = {2.0f, 3.0f};
    s.refractometerReadings.netZeiss = 20.0f;
    s.extension.values[14] = 1.0f;
    s.inventoryFinalized = 1;
    state->sessionSnapshot.recordedOg = 1.05f;
    state->sessionSnapshot.measuredInFermenter = 1;

    // This block's sizes, grain temperature and thermal mass differ from the fixture's, so each
    // expected value below shows whether NewSession took it from the block or used its own
    // default.
    SettingsBlock block;
    block.defaultBatchSize = 10.0f;
    block.defaultWortSize = 12.0f;
    block.defaultGrainTemp = 80.9f;
    block.tunThermalMass = 0.25f;
    block.stepMashByDefault = 1;
    LiveSettings live = state->liveSettings;
    live.defaultGrainTemp = block.defaultGrainTemp;
    live.stepMashByDefault = 1;
    NewSession(r, state->recipeSnapshot, s, state->sessionSnapshot, block, live);

    EXPECT_EQ(TextOf(r.name), "");
    EXPECT_EQ(r.hopCount, 0);
    EXPECT_EQ(r.grainCount, 0);
    EXPECT_EQ(TextOf(r.hops[0].hop.name), "");
    EXPECT_EQ(TextOf(state->recipeSnapshot.grains[0].malt.name), "");
    // The block's default batch and wort sizes of 10 and 12 are not taken; both recipe sizes come
    // back as 5.
    EXPECT_EQ(r.wortSize, 5.0f);
    EXPECT_EQ(r.batchSize, 5.0f);
    EXPECT_EQ(r.efficiency, 0.85f);
    EXPECT_EQ(r.boilMinutes, 60);
    EXPECT_EQ(r.targetIbu, 35);
    EXPECT_EQ(r.ogPoints, 0.0f);
    EXPECT_EQ(r.recipeType, kRecipeAllGrain);
    EXPECT_EQ(r.useStepMash, 0);
    EXPECT_EQ(r.efficiencyMethod, 2);  // the method stays
    EXPECT_EQ(r.mashWaterRatio, 0.0f);
    EXPECT_EQ(r.simpleMash.mashType, SimpleMashType::SingleStep);
    EXPECT_EQ(r.mash.stepCount, 0);
    // The block's 80.9 arrives as 80, so the grain temperature is cut to a whole number, not
    // rounded; the thermal mass is copied as it is.
    EXPECT_EQ(r.mash.grainTemp, 80);
    EXPECT_EQ(r.mash.thermalMass, 0.25f);

    EXPECT_EQ(TextOf(s.headBrewer), "");
    EXPECT_EQ(s.brewDay, 0);
    // A new session's gravities and pH start from fixed non-zero values, not from zero.
    EXPECT_EQ(s.measuredOg, 1.010f);
    EXPECT_EQ(s.measuredFg, 1.012f);
    EXPECT_EQ(s.runningsStoppedAt, 1.010f);
    EXPECT_EQ(s.wortPh, 5.5f);
    EXPECT_EQ(s.notes.slots[0][0], '\0');
    EXPECT_EQ(s.notes.slots[3][0], '\0');
    EXPECT_EQ(s.notes.slots[4][0], 'e');  // the fifth slot is left
    EXPECT_EQ(s.fermentation.primaryDays, 0);
    EXPECT_EQ(s.fermentation.secondaryDays, 0);
    // The primary temperature and the CO2 volumes survive NewSession, while the day counts beside
    // them are cleared.
    EXPECT_EQ(s.fermentation.primaryTempF, 66);
    EXPECT_EQ(s.bottling.co2Volumes, 2.5f);
    EXPECT_EQ(s.spikes.spikesOn, 0);
    EXPECT_EQ(s.spikes.spikeQuarts[2], 0.0f);
    EXPECT_EQ(s.waterUsage.spargeAmount, 0.0f);
    EXPECT_EQ(s.waterWork.saltAmounts[kSaltChalk], 0.0f);
    EXPECT_EQ(s.waterWork.target.calcium, 0.0f);
    EXPECT_EQ(s.waterWork.dilution, 0.0f);
    EXPECT_EQ(s.spargeQuarts, 0.0f);
    EXPECT_EQ(s.spargeGallons, 0.0f);
    EXPECT_EQ(s.recordedVolume, 0.0f);
    EXPECT_EQ(s.measuredInFermenter, 0);
    EXPECT_EQ(s.useRefractometer, 0);
    EXPECT_EQ(s.runningsRefractMemo.netZeiss, 0.0f);
    EXPECT_EQ(s.refractometerReadings.netZeiss, 0.0f);
    EXPECT_EQ(s.extension.values[14], 0.0f);
    EXPECT_EQ(s.inventoryFinalized, 0);
    // The session snapshot is cleared along with the session.
    EXPECT_EQ(state->sessionSnapshot.recordedOg, 0.0f);
    EXPECT_EQ(state->sessionSnapshot.measuredInFermenter, 0);
}

TEST_F(SessionTest, SnapshotMakesTheSessionUnchanged)
{
    state->session.measuredOg = 1.048f;
    state->session.brewYear = 2024;
    // TakeSessionSnapshot works on the parts gathered from the whole state, while SessionUnchanged
    // compares just the session against its snapshot.
    TakeSessionSnapshot(SessionDocumentPartsOf(*state));
    EXPECT_TRUE(SessionUnchanged(state->session, state->sessionSnapshot));
}

// A session read or computed with a figure that is not a number must not
// ask to be saved when it is closed untouched.
TEST_F(SessionTest, AFigureThatIsNotANumberEqualsItsUntouchedCopy)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CurrentSession& s = state->session;
    s.measuredOg = nan;
    s.runningsStoppedAt = nan;
    s.recordedVolume = nan;
    s.refractometerReadings.netZeiss = nan;
    s.fermentation.amountPitched = nan;
    s.bottling.beerGallons[2] = nan;
    s.spikes.spikeQuarts[1] = nan;
    s.wortPh = nan;
    s.waterUsage.otherLoss = nan;
    s.waterWork.yourWater.sulfate = nan;
    s.waterWork.saltAmounts[kSaltGypsum] = nan;
    s.waterWork.dilution = nan;
    s.extension.values[14] = nan;
    // Under IEEE arithmetic a NaN never equals itself, so a field-by-field == would report each of
    // these fields as changed. The test expects SessionUnchanged to treat two NaNs in the same
    // field as equal, in plain, nested and array fields alike.
    TakeSessionSnapshot(SessionDocumentPartsOf(*state));
    EXPECT_TRUE(SessionUnchanged(s, state->sessionSnapshot));

    // Replacing a NaN with a number still counts as a change.
    s.waterWork.dilution = 0.25f;
    EXPECT_FALSE(SessionUnchanged(s, state->sessionSnapshot));
}

TEST_F(SessionTest, GravitiesCompareInPlatoWithinAHundredth)
{
    struct Case {
        const char* name;
        // A pointer to a float member, so one loop can set, snapshot and change any of the
        // session's gravity fields.
        float CurrentSession::*field;
        float before, after;
        bool unchanged;
    };
    // The cases bracket the tolerance. A step of 0.00002 in gravity stays within a hundredth of a
    // degree Plato and counts as unchanged, while a step of 0.0001 goes past it. The runnings
    // figure is checked only on the changed side.
    const Case cases[] = {
        {"measured OG, 1.05000 to 1.05002", &CurrentSession::measuredOg, 1.05000f, 1.05002f, true},
        {"measured OG, 1.0500 to 1.0501", &CurrentSession::measuredOg, 1.0500f, 1.0501f, false},
        {"measured FG, 1.01000 to 1.01002", &CurrentSession::measuredFg, 1.01000f, 1.01002f, true},
        {"measured FG, 1.0100 to 1.0101", &CurrentSession::measuredFg, 1.0100f, 1.0101f, false},
        {"runnings, 1.0100 to 1.0101", &CurrentSession::runningsStoppedAt, 1.0100f, 1.0101f, false},
        {"recorded OG, 1.05000 to 1.05002", &CurrentSession::recordedOg, 1.05000f, 1.05002f, true},
        {"recorded OG, 1.0500 to 1.0501", &CurrentSession::recordedOg, 1.0500f, 1.0501f, false},
    };
    for (const Case& c : cases) {
        state->session.*c.field = c.before;
        TakeSessionSnapshot(SessionDocumentPartsOf(*state));
        state->session.*c.field = c.after;
        EXPECT_EQ(SessionUnchanged(state->session, state->sessionSnapshot), c.unchanged) << c.name;
        // Putting the field back keeps each case from leaving its value in the session for the
        // later cases.
        state->session.*c.field = c.before;
    }
}

TEST_F(SessionTest, ChangeTestComparesTheStoredSessionFields)
{
    struct Case {
        const char* name;
        std::function<void(CurrentSession&)> edit;
        bool unchanged;
    };
    // The first group edits fields the change test leaves out, so editing them alone must not mark
    // the session as changed. Each case in the second group edits one compared field, so each must
    // mark it.
    const Case cases[] = {
        // Not part of the comparison.
        {"bottling date", [](CurrentSession& s) { s.bottling.bottlingDay = 5; s.bottling.bottlingYear = 2025; }, true},
        {"original extract reading", [](CurrentSession& s) { s.refractometerReadings.originalExtract = 12.0f; }, true},
        {"sparge water", [](CurrentSession& s) { s.spargeQuarts = 16.0f; s.spargeGallons = 4.0f; }, true},
        {"recipe-derived water figures", [](CurrentSession& s) { s.waterUsage.grainWeight = 11.0f; s.waterUsage.mashRatio = 2.0f; }, true},
        {"unstored water records", [](CurrentSession& s) {
             s.waterWork.target.calcium = 80.0f;
             s.waterWork.totals.sulfate = 20.0f;
             // The reserved salt's contributions are outside the comparison, while the chalk
             // contribution and the reserved salt amount further down are compared.
             s.waterWork.saltContributions[kSaltReserved].calcium = 3.0f;
         }, true},
        {"text after a note's end", [](CurrentSession& s) { s.notes.slots[1][100] = 'x'; }, true},
        {"extension spare room", [](CurrentSession& s) { s.extension.spare[7] = 1; }, true},
        {"refractometer memos", [](CurrentSession& s) { s.runningsRefractMemo = {3.0f, 12.0f}; }, true},
        {"file path", [](CurrentSession& s) { s.filePath = "/tmp/x.brw"; }, true},
        // Compared.
        {"refractometer used", [](CurrentSession& s) { s.useRefractometer = 1; }, false},
        {"net Zeiss reading", [](CurrentSession& s) { s.refractometerReadings.netZeiss = 20.0f; }, false},
        {"final Plato reading", [](CurrentSession& s) { s.refractometerReadings.finalPlato = 3.0f; }, false},
        {"fermentation temperature unit", [](CurrentSession& s) { s.fermentation.secondaryTempUnit = 1; }, false},
        {"assistant brewer", [](CurrentSession& s) { SetText(s.assistantBrewer, "Ben"); }, false},
        {"brewing month", [](CurrentSession& s) { s.brewMonth = 4; }, false},
        {"recorded volume", [](CurrentSession& s) { s.recordedVolume = 5.01f; }, false},
        {"measured in the fermenter", [](CurrentSession& s) { s.measuredInFermenter = 1; }, false},
        {"bottling reserved byte", [](CurrentSession& s) { s.bottling.reservedByte[2] = 1; }, false},
        {"fifth notes slot", [](CurrentSession& s) { SetText(s.notes.slots[4], "x"); }, false},
        {"inventory finalized", [](CurrentSession& s) { s.inventoryFinalized = 1; }, false},
        {"spikes on", [](CurrentSession& s) { s.spikes.spikesOn = 1; }, false},
        {"spike temperature", [](CurrentSession& s) { s.spikes.spikeTemperatureF[3] = 200; }, false},
        {"spike amount", [](CurrentSession& s) { s.spikes.spikeQuarts[0] = 0.5f; }, false},
        {"wort pH", [](CurrentSession& s) { s.wortPh = 5.4f; }, false},
        {"sparge heated", [](CurrentSession& s) { s.waterUsage.spargeAmount = 1.0f; }, false},
        {"other losses", [](CurrentSession& s) { s.waterUsage.otherLoss = 0.1f; }, false},
        {"chalk contribution", [](CurrentSession& s) { s.waterWork.saltContributions[kSaltChalk].calcium = 1.0f; }, false},
        {"own water", [](CurrentSession& s) { s.waterWork.yourWater.bicarbonate = 100.0f; }, false},
        {"dilution", [](CurrentSession& s) { s.waterWork.dilution = 0.1f; }, false},
        {"reserved salt amount", [](CurrentSession& s) { s.waterWork.saltAmounts[kSaltReserved] = 1.0f; }, false},
        {"extension text", [](CurrentSession& s) { SetText(s.extension.texts[2], "x"); }, false},
        {"extension spare number", [](CurrentSession& s) { s.extension.integers[9] = 1; }, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a new session and a fresh snapshot, so only that case's own edit
        // can differ.
        NewSessionFromSettings();
        TakeSessionSnapshot(SessionDocumentPartsOf(*state));
        // Guards the case itself: if the fresh session already differed from its snapshot, the
        // edit's result would prove nothing.
        ASSERT_TRUE(SessionUnchanged(state->session, state->sessionSnapshot)) << c.name;
        c.edit(state->session);
        EXPECT_EQ(SessionUnchanged(state->session, state->sessionSnapshot), c.unchanged) << c.name;
    }
}

TEST_F(SessionTest, SessionWaterTakesGrainMashWaterAndBoilFromTheRecipe)
{
    CurrentRecipe& r = state->recipe;
    CurrentSession& s = state->session;
    // The sugar goes in as a second grain with the sugar malt type; ComputeSessionWater leaves it
    // out of the mashed grain weight.
    RecipeGrainEntry sugar = MakeGrain("Sugar", "", 2.0f);
    sugar.malt.type = kMaltTypeSugar;
    ASSERT_TRUE(InsertGrainEntry(r, 0, MakeGrain("Pale", "US", 10.0f)));
    ASSERT_TRUE(InsertGrainEntry(r, 1, sugar));
    r.boilMinutes = 75;
    r.simpleMash.mashType = SimpleMashType::MultiStep;
    r.simpleMash.doughInWater = 12.0f;
    r.simpleMash.proteinRest = {122, 20};
    r.simpleMash.intermediateRest = {140, 0};  // not in use
    r.simpleMash.saccharificationRest = {152, 60};
    r.simpleMash.mashOut = {168, 10};
    // The four spike amounts, in quarts, line up with the protein rest, intermediate rest,
    // saccharification rest and mash-out, as the cases below show.
    s.spikes.spikeQuarts = {2.0f, 3.0f, 4.0f, 5.0f};
    s.waterUsage.spargeAmount = 4.0f;
    s.waterUsage.spargeDeadspace = 0.5f;

    struct Case {
        const char* name;
        uint8_t spikesOn;
        uint8_t mashType;
        float mashWater;
    };
    // Mash water is in gallons, quarts over four, so the 12-quart dough-in gives 3.0. With spikes
    // on, the 2, 4 and 5 quarts of the protein, saccharification and mash-out rests add 0.5, 1.0
    // and 1.25, and the intermediate rest, with no time, adds nothing. A single-step mash takes
    // only the mash-out spike.
    const Case cases[] = {
        {"direct heat: the dough-in only", 0, SimpleMashType::MultiStep, 3.0f},
        {"spikes into the rests in use", 1, SimpleMashType::MultiStep, 3.0f + 0.5f + 1.0f + 1.25f},
        {"single step: only the spike into mash-out", 1, SimpleMashType::SingleStep, 3.0f + 1.25f},
    };
    for (const Case& c : cases) {
        s.spikes.spikesOn = c.spikesOn;
        r.simpleMash.mashType = c.mashType;
        ComputeSessionWater(SessionDocumentPartsOf(*state));
        EXPECT_EQ(s.waterUsage.grainWeight, 10.0f) << c.name;  // the sugar is not mashed
        EXPECT_FLOAT_EQ(s.waterUsage.mashWater, c.mashWater) << c.name;
        // The ratio goes back to quarts per pound of the 10 lb mashed: 3.0 gallons is 12 quarts,
        // which gives 1.2.
        EXPECT_FLOAT_EQ(s.waterUsage.mashRatio, c.mashWater * 4.0f / 10.0f) << c.name;
        EXPECT_EQ(s.waterUsage.boilMinutes, 75.0f) << c.name;
        // 3.5 is the 4.0 of sparge less the 0.5 of sparge deadspace.
        EXPECT_EQ(s.waterUsage.spargeIntoMash, 3.5f) << c.name;
        // Agrees with 10 lb at the 0.2 grain absorption set in RefractometerCalibration.
        EXPECT_FLOAT_EQ(s.waterUsage.grainAbsorption, 2.0f) << c.name;
    }

    // The step mash's infusions replace the simple mash's water.
    r.useStepMash = 1;
    r.mash.stepCount = 2;
    // Step 0 keeps its default heat type, yet its 10 quarts still join step 1's 4 quarts of
    // infusion: 14 quarts, or 3.5 gallons.
    r.mash.steps[0].amount = 10.0f;
    r.mash.steps[1].heatType = kMashHeatInfusion;
    r.mash.steps[1].amount = 4.0f;
    ComputeSessionWater(SessionDocumentPartsOf(*state));
    EXPECT_FLOAT_EQ(s.waterUsage.mashWater, SumRecipeMashInfusion(r.mash) / 4.0f);
    EXPECT_FLOAT_EQ(s.waterUsage.mashWater, 3.5f);

    // Without mashed grain the thickness is left as it was; an extract recipe
    // has no mash, so the water-needed figures of the mash stay too.
    ASSERT_TRUE(RemoveGrainEntry(r, 0));
    r.recipeType = kRecipeExtract;
    // Set beforehand so the test can see that ComputeSessionWater leaves them alone.
    s.waterUsage.mashRatio = 1.25f;
    s.waterUsage.spargeIntoMash = 9.0f;
    ComputeSessionWater(SessionDocumentPartsOf(*state));
    EXPECT_EQ(s.waterUsage.grainWeight, 0.0f);
    EXPECT_EQ(s.waterUsage.mashRatio, 1.25f);
    EXPECT_EQ(s.waterUsage.spargeIntoMash, 9.0f);
}

TEST_F(SessionTest, HydrometerFiguresUnlessTheRefractometerIsUsed)
{
    CurrentSession& s = state->session;
    s.measuredOg = 1.050f;
    s.measuredFg = 1.012f;
    float abw = 0.0f;
    // The gravities are passed in rather than read from the session; with the refractometer off,
    // the figures come from them.
    const float abv = SessionAlcoholByVolume(s, 1.050f, 1.012f, abw, state->liveSettings);
    EXPECT_EQ(Format("%.3f", abw), "3.909");
    EXPECT_EQ(Format("%.3f", abv), "5.001");
    EXPECT_EQ(Format("%.2f", SessionApparentDegree(s)), "75.23");
    EXPECT_EQ(Format("%.2f", SessionRealDegree(s, state->liveSettings)), "62.60");
    EXPECT_EQ(Format("%.3f", PotentialAlcohol(1.050f)), "6.569");

    // The apparent degree stays with the measured gravities.
    s.useRefractometer = 1;
    EXPECT_EQ(Format("%.2f", SessionApparentDegree(s)), "75.23");
}

TEST_F(SessionTest, RecordedRefractometerReadingsGiveTheFigures)
{
    CurrentSession& s = state->session;
    const LiveSettings& live = state->liveSettings;
    s.measuredOg = 1.050f;
    s.measuredFg = 1.012f;
    s.useRefractometer = 1;
    // The three readings fill the original extract, net Zeiss and final Plato in that order, as
    // the pointer array in the next test shows.
    s.refractometerReadings = {12.4f, 22.0f, 3.0f};

    float realExtract = 0.0f;
    float originalExtract = 0.0f;
    const float finalSg = PlatoToSg(3.0f);
    // The expected figures are rebuilt from two values: the final Plato reading, turned into a
    // gravity, and the gross Zeiss reading, which is the net 22.0 plus the 14.5 water reading. The
    // 12.4 original extract does not enter them.
    const float expectAbw = AlcoholAndExtracts(finalSg, 22.0f + 14.5f, realExtract, originalExtract, live);
    ASSERT_GT(expectAbw, 0.0f);

    float abw = 0.0f;
    const float abv = SessionAlcoholByVolume(s, 1.050f, 1.012f, abw, live);
    // With all readings present, the alcohol follows the refractometer and not the 1.050 and 1.012
    // passed in.
    EXPECT_EQ(abw, expectAbw);
    EXPECT_EQ(abv, AlcoholByVolume(expectAbw, finalSg));
    EXPECT_NE(Format("%.3f", abw), "3.909");  // not the hydrometer figure
    float recordedAbv = 0.0f;
    EXPECT_EQ(SessionRecordedRefractAlcohol(s, recordedAbv, live), expectAbw);
    EXPECT_EQ(recordedAbv, abv);
    EXPECT_EQ(SessionRecordedRefractRealExtract(s, live), realExtract);
    EXPECT_EQ(SessionRealDegree(s, live), RealDegreeFromExtract(1.050f, 1.012f, realExtract));
    // No estimate was needed.
    EXPECT_EQ(s.estimatedRefractReading.netZeiss, 0.0f);
}

TEST_F(SessionTest, MissingReadingsAreEstimatedFromTheMeasuredGravities)
{
    CurrentSession& s = state->session;
    const LiveSettings& live = state->liveSettings;
    s.measuredOg = 1.050f;
    s.measuredFg = 1.012f;
    s.useRefractometer = 1;

    // Each pass zeroes one of the three readings. A zero reading counts as missing, and
    // SessionAlcoholByVolume then writes an estimate into the session.
    for (int missing = 0; missing < 3; ++missing) {
        s.refractometerReadings = {12.4f, 22.0f, 3.0f};
        float* readings[] = {&s.refractometerReadings.originalExtract, &s.refractometerReadings.netZeiss,
                             &s.refractometerReadings.finalPlato};
        *readings[missing] = 0.0f;
        // Cleared so each pass sees only the estimate made for it.
        s.estimatedRefractReading = {};

        float abw = 0.0f;
        const float abv = SessionAlcoholByVolume(s, 1.050f, 1.012f, abw, live);
        const EstimatedRefractReading estimate = s.estimatedRefractReading;
        // The estimated final Plato is the measured final gravity expressed in Plato.
        EXPECT_EQ(estimate.finalPlato, SgToPlato(1.012f)) << missing;
        // The estimated reading gives back the measured original extract.
        float realExtract = 0.0f;
        float originalExtract = 0.0f;
        const float finalSg = PlatoToSg(estimate.finalPlato);
        const float estimatedAbw = AlcoholAndExtracts(
            finalSg, static_cast<float>(estimate.netZeiss + 14.5), realExtract, originalExtract, live);
        // Rebuilt from the estimate, the original extract matches the measured 1.050 only to
        // within about half a hundredth of a degree Plato.
        EXPECT_NEAR(originalExtract, SgToPlato(1.050f), 0.0051) << missing;
        EXPECT_EQ(abw, estimatedAbw) << missing;
        EXPECT_EQ(abv, AlcoholByVolume(estimatedAbw, finalSg)) << missing;
        float estimatedAbv = 0.0f;
        EXPECT_EQ(SessionEstimatedRefractAlcohol(s, estimatedAbv, live), abw) << missing;
        EXPECT_EQ(SessionEstimatedRefractRealExtract(s, live), realExtract) << missing;
        EXPECT_EQ(SessionRealDegree(s, live), RealDegreeFromExtract(1.050f, 1.012f, realExtract)) << missing;
    }
}

TEST_F(SessionTest, AnEstimateThatCannotBeMetEndsAtEightBrix)
{
    CurrentSession& s = state->session;
    const LiveSettings& live = state->liveSettings;
    // No reading gives an original extract of 0 over a final gravity of 1.020.
    s.measuredOg = 1.000f;
    s.measuredFg = 1.020f;
    EstimateSessionRefractReading(s, live);
    float ri = 0.0f;
    // The expected value is the Zeiss reading for 8 Brix less the 14.5 water reading; the
    // refractive index written into ri is not checked.
    EXPECT_EQ(s.estimatedRefractReading.netZeiss,
              static_cast<float>(static_cast<double>(ZeissFromBrix(8.0f, ri, live)) - 14.5));
}

TEST(SessionDates, DayMonthNameAndYear)
{
    struct Case {
        int32_t day, month, year;
        const char* text;
    };
    // Days are padded to two digits and years are not. A month outside 1 to 12 gives no name,
    // which leaves the two dashes side by side, and the extreme integers print with their signs.
    const Case cases[] = {
        {5, 3, 2005, "05-Mar-2005"}, {31, 12, 1999, "31-Dec-1999"}, {1, 1, 2024, "01-Jan-2024"},
        {5, 0, 2005, "05--2005"},    {5, 13, 2005, "05--2005"},     {0, -1, 0, "00--0"},
        {INT_MIN, INT_MAX, INT_MIN, "-2147483648---2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateMonthName(c.day, c.month, c.year), c.text) << c.text;
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
