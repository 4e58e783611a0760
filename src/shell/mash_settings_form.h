#pragma once
// The mash page of the settings without its window: mash tun and grain
// constants, evaporation, default mash type and decoction ratios, shown in
// the units of the block as the page opened. The heat capacity and the
// decoction ratios are stored in thousandths and edited here as fractions,
// written back on OK.

#include <cstdint>

#include "shell/settings_form.h"

namespace kettrel {

class MashSettingsForm final : public SettingsForm {
public:
    struct Ctrl {
        static constexpr int WaterRatio = 1080;
        static constexpr int TunThermalMass = 1078;
        static constexpr int GrainTemp = 1584;
        static constexpr int GrainAbsorption = 1098;
        static constexpr int CoolingShrinkage = 1084;
        static constexpr int MashVolumeFactor = 1100;
        static constexpr int HeatCapacity = 1086;
        static constexpr int ThickRatio = 1082;
        static constexpr int MediumRatio = 1083;
        static constexpr int ThinRatio = 1588;
        static constexpr int RatioLabel = 1228;
        static constexpr int VolumeFactorLabel = 1793;
        static constexpr int VolumeFactorUnit = 1232;
        static constexpr int DecoctionNote = 1687;
        static constexpr int AbsorptionUnit = 1231;
        static constexpr int GrainTempUnit = 1688;
        static constexpr int Simple = 814;
        static constexpr int Complex = 815;
        static constexpr int EvaporationPercent = 826;
        static constexpr int EvaporationVolume = 827;
    };
    static constexpr int32_t kHelpTopic = 60002;

    MashSettingsForm(SettingsBlock& block, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // Writes the heat capacity and the decoction ratios back in thousandths.
    FormUpdate Ok() override;

protected:
    void Restore(SettingsBlock& block, const SettingsBlock& snapshot) override;
    // The shrinkage and the volume factor keep their limits; a spun grain
    // absorption stays at least 0.05 gallons per pound.
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    const uint8_t american_;
    const uint8_t fahrenheit_;
    float heatCapacity_;
    float thickRatio_;
    float mediumRatio_;
    float thinRatio_;
};

}  // namespace kettrel
