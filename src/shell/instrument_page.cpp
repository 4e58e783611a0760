// The instrument calibration page: the hydrometer's calibration temperature
// (in Fahrenheit and Celsius at once), the Brix correction factor and the
// water readings of the three refractometer kinds.

#include "base/prompts.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "shell/brewing_settings_rules.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "ui_systemgaugedialog.h"

namespace kettrel {

namespace {

constexpr int kCalibrationFahrenheit = 1080;
constexpr int kCalibrationCelsius = 1082;
constexpr int kBrixFactor = 1203;
constexpr int kBrixWater = 1207;
constexpr int kZeissWater = 1205;
constexpr int kRiWater = 1209;
constexpr int kResetButton = 4;
constexpr int32_t kHelpTopic = 12006;

const FormField kFahrenheitLimits = NumberField(0, 32.0f, 212.0f, 1.0f, "%6.2f").Floor(32.0f);
const FormField kCelsiusLimits = NumberField(0, 0.0f, 100.0f, 1.0f, "%6.2f").Floor(0.0f);
const FormField kBrixFactorLimits = NumberField(0, 1.0f, 2.0f, 0.005f, "%0.3f").Floor(1.0f);
const FormField kBrixWaterLimits = SignedNumberField(0, -200.0f, 200.0f, 0.05f, "%0.2f").Floor(-200.0f);
const FormField kZeissWaterLimits = NumberField(0, -1000.0f, 1000.0f, 0.05f, "%0.2f").Floor(-1000.0f);
const FormField kRiWaterLimits = NumberField(0, -2.0f, 2.0f, 0.0001f, "%0.5f").Floor(-2.0f);

constexpr const char* kResetQuestion =
    "Really reset the settings to the defaults shipped with Kettrel for refractometer water calibration values?";

float CelsiusShown(float fahrenheit)
{
    return TemperatureToShown(fahrenheit, 0);
}

float CelsiusStored(float celsius)
{
    return ShownToTemperature(celsius, 0);
}

class SystemGaugePage : public SettingsBasePage {
public:
    SystemGaugePage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks, QWidget* owner)
        : SettingsBasePage(state, prompts, hooks, owner)
    {
        Ui::SystemGaugeDialog().setupUi(this);
        ShowAll();
        for (const int id : {kCalibrationFahrenheit, kCalibrationCelsius, kBrixFactor, kBrixWater, kZeissWater, kRiWater})
            OnPageSpin(id, [this, id](int direction) { Field(id, direction); });
        OnPageClick(kResetButton, [this] { ResetToDefaults(); });
        FinishOpening(kSlotSystemGaugeDialog, 415, kHelpTopic);
    }

protected:
    void RestoreSnapshot() override { RestoreInstrumentFields(Block(), Snapshot()); }

    void EditChanged(int ctrlId) override { Field(ctrlId, std::nullopt); }

private:
    // Reads a typed value, or steps it with the spin arrows.
    void Field(int ctrlId, std::optional<int> direction)
    {
        SettingsBlock& b = Block();
        const auto handle = [&](float& value, const FormField& limits, const Conversion& toShown = {},
                                const Conversion& toStored = {}) {
            return direction ? SpinValue(ctrlId, value, limits, *direction, toShown, toStored)
                             : ReadValue(ctrlId, value, limits, toShown, toStored);
        };
        switch (ctrlId) {
        case kCalibrationFahrenheit:
            if (handle(b.hydrometerCalibrationTemp, kFahrenheitLimits))
                ShowValue(kCalibrationCelsius, b.hydrometerCalibrationTemp, kCelsiusLimits.format, CelsiusShown);
            break;
        case kCalibrationCelsius:
            if (handle(b.hydrometerCalibrationTemp, kCelsiusLimits, CelsiusShown, CelsiusStored))
                ShowValue(kCalibrationFahrenheit, b.hydrometerCalibrationTemp, kFahrenheitLimits.format);
            break;
        case kBrixFactor: handle(b.brixFactor, kBrixFactorLimits); break;
        case kBrixWater: handle(b.brixWaterReading, kBrixWaterLimits); break;
        case kZeissWater: handle(b.zeissWaterReading, kZeissWaterLimits); break;
        case kRiWater: handle(b.riWater, kRiWaterLimits); break;
        default: break;
        }
    }

    void ShowAll()
    {
        const SettingsBlock& b = Block();
        ShowValue(kCalibrationFahrenheit, b.hydrometerCalibrationTemp, kFahrenheitLimits.format);
        ShowValue(kCalibrationCelsius, b.hydrometerCalibrationTemp, kCelsiusLimits.format, CelsiusShown);
        ShowValue(kBrixFactor, b.brixFactor, kBrixFactorLimits.format);
        ShowValue(kBrixWater, b.brixWaterReading, kBrixWaterLimits.format);
        ShowValue(kZeissWater, b.zeissWaterReading, kZeissWaterLimits.format);
        ShowValue(kRiWater, b.riWater, kRiWaterLimits.format);
    }

    void ResetToDefaults()
    {
        if (prompts_.Message(kResetQuestion, "Kettrel", MessageButtons::YesNoCancel, MessageIcon::Question) !=
            MessageAnswer::Yes)
            return;
        ResetInstrumentCalibration(Block());
        ShowAll();
    }
};

}  // namespace

bool RunInstrumentPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    return RunSettingsPage<SystemGaugePage>(state, prompts, owner, hooks);
}

}  // namespace kettrel
