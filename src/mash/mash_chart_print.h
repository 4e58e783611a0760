#pragma once
// The mash charts on paper, through the printing framework: each chart as a
// print job of its own (the chart windows' Print button), and the simple and
// the recipe's step chart as one section of a printout already running (the
// recipe and session reports call these with their page header).
//
// The plot is sized from the sheet so that portrait and landscape of one
// paper give the same chart, as far as the printable area allows: a chart
// that would pass it (a turned page, a long legend, A4's narrower sheet)
// shrinks across or down to end inside it (output/chart_fit.h). The page is drawn with a state and style of its
// own: the family's screen layout, fonts and colours stay as they were, so an
// open chart window keeps drawing its screen picture; only the family's scale
// is recomputed, from its own layout, as a printout may have changed the
// schedule it reads.

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/print_device.h"
#include "output/print_state.h"

namespace kettrel {

struct SimpleMashChart;
struct StepMashChart;

// Own job: asks for the printer; false, with nothing printed or changed,
// when the printer dialog was cancelled.
bool PrintSimpleMashChart(PrintState& print, PrinterChooser& printers, const SimpleMashChart& chart);
// Inside a running printout, below its current line, which it then advances
// past the chart. A chart that does not fit starts a new page; a chart at the
// top of a page prints the page's header line ("\t" + header and the page
// number) first. Nothing happens while no printout is running.
void PrintSimpleMashChart(PrintState& print, const SimpleMashChart& chart, std::string_view header);

// The step charts; legendRows is the number of line heights the legend
// needs below the chart (the step count + 4 by the callers).
bool PrintRecipeMashChart(PrintState& print, PrinterChooser& printers, const StepMashChart& chart);
void PrintRecipeMashChart(PrintState& print, const StepMashChart& chart, std::string_view header,
                          int32_t legendRows);
// Places a chart of the height `needed` (device units) inside a running
// printout, as the report charts are placed: a chart that does not fit below
// the current line starts a new page, whose header line it prints first.
// Answers the line the chart is drawn below (the caller then moves the
// position past the chart), or none while no printout is running.
std::optional<int32_t> PlaceChartInReport(PrintState& print, std::string_view header, double needed);

// The designer's chart prints only as its own job, always from the page top.
bool PrintDesignerMashChart(PrintState& print, PrinterChooser& printers, const StepMashChart& chart);

}  // namespace kettrel
