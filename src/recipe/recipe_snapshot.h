#pragma once
// Taking the snapshot of the current recipe, putting it back, and the change
// test that tells whether the recipe differs from it.

namespace kettrel {

struct CurrentRecipe;
struct LiveSettings;
struct MashState;
struct RecipeSnapshot;
struct SimpleMashInfusionSpikes;

// Makes the snapshot equal to the recipe and its step mash, after summing the
// grain weight and recalculating the step mash and the simple mash's spikes
// (for the simple mash's type and dough-in water and the total grain).
// Called after a recipe or session is read or saved.
void TakeRecipeSnapshot(CurrentRecipe& recipe, RecipeSnapshot& snapshot, MashState& mashState,
                        SimpleMashInfusionSpikes& spikes, const LiveSettings& live);

// The same without the step mash and the step-mash flag, which keep the values
// of the last TakeRecipeSnapshot. Called when the session's ingredient page opens.
void CopyRecipeToSnapshot(CurrentRecipe& recipe, RecipeSnapshot& snapshot);

// Copies the recipe back from the snapshot (not the simple mash, the step mash
// or the step-mash flag), sums the grain weight again and recalculates the
// mash as TakeRecipeSnapshot does. Called when the session's ingredient page
// is cancelled.
void RestoreRecipeFromSnapshot(CurrentRecipe& recipe, const RecipeSnapshot& snapshot, MashState& mashState,
                               SimpleMashInfusionSpikes& spikes, const LiveSettings& live);

// True when the recipe equals the snapshot; the order of the entries within a
// list does not count. Derived figures (OG, IBU), the efficiency method and the
// working fields are not compared. The snapshot's lists are left in their
// canonical order (the recipe window's "Lbs.", "Hop Name" and "Ingredient Name"
// sorts); the recipe itself is not touched, nor are the grain bill's per-grain
// values. `live` gives the units of the grain list's potential, a tie key of
// that order.
bool RecipeUnchanged(const CurrentRecipe& recipe, RecipeSnapshot& snapshot, const LiveSettings& live);

}  // namespace kettrel
