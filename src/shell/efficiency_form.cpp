/*
 * Two settings pages that write straight into a SettingsBlock. EfficiencyForm edits the default
 * efficiency, the potential and actual extract units and the grain list view, and opens the
 * advanced page through windows_. AdvancedEfficiencyForm edits the efficiency method, the yield
 * type, the final gravity basis, the sucrose value and the presets. It reports yield type changes
 * through an optional callback. Each Restore hands its fields back from a snapshot through the
 * rules functions.
 */
#include "shell/efficiency_form.h"

#include "shell/brewing_settings_rules.h"

namespace kettrel {

namespace {

using Ctrl = EfficiencyForm::Ctrl;
using AdvCtrl = AdvancedEfficiencyForm::Ctrl;

constexpr int kMethodButtons[] = {AdvCtrl::MethodOne, AdvCtrl::MethodTwo};

}  // namespace

EfficiencyForm::EfficiencyForm(SettingsBlock& block, const LiveSettings& live, EfficiencyPageWindows& windows)
    : SettingsForm(block, live, kHelpTopic), windows_(windows)
{
    // The field shows the stored value through PercentOfFraction and reads typed text back through
    // FractionOfPercent, within 0 to 100 in steps of 1.
    AddField(NumberField(Ctrl::Efficiency, 0.0f, 100.0f, 1.0f, "%5.0f").Converted(PercentOfFraction, FractionOfPercent),
             block_.defaultEfficiency);
}

FormUpdate EfficiencyForm::Open()
{
    FormUpdate update;
    ShowField(Ctrl::Efficiency, update);
    CheckIndex(update, Ctrl::PotentialButtons, block_.potentialUnit);
    CheckIndex(update, Ctrl::ActualButtons, block_.actualExtractUnit);
    // Only grainListView 0 checks the potential view; any other value checks the actual view.
    update.Check(Ctrl::PotentialView, block_.grainListView == 0);
    update.Check(Ctrl::ActualView, block_.grainListView != 0);
    PutText(Ctrl::PercentYield, PercentYieldLabel(block_.yieldType), update);
    PutText(Ctrl::ExtractWeight, ExtractWeightLabel(block_.grainUnits), update);
    return update;
}

FormUpdate EfficiencyForm::Clicked(int ctrl)
{
    FormUpdate update;
    // ButtonIndex answers a negative index when ctrl is not in the group, so each branch runs only
    // for its own buttons.
    if (const int unit = ButtonIndex(Ctrl::PotentialButtons, ctrl); unit >= 0) {
        // The potential unit goes through ChoosePotentialUnit, while the actual unit is assigned
        // directly.
        ChoosePotentialUnit(block_, static_cast<uint8_t>(unit));
        CheckIndex(update, Ctrl::PotentialButtons, unit);
    } else if (const int actual = ButtonIndex(Ctrl::ActualButtons, ctrl); actual >= 0) {
        block_.actualExtractUnit = actual;
        CheckIndex(update, Ctrl::ActualButtons, actual);
    } else if (ctrl == Ctrl::PotentialView || ctrl == Ctrl::ActualView) {
        block_.grainListView = ctrl == Ctrl::PotentialView ? 0 : 1;
        update.Check(Ctrl::PotentialView, block_.grainListView == 0);
        update.Check(Ctrl::ActualView, block_.grainListView != 0);
    } else if (ctrl == Ctrl::Advanced) {
        windows_.RunAdvanced();
        // The yield label is rewritten after RunAdvanced returns, because the advanced page's
        // Clicked can change block_.yieldType.
        PutText(Ctrl::PercentYield, PercentYieldLabel(block_.yieldType), update);
    }
    return update;
}

void EfficiencyForm::Restore(SettingsBlock& block, const SettingsBlock& snapshot)
{
    RestoreEfficiencyFields(block, snapshot);
}

// ---------------------------------------------------------------- advanced

AdvancedEfficiencyForm::AdvancedEfficiencyForm(SettingsBlock& block, const LiveSettings& live,
                                               std::function<void()> yieldTypeChanged)
    : SettingsForm(block, live, kHelpTopic), yieldTypeChanged_(std::move(yieldTypeChanged))
{
    // Reads up to 8 characters and shows four decimals, within 1 to 50 in steps of 0.1.
    AddField(NumberField(AdvCtrl::HardSucrose, 1.0f, 50.0f, 0.1f, "%0.4f").ReadLength(8), block_.hardSucroseValue);
}

FormUpdate AdvancedEfficiencyForm::Open()
{
    FormUpdate update;
    // The basis is shown first. EnableEfficiencyControls can then only re-enable the sucrose
    // controls, never undo what the basis disabled.
    ShowFinalGravityBasis(update);
    ShowMethodAndYield(update);
    EnableEfficiencyControls(update);
    return update;
}

void AdvancedEfficiencyForm::ShowMethodAndYield(FormUpdate& update) const
{
    CheckIndex(update, kMethodButtons, block_.efficiencyMethodSetting);
    CheckIndex(update, AdvCtrl::YieldButtons, block_.yieldType);
}

// Method #2 greys out the yield type; with the final gravity on points the
// sucrose value is enabled (never disabled here: "Mass" does that).
void AdvancedEfficiencyForm::EnableEfficiencyControls(FormUpdate& update) const
{
    // Only setting 0 counts as method one; any other value greys out the yield type.
    const bool methodOne = block_.efficiencyMethodSetting == 0;
    update.Enable(AdvCtrl::YieldTypeLabel, methodOne);
    for (const int ctrl : AdvCtrl::YieldButtons)
        update.Enable(ctrl, methodOne);
    if (block_.fgByMass != 1) {
        update.Enable(AdvCtrl::HardSucrose, true);
        update.Enable(AdvCtrl::HardSucroseLabel, true);
    }
}

// Mass: the sucrose value means nothing and shows "N/A". Anything else works
// as points (a value outside the list checks neither button).
void AdvancedEfficiencyForm::ShowFinalGravityBasis(FormUpdate& update)
{
    const int32_t basis = block_.fgByMass;
    update.Check(AdvCtrl::FgOnPoints, basis == 0);
    update.Check(AdvCtrl::FgOnMass, basis == 1);
    // A basis other than 0 or 1 checks neither button but is still treated as points.
    const bool points = basis != 1;
    for (const int ctrl :
         {AdvCtrl::HardSucrose, AdvCtrl::HardSucroseLabel, AdvCtrl::SucroseNotes[0], AdvCtrl::SucroseNotes[1]})
        update.Enable(ctrl, points);
    if (points)
        ShowField(AdvCtrl::HardSucrose, update);
    else
        PutText(AdvCtrl::HardSucrose, "N/A", update);
}

void AdvancedEfficiencyForm::Changed(int ctrl, Cause cause, float before, FormUpdate&)
{
    // A typed change to the sucrose value is undone while the basis is mass or the field is
    // locked. For example, typing 2.5 over 1.0456 with sucroseFieldLocked 1 puts back 1.0456. A
    // spun change is left as it is.
    if (ctrl == AdvCtrl::HardSucrose && cause != Cause::Spun &&
        (block_.fgByMass == 1 || block_.sucroseFieldLocked == 1))
        block_.hardSucroseValue = before;
}

FormUpdate AdvancedEfficiencyForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (const int method = ButtonIndex(kMethodButtons, ctrl); method >= 0) {
        block_.efficiencyMethodSetting = method;
        CheckIndex(update, kMethodButtons, method);
        EnableEfficiencyControls(update);
    } else if (const int type = ButtonIndex(AdvCtrl::YieldButtons, ctrl); type >= 0) {
        block_.yieldType = type;
        CheckIndex(update, AdvCtrl::YieldButtons, type);
        // The callback is optional; an empty one is skipped.
        if (yieldTypeChanged_)
            yieldTypeChanged_();
    } else if (ctrl == AdvCtrl::FgOnPoints || ctrl == AdvCtrl::FgOnMass) {
        block_.fgByMass = ctrl == AdvCtrl::FgOnMass ? 1 : 0;
        ShowFinalGravityBasis(update);
    } else if (ctrl == AdvCtrl::TypicalHomebrewer || ctrl == AdvCtrl::TypicalProbrewer ||
               ctrl == AdvCtrl::DoNotUsePotential) {
        ApplyEfficiencyPreset(block_, ctrl == AdvCtrl::TypicalHomebrewer  ? EfficiencyPreset::TypicalHomebrewer
                                      : ctrl == AdvCtrl::TypicalProbrewer ? EfficiencyPreset::TypicalProbrewer
                                                                          : EfficiencyPreset::DoNotUsePotential);
        // After any preset the basis is forced to points. All three displays are then rebuilt from
        // the block, and the callback is called even when the yield type did not change.
        block_.fgByMass = 0;
        ShowMethodAndYield(update);
        ShowFinalGravityBasis(update);
        EnableEfficiencyControls(update);
        if (yieldTypeChanged_)
            yieldTypeChanged_();
    }
    return update;
}

void AdvancedEfficiencyForm::Restore(SettingsBlock& block, const SettingsBlock& snapshot)
{
    RestoreAdvancedEfficiencyFields(block, snapshot);
}

}  // namespace kettrel
