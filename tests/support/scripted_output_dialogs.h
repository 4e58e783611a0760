#pragma once
// The recipe outputs' dialogs as a test answers them: the options dialog
// sets the output, then OK or Cancel; the competition dialog OK or Cancel.

#include <functional>
#include <vector>

#include "model/system_files.h"
#include "reports/recipe_output.h"

namespace kettrel::testing {

// The dialogs as the user answers them: the options dialog sets the output,
// then OK or Cancel; the competition dialog OK or Cancel.
class ScriptedOutputDialogs : public RecipeOutputDialogs {
public:
    explicit ScriptedOutputDialogs(RecipePrintOptions& options) : options_(options) {}

    bool RunPrintOptions(const RecipeOutputsAvailable& available) override
    {
        ++optionDialogs;
        offered = available;
        if (choose)
            choose(options_);
        return optionsOk;
    }
    bool RunCompetitionDetails(uint8_t mode) override
    {
        competitionModes.push_back(mode);
        return competitionOk;
    }

    std::function<void(RecipePrintOptions&)> choose;
    bool optionsOk = true;
    bool competitionOk = true;
    int optionDialogs = 0;
    RecipeOutputsAvailable offered;
    std::vector<uint8_t> competitionModes;

private:
    RecipePrintOptions& options_;
};

// The output the options dialog chooses: one of the file and clipboard
// outputs, or none of them (kRecipeMashSchedule) for the printer.
inline void Output(RecipePrintOptions& o, RecipePrintOption chosen)
{
    for (const RecipePrintOption output : {kRecipeExportToTextFile, kRecipeExportToHtmlFile, kRecipeCopyToClipboard})
        o.options[output] = output == chosen ? 1 : 0;
}

}  // namespace kettrel::testing
