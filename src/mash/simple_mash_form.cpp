/*
 * Drives the simple mash window's fields without any widgets. The constructor binds each control
 * to the value it edits: the working copy's rests, the dough-in water in quarts and gallons, and
 * the shown ratio, plus for a session the dough-in rest, spikes, runnings and pH. Open saves the
 * session values and the water into kept_ and fills the window. Changed and Clicked keep water,
 * gallons and ratio in step, and Recompute then refreshes the spike amounts and mash volume. Ok
 * and Cancel both end in Close; Cancel first restores what Open kept and the record's schedule, so
 * Open must run before any edit.
 */
#include "mash/simple_mash_form.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "mash/mash_arithmetic.h"
#include "mash/mash_fields.h"
#include "mash/simple_mash.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"

namespace kettrel {

namespace {

using C = SimpleMashForm::Ctrl;

// Pairs each mash-type radio button with the schedule value it stands for; CheckChoice uses it at
// opening and Choose on a click.
constexpr RadioChoice kMashTypes[] = {{C::SingleStep, SimpleMashType::SingleStep},
                                      {C::MultiStep, SimpleMashType::MultiStep},
                                      {C::Decoction, SimpleMashType::Decoction}};
// Direct maps to 0 and Infusion to 1, the same 0/1 that Open derives from spikes_.spikesOn.
constexpr RadioChoice kHeatTypes[] = {{C::Direct, 0}, {C::Infusion, 1}};

// Same order as the rests array in the constructor (acid, protein, intermediate, saccharification,
// mash out), so index i pairs a control with rests[i]; reordering one without the other binds a
// field to the wrong rest.
constexpr int kRestTemps[] = {C::AcidTemp, C::ProteinTemp, C::IntermediateTemp, C::SaccharificationTemp,
                              C::MashOutTemp};
constexpr int kRestMinutes[] = {C::AcidMinutes, C::ProteinMinutes, C::IntermediateMinutes,
                                C::SaccharificationMinutes, C::MashOutMinutes};
// The acid, protein and intermediate rests, which a single-step mash leaves out.
constexpr int kOptionalRestControls[] = {C::AcidTemp,          C::AcidMinutes,       C::ProteinTemp,
                                         C::ProteinMinutes,    C::IntermediateTemp,  C::IntermediateMinutes,
                                         C::AcidLabel,         C::ProteinLabel,      C::IntermediateLabel};
// Spike temperature controls run on from SpikeTemp1, while the amounts are listed one by one;
// index i in both arrays and in spikes_ is the same spike.
constexpr std::array<int, kSimpleMashSpikeCount> kSpikeTemps = {C::SpikeTemp1, C::SpikeTemp1 + 1, C::SpikeTemp1 + 2,
                                                                C::SpikeTemp1 + 3};
constexpr std::array<int, kSimpleMashSpikeCount> kSpikeAmounts = {C::SpikeAmount1, C::SpikeAmount2, C::SpikeAmount3,
                                                                  C::SpikeAmount4};

// The settings keep their flags as integers; any non-zero value counts as set.
bool Us(const LiveSettings& live)
{
    return live.usFluidUnits != 0;
}
bool Pro(const LiveSettings& live)
{
    return live.professionalMode != 0;
}

// The upper limit follows the live temperature unit, so the field accepts a different range in
// Fahrenheit and Celsius.
FormField TemperatureField(int ctrl, const LiveSettings& live)
{
    const bool fahrenheit = live.fahrenheit != 0;
    return MashTemperatureField(ctrl, fahrenheit, fahrenheit ? kMashMaxTempF : 105, 3);
}

FormField MinutesField(int ctrl)
{
    // Whole minutes from 0 to kSimpleRestMaxMinutes, stepping by 5.
    return IntegerField(ctrl, 0, kSimpleRestMaxMinutes, 5, "%d").ReadLength(4).Colours(kEditableEntryColours);
}

FormField WaterField(int ctrl)
{
    // Floored at 0 with steps of 0.25, so a negative entry never reaches the water.
    return NumberField(ctrl, 0.0f, 10000.0f, 0.25f, "%2.2f").ReadLength(5).Floor(0.0f).Colours(kEditableEntryColours);
}

std::string FloatText(const char* format, float value)
{
    return FloatFieldText(format, value);
}

}  // namespace

// The session-only fields are bound only when the owner is a session, so a recipe window never
// binds them.
SimpleMashForm::SimpleMashForm(const SimpleMashDocument& document, const LiveSettings& live, SimpleMashPorts& ports,
                               bool revertAvailable, FormPrintout printout)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help,
                       document.owner.ForSession() ? kSessionHelpTopic : kRecipeHelpTopic,
                       printout ? C::Print : 0}),
      recipe_(document.recipe),
      mash_(document.mash),
      owner_(document.owner),
      spikes_(document.spikes),
      runnings_(document.runningsStoppedAt),
      wortPh_(document.wortPh),
      ports_(ports),
      session_(document.owner.ForSession()),
      revertAvailable_(revertAvailable),
      printout_(std::move(printout))
{
    SimpleMashSchedule& s = mash_.simpleMashWorkingCopy;
    SimpleMashRest* rests[] = {&s.acidRest, &s.proteinRest, &s.intermediateRest, &s.saccharificationRest,
                               &s.mashOut};
    for (std::size_t i = 0; i < std::size(rests); ++i) {
        AddField(TemperatureField(kRestTemps[i], live), rests[i]->temperatureF);
        AddField(MinutesField(kRestMinutes[i]), rests[i]->minutes);
    }
    AddField(TemperatureField(C::SpargeTemp, live), s.sparge.temperatureF);
    AddField(MinutesField(C::SpargeMinutes), s.sparge.minutes);
    AddField(WaterField(C::Water), water_);
    // WaterShown edits gallons_ but shows it through GallonsToDisplay and turns typed values back
    // with DisplayToGallons; the lambdas hold live by reference, so it must outlive the form.
    AddField(WaterField(C::WaterShown).Converted([&live](float g) { return GallonsToDisplay(g, live); },
                                                 [&live](float shown) { return DisplayToGallons(shown, live); }),
             gallons_);
    AddField(NumberField(C::Ratio, 0.0f, kMashRatioFieldMax, 0.05f, "%2.2f").ReadLength(5).Floor(0.0f).Colours(
                 kEditableEntryColours),
             ratioShown_);
    // Shown only through PutText; nothing is bound to them.
    for (const int ctrl : {C::GrainWeight, C::MashVolume})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
    // The recipe's window stops here.
    if (!session_)
        return;
    AddField(TemperatureField(C::DoughInTemp, live), s.doughIn.temperatureF);
    AddField(IntegerField(C::DoughInMinutes, 0, kDoughInMaxMinutes, 5, "%d").SpinWithin(0, 300).ReadLength(3).Colours(
                 kEditableEntryColours),
             s.doughIn.minutes);
    for (std::size_t i = 0; i < kSpikeTemps.size(); ++i)
        AddField(TemperatureField(kSpikeTemps[i], live), spikes_.spikeTemperatureF[i]);
    // Runnings and RunningsPlato are bound to separate values; Changed keeps each in step with the
    // other.
    AddField(GravityField(C::Runnings, 1.0f, kGravityFieldMax, 0.001f, 0).ReadLength(6).Floor(1.0f).Colours(kEditableEntryColours),
             runnings_);
    AddField(PlatoField(C::RunningsPlato, 1.0f, 100.0f, 0.1f, 0).ReadLength(6).Floor(1.0f).Colours(
                 kEditableEntryColours),
             runningsPlato_);
    AddField(NumberField(C::WortPh, 3.0f, kWortPhMax, 0.05f, "%4.2f").ReadLength(6).Floor(3.0f).Colours(
                 kEditableEntryColours),
             wortPh_);
    for (const int ctrl : kSpikeAmounts)
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
    for (const int ctrl : {C::AddedWater, C::AddedGallons})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

// ---------------------------------------------------------------- opening

FormUpdate SimpleMashForm::Open()
{
    FormUpdate u;
    const LiveSettings& live = live_;
    SimpleMashSchedule& s = mash_.simpleMashWorkingCopy;
    // Plato is derived from the gravity, not stored, so it is worked out before it is kept for
    // Cancel.
    runningsPlato_ = SgToPlato(runnings_);
    kept_.runningsStoppedAt = runnings_;
    kept_.runningsPlato = runningsPlato_;
    kept_.spikes = spikes_;
    kept_.wortPh = wortPh_;

    ShowLabels(u);
    CheckChoice(u, kMashTypes, s.mashType);
    // Decoction stays hidden and disabled even when CheckChoice selected it for a loaded decoction
    // schedule, so only single or multi step can be clicked.
    u.Show(C::Decoction, false);
    u.Enable(C::Decoction, false);
    // True for multi-step and decoction alike.
    optionalRests_ = s.mashType != SimpleMashType::SingleStep;

    for (const int ctrl : kRestTemps)
        ShowField(ctrl, u);
    for (const int ctrl : kRestMinutes)
        ShowField(ctrl, u);
    ShowField(C::SpargeTemp, u);
    ShowField(C::SpargeMinutes, u);
    if (session_) {
        for (const int ctrl : {C::DoughInTemp, C::DoughInMinutes, C::Runnings, C::RunningsPlato, C::WortPh})
            ShowField(ctrl, u);
        for (const int ctrl : kSpikeTemps)
            ShowField(ctrl, u);
    }

    // The water follows a remembered ratio (the default one for a schedule
    // without water); otherwise the ratio follows the water.
    grain_ = recipe_.mashedGrainWeight;
    float& ratio = recipe_.mashWaterRatio;
    // The negated test also catches a NaN water, not just zero or below.
    if (!(recipe_.mash.doughInWater > 0.0f))
        ratio = live.mashWaterPerGrain;
    // With no water, the ratio is the live default and the water comes from it. With water and a
    // ratio of 0, as Close leaves it, the ratio is worked out from water and grain instead.
    if (ratio > 0.0f)
        recipe_.mash.doughInWater = WaterFromRatioAtOpening(grain_, ratio, recipe_.mash.doughInWater);
    else
        ratio = RatioFromWater(recipe_.mash.doughInWater, grain_);
    water_ = recipe_.mash.doughInWater;
    // Four quarts to the gallon: 10 quarts give 2.5 gallons.
    gallons_ = water_ / 4.0f;
    recipe_.mash.doughInGallons = gallons_;
    // Pounds as they are when grainUnits is set; otherwise pounds times grams per pound over 1000,
    // i.e. kilograms.
    PutText(C::GrainWeight, FloatText("%6.2f", live.grainUnits != 0 ? grain_ : grain_ * kGramsPerPoundF / 1000.0f), u);
    ShowField(C::Water, u);
    ShowField(C::WaterShown, u);
    ShowRatio(u);

    if (session_)
        CheckChoice(u, kHeatTypes, spikes_.spikesOn != 0 ? 1 : 0);
    Recompute(u);
    EnableRestControls(u);
    EnableSpikeControls(u);

    u.Enable(C::Print, static_cast<bool>(printout_));
    u.Enable(C::Revert, revertAvailable_);
    if (session_)
        u.Enable(C::Refractometer, ports_.RunningsRefractometerAvailable());

    // Saved after the water and ratio are settled, so Cancel returns to the values as opened, not
    // as stored before opening.
    kept_.water = water_;
    kept_.grain = grain_;
    kept_.ratio = ratio;
    kept_.doughInWater = recipe_.mash.doughInWater;
    return u;
}

void SimpleMashForm::Print(PrintState& print, PrinterChooser& printers)
{
    if (printout_)
        printout_(print, printers);
}

void SimpleMashForm::ShowLabels(FormUpdate& u)
{
    const LiveSettings& live = live_;
    const bool us = Us(live);
    const bool pro = Pro(live);
    // Chooses by two flags, US fluid units and professional mode; for example, US with
    // professional mode gives the barrels text.
    const auto pick = [&](const char* usText, const char* usPro, const char* metric, const char* metricPro) {
        return std::string(us ? (pro ? usPro : usText) : (pro ? metricPro : metric));
    };
    u.PutText(C::TemperatureLabel, live.fahrenheit != 0 ? "(Degrees Fahrenheit)" : "(Degrees Celsius)");
    u.PutText(C::TemperatureUnitLabel, live.fahrenheit != 0 ? "(Fahrenheit)" : "(Celsius)");
    u.PutText(C::GrainLabel, live.grainUnits != 0 ? "Grain LBS" : "Grain kg");
    u.PutText(C::MashVolumeLabel, pick("Total Mash Volume GAL", "Total Mash Volume BBL", "Total Mash Volume L",
                                       "Total Mash Volume hL"));
    // The recipe's window has only these two more labels.
    if (!session_) {
        u.PutText(C::RecipeWaterLabel, pick("Mash Gallons", "Mash Barrels", "Mash Liters", "Mash hL"));
        u.PutText(C::RecipeRatioLabel, us ? "QTS Water/LBS Grain Ratio" : "Liters Water/kg Grain Ratio");
        return;
    }
    u.PutText(C::SessionWaterLabel, pick("Dough In Mash Gallons", "Dough In Mash Barrels", "Dough In Mash Liters",
                                         "Dough In Mash Hectoliters"));
    u.PutText(C::SessionRatioLabel, us ? "QTS Water/LBS Grain Ratio" : "L Water/kg Grain Ratio");
    u.PutText(C::AddedWaterLabel, pick("Qts Added", "Gal Added", "Qts Added", "Liters Added"));
    u.PutText(C::AddedGallonsLabel, pick("Gal Added", "bbl Added", "Liters Added", "Hectoliters Added"));
    u.PutText(C::SpikeAmountLabel, pick("Infusion Water Needed (Qts)", "Infusion Water Needed (Gal)",
                                        "Infusion Water Needed (Liters)", "Infusion Water Needed (Liters)"));
}

// American units show the ratio in quarts per pound, metric in litres per
// kilogram of the water and grain.
void SimpleMashForm::ShowRatio(FormUpdate& u)
{
    // Only US units show the recipe's stored ratio; metric recomputes litres per kilogram from
    // water and grain each time.
    ratioShown_ = Us(live_) ? recipe_.mashWaterRatio : LitresPerKgFromWater(water_, grain_);
    ShowField(C::Ratio, u);
}

// ---------------------------------------------------------------- edits

void SimpleMashForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    // Each edit has already written its bound value; this only makes the others follow.
    switch (ctrl) {
    case C::Water:
    case C::WaterShown:
        WaterChanged(ctrl, u);
        return;
    case C::Ratio:
        RatioChanged(u);
        return;
    case C::Runnings:
        // Gravity and Plato are two views of one reading, so editing either rewrites the other.
        runningsPlato_ = SgToPlato(runnings_);
        ShowField(C::RunningsPlato, u);
        return;
    case C::RunningsPlato:
        runnings_ = PlatoToSg(runningsPlato_);
        ShowField(C::Runnings, u);
        return;
    case C::SpargeMinutes:
    case C::DoughInMinutes:
    case C::WortPh:
        // Taken; nothing follows from them.
        return;
    default:
        // A rest's or a spike's temperature or a rest's minutes.
        Recompute(u);
        EnableSpikeControls(u);
        return;
    }
}

// Every water change goes through here so water_, gallons_ and the recipe's two copies agree: 8
// quarts set 2 gallons in both places.
void SimpleMashForm::SetWater(float quarts)
{
    water_ = quarts;
    gallons_ = quarts / 4.0f;
    recipe_.mash.doughInWater = quarts;
    recipe_.mash.doughInGallons = gallons_;
}

void SimpleMashForm::WaterChanged(int ctrl, FormUpdate& u)
{
    // Water edits water_ directly; WaterShown edits gallons_, which is turned back into quarts,
    // e.g. 3 gallons into 12.
    SetWater(ctrl == C::Water ? water_ : gallons_ * 4.0f);
    ShowField(ctrl == C::Water ? C::WaterShown : C::Water, u);
    // The water led, so the ratio follows it.
    recipe_.mashWaterRatio = RatioFromWater(water_, grain_);
    ShowRatio(u);
    Recompute(u);
    EnableSpikeControls(u);
}

void SimpleMashForm::RatioChanged(FormUpdate& u)
{
    // In US units the shown ratio is the recipe's own and the water follows it.
    if (Us(live_)) {
        recipe_.mashWaterRatio = ratioShown_;
        SetWater(WaterFromRatio(grain_, ratioShown_));
    } else {
        // Litres per kilogram; the recipe keeps quarts per pound.
        SetWater(WaterFromLitresPerKg(grain_, ratioShown_));
        recipe_.mashWaterRatio = RatioFromWater(water_, grain_);
    }
    ShowField(C::Water, u);
    ShowField(C::WaterShown, u);
    Recompute(u);
}

void SimpleMashForm::GrainChanged(FormUpdate& u)
{
    // Totals the recipe's mashed grain first, since the notice only says the owner changed it.
    TotalMashGrainWeight(recipe_);
    const float grain = recipe_.mashedGrainWeight;
    const float ratio = recipe_.mashWaterRatio;
    // Without a ratio the water stays: there is nothing to follow. The
    // ratio is then the water's on the new grain, which later grain follows.
    const bool followRatio = ratio > 0.0f;
    const float water = followRatio ? grain * ratio / 4.0f * 4.0f : recipe_.mash.doughInWater;
    SetWater(water);
    grain_ = grain;
    if (!followRatio)
        recipe_.mashWaterRatio = RatioFromWater(water_, grain_);
    PutText(C::GrainWeight, FloatText("%6.2f", live_.grainUnits != 0 ? grain_ : grain_ * kGramsPerPoundF / 1000.0f), u);
    ShowField(C::Water, u);
    ShowField(C::WaterShown, u);
    ShowRatio(u);
    Recompute(u);
}

// The spikes and the mash volume from the working copy, the window's water
// and grain.
void SimpleMashForm::Recompute(FormUpdate& u)
{
    const LiveSettings& live = live_;
    // Works from the working copy and the window's water and grain, not the recipe's copies.
    const SimpleMashInfusionResult result = RecalcSimpleMashInfusions(
        mash_, spikes_, mash_.simpleMashWorkingCopy.mashType, water_, grain_, live, owner_);
    PutText(C::MashVolume, FloatText("%0.2f", GallonsToDisplay(mash_.lastMashVolume, live)), u);
    if (!session_)
        return;
    for (std::size_t i = 0; i < kSpikeAmounts.size(); ++i)
        PutText(kSpikeAmounts[i], FloatText("%6.2f", QuartsToDisplay(spikes_.spikeQuarts[i], live)), u);
    const float added = result.addedQuarts;
    // In metric without professional mode the label reads quarts, so the quarts go out
    // unconverted.
    PutText(C::AddedWater, FloatText("%6.2f", !Us(live) && !Pro(live) ? added : QuartsToDisplay(added, live)), u);
    // Quarts over 4 give gallons before the display conversion.
    PutText(C::AddedGallons, FloatText("%6.2f", GallonsToDisplay(added / 4.0f, live)), u);
}

void SimpleMashForm::EnableRestControls(FormUpdate& u)
{
    // Single step turns off the acid, protein and intermediate rests with their labels.
    const SimpleMashRestControls controls = EnableSimpleMashRestControls(optionalRests_, spikes_);
    for (const int ctrl : kOptionalRestControls)
        u.Enable(ctrl, controls.optionalRests);
    if (!session_)
        return;
    for (std::size_t i = 0; i < kSpikeTemps.size(); ++i) {
        u.Enable(kSpikeTemps[i], controls.spikes[i]);
        u.Enable(kSpikeAmounts[i], controls.spikes[i]);
    }
    // The added-water totals and their labels are enabled as one group.
    for (const int ctrl : {C::AddedWater, C::AddedGallons, C::AddedWaterLabel, C::AddedGallonsLabel})
        u.Enable(ctrl, controls.spikeTotals);
}

void SimpleMashForm::EnableSpikeControls(FormUpdate& u)
{
    if (!session_)
        return;
    // One optional per spike; an empty entry leaves that spike's controls as EnableRestControls
    // set them.
    const auto enabled = EnableInfusionSpikeControls(mash_.simpleMashWorkingCopy, spikes_);
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        if (!enabled[i])
            continue;
        u.Enable(kSpikeTemps[i], *enabled[i]);
        u.Enable(kSpikeAmounts[i], *enabled[i]);
    }
}

// ---------------------------------------------------------------- commands

FormUpdate SimpleMashForm::Clicked(int ctrl)
{
    FormUpdate u;
    SimpleMashSchedule& s = mash_.simpleMashWorkingCopy;
    // The close box ends the window exactly like Cancel.
    if (ctrl == kCloseBoxCommand)
        return Cancel();
    // The runnings are shown again even when no reading was taken, since the dialog writes the
    // session's gravity that runnings_ refers to.
    if (ctrl == C::Refractometer && session_) {
        // The dialog writes the runnings gravity; shown again either way.
        if (ports_.RunningsRefractometerAvailable())
            ports_.ReadRunningsByRefractometer();
        runningsPlato_ = SgToPlato(runnings_);
        ShowField(C::Runnings, u);
        ShowField(C::RunningsPlato, u);
        return u;
    }
    if (ctrl == C::HydroCalc && session_) {
        // An empty result, as on cancel, leaves the runnings and Plato untouched.
        if (const std::optional<float> corrected = ports_.CorrectRunningsGravity(runnings_)) {
            runnings_ = *corrected;
            runningsPlato_ = SgToPlato(runnings_);
            ShowField(C::Runnings, u);
            ShowField(C::RunningsPlato, u);
        }
        return u;
    }
    // Decoction is never clickable, so only these two change the mash type here.
    if (ctrl == C::SingleStep || ctrl == C::MultiStep) {
        Choose(kMashTypes, ctrl, s.mashType, u);
        optionalRests_ = s.mashType != SimpleMashType::SingleStep;
        EnableRestControls(u);
        Recompute(u);
        EnableSpikeControls(u);
        return u;
    }
    // Reaches the switch only when Choose does not take ctrl as a heat button.
    if (session_ && Choose(kHeatTypes, ctrl, spikes_.spikesOn, u)) {
        EnableRestControls(u);
        EnableSpikeControls(u);
        Recompute(u);
        return u;
    }
    switch (ctrl) {
    case kMashRecalculatedNotice:
        // Sent after the owner recalculated for new grain.
        GrainChanged(u);
        break;
    case kChartClosedNotice:
        chart_.Closed();
        break;
    case C::RecipeGraph:
    case C::SessionGraph:
        // Each template has its own graph button; a click on the other one is ignored.
        if ((ctrl == C::SessionGraph) != session_)
            break;
        // The chart draws the working copy, which holds the fields as shown.
        chart_.Request(ports_);
        break;
    case C::CalcDoughIn:
        if (!session_)
            break;
        // A strike temperature of 0 is treated like no answer.
        if (const std::optional<int32_t> strike = ports_.RunStrikeWaterCalculator(); strike && *strike != 0) {
            s.doughIn.temperatureF = *strike;
            ShowField(C::DoughInTemp, u);
        }
        break;
    case C::Revert:
        if (!revertAvailable_)
            break;
        // Switches the recipe to the step mash, then commits through Ok, which ends with 1;
        // EndsWindow counts Revert as ending the window.
        recipe_.useStepMash = 1;
        owner_.MashRecalculated();
        return Ok();
    default:
        break;
    }
    return u;
}

bool SimpleMashForm::EndsWindow(int ctrl) const
{
    return ctrl == C::Revert || Form::EndsWindow(ctrl);
}

FormUpdate SimpleMashForm::Ok()
{
    // The final ratio is always the water's on the current grain, whatever unit led.
    recipe_.mashWaterRatio = RatioFromWater(water_, grain_);
    return Close(1);
}

FormUpdate SimpleMashForm::Cancel()
{
    // Puts back the session values, grain and ratio that Open kept.
    runnings_ = kept_.runningsStoppedAt;
    runningsPlato_ = kept_.runningsPlato;
    spikes_ = kept_.spikes;
    wortPh_ = kept_.wortPh;
    grain_ = kept_.grain;
    // SetWater returns the kept dough-in water to the recipe and gallons; water_ then takes the
    // kept window water.
    SetWater(kept_.doughInWater);
    water_ = kept_.water;
    recipe_.mashWaterRatio = kept_.ratio;
    // The rests the record keeps, so that the figures recomputed on closing
    // are those of the schedule that stays.
    mash_.simpleMashWorkingCopy = recipe_.simpleMash;
    return Close(0);
}

FormUpdate SimpleMashForm::Close(int result)
{
    // The next opening derives the ratio from the water.
    recipe_.mashWaterRatio = 0.0f;
    // The result is unused; only the recalculation's effect on mash_ and spikes_ matters here.
    RecalcSimpleMashInfusions(mash_, spikes_, mash_.simpleMashWorkingCopy.mashType, water_, grain_, live_, owner_);
    FormUpdate u;
    u.end = result;
    return u;
}

}  // namespace kettrel
