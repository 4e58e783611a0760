#pragma once
// The brewing session on the printer: the sections of the session text
// report with the same figures, in the recipe printout's printed form
// (headings, column titles over a rule, lines at tab stops, a room check
// before each section), the recipe's notes and awards before the session's
// notes, and the mash chart and the water chart at the end.
//
// Like the text report it brings the session's derived values up to date as
// it goes (reports/session_report_figures.h says which); they stay unless
// the job failed.

#include "reports/recipe_printout.h"
#include "reports/session_text_report.h"

namespace kettrel {

struct PrintState;

// Prints inside the job the caller has begun (printer chosen, header lines
// cleared) and ends it. The mash chart is drawn with the chart options of
// the session's print options; the chart windows' options are not changed,
// and charts printed on their own are placed from the page top again
// afterwards.
void PrintSession(const SessionReportSources& sources, const RecipeChartSources& charts, PrintState& print);

// The sections the competition entry form shares, in its wording, inside
// the form's job: the grain bill to the bottling, each by its option.
void PrintSessionEntryFormSections(const SessionReportSources& sources, const RecipeChartSources& charts,
                                   PrintState& print);

}  // namespace kettrel
