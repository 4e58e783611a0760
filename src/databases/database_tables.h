#pragma once
// The six ingredient and style databases in memory and in their files.
//
// A table is 1000 record slots and the count of slots in use; records 0 to
// count - 1 are the database in file order, and the slots from count on are
// ignored by every reader (they may hold records deleted earlier, which a
// save writes back as they are). A database file is the i32 count followed by
// all 1000 slots, whatever the count. A table is large (up to a megabyte), so
// it lives on the heap, allocated once for as long as its user needs it.
//
// A database holds the live table, the snapshot its maintenance dialog takes
// for the change test, and the separate pick copy the pick dialogs list from
// (the water profiles have none: their pick dialog reads the live table).
//
// Every load checks the file before trusting it: the count must lie within
// the slots the file actually holds. A missing file leaves the table empty
// without a word (a later save creates it); a damaged one yields what it
// holds validly and says what was wrong, so the caller can tell the user; a
// file that is there but cannot be read leaves the table empty and says so.
// Saves replace the file only once the new one is complete and answer
// whether they did.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "model/ingredient_records.h"

namespace kettrel {

struct LiveSettings;

inline constexpr int32_t kDatabaseSlotCount = 1000;
// New and Clone in the maintenance dialogs and the imports add a record only
// while the count is below this; the files still carry all 1000 slots.
inline constexpr int32_t kDatabaseRecordLimit = 999;

inline constexpr const char* kMaltDatabaseFileName = "MALT.DAT";
inline constexpr const char* kHopDatabaseFileName = "HOPS.DAT";
inline constexpr const char* kYeastDatabaseFileName = "YEAST.DAT";
inline constexpr const char* kWaterProfileDatabaseFileName = "WATER.DAT";
inline constexpr const char* kExtraDatabaseFileName = "EXTRA.DAT";
inline constexpr const char* kAhaStyleDatabaseFileName = "STYLES.DAT";
inline constexpr const char* kBjcpStyleDatabaseFileName = "STYLES.BJCP";

// The two style guides share one record layout; SettingsBlock.styleSetIsBjcp
// chooses between them (0 AHA, anything else BJCP).
enum class StyleSet : uint8_t { Aha, Bjcp };
inline StyleSet StyleSetOf(uint8_t styleSetIsBjcp) { return styleSetIsBjcp != 0 ? StyleSet::Bjcp : StyleSet::Aha; }
const char* StyleDatabaseFileName(StyleSet set);

template <typename Record>
struct DatabaseTable {
    int32_t count = 0;
    // Value-initialised: a new table's slots are all zero bytes.
    std::array<Record, kDatabaseSlotCount> slots{};

    // The slots in use: 0 to count - 1, with a count outside 0..1000 bounded.
    std::span<Record> Used() { return std::span<Record>(slots.data(), UsedCount()); }
    std::span<const Record> Used() const { return std::span<const Record>(slots.data(), UsedCount()); }
    std::size_t UsedCount() const
    {
        return count <= 0 ? 0 : count >= kDatabaseSlotCount ? kDatabaseSlotCount : static_cast<std::size_t>(count);
    }
};

using MaltTable = DatabaseTable<MaltRecord>;
using HopTable = DatabaseTable<HopRecord>;
using YeastTable = DatabaseTable<YeastRecord>;
using WaterProfileTable = DatabaseTable<WaterProfileRecord>;
using ExtraTable = DatabaseTable<ExtraRecord>;
using StyleTable = DatabaseTable<StyleRecord>;

// Each part is absent (null) until allocated and after it is freed.
template <typename Record>
struct Database {
    std::unique_ptr<DatabaseTable<Record>> live;
    std::unique_ptr<DatabaseTable<Record>> snapshot;
    std::unique_ptr<DatabaseTable<Record>> pick;
    // The file the live table was last read from or saved to, and its
    // version then: a save over that file replaces only that version.
    std::string versionPath;
    FileVersion fileVersion;
    // The live table was last read from a file that could not be read (a
    // folder in its place, no read permission): it holds nothing of it. A
    // table kept loaded for the run (the water profiles) is read again at
    // the next opening of its window, so that a file made readable since is
    // listed.
    bool unreadable = false;
};

using MaltDatabase = Database<MaltRecord>;
using HopDatabase = Database<HopRecord>;
using YeastDatabase = Database<YeastRecord>;
using WaterProfileDatabase = Database<WaterProfileRecord>;
using ExtraDatabase = Database<ExtraRecord>;
using StyleDatabase = Database<StyleRecord>;

// ---------------------------------------------------------------------------
// Database files.

inline constexpr std::size_t kDatabaseCountSize = 4;
template <typename Record>
constexpr std::size_t DatabaseFileSize();
template <> constexpr std::size_t DatabaseFileSize<MaltRecord>() { return 4 + 1000 * kMaltRecordSize; }
template <> constexpr std::size_t DatabaseFileSize<HopRecord>() { return 4 + 1000 * kHopRecordSize; }
template <> constexpr std::size_t DatabaseFileSize<YeastRecord>() { return 4 + 1000 * kYeastRecordSize; }
template <> constexpr std::size_t DatabaseFileSize<WaterProfileRecord>() { return 4 + 1000 * kWaterProfileRecordSize; }
template <> constexpr std::size_t DatabaseFileSize<ExtraRecord>() { return 4 + 1000 * kExtraRecordSize; }
template <> constexpr std::size_t DatabaseFileSize<StyleRecord>() { return 4 + 1000 * kStyleRecordSize; }

enum class DatabaseFileState : uint8_t {
    Read,        // the whole file, as it should be
    Missing,     // no file: the table is empty
    Damaged,     // the valid part was taken; `problem` says what was wrong
    Unreadable,  // something is there that gave no bytes (a folder, no read
                 // permission): the table is empty; `problem` says so
};

struct DatabaseLoadResult {
    DatabaseFileState state = DatabaseFileState::Read;
    std::string problem;  // one sentence naming the file, for a damaged or unreadable file
};

// The problems of damaged database files the user has been told about in
// this run. A damaged file is reported the first time it is read with that
// problem and not at every later read: the pick dialogs read their copy at
// every opening, and the maintenance dialogs read the file again to drop
// changes. A problem counts as told once its message was on the screen.
struct DatabaseProblemsReported {
    std::vector<std::string> problems;
};

class Prompts;
// Tells the user what was wrong with a damaged or unreadable file (caption
// "Kettrel", exclamation icon) unless this run already did; a whole or
// missing file says nothing. A message refused under another window's
// dialog is told at the next load.
void ReportDatabaseLoad(const DatabaseLoadResult& result, DatabaseProblemsReported& reported, Prompts& prompts);

// Why a list was not saved over its database file (`fileName`): the file
// changed since the list read it.
std::string DatabaseChangedSinceReadText(std::string_view fileName);
// Why a list was not saved over its database file: the file cannot be read
// (SaveDatabase's FileSave::Unreadable). `loadedUnreadable`: the list was
// loaded from it while it could not be read (Database::unreadable), and
// holds nothing of it.
std::string DatabaseUnreadableSaveText(std::string_view fileName, bool loadedUnreadable);

// The count and all 1000 slots, as a database file holds them.
template <typename Record>
std::vector<uint8_t> EncodeDatabaseFile(const DatabaseTable<Record>& table);

// Takes a database file's bytes into the table. The count is taken only when
// it lies within the records the bytes hold whole (otherwise it is bounded to
// them); each slot the bytes hold whole is replaced, the others keep what they
// held. Bytes that hold no count leave the table as it is with count 0. Malt
// yields are not touched here (see ReadDatabaseFile). `fileName` names the
// file in the problem text.
template <typename Record>
DatabaseLoadResult DecodeDatabaseFile(std::span<const uint8_t> bytes, DatabaseTable<Record>& table,
                                      std::string_view fileName);

// What a read of a file holding `bytes` leaves in the table:
// DecodeDatabaseFile, and for malt tables their yields recomputed
// (RecomputeMaltYields). A new program folder's databases are made through
// it, so that they hold what the program saves after reading them.
template <typename Record>
DatabaseLoadResult ReadDatabaseBytes(std::span<const uint8_t> bytes, DatabaseTable<Record>& table,
                                     std::string_view fileName);

// Reads the file at `path` into the table (ReadDatabaseBytes): a file that
// cannot be read leaves count 0 and the slots as they were (Missing when
// there is no file at all, else Unreadable).
template <typename Record>
DatabaseLoadResult ReadDatabaseFile(const std::string& path, DatabaseTable<Record>& table,
                                    FileVersion* version = nullptr);

// Writes the table to `path` through a temporary file; false, with the old
// file untouched, when it could not be written.
template <typename Record>
bool WriteDatabaseFile(const std::string& path, const DatabaseTable<Record>& table);

// RecomputeMaltYields (model/extract_yield.h) for the records in use.
void RecomputeMaltYields(MaltTable& table);

// ---------------------------------------------------------------------------
// The databases: allocation, load and save, snapshot and change test.
// `programFolder` is the program folder (empty: the current folder).

template <typename Record>
void AllocateDatabase(Database<Record>& database);  // live and snapshot, zero-filled
template <typename Record>
void FreeDatabase(Database<Record>& database);  // live and snapshot
template <typename Record>
void AllocatePickDatabase(Database<Record>& database);
template <typename Record>
void FreePickDatabase(Database<Record>& database);

// Live table from the file (allocated first when absent), and the file's
// version.
template <typename Record>
DatabaseLoadResult LoadDatabase(Database<Record>& database, const std::string& path);
// Pick copy from the file (allocated first when absent).
template <typename Record>
DatabaseLoadResult LoadPickDatabase(Database<Record>& database, const std::string& path);
// Writes the live table to `path`; over the file it was read from only
// while that is still the version read (ChangedSinceRead, nothing written,
// when it is not). Keeps the version written. NotWritten when the live
// table is absent or the file could not be written; Unreadable, nothing
// written, when `path` is the file the table was loaded from and it cannot
// be read now (a table that took nothing of it would replace the whole
// database; one read before knows nothing of what stands there now).
template <typename Record>
FileSave SaveDatabase(Database<Record>& database, const std::string& path);

// Copies the live count and slots into the snapshot (allocated when absent).
// Yeasts copy only the slots in use.
template <typename Record>
void SnapshotDatabase(Database<Record>& database);
// True when the live table equals the snapshot: the same count and every slot
// equal by the record equality (yeasts: only the slots in use). An absent
// table counts as empty.
template <typename Record>
bool DatabaseUnchanged(const Database<Record>& database);

// Record equality for the change test: every stored field, so that no edit
// is dropped without the question. Texts compare exactly up to their
// terminators (the bytes after one are no edit); numbers exactly, colours
// included, with two NaNs equal so a record always equals its own copy.
bool MaltRecordsEqual(const MaltRecord& a, const MaltRecord& b);
bool HopRecordsEqual(const HopRecord& a, const HopRecord& b);
bool YeastRecordsEqual(const YeastRecord& a, const YeastRecord& b);
bool WaterProfileRecordsEqual(const WaterProfileRecord& a, const WaterProfileRecord& b);
bool ExtraRecordsEqual(const ExtraRecord& a, const ExtraRecord& b);
bool StyleRecordsEqual(const StyleRecord& a, const StyleRecord& b);

// The database's file in the program folder.
std::string MaltDatabasePath(const std::string& programFolder);
std::string HopDatabasePath(const std::string& programFolder);
std::string YeastDatabasePath(const std::string& programFolder);
std::string WaterProfileDatabasePath(const std::string& programFolder);
std::string ExtraDatabasePath(const std::string& programFolder);
std::string StyleDatabasePath(const std::string& programFolder, StyleSet set);

// The named operations of each database.
inline void AllocateMaltDatabase(MaltDatabase& d) { AllocateDatabase(d); }
inline void FreeMaltDatabase(MaltDatabase& d) { FreeDatabase(d); }
inline DatabaseLoadResult LoadMaltDatabase(MaltDatabase& d, const std::string& folder) { return LoadDatabase(d, MaltDatabasePath(folder)); }
inline FileSave SaveMaltDatabase(MaltDatabase& d, const std::string& folder) { return SaveDatabase(d, MaltDatabasePath(folder)); }
inline void SnapshotMaltDatabase(MaltDatabase& d) { SnapshotDatabase(d); }
inline bool MaltDatabaseUnchanged(const MaltDatabase& d) { return DatabaseUnchanged(d); }
inline void AllocateMaltPickDatabase(MaltDatabase& d) { AllocatePickDatabase(d); }
inline void FreeMaltPickDatabase(MaltDatabase& d) { FreePickDatabase(d); }
inline DatabaseLoadResult LoadMaltPickDatabase(MaltDatabase& d, const std::string& folder) { return LoadPickDatabase(d, MaltDatabasePath(folder)); }

inline void AllocateHopDatabase(HopDatabase& d) { AllocateDatabase(d); }
inline void FreeHopDatabase(HopDatabase& d) { FreeDatabase(d); }
inline DatabaseLoadResult LoadHopDatabase(HopDatabase& d, const std::string& folder) { return LoadDatabase(d, HopDatabasePath(folder)); }
inline FileSave SaveHopDatabase(HopDatabase& d, const std::string& folder) { return SaveDatabase(d, HopDatabasePath(folder)); }
inline void SnapshotHopDatabase(HopDatabase& d) { SnapshotDatabase(d); }
inline bool HopDatabaseUnchanged(const HopDatabase& d) { return DatabaseUnchanged(d); }
inline void AllocateHopPickDatabase(HopDatabase& d) { AllocatePickDatabase(d); }
inline void FreeHopPickDatabase(HopDatabase& d) { FreePickDatabase(d); }
inline DatabaseLoadResult LoadHopPickDatabase(HopDatabase& d, const std::string& folder) { return LoadPickDatabase(d, HopDatabasePath(folder)); }

inline void AllocateYeastDatabase(YeastDatabase& d) { AllocateDatabase(d); }
inline void FreeYeastDatabase(YeastDatabase& d) { FreeDatabase(d); }
inline DatabaseLoadResult LoadYeastDatabase(YeastDatabase& d, const std::string& folder) { return LoadDatabase(d, YeastDatabasePath(folder)); }
inline FileSave SaveYeastDatabase(YeastDatabase& d, const std::string& folder) { return SaveDatabase(d, YeastDatabasePath(folder)); }
inline void SnapshotYeastDatabase(YeastDatabase& d) { SnapshotDatabase(d); }
inline bool YeastDatabaseUnchanged(const YeastDatabase& d) { return DatabaseUnchanged(d); }
inline void AllocateYeastPickDatabase(YeastDatabase& d) { AllocatePickDatabase(d); }
inline void FreeYeastPickDatabase(YeastDatabase& d) { FreePickDatabase(d); }
inline DatabaseLoadResult LoadYeastPickDatabase(YeastDatabase& d, const std::string& folder) { return LoadPickDatabase(d, YeastDatabasePath(folder)); }

// The water profiles have no pick copy.
inline void AllocateWaterProfileDatabase(WaterProfileDatabase& d) { AllocateDatabase(d); }
inline void FreeWaterProfileDatabase(WaterProfileDatabase& d) { FreeDatabase(d); }
inline DatabaseLoadResult LoadWaterProfileDatabase(WaterProfileDatabase& d, const std::string& folder) { return LoadDatabase(d, WaterProfileDatabasePath(folder)); }
inline FileSave SaveWaterProfileDatabase(WaterProfileDatabase& d, const std::string& folder) { return SaveDatabase(d, WaterProfileDatabasePath(folder)); }
inline void SnapshotWaterProfileDatabase(WaterProfileDatabase& d) { SnapshotDatabase(d); }
inline bool WaterProfileDatabaseUnchanged(const WaterProfileDatabase& d) { return DatabaseUnchanged(d); }

inline void AllocateExtraDatabase(ExtraDatabase& d) { AllocateDatabase(d); }
inline void FreeExtraDatabase(ExtraDatabase& d) { FreeDatabase(d); }
inline DatabaseLoadResult LoadExtraDatabase(ExtraDatabase& d, const std::string& folder) { return LoadDatabase(d, ExtraDatabasePath(folder)); }
inline FileSave SaveExtraDatabase(ExtraDatabase& d, const std::string& folder) { return SaveDatabase(d, ExtraDatabasePath(folder)); }
inline void SnapshotExtraDatabase(ExtraDatabase& d) { SnapshotDatabase(d); }
inline bool ExtraDatabaseUnchanged(const ExtraDatabase& d) { return DatabaseUnchanged(d); }
inline void AllocateExtraPickDatabase(ExtraDatabase& d) { AllocatePickDatabase(d); }
inline void FreeExtraPickDatabase(ExtraDatabase& d) { FreePickDatabase(d); }
inline DatabaseLoadResult LoadExtraPickDatabase(ExtraDatabase& d, const std::string& folder) { return LoadPickDatabase(d, ExtraDatabasePath(folder)); }

// The style set is the one in effect when the load or save runs: switching it
// between a load and a save writes the table into the other set's file.
inline void AllocateStyleDatabase(StyleDatabase& d) { AllocateDatabase(d); }
inline void FreeStyleDatabase(StyleDatabase& d) { FreeDatabase(d); }
inline DatabaseLoadResult LoadStyleDatabase(StyleDatabase& d, const std::string& folder, StyleSet set) { return LoadDatabase(d, StyleDatabasePath(folder, set)); }
inline FileSave SaveStyleDatabase(StyleDatabase& d, const std::string& folder, StyleSet set) { return SaveDatabase(d, StyleDatabasePath(folder, set)); }
inline void SnapshotStyleDatabase(StyleDatabase& d) { SnapshotDatabase(d); }
inline bool StyleDatabaseUnchanged(const StyleDatabase& d) { return DatabaseUnchanged(d); }
inline void AllocateStylePickDatabase(StyleDatabase& d) { AllocatePickDatabase(d); }
inline void FreeStylePickDatabase(StyleDatabase& d) { FreePickDatabase(d); }
inline DatabaseLoadResult LoadStylePickDatabase(StyleDatabase& d, const std::string& folder, StyleSet set) { return LoadPickDatabase(d, StyleDatabasePath(folder, set)); }

// ---------------------------------------------------------------------------
// Finding the record a list line shows (the list lines are tab-separated, as
// the database lists build them). The search runs over the records in use of
// the pick copy when `inPickCopy` is set, else of the live table, and gives
// the index of the first record that matches, or -1 (also for an empty line
// or an absent table).
//
// A malt matches on name and origin, on the potential as shown in the
// potential unit and on the colour as shown in the colour unit; a hop on
// name, origin, form and alpha; a yeast on lab, catalogue number, name, type
// and package; a water profile on its name (trailing blanks of the line's
// name ignored); an extra on name and type; a style on category name, style
// name and type (a type text outside the list matches nothing).
int32_t FindMaltByListLine(const MaltDatabase& database, std::string_view line, bool inPickCopy,
                           const LiveSettings& live);
int32_t FindHopByListLine(const HopDatabase& database, std::string_view line, bool inPickCopy);
int32_t FindYeastByListLine(const YeastDatabase& database, std::string_view line, bool inPickCopy);
int32_t FindWaterProfileByListLine(const WaterProfileDatabase& database, std::string_view line);
int32_t FindExtraByListLine(const ExtraDatabase& database, std::string_view line, bool inPickCopy);
int32_t FindStyleByListLine(const StyleDatabase& database, std::string_view line, bool inPickCopy);

}  // namespace kettrel
