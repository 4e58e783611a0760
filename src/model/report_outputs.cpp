#include "model/report_outputs.h"

#include <utility>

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

namespace {

bool KindAvailable(const ReportOutputsAvailable& available, ReportKind kind)
{
    switch (kind) {
    case ReportKind::CompetitionForm: return available.competitionForm;
    case ReportKind::CompetitionLabels: return available.competitionLabels;
    default: return true;
    }
}

bool DestinationAvailable(const ReportOutputsAvailable& available, ReportKind kind, ReportDestination destination)
{
    switch (destination) {
    case ReportDestination::TextFile:
    case ReportDestination::Clipboard:
        return kind != ReportKind::Report || available.text;
    case ReportDestination::HtmlFile:
        // The labels have a page of their own; the report's page also
        // writes the entry form.
        return kind == ReportKind::CompetitionLabels || available.html;
    case ReportDestination::Printer:
        return kind != ReportKind::Report || available.printer;
    }
    return false;
}

}  // namespace

bool AnyOutput(const ReportOutputsAvailable& available)
{
    return available.text || available.printer || available.html || available.competitionForm ||
           available.competitionLabels;
}

bool ChoiceAvailable(const ReportOutputsAvailable& available, const ReportOutputChoice& choice)
{
    const ReportKind kind = KindOf(choice);
    return KindAvailable(available, kind) && DestinationAvailable(available, kind, DestinationOf(choice));
}

std::vector<int> OutputButtonsWithheld(const ReportOutputsAvailable& available, const ReportOutputChoice& choice,
                                       const ReportOutputButtons& buttons)
{
    ReportKind kind = KindOf(choice);
    if (!KindAvailable(available, kind))
        kind = ReportKind::Report;
    const std::pair<int, bool> offered[] = {
        {buttons.printer, DestinationAvailable(available, kind, ReportDestination::Printer)},
        {buttons.textFile, DestinationAvailable(available, kind, ReportDestination::TextFile)},
        {buttons.clipboard, DestinationAvailable(available, kind, ReportDestination::Clipboard)},
        {buttons.htmlFile, DestinationAvailable(available, kind, ReportDestination::HtmlFile)},
        {buttons.htmlThemes, available.htmlThemes},
        {buttons.competitionForm, available.competitionForm || choice.competitionForm},
        {buttons.competitionLabels, available.competitionLabels || choice.competitionLabels},
    };
    std::vector<int> withheld;
    for (const auto& [ctrl, on] : offered) {
        if (!on)
            withheld.push_back(ctrl);
    }
    return withheld;
}

}  // namespace kettrel
