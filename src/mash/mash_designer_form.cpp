#include "mash/step_mash_form.h"

// The mash designer's side of the step mash editor: its own fields, units
// and labels, its opening, and the save question that guards a load and its
// closing. The steps, the schedule's display and the files are the editor's.

#include <algorithm>

#include "base/numeric.h"
#include "base/prompts.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_state.h"
#include "mash/step_mash.h"
#include "model/units.h"

namespace kettrel {

namespace {

using C = StepMashForm::Ctrl;

constexpr RadioChoice kDesignerTemperatureUnits[] = {{StepMashForm::DesignerCtrl::Fahrenheit, 1},
                                                     {StepMashForm::DesignerCtrl::Celsius, 0}};
constexpr RadioChoice kDesignerFluidUnits[] = {{StepMashForm::DesignerCtrl::UsUnits, 1},
                                               {StepMashForm::DesignerCtrl::Metric, 0}};

}  // namespace

StepMashForm::StepMashForm(Designer, MashState& mash, const SettingsBlock& block, const LiveSettings& live,
                           Prompts& prompts, StepMashPorts& ports, bool& shutdownAllowed)
    : StepMashForm(nullptr, mash, block, live, prompts, ports, std::nullopt, &shutdownAllowed)
{
}

// The designer's fields follow its own units, which it may switch while open.
void StepMashForm::AddDesignerFields()
{
    using D = DesignerCtrl;
    DesignerMash& d = mash_.designerMash;
    const LiveSettings& live = live_;
    const auto temperature = [this](int ctrl) {
        // Typed within the wider Fahrenheit bounds; a Celsius value is taken
        // up to its own bound.
        return IntegerField(ctrl, 0, kMaxFahrenheit, 1, "%3d")
            .ReadLength(3)
            .Converted(
                [this](float stored) {
                    return Fahrenheit() ? stored
                                        : static_cast<float>(std::max(0, FahrenheitToMashCelsius(WholeOf(stored))));
                },
                [this](float shown) {
                    return Fahrenheit() ? shown
                                        : static_cast<float>(CelsiusEntryToFahrenheit(
                                              std::min(shown, static_cast<float>(kMaxCelsius))));
                });
    };
    AddText(TextField(C::Name, kScheduleNameCharacters));
    AddText(TextField(D::MashVolume, 0).Colours(kNonEditableNumericsColours));
    // Pounds, or kilograms shown; never below 1 of the unit shown.
    AddField(NumberField(C::Grain, 0.0f, 100000.0f, 0.5f, "%6.2f")
                 .ReadLength(10)
                 .SpinWithin(1.0f, 100000.0f)
                 .Floor(1.0f)
                 .Converted(
                     [this](float pounds) {
                         return Pounds() ? pounds : static_cast<float>(pounds * kGramsPerPound / 1000.0);
                     },
                     [this](float shown) { return Pounds() ? shown : shown * 1000.0f / 28.35f / 16.0f; }),
             d.grainWeight);
    // Quarts (gallons in professional mode), or litres.
    AddField(NumberField(D::Water, 0.0f, 100000.0f, 0.5f, "%6.2f")
                 .ReadLength(10)
                 .SpinWithin(1.0f, 100000.0f)
                 .Floor(1.0f)
                 .Converted([&d, &live](float quarts) { return QuartsToDisplayAs(quarts, d.usUnits, live); },
                            [&d, &live](float shown) { return DisplayToQuartsAs(shown, d.usUnits, live); }),
             d.waterQuarts);
    AddField(NumberField(D::Ratio, 0.0f, 100.0f, 0.05f, "%2.2f").ReadLength(5), ratio_);
    AddField(NumberField(C::ThermalMass, 0.0f, 2.0f, 0.05f, "%6.2f").ReadLength(5), d.thermalMass);
    AddField(temperature(C::GrainTemp), d.grainTemp);
    AddField(temperature(C::Start), start_);
    AddField(temperature(C::Stop), stop_);
    AddField(temperature(C::HeatTemp), heatTemp_);
    AddField(IntegerField(C::Rest, 0, kMashStepMaxMinutes, 1, "%3d").ReadLength(3), rest_);
    AddField(IntegerField(C::StepTime, 0, kMashStepMaxMinutes, 1, "%3d").ReadLength(3), stepTime_);
    AddField(NumberField(C::Thickness, 0.0f, 100.0f, 0.05f, "%6.2f").ReadLength(5), thickness_);
}

// A fresh, empty schedule each time, in the units of the settings.
void StepMashForm::OpenDesigner(FormUpdate& u)
{
    DesignerMash& d = mash_.designerMash;
    u.title = kDesignerTitle;
    // The water follows the default ratio in the units the designer had
    // when it was last open.
    ResetDesignerMash(d, live_, block_);
    d.fahrenheit = live_.fahrenheit;
    d.usUnits = live_.usFluidUnits;
    SetText(d.name, "");
    designerPath_.clear();
    ShowDesignerLabels(u);
    ShowSchedule(u);
    CheckChoice(u, kDesignerTemperatureUnits, d.fahrenheit);
    CheckChoice(u, kDesignerFluidUnits, d.usUnits);
    TakeDesignerMashSnapshot(d, mash_.designerMashSnapshot);
}

void StepMashForm::ShowDesignerLabels(FormUpdate& u)
{
    using D = DesignerCtrl;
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
void StepMashForm::DesignerUnits(int ctrl, FormUpdate& u)
{
    using D = DesignerCtrl;
    DesignerMash& d = mash_.designerMash;
    const uint8_t fahrenheit = ctrl == D::Fahrenheit ? 1 : ctrl == D::Celsius ? 0 : d.fahrenheit;
    const uint8_t usUnits = ctrl == D::UsUnits ? 1 : ctrl == D::Metric ? 0 : d.usUnits;
    if (fahrenheit != d.fahrenheit || usUnits != d.usUnits) {
        if (usUnits != d.usUnits && usUnits != 0)
            d.ratio = RatioFromWater(d.waterQuarts, d.grainWeight);
        d.fahrenheit = fahrenheit;
        d.usUnits = usUnits;
        ShowDesignerLabels(u);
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

bool StepMashForm::SaveChangesFirst()
{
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
        return false;
    }
}

FormUpdate StepMashForm::CloseDesigner(int result, bool takeName)
{
    if (takeName)
        TakeName();
    if (!SaveChangesFirst()) {
        // A program shutting down stays open with the schedule.
        if (shutdownAllowed_ != nullptr)
            *shutdownAllowed_ = false;
        return {};
    }
    designerPath_.clear();
    FormUpdate u;
    u.end = result;
    return u;
}

void StepMashForm::DesignerChanged(int ctrl, FormUpdate& u)
{
    DesignerMash& d = mash_.designerMash;
    switch (ctrl) {
    case C::Grain:
    case DesignerCtrl::Water:
        d.waterGallons = d.waterQuarts / 4.0f;
        d.ratio = RatioFromWater(d.waterQuarts, d.grainWeight);
        ShowRatio(u);
        Recalculate(u);
        return;
    case DesignerCtrl::Ratio:
        if (UsFluid()) {
            d.waterQuarts = WaterFromRatio(d.grainWeight, ratio_);
            d.ratio = ratio_;
        } else {
            d.waterQuarts = WaterFromLitresPerKg(d.grainWeight, ratio_);
            d.ratio = RatioFromWater(d.waterQuarts, d.grainWeight);
        }
        d.waterGallons = d.waterQuarts / 4.0f;
        ShowField(DesignerCtrl::Water, u);
        Recalculate(u);
        return;
    case C::ThermalMass:
    case C::GrainTemp:
        Recalculate(u);
        return;
    default:
        if (StepCount() > 0)
            StepChanged(ctrl, u);
        return;
    }
}

}  // namespace kettrel
