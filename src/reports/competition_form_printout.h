#pragma once
// The competition entry form on the printer, for the current recipe or the
// current brewing session: one print job at the options' scale under the
// running header "<competition> - Entry Form", the entrant, the style
// entered, short specifics, the recipe's printed sections in the form's
// wording, for a session its fermentation and bottling, and the closing
// line. The printing scale setting is in force again afterwards.

#include <cstdint>

#include "reports/competition_texts.h"
#include "reports/recipe_printout.h"
#include "reports/session_printout.h"
#include "reports/session_text_report.h"

namespace kettrel {

class PrinterChooser;
struct PrintState;

struct FormPrintPorts {
    PrintState& print;
    PrinterChooser& printers;
    float printingScale = 1.0f;
};

// origin kReportFromRecipeWindow: the settings' brewers and the estimated
// gravity; else the session's brewers, date and measured gravities.
void PrintRecipeCompetitionForm(const RecipeReportSources& sources, const RecipeChartSources& charts,
                                const CompetitionSources& competition, FormPrintPorts ports, uint8_t origin);

void PrintSessionCompetitionForm(const SessionReportSources& sources, const RecipeChartSources& charts,
                                 const CompetitionSources& competition, FormPrintPorts ports);

}  // namespace kettrel
