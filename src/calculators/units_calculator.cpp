/*
 * Plain float arithmetic for the units calculator. Each Expand function derives a whole group from
 * its ounce field, ConvertTemperature derives four scales from whichever one was typed, and three
 * text helpers round and format values for display. PrintConversions converts nothing itself: it
 * lays the stored UnitsCalculatorState out on one page, so it prints the values as they were last
 * converted.
 */
#include "calculators/units_calculator.h"

#include <array>
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "model/numeric_fields.h"
#include "output/printing.h"

namespace kettrel {

void ExpandUsFluidOunces(UsFluidMeasures& us)
{
    // For example, 128 ounces gives 16 cups, 8 pints, 4 quarts and 1 gallon, then 31 gallons make
    // one barrel.
    us.cups = us.ounces / 8.0f;
    us.pints = us.ounces / 16.0f;
    us.quarts = us.ounces / 32.0f;
    us.gallons = us.ounces / 128.0f;
    us.barrels = us.gallons / 31.0f;
    // Litres come from gallons, and millilitres and hectolitres from litres, so each step carries
    // the float rounding of the step before it; 1 gallon gives 3.7853 litres and 3785.3
    // millilitres.
    us.litres = us.gallons * 3.7853f;
    us.millilitres = us.litres * 1000.0f;
    us.hectolitres = us.litres / 100.0f;
}

void ExpandImperialFluidOunces(ImperialFluidMeasures& imperial)
{
    // For example, 160 ounces gives 8 pints and 1 gallon, then 4.546 litres, 1.201 US gallons and
    // 153.6 US ounces.
    imperial.pints = imperial.ounces / 20.0f;
    imperial.gallons = imperial.ounces / 160.0f;
    imperial.barrels = imperial.gallons / 36.0f;
    imperial.usOunces = imperial.ounces * 0.96f;
    imperial.usGallons = imperial.gallons * 1.201f;
    imperial.litres = imperial.gallons * 4.546f;
    imperial.millilitres = imperial.litres * 1000.0f;
    imperial.hectolitres = imperial.litres / 100.0f;
}

void ExpandOunces(WeightMeasures& weight)
{
    // For example, 16 ounces gives 1 pound, 453.6 grams, 0.4536 kilograms and 7000 grains.
    weight.pounds = weight.ounces / 16.0f;
    weight.grams = weight.ounces * 28.35f;
    weight.kilograms = weight.grams / 1000.0f;
    weight.grains = weight.ounces * 437.5f;
}

void ConvertTemperature(Temperatures& t, TemperatureScale from)
{
    using S = TemperatureScale;
    // Fahrenheit first, then the rest from it; Kelvin also gives Celsius.
    switch (from) {
    case S::Fahrenheit: break;
    // For example, Celsius 100 gives Fahrenheit 212, and from that Kelvin 373.15, Reaumur 80 and
    // Rankine 671.67.
    case S::Celsius: t.fahrenheit = t.celsius * 1.8f + 32.0f; break;
    case S::Kelvin:
        // Kelvin sets Celsius directly, so the Celsius step below skips it.
        t.celsius = t.kelvin - 273.15f;
        t.fahrenheit = t.celsius * 1.8f + 32.0f;
        break;
    case S::Reaumur: t.fahrenheit = t.reaumur * 9.0f / 4.0f + 32.0f; break;
    case S::Rankine: t.fahrenheit = t.rankine - 459.67f; break;
    }
    // Each guard skips the scale that was typed, so the typed value is never overwritten.
    if (from != S::Celsius && from != S::Kelvin)
        t.celsius = (t.fahrenheit - 32.0f) / 1.8f;
    if (from != S::Kelvin)
        t.kelvin = t.celsius + 273.15f;
    if (from != S::Reaumur)
        t.reaumur = (t.fahrenheit - 32.0f) * 4.0f / 9.0f;
    if (from != S::Rankine)
        t.rankine = t.fahrenheit + 459.67f;
}

float RoundTo2DecimalsBiased(float x)
{
    // For example, 0.999 plus 0.0009 times 100 is 99.99, which cuts to 0.99; 2.345 plus 0.0019
    // times 100 is 234.69, which cuts to 2.34.
    const float bias = x < 1.0f ? 0.0009f : 0.0019f;
    // Cut in floating point: a figure too large for a whole-number type
    // stays what it is.
    return std::trunc((x + bias) * 100.0f) / 100.0f;
}

std::string FormatTwoDecimals(float x)
{
    if (x <= 0.01f)
        return "0.00";
    // For example, 2.3 gives floor(2.9), shown as "2.00", and 2.5 gives floor(3.1), shown as
    // "3.00".
    return Format("%.0f.00", static_cast<double>(std::floor(x + 0.6f)));
}

std::string UnitsFigureText(float x)
{
    // The bias and the cut come first, then the "%4.2f" layout through FloatFieldText.
    return FloatFieldText("%4.2f", RoundTo2DecimalsBiased(x));
}

void PrintConversions(PrintState& print, PrinterChooser& printers, const UnitsCalculatorState& s,
                      const LiveSettings& live)
{
    // Nothing is printed when PrintBegin gives zero.
    if (PrintBegin(print, printers) == 0)
        return;
    // Five stops make six columns for the fluid and weight rows; temperatures get eight stops.
    constexpr std::array<int32_t, 8> kStops = {105, 220, 325, 420, 515};
    constexpr std::array<int32_t, 8> kTemperatureStops = {105, 220, 325, 420, 515, 610, 705, 800};
    const auto d = [](float value) { return static_cast<double>(value); };
    const auto row = [&](const std::string& text) { PrintColumns(print, 5, kStops, text); };
    // Each later group gets a blank gap, the heading font, its title and a rule.
    const auto heading = [&](const char* text) {
        PrintLine(print, 2);
        PrintSelectFont(print, 1);
        PrintTabbedLine(print, text);
        PrintRule(print);
    };
    const UsFluidMeasures& us = s.us;
    const ImperialFluidMeasures& imp = s.imperial;
    const WeightMeasures& w = s.weight;

    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Measurements And Conversions");
    for (const int line : {1, 3, 4})
        PrintSetHeaderLine(print, line, "");
    PrintLine(print, 2);
    PrintSelectFont(print, 1);
    row("US\t\tImperial\t");
    PrintSelectFont(print, 1);
    row("Fluid Measurements\tFluid Measurements\tWeight Measurements");
    PrintRule(print);
    PrintLine(print, 1);
    // Each row pairs labels with values for US, Imperial and weight; from Barrels on, the rows
    // have only the two fluid groups.
    row(Format("Ounces\t%0.2f\tOunces\t%0.2f\tOunces\t%0.2f", d(us.ounces), d(imp.ounces), d(w.ounces)));
    row(Format("Cups\t%0.2f\tPint\t%0.2f\tPounds\t%0.2f", d(us.cups), d(imp.pints), d(w.pounds)));
    row(Format("Pints\t%0.2f\tGallon\t%0.2f\tKilogram\t%0.2f", d(us.pints), d(imp.gallons), d(w.kilograms)));
    row(Format("Quart\t%0.2f\tUS Ounces\t%0.2f\tGrams\t%0.2f", d(us.quarts), d(imp.usOunces), d(w.grams)));
    row(Format("Gallons\t%0.2f\tUS Gallons\t%0.2f\tGrains\t%0.2f", d(us.gallons), d(imp.usGallons), d(w.grains)));
    row(Format("Barrels\t%0.2f\tBarrels\t%0.2f", d(us.barrels), d(imp.barrels)));
    row(Format("Milliliter\t%0.2f\tMilliliter\t%0.2f", d(us.millilitres), d(imp.millilitres)));
    row(Format("Liter\t%0.2f\tLiter\t%0.2f", d(us.litres), d(imp.litres)));
    row(Format("Hectoliter\t%0.2f\tHectoliter\t%0.2f", d(us.hectolitres), d(imp.hectolitres)));

    heading("Temperature");
    const Temperatures& t = s.temperature;
    // Each scale goes on its own line in the temperature tab layout.
    for (const auto& [label, value] : {std::pair{"Fahrenheit", t.fahrenheit}, std::pair{"Celcius", t.celsius},
                                       std::pair{"Kelvin", t.kelvin}, std::pair{"Reaumur", t.reaumur},
                                       std::pair{"Rankine", t.rankine}})
        PrintColumns(print, 8, kTemperatureStops, Format("%s\t%0.2f", label, d(value)));

    heading("Gravity");
    // The gravity decimals come from the live settings through "%.*f".
    row(Format("SG\t%0.*f\tPlato\t%0.*f", SgDecimals(live), d(s.sg), PlatoDecimals(live), d(s.plato)));

    heading("Pressure");
    // PSI prints with three decimals and kPa with two.
    row(Format("PSI\t%0.3f\tkPa\t%0.2f", d(s.psi), d(s.kpa)));

    // The closing order is page, document, then the print job.
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
}

}  // namespace kettrel
