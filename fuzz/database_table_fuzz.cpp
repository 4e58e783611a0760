// A database file through the loader of every table (count checks, short and
// long files, the malt yield recomputation) and back through the writer; the
// same bytes as a default data source for every parser and as a list line
// for every lookup.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "databases/database_tables.h"
#include "databases/default_data.h"
#include "model/settings.h"

namespace {

template <typename Record>
void Load(std::span<const uint8_t> bytes, kettrel::Database<Record>& db)
{
    using namespace kettrel;
    if (!db.live)
        AllocateDatabase(db);
    DecodeDatabaseFile(bytes, *db.live, "fuzz");
    if constexpr (std::is_same_v<Record, MaltRecord>)
        RecomputeMaltYields(*db.live);
    SnapshotDatabase(db);
    if (!DatabaseUnchanged(db))
        __builtin_trap();  // a table always equals its own snapshot
    if (EncodeDatabaseFile(*db.live).size() != DatabaseFileSize<Record>())
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    // The tables are large: allocated once for the whole run.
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
