#include "recipe/recipe_snapshot.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "base/finite_float.h"
#include "mash/simple_mash.h"
#include "mash/step_mash.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "recipe/ingredient_sort.h"

namespace kettrel {

namespace {

// Copies the first `count` entries (kept within the slots) from one list to another.
template <class Entry, std::size_t N>
void CopyListInUse(const std::array<Entry, N>& from, int32_t count, std::array<Entry, N>& to)
{
    const std::span<const Entry> used = ListInUse(from, count);
    std::copy(used.begin(), used.end(), to.begin());
}

int32_t StepsInUse(int32_t stepCount)
{
    return std::clamp(stepCount, int32_t{0}, static_cast<int32_t>(kMaxMashSteps));
}

// The fields that the snapshot, its copy and its restore all carry. Only the
// simple mash differs between them, so it is left to the callers.
template <class From, class To>
void CopyRecipeFields(const From& from, To& to)
{
    to.name = from.name;
    to.hopCount = from.hopCount;
    to.grainCount = from.grainCount;
    to.extraCount = from.extraCount;
    to.wortSize = from.wortSize;
    to.batchSize = from.batchSize;
    to.ogPoints = from.ogPoints;
    to.totalIbu = from.totalIbu;
    to.efficiency = from.efficiency;
    to.boilMinutes = from.boilMinutes;
    to.targetIbu = from.targetIbu;
    to.recipeType = from.recipeType;
    to.style = from.style;
    to.yeast = from.yeast;
    to.yeastReserved = from.yeastReserved;
    to.water = from.water;
    CopyListInUse(from.hops, from.hopCount, to.hops);
    CopyListInUse(from.grains, from.grainCount, to.grains);
    CopyListInUse(from.extras, from.extraCount, to.extras);
    to.notes = from.notes;
    to.awards = from.awards;
    to.reservedText = from.reservedText;
}

// Whether two lists hold the same entries in any order. Both arrive in the
// canonical order, so the first pass almost always decides; entries that agree
// in every sort key but differ in another compared field may still stand in
// different orders, and the matching below pairs them regardless.
template <class Entry, std::size_t N>
bool SameEntries(const std::array<Entry, N>& a, const std::array<Entry, N>& b, int32_t count,
                 bool (*equal)(const Entry&, const Entry&))
{
    const std::span<const Entry> left = ListInUse(a, count);
    const std::span<const Entry> right = ListInUse(b, count);
    std::size_t i = 0;
    while (i < left.size() && equal(left[i], right[i]))
        ++i;
    if (i == left.size())
        return true;
    // Equality here is an equivalence (a figure equals its own bytes, so even
    // one that is not a number equals its copy), so pairing greedily finds a
    // full pairing whenever one exists.
    std::array<bool, N> taken{};
    for (std::size_t k = i; k < left.size(); ++k) {
        bool found = false;
        for (std::size_t m = i; m < right.size() && !found; ++m) {
            if (!taken[m] && equal(left[k], right[m])) {
                taken[m] = true;
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// The mash recalculation of the snapshot operations: the step mash, then the
// simple mash's spikes for the recipe's own simple schedule.
void RecalcSnapshotMash(CurrentRecipe& recipe, MashState& mashState, SimpleMashInfusionSpikes& spikes,
                        const LiveSettings& live, MashOwner& owner)
{
    RecalcRecipeMash(recipe, mashState, live, owner);
    RecalcSimpleMashInfusions(mashState, spikes, recipe.simpleMash.mashType, recipe.simpleMash.doughInWater,
                              recipe.totalGrainWeight, live, owner);
}

}  // namespace

void SettleSnapshotMash(CurrentRecipe& recipe, MashState& mashState, SimpleMashInfusionSpikes& spikes,
                        const LiveSettings& live, MashOwner& owner)
{
    TotalGrainWeight(recipe);
    RecalcSnapshotMash(recipe, mashState, spikes, live, owner);
}

void TakeRecipeSnapshot(CurrentRecipe& recipe, RecipeSnapshot& snapshot, MashState& mashState,
                        SimpleMashInfusionSpikes& spikes, const LiveSettings& live, MashOwner& owner)
{
    SettleSnapshotMash(recipe, mashState, spikes, live, owner);
    CopyRecipeFields(recipe, snapshot);
    snapshot.simpleMash = recipe.simpleMash;
    snapshot.mash.stepCount = recipe.mash.stepCount;
    snapshot.mash.grainTemp = recipe.mash.grainTemp;
    snapshot.mash.thermalMass = recipe.mash.thermalMass;
    const int32_t steps = StepsInUse(recipe.mash.stepCount);
    std::copy_n(recipe.mash.steps.begin(), steps, snapshot.mash.steps.begin());
    snapshot.mash.name = recipe.mash.name;
    snapshot.useStepMash = recipe.useStepMash;
}

void CopyRecipeToSnapshot(CurrentRecipe& recipe, RecipeSnapshot& snapshot)
{
    TotalGrainWeight(recipe);
    CopyRecipeFields(recipe, snapshot);
    snapshot.simpleMash = recipe.simpleMash;
}

void RestoreRecipeFromSnapshot(CurrentRecipe& recipe, const RecipeSnapshot& snapshot, MashState& mashState,
                               SimpleMashInfusionSpikes& spikes, const LiveSettings& live, MashOwner& owner)
{
    CopyRecipeFields(snapshot, recipe);
    TotalGrainWeight(recipe);
    // The step mash is worked out for the mashed grain: the grain put back,
    // not the grain the edits left.
    TotalMashGrainWeight(recipe);
    RecalcSnapshotMash(recipe, mashState, spikes, live, owner);
}

void KeepSessionPageOpening(CurrentRecipe& recipe, SessionPageOpening& opening)
{
    CopyRecipeToSnapshot(recipe, opening.recipe);
    opening.mashWater = recipe.mash.doughInWater;
    opening.mashGallons = recipe.mash.doughInGallons;
    opening.mashWaterRatio = recipe.mashWaterRatio;
}

void RestoreSessionPageOpening(CurrentRecipe& recipe, const SessionPageOpening& opening, MashState& mashState,
                               SimpleMashInfusionSpikes& spikes, const LiveSettings& live, MashOwner& owner)
{
    recipe.simpleMash.doughInWater = opening.recipe.simpleMash.doughInWater;
    recipe.mash.doughInWater = opening.mashWater;
    recipe.mash.doughInGallons = opening.mashGallons;
    recipe.mashWaterRatio = opening.mashWaterRatio;
    RestoreRecipeFromSnapshot(recipe, opening.recipe, mashState, spikes, live, owner);
}

bool RecipeUnchanged(const CurrentRecipe& recipe, RecipeSnapshot& snapshot, const LiveSettings& live)
{
    // The working copies of the current lists, on the stack: the current
    // lists themselves and their per-grain values must not move.
    struct CompareScratch {
        RecipeHopList hops;
        RecipeGrainList grains;
        RecipeExtraList extras;
    };
    CompareScratch scratch;
    CopyListInUse(recipe.hops, recipe.hopCount, scratch.hops);
    CopyListInUse(recipe.grains, recipe.grainCount, scratch.grains);
    CopyListInUse(recipe.extras, recipe.extraCount, scratch.extras);

    // Copies have no per-grain values of their own, so their gravity tie key
    // is always the potential of the entry itself.
    const GrainSortContext grainContext{live, kGrainListPotentialView, 0.0f, nullptr};
    SortGrains(ListInUse(scratch.grains, recipe.grainCount), GrainSortKey::Weight, 0, grainContext);
    SortGrains(ListInUse(snapshot.grains, snapshot.grainCount), GrainSortKey::Weight, 0, grainContext);
    // The hop name cascade never reaches the IBU key, so the view is immaterial.
    SortHops(ListInUse(scratch.hops, recipe.hopCount), HopSortKey::Name, 0, kHopBitternessIbuView);
    SortHops(ListInUse(snapshot.hops, snapshot.hopCount), HopSortKey::Name, 0, kHopBitternessIbuView);
    SortExtras(ListInUse(scratch.extras, recipe.extraCount), ExtraSortKey::Name, 0);
    SortExtras(ListInUse(snapshot.extras, snapshot.extraCount), ExtraSortKey::Name, 0);

    if (!TextsEqual(recipe.name, snapshot.name))
        return false;
    if (recipe.hopCount != snapshot.hopCount || recipe.grainCount != snapshot.grainCount ||
        recipe.extraCount != snapshot.extraCount)
        return false;
    if (!SameFigure(recipe.wortSize, snapshot.wortSize) || !SameFigure(recipe.batchSize, snapshot.batchSize) ||
        !SameFigure(recipe.efficiency, snapshot.efficiency))
        return false;
    if (recipe.boilMinutes != snapshot.boilMinutes || recipe.targetIbu != snapshot.targetIbu ||
        recipe.recipeType != snapshot.recipeType)
        return false;
    if (!RecipeStylesEqual(snapshot.style, recipe.style) || !RecipeYeastsEqual(snapshot.yeast, recipe.yeast) ||
        !DocumentWaterProfilesEqual(snapshot.water, recipe.water) ||
        !SimpleMashRecordsEqual(snapshot.simpleMash, recipe.simpleMash))
        return false;
    if (!SameEntries(snapshot.hops, scratch.hops, snapshot.hopCount, &HopEntriesEqual) ||
        !SameEntries(snapshot.grains, scratch.grains, snapshot.grainCount, &GrainEntriesEqual) ||
        !SameEntries(snapshot.extras, scratch.extras, snapshot.extraCount, &ExtraEntriesEqual))
        return false;
    if (!TextsEqual(recipe.notes, snapshot.notes) || !TextsEqual(recipe.awards, snapshot.awards) ||
        !TextsEqual(recipe.reservedText, snapshot.reservedText))
        return false;
    if (recipe.mash.stepCount != snapshot.mash.stepCount || recipe.mash.grainTemp != snapshot.mash.grainTemp ||
        !SameFigure(recipe.mash.thermalMass, snapshot.mash.thermalMass))
        return false;
    const int32_t steps = StepsInUse(recipe.mash.stepCount);
    for (int32_t i = 0; i < steps; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!MashStepRecordsEqual(snapshot.mash.steps[k], recipe.mash.steps[k]))
            return false;
    }
    if (!TextsEqual(recipe.mash.name, snapshot.mash.name))
        return false;
    return recipe.useStepMash == snapshot.useStepMash;
}

}  // namespace kettrel
