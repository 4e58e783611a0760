/*
 * Works out the strike water temperature for dough-in from the grain, the water or its ratio to
 * the grain, the target and grain temperatures and the thermal mass. Each amount and temperature
 * has a US field and a metric twin; the US values are the ones the arithmetic uses. Open derives
 * the twins and the results from the stored US values. Changed copies an edit into its twin, then
 * recomputes the strike temperature, and after amount edits also the ratios and the mash volume.
 * The mash volume goes to a float held outside the calculator's state.
 */
#include "mash/strike_calculator_form.h"

#include <string>

#include "mash/mash_arithmetic.h"
#include "mash/strike_water_form.h"
#include "model/numeric_fields.h"
#include "model/settings.h"

namespace kettrel {

namespace {

using C = StrikeCalculatorForm::Ctrl;

// Every editable field and every result is shown with two decimals.
constexpr const char* kFigure = "%6.2f";
// Shown where there is no water to grain ratio to compute with.
constexpr const char* kNoFigure = "N/A";
// Ratio fields cannot be set below this, so a water-to-grain ratio is never zero when typed.
constexpr float kRatioFloor = 0.05f;
// Fahrenheit fields stepped below this come back to it.
constexpr float kSpunFahrenheitFloor = 1.0f;

// A kilogram is 1000 g at 28.35 g per ounce and 16 ounces per pound: 5 kg gives 5000 / 28.35 / 16
// ≈ 11.02 lb.
float Pounds(float kilograms)
{
    return kilograms * 1000.0f / 28.35f / 16.0f;
}

// A litre is 33.8148 fluid ounces and a quart 32: 10 L gives ≈ 10.57 qt.
float Quarts(float litres)
{
    return litres * 33.8148f / 32.0f;
}

float Celsius(float fahrenheit)
{
    return (fahrenheit - 32.0f) / 1.8f;
}

float Fahrenheit(float celsius)
{
    return celsius * 1.8f + 32.0f;
}

// A value can be typed from 0 to 10000, but spinning may carry it up to 30000.
FormField Amount(int ctrl)
{
    return NumberField(ctrl, 0.0f, 10000.0f, 0.25f, kFigure)
        .SpinWithin(0.0f, 30000.0f)
        .ReadLength(6)
        .Colours(kEditableEntryColours);
}

FormField Ratio(int ctrl)
{
    return NumberField(ctrl, kRatioFloor, 100.0f, 0.25f, kFigure)
        .ReadLength(6)
        .Floor(kRatioFloor)
        .Colours(kEditableEntryColours);
}

FormField Temperature(int ctrl, float max)
{
    return NumberField(ctrl, 0.0f, max, 1.0f, kFigure).ReadLength(6).Colours(kEditableEntryColours);
}

}  // namespace

StrikeCalculatorForm::StrikeCalculatorForm(StrikeCalculatorState& state, float& lastMashVolume,
                                           const LiveSettings& live)
    : ToolForm(live, kHelpTopic, true), s_(state), lastMashVolume_(lastMashVolume)
{
    AddField(NumberField(C::ThermalMass, 0.0f, 100.0f, 0.025f, "%5.3f").ReadLength(5).Colours(kEditableEntryColours),
             s_.thermalMass);
    AddField(Amount(C::GrainPounds), s_.grainPounds);
    AddField(Amount(C::GrainKilograms), s_.grainKilograms);
    // The water field always stores quarts in `waterQuarts`. In professional mode it shows gallons
    // (48 qt shows as 12) and turns typed gallons back into quarts.
    FormField water = Amount(C::Water);
    // Professional brewers count their water in gallons.
    if (live.professionalMode != 0)
        water = water.Converted([](float quarts) { return quarts / 4.0f; }, [](float gallons) { return gallons * 4.0f; });
    AddField(water, s_.waterQuarts);
    AddField(Amount(C::WaterLitres), s_.waterLitres);
    AddField(Ratio(C::Ratio), s_.ratio);
    AddField(Ratio(C::RatioMetric), s_.ratioMetric);
    // 221 °F and 105 °C are the same upper bound in each unit.
    AddField(Temperature(C::TargetTempF, 221.0f), s_.targetTempF);
    AddField(Temperature(C::TargetTempC, 105.0f), s_.targetTempC);
    AddField(Temperature(C::GrainTempF, 221.0f), s_.grainTempF);
    AddField(Temperature(C::GrainTempC, 105.0f), s_.grainTempC);
    // The strike temperatures and mash volumes are results only, shown as text.
    for (const int ctrl : {C::StrikeTempF, C::StrikeTempC, C::MashGallons, C::MashLitres})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

// Unless the ratio was typed, it follows the water and grain: 12 qt over 10 lb gives 1.2, and no
// grain gives 0. The result may be empty, which ShowResults shows as N/A.
void StrikeCalculatorForm::ComputeStrike(bool ratioGiven)
{
    if (!ratioGiven)
        s_.ratio = s_.grainPounds > 0.0f ? s_.waterQuarts / s_.grainPounds : 0.0f;
    s_.strikeTempF = StrikeTemperatureFractional(s_.targetTempF, s_.grainTempF, s_.ratio, s_.thermalMass);
}

void StrikeCalculatorForm::ComputeRatioMetric()
{
    s_.ratioMetric = s_.grainKilograms > 0.0f ? s_.waterLitres / s_.grainKilograms : 0.0f;
}

// Stored through the reference, so the value outlives this form; ShowVolume treats it as gallons.
void StrikeCalculatorForm::ComputeVolume()
{
    lastMashVolume_ = MashVolume(s_.grainPounds, s_.waterQuarts, live_);
}

void StrikeCalculatorForm::ShowResults(FormUpdate& u)
{
    if (!s_.strikeTempF) {
        PutText(C::StrikeTempF, kNoFigure, u);
        PutText(C::StrikeTempC, kNoFigure, u);
        return;
    }
    PutText(C::StrikeTempF, FloatFieldText(kFigure, *s_.strikeTempF), u);
    PutText(C::StrikeTempC, FloatFieldText(kFigure, Celsius(*s_.strikeTempF)), u);
}

void StrikeCalculatorForm::ShowVolume(FormUpdate& u)
{
    PutText(C::MashGallons, FloatFieldText(kFigure, lastMashVolume_), u);
    // 3.7853 litres per gallon: 5 gal shows as 18.93 L.
    PutText(C::MashLitres, FloatFieldText(kFigure, lastMashVolume_ * 3.7853f), u);
}

FormUpdate StrikeCalculatorForm::Open()
{
    const bool pro = live_.professionalMode != 0;
    // Only the first opening seeds the grain temperature from the settings. In professional mode
    // it also sets 1200 lb of grain and 1200 qt of water (shown as 300 gal). Clearing the flag
    // keeps the last values on later openings.
    if (s_.firstOpening != 0) {
        s_.grainTempF = live_.defaultGrainTemp;
        if (pro)
            s_.waterQuarts = s_.grainPounds = 1200.0f;
        s_.firstOpening = 0;
    }
    // The metric twins are always rebuilt from the US values, so both sides agree on every
    // opening.
    s_.targetTempC = Celsius(s_.targetTempF);
    s_.grainTempC = Celsius(s_.grainTempF);
    s_.grainKilograms = GrainKilograms(s_.grainPounds);
    s_.waterLitres = WaterLitres(s_.waterQuarts);
    ComputeStrike(false);
    ComputeRatioMetric();
    ComputeVolume();

    FormUpdate u;
    u.PutText(C::WaterUnitLabel, pro ? "Gal" : "Qts");
    ShowField(C::ThermalMass, u);
    for (const int ctrl : {C::GrainPounds, C::GrainKilograms, C::Water, C::WaterLitres, C::Ratio, C::RatioMetric,
                           C::TargetTempF, C::TargetTempC, C::GrainTempF, C::GrainTempC})
        ShowField(ctrl, u);
    ShowResults(u);
    ShowVolume(u);
    return u;
}

void StrikeCalculatorForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    // Which values follow the changed one, and which fields show them; the
    // field being typed in is left as typed.
    bool amounts = true;
    switch (ctrl) {
    // Amount edits fall through to the shared tail. That tail re-derives the US ratio from water
    // and grain, then the metric ratio and the volume.
    case C::GrainPounds:
        s_.grainKilograms = GrainKilograms(s_.grainPounds);
        ShowField(C::GrainKilograms, u);
        break;
    case C::GrainKilograms:
        s_.grainPounds = Pounds(s_.grainKilograms);
        ShowField(C::GrainPounds, u);
        break;
    case C::Water:
        s_.waterLitres = WaterLitres(s_.waterQuarts);
        ShowField(C::WaterLitres, u);
        break;
    case C::WaterLitres:
        s_.waterQuarts = Quarts(s_.waterLitres);
        ShowField(C::Water, u);
        break;
    // A typed ratio sets the water: 10 lb at 1.25 gives 12.5 qt. `ComputeStrike(true)` keeps the
    // typed ratio instead of re-deriving it. The ratio field is not reshown, so it stays as typed.
    case C::Ratio:
        s_.waterQuarts = s_.grainPounds * s_.ratio;
        s_.waterLitres = WaterLitres(s_.waterQuarts);
        ComputeStrike(true);
        ComputeRatioMetric();
        ComputeVolume();
        for (const int shown : {C::Water, C::WaterLitres, C::RatioMetric})
            ShowField(shown, u);
        ShowResults(u);
        ShowVolume(u);
        return;
    // The metric ratio sets the water in litres. The US ratio is then derived from quarts over
    // pounds, and the metric ratio is not recomputed, so it stays as typed.
    case C::RatioMetric:
        s_.waterLitres = s_.grainKilograms * s_.ratioMetric;
        s_.waterQuarts = Quarts(s_.waterLitres);
        ComputeStrike(false);
        ComputeVolume();
        for (const int shown : {C::Water, C::WaterLitres, C::Ratio})
            ShowField(shown, u);
        ShowResults(u);
        ShowVolume(u);
        return;
    // Temperatures change only the strike result, not the amounts, ratios or volume.
    case C::TargetTempF:
        s_.targetTempC = Celsius(s_.targetTempF);
        ShowField(C::TargetTempC, u);
        amounts = false;
        break;
    case C::TargetTempC:
        s_.targetTempF = Fahrenheit(s_.targetTempC);
        ShowField(C::TargetTempF, u);
        amounts = false;
        break;
    case C::GrainTempF:
        s_.grainTempC = Celsius(s_.grainTempF);
        ShowField(C::GrainTempC, u);
        amounts = false;
        break;
    case C::GrainTempC:
        s_.grainTempF = Fahrenheit(s_.grainTempC);
        ShowField(C::GrainTempF, u);
        amounts = false;
        break;
    default:  // the thermal mass
        amounts = false;
        break;
    }
    // Every edit ends here with a new strike temperature.
    ComputeStrike(false);
    if (amounts) {
        ComputeRatioMetric();
        ComputeVolume();
        ShowField(C::Ratio, u);
        ShowField(C::RatioMetric, u);
        ShowVolume(u);
    }
    ShowResults(u);
}

// After the step, a Fahrenheit target or grain temperature below 1 is raised to 1 and shown.
// Changed is then called with the value before the raise, so the Celsius twin and the result
// follow.
FormUpdate StrikeCalculatorForm::Spun(int ctrl, int direction)
{
    FormUpdate u;
    StepField(ctrl, direction, u);
    float* fahrenheit = ctrl == C::TargetTempF ? &s_.targetTempF : ctrl == C::GrainTempF ? &s_.grainTempF : nullptr;
    if (fahrenheit != nullptr && *fahrenheit < kSpunFahrenheitFloor) {
        const float before = *fahrenheit;
        *fahrenheit = kSpunFahrenheitFloor;
        ShowField(ctrl, u);
        Changed(ctrl, Cause::Spun, before, u);
    }
    return u;
}

// The printout takes the US values only.
void StrikeCalculatorForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintStrikeWaterCalculation(print, printers, live_, s_.targetTempF, s_.grainTempF, s_.grainPounds, s_.waterQuarts,
                                s_.strikeTempF, s_.thermalMass, false);
}

}  // namespace kettrel
