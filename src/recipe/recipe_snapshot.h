#pragma once
// Taking the snapshot of the current recipe, putting it back, and the change
// test that tells whether the recipe differs from it.

#include "model/current_recipe.h"

namespace kettrel {

struct LiveSettings;
class MashOwner;
struct MashState;
struct SimpleMashInfusionSpikes;

// Sums the grain weight and recalculates the step mash and the simple mash's
// spikes (for the simple mash's type and dough-in water and the total grain),
// as `owner`'s mash.
void SettleSnapshotMash(CurrentRecipe& recipe, MashState& mashState, SimpleMashInfusionSpikes& spikes,
                        const LiveSettings& live, MashOwner& owner);

// Makes the snapshot equal to the recipe and its step mash, after
// SettleSnapshotMash. Called after a recipe or session is read or saved.
void TakeRecipeSnapshot(CurrentRecipe& recipe, RecipeSnapshot& snapshot, MashState& mashState,
                        SimpleMashInfusionSpikes& spikes, const LiveSettings& live, MashOwner& owner);

// The same without the step mash and the step-mash flag, which keep the values
// of the last TakeRecipeSnapshot. Called when the session's ingredient page opens.
void CopyRecipeToSnapshot(CurrentRecipe& recipe, RecipeSnapshot& snapshot);

// Copies the recipe back from the snapshot (not the simple mash, the step mash
// or the step-mash flag), sums the grain weight and the mashed grain again and
// recalculates the mash as TakeRecipeSnapshot does. Called when the session's ingredient page
// is cancelled.
void RestoreRecipeFromSnapshot(CurrentRecipe& recipe, const RecipeSnapshot& snapshot, MashState& mashState,
                               SimpleMashInfusionSpikes& spikes, const LiveSettings& live, MashOwner& owner);

// What the session's ingredient page puts back on Cancel: the recipe as the
// page found it (the snapshot's fields, the simple mash with them), and the
// mash water its edits move besides: the water the session's mash works
// with and the water-to-grain ratio it follows.
struct SessionPageOpening {
    RecipeSnapshot recipe;
    float mashWater = 0.0f;
    float mashGallons = 0.0f;
    float mashWaterRatio = 0.0f;
};

// CopyRecipeToSnapshot into the opening record, with the mash water.
void KeepSessionPageOpening(CurrentRecipe& recipe, SessionPageOpening& opening);

// RestoreRecipeFromSnapshot from the opening record, after the simple mash's
// dough-in water, the mash water and the ratio are put back: a locked batch
// size scales the simple mash's water, and every grain edit moves the mash
// water. (The simple mash's rests, which the page never touches, keep what
// the mash page gave them.)
void RestoreSessionPageOpening(CurrentRecipe& recipe, const SessionPageOpening& opening, MashState& mashState,
                               SimpleMashInfusionSpikes& spikes, const LiveSettings& live, MashOwner& owner);

// True when the recipe equals the snapshot; the order of the entries within a
// list does not count. Derived figures (OG, IBU), the efficiency method and the
// working fields are not compared. The snapshot's lists are left in their
// canonical order (the recipe window's "Lbs.", "Hop Name" and "Ingredient Name"
// sorts); the recipe itself is not touched, nor are the grain bill's per-grain
// values. `live` gives the units of the grain list's potential, a tie key of
// that order.
bool RecipeUnchanged(const CurrentRecipe& recipe, RecipeSnapshot& snapshot, const LiveSettings& live);

}  // namespace kettrel
