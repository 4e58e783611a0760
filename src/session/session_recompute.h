#pragma once
// What a change to the session's recipe brings about beyond the ingredient
// page: the mash water that follows the grain, the mash schedule worked out
// again, the session's water-needed figures, and whether anything is left to
// mash. Also the scaling of the whole recipe to a new batch size, and the
// session as the owner of its mash, whose water follows every recalculation.
//
// The windows that show the results are told through the notices below; a
// page that is not open ignores what it is told.

#include "mash/mash_state.h"
#include "session/session_figures.h"
#include "water/water_needed.h"

namespace kettrel {

// The session's windows that follow its water figures. Notify carries the
// water-needed computation's notices to the efficiency, pre-boil and water
// totals pages.
class SessionWaterNotices : public WaterNeededReceivers {
public:
    // The session's water-needed page recomputes and shows its figures.
    virtual void WaterNeededChanged() = 0;
};

// And those that follow a recompute of the session.
class SessionRecomputeNotices : public SessionWaterNotices {
public:
    // The session's mash page (simple or step) shows the new grain, water and
    // schedule.
    virtual void MashChanged() = 0;
    // The session window enables its "Mash Schedule" and "Efficiency"
    // buttons when there is grain to mash, else disables them.
    virtual void MashableGrainChanged(bool mashable) = 0;
    // The recipe's water was picked (or put back): the session's water
    // profile page shows it as its target.
    virtual void RecipeWaterChanged() {}
    // The session's mash page (simple or step) is open.
    virtual bool MashPageOpen() const { return false; }
};

// After any change to the grains, the sizes, the recipe type, the boil time
// or the efficiency (the page has already refreshed its own figures): the
// mash water follows the mashed grain by the remembered thickness (or the
// thickness is derived from the water), the session's mash is recalculated,
// the session's water-usage record takes the mash figures and the water
// needed is computed again.
void RecomputeSessionAfterEdit(const SessionDocumentParts& parts, SessionRecomputeNotices& notices);

// Scales every grain weight, hop amount and extra amount by new / old (and
// the wort size unless it follows the batch size), and the dough-in water of
// the recipe's own simple mash when it has one; then the grain totals, the
// step mash (for `owner`, the session) and the session's water figures from
// the recipe. False, with nothing changed, when either size is 0. The page
// then refreshes its gravity, bitterness, lists, colour and weights, and runs
// RecomputeSessionAfterEdit.
bool ScaleSessionToBatchSize(const SessionDocumentParts& parts, float oldGallons, float newGallons,
                             MashOwner& owner);

// After the ingredient page's Cancel put the recipe, its mash water and the
// ratio back as they were when the page opened: as RecomputeSessionAfterEdit,
// but the session's mash is worked out from the water as it was put back.
// Letting it follow the grain by the ratio again would move it (a ratio
// derived since the page opened, or a last-digit difference), and the
// session would no longer be what it was.
void RecomputeRestoredSession(const SessionDocumentParts& parts, SessionRecomputeNotices& notices);

// The session's water after its mash was recalculated: the mash figures of
// the water-usage record, the water needed (no window), then the notices.
void FollowSessionMashWater(const SessionDocumentParts& parts, SessionWaterNotices& notices);

// The session as the owner of its mash: what the session window hands to
// its mash windows and to the recalculations of its mash, so that each
// reaches the session's water figures and the windows that show them.
class SessionMashOwner final : public MashOwner {
public:
    SessionMashOwner(const SessionDocumentParts& parts, SessionWaterNotices& notices)
        : parts_(parts), notices_(notices)
    {
    }
    bool ForSession() const override { return true; }
    void MashRecalculated() override;

private:
    const SessionDocumentParts parts_;
    SessionWaterNotices& notices_;
};

}  // namespace kettrel
