#pragma once
// Shared by the mash tests: live settings holding the mash defaults, and a
// session water follow-up that counts how often the mash asks for it.

#include <cstdint>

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

class CountingSessionWater : public SessionMashWater {
public:
    void MashRecalculated() override { ++calls; }
    int calls = 0;
};

}  // namespace kettrel::testing
