#pragma once
// The recipe on the printer: the sections of the text report in their
// printed form (headings, column titles over a rule, lines at tab stops, a
// room check before each section), the colour sample beside the anticipated
// colour, and the mash chart at the end. The session's recipe page prints
// the same (origin 1), under its own running header when the recipe has no
// name.

#include <cstdint>
#include <functional>

#include "reports/recipe_report_values.h"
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

// The filled colour sample of a beer colour (SRM) beside the line just
// printed, from x (640-unit page coordinates) across 100 device units.
void PrintColourBox(PrintState& print, const ColorTable& colorTable, const LiveSettings& live, float srm,
                    int32_t x);

// The competition entry forms print the recipe's sections with a few lines
// left out or worded otherwise.
enum class PrintedSectionsFor : uint8_t { RecipePrintout, RecipeEntryForm, SessionEntryForm };

// The entry form's share of the printed sections, inside the form's job:
// each list section when its list has entries, the yeast, the water
// profile by `water` and the mash in the form given; the session's form
// prints its own simple mash, `sessionSimpleMash`.
void PrintEntryFormRecipeSections(const RecipeReportSources& sources, const RecipeChartSources& charts,
                                  PrintState& print, PrintedSectionsFor variant, bool water, ReportMash mash,
                                  const std::function<void()>& sessionSimpleMash);

}  // namespace kettrel
