/*
 * Edits the mash designer's own step schedule, a DesignerMash inside MashState, on top of
 * StepScheduleForm, which handles the step list, loading and saving. Values are stored in
 * Fahrenheit, pounds and quarts. Each field converts them to and from the designer's own unit
 * flags, which can be switched while the window is open, so a switch only shows the figures again.
 * An edit to grain or water derives the ratio and gallons again, an edit to the ratio derives the
 * water, and each goes through Recalculate. A snapshot taken at open, at load and after a
 * successful save is what SaveChangesFirst compares against before load, close, OK or Cancel.
 */
#include "mash/mash_designer_form.h"

#include <algorithm>
#include <string>

#include "base/numeric.h"
#include "base/prompts.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_details_print.h"
#include "mash/mash_state.h"
#include "mash/step_mash.h"
#include "model/units.h"

namespace kettrel {

namespace {

using C = MashDesignerForm::Ctrl;
using D = MashDesignerForm::DesignerCtrl;

// Each radio button is paired with the flag value it stands for, so CheckChoice can mark the
// button that matches the current flag.
constexpr RadioChoice kDesignerTemperatureUnits[] = {{D::Fahrenheit, 1}, {D::Celsius, 0}};
constexpr RadioChoice kDesignerFluidUnits[] = {{D::UsUnits, 1}, {D::Metric, 0}};

}  // namespace

// The designer's fields follow its own units, which it may switch while open.
MashDesignerForm::MashDesignerForm(MashState& mash, const SettingsBlock& block, const LiveSettings& live,
                                   Prompts& prompts, StepMashPorts& ports)
    : StepScheduleForm(live, kDesignerHelpTopic,
                       Schedule{mash.designerMash.stepCount, mash.designerMash.steps, mash.designerMash.name,
                                mash.designerMash.grainTemp, mash.designerMash.thermalMass,
                                mash.designerMash.waterQuarts, mash.designerMash.waterGallons},
                       mash, block, prompts, ports, D::Steps, D::MashVolume)
{
    DesignerMash& d = mash_.designerMash;
    const auto temperature = [this](int ctrl) {
        // Typed within the wider Fahrenheit bounds; a Celsius value is taken
        // up to its own bound.
        return IntegerField(ctrl, 0, kMaxFahrenheit, 1, "%3d")
            .ReadLength(3)
            .Converted(
                [this](float stored) {
                    // In Celsius the stored value is rounded to a whole number before conversion,
                    // and any result below 0 is shown as 0.
                    return Fahrenheit() ? stored
                                        : static_cast<float>(std::max(0, FahrenheitToMashCelsius(WholeOf(stored))));
                },
                [this](float shown) {
                    // A typed Celsius value above kMaxCelsius is cut to kMaxCelsius before it is
                    // stored as Fahrenheit.
                    return Fahrenheit() ? shown
                                        : static_cast<float>(CelsiusEntryToFahrenheit(
                                              std::min(shown, static_cast<float>(kMaxCelsius))));
                });
    };
    AddText(TextField(C::Name, kScheduleNameCharacters));
    AddText(TextField(D::MashVolume, 0).Colours(kNonEditableNumericsColours));
    // Pounds, or kilograms shown; never below 1 of the unit shown.
    AddField(NumberField(C::Grain, 0.0f, kMashFigureShownMax, 0.5f, "%6.2f")
                 .ReadLength(10)
                 .SpinWithin(1.0f, kMashFigureShownMax)
                 .Floor(1.0f)
                 .Converted(
                     [this](float pounds) {
                         // Typed kilograms go back as grams over 28.35 × 16. For example, 5 kg
                         // typed becomes about 11.02 lb stored.
                         return Pounds() ? pounds : static_cast<float>(pounds * kGramsPerPound / 1000.0);
                     },
                     [this](float shown) { return Pounds() ? shown : shown * 1000.0f / 28.35f / 16.0f; }),
             d.grainWeight);
    // Quarts (gallons in professional mode), or litres.
    AddField(NumberField(D::Water, 0.0f, kMashFigureShownMax, 0.5f, "%6.2f")
                 .ReadLength(10)
                 .SpinWithin(1.0f, kMashFigureShownMax)
                 .Floor(1.0f)
                 .Converted([&d, &live](float quarts) { return QuartsToDisplayAs(quarts, d.usUnits, live); },
                            [&d, &live](float shown) { return DisplayToQuartsAs(shown, d.usUnits, live); }),
             d.waterQuarts);
    // ratio_ holds the ratio as shown (quarts per pound, or litres per kg) and is filled by
    // ShowRatio, not from the stored value directly.
    AddField(NumberField(D::Ratio, 0.0f, kMashRatioFieldMax, 0.05f, "%2.2f").ReadLength(5), ratio_);
    AddField(NumberField(C::ThermalMass, 0.0f, 2.0f, 0.05f, "%6.2f").ReadLength(5), d.thermalMass);
    AddField(temperature(C::GrainTemp), d.grainTemp);
    AddField(temperature(C::Start), start_);
    AddField(temperature(C::Stop), stop_);
    AddField(temperature(C::HeatTemp), heatTemp_);
    AddField(IntegerField(C::Rest, 0, kMashStepMaxMinutes, 1, "%3d").ReadLength(3), rest_);
    AddField(IntegerField(C::StepTime, 0, kMashStepMaxMinutes, 1, "%3d").ReadLength(3), stepTime_);
    AddField(NumberField(C::Thickness, 0.0f, kMashRatioFieldMax, 0.05f, "%6.2f").ReadLength(5), thickness_);
}

// A fresh, empty schedule each time, in the units of the settings.
FormUpdate MashDesignerForm::Open()
{
    FormUpdate u;
    DesignerMash& d = mash_.designerMash;
    u.title = kDesignerTitle;
    // The water follows the default ratio in the units the designer now
    // shows, so that every opening in the same units starts from the same
    // schedule.
    d.usUnits = live_.usFluidUnits;
    // Must follow the usUnits assignment above, which the reset depends on for the water.
    ResetDesignerMash(d, live_, block_);
    // The temperature unit is taken from the settings only after the reset.
    d.fahrenheit = live_.fahrenheit;
    // Every byte: a schedule loaded before leaves nothing in the new one's file.
    d.name = {};
    // Neither a path nor a file from an earlier schedule carries over to the new one.
    path_.clear();
    file_ = {};
    ShowLabels(u);
    ShowSchedule(u);
    CheckChoice(u, kDesignerTemperatureUnits, d.fahrenheit);
    CheckChoice(u, kDesignerFluidUnits, d.usUnits);
    // Taken last, so an untouched new schedule counts as unchanged and closing it asks nothing.
    TakeDesignerMashSnapshot(d, mash_.designerMashSnapshot);
    return u;
}

void MashDesignerForm::ShowLabels(FormUpdate& u)
{
    // Professional mode changes only the US fluid label and the volume units (gallons and barrels,
    // or hectolitres).
    const bool pro = live_.professionalMode != 0;
    u.PutText(D::UsUnits, pro ? "US Gallons and Pounds" : "US Quarts and Pounds");
    if (UsFluid()) {
        u.PutText(D::GrainLabel, "Grain LBS");
        u.PutText(D::WaterLabel, pro ? "Dough In Mash Gal" : "Dough In Mash QTS");
        u.PutText(D::RatioLabel, "QTS Water/LBS Grain Ratio");
        u.PutText(D::MashVolumeLabel, pro ? "Total Mash Volume BBL" : "Total Mash Volume GAL");
    } else {
        u.PutText(D::GrainLabel, "Grain kg");
        u.PutText(D::WaterLabel, "Dough In Mash Liters");
        u.PutText(D::RatioLabel, "Liters Water/kg Grain Ratio");
        u.PutText(D::MashVolumeLabel, pro ? "Total Mash Volume hL" : "Total Mash Volume L");
    }
}

// A unit choice shows every figure again in the unit chosen; the values
// typed so far are already stored in Fahrenheit, pounds and quarts.
void MashDesignerForm::SwitchUnits(int ctrl, FormUpdate& u)
{
    DesignerMash& d = mash_.designerMash;
    // A control that is not a unit button keeps the current flag. Clicking the button already
    // checked changes nothing and only checks the radios again.
    const uint8_t fahrenheit = ctrl == D::Fahrenheit ? 1 : ctrl == D::Celsius ? 0 : d.fahrenheit;
    const uint8_t usUnits = ctrl == D::UsUnits ? 1 : ctrl == D::Metric ? 0 : d.usUnits;
    if (fahrenheit != d.fahrenheit || usUnits != d.usUnits) {
        // Only a switch to US units derives the stored ratio from water and grain. In metric,
        // ShowRatio computes litres per kg itself.
        if (usUnits != d.usUnits && usUnits != 0)
            d.ratio = RatioFromWater(d.waterQuarts, d.grainWeight);
        d.fahrenheit = fahrenheit;
        d.usUnits = usUnits;
        ShowLabels(u);
        // Grain, water and grain temperature are shown again here; the ratio, the volume and the
        // selected step are shown by the calls that follow.
        for (const int field : {C::Grain, D::Water, C::GrainTemp})
            ShowField(field, u);
        ShowRatio(u);
        Recalculate(u);
        if (StepCount() > 0)
            ShowStep(u);
    }
    CheckChoice(u, kDesignerTemperatureUnits, d.fahrenheit);
    CheckChoice(u, kDesignerFluidUnits, d.usUnits);
}

bool MashDesignerForm::SaveChangesFirst()
{
    // A name typed and not yet taken is a change like any other: the close
    // box and the program's shutdown would drop it unasked.
    TakeName();
    // With no change since the snapshot, the caller goes ahead without a question.
    if (DesignerMashUnchanged(mash_.designerMash, mash_.designerMashSnapshot))
        return true;
    switch (prompts_.Message("The current mash schedule has been modified!\nDo you want to save the changes?",
                             "Kettrel", MessageButtons::YesNoCancel, MessageIcon::Warning)) {
    case MessageAnswer::Yes:
        // A save that did not happen goes no further: nothing is lost.
        return SaveSchedule();
    case MessageAnswer::No:
        return true;
    default:
        // Cancel, or a closed message box, answers false and the caller stops.
        return false;
    }
}

FormUpdate MashDesignerForm::Close(int result)
{
    // Cancel keeps the window, and so a program shutting down, open.
    if (!SaveChangesFirst())
        return {};
    // The path and file are cleared only after the save question let the close go ahead.
    path_.clear();
    file_ = {};
    FormUpdate u;
    u.end = result;
    return u;
}

void MashDesignerForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    DesignerMash& d = mash_.designerMash;
    switch (ctrl) {
    case C::Grain:
    case D::Water:
        // Gallons are quarts over 4 (12 quarts give 3), and the ratio is derived again from the
        // new water and grain.
        d.waterGallons = d.waterQuarts / 4.0f;
        d.ratio = RatioFromWater(d.waterQuarts, d.grainWeight);
        ShowRatio(u);
        Recalculate(u);
        return;
    case D::Ratio:
        // In US units the typed ratio is stored as typed. In metric, the typed litres per kg give
        // the water, and d.ratio is derived from that water as RatioFromWater gives it.
        if (UsFluid()) {
            d.waterQuarts = WaterFromRatio(d.grainWeight, ratio_);
            d.ratio = ratio_;
        } else {
            d.waterQuarts = WaterFromLitresPerKg(d.grainWeight, ratio_);
            d.ratio = RatioFromWater(d.waterQuarts, d.grainWeight);
        }
        d.waterGallons = d.waterQuarts / 4.0f;
        ShowField(D::Water, u);
        Recalculate(u);
        return;
    case C::ThermalMass:
    case C::GrainTemp:
        Recalculate(u);
        return;
    // Any other field is a step field and is taken only while the schedule has a step.
    default:
        if (StepCount() > 0)
            StepChanged(ctrl, u);
        return;
    }
}

bool MashDesignerForm::Fahrenheit() const
{
    return mash_.designerMash.fahrenheit != 0;
}

bool MashDesignerForm::UsFluid() const
{
    return mash_.designerMash.usUnits != 0;
}

bool MashDesignerForm::Pounds() const
{
    // Reads the same flag as UsFluid, so grain and water always switch units together.
    return mash_.designerMash.usUnits != 0;
}

float MashDesignerForm::Grain() const
{
    return mash_.designerMash.grainWeight;
}

float MashDesignerForm::InfusedBefore(int32_t index) const
{
    return SumDesignerMashInfusionToStep(mash_.designerMash, index);
}

std::string MashDesignerForm::RecalculateMash()
{
    DesignerMash& d = mash_.designerMash;
    const std::optional<float> volume = RecalcDesignerMash(d, d.usUnits, mash_, live_);
    // When no volume can be computed, the volume field shows "0.00".
    if (!volume)
        return "0.00";
    return Format("%0.2f", static_cast<double>(GallonsToDisplayAs2(*volume, d.usUnits, live_.professionalMode)));
}

void MashDesignerForm::ShowAmounts(FormUpdate& u)
{
    for (const int ctrl : {C::Grain, D::Water, C::ThermalMass})
        ShowField(ctrl, u);
    ShowRatio(u);
}

void MashDesignerForm::ShowRatio(FormUpdate& u)
{
    const DesignerMash& d = mash_.designerMash;
    // In metric the ratio is worked out from the stored water and grain each time; in US units the
    // stored ratio is shown.
    ratio_ = UsFluid() ? d.ratio : LitresPerKgFromWater(d.waterQuarts, d.grainWeight);
    ShowField(D::Ratio, u);
}

FormUpdate MashDesignerForm::RowSelected(int list, int row)
{
    FormUpdate u;
    // The grain temperature is shown again only when a step was actually selected.
    if (SelectStep(list, row, u))
        ShowField(C::GrainTemp, u);
    return u;
}

FormUpdate MashDesignerForm::Clicked(int ctrl)
{
    FormUpdate u;
    switch (ctrl) {
    case D::Fahrenheit:
    case D::Celsius:
    case D::UsUnits:
    case D::Metric:
        SwitchUnits(ctrl, u);
        break;
    case C::Load:
        // A load goes ahead only once the change question allows it.
        if (SaveChangesFirst())
            LoadSchedule(u);
        break;
    case C::Save:
        // Only a schedule written counts as saved for the change question.
        if (SaveSchedule())
            TakeDesignerMashSnapshot(mash_.designerMash, mash_.designerMashSnapshot);
        break;
    case C::CloseBox:
        return Close(0);
    default:
        // Every other control is handled by the step schedule base form.
        return StepScheduleForm::Clicked(ctrl);
    }
    return u;
}

MashFileLoad MashDesignerForm::ReadSchedule(const std::string& path, FileVersion& version)
{
    return LoadDesignerMashFile(path, mash_.designerMash, block_, version);
}

void MashDesignerForm::ScheduleLoaded(const std::string& path, FormUpdate& u)
{
    DesignerMash& d = mash_.designerMash;
    path_ = path;
    // A loaded file's ratio and gallons are derived from its water and grain. The snapshot is
    // taken last, so the loaded schedule counts as unchanged.
    d.ratio = RatioFromWater(d.waterQuarts, d.grainWeight);
    d.waterGallons = d.waterQuarts / 4.0f;
    ShowSchedule(u);
    TakeDesignerMashSnapshot(d, mash_.designerMashSnapshot);
}

std::string& MashDesignerForm::SchedulePath()
{
    return path_;
}

WindowFile& MashDesignerForm::OwnFile()
{
    return file_;
}

FileSave MashDesignerForm::WriteSchedule(const std::string& path, const std::string& name,
                                         const FileVersion* expected, FileVersion* written)
{
    const FileSave saved = SaveDesignerMashFile(path, mash_.designerMash, expected, written);
    // The schedule's name is proposed from now on, once it has one.
    if (saved == FileSave::Saved)
        path_ = name.empty() ? path : name;
    return saved;
}

void MashDesignerForm::Print(PrintState& print, PrinterChooser& printers)
{
    // Prints with the designer's own unit flags, not the program settings.
    PrintDesignerMashDetails(print, printers, mash_, mash_.designerMash.fahrenheit, mash_.designerMash.usUnits, live_);
}

FormUpdate MashDesignerForm::Ok()
{
    // OK ends with 1, but only after the change question allows the close.
    return Close(1);
}

// There is no copy to go back to.
FormUpdate MashDesignerForm::Cancel()
{
    // Goes through the same save question as OK and ends with 0.
    return Close(0);
}

}  // namespace kettrel
