#pragma once
// Four identical competition bottle labels for the current recipe or
// session: the style entered (the competition's style text, else the
// recipe's style), the recipe's name and the entrant with club, address,
// telephones and e-mail; as text (file or clipboard), as an HTML page in the
// current theme, or on the printer. No print option is read.

#include <cstdint>
#include <string>

#include "reports/competition_texts.h"

namespace kettrel {

class Clipboard;
class PrinterChooser;
class Prompts;
struct CurrentRecipe;
struct HtmlThemeRecord;
struct PrintState;

// Whose labels: the recipe's (from the recipe window or the session's recipe
// page, which picks the submitters) or the session's. They differ in a few
// blanks and line ends.
struct LabelsOf {
    bool session = false;
    // For the recipe's: kReportFromRecipeWindow or kReportFromSessionRecipePage.
    uint8_t origin = 0;
};

// To the file at `path` (kReportToFile) or the clipboard; false, with
// nothing written, when neither can be had or the file could not be written
// whole: the file as it was, and the write-error message shown (a clipboard
// that cannot be had is not reported).
bool WriteCompetitionLabelsText(const CurrentRecipe& recipe, const CompetitionSources& competition, LabelsOf of,
                                const std::string& path, uint8_t destination, Clipboard* clipboard,
                                Prompts& prompts);

// The labels' page; false, with the file as it was and the write-error
// message shown, when it could not be written.
bool WriteCompetitionLabelsHtml(const CurrentRecipe& recipe, const CompetitionSources& competition,
                                const HtmlThemeRecord& theme, LabelsOf of, const std::string& path,
                                Prompts& prompts);

// One print job at the 100 % scale (0.75) from cleared header lines; the
// printing scale setting is in force again afterwards, also after a
// cancelled print dialog.
void PrintCompetitionLabels(const CurrentRecipe& recipe, const CompetitionSources& competition, LabelsOf of,
                            PrintState& print, PrinterChooser& printers, float printingScale);

}  // namespace kettrel
