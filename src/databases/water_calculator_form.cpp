/*
 * Two calculators that turn a figure given as calcium carbonate into a water ion. Each binds its
 * input fields and a result field. Every Changed call recomputes the result from the current
 * inputs, whichever control changed. Open calls Changed once so the result shows before anything
 * is typed, and the caller reads the results through the getters after OK.
 */
#include "databases/water_calculator_form.h"

#include "model/water_ions.h"

namespace kettrel {

namespace {

using Ctrl = WaterCalculatorCtrl;

constexpr float kInputMax = 5000.0f;
constexpr const char* kFieldFormat = "%7.2f";
constexpr const char* kResultFormat = "%0.2f";

// The frame names the OK, Cancel and Help controls and the help topic they open.
Form::Frame CalculatorFrame(int32_t helpTopic)
{
    return Form::Frame{Ctrl::Ok, Ctrl::Cancel, Ctrl::Help, helpTopic, 0};
}

FormField Input()
{
    return NumberField(Ctrl::Input, 0.0f, kInputMax, 1.0f, kFieldFormat).Colours(kEditableEntryColours);
}

// The result is no entry: whatever is typed in it gives way to the result.
FormField Result(int ctrl)
{
    // The wide upper bound keeps any computed result inside the field's limits.
    return NumberField(ctrl, 0.0f, 1.0e9f, 0.0f, kResultFormat).Colours(kNonEditableNumericsColours);
}

}  // namespace

AlkalinityCalculatorForm::AlkalinityCalculatorForm(const LiveSettings& live, float ph)
    : Form(live, CalculatorFrame(kHelpTopic)), ph_(ph)
{
    AddField(Input(), alkalinity_);
    // With the floor, a pH of 0 handed in from a new profile is raised to 4 when the field is
    // taken or stepped.
    AddField(NumberField(Ctrl::Ph, 4.0f, 12.0f, 0.25f, kFieldFormat).Floor(4.0f).Colours(kEditableEntryColours), ph_);
    AddField(Result(Ctrl::Bicarbonate), bicarbonate_);
}

FormUpdate AlkalinityCalculatorForm::Open()
{
    FormUpdate update;
    ShowField(Ctrl::Input, update);
    ShowField(Ctrl::Ph, update);
    // Before any typing, this computes the first bicarbonate from the pH handed in and an
    // alkalinity of 0.
    Changed(Ctrl::Input, Cause::Left, 0.0f, update);
    return update;
}

void AlkalinityCalculatorForm::Changed(int, Cause, float, FormUpdate& update)
{
    // The control that changed is ignored; the result always follows from both inputs.
    bicarbonate_ = SplitAlkalinityAsCaco3(ph_, alkalinity_).bicarbonate;
    ShowField(Ctrl::Bicarbonate, update);
}

HardnessCalculatorForm::HardnessCalculatorForm(const LiveSettings& live, HardnessIon ion)
    : Form(live, CalculatorFrame(ion == HardnessIon::Calcium ? kCalciumHelpTopic : kMagnesiumHelpTopic)), ion_(ion)
{
    AddField(Input(), hardness_);
    AddField(Result(Ctrl::IonResult), ionPpm_);
}

FormUpdate HardnessCalculatorForm::Open()
{
    FormUpdate update;
    ShowField(Ctrl::Input, update);
    Changed(Ctrl::Input, Cause::Left, 0.0f, update);
    return update;
}

void HardnessCalculatorForm::Changed(int, Cause, float, FormUpdate& update)
{
    // The ion is fixed at construction and matches the window chosen for it.
    ionPpm_ = ion_ == HardnessIon::Calcium ? CalciumFromHardness(hardness_) : MagnesiumFromHardness(hardness_);
    ShowField(Ctrl::IonResult, update);
}

}  // namespace kettrel
