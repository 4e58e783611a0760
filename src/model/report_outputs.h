#pragma once
// What the recipe's and the session's Print / Export commands may write, and
// which output the print options choose: the report, the competition entry
// form or the competition labels, each to a text file, the clipboard, an HTML
// page or the printer. The options dialogs and the commands decide by these
// rules, so an output that has no writer is never offered.

#include <cstdint>
#include <vector>

namespace kettrel {

struct RecipePrintOptions;
struct SessionPrintOptions;

// What an output writes: the report, the competition entry form or labels.
enum class ReportKind : uint8_t { Report, CompetitionForm, CompetitionLabels };

// Where it goes.
enum class ReportDestination : uint8_t { TextFile, Clipboard, HtmlFile, Printer };

// The output flags of the print options.
struct ReportOutputChoice {
    bool competitionForm = false;
    bool competitionLabels = false;
    bool textFile = false;
    bool clipboard = false;
    bool htmlFile = false;
};

ReportOutputChoice OutputChoiceOf(const RecipePrintOptions& options);
ReportOutputChoice OutputChoiceOf(const SessionPrintOptions& options);

// The labels win over the entry form when both are set.
ReportKind KindOf(const ReportOutputChoice& choice);
// The first of text file, clipboard and HTML page that is set; else the
// printer.
ReportDestination DestinationOf(const ReportOutputChoice& choice);

// The outputs a command's writers can write.
struct ReportOutputsAvailable {
    // The report to a text file or the clipboard.
    bool text = true;
    bool printer = false;
    // The HTML page, which is also the entry form's page.
    bool html = false;
    // The entry form as text and on the printer, and the labels as text, on
    // the printer and as their own page.
    bool competitionForm = false;
    bool competitionLabels = false;
    // The HTML theme dialog can be opened from the options dialog.
    bool htmlThemes = false;
};

// Whether any output can be written.
bool AnyOutput(const ReportOutputsAvailable& available);

// Whether the chosen output can be written.
bool ChoiceAvailable(const ReportOutputsAvailable& available, const ReportOutputChoice& choice);

// The control ids of an options dialog's output buttons.
struct ReportOutputButtons {
    int printer;
    int textFile;
    int clipboard;
    int htmlFile;
    int htmlThemes;
    int competitionForm;
    int competitionLabels;
};

// The output buttons an options dialog disables, whatever its own rules say:
// a destination the kind chosen cannot be written to (a kind without
// writers counts as the report, since it must be switched off first),
// a competition choice that cannot be written unless it is on (so that it
// can be switched off), the HTML themes when they cannot be opened.
std::vector<int> OutputButtonsWithheld(const ReportOutputsAvailable& available, const ReportOutputChoice& choice,
                                       const ReportOutputButtons& buttons);

}  // namespace kettrel
