#pragma once
// For the water-needed tests: the brew of the worked example and receivers
// that keep the notices of each computation.

#include <cstdint>
#include <vector>

#include "model/water_usage.h"
#include "water/water_needed.h"

namespace kettrel::testing {

class RecordingReceivers : public WaterNeededReceivers {
public:
    void Notify(int32_t notice) override { notices.push_back(notice); }
    std::vector<int32_t> notices;
};

// 10 lb of grain in 3.125 gal of mash water, 4 gal of sparge water, a
// 60-minute boil at 10 percent an hour: 7.125 gal in all, 3.3 gal to the
// fermenter with 0.2 gal/lb absorption and 4 % shrinkage.
inline WaterUsageRecord ExampleBrew()
{
    WaterUsageRecord r;
    r.spargeAmount = 4.0f;
    r.spargeDeadspace = 0.5f;
    r.grainWeight = 10.0f;
    r.mashWater = 3.125f;
    r.mashRatio = 1.25f;
    r.topUpWater = 0.0f;
    r.lauterLosses = 0.25f;
    r.boilMinutes = 60.0f;
    r.evaporationRate = 10.0f;
    r.kettleDeadspace = 0.5f;
    return r;
}

}  // namespace kettrel::testing
