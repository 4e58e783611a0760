/*
 * Binds the session's bottling record to the bottling page's controls, and keeps their labels,
 * radio groups and enabled state in step with it. Each packaging line has its own controls in
 * kLines and an in-use flag picked by InUse. Open fills every control once. Clicked sends a line's
 * buttons through LineOf to LineClicked and handles the others by id. Edits land in the record at
 * once. The date picker and the calculators are reached through the ports, and they change the
 * record only when they report OK.
 */
#include "session/bottling_page_form.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/byte_codec.h"
#include "model/carbonation.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/settings.h"
#include "model/units.h"
#include "recipe/style_guideline.h"
#include "session/session_dates.h"

namespace kettrel {

namespace {

using C = BottlingPageForm::Ctrl;
using Line = BottlingPageForm::LineCtrls;

constexpr float kLowVolumes = 1.8f;
constexpr float kMediumVolumes = 2.3f;
constexpr float kHighVolumes = 2.8f;

// Maps each radio id to its level, for CheckChoice.
constexpr RadioChoice kLevels[] = {{C::Low, static_cast<uint8_t>(CarbonationLevel::Low)},
                                   {C::Medium, static_cast<uint8_t>(CarbonationLevel::Medium)},
                                   {C::High, static_cast<uint8_t>(CarbonationLevel::High)}};

// The fields of a line take the editable colours.
FormField Editable(FormField field)
{
    return field.Colours(kEditableEntryColours);
}

FormField Volume(int ctrl, float step, const LiveSettings& live)
{
    // The record holds gallons, and the field shows them in the user's volume unit. The lambdas
    // capture `live` by reference, so the settings object must outlive the form.
    return Editable(NumberField(ctrl, 0.0f, kPackagingShownMax, step, "%6.2f").ReadLength(6))
        .Converted([&live](float gallons) { return GallonsToDisplay(gallons, live); },
                   [&live](float shown) { return DisplayToGallons(shown, live); });
}

// Whole degrees F shown in the temperature unit; a Celsius entry is stored
// as its Fahrenheit truncated to the whole degree.
FormField Temperature(int ctrl, const char* format, int32_t length, const LiveSettings& live)
{
    // The shown value is truncated toward zero, not rounded.
    return Editable(IntegerField(ctrl, 0, kPackagingTempShownMax, 1, format).ReadLength(length))
        .Converted([&live](float fahrenheit) { return std::trunc(FahrenheitToDisplay(fahrenheit, live)); },
                   [&live](float shown) {
                       // With Fahrenheit on, the entry is stored as typed.
                       if (live.fahrenheit != 0)
                           return shown;
                       // A Celsius entry is converted and truncated. For example, 21 becomes 21 ×
                       // 1.8 + 32 = 69.8, which is stored as 69.
                       return std::trunc(static_cast<float>(static_cast<double>(shown) * 1.8 + 32.0));
                   });
}

FormField Pressure(int ctrl, const LiveSettings& live)
{
    FormField field = Editable(NumberField(ctrl, 0.0f, kPackagingShownMax, 1.0f, "%6.2f").ReadLength(6));
    // A nonzero co2PressureUnits shows psi unconverted. Zero shows kilopascals and stores psi.
    if (live.co2PressureUnits != 0)
        return field;
    return field.Converted(
        [](float psi) { return static_cast<float>(static_cast<double>(psi) * kKilopascalsPerPsi); },
        [](float kilopascals) { return static_cast<float>(static_cast<double>(kilopascals) / kKilopascalsPerPsi); });
}

const char* AmountLabel(const LiveSettings& live)
{
    // Professional mode switches to the larger unit of the system that usFluidUnits picks.
    const bool pro = live.professionalMode != 0;
    if (live.usFluidUnits != 0)
        return pro ? "Barrels" : "Gallons";
    return pro ? "Hectoliters" : "Liters";
}

const char* LiquidLabel(const LiveSettings& live)
{
    const bool pro = live.professionalMode != 0;
    if (live.usFluidUnits != 0)
        return pro ? "Liquid Amnt (BBL)" : "Liquid Amnt (GAL)";
    return pro ? "Liquid Amnt (hL)" : "Liquid Amnt (L)";
}

const char* PrimingLabel(const LiveSettings& live)
{
    const bool pro = live.professionalMode != 0;
    if (live.usFluidUnits != 0)
        return pro ? "Priming Pounds" : "Priming Ounces";
    return pro ? "Priming Kilograms" : "Priming Grams";
}

std::array<RadioChoice, 3> PrimingKinds(const Line& line)
{
    // Radio ids paired with the priming-kind values stored in the record's primingKind.
    return {{{line.cornSugar, kLinePrimingCornSugar}, {line.dme, kLinePrimingDme}, {line.other, kLinePrimingOther}}};
}

std::array<RadioChoice, 2> CarbonationWays(const Line& line)
{
    // The natural radio stands for 1 and forced for 0, matching the record's natural flag.
    return {{{line.natural, 1}, {line.forced, 0}}};
}

}  // namespace

CarbonationLevel CarbonationLevelOf(float co2Volumes)
{
    const double volumes = co2Volumes;
    // The comparisons are made in double. For example, 1.9 is Low, 2.0 is Medium and 2.75 is High.
    if (volumes <= 1.9)
        return CarbonationLevel::Low;
    if (volumes <= 2.7)
        return CarbonationLevel::Medium;
    return CarbonationLevel::High;
}

// Without a printout, the print control id passed to Frame is 0.
BottlingPageForm::BottlingPageForm(SessionBottlingRecord& record, const CurrentRecipe& recipe,
                                   const LiveSettings& live, BottlingPagePorts& ports, FormPrintout printout)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, printout ? C::Print : 0}),
      b_(record),
      recipe_(recipe),
      ports_(ports),
      printout_(std::move(printout))
{
    AddText(TextField(C::Name, 0).Colours(kNonEditableTextColours));
    AddText(TextField(C::BottlingDate, 0).Colours(kNonEditableTextColours));
    AddText(TextField(kStyleCategoryId, 0).Colours(kStyleGuidelinesColours));
    AddText(TextField(kStyleNameId, 0).Colours(kStyleGuidelinesColours));
    // The CO2 volumes run from 0 to kCo2VolumesMax in steps of 0.1.
    AddField(Editable(NumberField(C::Co2Volumes, 0.0f, kCo2VolumesMax, 0.1f, "%0.2f").ReadLength(6)), b_.co2Volumes);
    AddField(Temperature(C::FermentationTemp, "%d", 4, live), b_.fermentationTempF);
    // Line i's fields bind to element i of the record's per-line arrays, so kLines must list the
    // lines in the record's array order.
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const Line& line = kLines[i];
        AddField(Volume(line.amount, 0.5f, live), b_.beerGallons[i]);
        AddField(Editable(IntegerField(line.days, 0, kDaysConditionedMax, 1, "%3d").ReadLength(4)), b_.daysConditioned[i]);
        // The record holds ounces, and the field shows them in the unit that its label names.
        AddField(Editable(NumberField(line.priming, 0.0f, kPackagingShownMax, 0.5f, "%6.2f").ReadLength(6))
                     .Converted([&live](float ounces) { return OuncesToDisplayByFluid(ounces, live); },
                                [&live](float shown) { return DisplayToOuncesByFluid(shown, live); }),
                 b_.primingOunces[i]);
        AddField(Volume(line.liquid, 0.1f, live), b_.primingLiquidGallons[i]);
        AddField(Temperature(line.temperature, "%6d", 6, live), b_.forceTempF[i]);
        AddField(Pressure(line.pressure, live), b_.pressurePsi[i]);
    }
}

// Any index past 1 gives the serving-tank flag, so a stray index edits that flag rather than
// failing.
uint8_t& BottlingPageForm::InUse(std::size_t line)
{
    switch (line) {
    case 0: return b_.bottledOn;
    case 1: return b_.keggedOn;
    default: return b_.servingTanksOn;
    }
}

// Finds which line owns a clicked button or radio. Edit fields are not listed, so their ids never
// match here.
bool BottlingPageForm::LineOf(int ctrl, std::size_t& line) const
{
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const Line& l = kLines[i];
        for (const int c : {l.inUse, l.natural, l.forced, l.naturalCalc, l.forcedCalc, l.cornSugar, l.dme, l.other}) {
            if (c == ctrl) {
                line = i;
                return true;
            }
        }
    }
    return false;
}

FormUpdate BottlingPageForm::Open()
{
    const LiveSettings& live = live_;
    FormUpdate u;
    // The unit labels are written only here, from the settings in force at Open.
    u.PutText(C::FermentationTempUnit, live.fahrenheit != 0 ? "F" : "C");
    for (const Line& line : kLines) {
        u.PutText(line.amountLabel, AmountLabel(live));
        u.PutText(line.liquidLabel, LiquidLabel(live));
        u.PutText(line.primingLabel, PrimingLabel(live));
        u.PutText(line.temperatureLabel, live.fahrenheit != 0 ? "Degrees F" : "Degrees C");
        u.PutText(line.pressureLabel, live.co2PressureUnits != 0 ? "Pressure Psi" : "Pressure kPa");
    }
    PutText(C::Name, std::string(TextOf(recipe_.name)), u);
    const StyleGuidelineTexts style = StyleShow(recipe_.style, live);
    PutText(kStyleCategoryId, style.category, u);
    PutText(kStyleNameId, style.name, u);
    ShowField(C::Co2Volumes, u);
    // The level radio is derived from the volumes, not stored.
    ShowLevel(u);
    ShowField(C::FermentationTemp, u);
    ShowDate(u);
    ShowStyleType(u);
    for (std::size_t i = 0; i < kLines.size(); ++i)
        ShowLine(i, u);
    // Print stays disabled when no printout was given.
    u.Enable(C::Print, static_cast<bool>(printout_));
    return u;
}

void BottlingPageForm::Print(PrintState& print, PrinterChooser& printers)
{
    if (printout_)
        printout_(print, printers);
}

void BottlingPageForm::ShowStyleType(FormUpdate& u) const
{
    // The checked radio always comes from the recipe's style, so clicking a style-type radio
    // cannot change it.
    const int checked = StyleShow(recipe_.style, live_).checkedRadio;
    for (const int radio : kStyleTypeRadioIds)
        u.Check(radio, radio == checked);
}

void BottlingPageForm::ShowDate(FormUpdate& u) const
{
    CalendarDate date{b_.bottlingYear, b_.bottlingMonth, b_.bottlingDay, 0};
    u.PutText(C::BottlingDate, FormatLongDate(date));
}

void BottlingPageForm::ShowLevel(FormUpdate& u) const
{
    CheckChoice(u, kLevels, static_cast<uint8_t>(CarbonationLevelOf(b_.co2Volumes)));
}

// The checks are set before EnableLine, so a line that is out of use still shows its saved
// choices, greyed.
void BottlingPageForm::ShowLine(std::size_t i, FormUpdate& u)
{
    const Line& line = kLines[i];
    for (const int ctrl : {line.amount, line.days, line.temperature, line.priming, line.liquid, line.pressure})
        ShowField(ctrl, u);
    u.Check(line.inUse, InUse(i) != 0);
    CheckChoice(u, CarbonationWays(line), b_.natural[i] != 0 ? 1 : 0);
    CheckChoice(u, PrimingKinds(line), b_.primingKind[i]);
    EnableLine(i, u);
}

void BottlingPageForm::EnableLine(std::size_t i, FormUpdate& u)
{
    const Line& line = kLines[i];
    // A line out of use disables all of its controls. A line in use enables exactly one of the
    // natural set and the forced set, chosen by its natural flag.
    const bool on = InUse(i) != 0;
    const bool natural = on && b_.natural[i] != 0;
    const bool forced = on && b_.natural[i] == 0;
    for (const int ctrl : {line.amount, line.amountLabel, line.days, line.daysLabel, line.natural, line.forced})
        u.Enable(ctrl, on);
    for (const int ctrl : {line.priming, line.primingLabel, line.liquid, line.liquidLabel, line.naturalCalc,
                           line.cornSugar, line.dme, line.other})
        u.Enable(ctrl, natural);
    for (const int ctrl : {line.temperature, line.temperatureLabel, line.pressure, line.pressureLabel,
                           line.forcedCalc})
        u.Enable(ctrl, forced);
}

// Only an edit to the CO2 volumes needs follow-up: it rechecks the level radio.
void BottlingPageForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    if (ctrl == C::Co2Volumes)
        ShowLevel(u);
}

FormUpdate BottlingPageForm::Clicked(int ctrl)
{
    FormUpdate u;
    std::size_t line = 0;
    // Line controls are matched first, so their ids never reach the switch.
    if (LineOf(ctrl, line)) {
        LineClicked(line, ctrl, u);
        return u;
    }
    switch (ctrl) {
    case C::CloseBox:
        // The close box ends the form with 0.
        u.end = 0;
        break;
    case C::Low:
    case C::Medium:
    case C::High:
        // For example, Medium stores 2.3, which ShowLevel maps back to Medium.
        b_.co2Volumes = ctrl == C::Low ? kLowVolumes : ctrl == C::Medium ? kMediumVolumes : kHighVolumes;
        ShowField(C::Co2Volumes, u);
        ShowLevel(u);
        break;
    case C::PickDate:
        PickDate(u);
        break;
    default:
        // The style's type radios only show it.
        if (std::find(kStyleTypeRadioIds.begin(), kStyleTypeRadioIds.end(), ctrl) != kStyleTypeRadioIds.end())
            ShowStyleType(u);
        break;
    }
    return u;
}

void BottlingPageForm::LineClicked(std::size_t i, int ctrl, FormUpdate& u)
{
    const Line& line = kLines[i];
    if (ctrl == line.inUse) {
        uint8_t& on = InUse(i);
        // Turning a line off keeps its figures; it only disables their controls.
        on = on != 0 ? 0 : 1;
        u.Check(line.inUse, on != 0);
        EnableLine(i, u);
    } else if (ctrl == line.natural || ctrl == line.forced) {
        // The radios are rechecked from the flag, and the line's enabled set switches with it.
        b_.natural[i] = ctrl == line.natural ? 1 : 0;
        CheckChoice(u, CarbonationWays(line), b_.natural[i]);
        EnableLine(i, u);
    } else if (ctrl == line.naturalCalc) {
        NaturalCalc(i, u);
    } else if (ctrl == line.forcedCalc) {
        ForcedCalc(i, u);
    } else {
        // Any other line control is one of the priming-kind radios.
        Choose(PrimingKinds(line), ctrl, b_.primingKind[i], u);
    }
}

void BottlingPageForm::PickDate(FormUpdate& u)
{
    CalendarDate date{b_.bottlingYear, b_.bottlingMonth, b_.bottlingDay, 0};
    // A cancelled pick leaves the record's date as it was.
    if (!ports_.PickBottlingDate(date))
        return;
    b_.bottlingDay = date.day;
    b_.bottlingMonth = date.month;
    b_.bottlingYear = date.year;
    ShowDate(u);
}

void BottlingPageForm::NaturalCalc(std::size_t i, FormUpdate& u)
{
    CarbonationRequest request;
    // The natural calculator gets the page's fermentation temperature, the line's beer and the
    // page's CO2 volumes.
    request.temperatureF = static_cast<float>(b_.fermentationTempF);
    request.beerGallons = b_.beerGallons[i];
    request.co2Volumes = b_.co2Volumes;
    request.primingKind = b_.primingKind[i];
    if (!ports_.CalculateNaturalCarbonation(request))
        return;
    // The calculator returns corn-sugar ounces, and DME lines scale them here. For example, 4 oz
    // with a dmeScalar of 1.5 stores 6 oz.
    const float factor = b_.primingKind[i] == kLinePrimingDme ? live_.dmeScalar : 1.0f;
    b_.primingOunces[i] = request.sugarOunces * factor;
    ShowField(kLines[i].priming, u);
}

void BottlingPageForm::ForcedCalc(std::size_t i, FormUpdate& u)
{
    CarbonationRequest request;
    // Forcing uses the line's own temperature. The forced calculator reads only temperatureF and
    // co2Volumes, so primingKind is left unset.
    request.temperatureF = static_cast<float>(b_.forceTempF[i]);
    request.beerGallons = b_.beerGallons[i];
    request.co2Volumes = b_.co2Volumes;
    if (!ports_.CalculateForcedCarbonation(request))
        return;
    // The record keeps psi, and the field shows the pressure in kPa when co2PressureUnits is 0.
    b_.pressurePsi[i] = request.pressurePsi;
    ShowField(kLines[i].pressure, u);
}

}  // namespace kettrel
