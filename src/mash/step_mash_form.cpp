/*
 * Edits a recipe's step mash schedule, and the step dialog that names a step and picks its colours
 * and heat type. StepScheduleForm holds the step-list editing: selecting, adding, deleting and
 * editing steps, mirroring the selected step into bound field values, and loading or saving a
 * schedule file through virtual hooks. StepMashForm supplies those hooks for the current recipe's
 * mash and adds the dough-in water, ratio and, in a session, runnings gravity and pH fields. A
 * field edit lands in its bound value, Changed routes it, StepChanged writes it into the selected
 * step, and Recalculate refreshes the figures. Open backs the mash up before editing so Cancel can
 * restore it.
 */
#include "mash/step_mash_form.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "mash/mash_arithmetic.h"
#include "mash/mash_details_print.h"
#include "mash/mash_state.h"
#include "mash/step_mash.h"
#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/gravity.h"
#include "model/grain_bill.h"
#include "base/numeric.h"
#include "model/settings.h"
#include "model/units.h"
#include "base/prompts.h"

namespace kettrel {

namespace {

using C = StepMashForm::Ctrl;

// Litres per kilogram of one quart per pound, as the thickness fields use it.
constexpr float kThicknessMetricFactor = 2.088f;
// Kilogram-mode divisors of the thickness as each path shows it.
constexpr float kThicknessKgShown = 0.4784f;
// Used only when the thickness is shown again after a heat temperature edit, while ShowStep uses
// kThicknessKgShown, so the same ratio can show differently: 1.5 shows as 3.14 from ShowStep and
// 3.13 after a heat edit.
constexpr float kThicknessKgAfterTemp = 0.47932f;

// Maps the editor's three heat radios to the step heat-type codes for CheckChoice; 0xFF is passed
// instead when there is no step.
constexpr RadioChoice kHeatTypes[] = {
    {C::InfuseHeat, kMashHeatInfusion}, {C::DirectHeat, kMashHeatDirect}, {C::Decoction, kMashHeatDecoction}};
// The thickness presets, enabled and disabled together with the thickness field, only for a
// decoction step.
constexpr int kThicknessButtons[] = {C::Thick, C::Medium, C::Thin, C::Current};
// Whole degrees Fahrenheit shown in the unit of the settings; a Celsius
// value below 0 shows as 0.
FormField TemperatureField(int ctrl, bool fahrenheit)
{
    // Temperatures are stored in Fahrenheit; the range is in the shown unit, and in Fahrenheit
    // mode the stored value is shown unchanged.
    FormField f = IntegerField(ctrl, 0, fahrenheit ? StepMashForm::kMaxFahrenheit : StepMashForm::kMaxCelsius, 1, "%3d")
                      .ReadLength(3);
    if (fahrenheit)
        return f;
    // The stored value is taken whole before conversion, and a typed Celsius value is turned back
    // into Fahrenheit for storage.
    return f.Converted(
        [](float stored) {
            return static_cast<float>(std::max(0, FahrenheitToMashCelsius(WholeOf(stored))));
        },
        [](float shown) { return static_cast<float>(CelsiusEntryToFahrenheit(shown)); });
}

}  // namespace

// The subclass passes its own step list and mash volume controls, which FillSteps and Recalculate
// write to.
StepScheduleForm::StepScheduleForm(const LiveSettings& live, int32_t helpTopic, Schedule schedule, MashState& mash,
                                   const SettingsBlock& block, Prompts& prompts, StepMashPorts& ports, int stepsCtrl,
                                   int mashVolumeCtrl)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, helpTopic, C::Print}),
      mash_(mash),
      block_(block),
      prompts_(prompts),
      ports_(ports),
      schedule_(schedule),
      stepsCtrl_(stepsCtrl),
      mashVolumeCtrl_(mashVolumeCtrl)
{
}

// Clamps the selection into the slot range so it never indexes outside the array; with no steps it
// returns slot 0, whose colours NewStep still reads.
MashStepRecord& StepScheduleForm::Step()
{
    return schedule_.steps[static_cast<std::size_t>(std::clamp(selected_, 0, kMaxMashSteps - 1))];
}

// A stored count below 0 is taken as 0 and one above kMaxMashSteps as kMaxMashSteps, so loops over
// steps stay inside the array.
int32_t StepScheduleForm::StepCount() const
{
    return std::clamp(schedule_.stepCount, int32_t{0}, static_cast<int32_t>(kMaxMashSteps));
}

// Resets the selection to the first step and forces that step to infusion. Recalculate runs before
// ShowStep so the step fields show the freshly worked-out values.
void StepScheduleForm::ShowSchedule(FormUpdate& u)
{
    Schedule& mash = schedule_;
    ShowAmounts(u);
    ShowField(C::GrainTemp, u);
    PutText(C::Name, std::string(TextOf(mash.name)), u);
    selected_ = 0;
    if (mash.stepCount > 0)
        mash.steps[0].heatType = kMashHeatInfusion;
    EnableStepFields(u, mash.stepCount > 0);
    u.Enable(C::NewStep, mash.stepCount < kMaxMashSteps);
    Recalculate(u);
    if (mash.stepCount > 0)
        ShowStep(u);
    else
        ShowNoStep(u);
}

// RecalculateMash runs first so the list lines and the volume show the new figures; the selected
// step's heat temperature is then reloaded from its record unless it is direct heat.
void StepScheduleForm::Recalculate(FormUpdate& u)
{
    const std::string volume = RecalculateMash();
    FillSteps(u);
    PutText(mashVolumeCtrl_, volume, u);
    // The first step's heat temperature is the strike temperature just worked out.
    if (StepCount() > 0 && Step().heatType != kMashHeatDirect) {
        heatTemp_ = Step().heatTemp;
        ShowField(C::HeatTemp, u);
    }
}

// One formatted line per step in the unit settings; the selection is set again after the refill,
// or -1 when the list is empty.
void StepScheduleForm::FillSteps(FormUpdate& u)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(StepCount()));
    for (int32_t i = 0; i < StepCount(); ++i)
        lines.push_back(FormatMashStepLine(schedule_.steps[static_cast<std::size_t>(i)], Fahrenheit() ? 1 : 0,
                                           UsFluid() ? 1 : 0, live_));
    u.FillList(stepsCtrl_, std::move(lines));
    u.SelectRow(stepsCtrl_, StepCount() > 0 ? selected_ : -1);
}

// thickness_ is the value bound to the field; callers choose the format, "%2.2f" when showing a
// step and "%6.2f" after a preset.
void StepScheduleForm::ShowThickness(FormUpdate& u, float shown, const char* format)
{
    thickness_ = shown;
    ShowField(C::Thickness, u, format);
}

// Copies the selected record into the bound field values and switches the labels and column titles
// between decoction wording and infusion wording.
void StepScheduleForm::ShowStep(FormUpdate& u)
{
    const MashStepRecord& step = Step();
    start_ = step.startTemp;
    stop_ = step.stopTemp;
    rest_ = step.restMinutes;
    stepTime_ = step.stepMinutes;
    for (const int ctrl : {C::Start, C::Stop, C::Rest, C::StepTime})
        ShowField(ctrl, u);
    const bool decoction = step.heatType == kMashHeatDecoction;
    PutText(C::StepTimeLabel, decoction ? "Pull Time" : "Step Time", u);
    PutText(C::StepTimeColumn, decoction ? "Pull Time" : "Step Time", u);
    PutText(C::HeatTempColumn, decoction ? "Decoc Temp" : "Infuse Temp", u);
    PutText(C::AmountColumn, decoction ? "Decoc Amount" : "Infuse Amount", u);
    PutText(C::HeatTempLabel, decoction ? "Decoc Temp" : "Infuse Temp", u);
    CheckChoice(u, kHeatTypes, step.heatType);

    // The first step's infusion temperature is the computed strike temperature, so it is editable
    // only on later infusion steps and on decoctions.
    const bool heatTempOn = (step.heatType == kMashHeatInfusion && selected_ != 0) || decoction;
    for (const int ctrl : {C::HeatTemp, C::HeatTempLabel})
        u.Enable(ctrl, heatTempOn);
    for (const int ctrl : {C::Thickness, C::ThicknessLabel})
        u.Enable(ctrl, decoction);
    for (const int ctrl : kThicknessButtons)
        u.Enable(ctrl, decoction);
    // A direct-heat step has no heat temperature, so its field shows 0 whatever the record holds.
    heatTemp_ = step.heatType == kMashHeatDirect ? 0 : step.heatTemp;
    ShowField(C::HeatTemp, u);
    float thickness = 0.0f;
    if (decoction)
        thickness = Pounds() ? step.ratio : step.ratio / kThicknessKgShown;
    ShowThickness(u, thickness, "%2.2f");
}

// Clears every bound step value, disables the heat and thickness controls and leaves no heat radio
// checked.
void StepScheduleForm::ShowNoStep(FormUpdate& u)
{
    start_ = stop_ = rest_ = stepTime_ = heatTemp_ = 0;
    for (const int ctrl : {C::Start, C::Stop, C::Rest, C::StepTime, C::HeatTemp})
        ShowField(ctrl, u);
    ShowThickness(u, 0.0f, "%2.2f");
    for (const int ctrl : {C::HeatTemp, C::HeatTempLabel, C::Thickness, C::ThicknessLabel})
        u.Enable(ctrl, false);
    for (const int ctrl : kThicknessButtons)
        u.Enable(ctrl, false);
    CheckChoice(u, kHeatTypes, 0xFF);
}

// Only the controls that need a step; the heat temperature and thickness controls are set per step
// by ShowStep.
void StepScheduleForm::EnableStepFields(FormUpdate& u, bool on)
{
    for (const int ctrl : {C::Start, C::Stop, C::StepTime, C::Rest, C::StartLabel, C::StopLabel, C::RestLabel,
                           C::StepTimeLabel, C::DeleteStep})
        u.Enable(ctrl, on);
}

// Rows from another list or outside 0..count-1 are ignored and return false.
bool StepScheduleForm::SelectStep(int list, int row, FormUpdate& u)
{
    if (list != stepsCtrl_ || row < 0 || row >= StepCount())
        return false;
    selected_ = row;
    ShowStep(u);
    return true;
}

FormUpdate StepScheduleForm::RowSelected(int list, int row)
{
    FormUpdate u;
    SelectStep(list, row, u);
    return u;
}

// Writes the edited bound value into the selected step; Changed calls this only when a step
// exists.
void StepScheduleForm::StepChanged(int ctrl, FormUpdate& u)
{
    MashStepRecord& step = Step();
    switch (ctrl) {
    case C::Start:
        // A new start also moves the stop to it, so the step becomes a flat rest until its stop is
        // edited: start 150 gives stop 150.
        step.startTemp = start_;
        step.stopTemp = stop_ = start_;
        ShowField(C::Stop, u);
        Recalculate(u);
        break;
    case C::Stop:
        step.stopTemp = stop_;
        Recalculate(u);
        break;
    case C::HeatTemp:
        if (step.heatType == kMashHeatDirect)
            return;
        step.heatTemp = heatTemp_;
        Recalculate(u);
        // The thickness is shown again after the recalculation, with the other kilogram divisor.
        if (step.heatType == kMashHeatDecoction)
            ShowThickness(u, Pounds() ? step.ratio : step.ratio / kThicknessKgAfterTemp, "%2.2f");
        break;
    case C::Rest:
        step.restMinutes = rest_;
        // Rest and step times only refill the list; no recalculation follows them.
        FillSteps(u);
        break;
    case C::StepTime:
        // A decoction is pulled during the rest before it: at most five
        // minutes longer than that rest.
        if (step.heatType == kMashHeatDecoction && selected_ > 0) {
            // Example: a previous rest of 30 minutes bounds the pull time to 35, so a typed 40
            // becomes 35 and is shown again; std::max keeps the bound from going negative.
            const int32_t bound = std::max(0, schedule_.steps[static_cast<std::size_t>(selected_ - 1)].restMinutes + 5);
            if (stepTime_ > bound) {
                stepTime_ = bound;
                ShowField(C::StepTime, u);
            }
        }
        step.stepMinutes = stepTime_;
        FillSteps(u);
        break;
    case C::Thickness:
        if (step.heatType != kMashHeatDecoction)
            return;
        // The record keeps quarts per pound, so a litres-per-kilogram entry is divided: 3.132 /
        // 2.088 gives 1.5.
        step.ratio = UsFluid() ? thickness_ : thickness_ / kThicknessMetricFactor;
        Recalculate(u);
        break;
    default:
        break;
    }
}

// Water infused before the step over the grain weight, e.g. 15 over 10 gives 1.5; with no grain
// there is no value, which avoids dividing by zero.
std::optional<float> StepScheduleForm::CurrentThickness(int32_t index) const
{
    const float grain = Grain();
    if (grain == 0.0f)
        return std::nullopt;
    return InfusedBefore(index) / grain;
}

void StepScheduleForm::SetThickness(float quartsPerPound, FormUpdate& u)
{
    Step().ratio = quartsPerPound;
    Recalculate(u);
    ShowThickness(u, UsFluid() ? quartsPerPound : quartsPerPound * kThicknessMetricFactor, "%6.2f");
}

FormUpdate StepScheduleForm::Clicked(int ctrl)
{
    FormUpdate u;
    switch (ctrl) {
    case C::Thick:
    case C::Medium:
    case C::Thin:
    case C::Current:
        // Presets act only on a decoction step.
        if (StepCount() == 0 || Step().heatType != kMashHeatDecoction)
            break;
        if (ctrl == C::Thick)
            SetThickness(live_.decoctionThickRatio, u);
        else if (ctrl == C::Medium)
            SetThickness(live_.decoctionMediumRatio, u);
        else if (ctrl == C::Thin)
            SetThickness(live_.decoctionThinRatio, u);
        else if (const std::optional<float> current = CurrentThickness(selected_))
            SetThickness(*current, u);
        break;
    case C::DirectHeat:
    case C::InfuseHeat:
    case C::Decoction:
        // They show the step's heat type; the step dialog changes it.
        CheckChoice(u, kHeatTypes, StepCount() > 0 ? Step().heatType : 0xFF);
        break;
    case C::NewStep:
        NewStep(u);
        break;
    case C::DeleteStep:
        DeleteStep(u);
        break;
    case C::EditStep:
        EditStep(u);
        break;
    case C::Graph:
        chart_.Request(ports_);
        break;
    case C::ChartClosedNotice:
        chart_.Closed();
        break;
    case C::Load:
        LoadSchedule(u);
        break;
    case C::Save:
        SaveSchedule();
        break;
    default:
        return Form::Clicked(ctrl);
    }
    return u;
}

// Adds a step through the step dialog; a cancelled dialog or an empty name adds nothing.
void StepScheduleForm::NewStep(FormUpdate& u)
{
    Schedule& mash = schedule_;
    const int32_t count = StepCount();
    if (count >= kMaxMashSteps)
        return;
    MashStepDialogValues values;
    // Colours are seeded from the selected step, or from slot 0 when there are no steps.
    values.rampColour = Step().rampColour;
    values.restColour = Step().restColour;
    // Position 0 tells the dialog the step will be first, which forces infusion there.
    values.position = count == 0 ? 0 : selected_ + 1;
    values.heatType = kMashHeatInfusion;
    if (!ports_.EditStep(values) || values.name.empty())
        return;
    int32_t index = count;
    // Inserts after the selection unless it is the last step; e.g. count 4, selection 1: index 2,
    // and steps 2 and 3 move to 3 and 4. The count check above keeps slot count free for the
    // shift.
    if (count > 0 && selected_ < count - 1) {
        index = selected_ + 1;
        std::move_backward(mash.steps.begin() + index, mash.steps.begin() + count, mash.steps.begin() + count + 1);
    }
    MashStepRecord& step = mash.steps[static_cast<std::size_t>(index)];
    // The slot is reset whole before the defaults and dialog values are written.
    step = MashStepRecord{};
    // The dialog offers direct heat and decoction only after the first step.
    step.heatType = index == 0 ? kMashHeatInfusion : values.heatType;
    selected_ = index;
    // A decoction starts at the thickness of the water infused so far, when there is grain.
    if (step.heatType == kMashHeatDecoction) {
        if (const std::optional<float> current = CurrentThickness(index))
            step.ratio = *current;
    }
    step.restMinutes = 30;
    step.stepMinutes = 5;
    if (index == 0) {
        // Stored temperatures are Fahrenheit, as TemperatureField converts them; a later step
        // starts and stops at the previous step's stop temperature.
        step.startTemp = step.stopTemp = 100;
    } else {
        const MashStepRecord& previous = mash.steps[static_cast<std::size_t>(index - 1)];
        step.startTemp = step.stopTemp = previous.stopTemp;
        step.heatTemp = step.heatType == kMashHeatDecoction ? 212 : 210;
    }
    SetText(step.name, values.name);
    step.rampColour = values.rampColour;
    step.restColour = values.restColour;
    mash.stepCount = count + 1;
    // The step fields were disabled while the schedule was empty.
    if (mash.stepCount == 1)
        EnableStepFields(u, true);
    u.Enable(C::NewStep, mash.stepCount < kMaxMashSteps);
    Recalculate(u);
    ShowStep(u);
}

// Shifts the later steps down one slot; e.g. count 4, selection 1: steps 2 and 3 move to 1 and 2,
// slot 3 is cleared and the selection becomes 0.
void StepScheduleForm::DeleteStep(FormUpdate& u)
{
    Schedule& mash = schedule_;
    const int32_t count = StepCount();
    if (count == 0 || selected_ < 0 || selected_ >= count)
        return;
    std::move(mash.steps.begin() + selected_ + 1, mash.steps.begin() + count, mash.steps.begin() + selected_);
    // The freed slot is cleared whole, its colours too.
    mash.steps[static_cast<std::size_t>(count - 1)] = MashStepRecord{};
    mash.stepCount = count - 1;
    // Deleting the first step leaves the selection at 0, the new first step.
    selected_ = std::max(0, selected_ - 1);
    u.Enable(C::NewStep, true);
    if (mash.stepCount > 0) {
        // The step now first may have been direct heat or decoction, and only infusion is allowed
        // first.
        mash.steps[0].heatType = kMashHeatInfusion;
        Recalculate(u);
        ShowStep(u);
        return;
    }
    Recalculate(u);
    ShowNoStep(u);
    EnableStepFields(u, false);
}

// The dialog is seeded with the step's values; a cancel or an empty name leaves the step
// unchanged.
void StepScheduleForm::EditStep(FormUpdate& u)
{
    if (StepCount() == 0)
        return;
    MashStepRecord& step = Step();
    MashStepDialogValues values;
    values.name = std::string(TextOf(step.name));
    values.rampColour = step.rampColour;
    values.restColour = step.restColour;
    values.heatType = step.heatType;
    values.position = selected_;
    if (!ports_.EditStep(values) || values.name.empty())
        return;
    // The first step stays infusion whatever the dialog returns.
    const uint8_t heatType = selected_ == 0 ? kMashHeatInfusion : values.heatType;
    if (heatType != step.heatType) {
        step.heatType = heatType;
        // Only a change to decoction resets the ratio to the current thickness; any other change
        // keeps the stored ratio.
        if (heatType == kMashHeatDecoction) {
            if (const std::optional<float> current = CurrentThickness(selected_))
                step.ratio = *current;
        }
    }
    SetText(step.name, values.name);
    step.rampColour = values.rampColour;
    step.restColour = values.restColour;
    Recalculate(u);
    ShowStep(u);
}

// A missing or damaged file shows a message and returns before the window's file record is
// touched; only a successful load records the path and version.
void StepScheduleForm::LoadSchedule(FormUpdate& u)
{
    const std::optional<std::string> path = ports_.ChooseScheduleToLoad();
    if (!path)
        return;
    FileVersion version;
    switch (ReadSchedule(*path, version)) {
    case MashFileLoad::Loaded:
        break;
    case MashFileLoad::NotFound:
        prompts_.Message("File Not Found!", "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
        return;
    case MashFileLoad::Damaged:
        prompts_.Message("This is not a mash schedule file, or it is damaged. The schedule is unchanged.",
                         "Kettrel", MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    OwnFile() = {*path, version};
    ScheduleLoaded(*path, u);
}

// Copies the typed name into the schedule; saving, OK and closing call it first so the typed name
// is kept.
void StepScheduleForm::TakeName()
{
    SetText(schedule_.name, TakenText(C::Name));
}

// With no path yet, the schedule name becomes both the suggestion and the stored path.
bool StepScheduleForm::SaveSchedule()
{
    TakeName();
    std::string& current = SchedulePath();
    std::string suggested = current;
    const std::string name(TextOf(schedule_.name));
    if (suggested.empty() && !name.empty())
        suggested = current = name;
    WindowFile& own = OwnFile();
    const std::string toldChanged = own.ChangedSinceRead();
    const std::optional<std::string> path = ports_.ChooseScheduleToSave(suggested, toldChanged);
    if (!path)
        return false;
    // The write is passed as a callback with the expected version, so SaveWindowFile can compare
    // it with the file on disk before writing.
    const FileSave saved = SaveWindowFile(
        own, *path, toldChanged,
        [&](const FileVersion* expected, FileVersion* written) { return WriteSchedule(*path, name, expected, written); },
        prompts_, "Kettrel");
    if (saved == FileSave::NotWritten)
        prompts_.Message("The mash schedule could not be saved to " + *path + ".", "Kettrel", MessageButtons::Ok,
                         MessageIcon::Warning);
    // Only a completed save returns true; an unwritten file also shows a message, and other
    // outcomes return false without one.
    return saved == FileSave::Saved;
}

// ---- The step mash editor -------------------------------------------------

StepMashForm::StepMashForm(CurrentRecipe& recipe, MashState& mash, const SettingsBlock& block,
                           const LiveSettings& live, Prompts& prompts, StepMashPorts& ports,
                           std::optional<StepMashSessionValues> session)
    : StepScheduleForm(live, session ? kSessionHelpTopic : kRecipeHelpTopic,
                       Schedule{recipe.mash.stepCount, recipe.mash.steps, recipe.mash.name, recipe.mash.grainTemp,
                                recipe.mash.thermalMass, recipe.mash.doughInWater, recipe.mash.doughInGallons},
                       mash, block, prompts, ports, C::Steps, C::MashVolume),
      recipe_(recipe),
      session_(session),
      owner_(session ? session->owner : RecipeMashOwner())
{
    // Binds each field to its value: the quart field to the recipe's dough-in water, the display
    // water field to its gallons through the display conversion, and the step fields to the bound
    // copies of the selected step.
    const bool fahrenheit = Fahrenheit();
    const auto gallonsShown = [&live](float gallons) { return GallonsToDisplay(gallons, live); };
    const auto gallonsStored = [&live](float shown) { return DisplayToGallons(shown, live); };

    AddText(TextField(C::Name, kScheduleNameCharacters));
    AddText(TextField(C::Grain, 0).Colours(kNonEditableNumericsColours));
    AddText(TextField(C::ThermalMass, 0).Colours(kNonEditableNumericsColours));
    AddText(TextField(C::MashVolume, 0).Colours(kNonEditableNumericsColours));
    AddField(NumberField(C::WaterQuarts, 0.0f, kMashFigureShownMax, 0.25f, "%2.2f").ReadLength(10), recipe_.mash.doughInWater);
    AddField(NumberField(C::Water, 0.0f, kMashFigureShownMax, 0.25f, "%2.2f").ReadLength(10).Converted(gallonsShown, gallonsStored),
             recipe_.mash.doughInGallons);
    AddField(NumberField(C::Ratio, 0.0f, kMashRatioFieldMax, 0.05f, "%2.2f").ReadLength(5), ratio_);
    AddField(TemperatureField(C::GrainTemp, fahrenheit), recipe_.mash.grainTemp);
    AddField(TemperatureField(C::Start, fahrenheit), start_);
    AddField(TemperatureField(C::Stop, fahrenheit), stop_);
    AddField(TemperatureField(C::HeatTemp, fahrenheit), heatTemp_);
    AddField(IntegerField(C::Rest, 0, kMashStepMaxMinutes, 1, "%3d").ReadLength(3), rest_);
    AddField(IntegerField(C::StepTime, 0, kMashStepMaxMinutes, 1, "%3d").ReadLength(3), stepTime_);
    AddField(NumberField(C::Thickness, 0.0f, kMashRatioFieldMax, 0.05f, "%6.2f").ReadLength(3), thickness_);
    // The runnings and pH fields exist only in a session, which is what makes Changed's unchecked
    // use of session_ reachable only then.
    if (session_) {
        // A gravity typed below 1.000 (or 1 Plato) is taken as that.
        AddField(GravityField(C::RunningsSg, 0.0f, kGravityFieldMax, 0.001f, 1).ReadLength(6).SpinWithin(1.0f, 2.0f).Floor(1.0f),
                 session_->runningsStoppedAt);
        // runningsPlato_ is derived from the stored gravity and written back through Changed.
        AddField(PlatoField(C::RunningsPlato, 0.0f, 100.0f, 0.1f, 1).ReadLength(6).SpinWithin(1.0f, 100.0f).Floor(1.0f),
                 runningsPlato_);
        AddField(NumberField(C::WortPh, 3.0f, kWortPhMax, 0.05f, "%4.2f").Floor(3.0f), session_->wortPh);
    }
}

bool StepMashForm::Fahrenheit() const
{
    return live_.fahrenheit != 0;
}

bool StepMashForm::UsFluid() const
{
    return live_.usFluidUnits != 0;
}

bool StepMashForm::Pounds() const
{
    return live_.grainUnits != 0;
}

float StepMashForm::Grain() const
{
    return recipe_.mashedGrainWeight;
}

// Used by CurrentThickness for a decoction's starting ratio.
float StepMashForm::InfusedBefore(int32_t index) const
{
    return SumRecipeMashInfusionToStep(recipe_.mash, index);
}

// The volume is shown in display units with two decimals, or 0.00 when the recalculation gives no
// volume.
std::string StepMashForm::RecalculateMash()
{
    const std::optional<float> volume = RecalcRecipeMash(recipe_, mash_, live_, owner_);
    return Format("%0.2f", volume ? static_cast<double>(GallonsToDisplay(*volume, live_)) : 0.0);
}

// Grain is shown in pounds, or in kilograms as pounds times kGramsPerPound over 1000.
void StepMashForm::ShowAmounts(FormUpdate& u)
{
    const float grain = recipe_.mashedGrainWeight;
    const double grainShown = live_.grainUnits != 0 ? grain : grain * kGramsPerPound / 1000.0;
    PutText(C::Grain, Format("%6.2f", grainShown), u);
    ShowWater(u, true, true, true);
    PutText(C::ThermalMass, Format("%4.2f", static_cast<double>(schedule_.thermalMass)), u);
}

// Backs up the mash before any change so Cancel can restore it. Grain is totalled and the water
// derived before ShowSchedule, so the shown amounts and the first recalculation use them.
FormUpdate StepMashForm::Open()
{
    FormUpdate u;
    u.title = session_ ? kSessionTitle : kRecipeTitle;
    RecipeMash& mash = recipe_.mash;
    BackupRecipeMash(mash, mash_);
    // The tun's thermal mass comes from the live settings on every open, not from the stored
    // schedule.
    mash.thermalMass = live_.tunThermalMass;
    // A count from a file outside the slots is taken as the slots allow.
    mash.stepCount = StepCount();
    ShowLabels(u);
    TotalMashGrainWeight(recipe_);
    DeriveRecipeMashWater(recipe_, recipe_.mashWaterRatio, live_, block_);
    ShowSchedule(u);
    if (session_) {
        u.Enable(C::Refractometer, ports_.RunningsRefractometerAvailable());
        // Plato is derived from the stored gravity so both runnings fields agree.
        runningsPlato_ = SgToPlato(session_->runningsStoppedAt);
        ShowRunnings(u, true, true);
        ShowField(C::WortPh, u);
    }
    // Taken after the water was derived, so Cancel returns to these derived values.
    ratioAtOpen_ = recipe_.mashWaterRatio;
    waterAtOpen_ = mash.doughInWater;
    return u;
}

// Professional mode labels volumes in barrels or hectolitres, otherwise in gallons or litres.
void StepMashForm::ShowLabels(FormUpdate& u)
{
    const bool pro = live_.professionalMode != 0;
    u.PutText(C::GrainLabel, live_.grainUnits != 0 ? "Grain LBS" : "Grain kg");
    if (UsFluid()) {
        u.PutText(C::MashVolumeLabel, pro ? "Total Mash Volume BBL" : "Total Mash Volume GAL");
        u.PutText(C::WaterLabel, pro ? "Dough In Mash Barrels" : "Dough In Mash Gallons");
        u.PutText(C::RatioLabel, "QTS Water/LBS Grain Ratio");
        std::string note = Fahrenheit() ? "All Temperatures are Degrees Fahrenheit. "
                                        : "All Temperatures are Degrees Celsius. ";
        note += pro ? "Infusion Amounts are in Gallons." : "Infusion Amounts are in Quarts.";
        u.PutText(C::UnitsNote, note);
    } else {
        u.PutText(C::MashVolumeLabel, pro ? "Total Mash Volume hL" : "Total Mash Volume L");
        u.PutText(C::WaterLabel, pro ? "Dough In Mash Hectoliters" : "Dough In Mash Liters");
        u.PutText(C::RatioLabel, "L Water/KG Grain Ratio");
        u.PutText(C::UnitsNote, Fahrenheit() ? "All Temperatures are Degrees Fahrenheit. Infusion Amounts are in Liters."
                                             : "All Temperatures are Degrees Celsius. Infusion Amounts are in Liters.");
    }
}

// The flags choose which of the three water fields are refreshed, so the field just edited is not
// rewritten.
void StepMashForm::ShowWater(FormUpdate& u, bool quarts, bool display, bool ratio)
{
    if (quarts)
        ShowField(C::WaterQuarts, u);
    if (display)
        ShowField(C::Water, u);
    if (ratio)
        ShowRatio(u);
}

void StepMashForm::ShowRatio(FormUpdate& u)
{
    // In metric units the ratio is recomputed as litres per kilogram from the water and grain; in
    // US units the stored quarts-per-pound ratio is shown.
    ratio_ = UsFluid() ? recipe_.mashWaterRatio : LitresPerKgFromWater(schedule_.waterQuarts, recipe_.mashedGrainWeight);
    ShowField(C::Ratio, u);
}

void StepMashForm::ShowRunnings(FormUpdate& u, bool sg, bool plato)
{
    if (sg)
        ShowField(C::RunningsSg, u);
    if (plato)
        ShowField(C::RunningsPlato, u);
}

// The gravity and Plato fields update each other in turn; any other control goes to StepChanged
// only while a step exists.
void StepMashForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    switch (ctrl) {
    case C::WaterQuarts:
    case C::Water:
    case C::Ratio:
        WaterChanged(ctrl, u);
        break;
    case C::GrainTemp:
        Recalculate(u);
        break;
    case C::RunningsSg:
        runningsPlato_ = SgToPlato(session_->runningsStoppedAt);
        ShowRunnings(u, false, true);
        break;
    case C::RunningsPlato:
        session_->runningsStoppedAt = PlatoToSg(runningsPlato_);
        ShowRunnings(u, true, false);
        break;
    case C::WortPh:
        break;
    default:
        if (StepCount() > 0)
            StepChanged(ctrl, u);
        break;
    }
}

// Each water entry updates the other two: gallons are quarts over 4, so 20 quarts gives 5 gallons,
// and the ratio follows from water and grain. A recalculation always follows.
void StepMashForm::WaterChanged(int ctrl, FormUpdate& u)
{
    RecipeMash& mash = recipe_.mash;
    const float grain = recipe_.mashedGrainWeight;
    switch (ctrl) {
    case C::WaterQuarts:
        mash.doughInGallons = mash.doughInWater / 4.0f;
        recipe_.mashWaterRatio = RatioFromWater(mash.doughInWater, grain);
        ShowWater(u, false, true, true);
        break;
    case C::Water:
        mash.doughInWater = mash.doughInGallons * 4.0f;
        recipe_.mashWaterRatio = RatioFromWater(mash.doughInWater, grain);
        ShowWater(u, true, false, true);
        break;
    default:
        if (UsFluid()) {
            mash.doughInWater = WaterFromRatio(grain, ratio_);
            recipe_.mashWaterRatio = ratio_;
        } else {
            // Litres per kilogram typed; the recipe keeps quarts per pound.
            mash.doughInWater = WaterFromLitresPerKg(grain, ratio_);
            recipe_.mashWaterRatio = RatioFromWater(mash.doughInWater, grain);
        }
        mash.doughInGallons = mash.doughInWater / 4.0f;
        ShowWater(u, true, true, false);
        break;
    }
    Recalculate(u);
}

// In a session the refractometer and hydrometer tools update the runnings gravity; NewStep sets
// the direct-heat radio and then runs the base handler.
FormUpdate StepMashForm::Clicked(int ctrl)
{
    FormUpdate u;
    switch (ctrl) {
    case C::Refractometer:
        if (session_) {
            // The dialog writes the runnings gravity; shown again either way.
            if (ports_.RunningsRefractometerAvailable())
                ports_.ReadRunningsByRefractometer();
            runningsPlato_ = SgToPlato(session_->runningsStoppedAt);
            ShowField(C::RunningsSg, u);
            ShowField(C::RunningsPlato, u);
        }
        break;
    case C::HydroCalc:
        if (session_) {
            if (const std::optional<float> corrected = ports_.CorrectRunningsGravity(session_->runningsStoppedAt)) {
                session_->runningsStoppedAt = *corrected;
                runningsPlato_ = SgToPlato(session_->runningsStoppedAt);
                ShowField(C::RunningsSg, u);
                ShowField(C::RunningsPlato, u);
            }
        }
        break;
    case C::NewStep:
        // Direct heat is for a step after the first.
        if (StepCount() < kMaxMashSteps)
            u.Enable(C::DirectHeat, StepCount() > 0);
        // The base handler's updates are appended after this one's.
        u.Append(StepScheduleForm::Clicked(ctrl));
        break;
    case C::GrainChangedNotice:
        return GrainChanged();
    case C::RevertToSimple:
        // Leaving step mode ends the window through Ok, so the edits are kept and backed up.
        recipe_.useStepMash = 0;
        return Ok();
    case C::CloseBox:
        // The schedule stays as edited, its name as typed too: the
        // document's save question then asks about it.
        TakeName();
        u.end = 0;
        break;
    default:
        return StepScheduleForm::Clicked(ctrl);
    }
    return u;
}

MashFileLoad StepMashForm::ReadSchedule(const std::string& path, FileVersion& version)
{
    return LoadRecipeMashFile(path, recipe_.mash, block_, version);
}

// The path is remembered and the ratio recomputed from the loaded water before everything is shown
// again.
void StepMashForm::ScheduleLoaded(const std::string& path, FormUpdate& u)
{
    mash_.stepMashFilePath = path;
    recipe_.mashWaterRatio = RatioFromWater(recipe_.mash.doughInWater, recipe_.mashedGrainWeight);
    ShowSchedule(u);
}

std::string& StepMashForm::SchedulePath()
{
    return mash_.stepMashFilePath;
}

WindowFile& StepMashForm::OwnFile()
{
    return mash_.stepMashFile;
}

// The path is recorded only after a completed save.
FileSave StepMashForm::WriteSchedule(const std::string& path, const std::string&, const FileVersion* expected,
                                     FileVersion* written)
{
    const FileSave saved = SaveRecipeMashFile(path, recipe_, expected, written);
    if (saved == FileSave::Saved)
        mash_.stepMashFilePath = path;
    return saved;
}

void StepMashForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintRecipeMashDetails(print, printers, recipe_, mash_, live_, owner_.ForSession());
}

// Reverting to the simple mash also closes the window.
bool StepMashForm::EndsWindow(int ctrl) const
{
    return ctrl == C::RevertToSimple || Form::EndsWindow(ctrl);
}

// The ratio is recomputed only when there is grain. Backing up again makes the accepted mash the
// restore point.
FormUpdate StepMashForm::Ok()
{
    TakeName();
    if (recipe_.mashedGrainWeight != 0.0f)
        recipe_.mashWaterRatio = recipe_.mash.doughInWater / recipe_.mashedGrainWeight;
    BackupRecipeMash(recipe_.mash, mash_);
    FormUpdate u;
    u.end = 1;
    return u;
}

// Restores the ratio and water taken at open, then the mash from the backup.
FormUpdate StepMashForm::Cancel()
{
    recipe_.mashWaterRatio = ratioAtOpen_;
    recipe_.mash.doughInWater = waterAtOpen_;
    RestoreRecipeMash(mash_, recipe_.mash);
    FormUpdate u;
    u.end = 0;
    return u;
}

// Keeps the ratio while the grain changes: 12 lb at 1.25 gives 15 quarts and 3.75 gallons, after
// which the ratio is recomputed from that water.
FormUpdate StepMashForm::GrainChanged()
{
    FormUpdate u;
    RecipeMash& mash = recipe_.mash;
    TotalMashGrainWeight(recipe_);
    const float grain = recipe_.mashedGrainWeight;
    mash.doughInWater = grain * recipe_.mashWaterRatio;
    mash.doughInGallons = mash.doughInWater / 4.0f;
    const double grainShown = live_.grainUnits != 0 ? grain : grain * kGramsPerPound / 1000.0;
    PutText(C::Grain, Format("%6.2f", grainShown), u);
    recipe_.mashWaterRatio = RatioFromWater(mash.doughInWater, grain);
    ShowWater(u, true, true, true);
    if (session_) {
        runningsPlato_ = SgToPlato(session_->runningsStoppedAt);
        ShowRunnings(u, true, true);
    }
    Recalculate(u);
    return u;
}

// Recalculates once more when the window closes; the volume is not used.
void StepMashForm::Closed()
{
    RecalcRecipeMash(recipe_, mash_, live_, owner_);
}

// ---- The step dialog ----------------------------------------------------------

namespace {

using N = StepNameForm::Ctrl;

constexpr RadioChoice kStepHeatTypes[] = {
    {N::Infusion, kMashHeatInfusion}, {N::DirectHeat, kMashHeatDirect}, {N::Decoction, kMashHeatDecoction}};

}  // namespace

// Edits the caller's values in place; the name is read back only on Ok.
StepNameForm::StepNameForm(MashStepDialogValues& values, const LiveSettings& live, Prompts& prompts)
    : Form(live, Frame{N::Ok, N::Cancel, 0, 0, 0}), values_(values), prompts_(prompts)
{
    AddText(TextField(N::Name, kNameCharacters));
}

// For the first position direct heat and decoction are disabled and the heat type is forced to
// infusion.
FormUpdate StepNameForm::Open()
{
    FormUpdate u;
    PutText(N::Name, values_.name, u);
    u.PaintSwatch(N::RampColour, values_.rampColour);
    u.PaintSwatch(N::RestColour, values_.restColour);
    const bool later = values_.position != 0;
    u.Enable(N::DirectHeat, later);
    u.Enable(N::Decoction, later);
    if (!later)
        values_.heatType = kMashHeatInfusion;
    CheckChoice(u, kStepHeatTypes, values_.heatType);
    return u;
}

// Heat radios are handled by Choose; a cancelled colour chooser leaves the colour and swatch
// unchanged.
FormUpdate StepNameForm::Clicked(int ctrl)
{
    FormUpdate u;
    if (Choose(kStepHeatTypes, ctrl, values_.heatType, u))
        return u;
    if (ctrl == N::RampColourButton || ctrl == N::RestColourButton) {
        uint32_t& colour = ctrl == N::RampColourButton ? values_.rampColour : values_.restColour;
        if (const std::optional<uint32_t> chosen = prompts_.ChooseColour(colour)) {
            colour = *chosen;
            u.PaintSwatch(ctrl == N::RampColourButton ? N::RampColour : N::RestColour, colour);
        }
        return u;
    }
    if (ctrl == N::OkCommand)
        return Ok();
    return Form::Clicked(ctrl);
}

bool StepNameForm::EndsWindow(int ctrl) const
{
    return ctrl == N::OkCommand || Form::EndsWindow(ctrl);
}

// Forces infusion again for the first position; callers treat an empty name as a cancel.
FormUpdate StepNameForm::Ok()
{
    values_.name = std::string(TakenText(N::Name));
    if (values_.position == 0)
        values_.heatType = kMashHeatInfusion;
    FormUpdate u;
    u.end = 1;
    return u;
}

}  // namespace kettrel
