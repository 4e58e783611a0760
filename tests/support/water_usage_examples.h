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

// What the water-needed windows and the session's outputs say where the
// water runs out, by the stage it runs out at.
inline constexpr const char* kSpargeShortfall =
    "The sparge deadspace keeps more water than the sparge gives: add sparge water or lower that loss.";
inline constexpr const char* kGrainShortfall =
    "The grain absorbs more water than the mash and sparge give: add water or use less grain.";
inline constexpr const char* kLauterShortfall =
    "The lauter tun keeps more water than the mash and sparge give: add water or lower that loss.";
inline constexpr const char* kBoilShortfall =
    "The boil evaporates all the wort: add water, shorten the boil or lower the evaporation rate.";
inline constexpr const char* kLossesShortfall =
    "The kettle and equipment losses take all the wort: add water or lower the losses.";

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
