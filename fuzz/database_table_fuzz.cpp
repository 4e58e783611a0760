// A database file through the loader of every table (count checks, short and
// long files, the malt yield recomputation): each slot the bytes hold whole
// past the records in use writes back as it was read, and each record in use
// writes what reads back the same. The same bytes as a default data source for
// every parser and as a list line for every lookup.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/byte_codec.h"
#include "databases/database_tables.h"
#include "databases/default_data.h"
#include "model/database_records.h"
#include "model/extract_yield.h"
#include "model/settings.h"

namespace {

using namespace kettrel;

void Encode(const MaltRecord& r, ByteWriter& out) { EncodeMaltRecord(r, out); }
void Encode(const HopRecord& r, ByteWriter& out) { EncodeHopRecord(r, out); }
void Encode(const YeastRecord& r, ByteWriter& out) { EncodeYeastRecord(r, out); }
void Encode(const WaterProfileRecord& r, ByteWriter& out) { EncodeWaterProfileRecord(r, out); }
void Encode(const ExtraRecord& r, ByteWriter& out) { EncodeExtraRecord(r, out); }
void Encode(const StyleRecord& r, ByteWriter& out) { EncodeStyleRecord(r, out); }

template <typename Record>
Record DecodeHeld(ByteReader& in)
{
    if constexpr (std::is_same_v<Record, MaltRecord>)
        return DecodeDatabaseMaltRecord(in);
    else if constexpr (std::is_same_v<Record, HopRecord>)
        return DecodeDatabaseHopRecord(in);
    else if constexpr (std::is_same_v<Record, YeastRecord>)
        return DecodeDatabaseYeastRecord(in);
    else if constexpr (std::is_same_v<Record, WaterProfileRecord>)
        return DecodeDatabaseWaterProfileRecord(in);
    else if constexpr (std::is_same_v<Record, ExtraRecord>)
        return DecodeDatabaseExtraRecord(in);
    else
        return DecodeDatabaseStyleRecord(in);
}

bool Equal(const MaltRecord& a, const MaltRecord& b) { return MaltRecordsEqual(a, b); }
bool Equal(const HopRecord& a, const HopRecord& b) { return HopRecordsEqual(a, b); }
bool Equal(const YeastRecord& a, const YeastRecord& b) { return YeastRecordsEqual(a, b); }
bool Equal(const WaterProfileRecord& a, const WaterProfileRecord& b) { return WaterProfileRecordsEqual(a, b); }
bool Equal(const ExtraRecord& a, const ExtraRecord& b) { return ExtraRecordsEqual(a, b); }
bool Equal(const StyleRecord& a, const StyleRecord& b) { return StyleRecordsEqual(a, b); }

template <typename Record>
void Load(std::span<const uint8_t> bytes, Database<Record>& db)
{
    constexpr std::size_t kRecordSize = (DatabaseFileSize<Record>() - kDatabaseCountSize) / kDatabaseSlotCount;
    if (!db.live)
        AllocateDatabase(db);
    DatabaseTable<Record>& table = *db.live;
    const DatabaseLoadResult result = DecodeDatabaseFile(bytes, table, "fuzz");

    const std::size_t whole =
        bytes.size() < kDatabaseCountSize
            ? 0
            : std::min<std::size_t>((bytes.size() - kDatabaseCountSize) / kRecordSize, kDatabaseSlotCount);
    if (table.count < 0 || static_cast<std::size_t>(table.count) > whole)
        __builtin_trap();  // a count the file cannot hold
    if (result.state == DatabaseFileState::Read && bytes.size() != DatabaseFileSize<Record>())
        __builtin_trap();  // a file cut short or too long is never taken as sound
    // The slots past the records in use write back unchanged; a record in
    // use is held on reading, and what it writes reads back the same.
    for (std::size_t i = 0; i < whole; ++i) {
        std::vector<uint8_t> again;
        again.reserve(kRecordSize);
        ByteWriter out(again);
        Encode(table.slots[i], out);
        if (static_cast<int32_t>(i) >= table.count) {
            if (!std::equal(again.begin(), again.end(), bytes.begin() + kDatabaseCountSize + i * kRecordSize))
                __builtin_trap();
            continue;
        }
        ByteReader in(again);
        const Record reread = DecodeHeld<Record>(in);
        std::vector<uint8_t> third;
        third.reserve(kRecordSize);
        ByteWriter out3(third);
        Encode(reread, out3);
        if (third != again)
            __builtin_trap();
    }

    if constexpr (std::is_same_v<Record, MaltRecord>)
        RecomputeMaltYields(table);
    // The change test compares with a snapshot copy: a record read from a
    // file, NaNs and all, always equals its own copy. (The whole-table test
    // compares all 1000 slots, most of them untouched by the input.)
    for (std::size_t i = 0; i < whole; ++i) {
        const Record copy = table.slots[i];
        if (!Equal(table.slots[i], copy))
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The tables are large: allocated once for the whole run. Each input
    // sets the count and the slots that it reaches, and nothing reads past them.
    static MaltDatabase malts;
    static HopDatabase hops;
    static YeastDatabase yeasts;
    static WaterProfileDatabase waters;
    static ExtraDatabase extras;
    static StyleDatabase styles;

    const std::span<const uint8_t> bytes(data, size);
    Load(bytes, malts);
    Load(bytes, hops);
    Load(bytes, yeasts);
    Load(bytes, waters);
    Load(bytes, extras);
    Load(bytes, styles);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ParseMaltData(text, "fuzz");
    (void)ParseHopData(text, "fuzz");
    (void)ParseYeastData(text, "fuzz");
    (void)ParseWaterProfileData(text, "fuzz");
    (void)ParseExtraData(text, "fuzz");
    (void)ParseStyleData(text, "fuzz");

    // A list line is at most a few hundred characters.
    const std::string_view line = text.substr(0, 512);
    LiveSettings live{};
    live.potentialUnit = size > 0 ? static_cast<uint8_t>(data[0] % 5) : 0;
    live.colourUnit = size > 1 ? static_cast<uint8_t>(data[1] % 3) : 0;
    (void)FindMaltByListLine(malts, line, false, live);
    (void)FindHopByListLine(hops, line, false);
    (void)FindYeastByListLine(yeasts, line, false);
    (void)FindWaterProfileByListLine(waters, line);
    (void)FindExtraByListLine(extras, line, false);
    (void)FindStyleByListLine(styles, line, false);
    (void)FindStyleByListLine(styles, line, true);  // no pick copy: nothing found
    return 0;
}
