#pragma once
// The recipe on the printer: the sections of the text report in their
// printed form (headings, column titles over a rule, lines at tab stops, a
// room check before each section), the colour sample beside the anticipated
// colour, and the mash chart at the end. The session's recipe page prints
// the same (origin 1), under its own running header when the recipe has no
// name.

#include <cstdint>

#include "reports/recipe_printed_sections.h"
#include "reports/recipe_text_report.h"

namespace kettrel {

struct ColorTable;
struct MashChartOptions;
struct PrintState;

// What the printout and the HTML page read besides the text report's sources.
struct RecipeChartSources {
    // The chart windows' options: the minute grid is taken from them; they
    // are not changed.
    const MashChartOptions& chartOptions;
    // The beer colours of the colour sample.
    const ColorTable& colorTable;
};

// Prints inside the job the caller has begun (printer chosen, header lines
// cleared) and ends it. The mash chart is drawn with the chart options of
// the print options; the chart windows' options and the placement of charts
// printed on their own are as before afterwards.
void PrintRecipe(const RecipeReportSources& sources, const RecipeChartSources& charts, PrintState& print,
                 uint8_t origin);

// The sections the competition entry form shares, in its wording, inside the
// form's job: the grain bill to the mash schedule, each by its option.
void PrintRecipeEntryFormSections(const RecipeReportSources& sources, const RecipeChartSources& charts,
                                  PrintState& print);

}  // namespace kettrel
