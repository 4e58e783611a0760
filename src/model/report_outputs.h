#pragma once
// What the recipe's and the session's Print / Export commands may write, and
// which output the print options choose: the report, the competition entry
// form or the competition labels, each to a text file, the clipboard, an HTML
// page or the printer.

#include <cstdint>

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

}  // namespace kettrel
