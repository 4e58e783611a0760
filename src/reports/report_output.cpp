/*
 * Carries out a chosen Print / Export output. WriteChosenOutput first runs the competition details
 * dialog for a competition kind, then works by destination: a save dialog with the document's
 * proposed name, the clipboard, or a print job. Run skips any writer left empty in
 * ReportOutputWriters, so a choice the document has no writer for produces nothing. For an HTML
 * page, the document learns the chosen path before the page writer runs.
 */
#include "reports/report_output.h"

#include <optional>
#include <utility>

#include "base/text_encoding.h"
#include "model/file_dialogs.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "reports/report_text.h"

namespace kettrel {

namespace {

// File names are the program's 8-bit texts; the file system's are UTF-8.
std::string SuggestedPath(const std::string& name)
{
    // Only the proposed name is converted. The path the dialog returns is handed to the writers as
    // it comes back.
    return Cp1252ToUtf8(name);
}

template <class Writer, class... Args>
void Run(const Writer& writer, Args&&... args)
{
    // Calling an empty std::function would throw bad_function_call, so a missing writer is skipped
    // instead.
    if (writer)
        writer(std::forward<Args>(args)...);
}

void WriteText(const ReportOutputWriters& writers, ReportKind kind, const std::string& path, uint8_t destination)
{
    // Without a default case, a kind outside the three writes nothing.
    switch (kind) {
    case ReportKind::Report: Run(writers.text, path, destination); break;
    case ReportKind::CompetitionForm: Run(writers.competitionFormText, path, destination); break;
    case ReportKind::CompetitionLabels: Run(writers.competitionLabelsText, path, destination); break;
    }
}

void Html(ReportOutputPorts& ports, ReportOutputDocument& document, const ReportOutputWriters& writers,
          ReportKind kind)
{
    const std::optional<std::string> path =
        SaveHtmlFileDialog(ports.folders, ports.prompts, SuggestedPath(document.ProposedHtmlName(kind)));
    if (!path)
        return;
    // This must come before the writer runs, so the page's chart image stems already follow the
    // chosen path while the page is written.
    document.HtmlPathChosen(kind, *path);
    // The entry form's page also goes through html; only the labels have a page writer of their
    // own.
    Run(kind == ReportKind::CompetitionLabels ? writers.labelsHtml : writers.html, *path);
}

void Printer(ReportOutputPorts& ports, const ReportOutputWriters& writers, ReportKind kind, float graphScale)
{
    // Competition printouts begin their own print jobs, so the scale and header handling below
    // does not apply to them.
    if (kind == ReportKind::CompetitionForm) {
        Run(writers.printCompetitionForm);
        return;
    }
    if (kind == ReportKind::CompetitionLabels) {
        Run(writers.printCompetitionLabels);
        return;
    }
    // The printing scale setting is restored afterwards in every case, even when no job was begun
    // or there is no printout writer.
    PrintSetScale(ports.print, graphScale);
    // The writer is tested first, so no print job is begun for a document without a printout.
    if (writers.printout && PrintBegin(ports.print, ports.printers) != 0) {
        // Every job starts from cleared header lines.
        PrintClearHeaders(ports.print);
        writers.printout();
    }
    PrintSetScale(ports.print, ports.printingScale);
}

}  // namespace

void WriteChosenOutput(ReportOutputPorts& ports, ReportOutputDialogs& dialogs, ReportOutputDocument& document,
                       const ReportOutputWriters& writers, const ReportOutputChoice& choice, float graphScale)
{
    const ReportKind kind = KindOf(choice);
    // A cancelled competition dialog ends the command before any file dialog opens and before
    // anything is written.
    if (kind == ReportKind::CompetitionForm && !dialogs.RunCompetitionDetails(CompetitionDialogMode::EntryForm))
        return;
    if (kind == ReportKind::CompetitionLabels && !dialogs.RunCompetitionDetails(CompetitionDialogMode::Labels))
        return;

    switch (DestinationOf(choice)) {
    case ReportDestination::TextFile:
        if (const std::optional<std::string> path = SaveTextFileDialog(
                ports.folders, ports.prompts, SuggestedPath(document.ProposedTextName(kind))))
            WriteText(writers, kind, *path, kReportToFile);
        break;
    case ReportDestination::Clipboard:
        // The clipboard needs no path, so an empty one is passed.
        WriteText(writers, kind, std::string(), kReportToClipboard);
        break;
    case ReportDestination::HtmlFile:
        Html(ports, document, writers, kind);
        break;
    case ReportDestination::Printer:
        Printer(ports, writers, kind, graphScale);
        break;
    }
}

}  // namespace kettrel
