#include "model/water_usage.h"

#include <optional>

#include "base/field_codec.h"
#include "base/file_io.h"

namespace kettrel {

namespace {

constexpr auto kWaterUsageFields = [](auto& io, auto& r) {
    io(r.spargeAmount);
    io(r.spargeDeadspace);
    io(r.spargeIntoMash);
    io(r.grainWeight);
    io(r.mashWater);
    io(r.mashRatio);
    io(r.grainAbsorption);
    io(r.topUpWater);
    io(r.lauterLosses);
    io(r.boilMinutes);
    io(r.evaporationRate);
    io(r.kettleDeadspace);
    io(r.hopbackLoss);
    io(r.chillerLoss);
    io(r.otherLoss);
};
static_assert(FieldsSize<WaterUsageRecord>(kWaterUsageFields) == kWaterUsageSize);

}  // namespace

std::vector<uint8_t> EncodeWaterUsage(const WaterUsageRecord& record)
{
    return EncodeFields(record, kWaterUsageSize, kWaterUsageFields);
}

void OverlayWaterUsage(WaterUsageRecord& record, std::span<const uint8_t> bytes)
{
    OverlayFields(record, kWaterUsageSize, bytes, kWaterUsageFields);
}

void LoadWaterUsage(const std::string& programFolder, WaterUsageRecord& record)
{
    // Opened for reading only: a read-only file still loads.
    std::optional<std::vector<uint8_t>> bytes =
        ReadWholeFile(JoinPath(programFolder, kWaterUsageFileName), kWaterUsageSize);
    if (!bytes)
        return;
    if (bytes->size() > kWaterUsageSize)
        bytes->resize(kWaterUsageSize);
    OverlayWaterUsage(record, *bytes);
}

bool SaveWaterUsage(const std::string& programFolder, const WaterUsageRecord& record)
{
    return WriteFileSafely(JoinPath(programFolder, kWaterUsageFileName), EncodeWaterUsage(record));
}

}  // namespace kettrel
