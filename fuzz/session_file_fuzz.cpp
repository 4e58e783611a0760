// The session file (*.brw), read into a fresh session: what is read writes
// back as a save writes it, but for the read's corrections; the session's
// figures, water and change test run over what it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "document_fuzz.h"
#include "fuzz_scratch.h"
#include "model/document_files.h"
#include "recipe/recipe_snapshot.h"
#include "session/session_figures.h"
#include "session/session_window.h"
#include "shell/program_state.h"

namespace {

using namespace kettrel;

// A program state with a new session whose head brewer is "before".
void MakeFresh(ProgramState& state)
{
    state.programFolder = fuzz::Scratch().Path();
    state.settingsBlock.defaultGrainTemp = 72.0f;
    state.settingsBlock.tunThermalMass = 0.3f;
    state.liveSettings.brixFactor = 1.04f;
    state.liveSettings.zeissWaterReading = 14.5f;
    state.liveSettings.riWater = 1.33299f;
    state.liveSettings.grainAbsorption = 0.2f;
    state.liveSettings.defaultGrainTemp = 72.0f;
    NewSession(state.recipe, state.recipeSnapshot, state.session, state.sessionSnapshot, state.settingsBlock,
               state.liveSettings);
    SetText(state.session.headBrewer, "before");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A fresh state for each input, made in place: allocating the large
    // state anew for every input would cost more than the read itself.
    static std::optional<ProgramState> storage;
    ProgramState* state = &storage.emplace();
    MakeFresh(*state);
    CurrentRecipe& r = state->recipe;
    CurrentSession& s = state->session;

    if (!DecodeSessionFile(std::span<const uint8_t>(data, size), r, s, state->settingsBlock)) {
        // A refused file leaves the session alone: the counts, among the
        // first fields a read takes, and the head brewer, in the middle of
        // the file, are still the new session's.
        if (TextOf(s.headBrewer) != "before" || r.hopCount != 0 || r.grainCount != 0 || r.extraCount != 0)
            std::abort();
        return 0;
    }
    for (const int32_t count : {r.hopCount, r.grainCount, r.extraCount})
        if (count < 0 || count > kRecipeListCapacity)
            std::abort();
    if (r.mash.thermalMass != state->settingsBlock.tunThermalMass || r.simpleMash.mashType == 0)
        std::abort();

    // Written as a save writes it, it is what was read but for the
    // corrections.
    CopySessionValuesToExtension(s, s.extension);
    fuzz::RequireSameDocumentBytes(EncodeSessionFile(r, s), data, size, r, true);

    TakeSessionSnapshot(SessionDocumentPartsOf(*state));
    (void)SessionUnchanged(s, state->sessionSnapshot);
    (void)RecipeUnchanged(r, state->recipeSnapshot, state->liveSettings);
    float abw = 0.0f;
    (void)SessionAlcoholByVolume(s, s.measuredOg, s.measuredFg, abw, state->liveSettings);
    (void)SessionApparentDegree(s);
    (void)SessionRealDegree(s, state->liveSettings);
    (void)FormatDateMonthName(s.brewDay, s.brewMonth, s.brewYear);
    (void)FormatDateMonthName(s.bottling.bottlingDay, s.bottling.bottlingMonth, s.bottling.bottlingYear);
    return 0;
}
