#pragma once
// The session window's Print / Export command: the print options, then the
// session's water and grain-bill figures brought up to date, then the
// competition details when a competition form or labels are chosen, a file
// name where the output goes to a file, and the writer of the chosen output.
// A cancelled dialog ends the command without output and without a message.
//
// The names proposed join the brewing date and the recipe name; an HTML
// page's chart images are named after the page and go beside it.

#include <string>

#include "reports/report_output.h"

namespace kettrel {

struct CurrentRecipe;
struct CurrentSession;
struct GrainBillValues;
struct LiveSettings;
struct SessionPrintOptions;
struct SettingsBlock;
struct SimpleMashSchedule;

struct SessionOutputParts {
    CurrentRecipe& recipe;
    CurrentSession& session;
    GrainBillValues& grainBill;
    // The simple mash the mash pages edit: the mash water follows it.
    const SimpleMashSchedule& mashWorkingCopy;
    SessionPrintOptions& options;
    // The date format and the name-before-date setting.
    const SettingsBlock& settings;
    const LiveSettings& live;
    ReportOutputPorts ports;
    // The chart images' stems of the HTML page; kept between calls.
    std::string& mashJpgStem;
    std::string& waterJpgStem;
};

// The options dialog is SessionOutputParts::options's.
void PrintOrExportSession(SessionOutputParts& parts, ReportOutputDialogs& dialogs,
                          const ReportOutputWriters& writers);

// Whether the output the options choose reads the ingredient stock: the
// session report (text, printout or page) with its inventory analysis. The
// competition outputs show no inventory.
bool SessionOutputReadsStock(const SessionPrintOptions& options);

}  // namespace kettrel
