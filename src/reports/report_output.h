#pragma once
// What the recipe's and the session's Print / Export commands share once the
// print options are confirmed: the competition details when a competition
// output is chosen, the file name where the output goes to a file, and the
// writer of the chosen output. A cancelled dialog ends the command without
// output and without a message.

#include <cstdint>
#include <functional>
#include <string>

#include "model/report_outputs.h"
#include "recipe/competition_entry_form.h"

namespace kettrel {

class PrinterChooser;
class Prompts;
struct PrintState;
struct ProgramFolders;

// The writers of one document; an empty one writes nothing. A
// destination of kReportToFile writes the file at the path, of
// kReportToClipboard the clipboard (the path is not used).
struct ReportOutputWriters {
    std::function<void(const std::string& path, uint8_t destination)> text;
    // The printout, run inside the print job the command begins (the printer
    // chosen, the header lines cleared); it ends the job.
    std::function<void()> printout;
    // The HTML page at the path (the entry form's when that is chosen), and
    // the labels' page.
    std::function<void(const std::string& path)> html;
    std::function<void(const std::string& path)> labelsHtml;
    std::function<void(const std::string& path, uint8_t destination)> competitionFormText;
    std::function<void(const std::string& path, uint8_t destination)> competitionLabelsText;
    // The competition printouts, each a print job of its own.
    std::function<void()> printCompetitionForm;
    std::function<void()> printCompetitionLabels;
};

// The writers of a document's own table with the members of
// ReportOutputWriters, whose writers take an argument of their own first (a
// table without `text` leaves it empty), with `first` handed to each; the
// table must outlive them.
template <class Writers, class First>
ReportOutputWriters BindOutputWriters(const Writers& table, First first)
{
    ReportOutputWriters bound;
    if constexpr (requires { table.text; }) {
        if (table.text)
            bound.text = [&table, first](const std::string& path, uint8_t destination) {
                table.text(first, path, destination);
            };
    }
    if (table.printout)
        bound.printout = [&table, first] { table.printout(first); };
    if (table.html)
        bound.html = [&table, first](const std::string& path) { table.html(first, path); };
    if (table.labelsHtml)
        bound.labelsHtml = [&table, first](const std::string& path) { table.labelsHtml(first, path); };
    if (table.competitionFormText)
        bound.competitionFormText = [&table, first](const std::string& path, uint8_t destination) {
            table.competitionFormText(first, path, destination);
        };
    if (table.competitionLabelsText)
        bound.competitionLabelsText = [&table, first](const std::string& path, uint8_t destination) {
            table.competitionLabelsText(first, path, destination);
        };
    if (table.printCompetitionForm)
        bound.printCompetitionForm = [&table, first] { table.printCompetitionForm(first); };
    if (table.printCompetitionLabels)
        bound.printCompetitionLabels = [&table, first] { table.printCompetitionLabels(first); };
    return bound;
}

// The dialogs the command opens over the calling window.
class ReportOutputDialogs {
public:
    // The document's print options dialog; true on OK.
    virtual bool RunPrintOptions() = 0;
    // The competition details in the variant given; true on OK.
    virtual bool RunCompetitionDetails(CompetitionDialogMode mode) = 0;

protected:
    ~ReportOutputDialogs() = default;
};

// What differs between the documents: the names the save dialogs propose
// (the program's 8-bit texts) and what follows from the HTML page's path.
class ReportOutputDocument {
public:
    virtual std::string ProposedTextName(ReportKind kind) const = 0;
    virtual std::string ProposedHtmlName(ReportKind kind) const = 0;
    // The page goes to `path`: the stems of its chart images follow.
    virtual void HtmlPathChosen(ReportKind kind, const std::string& path) = 0;

protected:
    ~ReportOutputDocument() = default;
};

struct ReportOutputPorts {
    ProgramFolders& folders;
    Prompts& prompts;
    PrintState& print;
    PrinterChooser& printers;
    // The printing scale setting, in force again after the printout.
    float printingScale = 1.0f;
};

// The output `choice` asks for, after the options dialog said OK; the
// printout runs at `graphScale`.
void WriteChosenOutput(ReportOutputPorts& ports, ReportOutputDialogs& dialogs, ReportOutputDocument& document,
                       const ReportOutputWriters& writers, const ReportOutputChoice& choice, float graphScale);

}  // namespace kettrel
