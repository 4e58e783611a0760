#pragma once
// The water-usage record: the volumes and times of one brew from which the
// water it needs is computed (water/water_needed.h). The session file keeps
// one, and "WATER_USAGE.DAT" the default.
//
// Volumes are US gallons, weights US pounds and times minutes, whatever the
// display units are.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/field_codec.h"
#include "model/units.h"

namespace kettrel {

inline constexpr const char* kWaterUsageFileName = "WATER_USAGE.DAT";
inline constexpr std::size_t kWaterUsageSize = 60;

// Fifteen floats, in file order (4 bytes each from offset 0).
struct WaterUsageRecord {
    float spargeAmount = 0;     // sparge water heated
    float spargeDeadspace = 0;  // sparge water that never reaches the grain
    float spargeIntoMash = 0;   // derived: spargeAmount - spargeDeadspace
    float grainWeight = 0;      // pounds in the mash
    float mashWater = 0;
    float mashRatio = 0;        // quarts per pound
    float grainAbsorption = 0;  // derived: held back by the spent grain
    float topUpWater = 0;       // added straight to the kettle
    float lauterLosses = 0;
    float boilMinutes = 0;
    // Percent per hour, or gallons per hour with LiveSettings.evaporationAsVolume.
    float evaporationRate = 0;
    float kettleDeadspace = 0;
    float hopbackLoss = 0;
    float chillerLoss = 0;
    float otherLoss = 0;
};

// The water-needed window's entries take up to this in the unit shown.
// Stored, a volume is at most that many barrels in gallons; so is the
// evaporation rate, in gallons per hour or (smaller) percent per hour.
inline constexpr float kWaterUsageShownMax = 5000.0f;
inline constexpr Held<float> kWaterUsageGallonsHeld{0.0f, WidestGallons(kWaterUsageShownMax)};

// The record's fields in file order, serving its codec and the session
// file, which visits them in place. The figures a brewer types are held to
// their fields' range. The session window works out the grain, the mash
// water and the boil time again from the recipe when it opens, and, for a
// recipe that is not an extract one, the sparge into the mash and the grain
// absorption too (an extract recipe neither shows nor prints those two); so
// those are read as stored. The ratio is worked out again only when there is
// grain, and a grainless session shows and prints the stored one: it is held
// to what the tool's ratio field takes.
inline constexpr auto kWaterUsageFields = [](auto& io, auto& r) {
    io(r.spargeAmount, kWaterUsageGallonsHeld);
    io(r.spargeDeadspace, kWaterUsageGallonsHeld);
    io(r.spargeIntoMash, kAsStored);
    io(r.grainWeight, kAsStored);
    io(r.mashWater, kAsStored);
    io(r.mashRatio, Held<float>{0.0f, kWaterUsageShownMax});
    io(r.grainAbsorption, kAsStored);
    io(r.topUpWater, kWaterUsageGallonsHeld);
    io(r.lauterLosses, kWaterUsageGallonsHeld);
    io(r.boilMinutes, kAsStored);
    io(r.evaporationRate, kWaterUsageGallonsHeld);
    io(r.kettleDeadspace, kWaterUsageGallonsHeld);
    io(r.hopbackLoss, kWaterUsageGallonsHeld);
    io(r.chillerLoss, kWaterUsageGallonsHeld);
    io(r.otherLoss, kWaterUsageGallonsHeld);
};

std::vector<uint8_t> EncodeWaterUsage(const WaterUsageRecord& record);
// Replaces the record's first bytes.size() bytes (at most 60) and keeps the
// rest, as reading a short file does.
void OverlayWaterUsage(WaterUsageRecord& record, std::span<const uint8_t> bytes);

// Reads "WATER_USAGE.DAT" of the program folder into the record. A missing or
// unreadable file leaves the record as it is, silently; a short file fills
// only the leading bytes it holds; a long one gives its first 60.
void LoadWaterUsage(const std::string& programFolder, WaterUsageRecord& record);
// Replaces "WATER_USAGE.DAT" with the record; false when it could not be
// written, in which case the previous file is unchanged.
bool SaveWaterUsage(const std::string& programFolder, const WaterUsageRecord& record);

}  // namespace kettrel
