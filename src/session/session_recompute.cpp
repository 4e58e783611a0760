#include "session/session_recompute.h"

#include "mash/step_mash.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "recipe/recipe_recompute.h"
#include "session/session_figures.h"
#include "shell/program_state.h"

namespace kettrel {

void FollowSessionMashWater(ProgramState& state, SessionWaterNotices& notices)
{
    ComputeMashWaterTotals(state);
    // No window: the display flags make no difference.
    ComputeWaterNeeded({state.liveSettings, state.waterNeededResults, state.recipe}, nullptr, state.session.waterUsage,
                       state.liveSettings.usFluidUnits, 0, 0, 0, &notices);
    notices.WaterNeededChanged();
}

void SessionMashWaterFollower::MashRecalculated()
{
    FollowSessionMashWater(state_, notices_);
}

namespace {

// The session's windows and water follow its mash as it now stands.
void FollowSessionMash(ProgramState& state, SessionRecomputeNotices& notices)
{
    notices.MashChanged();
    FollowSessionMashWater(state, notices);
    notices.MashableGrainChanged(HasMashableGrain(state.recipe, state.recipe.grainCount));
}

}  // namespace

void RecomputeSessionAfterEdit(ProgramState& state, SessionRecomputeNotices& notices)
{
    RederiveMashWater(state.recipe, state.mash, state.session.spikes, state.liveSettings);
    FollowSessionMash(state, notices);
}

void RecomputeRestoredSession(ProgramState& state, SessionRecomputeNotices& notices)
{
    TotalMashGrainWeight(state.recipe);
    RecalcMashOfKind(state.recipe, state.mash, state.session.spikes, state.liveSettings);
    FollowSessionMash(state, notices);
}

bool ScaleSessionToBatchSize(ProgramState& state, float oldGallons, float newGallons)
{
    CurrentRecipe& recipe = state.recipe;
    if (!ScaleRecipeToBatchSize(recipe, oldGallons, newGallons, state.liveSettings))
        return false;
    // The mash the session was built from scales with the batch; the working
    // copy the mash page edits follows the grain in the recompute after this.
    if (recipe.simpleMash.doughInWater != 0.0f)
        recipe.simpleMash.doughInWater = recipe.simpleMash.doughInWater * (newGallons / oldGallons);
    TotalGrainWeight(recipe);
    TotalMashGrainWeight(recipe);
    RecalcRecipeMash(recipe, state.mash, state.liveSettings);
    ComputeSessionWater(state);
    return true;
}

}  // namespace kettrel
