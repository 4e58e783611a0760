/*
 * Derives the alcohol figures from an original and final SG through the model's formulas, and
 * prints them on one page, from choosing the printer through ending the job.
 */
#include "calculators/alcohol_calculator.h"

#include <array>
#include <string>

#include "base/numeric.h"
#include "model/alcohol.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "output/printing.h"

namespace kettrel {

namespace {

constexpr std::array<int32_t, 8> kGravityStops = {125, 245};
constexpr std::array<int32_t, 8> kFigureStops = {165};

// "<label>\t<SG>\tPlato: <Plato>", each with the decimals of its precision.
std::string GravityLine(const char* label, float sg, float plato, const LiveSettings& live)
{
    // The precision comes from the live settings, and %8.* pads the SG to eight characters.
    return Format("%s\t%8.*f\tPlato: %0.*f", label, SgDecimals(live), static_cast<double>(sg), PlatoDecimals(live),
                  static_cast<double>(plato));
}

}  // namespace

AlcoholFigures ComputeAlcoholFigures(float originalSg, float finalSg)
{
    AlcoholFigures figures;
    figures.byWeight = AlcoholByWeight(originalSg, finalSg);
    // Alcohol by volume is derived from alcohol by weight, so this step must follow the one above.
    figures.byVolume = AlcoholByVolume(figures.byWeight, finalSg);
    figures.apparentDegree = ApparentDegreeOfFermentation(originalSg, finalSg);
    // Fills realExtract through its third argument and returns the real degree.
    figures.realDegree = RealDegreeAndExtract(originalSg, finalSg, figures.realExtract);
    return figures;
}

int32_t PrintAlcoholCalculator(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                               const AlcoholCalculatorState& values)
{
    // A zero from PrintBegin means the dialog was cancelled, and the function returns before any
    // document is started.
    if (PrintBegin(print, printers) == 0)
        return 0;
    const AlcoholFigures figures = ComputeAlcoholFigures(values.originalSg, values.finalSg);
    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel % Alcohol Calculator");
    for (const int line : {1, 3, 4})
        PrintSetHeaderLine(print, line, "");
    PrintLine(print, 1);
    PrintColumns(print, 2, kGravityStops, GravityLine("Measured OG:", values.originalSg, values.originalPlato, live));
    PrintColumns(print, 2, kGravityStops, GravityLine("Measured FG:", values.finalSg, values.finalPlato, live));
    PrintLine(print, 2);
    // %% gives a literal percent sign in the output.
    PrintColumns(print, 1, kFigureStops, Format("%% Alcohol By Weight:\t%8.2f", static_cast<double>(figures.byWeight)));
    PrintColumns(print, 1, kFigureStops, Format("%% Alcohol By Volume:\t%8.2f", static_cast<double>(figures.byVolume)));
    PrintLine(print, 1);
    PrintColumns(print, 1, kFigureStops, Format("%% ADF:\t%8.2f", static_cast<double>(figures.apparentDegree)));
    PrintColumns(print, 1, kFigureStops, Format("%% RDF:\t%8.2f", static_cast<double>(figures.realDegree)));
    PrintLine(print, 1);
    // The residual line shows the real extract twice: converted to SG, and as Plato.
    PrintColumns(print, 2, kGravityStops,
                 GravityLine("Residual Extract SG:", PlatoToSg(figures.realExtract), figures.realExtract, live));
    PrintLine(print, 1);
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return 1;
}

}  // namespace kettrel
