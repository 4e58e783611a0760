/*
 * Encodes, overlays, loads and saves the 60-byte water-usage record through its shared field
 * table, so the byte layout is kept in one place.
 */
#include "model/water_usage.h"

#include <optional>

#include "base/field_codec.h"
#include "base/file_io.h"

namespace kettrel {

// The build fails if the field table and the 60-byte size disagree.
static_assert(FieldsSize<WaterUsageRecord>(kWaterUsageFields) == kWaterUsageSize);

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
    // Anything past 60 bytes is cut here, so the overlay only ever sees the record's own bytes.
    if (bytes->size() > kWaterUsageSize)
        bytes->resize(kWaterUsageSize);
    OverlayWaterUsage(record, *bytes);
}

bool SaveWaterUsage(const std::string& programFolder, const WaterUsageRecord& record)
{
    return WriteFileSafely(JoinPath(programFolder, kWaterUsageFileName), EncodeWaterUsage(record));
}

}  // namespace kettrel
