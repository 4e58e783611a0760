#include "mash/mash_details_print.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_state.h"
#include "mash/step_mash.h"
#include "model/current_recipe.h"
#include "model/mash_records.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/printing.h"

namespace kettrel {

namespace {

// Every printed line is one text of at most this many characters.
constexpr std::size_t kMaxLineChars = 255;
constexpr double kLitresPerGallon = 3.7853;
constexpr double kGallonsPerBarrel = 31.0;
// Litres per kilogram of one quart per pound, as the step editors show it.
constexpr double kThicknessMetricFactor = 2.088;

constexpr std::array<int32_t, 8> kLabelStop = {170};
constexpr std::array<int32_t, 8> kRemarkStops = {170, 255};
constexpr std::array<int32_t, 8> kHeadingStops = {175, 225, 275, 325, 375, 435, 490, 550};
constexpr std::array<int32_t, 8> kRowStops = {175, 225, 275, 325, 375, 435, 485, 560};
constexpr std::array<int32_t, 8> kTotalStops = {190, 255, 275, 325, 375, 435, 485, 560};

// What differs between the recipe's and the designer's printout; the layout
// is the same.
struct MashDetails {
    const char* title = "";
    std::string_view name;
    std::span<const MashStepRecord> steps;
    float grainPounds = 0.0f;
    // Stored units: the water in the mash after its last step.
    float waterAfterQuarts = 0.0f;
    bool fahrenheit = true;
    bool american = true;
    bool professional = false;
    // The heading block below the name, each line with its column count.
    std::string grainLine;
    std::vector<std::string> waterBeforeLines;
    std::array<std::string, 2> temperatureAndMass;
    const char* secondHeading = "";
    const char* metricProfessionalVolume = "";
    std::array<const char*, 3> notes{};
};

std::string Fitted(std::string line)
{
    if (line.size() > kMaxLineChars)
        line.resize(kMaxLineChars);
    return line;
}

int32_t ShownTemperature(int32_t fahrenheit, bool inFahrenheit)
{
    return inFahrenheit ? fahrenheit : std::max(0, FahrenheitToMashCelsius(fahrenheit));
}

// One table row. The figures come first so that a name too long for one
// line is what gets cut.
std::string StepRow(const MashStepRecord& step, const MashDetails& d, const LiveSettings& live, bool& decoction)
{
    const auto temp = [&d](int32_t f) { return ShownTemperature(f, d.fahrenheit); };
    const auto amount = [&d, &live](float quarts) {
        return static_cast<double>(QuartsToDisplayAs(quarts, d.american ? 1 : 0, live));
    };
    std::string figures = Format("%3d\t%3d\t%3d\t%3d\t", step.stepMinutes, step.restMinutes, temp(step.startTemp),
                                 temp(step.stopTemp));
    if (step.heatType == kMashHeatInfusion) {
        figures += Format("Infuse\t%3d\t%5.2f\t%4.2f", temp(step.heatTemp), amount(step.amount),
                          static_cast<double>(step.ratio));
    } else if (step.heatType == kMashHeatDirect) {
        figures += "Direct\t---\t-----\t----";
    } else if (step.heatType == kMashHeatDecoction) {
        // A decoction below its start temperature computes a negative pull;
        // like the step list, the printout shows none.
        const float pulled = std::max(step.amount, 0.0f);
        const double thickness =
            d.american ? static_cast<double>(step.ratio) : static_cast<double>(step.ratio) * kThicknessMetricFactor;
        figures += Format("Decoc\t%3d\t%5.2f\t%4.2f", temp(step.heatTemp), amount(pulled), thickness);
        decoction = true;
    }
    const std::size_t room = kMaxLineChars - std::min(kMaxLineChars, figures.size() + 1);
    const std::string_view name = TextOf(step.name);
    std::string row(name.substr(0, std::min(name.size(), room)));
    row += '\t';
    row += figures;
    return Fitted(std::move(row));
}

// The two water lines and the mash volume after all infusions, in the
// volume case's units.
void PrintTotals(PrintState& print, const MashDetails& d, double mashGallons)
{
    const double quarts = d.waterAfterQuarts;
    const double gallons = quarts / 4;
    const char* after = "\t- After Additional Infusions";
    std::array<std::string, 3> lines;
    if (d.american && !d.professional) {
        lines = {Format("Total Water Qts:\t%6.2f%s", quarts, after), Format("Total Water Gal:\t%6.2f%s", gallons, after),
                 Format("Total Mash Volume Gal:\t%6.2f%s", mashGallons, after)};
    } else if (d.american) {
        lines = {Format("Total Water Gal:\t%6.2f%s", gallons, after),
                 Format("Total Water bbl:\t%6.2f%s", gallons / kGallonsPerBarrel, after),
                 Format("Total Mash Volume bbl:\t%6.2f%s", mashGallons / kGallonsPerBarrel, after)};
    } else if (!d.professional) {
        lines = {Format("Total Water Qts:\t%6.2f%s", quarts, after),
                 Format("Total Water L:\t%6.2f%s", gallons * kLitresPerGallon, after),
                 Format("Total Mash Volume L:\t%6.2f%s", mashGallons * kLitresPerGallon, after)};
    } else {
        lines = {Format("Total Water L:\t%6.2f%s", gallons * kLitresPerGallon, after),
                 Format("Total Water hL:\t%6.2f%s", gallons * kLitresPerGallon / 100, after),
                 Format("Total Mash Volume hL:\t%6.2f%s", mashGallons * kLitresPerGallon / 100,
                        d.metricProfessionalVolume)};
    }
    for (const std::string& line : lines)
        PrintColumns(print, 8, kTotalStops, line);
}

bool PrintMashDetails(PrintState& print, PrinterChooser& printers, const MashDetails& d, MashState& state,
                      const LiveSettings& live)
{
    if (PrintBegin(print, printers) == 0)
        return false;
    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, d.title);
    for (const int line : {1, 2, 3, 4})
        PrintSetHeaderLine(print, line, std::nullopt);

    PrintLine(print, 1);
    PrintColumns(print, 1, kLabelStop, Fitted("Mash Name:\t" + std::string(d.name)));
    PrintLine(print, 1);
    PrintColumns(print, 1, kLabelStop, d.grainLine);
    for (const std::string& line : d.waterBeforeLines)
        PrintColumns(print, 2, kRemarkStops, line);
    PrintLine(print, 1);
    for (const std::string& line : d.temperatureAndMass)
        PrintColumns(print, 1, kLabelStop, line);
    PrintLine(print, 2);

    for (const char* heading : {"\tStep\tRest\tStart\tStop\tHeat\tInfuse\tInfuse\tInfuse", d.secondHeading}) {
        PrintSelectFont(print, 1);
        PrintColumns(print, 8, kHeadingStops, heading);
    }
    PrintRule(print);
    bool decoction = false;
    for (const MashStepRecord& step : d.steps) {
        PrintColumns(print, 8, kRowStops, StepRow(step, d, live, decoction));
        if (step.heatType == kMashHeatDecoction)
            PrintDecoctionThicknessNote(print);
    }
    PrintLine(print, 2);

    state.lastMashVolume = MashVolume(d.grainPounds, d.waterAfterQuarts, live);
    PrintTotals(print, d, state.lastMashVolume);
    PrintLine(print, 1);
    for (const char* note : d.notes)
        PrintTabbedLine(print, note);
    PrintLine(print, 1);
    if (decoction) {
        PrintTabbedLine(print, "Step Time for Decoction Steps represent how far back in time the Decoction was pulled.");
        PrintTabbedLine(print, "Infusion amounts for Decoction Steps represent the amount pulled for the Decoction.");
        PrintTabbedLine(print, "Infusion ratios for Decoction Steps represent the Decoction Thickness.");
        PrintLine(print, 1);
    }
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return true;
}

std::span<const MashStepRecord> StepsInUse(std::span<const MashStepRecord> steps, int32_t count)
{
    return steps.first(static_cast<std::size_t>(std::clamp(count, int32_t{0}, static_cast<int32_t>(steps.size()))));
}

// The water in the mash after its last step, as the schedule's window works
// it out: the infusions' sum, the dough-in counted as the first step's
// infusion, or the dough-in water itself while there are no steps.
float WaterAfterInfusions(std::span<const MashStepRecord> steps, float infusedQuarts, float doughInGallons)
{
    return steps.empty() ? doughInGallons * 4 : infusedQuarts;
}

double Kilograms(float pounds)
{
    return static_cast<double>(pounds) * kGramsPerPound / 1000;
}

}  // namespace

void PrintDecoctionThicknessNote(PrintState& print)
{
    // 17 characters from 470 end at 470 + 17 x 7 = 589 of the 595 the
    // margin leaves, under the thickness at 560.
    constexpr std::array<int32_t, 8> kNoteStop = {470};
    PrintColumns(print, 1, kNoteStop, "\t(Decoc Thickness)");
}

bool PrintRecipeMashDetails(PrintState& print, PrinterChooser& printers, const CurrentRecipe& recipe,
                            MashState& state, const LiveSettings& live, bool forSession)
{
    const RecipeMash& mash = recipe.mash;
    MashDetails d;
    d.title = forSession ? "Kettrel Brewing Session - Mash Details Printout" : "Kettrel Recipe - Mash Details Printout";
    d.name = TextOf(mash.name);
    d.steps = StepsInUse(mash.steps, mash.stepCount);
    d.grainPounds = recipe.mashedGrainWeight;
    d.waterAfterQuarts = WaterAfterInfusions(d.steps, SumRecipeMashInfusion(mash), mash.doughInGallons);
    d.fahrenheit = live.fahrenheit != 0;
    d.american = live.usFluidUnits != 0;
    d.professional = live.professionalMode != 0;

    const double pounds = recipe.mashedGrainWeight;
    d.grainLine = live.grainUnits != 0 ? Format("Total Grain Lbs:\t%6.2f", pounds)
                                       : Format("Total Grain kg:\t%6.2f", Kilograms(recipe.mashedGrainWeight));
    const double quarts = mash.doughInWater;
    const double gallonsShown = GallonsToDisplay(mash.doughInGallons, live);
    const char* before = "\t- Before Additional Infusions";
    if (d.american && !d.professional) {
        d.waterBeforeLines = {Format("Total Water Qts:\t%6.2f%s", quarts, before),
                              Format("Total Water Gal:\t%6.2f%s", static_cast<double>(mash.doughInGallons), before)};
    } else if (d.american) {
        d.waterBeforeLines = {Format("Total Water Gal:\t%6.2f%s", quarts / 4, before),
                              Format("Total Water bbl:\t%6.2f%s", gallonsShown, before)};
    } else if (!d.professional) {
        d.waterBeforeLines = {Format("Total Water Qts:\t%6.2f%s", quarts, before),
                              Format("Total Water L:\t%6.2f%s", gallonsShown, before)};
    } else {
        d.waterBeforeLines = {Format("Total Water L:\t%6.2f%s", quarts / 4 * kLitresPerGallon, before),
                              Format("Total Water hL:\t%6.2f%s", gallonsShown, before)};
    }
    const double grainTemp = ShownTemperature(mash.grainTemp, d.fahrenheit);
    d.temperatureAndMass = {Format("Tun Thermal Mass :\t%6.2f", static_cast<double>(mash.thermalMass)),
                            Format(d.fahrenheit ? "Grain Temp:\t%6.2f F" : "Grain Temp:\t%6.2f C", grainTemp)};
    d.secondHeading = "Step Name\tTime\tTime\tTemp\tTemp\tType\tTemp\tAmount\tRatio";
    d.metricProfessionalVolume = "\t-After Additional Infusions";
    d.notes = {d.fahrenheit ? "All temperature measurements are degrees Fahrenheit."
                            : "All temperature measurements are degrees Celsius.",
               !d.american       ? "All infusion amounts are in Liters."
               : d.professional ? "All infusion amounts are in Gallons."
                                : "All infusion amounts are in Quarts.",
               d.american ? "All infusion ratios are Quarts/Lbs." : "All infusion ratios are Liters/Kilograms."};
    return PrintMashDetails(print, printers, d, state, live);
}

bool PrintDesignerMashDetails(PrintState& print, PrinterChooser& printers, MashState& state, uint8_t fahrenheit,
                              uint8_t usUnits, const LiveSettings& live)
{
    const DesignerMash& mash = state.designerMash;
    MashDetails d;
    d.title = "Kettrel Detailed Mash Schedule";
    d.name = TextOf(mash.name);
    d.steps = StepsInUse(mash.steps, mash.stepCount);
    d.grainPounds = mash.grainWeight;
    d.waterAfterQuarts = WaterAfterInfusions(d.steps, SumDesignerMashInfusion(mash), mash.waterGallons);
    d.fahrenheit = fahrenheit != 0;
    d.american = usUnits != 0;
    d.professional = live.professionalMode != 0;

    d.grainLine = d.american ? Format("Total Grain Lbs:\t%0.2f", static_cast<double>(mash.grainWeight))
                             : Format("Total Grain kg:\t%0.2f", Kilograms(mash.grainWeight));
    const char* before = "\t- Before Additional Infusions";
    if (d.american && !d.professional)
        d.waterBeforeLines = {Format("Total Water Qts:\t%0.2f%s", static_cast<double>(mash.waterQuarts), before)};
    else if (d.american)
        d.waterBeforeLines = {Format("Total Water Gal:\t%0.2f%s", static_cast<double>(mash.waterGallons), before)};
    else
        d.waterBeforeLines = {Format("Total Water L:\t%0.2f%s",
                                     static_cast<double>(mash.waterQuarts) / 4 * kLitresPerGallon, before)};
    const double grainTemp = ShownTemperature(mash.grainTemp, d.fahrenheit);
    d.temperatureAndMass = {Format(d.fahrenheit ? "Grain Temp:\t%0.2f F" : "Grain Temp:\t%0.2f C", grainTemp),
                            Format("Tun Thermal Mass:\t %0.2f", static_cast<double>(mash.thermalMass))};
    d.secondHeading = "Step Name\tTime\tTime\tTemp\tTemp\tType\tTemp\tAmount\tRatio\t";
    d.metricProfessionalVolume = "\t- After Additional Infusions";
    d.notes = {d.fahrenheit ? "All Step/Rest temperatures are in degrees Fahrenheit"
                            : "All Step/Rest temperatures are in degrees Celsius",
               !d.american       ? "All Infusion amounts are in Liters."
               : d.professional ? "All Infusion amounts are in Gallons."
                                : "All Infusion amounts are in Quarts.",
               d.american ? "All Infusion ratios are Quarts/Lbs." : "All Infusion ratios are in Liters/Kilograms."};
    return PrintMashDetails(print, printers, d, state, live);
}

}  // namespace kettrel
