#pragma once
// What the recipe window recomputes after a change besides its lists: the
// mash water that follows the mashed grain, the test for grain to mash, and
// the scaling of every ingredient amount to a new batch size. The session's
// ingredient page uses the same operations.

#include <cstdint>

namespace kettrel {

struct CurrentRecipe;
struct LiveSettings;
class MashOwner;
struct MashState;
struct SimpleMashInfusionSpikes;

// After the grain bill changed: with a remembered water-to-grain ratio
// (CurrentRecipe.mashWaterRatio above 0) the dough-in water follows the
// mashed grain; without one the water stays and the ratio is derived from it
// (0 without grain or water). Then the mash of the recipe's kind, simple or
// step, is recalculated from it for `owner`. The caller tells an open mash
// page.
void RederiveMashWater(CurrentRecipe& recipe, MashState& mash, SimpleMashInfusionSpikes& spikes,
                       const LiveSettings& live, MashOwner& owner);

// The mash of the recipe's kind worked out again from the dough-in water it
// holds now and the mashed grain (CurrentRecipe.mashedGrainWeight, summed by
// the caller): the simple mash's spikes for the working copy's mash type, or
// the step mash. The water and the ratio stay as they are.
void RecalcMashOfKind(CurrentRecipe& recipe, MashState& mash, SimpleMashInfusionSpikes& spikes,
                      const LiveSettings& live, MashOwner& owner);

// True when one of the first `count` grain entries is a grain (type 1) with
// a weight above 0 and the recipe is not an extract recipe: the mash
// schedule, its printout and the reports' mash sections need it.
bool HasMashableGrain(const CurrentRecipe& recipe, int32_t count);

// Multiplies every grain weight, hop amount and extra amount by new / old,
// and the wort size too unless it follows the batch size by the settings.
// False, with nothing changed, when either size is 0 or not a number. The
// caller recomputes the gravity, bitterness, colour and totals.
bool ScaleRecipeToBatchSize(CurrentRecipe& recipe, float oldGallons, float newGallons, const LiveSettings& live);

}  // namespace kettrel
