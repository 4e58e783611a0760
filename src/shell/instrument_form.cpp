/*
 * Binds six numeric fields to the settings block, two of which share the one hydrometer
 * calibration temperature; the Celsius field passes the stored value through a conversion in each
 * direction. Changed keeps that pair in step. The Reset button puts the calibration back to its
 * shipped values only after a Yes answer.
 */
#include "shell/instrument_form.h"

#include "base/prompts.h"
#include "shell/brewing_settings_rules.h"

namespace kettrel {

namespace {

using Ctrl = InstrumentForm::Ctrl;

constexpr int kAllFields[] = {Ctrl::CalibrationFahrenheit, Ctrl::CalibrationCelsius, Ctrl::BrixFactor,
                              Ctrl::BrixWater,             Ctrl::ZeissWater,         Ctrl::RiWater};

}  // namespace

InstrumentForm::InstrumentForm(SettingsBlock& block, const LiveSettings& live, Prompts& prompts)
    : SettingsForm(block, live, kHelpTopic), prompts_(prompts)
{
    AddField(NumberField(Ctrl::CalibrationFahrenheit, 32.0f, 212.0f, 1.0f, "%6.2f").Floor(32.0f),
             block_.hydrometerCalibrationTemp);
    AddField(NumberField(Ctrl::CalibrationCelsius, 0.0f, 100.0f, 1.0f, "%6.2f")
                 .Floor(0.0f)
                 .Converted([](float v) { return TemperatureToShown(v, 0); },
                            [](float v) { return ShownToTemperature(v, 0); }),
             block_.hydrometerCalibrationTemp);
    AddField(NumberField(Ctrl::BrixFactor, 1.0f, 2.0f, 0.005f, "%0.3f").Floor(1.0f), block_.brixFactor);
    AddField(SignedNumberField(Ctrl::BrixWater, -200.0f, 200.0f, 0.05f, "%0.2f").Floor(-200.0f),
             block_.brixWaterReading);
    AddField(NumberField(Ctrl::ZeissWater, -1000.0f, 1000.0f, 0.05f, "%0.2f").Floor(-1000.0f),
             block_.zeissWaterReading);
    AddField(NumberField(Ctrl::RiWater, -2.0f, 2.0f, 0.0001f, "%0.5f").Floor(-2.0f), block_.riWater);
}

FormUpdate InstrumentForm::Open()
{
    FormUpdate update;
    for (const int ctrl : kAllFields)
        ShowField(ctrl, update);
    return update;
}

void InstrumentForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    // Only the other temperature field is redrawn; both fields read the same block value, so a
    // change to one would otherwise leave the other stale.
    if (ctrl == Ctrl::CalibrationFahrenheit)
        ShowField(Ctrl::CalibrationCelsius, update);
    else if (ctrl == Ctrl::CalibrationCelsius)
        ShowField(Ctrl::CalibrationFahrenheit, update);
}

FormUpdate InstrumentForm::Clicked(int ctrl)
{
    // Any other control, and any answer but Yes (No and Cancel alike), leaves the block unchanged
    // and returns an empty update.
    if (ctrl != Ctrl::Reset ||
        prompts_.Message(kInstrumentResetQuestion, "Kettrel", MessageButtons::YesNoCancel, MessageIcon::Question) !=
            MessageAnswer::Yes)
        return {};
    ResetInstrumentCalibration(block_);
    // Open redraws all six fields from the reset block.
    return Open();
}

void InstrumentForm::Restore(SettingsBlock& block, const SettingsBlock& snapshot)
{
    RestoreInstrumentFields(block, snapshot);
}

}  // namespace kettrel
