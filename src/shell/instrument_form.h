#pragma once
// The instrument calibration page of the settings without its window: the
// hydrometer's calibration temperature (in Fahrenheit and Celsius at once),
// the Brix correction factor and the water readings of the three
// refractometer kinds, which a button resets to the shipped values.

#include <cstdint>

#include "shell/settings_form.h"

namespace kettrel {

class Prompts;

class InstrumentForm final : public SettingsForm {
public:
    struct Ctrl {
        static constexpr int CalibrationFahrenheit = 1080;
        static constexpr int CalibrationCelsius = 1082;
        static constexpr int BrixFactor = 1203;
        static constexpr int BrixWater = 1207;
        static constexpr int ZeissWater = 1205;
        static constexpr int RiWater = 1209;
        static constexpr int Reset = 4;
    };
    static constexpr int32_t kHelpTopic = 12006;

    InstrumentForm(SettingsBlock& block, const LiveSettings& live, Prompts& prompts);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;

protected:
    void Restore(SettingsBlock& block, const SettingsBlock& snapshot) override;
    // Either temperature shows the other.
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    Prompts& prompts_;
};

// The reset button's question.
inline constexpr const char* kInstrumentResetQuestion =
    "Really reset the settings to the defaults shipped with Kettrel for refractometer water calibration values?";

}  // namespace kettrel
