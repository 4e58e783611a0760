#pragma once
// The dialogs of a Print / Export command as the user answers them: the
// options dialog changes the print options, then OK or Cancel; the
// competition dialog OK or Cancel.

#include <functional>
#include <vector>

#include "model/system_files.h"
#include "reports/report_output.h"

namespace kettrel::testing {

template <class Options>
class ScriptedOutputDialogs : public ReportOutputDialogs {
public:
    explicit ScriptedOutputDialogs(Options& options) : options_(options) {}

    bool RunPrintOptions() override
    {
        ++optionDialogs;
        if (choose)
            choose(options_);
        return optionsOk;
    }
    bool RunCompetitionDetails(CompetitionDialogMode mode) override
    {
        competitionModes.push_back(mode);
        return competitionOk;
    }

    std::function<void(Options&)> choose;
    bool optionsOk = true;
    bool competitionOk = true;
    int optionDialogs = 0;
    std::vector<CompetitionDialogMode> competitionModes;

private:
    Options& options_;
};

// The output the options dialog chooses: one of the file and clipboard
// outputs, or none of them (kRecipeMashSchedule) for the printer.
inline void Output(RecipePrintOptions& o, RecipePrintOption chosen)
{
    for (const RecipePrintOption output : {kRecipeExportToTextFile, kRecipeExportToHtmlFile, kRecipeCopyToClipboard})
        o.options[output] = output == chosen ? 1 : 0;
}

}  // namespace kettrel::testing
