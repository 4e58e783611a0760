/*
 * Turns the run-long CarbonationInputs into priming-sugar amounts and a force-carbonation
 * pressure, shows them on the form and prints them. ComputeCarbonation does the arithmetic in corn
 * sugar. PrimingMediumFactor scales that only when the amounts are shown or printed. The form
 * edits the gallons and Fahrenheit figures in the inputs directly and keeps its own litres and
 * Celsius copies. Open fills those copies, and Changed keeps each pair in step. After each edit
 * ShowResults recomputes every result from the inputs. Professional mode changes only how the
 * volume fields convert what they show; the stored figures stay in gallons and litres.
 */
#include "calculators/carbonation_calculator_form.h"

#include <array>
#include <string>

#include "base/numeric.h"
#include "model/carbonation.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "output/printing.h"

namespace kettrel {

namespace {

using C = CarbonationCalculatorForm::Ctrl;

// Two decimals for every input field and every result box on the form.
constexpr const char* kFigure = "%0.2f";
// Litres in a US gallon, used by Litres and by the printout.
constexpr double kLitresPerGallon = 3.7853;
// Gallons in a beer barrel, for professional mode.
constexpr float kGallonsPerBarrel = 31.0f;
constexpr float kLitresPerHectolitre = 100.0f;
// 0 F, as the Celsius fields show it: no temperature goes below it.
constexpr float kLowestCelsius = -17.77f;

// Pairs each priming-medium radio button with the primingMedium value it stands for; Choose and
// CheckChoice map between them.
constexpr RadioChoice kMedia[] = {{C::CornSugar, kPrimingCornSugar}, {C::Dme, kPrimingDryMaltExtract}};

// Read-only result boxes; only ShowResults gives them text.
constexpr int kResults[] = {C::Ounces, C::Pounds, C::Grams, C::Kilograms, C::Psi, C::Kilopascals};

// Clamps at kLowestCelsius so the Celsius field never receives a figure below its own floor: 0 F
// gives -17.777..., which is held at -17.77.
float Celsius(float fahrenheit)
{
    const double celsius = (static_cast<double>(fahrenheit) - 32) / 1.8;
    return celsius < kLowestCelsius ? kLowestCelsius : static_cast<float>(celsius);
}

// Anything at or below the floor maps to exactly 0 F, so a Celsius field sitting at -17.77 reads
// back as 0 F rather than 0.014 F.
float Fahrenheit(float celsius)
{
    if (celsius <= kLowestCelsius)
        return 0.0f;
    return static_cast<float>(static_cast<double>(celsius) * 1.8 + 32);
}

// For example, 10 gallons gives 37.853 litres.
float Litres(float gallons)
{
    return static_cast<float>(gallons * kLitresPerGallon);
}

float Gallons(float litres)
{
    return static_cast<float>(static_cast<double>(litres) * 33.8148 / 128);
}

// The shape of every numeric input: bounds, step and read length as given, two-decimal display and
// editable colours.
FormField Input(int ctrl, float min, float max, float step, int32_t length)
{
    return NumberField(ctrl, min, max, step, kFigure).ReadLength(length).Colours(kEditableEntryColours);
}

// Fahrenheit inputs, 0 to 212 in whole-degree steps.
FormField Temperature(int ctrl)
{
    return Input(ctrl, 0.0f, 212.0f, 1.0f, 6);
}

// A minus sign cannot be typed, so typing gives 0 to 100; the arrows step
// down to 0 F.
FormField CelsiusTemperature(int ctrl)
{
    // The floor equals the clamp in Celsius(), so a converted figure always fits this field.
    return Input(ctrl, kLowestCelsius, 100.0f, 1.0f, 6);
}

}  // namespace

// Residual CO2 and priming sugar come from the fermentation temperature, and the pressure comes
// from the force temperature; both use the desired volumes. The other units are plain divisions:
// 113.4 g gives 4.00 oz and 0.25 lb.
CarbonationFigures ComputeCarbonation(const CarbonationInputs& inputs)
{
    const double grams = PrimingSugarGrams(inputs.beerGallons, inputs.fermentationTempF, inputs.desiredVolumes);
    const double ounces = grams / 28.3495;
    const double psi = ForceCarbonationPsi(inputs.forceTempF, inputs.desiredVolumes);
    CarbonationFigures f;
    f.residualVolumes = static_cast<float>(ResidualCo2Volumes(inputs.fermentationTempF));
    f.sugarGrams = static_cast<float>(grams);
    f.sugarOunces = static_cast<float>(ounces);
    f.sugarPounds = static_cast<float>(ounces / 16);
    f.sugarKilograms = static_cast<float>(grams / 1000);
    f.forcePsi = static_cast<float>(psi);
    f.forceKilopascals = static_cast<float>(psi * kKilopascalsPerPsi);
    return f;
}

// Any medium other than dry malt extract counts as corn sugar here.
float PrimingMediumFactor(const CarbonationInputs& inputs, const LiveSettings& live)
{
    return inputs.primingMedium == kPrimingDryMaltExtract ? live.dmeScalar : 1.0f;
}

// Returns 0 before any document is started when PrintBegin gives 0. Otherwise it prints one page
// in three blocks (inputs, pressure, amounts), each with its own tab stops.
int32_t PrintCarbonationCalculator(PrintState& print, PrinterChooser& printers, const CarbonationInputs& inputs,
                                   const LiveSettings& live)
{
    if (PrintBegin(print, printers) == 0)
        return 0;
    // Only the first two of the eight tab stops are set; the language zeroes the rest.
    constexpr std::array<int32_t, 8> kInputs = {245, 375};
    constexpr std::array<int32_t, 8> kPressure = {375, 490};
    constexpr std::array<int32_t, 8> kAmounts = {410, 490};
    const CarbonationFigures f = ComputeCarbonation(inputs);
    const bool dme = inputs.primingMedium == kPrimingDryMaltExtract;
    const double factor = PrimingMediumFactor(inputs, live);
    const double gallons = inputs.beerGallons;

    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Carbonation Calculator");
    for (const int line : {1, 3, 4})
        PrintSetHeaderLine(print, line, "");
    PrintLine(print, 1);
    PrintColumns(print, 2, kInputs,
                 Format("Desired Carbonation Level:\t%0.2f CO2 Volumes", static_cast<double>(inputs.desiredVolumes)));
    // As on the form, professional mode prints barrels and hectolitres: 62 gallons prints as 2.00
    // barrels and 2.35 hectolitres.
    if (live.professionalMode != 0)
        PrintColumns(print, 2, kInputs,
                     Format("Amount of Beer:\t%0.2f Barrels\t%0.2f Hectoliters", gallons / kGallonsPerBarrel,
                            gallons * kLitresPerGallon / kLitresPerHectolitre));
    else
        PrintColumns(print, 2, kInputs,
                     Format("Amount of Beer:\t%0.2f Gallons\t%0.2f Liters", gallons, gallons * kLitresPerGallon));
    // Celsius goes through the same clamp as the form, so a temperature of 0 F prints as -17.77 C.
    PrintColumns(print, 2, kInputs,
                 Format("Temp During Fermentation:\t%0.2f F\t%0.2f C", static_cast<double>(inputs.fermentationTempF),
                        static_cast<double>(Celsius(inputs.fermentationTempF))));
    PrintColumns(print, 2, kInputs,
                 Format("Temp During Force Carbonation:\t%0.2f F\t%0.2f C", static_cast<double>(inputs.forceTempF),
                        static_cast<double>(Celsius(inputs.forceTempF))));
    // The scalar is printed only when it was applied to the amounts.
    if (dme)
        PrintColumns(print, 2, kInputs, Format("DME Scalar:\t%0.2f", factor));
    PrintLine(print, 1);
    PrintColumns(print, 2, kPressure,
                 Format("Pressure Needed For Forced Carbonation:\t%0.2f Psi\t%0.2f kPa",
                        static_cast<double>(f.forcePsi), static_cast<double>(f.forceKilopascals)));
    PrintLine(print, 1);
    // The amounts carry the same factor as ShowResults, so the printout matches the screen.
    PrintColumns(print, 2, kAmounts,
                 Format(dme ? "Amount of DME Needed For Natural Carbonation:\t%0.2f Oz\t%0.2f Grams"
                            : "Amount of Corn Sugar Needed For Natural Carbonation:\t%0.2f Oz\t%0.2f Grams",
                        f.sugarOunces * factor, f.sugarGrams * factor));
    PrintColumns(print, 2, kAmounts,
                 Format("\t%0.2f Lbs\t%0.2f Kilograms", f.sugarPounds * factor, f.sugarKilograms * factor));
    PrintLine(print, 1);
    // The page is closed before the document is ended, and PrintEnd pairs with the PrintBegin
    // above.
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return 1;
}

// The volume, Fahrenheit and desired-level fields bind straight to members of the run-long inputs.
// The litres and Celsius fields bind to this form's copies.
CarbonationCalculatorForm::CarbonationCalculatorForm(CarbonationInputs& inputs, const LiveSettings& live)
    : ToolForm(live, kHelpTopic, true), s_(inputs)
{
    // Professional brewers count their beer in barrels and hectolitres; the
    // bounds hold for the figure as typed. The mode is read once, so that a
    // field and its label always agree.
    FormField volume = Input(C::BeerVolume, 0.0f, 10000.0f, 0.5f, 8);
    // 37854 litres is the litres side of the 10000-gallon bound above.
    FormField litres = Input(C::BeerLitres, 0.0f, 37854.0f, 0.5f, 8);
    if (live.professionalMode != 0) {
        // The field shows gallons / 31 and stores barrels × 31, so typing 2 barrels stores 62
        // gallons.
        volume = volume.Converted([](float gallons) { return gallons / kGallonsPerBarrel; },
                                  [](float barrels) { return barrels * kGallonsPerBarrel; });
        // Shown as litres / 100; typing 2.35 hectolitres stores 235 litres.
        litres = litres.Converted([](float l) { return l / kLitresPerHectolitre; },
                                  [](float hectolitres) { return hectolitres * kLitresPerHectolitre; });
    }
    AddField(volume, s_.beerGallons);
    AddField(litres, beerLitres_);
    AddField(Temperature(C::FermentationTempF), s_.fermentationTempF);
    AddField(CelsiusTemperature(C::FermentationTempC), fermentationTempC_);
    AddField(Input(C::DesiredVolumes, 0.0f, 10.0f, 0.1f, 6), s_.desiredVolumes);
    AddField(Temperature(C::ForceTempF), s_.forceTempF);
    AddField(CelsiusTemperature(C::ForceTempC), forceTempC_);
    for (const int ctrl : kResults)
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

// Recomputes from s_ on every call; nothing is cached, so it must run after any change to the
// inputs.
void CarbonationCalculatorForm::ShowResults(FormUpdate& u)
{
    const CarbonationFigures f = ComputeCarbonation(s_);
    // The amounts kept are corn sugar; dry malt extract is shown scaled.
    const float factor = PrimingMediumFactor(s_, live_);
    PutText(C::Ounces, FloatFieldText(kFigure, f.sugarOunces * factor), u);
    PutText(C::Pounds, FloatFieldText(kFigure, f.sugarPounds * factor), u);
    PutText(C::Grams, FloatFieldText(kFigure, f.sugarGrams * factor), u);
    PutText(C::Kilograms, FloatFieldText(kFigure, f.sugarKilograms * factor), u);
    // Pressure does not depend on the priming medium, so it is not scaled.
    PutText(C::Psi, FloatFieldText(kFigure, f.forcePsi), u);
    PutText(C::Kilopascals, FloatFieldText(kFigure, f.forceKilopascals), u);
}

// The litres and Celsius copies are derived first because ShowField below displays them. The
// volume labels are then rewritten for the mode.
FormUpdate CarbonationCalculatorForm::Open()
{
    const bool pro = live_.professionalMode != 0;
    beerLitres_ = Litres(s_.beerGallons);
    fermentationTempC_ = Celsius(s_.fermentationTempF);
    forceTempC_ = Celsius(s_.forceTempF);

    FormUpdate u;
    // Any stored medium other than corn sugar checks the DME button.
    CheckChoice(u, kMedia, s_.primingMedium == kPrimingCornSugar ? kPrimingCornSugar : kPrimingDryMaltExtract);
    u.PutText(C::BeerVolumeLabel, pro ? "Barrels" : "Gallons");
    u.PutText(C::BeerLitresLabel, pro ? "Hectoliters" : "Liters");
    for (const int ctrl : {C::BeerVolume, C::BeerLitres, C::FermentationTempF, C::FermentationTempC,
                           C::DesiredVolumes, C::ForceTempF, C::ForceTempC})
        ShowField(ctrl, u);
    ShowResults(u);
    return u;
}

// A click on either medium button stores the new medium and refreshes the results; every other
// control goes to ToolForm::Clicked.
FormUpdate CarbonationCalculatorForm::Clicked(int ctrl)
{
    FormUpdate u;
    if (Choose(kMedia, ctrl, s_.primingMedium, u)) {
        ShowResults(u);
        return u;
    }
    return ToolForm::Clicked(ctrl);
}

// Each edit updates only its partner field, in one direction. Typing 20 in a Celsius field, for
// example, sets the Fahrenheit input to 68. The cause and the value before the edit are not used.
void CarbonationCalculatorForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    // The other unit of the value follows; the field being typed in is left
    // as typed.
    switch (ctrl) {
    case C::BeerVolume:
        beerLitres_ = Litres(s_.beerGallons);
        ShowField(C::BeerLitres, u);
        break;
    case C::BeerLitres:
        // Litres typed are converted into the stored gallons, which drive the computation.
        s_.beerGallons = Gallons(beerLitres_);
        ShowField(C::BeerVolume, u);
        break;
    case C::FermentationTempF:
        fermentationTempC_ = Celsius(s_.fermentationTempF);
        ShowField(C::FermentationTempC, u);
        break;
    case C::FermentationTempC:
        s_.fermentationTempF = Fahrenheit(fermentationTempC_);
        ShowField(C::FermentationTempF, u);
        break;
    case C::ForceTempF:
        forceTempC_ = Celsius(s_.forceTempF);
        ShowField(C::ForceTempC, u);
        break;
    case C::ForceTempC:
        s_.forceTempF = Fahrenheit(forceTempC_);
        ShowField(C::ForceTempF, u);
        break;
    default:  // the desired level
        break;
    }
    // Every branch ends here, so any edit refreshes all six results.
    ShowResults(u);
}

// The printout's 0 or 1 is not used here.
void CarbonationCalculatorForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintCarbonationCalculator(print, printers, s_, live_);
}

}  // namespace kettrel
