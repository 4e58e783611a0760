/*
 * Adapts the window's dialogs to ReportOutputDialogs: each answers true only when its dialog
 * returns 1, the options through the stored callback.
 */
#include "reports/report_output_window.h"

#include <utility>

#include "recipe/competition_entry_dialog.h"

namespace kettrel {

WindowOutputDialogs::WindowOutputDialogs(const WindowContext& context, std::function<int()> printOptions)
    : context_(context), printOptions_(std::move(printOptions))
{
}

bool WindowOutputDialogs::RunPrintOptions()
{
    return printOptions_() == 1;
}

bool WindowOutputDialogs::RunCompetitionDetails(CompetitionDialogMode mode)
{
    return RunCompetitionEntryDialog(context_, mode) == 1;
}

}  // namespace kettrel
