/*
 * Checks how the brewing session follows edits to its recipe and mash. A heap-held program state
 * brews 10 lb of mashed grain with 4 gal of sparge, 0.5 gal of sparge deadspace and 0.125 gal/lb
 * of grain absorption. Each test edits that state, runs the recompute, scaling or a mash
 * recalculation, and then checks the mash water, the water-usage record and the water-needed
 * results. RecordedNotices logs what the session's windows are told, so a test can check which
 * notices came and in what order. Scaling and mash-window recalculation get the session's mash
 * through a SessionMashOwner built over the same document parts.
 */
#include "session/session_recompute.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mash/simple_mash.h"
#include "mash/step_mash.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "session/session_window.h"
#include "shell/program_state.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MakeExtra;
using testing::MakeGrain;
using testing::MakeHop;
using testing::SetTwoInfusionSteps;

// What the session's windows were told, in order.
class RecordedNotices final : public SessionRecomputeNotices {
public:
    // One entry per notice, in the order the recompute gave them; numbered notices are kept as
    // "water " and their number.
    std::vector<std::string> told;
    // The last value MashableGrainChanged gave. It starts true, so a test that never receives the
    // notice reads true.
    bool mashable = true;

    void Notify(int32_t notice) override { told.push_back("water " + std::to_string(notice)); }
    void WaterNeededChanged() override { told.push_back("water needed page"); }
    void MashChanged() override { told.push_back("mash page"); }
    // Records the value and also logs it, so the tests can check both the mash buttons' state and
    // the notice's place in the order.
    void MashableGrainChanged(bool value) override
    {
        mashable = value;
        told.push_back(value ? "mash buttons on" : "mash buttons off");
    }
};

// A session brewing a recipe of 10 lb of mashed grain with its simple mash,
// its water-usage record holding some sparge and loss figures. On the heap:
// the state holds whole documents.
class SessionRecomputeTest : public ::testing::Test {
protected:
    // 10 lb at 0.125 gal/lb absorbs 1.25 gal, the figure that the fromMash checks below subtract
    // from the mash water.
    SessionRecomputeTest() : state(std::make_unique<ProgramState>())
    {
        CurrentRecipe& r = state->recipe;
        r.batchSize = 5.0f;
        r.wortSize = 5.5f;
        r.boilMinutes = 60;
        r.simpleMash.mashType = SimpleMashType::SingleStep;
        // The mash window's working copy gets the same single-step type, so
        // RecalcSimpleMashInfusions in the last test treats the same mash as the recipe.
        state->mash.simpleMashWorkingCopy.mashType = SimpleMashType::SingleStep;
        EXPECT_TRUE(InsertGrainEntry(r, 0, MakeGrain("Pale", "US", 10.0f)));
        WaterUsageRecord& usage = state->session.waterUsage;
        usage.spargeAmount = 4.0f;
        usage.spargeDeadspace = 0.5f;
        usage.evaporationRate = 10.0f;
        state->liveSettings.grainAbsorption = 0.125f;
    }

    // Keeps the quart and gallon figures in step, for example 12 qt and 3 gal, as the recompute
    // reads either one.
    void SetMashWater(float quarts)
    {
        state->recipe.mash.doughInWater = quarts;
        state->recipe.mash.doughInGallons = quarts / 4.0f;
    }

    void Recompute()
    {
        // Cleared first, so notices.told holds only what this recompute said.
        notices.told.clear();
        RecomputeSessionAfterEdit(SessionDocumentPartsOf(*state), notices);
    }

    std::unique_ptr<ProgramState> state;
    RecordedNotices notices;
};

TEST_F(SessionRecomputeTest, TheMashWaterFollowsTheGrainByTheThickness)
{
    // Runs for both the simple mash (0) and the step mash (1): in each, the water follows the
    // grain.
    for (const uint8_t step : {0, 1}) {
        CurrentRecipe& r = state->recipe;
        r.useStepMash = step;
        r.mashWaterRatio = 1.5f;
        SetMashWater(9.0f);
        Recompute();
        // The 9 qt is replaced by 1.5 qt/lb × 10 lb = 15 qt, which is 3.75 gal.
        EXPECT_FLOAT_EQ(r.mash.doughInWater, 15.0f) << int(step);
        EXPECT_FLOAT_EQ(r.mash.doughInGallons, 3.75f) << int(step);
        EXPECT_FLOAT_EQ(r.mashWaterRatio, 1.5f) << int(step);
        EXPECT_EQ(r.mashedGrainWeight, 10.0f);
    }

    // The session's water-needed record and results follow the new water.
    state->recipe.useStepMash = 0;
    Recompute();
    const WaterUsageRecord& usage = state->session.waterUsage;
    EXPECT_EQ(usage.grainWeight, 10.0f);
    EXPECT_FLOAT_EQ(usage.mashWater, 3.75f);
    EXPECT_FLOAT_EQ(usage.mashRatio, 1.5f);
    EXPECT_EQ(usage.boilMinutes, 60.0f);
    // The total water is the mash water plus the 4 gal of sparge.
    EXPECT_FLOAT_EQ(state->waterNeededResults.totalWater, 3.75f + 4.0f);
    // 3.75 gal less the 1.25 gal that 10 lb at 0.125 gal/lb absorbs, which gives 2.5 gal.
    EXPECT_FLOAT_EQ(state->waterNeededResults.fromMash, 3.75f - 1.25f);
    // The 4 gal of sparge less the 0.5 gal of deadspace.
    EXPECT_EQ(usage.spargeIntoMash, 3.5f);

    // The mash page hears first, then the three numbered water notices, then the water-needed
    // page, and the mash buttons last.
    const std::vector<std::string> expected = {"mash page",       "water 7000",        "water 7002",
                                               "water 7004",      "water needed page", "mash buttons on"};
    EXPECT_EQ(notices.told, expected);
}

TEST_F(SessionRecomputeTest, WithoutAThicknessTheWaterStaysAndGivesIt)
{
    CurrentRecipe& r = state->recipe;
    r.grains[0].weight = 8.0f;
    r.mashWaterRatio = 0.0f;  // a new session
    // With a ratio of 0 the water is kept, and the ratio is taken from it: 12 qt / 8 lb = 1.5.
    SetMashWater(12.0f);
    Recompute();
    EXPECT_FLOAT_EQ(r.mash.doughInWater, 12.0f);
    EXPECT_FLOAT_EQ(r.mashWaterRatio, 1.5f);
    EXPECT_FLOAT_EQ(state->session.waterUsage.mashWater, 3.0f);

    // The thickness now holds: more grain, more water.
    r.grains[0].weight = 10.0f;
    // The derived 1.5 now drives the water: 1.5 × 10 lb = 15 qt.
    Recompute();
    EXPECT_FLOAT_EQ(r.mash.doughInWater, 15.0f);
}

TEST_F(SessionRecomputeTest, DeletingTheLastMashableGrain)
{
    CurrentRecipe& r = state->recipe;
    RecipeGrainEntry sugar = MakeGrain("Sugar", "", 2.0f);
    // Sugar does not count as mashable grain, so once the pale grain is removed nothing mashable
    // is left.
    sugar.malt.type = kMaltTypeSugar;
    ASSERT_TRUE(InsertGrainEntry(r, 1, sugar));

    // With a thickness the water goes with the grain, and stays gone.
    r.mashWaterRatio = 1.5f;
    SetMashWater(15.0f);
    ASSERT_TRUE(RemoveGrainEntry(r, 0));
    // With a ratio set, removing the only mashable grain clears both the water and the ratio.
    Recompute();
    EXPECT_EQ(r.mash.doughInWater, 0.0f);
    EXPECT_EQ(r.mashWaterRatio, 0.0f);
    EXPECT_FALSE(notices.mashable);  // only the sugar is left
    EXPECT_EQ(state->session.waterUsage.mashWater, 0.0f);

    ASSERT_TRUE(InsertGrainEntry(r, 0, MakeGrain("Pale", "US", 10.0f)));
    // The ratio is now 0 and the water 0, so the new grain gets no water and no derived ratio.
    Recompute();
    EXPECT_EQ(r.mash.doughInWater, 0.0f);
    EXPECT_EQ(r.mashWaterRatio, 0.0f);
    EXPECT_TRUE(notices.mashable);

    // Without one the water stays for the next grain.
    SetMashWater(12.0f);
    r.mashWaterRatio = 0.0f;
    ASSERT_TRUE(RemoveGrainEntry(r, 0));
    // Without a ratio, the 12 qt is kept even though no mashable grain is left.
    Recompute();
    EXPECT_EQ(r.mash.doughInWater, 12.0f);
    EXPECT_EQ(r.mashWaterRatio, 0.0f);
    EXPECT_FALSE(notices.mashable);

    // A grain entry of no weight is nothing to mash either.
    ASSERT_TRUE(InsertGrainEntry(r, 0, MakeGrain("Pale", "US", 0.0f)));
    Recompute();
    EXPECT_FALSE(notices.mashable);
}

TEST_F(SessionRecomputeTest, AnExtractRecipeHasNothingToMash)
{
    // The recipe type alone decides this, even with the 10 lb grain still in the recipe.
    state->recipe.recipeType = kRecipeExtract;
    Recompute();
    EXPECT_FALSE(notices.mashable);
    state->recipe.recipeType = kRecipePartialMash;
    Recompute();
    EXPECT_TRUE(notices.mashable);
}

// ---------------------------------------------------------------- scaling

class SessionScaleTest : public SessionRecomputeTest {
protected:
    // Adds a 1.5 oz hop and a 1.0 extra, and puts 12 qt in both the simple mash and the recipe's
    // mash, so scaling can be seen on each of them.
    SessionScaleTest()
    {
        CurrentRecipe& r = state->recipe;
        EXPECT_TRUE(InsertHopEntry(r, 0, MakeHop("Fuggle", 1.5f, 60)));
        EXPECT_TRUE(InsertExtraEntry(r, 0, MakeExtra("Irish moss", 0, 15, 0, 0, 1.0f)));
        r.simpleMash.doughInWater = 12.0f;
        SetMashWater(12.0f);
    }

    // As the session's ingredient page scales: for the session's mash.
    bool Scale(float from, float to)
    {
        // Built over the same document parts, so any mash recalculation made while scaling writes
        // the session's water figures and sends its notices.
        SessionMashOwner session(SessionDocumentPartsOf(*state), notices);
        return ScaleSessionToBatchSize(SessionDocumentPartsOf(*state), from, to, session);
    }
};

TEST_F(SessionScaleTest, ToOrFromNothingChangesNothing)
{
    const CurrentRecipe& r = state->recipe;
    const WaterUsageRecord usage = state->session.waterUsage;
    // A from or to size of 0 would give a factor of zero or infinity. Both cases return false and
    // change nothing.
    for (const auto& [from, to] : {std::pair{5.0f, 0.0f}, std::pair{0.0f, 5.0f}}) {
        EXPECT_FALSE(Scale(from, to));
        EXPECT_EQ(r.grains[0].weight, 10.0f);
        EXPECT_EQ(r.hops[0].amount, 1.5f);
        EXPECT_EQ(r.extras[0].amount, 1.0f);
        EXPECT_EQ(r.wortSize, 5.5f);
        EXPECT_EQ(r.simpleMash.doughInWater, 12.0f);
        EXPECT_EQ(state->session.waterUsage.mashWater, usage.mashWater);
        EXPECT_EQ(state->session.waterUsage.grainWeight, usage.grainWeight);
    }
}

TEST_F(SessionScaleTest, DoublingTheBatchDoublesTheRecipeAndItsMashWater)
{
    CurrentRecipe& r = state->recipe;
    // With the wort size tied to the batch size, scaling leaves the wort size alone.
    state->liveSettings.wortSizeEqualsBatchSize = 1;
    ASSERT_TRUE(Scale(5.0f, 10.0f));
    EXPECT_EQ(r.wortSize, 5.5f);  // the batch size edit sets it
    EXPECT_EQ(r.grains[0].weight, 20.0f);
    EXPECT_EQ(r.hops[0].amount, 3.0f);
    EXPECT_EQ(r.extras[0].amount, 2.0f);
    // The simple mash's 12 qt doubles to 24 qt.
    EXPECT_EQ(r.simpleMash.doughInWater, 24.0f);
    EXPECT_EQ(r.totalGrainWeight, 20.0f);
    EXPECT_EQ(r.mashedGrainWeight, 20.0f);
    // The session's water figures come from the scaled recipe.
    const WaterUsageRecord& usage = state->session.waterUsage;
    EXPECT_EQ(usage.grainWeight, 20.0f);
    // 24 qt is 6 gal, and 24 qt / 20 lb gives the 1.2 ratio.
    EXPECT_FLOAT_EQ(usage.mashWater, 6.0f);
    EXPECT_FLOAT_EQ(usage.mashRatio, 1.2f);
    EXPECT_FLOAT_EQ(state->waterNeededResults.totalWater, 6.0f + 4.0f);

    // The recompute the page runs next: the mash water follows the grain by
    // the thickness it had.
    r.mashWaterRatio = 1.2f;
    Recompute();
    EXPECT_FLOAT_EQ(r.mash.doughInWater, 24.0f);
    EXPECT_FLOAT_EQ(state->session.waterUsage.mashWater, 6.0f);

    // Untied, the wort size scales too; a recipe without mash water keeps none.
    state->liveSettings.wortSizeEqualsBatchSize = 0;
    r.simpleMash.doughInWater = 0.0f;
    ASSERT_TRUE(Scale(10.0f, 5.0f));
    // Untied, the wort size scales by 5/10: 5.5 × 0.5 = 2.75.
    EXPECT_EQ(r.wortSize, 2.75f);
    EXPECT_EQ(r.grains[0].weight, 10.0f);
    EXPECT_EQ(r.simpleMash.doughInWater, 0.0f);
}

// ---------------------------------------------------------------- the mash windows

TEST_F(SessionRecomputeTest, AMashRecalculatedInAMashWindowUpdatesTheSessionsWater)
{
    CurrentRecipe& r = state->recipe;
    // With no ratio, the 12 qt stays and makes 3 gal, for a total of 3 + 4 = 7 gal.
    r.mashWaterRatio = 0.0f;
    SetMashWater(12.0f);
    Recompute();
    ASSERT_FLOAT_EQ(state->session.waterUsage.mashWater, 3.0f);
    ASSERT_FLOAT_EQ(state->waterNeededResults.totalWater, 7.0f);

    SessionMashOwner session(SessionDocumentPartsOf(*state), notices);
    // Sets the recipe's mash water and then recalculates the simple mash through whichever owner
    // is passed, so one helper serves both owners.
    const auto recalcSimple = [&](float quarts, MashOwner& owner) {
        notices.told.clear();
        SetMashWater(quarts);
        RecalcSimpleMashInfusions(state->mash, state->session.spikes, state->mash.simpleMashWorkingCopy.mashType,
                                  quarts, r.mashedGrainWeight, state->liveSettings, owner);
    };

    // The mash window edits the session's mash: its water is the session's.
    EXPECT_TRUE(session.ForSession());
    // 16 qt makes 4 gal, and 16 qt / 10 lb gives 1.6; the total becomes 4 + 4 = 8 gal.
    recalcSimple(16.0f, session);
    EXPECT_FLOAT_EQ(state->session.waterUsage.mashWater, 4.0f);
    EXPECT_FLOAT_EQ(state->session.waterUsage.mashRatio, 1.6f);
    EXPECT_FLOAT_EQ(state->waterNeededResults.totalWater, 8.0f);
    EXPECT_FLOAT_EQ(state->waterNeededResults.fromMash, 4.0f - 1.25f);
    // A mash-window recalculation sends the water notices only; the mash page and mash-button
    // notices belong to the recompute.
    const std::vector<std::string> expected = {"water 7000", "water 7002", "water 7004", "water needed page"};
    EXPECT_EQ(notices.told, expected);

    // The step mash: its infusions make the mash water.
    r.useStepMash = 1;
    SetTwoInfusionSteps(r.mash, 200);
    RecalcRecipeMash(r, state->mash, state->liveSettings, session);
    // The infusions are summed in quarts, and dividing by 4 gives the gallons held by the record.
    EXPECT_FLOAT_EQ(state->session.waterUsage.mashWater, SumRecipeMashInfusion(r.mash) / 4.0f);
    EXPECT_GT(state->session.waterUsage.mashWater, 4.0f);
    r.useStepMash = 0;

    // The recipe's mash leaves the session alone.
    const WaterUsageRecord before = state->session.waterUsage;
    // Through the recipe's owner, neither the session's water nor the notices change.
    recalcSimple(20.0f, RecipeMashOwner());
    EXPECT_EQ(state->session.waterUsage.mashWater, before.mashWater);
    EXPECT_TRUE(notices.told.empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
