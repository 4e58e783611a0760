#include "session/session_recompute.h"

#include "mash/step_mash.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "recipe/recipe_recompute.h"
#include "session/session_figures.h"

namespace kettrel {

void FollowSessionMashWater(const SessionDocumentParts& parts, SessionWaterNotices& notices)
{
    ComputeMashWaterTotals(parts);
    // No window: the display flags make no difference.
    ComputeWaterNeeded({parts.live, parts.waterNeededResults, parts.recipe}, nullptr, parts.session.waterUsage,
                       parts.live.usFluidUnits, 0, 0, 0, &notices);
    notices.WaterNeededChanged();
}

void SessionMashOwner::MashRecalculated()
{
    FollowSessionMashWater(parts_, notices_);
}

namespace {

// The session's mash recalculated by a recompute that brings the session's
// water up to date itself once the mash stands (FollowSessionMash): told
// there once, not here as well.
class SessionMashFollowedAfter final : public MashOwner {
public:
    bool ForSession() const override { return true; }
    void MashRecalculated() override {}
};

// The session's windows and water follow its mash as it now stands.
void FollowSessionMash(const SessionDocumentParts& parts, SessionRecomputeNotices& notices)
{
    notices.MashChanged();
    FollowSessionMashWater(parts, notices);
    notices.MashableGrainChanged(HasMashableGrain(parts.recipe, parts.recipe.grainCount));
}

}  // namespace

void RecomputeSessionAfterEdit(const SessionDocumentParts& parts, SessionRecomputeNotices& notices)
{
    SessionMashFollowedAfter owner;
    RederiveMashWater(parts.recipe, parts.mash, parts.session.spikes, parts.live, owner);
    FollowSessionMash(parts, notices);
}

void RecomputeRestoredSession(const SessionDocumentParts& parts, SessionRecomputeNotices& notices)
{
    TotalMashGrainWeight(parts.recipe);
    SessionMashFollowedAfter owner;
    RecalcMashOfKind(parts.recipe, parts.mash, parts.session.spikes, parts.live, owner);
    FollowSessionMash(parts, notices);
}

bool ScaleSessionToBatchSize(const SessionDocumentParts& parts, float oldGallons, float newGallons,
                             MashOwner& owner)
{
    CurrentRecipe& recipe = parts.recipe;
    if (!ScaleRecipeToBatchSize(recipe, oldGallons, newGallons, parts.live))
        return false;
    // The mash the session was built from scales with the batch; the working
    // copy the mash page edits follows the grain in the recompute after this.
    if (recipe.simpleMash.doughInWater != 0.0f)
        recipe.simpleMash.doughInWater = recipe.simpleMash.doughInWater * (newGallons / oldGallons);
    TotalGrainWeight(recipe);
    TotalMashGrainWeight(recipe);
    RecalcRecipeMash(recipe, parts.mash, parts.live, owner);
    ComputeSessionWater(parts);
    return true;
}

}  // namespace kettrel
