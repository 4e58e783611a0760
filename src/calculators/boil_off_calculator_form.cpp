/*
 * Computes a boil's figures and drives the boil-off form over them. BoilOffRates and
 * ComputeBoilOff derive everything from the shared BoilOffState plus the litre values the form
 * keeps, and both the screen and the printout call them, so the two always agree. The form writes
 * gallon and SG inputs straight into that state and keeps litre and Plato mirrors of them in its
 * own members. Open derives those mirrors before showing any field. Changed keeps each pair in
 * step, caps amounts that would exceed their source, and refreshes the rates or results the change
 * affects. Clicked handles the method radios, hydrometer correction and saving defaults.
 */
#include "calculators/boil_off_calculator_form.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numeric.h"
#include "calculators/dilution.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "output/printing.h"

namespace kettrel {

namespace {

using C = BoilOffCalculatorForm::Ctrl;

// Pairs each radio button with the value stored in evaporationMethod; Choose and CheckChoice
// translate between the two through this table.
constexpr RadioChoice kMethods[] = {{C::ByPercent, kEvaporationByPercentPerHour},
                                    {C::ByVolume, kEvaporationByVolumePerHour},
                                    {C::FreeForm, kEvaporationFreeForm}};
// Display-only fields: the constructor adds them as non-editable text, and only PutText fills
// them.
constexpr int kResults[] = {C::GallonsAfter, C::LitresAfter,    C::SgAfter,      C::PlatoAfter,
                            C::PercentPerHour, C::GallonsPerHour, C::LitresPerHour};
// A change to any of these recomputes the measured rate. BoilMinutes is absent because it only
// scales the evaporated amount, so it goes straight to UpdateResults in Changed.
constexpr int kRateInputs[] = {C::StartGallons, C::StartLitres, C::RateMinutes, C::FinalGallons, C::FinalLitres};
// Only the first three tab stops are set, matching the count of 3 passed to PrintColumns; the
// remaining entries are zero.
constexpr std::array<int32_t, 8> kStops = {300, 400, 500};
// Width 6 with two decimals, so 20 prints as " 20.00".
constexpr const char* kRateFormat = "%6.2f";

// Negative values, zero and NaN all give 0, because NaN > 0 is false. Positive infinity passes
// through, which is why BoilOffRates checks finiteness afterwards.
float NotNegative(double value)
{
    return value > 0 ? static_cast<float>(value) : 0.0f;
}

// Integer minutes from 1 to 500 in steps of 1, the same range DecodeBoilOffState clamps saved
// minutes to.
FormField Minutes(int ctrl)
{
    return IntegerField(ctrl, kBoilMinutesMin, kBoilMinutesMax, 1, "%d")
        .ReadLength(3)
        .Floor(static_cast<float>(kBoilMinutesMin))
        .Colours(kEditableEntryColours);
}

// Any method other than the two rate-based ones, free form included, gets the user-entered
// wording.
const char* MethodText(uint8_t method)
{
    switch (method) {
    case kEvaporationByVolumePerHour:
        return "Amount boiled off calculated using volume per hour results below.";
    case kEvaporationByPercentPerHour:
        return "Amount boiled off calculated using evaporation rate results below.";
    default:
        return "Amount boiled off calculated from user entered value.";
    }
}

}  // namespace

// Example: 5 gallons boiled to 4 in 60 minutes gives boiledOff 1 and perHour 1, so 20 percent and
// 1 gallon per hour; over 90 minutes it gives 13.33 percent and 0.67 gallons per hour. A final
// volume above the start gives a negative result, which becomes 0.
BoilOffRate BoilOffRates(float startGallons, float finalGallons, int32_t minutes)
{
    const double boiledOff = static_cast<double>(startGallons) - finalGallons;
    const double perHour = 60.0 / minutes;
    BoilOffRate rate;
    // NaN (no start volume, no minutes) fails the test and gives 0 too.
    rate.percentPerHour = NotNegative(boiledOff / startGallons * perHour * 100);
    rate.gallonsPerHour = NotNegative(boiledOff * perHour);
    // A positive boil-off over zero minutes or zero start volume divides to infinity. That
    // survives NotNegative, so both rates are reset together here rather than leaving one of them
    // infinite.
    if (!std::isfinite(rate.percentPerHour) || !std::isfinite(rate.gallonsPerHour))
        rate = {};
    return rate;
}

// Only the method decides the evaporated amount. The percent rate applies to the wort volume, not
// to the rate measurement's start volume: 20 percent over 60 minutes of 5 gallons gives 1 gallon.
// In free form both the gallons and the litres come straight from what was typed.
BoilOffFigures ComputeBoilOff(const BoilOffState& s, float wortLitres, float evaporatedLitres)
{
    BoilOffFigures f;
    f.rate = BoilOffRates(s.rateStartGallons, s.rateEndGallons, s.rateMinutes);
    const double hours = s.boilMinutes / 60.0;
    switch (s.evaporationMethod) {
    case kEvaporationByPercentPerHour:
        f.evaporatedGallons =
            static_cast<float>(hours * (static_cast<double>(f.rate.percentPerHour) / 100 * s.wortGallons));
        f.evaporatedLitres = LitresOfGallons(f.evaporatedGallons);
        break;
    case kEvaporationByVolumePerHour:
        f.evaporatedGallons = static_cast<float>(hours * f.rate.gallonsPerHour);
        f.evaporatedLitres = LitresOfGallons(f.evaporatedGallons);
        break;
    default:
        f.evaporatedGallons = s.evaporatedGallons;
        f.evaporatedLitres = evaporatedLitres;
        break;
    }
    // Gallons and litres are each subtracted in their own unit, so in free form each follows its
    // own typed field. A result below zero is shown as 0.
    f.gallonsAfter = NotNegative(static_cast<double>(s.wortGallons) - f.evaporatedGallons);
    f.litresAfter = NotNegative(static_cast<double>(wortLitres) - f.evaporatedLitres);
    // The gravity uses only the gallon figures, so the litre fields never affect the after-boil
    // SG.
    f.sgAfter = DiluteWithWater(s.wortSg, s.wortGallons, -f.evaporatedGallons);
    return f;
}

// The figures are recomputed from the state rather than taken from the screen. Nothing is printed
// when PrintBegin returns 0.
int32_t PrintBoilOff(PrintState& print, PrinterChooser& printers, const BoilOffState& s, float wortLitres,
                     float evaporatedLitres, const LiveSettings& live)
{
    if (PrintBegin(print, printers) == 0)
        return 0;
    const BoilOffFigures f = ComputeBoilOff(s, wortLitres, evaporatedLitres);
    // Each line goes through PrintColumns with kStops, so the tab in each "label\tvalue" text
    // lands in a column.
    const auto line = [&print](const std::string& text) { PrintColumns(print, 3, kStops, text); };
    PrintStartDocument(print);
    PrintClearHeaders(print);
    PrintSetHeaderLine(print, 0, "Kettrel Boil Off Calculator");
    for (const int header : {1, 3, 4})
        PrintSetHeaderLine(print, header, "");
    PrintLine(print, 1);
    PrintRule(print);
    PrintLine(print, 1);

    line("Wort Boil Off Calculator:");
    PrintLine(print, 1);
    line(VolumePrintLine(VolumeUnitLabel("Wort Volume Before Boil", live), s.wortGallons, wortLitres, live));
    line(GravityPrintLine("SG Before Boil", s.wortSg, live));
    line(Format("Boil Length In Minutes:\t%d", s.boilMinutes));
    line(VolumePrintLine(VolumeUnitLabel("Amount of Wort Evaporated", live), f.evaporatedGallons,
                         f.evaporatedLitres, live));
    PrintLine(print, 1);
    line(VolumePrintLine(VolumeUnitLabel("Volume After Boil", live), f.gallonsAfter, f.litresAfter, live));
    line(GravityPrintLine("SG After Boil", f.sgAfter, live));
    PrintLine(print, 1);
    PrintSelectFont(print, 1);
    line(MethodText(s.evaporationMethod));
    PrintLine(print, 2);
    PrintRule(print);
    PrintLine(print, 1);

    line("Evaporation Rate Calculator:");
    PrintLine(print, 1);
    line(VolumePrintLine(VolumeUnitLabel("Start Volume", live), s.rateStartGallons,
                         LitresOfGallons(s.rateStartGallons), live));
    line(Format("Boil Length In Minutes:\t%d", s.rateMinutes));
    line(VolumePrintLine(VolumeUnitLabel("Final Volume", live), s.rateEndGallons,
                         LitresOfGallons(s.rateEndGallons), live));
    PrintLine(print, 1);
    line(Format("%% Per Hour:\t%0.2f", static_cast<double>(f.rate.percentPerHour)));
    // Uses the same professional-mode choice as the on-screen label in Open.
    line(VolumePrintLine(live.professionalMode != 0 ? "BBL Per Hour" : "GAL Per Hour", f.rate.gallonsPerHour,
                         LitresOfGallons(f.rate.gallonsPerHour), live));
    PrintLine(print, 1);
    PrintRule(print);
    PrintNewPage(print);
    PrintEndDocument(print);
    PrintEnd(print);
    return 1;
}

// Each editable field is bound to the variable it edits. Gallon and SG fields write into the
// shared state, while litre and Plato fields write into the form's own mirrors. Open shows the
// fields in this order.
BoilOffCalculatorForm::BoilOffCalculatorForm(BoilOffState& state, const ProgramFolders& folders,
                                             const LiveSettings& live, Prompts& prompts, GravityCorrector& hydrometer)
    : ToolForm(live, kHelpTopic, true), s_(state), folders_(folders), prompts_(prompts), hydrometer_(hydrometer)
{
    AddField(GallonsField(C::WortGallons, live), s_.wortGallons);
    AddField(LitresField(C::WortLitres, live), wortLitres_);
    AddField(SgField(C::WortSg), s_.wortSg);
    AddField(SgPlatoField(C::WortPlato), wortPlato_);
    AddField(SignedGallonsField(C::EvaporatedGallons, live), s_.evaporatedGallons);
    AddField(LitresField(C::EvaporatedLitres, live), evaporatedLitres_);
    AddField(Minutes(C::BoilMinutes), s_.boilMinutes);
    AddField(GallonsField(C::StartGallons, live), s_.rateStartGallons);
    AddField(LitresField(C::StartLitres, live), startLitres_);
    AddField(Minutes(C::RateMinutes), s_.rateMinutes);
    AddField(SignedGallonsField(C::FinalGallons, live), s_.rateEndGallons);
    AddField(LitresField(C::FinalLitres, live), finalLitres_);
    for (const int ctrl : kResults)
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

// Writes the computed amount back into the state, so switching to free form starts from the last
// amount the method gave. In free form ComputeBoilOff returns the typed values, so this write-back
// changes nothing.
void BoilOffCalculatorForm::UpdateResults(FormUpdate& u)
{
    const BoilOffFigures f = ComputeBoilOff(s_, wortLitres_, evaporatedLitres_);
    s_.evaporatedGallons = f.evaporatedGallons;
    evaporatedLitres_ = f.evaporatedLitres;
    ShowField(C::EvaporatedGallons, u);
    ShowField(C::EvaporatedLitres, u);
    ShowAfterBoil(u);
}

// Recomputes rather than taking figures from the caller, so Changed can call it straight after a
// typed free-form amount without going through UpdateResults.
void BoilOffCalculatorForm::ShowAfterBoil(FormUpdate& u)
{
    const BoilOffFigures f = ComputeBoilOff(s_, wortLitres_, evaporatedLitres_);
    PutText(C::GallonsAfter, ShownGallons(f.gallonsAfter, live_), u);
    PutText(C::LitresAfter, ShownLitres(f.litresAfter, live_), u);
    PutText(C::SgAfter, ShownSg(f.sgAfter, live_), u);
    PutText(C::PlatoAfter, ShownPlato(SgToPlato(f.sgAfter), live_), u);
}

// Litres per hour are converted from the gallon rate, so they follow the gallon rate even when the
// rate volumes were typed in litres.
void BoilOffCalculatorForm::ShowRates(FormUpdate& u)
{
    const BoilOffRate rate = BoilOffRates(s_.rateStartGallons, s_.rateEndGallons, s_.rateMinutes);
    PutText(C::PercentPerHour, FloatFieldText(kRateFormat, rate.percentPerHour), u);
    PutText(C::GallonsPerHour, ShownGallons(rate.gallonsPerHour, live_), u);
    PutText(C::LitresPerHour, ShownLitres(LitresOfGallons(rate.gallonsPerHour), live_), u);
}

// The evaporated-amount fields are editable only in free form. Boil minutes stay enabled in every
// method, though in free form they do not change the amount.
void BoilOffCalculatorForm::EnableByMethod(FormUpdate& u)
{
    const bool freeForm = s_.evaporationMethod == kEvaporationFreeForm;
    for (const int ctrl : {C::EvaporatedGallons, C::EvaporatedLitres, C::EvaporatedGallonsLabel,
                           C::EvaporatedLitresLabel})
        u.Enable(ctrl, freeForm);
    u.Enable(C::BoilMinutes, true);
    u.Enable(C::BoilMinutesLabel, true);
}

// The mirrors must be derived first, because ShowField reads them. UpdateResults then writes the
// method's amount into the evaporated fields that were just shown.
FormUpdate BoilOffCalculatorForm::Open()
{
    wortLitres_ = LitresOfGallons(s_.wortGallons);
    wortPlato_ = SgToPlato(s_.wortSg);
    evaporatedLitres_ = LitresOfGallons(s_.evaporatedGallons);
    startLitres_ = LitresOfGallons(s_.rateStartGallons);
    finalLitres_ = LitresOfGallons(s_.rateEndGallons);

    FormUpdate u;
    u.PutText(C::WortGallonsLabel, VolumeLabel("Wort Volume Before Boil", live_));
    u.PutText(C::EvaporatedGallonsLabel, VolumeLabel("Amount of Wort Evaporated", live_));
    u.PutText(C::GallonsAfterLabel, VolumeLabel("Volume After Boil", live_));
    u.PutText(C::StartGallonsLabel, VolumeLabel("Start Volume", live_));
    u.PutText(C::FinalGallonsLabel, VolumeLabel("Final Volume", live_));
    u.PutText(C::GallonsPerHourLabel, live_.professionalMode != 0 ? "BBL Per Hour:" : "GAL Per Hour:");
    for (const int label : {C::WortLitresLabel, C::EvaporatedLitresLabel, C::LitresAfterLabel, C::StartLitresLabel,
                            C::FinalLitresLabel, C::LitresPerHourLabel})
        u.PutText(label, LitresLabel(live_));
    for (const FormField& field : Fields())
        if (!field.IsText())
            ShowField(field.ctrl, u);
    UpdateResults(u);
    ShowRates(u);
    CheckChoice(u, kMethods, s_.evaporationMethod);
    EnableByMethod(u);
    return u;
}

FormUpdate BoilOffCalculatorForm::Clicked(int ctrl)
{
    FormUpdate u;
    // Radios are handled first. A method change re-enables the fields and recomputes the amount
    // under the new method.
    if (Choose(kMethods, ctrl, s_.evaporationMethod, u)) {
        EnableByMethod(u);
        UpdateResults(u);
        return u;
    }
    switch (ctrl) {
    case C::HydroCalc:
        // When no corrected gravity comes back, nothing changes.
        if (const std::optional<float> corrected = hydrometer_.CorrectGravity(s_.wortSg)) {
            // The field takes gravities of 1.0 to 5.0 only.
            s_.wortSg = std::clamp(*corrected, 1.0f, 5.0f);
            ShowField(C::WortSg, u);
            // Treated as a typed SG so that Changed brings the Plato mirror and the results into
            // step.
            Changed(C::WortSg, Cause::Typed, 0.0f, u);
        }
        return u;
    case C::SaveAsDefault:
        // The save result and the full file path both go to ReportDefaultsSaved, which reports
        // either outcome.
        ReportDefaultsSaved(prompts_, SaveBoilOffState(folders_.programFolder, s_),
                            folders_.programFolder + kBoilOffStateFileName);
        return u;
    default:
        // Any other control, such as Print, Help or Ok, goes to the base form.
        return ToolForm::Clicked(ctrl);
    }
}

// For each gallon/litre or SG/Plato pair, the edited side is converted into the other. The two
// evaporated cases return early because they change neither the rate nor, in free form, the
// amount; they only refresh the after-boil figures.
void BoilOffCalculatorForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    switch (ctrl) {
    case C::WortGallons:
        wortLitres_ = LitresOfGallons(s_.wortGallons);
        ShowField(C::WortLitres, u);
        break;
    case C::WortLitres:
        s_.wortGallons = GallonsOfLitres(wortLitres_);
        ShowField(C::WortGallons, u);
        break;
    case C::WortSg:
        wortPlato_ = SgToPlato(s_.wortSg);
        ShowField(C::WortPlato, u);
        break;
    case C::WortPlato:
        s_.wortSg = PlatoToSg(wortPlato_);
        ShowField(C::WortSg, u);
        break;
    // No more can boil off than there is.
    case C::EvaporatedGallons:
        // Example: with 5 gallons of wort, typing 6 evaporated becomes 5, which leaves 0 after the
        // boil. Each unit is compared only with its own wort field.
        if (s_.evaporatedGallons >= s_.wortGallons) {
            s_.evaporatedGallons = s_.wortGallons;
            ShowField(C::EvaporatedGallons, u);
        }
        evaporatedLitres_ = LitresOfGallons(s_.evaporatedGallons);
        ShowField(C::EvaporatedLitres, u);
        ShowAfterBoil(u);
        return;
    case C::EvaporatedLitres:
        if (evaporatedLitres_ >= wortLitres_) {
            evaporatedLitres_ = wortLitres_;
            ShowField(C::EvaporatedLitres, u);
        }
        s_.evaporatedGallons = GallonsOfLitres(evaporatedLitres_);
        ShowField(C::EvaporatedGallons, u);
        ShowAfterBoil(u);
        return;
    // Nor can a boil end with more than it started with.
    case C::StartGallons:
        startLitres_ = LitresOfGallons(s_.rateStartGallons);
        ShowField(C::StartLitres, u);
        break;
    case C::StartLitres:
        s_.rateStartGallons = GallonsOfLitres(startLitres_);
        ShowField(C::StartGallons, u);
        break;
    case C::FinalGallons:
        // Example: a start of 5 and a final of 7 becomes 5, which gives a zero rate rather than a
        // negative one.
        if (s_.rateEndGallons >= s_.rateStartGallons) {
            s_.rateEndGallons = s_.rateStartGallons;
            ShowField(C::FinalGallons, u);
        }
        finalLitres_ = LitresOfGallons(s_.rateEndGallons);
        ShowField(C::FinalLitres, u);
        break;
    case C::FinalLitres:
        if (finalLitres_ >= startLitres_) {
            finalLitres_ = startLitres_;
            ShowField(C::FinalLitres, u);
        }
        s_.rateEndGallons = GallonsOfLitres(finalLitres_);
        ShowField(C::FinalGallons, u);
        break;
    default:  // the minutes
        break;
    }
    // In free form the rate does not feed the amount, so a rate change stops after refreshing the
    // rates. Wort, SG and boil-minute changes reach UpdateResults in every method.
    if (std::find(std::begin(kRateInputs), std::end(kRateInputs), ctrl) != std::end(kRateInputs)) {
        ShowRates(u);
        if (s_.evaporationMethod == kEvaporationFreeForm)
            return;
    }
    UpdateResults(u);
}

void BoilOffCalculatorForm::Print(PrintState& print, PrinterChooser& printers)
{
    // Passes the form's litre mirrors so that free-form litres print exactly as shown.
    PrintBoilOff(print, printers, s_, wortLitres_, evaporatedLitres_, live_);
}

}  // namespace kettrel
