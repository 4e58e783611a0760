#include "model/report_outputs.h"

#include "model/system_files.h"

namespace kettrel {

ReportOutputChoice OutputChoiceOf(const RecipePrintOptions& options)
{
    const auto& o = options.options;
    return ReportOutputChoice{o[kRecipeAsCompetitionForm] != 0, o[kRecipeAsCompetitionLabels] != 0,
                              o[kRecipeExportToTextFile] != 0, o[kRecipeCopyToClipboard] != 0,
                              o[kRecipeExportToHtmlFile] != 0};
}

ReportOutputChoice OutputChoiceOf(const SessionPrintOptions& options)
{
    const auto& o = options.options;
    return ReportOutputChoice{o[kSessionAsCompetitionForm] != 0, o[kSessionAsCompetitionLabels] != 0,
                              o[kSessionExportToTextFile] != 0, o[kSessionCopyToClipboard] != 0,
                              o[kSessionExportToHtmlFile] != 0};
}

ReportKind KindOf(const ReportOutputChoice& choice)
{
    if (choice.competitionLabels)
        return ReportKind::CompetitionLabels;
    if (choice.competitionForm)
        return ReportKind::CompetitionForm;
    return ReportKind::Report;
}

ReportDestination DestinationOf(const ReportOutputChoice& choice)
{
    if (choice.textFile)
        return ReportDestination::TextFile;
    if (choice.clipboard)
        return ReportDestination::Clipboard;
    if (choice.htmlFile)
        return ReportDestination::HtmlFile;
    return ReportDestination::Printer;
}

}  // namespace kettrel
