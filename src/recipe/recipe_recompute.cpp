/*
 * Recomputes what follows a recipe change other than its lists. RederiveMashWater sums the mashed
 * grain and settles the dough-in water and the water-to-grain ratio. It then passes to
 * RecalcMashOfKind, which uses useStepMash to choose the simple or the step mash. HasMashableGrain
 * reads the ingredient lists and ScaleRecipeToBatchSize scales them; neither touches the mash.
 */
#include "recipe/recipe_recompute.h"

#include <cmath>

#include "mash/simple_mash.h"
#include "mash/step_mash.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/settings.h"

namespace kettrel {

void RederiveMashWater(CurrentRecipe& recipe, MashState& mash, SimpleMashInfusionSpikes& spikes,
                       const LiveSettings& live, MashOwner& owner)
{
    TotalMashGrainWeight(recipe);
    const float grain = recipe.mashedGrainWeight;
    float water = recipe.mash.doughInWater;
    float& ratio = recipe.mashWaterRatio;
    // Through gallons, as the step mash keeps it.
    if (ratio > 0.0f)
        water = grain * ratio / 4.0f * 4.0f;
    recipe.mash.doughInWater = water;
    recipe.mash.doughInGallons = water / 4.0f;
    ratio = grain > 0.0f && water > 0.0f ? water / grain : 0.0f;
    RecalcMashOfKind(recipe, mash, spikes, live, owner);
}

void RecalcMashOfKind(CurrentRecipe& recipe, MashState& mash, SimpleMashInfusionSpikes& spikes,
                      const LiveSettings& live, MashOwner& owner)
{
    if (recipe.useStepMash == 0)
        RecalcSimpleMashInfusions(mash, spikes, mash.simpleMashWorkingCopy.mashType, recipe.mash.doughInWater,
                                  recipe.mashedGrainWeight, live, owner);
    else
        RecalcRecipeMash(recipe, mash, live, owner);
}

bool HasMashableGrain(const CurrentRecipe& recipe, int32_t count)
{
    // An extract recipe returns false before the grain list is looked at.
    if (recipe.recipeType == kRecipeExtract)
        return false;
    for (const RecipeGrainEntry& grain : ListInUse(recipe.grains, count)) {
        if (grain.malt.type == kMaltTypeGrain && grain.weight > 0.0f)
            return true;
    }
    return false;
}

bool ScaleRecipeToBatchSize(CurrentRecipe& recipe, float oldGallons, float newGallons, const LiveSettings& live)
{
    // NaN != 0 holds, so the first test alone lets a NaN through, and the isnan tests stop it.
    // Example: going from 5 to 10 gallons gives a factor of 2, so 8 of grain becomes 16.
    if (!(oldGallons != 0.0f && newGallons != 0.0f) || std::isnan(oldGallons) || std::isnan(newGallons))
        return false;
    const float factor = newGallons / oldGallons;
    if (live.wortSizeEqualsBatchSize == 0)
        recipe.wortSize = recipe.wortSize * factor;
    for (RecipeGrainEntry& grain : ListInUse(recipe.grains, recipe.grainCount))
        grain.weight = grain.weight * factor;
    for (RecipeHopEntry& hop : ListInUse(recipe.hops, recipe.hopCount))
        hop.amount = hop.amount * factor;
    for (RecipeExtraEntry& extra : ListInUse(recipe.extras, recipe.extraCount))
        extra.amount = extra.amount * factor;
    return true;
}

}  // namespace kettrel
