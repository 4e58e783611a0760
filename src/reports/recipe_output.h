#pragma once
// The one entry of the recipe outputs: the recipe window's and the session
// recipe page's Print / Export command. It asks for the print options, for
// the competition details when a competition form or labels are chosen, and
// for a file name where the output goes to a file, then hands the current
// recipe to the writer of the chosen output. A cancelled dialog ends the
// command without output and without a message.
//
// The text report is the command's own; every other writer is handed in.

#include <cstdint>
#include <functional>
#include <string>

#include "reports/recipe_text_report.h"
#include "reports/report_output.h"

namespace kettrel {

class Clipboard;

// The writers beside the text report.
struct RecipeOutputWriters {
    // The recipe printout, run inside the print job the driver begins (the
    // printer is chosen, the header lines cleared); it ends the job.
    std::function<void(uint8_t origin)> printout;
    // The recipe HTML page at the path (with the entry form when that is
    // chosen), and the labels page.
    std::function<void(uint8_t origin, const std::string& path)> html;
    std::function<void(uint8_t origin, const std::string& path)> labelsHtml;
    // The competition texts: to the file at the path, or the clipboard.
    std::function<void(uint8_t origin, const std::string& path, uint8_t destination)> competitionFormText;
    std::function<void(uint8_t origin, const std::string& path, uint8_t destination)> competitionLabelsText;
    // The competition printouts, each a print job of its own.
    std::function<void(uint8_t origin)> printCompetitionForm;
    std::function<void(uint8_t origin)> printCompetitionLabels;
};

struct RecipeOutputParts {
    RecipeReportSources sources;
    ProgramFolders& folders;
    Prompts& prompts;
    // None: the clipboard cannot be had.
    Clipboard* clipboard = nullptr;
    PrintState& print;
    PrinterChooser& printers;
    // The printing scale setting, in force again after the printout.
    float printingScale = 1.0f;
    // The mash chart image's stem for the HTML page; kept between calls.
    std::string& mashJpgStem;
};

// The options dialog is RecipeReportSources::options's.
void PrintOrExportRecipe(RecipeOutputParts& parts, ReportOutputDialogs& dialogs, const RecipeOutputWriters& writers,
                         uint8_t origin);

}  // namespace kettrel
