// The mash schedule file (*.msh), read into the recipe's step mash and into
// the designer's, then recalculated, listed and written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_scratch.h"
#include "mash/step_mash.h"
#include "model/settings.h"

namespace {

constexpr const char* kScheduleName = "schedule.msh";
constexpr const char* kCopyName = "copy.msh";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kScheduleName, data, size);
    const std::string path = JoinPath(scratch.Path(), kScheduleName);
    const std::string copyPath = JoinPath(scratch.Path(), kCopyName);

    SettingsBlock block;
    block.tunThermalMass = 0.25f;
    LiveSettings live;
    live.grainHeatCapacity = 0.4f;
    live.mashVolumeFactor = 1.32f;
    live.usFluidUnits = static_cast<uint8_t>(size & 1);
    live.professionalMode = static_cast<uint8_t>((size >> 1) & 1);

    CurrentRecipe recipe;
    MashState state;
    recipe.mashedGrainWeight = 10.0f;
    recipe.mash.doughInWater = 12.5f;
    recipe.mash.doughInGallons = 3.125f;
    SetText(recipe.mash.name, "before");

    FileVersion version;
    const MashFileLoad loaded = LoadRecipeMashFile(path, recipe.mash, block, version);
    if (loaded == MashFileLoad::NotFound)
        std::abort();  // the file is there and readable
    if (loaded == MashFileLoad::Damaged && (recipe.mash.stepCount != 0 || TextOf(recipe.mash.name) != "before"))
        std::abort();  // a refused file leaves the schedule alone
    if (loaded == MashFileLoad::Loaded && (recipe.mash.stepCount < 0 || recipe.mash.stepCount > kMaxMashSteps))
        std::abort();
    RecalcRecipeMash(recipe, state, live, RecipeMashOwner());
    for (const MashStepRecord& step : recipe.mash.steps)
        (void)FormatMashStepLine(step, static_cast<uint8_t>(size & 2), live.usFluidUnits, live);

    DesignerMash& designer = state.designerMash;
    if (LoadDesignerMashFile(path, designer, block, version) != loaded)
        std::abort();
    designer.waterGallons = designer.waterQuarts / 4;
    RecalcDesignerMash(designer, live.usFluidUnits, state, live);
    (void)SumDesignerMashInfusion(designer);
    (void)DesignerMashHasDecoctionStep(designer);

    // What was read is written back whole and reads again.
    if (loaded == MashFileLoad::Loaded) {
        if (SaveDesignerMashFile(copyPath, designer, nullptr, nullptr) != FileSave::Saved)
            std::abort();
        DesignerMash again;
        if (LoadDesignerMashFile(copyPath, again, block, version) != MashFileLoad::Loaded ||
            again.stepCount != designer.stepCount)
            std::abort();
    }
    return 0;
}
