/*
 * Computes net refractometer readings and prints the three calculators' one-page reports. Each
 * report follows the same path. PrintBegin opens the printer dialog, and Begin sets the title
 * header and, for a session, two session lines. Next come the readings block and the calculator's
 * gravity blocks. Then the calibration block closes the content, and End finishes the page and the
 * document. Results are read from the values records as they stand, without being recomputed,
 * while net readings are derived again from the live settings.
 */
#include "calculators/refractometer_tools.h"

#include <array>
#include <string_view>

#include "base/numeric.h"
#include "calculators/refractometer.h"
#include "model/gravity.h"
#include "model/settings.h"
#include "output/printing.h"

namespace kettrel {

namespace {

// Only the first three stops are set; the column prints use three columns.
constexpr std::array<int32_t, 8> kLineStops = {80, 200, 280};
constexpr std::array<int32_t, 8> kHeadingStops = {300, 400, 500};

double D(float value)
{
    // Widens to double for the net subtractions and for the formatted output.
    return static_cast<double>(value);
}

void Heading(PrintState& print, std::string_view text)
{
    PrintColumns(print, 3, kHeadingStops, text);
    // Every heading is followed by a half rule; ReadingsBlock and CalibrationBlock print a first
    // heading line without one and then a second line with it.
    PrintHalfRule(print);
}

void Line(PrintState& print, const std::string& text)
{
    PrintColumns(print, 3, kLineStops, text);
}

void Begin(PrintState& print, std::string_view title, const RefractPrintSession* session)
{
    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, title);
    for (const int line : {1, 3, 4})
        PrintSetHeaderLine(print, line, "");
    PrintLine(print, 2);
    // Session lines are printed only for a session's reading dialog.
    if (session != nullptr) {
        PrintTabbedLine(print, "From A Kettrel Brewing Session:");
        PrintTabbedLine(print, session->dateAndRecipe);
        PrintLine(print, 2);
    }
}

void ReadingsBlock(PrintState& print, const LiveSettings& live, const RefractReadings& r)
{
    const RefractReadings net = NetReadings(r, live);
    PrintColumns(print, 3, kHeadingStops, "Refractometer");
    Heading(print, "Reading\t\tNet Units");
    Line(print, Format("%0.2f\tBrix\t%0.2f\tBrix", D(r.rawBrix), D(net.rawBrix)));
    Line(print, Format("%0.2f\tZeiss\t%0.2f\tZeiss", D(r.rawZeiss), D(net.rawZeiss)));
    Line(print, Format("%0.5f\tRI\t%0.5f\tRI", D(r.rawRi), D(net.rawRi)));
    PrintLine(print, 2);
}

void GravityBlock(PrintState& print, std::string_view heading, float sg, float plato)
{
    Heading(print, heading);
    Line(print, Format("%0.5f\tSG\t%0.3f\tPlato", D(sg), D(plato)));
    PrintLine(print, 2);
}

void CalibrationBlock(PrintState& print, const LiveSettings& live)
{
    PrintColumns(print, 3, kHeadingStops, "Raw and Raw To Net conversions are accurate for");
    Heading(print, "refractometers with the following water calibration values:");
    Line(print, Format("%0.2f\tBrix", D(live.brixWaterReading)));
    Line(print, Format("%0.2f\tZeiss", D(live.zeissWaterReading)));
    Line(print, Format("%0.5f\tRI", D(live.riWater)));
    PrintLine(print, 2);
}

void End(PrintState& print)
{
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
}

std::string_view TitleOf(const RefractPrintSession* session, std::string_view own)
{
    // Falls back to the calculator's own title when there is no session or its title is empty.
    return session != nullptr && !session->title.empty() ? std::string_view(session->title) : own;
}

}  // namespace

RefractReadings NetReadings(const RefractReadings& raw, const LiveSettings& live)
{
    RefractReadings net;
    // Example: a raw Brix of 8.20 with a water reading of 0.20 gives a net 8.00.
    net.rawBrix = static_cast<float>(D(raw.rawBrix) - live.brixWaterReading);
    net.rawZeiss = static_cast<float>(D(raw.rawZeiss) - live.zeissWaterReading);
    // The RI is shifted by how far the instrument's water value lies from kRiOfWater, so a raw
    // reading equal to riWater becomes kRiOfWater.
    net.rawRi = static_cast<float>(D(raw.rawRi) - (D(live.riWater) - kRiOfWater));
    return net;
}

int32_t PrintRefractWortGravity(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                                const RefractWortValues& values, const RefractPrintSession* session)
{
    // A cancelled printer dialog returns 0 before anything is started.
    if (PrintBegin(print, printers) == 0)
        return 0;
    Begin(print, TitleOf(session, "Kettrel Refractometer Tools - Raw Wort Gravity"), session);
    ReadingsBlock(print, live, values.readings);
    GravityBlock(print, "Calculated Raw Wort Specific Gravity", values.sg, values.trueBrix);
    CalibrationBlock(print, live);
    Heading(print, "Brix Correction Factor");
    // The trailing tab keeps the factor in the first column of the line stops.
    Line(print, Format("%0.3f\t", D(live.brixFactor)));
    PrintLine(print, 2);
    End(print);
    return 1;
}

int32_t PrintRefractFermentingGravity(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                                      const RefractFermentingValues& values, const RefractPrintSession* session)
{
    if (PrintBegin(print, printers) == 0)
        return 0;
    Begin(print, TitleOf(session, "Kettrel Refractometer Tools - Gravity During Fermentation"), session);
    ReadingsBlock(print, live, values.readings);
    GravityBlock(print, "Original Raw Wort Gravity", values.og, values.ogPlato);
    GravityBlock(print, "Calculated Specific Gravity", values.sg, values.plato);
    CalibrationBlock(print, live);
    End(print);
    return 1;
}

int32_t PrintRefractAlcohol(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                            const RefractAlcoholValues& values, const RefractPrintSession* session)
{
    if (PrintBegin(print, printers) == 0)
        return 0;
    // The session's dialog prints under the calculator's title.
    Begin(print, "Kettrel Refractometer Tools - % Alcohol, OG and Residual Extract", session);
    ReadingsBlock(print, live, values.readings);
    GravityBlock(print, "Current Hydrometer Reading", values.finalSg, values.finalPlato);
    Heading(print, "Calculated Percent Alcohol");
    Line(print, Format("%0.2f\tWeight\t%0.2f\tVolume", D(values.abw), D(values.abv)));
    PrintLine(print, 2);
    GravityBlock(print, "Calculated Original Gravity", values.og, values.originalExtract);
    // The residual block pairs the real extract with the SG derived from it.
    GravityBlock(print, "Calculated Residual Extract", PlatoToSg(values.realExtract), values.realExtract);
    CalibrationBlock(print, live);
    End(print);
    return 1;
}

}  // namespace kettrel
