#pragma once
// Shared by the mash tests: live settings holding the mash defaults, and a
// session as a mash owner that counts how often the mash asks it to follow.

#include <cstdint>

#include "base/byte_codec.h"
#include "mash/mash_state.h"
#include "model/settings.h"

namespace kettrel::testing {

// The settings as a fresh apply leaves them for the mash arithmetic.
inline LiveSettings MashSettings(uint8_t usFluid = 1)
{
    LiveSettings live;
    live.usFluidUnits = usFluid;
    live.fahrenheit = 1;
    live.grainHeatCapacity = 0.4f;
    live.mashVolumeFactor = 1.32f;
    live.mashWaterPerGrain = 1.0f;
    live.defaultGrainTemp = 80.6f;
    return live;
}

// A step of 5 ramp and 30 rest minutes in the default colours.
inline MashStepRecord MashStep(const char* name, uint8_t heatType, int32_t start, int32_t stop, int32_t heatTemp,
                               float ratio = 0.0f, float amount = 0.0f)
{
    MashStepRecord s;
    SetText(s.name, name);
    s.heatType = heatType;
    s.startTemp = start;
    s.stopTemp = stop;
    s.heatTemp = heatTemp;
    s.restMinutes = 30;
    s.stepMinutes = 5;
    s.ratio = ratio;
    s.amount = amount;
    s.rampColour = kDefaultMashRampColour;
    s.restColour = kDefaultMashRestColour;
    return s;
}

class CountingSessionOwner final : public MashOwner {
public:
    bool ForSession() const override { return true; }
    void MashRecalculated() override { ++calls; }
    int calls = 0;
};

}  // namespace kettrel::testing
