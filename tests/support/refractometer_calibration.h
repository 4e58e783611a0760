#pragma once
// The refractometer calibration the settings start with: correction factor
// 1.04, water read as Zeiss 14.5, Brix 0 and RI 1.33299.

#include "model/settings.h"

namespace kettrel::testing {

inline void UseDefaultRefractometerCalibration(LiveSettings& live)
{
    live.brixFactor = 1.04f;
    live.zeissWaterReading = 14.5f;
    live.brixWaterReading = 0.0f;
    live.riWater = 1.33299f;
}

}  // namespace kettrel::testing
