#pragma once
// What the window benchmarks open: prompts that answer nothing, and a full
// recipe (25 grains, 25 hops, 25 extras, a 50-step mash) as a document just
// read from its file.

#include <cstdint>
#include <optional>
#include <string>

#include "base/byte_codec.h"
#include "base/prompts.h"
#include "model/current_recipe.h"
#include "shell/program_state.h"

namespace kettrel::bench {

class SilentPrompts : public Prompts {
public:
    MessageAnswer Message(const std::string&, const std::string&, MessageButtons, MessageIcon) override
    {
        return MessageAnswer::No;
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> BrowseFolder(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<uint32_t> ChooseColour(uint32_t) override { return std::nullopt; }
    std::optional<PrintPageSetup> ChoosePageSetup(const PrintPageSetup&) override { return std::nullopt; }
    void RequestQuit() override {}
};

inline void FillRecipe(ProgramState& state)
{
    CurrentRecipe& r = state.recipe;
    r.batchSize = 5.0f;
    r.wortSize = 6.5f;
    r.efficiency = 0.72f;
    r.boilMinutes = 60;
    SetText(r.name, "Full Recipe");
    for (int i = 0; i < kRecipeListCapacity; ++i) {
        RecipeGrainEntry grain;
        SetText(grain.malt.name, "Malt of a long name to cut");
        SetText(grain.malt.origin, "Somewhere far");
        grain.malt.type = static_cast<uint8_t>(i % 4 + 1);
        grain.malt.potential = 1.030f + 0.0004f * static_cast<float>(i);
        grain.malt.color = 1.5f + 3.0f * static_cast<float>(i);
        grain.weight = 0.2f + 0.05f * static_cast<float>(i);
        InsertGrainEntry(r, r.grainCount, grain);
        RecipeHopEntry hop;
        SetText(hop.hop.name, "Hop");
        hop.alphaUsed = 3.0f + 0.4f * static_cast<float>(i);
        hop.amount = 0.25f + 0.05f * static_cast<float>(i);
        hop.boilMinutes = static_cast<int16_t>(i * 3 - 8);
        InsertHopEntry(r, r.hopCount, hop);
        RecipeExtraEntry extra;
        SetText(extra.extra.name, "Extra");
        extra.amount = 1.0f;
        InsertExtraEntry(r, r.extraCount, extra);
    }
    r.useStepMash = 1;
    r.mash.grainTemp = 65;
    r.mash.doughInWater = 16.0f;
    r.mash.doughInGallons = 4.0f;
    r.mash.stepCount = kMaxMashSteps;
    for (int i = 0; i < kMaxMashSteps; ++i) {
        MashStepRecord& step = r.mash.steps[static_cast<std::size_t>(i)];
        step.heatType = i % 3 == 2 ? kMashHeatDecoction : kMashHeatInfusion;
        step.startTemp = 104 + i;
        step.stopTemp = 104 + i;
        step.heatTemp = step.heatType == kMashHeatDecoction ? 212 : 200;
        step.restMinutes = 5;
        step.stepMinutes = 2;
        step.ratio = step.heatType == kMashHeatDecoction ? 1.0f : 0.0f;
    }
    r.simpleMash.doughInWater = 16.0f;
    r.documentOpenedFromFile = 1;
}

}  // namespace kettrel::bench
