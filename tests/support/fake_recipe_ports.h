#pragma once
// The recipe form's ports for tests: file dialogs, picks and line edits
// answer from what the test sets, and what was asked of the windows is
// recorded in order.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "recipe/recipe_form.h"
#include "shell/program_state.h"
#include "support/file_answers.h"

namespace kettrel::testing {

class FakeRecipePorts : public RecipeWindowPorts {
public:
    explicit FakeRecipePorts(ProgramState& state) : state_(state) {}

    // The style the next pick chooses, from the set given; none: cancelled.
    std::optional<StyleRecord> style;
    int32_t styleSetIsBjcp = 0;
    std::deque<std::optional<std::string>> openPaths;
    std::deque<std::optional<std::string>> savePaths;
    std::vector<std::string> saveSuggestions;
    // The file each save dialog was told has changed since it was read.
    std::vector<std::string> toldChanged;
    int waterUsageLoads = 0;
    // What the next picks choose; none: cancelled.
    std::optional<MaltRecord> malt;
    std::optional<HopRecord> hop;
    int picks = 0;
    // The edits the next line edit makes; none: cancelled.
    std::function<void(RecipeGrainEntry&)> grainEdit;
    std::function<void(RecipeHopEntry&)> hopEdit;
    std::vector<int32_t> editedHopIndexes;
    // The next hop ageing's edits; none: cancelled.
    std::function<void(RecipeHopEntry&)> hopAgeing;
    std::vector<std::pair<int32_t, RecipeHopEntry>> agedHops;

    std::optional<StyleRecord> PickStyle() override
    {
        if (style)
            state_.currentStyleSetIsBjcp = styleSetIsBjcp;
        return style;
    }
    std::optional<std::string> ChooseRecipeToOpen() override { return Next(openPaths); }
    std::optional<std::string> ChooseRecipeToSave(const std::string& suggestedName,
                                                  const std::string& changedSinceRead) override
    {
        saveSuggestions.push_back(suggestedName);
        toldChanged.push_back(changedSinceRead);
        return Next(savePaths);
    }
    void ReloadWaterUsage() override { ++waterUsageLoads; }
    // How often the open mash page was told to show a recalculated mash.
    int mashRecalculations = 0;
    void MashRecalculated() override { ++mashRecalculations; }
    std::optional<MaltRecord> PickMalt() override
    {
        ++picks;
        return malt;
    }
    std::optional<HopRecord> PickHop() override
    {
        ++picks;
        return hop;
    }
    bool EditGrainLine(RecipeGrainEntry& entry) override
    {
        if (!grainEdit)
            return false;
        grainEdit(entry);
        return true;
    }
    bool EditHopLine(int32_t index, RecipeHopEntry& entry) override
    {
        editedHopIndexes.push_back(index);
        if (!hopEdit)
            return false;
        hopEdit(entry);
        return true;
    }
    bool AgeHopLine(int32_t index, RecipeHopEntry& entry) override
    {
        agedHops.emplace_back(index, entry);
        if (!hopAgeing)
            return false;
        hopAgeing(entry);
        return true;
    }

    // What was asked of the page and tool windows, in order.
    std::vector<std::string> windowCalls;
    std::vector<std::pair<float, bool>> swatchColours;
    void OpenPage(RecipePage page) override { windowCalls.push_back("open " + PageName(page)); }
    void ShowPage(RecipePage page) override { windowCalls.push_back("show " + PageName(page)); }
    void ClosePages(bool swatchToo) override { windowCalls.push_back(swatchToo ? "close all" : "close pages"); }
    void OpenColourSwatch(float srm) override
    {
        swatchColours.emplace_back(srm, false);
        windowCalls.push_back("open swatch");
    }
    void ShowColourSwatch() override { windowCalls.push_back("show swatch"); }
    void OpenSimpleMashPage() override { windowCalls.push_back("open simple mash"); }
    void OpenStepMashPage() override { windowCalls.push_back("open step mash"); }
    void ShowMashPage() override { windowCalls.push_back("show mash"); }
    void ColourSwatchChanged(float srm, bool fromSettings) override { swatchColours.emplace_back(srm, fromSettings); }
    void RunPreBoil() override { windowCalls.push_back("pre-boil"); }
    void PrintOrExport() override { windowCalls.push_back("print or export"); }
    void ShowGrainDetail(int32_t index) override { windowCalls.push_back("grain detail " + std::to_string(index)); }
    int sessionRecomputes = 0;
    std::function<void()> recomputeSession;
    void RecomputeSession() override
    {
        ++sessionRecomputes;
        if (recomputeSession)
            recomputeSession();
    }
    std::function<void()> recomputeRestoredSession;
    void RecomputeRestoredSession() override
    {
        if (recomputeRestoredSession)
            recomputeRestoredSession();
    }
    bool sessionMashPageOpen = false;
    bool SessionMashPageOpen() const override { return sessionMashPageOpen; }
    std::function<bool(float, float)> scaleSession;
    bool ScaleSession(float oldGallons, float newGallons) override
    {
        return scaleSession ? scaleSession(oldGallons, newGallons) : false;
    }

private:
    static std::string PageName(RecipePage page)
    {
        return page == RecipePage::YeastAndWater ? "yeast and water" : "extras";
    }
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& answers)
    {
        return NextFileAnswer(answers);
    }
    ProgramState& state_;
};

}  // namespace kettrel::testing
