// The mash recalculation that the recipe's snapshot operations run.
#include <gtest/gtest.h>

#include "mash/mash_state.h"
#include "mash/mash_test_support.h"
#include "model/current_recipe.h"
#include "recipe/recipe_snapshot.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// A recipe of 10 lb of grain (all of it mashed) with a one-step mash in
// 12.5 qt and a simple schedule of 8 qt with a mash-out spike.
struct Fixture {
    CurrentRecipe recipe;
    RecipeSnapshot snapshot;
    MashState mash;
    SimpleMashInfusionSpikes spikes;
    LiveSettings live = testing::MashSettings();

    Fixture()
    {
        InsertGrainEntry(recipe, 0, testing::MakeGrain("Pale Malt", "US", 10.0f, 1.037f, 2.0f));
        recipe.mashedGrainWeight = 10.0f;
        recipe.mash.stepCount = 1;
        recipe.mash.grainTemp = 70;
        recipe.mash.doughInWater = 12.5f;
        recipe.mash.doughInGallons = 3.125f;
        recipe.mash.steps[0].startTemp = 154;
        recipe.mash.steps[0].stopTemp = 154;
        recipe.simpleMash.mashType = SimpleMashType::SingleStep;
        recipe.simpleMash.doughInWater = 8.0f;
        mash.simpleMashWorkingCopy.saccharificationRest = {152, 60};
        mash.simpleMashWorkingCopy.mashOut = {168, 10};
        spikes.spikeTemperatureF[3] = 200;
    }
};

TEST(RecipeSnapshotMash, TakingTheSnapshotRecalculatesBothMashes)
{
    Fixture f;
    TakeRecipeSnapshot(f.recipe, f.snapshot, f.mash, f.spikes, f.live, RecipeMashOwner());

    EXPECT_EQ(f.recipe.totalGrainWeight, 10.0f);
    EXPECT_EQ(f.recipe.mash.steps[0].heatTemp, 167);
    EXPECT_EQ(f.recipe.mash.steps[0].amount, 12.5f);
    EXPECT_EQ(f.snapshot.mash.steps[0].heatTemp, 167);  // copied after the recalculation
    // The spike of the simple schedule's type and water: 16 x (2 + 8) / 32.
    EXPECT_EQ(f.spikes.spikeQuarts[3], 5.0f);
    // The simple mash runs last: its volume is the one left, (8 + 3.2) / 4.
    EXPECT_FLOAT_EQ(f.mash.lastMashVolume, 2.8f);
}

TEST(RecipeSnapshotMash, RestoringRecalculatesWithTheRestoredGrain)
{
    Fixture f;
    TakeRecipeSnapshot(f.recipe, f.snapshot, f.mash, f.spikes, f.live, RecipeMashOwner());
    InsertGrainEntry(f.recipe, 1, testing::MakeGrain("Munich", "DE", 6.0f, 1.035f, 9.0f));
    f.recipe.simpleMash.doughInWater = 20.0f;  // the simple mash is not restored
    f.spikes.spikeQuarts[3] = 0.0f;

    RestoreRecipeFromSnapshot(f.recipe, f.snapshot, f.mash, f.spikes, f.live, RecipeMashOwner());
    EXPECT_EQ(f.recipe.totalGrainWeight, 10.0f);
    // 16 x (2 + 20) / 32 for the restored 10 lb in the recipe's 20 qt.
    EXPECT_EQ(f.spikes.spikeQuarts[3], 11.0f);
    EXPECT_FLOAT_EQ(f.mash.lastMashVolume, (20.0f + 3.2f) / 4);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
