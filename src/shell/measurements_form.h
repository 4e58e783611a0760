#pragma once
// The measurements page of the settings without its window: system mode,
// American or metric units per kind of quantity, temperature scale, display
// precision, default sizes and increments. The sizes and increments are
// shown in the units the page's switches stand at, and shown again when a
// switch changes them; the wort size may be tied to the batch size.

#include <cstdint>

#include "shell/settings_form.h"

namespace kettrel {

class MeasurementsForm final : public SettingsForm {
public:
    struct Ctrl {
        static constexpr int BatchSize = 1090;
        static constexpr int WortSize = 1092;
        static constexpr int GrainIncrement = 1084;
        static constexpr int HopIncrement = 1086;
        static constexpr int BatchUnit = 1255;
        static constexpr int WortUnit = 1256;
        static constexpr int GrainUnit = 1257;
        static constexpr int HopUnit = 1258;
        static constexpr int WortLabel = 1486;
        static constexpr int WortLabelNote = 1487;
        static constexpr int WortEqualsBatch = 820;
        static constexpr int HomeBrewer = 828;
        static constexpr int ProfessionalBrewer = 829;
        static constexpr int FluidAmerican = 818;
        static constexpr int FluidMetric = 819;
        static constexpr int HopAmerican = 822;
        static constexpr int HopMetric = 823;
        static constexpr int GrainAmerican = 824;
        static constexpr int GrainMetric = 825;
        static constexpr int PressureAmerican = 826;
        static constexpr int PressureMetric = 827;
        static constexpr int Fahrenheit = 833;
        static constexpr int Celsius = 834;
        // By SettingsBlock.sgPrecision and platoPrecision.
        static constexpr int SgPrecision[3] = {1199, 1200, 1201};
        static constexpr int PlatoPrecision[3] = {1202, 1203, 1204};
    };
    static constexpr int32_t kHelpTopic = 60001;

    MeasurementsForm(SettingsBlock& block, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;

protected:
    void Restore(SettingsBlock& block, const SettingsBlock& snapshot) override;
    // With the wort size tied to the batch size, either size taken sets the
    // other.
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void ShowVolumes(FormUpdate& update);
    void ShowGrainIncrement(FormUpdate& update);
    void ShowHopIncrement(FormUpdate& update);
    void EnableWortSize(FormUpdate& update) const;
};

}  // namespace kettrel
