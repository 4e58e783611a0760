#include "shell/hop_settings_form.h"

#include <string>

#include "shell/brewing_settings_rules.h"

namespace kettrel {

namespace {

using Ctrl = HopSettingsForm::Ctrl;

constexpr RadioChoice kFormulaButtons[] = {
    {Ctrl::Rager, 0}, {Ctrl::Garetz, 1}, {Ctrl::Tinseth, 2}, {Ctrl::Generic, 3}};
constexpr RadioChoice kHbuButtons[] = {{Ctrl::AsHbu, 1}, {Ctrl::AsMbu, 0}};

FormField Utilisation(int ctrl)
{
    return IntegerField(ctrl, -100, 100, 5, "%6d").ReadLength(5);
}

FormField Increase(int ctrl)
{
    return NumberField(ctrl, 0.0f, 100.0f, 1.0f, "%6.0f").Converted(PercentOfFraction, FractionOfPercent);
}

}  // namespace

HopSettingsForm::HopSettingsForm(SettingsBlock& block, const LiveSettings& live, HopPageWindows& windows)
    : SettingsForm(block, live, kHelpTopic), windows_(windows)
{
    // The units stay as they were when the page opened.
    const uint8_t fahrenheit = block.fahrenheit;
    AddField(SignedNumberField(Ctrl::StorageTemp, fahrenheit != 0 ? -21.0f : -30.0f, fahrenheit != 0 ? 212.0f : 100.0f,
                               1.0f, "%6.2f")
                 .Converted([fahrenheit](float v) { return TemperatureToShown(v, fahrenheit); },
                            [fahrenheit](float v) { return ShownToTemperature(v, fahrenheit); }),
             block_.hopStorageTemp);
    AddField(Utilisation(Ctrl::MashHopUtilisation), block_.mashHopUtilisation);
    AddField(Utilisation(Ctrl::FirstWortUtilisation), block_.firstWortUtilisation);
    AddField(NumberField(Ctrl::KettleSizeFactor, 0.5f, 100.0f, 0.25f, "%6.2f").Floor(0.5f), block_.kettleSizeFactor);
    AddField(Increase(Ctrl::PlugIncrease), block_.plugUtilisationIncrease);
    AddField(Increase(Ctrl::PelletIncrease), block_.pelletUtilisationIncrease);
}

FormUpdate HopSettingsForm::Open()
{
    FormUpdate update;
    CheckChoice(update, kFormulaButtons, block_.ibuFormula);
    PutText(Ctrl::StorageTempUnit, TemperatureUnitLabel(block_.fahrenheit), update);
    for (const int ctrl : {Ctrl::StorageTemp, Ctrl::MashHopUtilisation, Ctrl::FirstWortUtilisation,
                           Ctrl::KettleSizeFactor, Ctrl::PlugIncrease, Ctrl::PelletIncrease})
        ShowField(ctrl, update);
    PutText(Ctrl::KettleSizeNote, KettleSizeNote(block_.usFluidUnits), update);
    update.Check(Ctrl::PlugPellet, block_.plugPelletUtilisation != 0);
    EnablePlugPellet(update);
    update.Check(Ctrl::ShowHbu, block_.showHbu != 0);
    CheckChoice(update, kHbuButtons, block_.hbuNotMbu);
    EnableHbu(update);
    return update;
}

void HopSettingsForm::EnablePlugPellet(FormUpdate& update) const
{
    const bool enabled = block_.plugPelletUtilisation != 0;
    for (const int ctrl : {Ctrl::PlugIncrease, Ctrl::PelletIncrease})
        update.Enable(ctrl, enabled);
    for (const int ctrl : Ctrl::PlugPelletLabels)
        update.Enable(ctrl, enabled);
}

void HopSettingsForm::EnableHbu(FormUpdate& update) const
{
    const bool enabled = block_.showHbu != 0;
    update.Enable(Ctrl::AsHbu, enabled);
    update.Enable(Ctrl::AsMbu, enabled);
}

void HopSettingsForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    if (ctrl != Ctrl::PlugIncrease && ctrl != Ctrl::PelletIncrease)
        return;
    float& increase = ctrl == Ctrl::PlugIncrease ? block_.plugUtilisationIncrease : block_.pelletUtilisationIncrease;
    const float limited = increase < 0.0f ? 0.0f : increase >= 1.0f ? 1.0f : increase;
    if (limited != increase) {
        increase = limited;
        ShowField(ctrl, update);
    }
}

FormUpdate HopSettingsForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (Choose(kFormulaButtons, ctrl, block_.ibuFormula, update)) {
        if (ctrl == Ctrl::Tinseth)
            windows_.RunTinseth();
    } else if (ctrl == Ctrl::PlugPellet) {
        block_.plugPelletUtilisation = block_.plugPelletUtilisation == 0 ? 1 : 0;
        update.Check(ctrl, block_.plugPelletUtilisation != 0);
        EnablePlugPellet(update);
    } else if (ctrl == Ctrl::ShowHbu) {
        block_.showHbu = block_.showHbu == 0 ? 1 : 0;
        update.Check(ctrl, block_.showHbu != 0);
        EnableHbu(update);
    } else {
        Choose(kHbuButtons, ctrl, block_.hbuNotMbu, update);
    }
    return update;
}

void HopSettingsForm::Restore(SettingsBlock& block, const SettingsBlock& snapshot)
{
    RestoreHopFields(block, snapshot);
}

// ---------------------------------------------------------------- Tinseth

TinsethForm::TinsethForm(SettingsBlock& block, const LiveSettings& live)
    : SettingsForm(block, live, 0, false)
{
    AddField(NumberField(Ctrl::ConcentrationFactor, 0.5f, 2.0f, 0.05f, "%0.2f").Floor(1.0f, "%6.2f"),
             block_.concentrationFactor);
}

FormUpdate TinsethForm::Open()
{
    FormUpdate update;
    ShowField(Ctrl::ConcentrationFactor, update);
    return update;
}

}  // namespace kettrel
