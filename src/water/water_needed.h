#pragma once
// How much water a brew day needs and how much wort reaches the fermenter:
// the default water-usage record (model/water_usage.h) in "WATER_USAGE.DAT",
// the grain absorption and the one computation that every water-needed
// window, the session and its reports share.
//
// Volumes are US gallons, weights US pounds and times minutes in the record and
// the results, whatever the display units are; only the window fields are
// converted.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/water_usage.h"

namespace kettrel {

struct CurrentRecipe;
struct LiveSettings;

// The results of the last computation, for whichever record it was made. Every
// computation overwrites what it computes and leaves the rest.
struct WaterNeededResults {
    float totalWater = 0;       // water to prepare for the whole brew
    float intoKettle = 0;       // before the boil
    float fromMash = 0;         // mash water less grain absorption
    float spargeIntoMash = 0;   // sparge water less the sparge deadspace
    float grainAbsorption = 0;
    float afterBoil = 0;
    float toChillers = 0;       // after the kettle and equipment losses
    float afterCooling = 0;     // into the fermenter
    float equipmentLosses = 0;  // kettle, hopback, chiller and other losses
};

// The controls of a water-needed window that a computation fills.
inline constexpr int32_t kCtrlSpargeIntoMash = 1067;
inline constexpr int32_t kCtrlGrainAbsorption = 2019;
inline constexpr int32_t kCtrlFromMash = 2022;
inline constexpr int32_t kCtrlMashWater = 2042;
inline constexpr int32_t kCtrlMashRatio = 2018;
inline constexpr int32_t kCtrlTotalWater = 2044;
inline constexpr int32_t kCtrlIntoKettle = 2025;
inline constexpr int32_t kCtrlAfterBoil = 2039;
inline constexpr int32_t kCtrlToChillers = 2041;
inline constexpr int32_t kCtrlAfterCooling = 2040;

// A window that shows the results: the computation writes its fields through
// this, in a fixed order, as SetFieldFloat shows a float.
class WaterNeededWindow {
public:
    virtual ~WaterNeededWindow() = default;
    virtual void ShowFloat(int32_t ctrlId, float value, const char* format) = 0;
};

// The session windows that follow the results: the efficiency page (7000),
// the pre-boil calculator (7002) and the water totals window (7004). Each is
// told after every computation; a receiver that is not open ignores its
// notice, and none may start another computation.
inline constexpr int32_t kNoticeWaterNeededToEfficiency = 7000;
inline constexpr int32_t kNoticeWaterNeededToPreBoil = 7002;
inline constexpr int32_t kNoticeWaterNeededToWaterTotals = 7004;

class WaterNeededReceivers {
public:
    virtual ~WaterNeededReceivers() = default;
    virtual void Notify(int32_t notice) = 0;
};

// Litres of mash water per kilogram of grain of the record, or 0 when there
// is no grain (or too little for the quotient to be a number).
float MetricMashRatio(const WaterUsageRecord& record);

// Gallons of water the grain of the record holds back, by the absorption
// rate setting (gallons per pound).
float GrainAbsorption(const WaterUsageRecord& record, const LiveSettings& live);

// The grain path's water: the record's spargeIntoMash and grainAbsorption
// refreshed, and the water it takes and brings into the kettle.
struct MashPathWater {
    float totalWater = 0;  // sparge, mash and top-up water
    float fromMash = 0;    // mash water less grain absorption
    float intoKettle = 0;  // before the boil, after the lauter losses
};
MashPathWater ComputeMashPathWater(WaterUsageRecord& record, const LiveSettings& live);

// The computation alone: `results` from the record, whose spargeIntoMash and
// grainAbsorption are refreshed on the grain path; without it only the
// top-up water goes into the kettle.
void ComputeWaterNeededResults(WaterUsageRecord& record, bool grainPath, const LiveSettings& live,
                               WaterNeededResults& results);

// What the brewer must change when the water runs out before the fermenter
// (a figure from the kettle on below 0): the sparge deadspace where its
// excess over the sparge alone empties the kettle; else, with the sparge
// counted as giving at least nothing, the first step that takes more than
// reaches it (the grain, the lauter tun, the boil, the equipment); and what
// to change, in place of a negative yield; nullptr when there is wort.
// `results` are a computation's on the path given.
const char* WaterShortfallText(const WaterNeededResults& results, bool grainPath);

// What a computation reads besides its record, and where it leaves its
// results.
struct WaterNeededParts {
    const LiveSettings& live;
    WaterNeededResults& results;
    // Its type decides whether there is a mash.
    const CurrentRecipe& recipe;
};

// Computes parts.results from the record and refreshes the record's
// spargeIntoMash and grainAbsorption. An extract recipe
// (parts.recipe.recipeType 2) has no mash unless forceGrain is set: only the
// top-up water goes into the kettle, and the mash figures of the record and
// the results keep their previous values.
//
// With a window, shows the figures in display units (`american` non-zero for
// gallons, else litres; barrels and hectolitres in professional mode); the
// mash water and the mash ratio are shown only when asked, so that the field
// the user is typing in is not rewritten. Then tells the receivers, when
// given. Nothing is clamped: negative results are shown as computed.
void ComputeWaterNeeded(const WaterNeededParts& parts, WaterNeededWindow* window, WaterUsageRecord& record,
                        uint8_t american, uint8_t forceGrain, uint8_t showMashWater, uint8_t showRatio,
                        WaterNeededReceivers* receivers = nullptr);

}  // namespace kettrel
