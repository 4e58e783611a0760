// The session file (*.brw), read into a fresh session, then written and read
// again; the session's figures, water and change test over what it held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "document_fuzz.h"
#include "fuzz_scratch.h"
#include "model/document_files.h"
#include "model/program_state.h"

namespace {

constexpr const char* kSessionName = "session.brw";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kSessionName, data, size);

    auto state = std::make_unique<ProgramState>();
    state->programFolder = scratch.Path();
    state->settingsBlock.defaultGrainTemp = 72.0f;
    state->settingsBlock.tunThermalMass = 0.3f;
    state->liveSettings.brixFactor = 1.04f;
    state->liveSettings.zeissWaterReading = 14.5f;
    state->liveSettings.riWater = 1.33299f;
    state->liveSettings.grainAbsorption = 0.2f;
    state->liveSettings.defaultGrainTemp = 72.0f;
    ExtraRecord picked;
    NewSession(state->recipe, state->recipeSnapshot, state->session, state->sessionSnapshot, state->settingsBlock,
               state->liveSettings, picked);
    SetText(state->session.headBrewer, "before");
    const std::vector<uint8_t> before = EncodeSessionFile(state->recipe, state->session);

    const DocumentRead result = ReadSessionFile(JoinPath(scratch.Path(), kSessionName), state->recipe,
                                                state->session, state->settingsBlock);
    if (result == DocumentRead::NotFound)
        std::abort();
    if (result == DocumentRead::Damaged) {
        if (EncodeSessionFile(state->recipe, state->session) != before)
            std::abort();
        return 0;
    }
    CurrentRecipe& r = state->recipe;
    CurrentSession& s = state->session;
    for (const int32_t count : {r.hopCount, r.grainCount, r.extraCount})
        if (count < 0 || count > kRecipeListCapacity)
            std::abort();
    if (r.mash.thermalMass != state->settingsBlock.tunThermalMass || r.simpleMash.mashType == 0)
        std::abort();

    // Written as a save writes it, it is what was read but for the
    // corrections, and it reads again.
    CopySessionValuesToExtension(s, s.extension);
    const std::vector<uint8_t> again = EncodeSessionFile(r, s);
    fuzz::RequireSameDocumentBytes(again, data, size, r, true);
    struct Copy {
        CurrentRecipe recipe;
        CurrentSession session;
    };
    auto second = std::make_unique<Copy>();
    if (!DecodeSessionFile(again, second->recipe, second->session, state->settingsBlock))
        std::abort();

    TakeSessionSnapshot(*state);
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
