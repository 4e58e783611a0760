#pragma once
// The dialogs of a Print / Export command as the user answers them: the
// options dialog changes the print options, then OK or Cancel; the
// competition dialog OK or Cancel.

#include <functional>
#include <vector>

#include "reports/report_output.h"

namespace kettrel::testing {

template <class Options>
class ScriptedOutputDialogs : public ReportOutputDialogs {
public:
    explicit ScriptedOutputDialogs(Options& options) : options_(options) {}

    bool RunPrintOptions(const ReportOutputsAvailable& available) override
    {
        ++optionDialogs;
        offered = available;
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
    ReportOutputsAvailable offered;
    std::vector<CompetitionDialogMode> competitionModes;

private:
    Options& options_;
};

}  // namespace kettrel::testing
