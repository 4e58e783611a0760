/*
 * Checks how the six database tables are loaded, saved, allocated, snapshotted and compared, and
 * how a record is found again from the text of its list line. Kind<R> gives each record type its
 * file name and file size: four count bytes, then 1000 fixed-size slots. This lets typed tests run
 * one body over all six types. Test files are built from a count and patterned bytes, then cut
 * short or lengthened to exercise DecodeDatabaseFile on damage. A Database groups live and
 * snapshot tables that are allocated and freed together, plus a pick table with its own allocate
 * and free; saving a table that was never allocated fails.
 */
#include "databases/database_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <type_traits>

#include "base/file_io.h"
#include "base/numeric.h"
#include "model/extract_yield.h"
#include "model/settings.h"
#include "support/byte_layout.h"
#include "support/temp_folder.h"
#include "support/test_names.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::PatternBytes;
using testing::TempFolder;
using testing::TextField;

// ---- Properties the six databases share -----------------------------------

template <typename R>
struct Kind;
// kBytes is 4 plus 1000 records, so a malt record is (521004 - 4) / 1000 = 521 bytes; the record
// tests derive the record size the same way.
template <> struct Kind<MaltRecord> {
    static constexpr const char* kFile = "MALT.DAT";
    static constexpr std::size_t kBytes = 521004;
};
template <> struct Kind<HopRecord> {
    static constexpr const char* kFile = "HOPS.DAT";
    static constexpr std::size_t kBytes = 614004;
};
template <> struct Kind<YeastRecord> {
    static constexpr const char* kFile = "YEAST.DAT";
    static constexpr std::size_t kBytes = 468004;
};
template <> struct Kind<WaterProfileRecord> {
    static constexpr const char* kFile = "WATER.DAT";
    static constexpr std::size_t kBytes = 222004;
};
template <> struct Kind<ExtraRecord> {
    static constexpr const char* kFile = "EXTRA.DAT";
    static constexpr std::size_t kBytes = 577004;
};
template <> struct Kind<StyleRecord> {
    static constexpr const char* kFile = "STYLES.DAT";
    static constexpr std::size_t kBytes = 1031004;
};

// The count, as the four bytes that ByteWriter writes for an int32.
std::vector<uint8_t> CountBytes(int32_t count)
{
    std::vector<uint8_t> bytes;
    ByteWriter(bytes).I32(count);
    return bytes;
}

// A database file whose slots hold patterned bytes: texts with bytes after
// their terminators (or none), enumerations out of range, NaN patterns.
template <typename R>
std::vector<uint8_t> PatternedFile(int32_t count, uint32_t seed, std::size_t size = Kind<R>::kBytes)
{
    // size defaults to a whole database file and the damaged-file cases pass other sizes; the body
    // always fills size - 4 bytes, so size must be at least 4.
    std::vector<uint8_t> bytes = CountBytes(count);
    const std::vector<uint8_t> body = PatternBytes(size - 4, seed);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

template <typename R>
class DatabaseFile : public ::testing::Test {};
using AllRecords = ::testing::Types<MaltRecord, HopRecord, YeastRecord, WaterProfileRecord, ExtraRecord, StyleRecord>;
struct RecordNames {
    template <typename R>
    static std::string GetName(int i)
    {
        // Names listed in the order of AllRecords; the index gtest passes picks one by position.
        static const char* const names[] = {"Malt", "Hop", "Yeast", "WaterProfile", "Extra", "Style"};
        return names[i];
    }
};
TYPED_TEST_SUITE(DatabaseFile, AllRecords, RecordNames);

TYPED_TEST(DatabaseFile, AnEmptyTableSavesAZeroCountAndAllSlots)
{
    TempFolder tmp;
    Database<TypeParam> db;
    AllocateDatabase(db);
    const std::string path = tmp.File(Kind<TypeParam>::kFile);
    ASSERT_EQ(SaveDatabase(db, path), FileSave::Saved);
    // An empty allocated table encodes to a zero count and 1000 zeroed slots: the full file size,
    // with every byte zero.
    EXPECT_EQ(ReadWholeFile(path), std::vector<uint8_t>(Kind<TypeParam>::kBytes, 0));
}

// Every byte survives a load and a save: the slots past the count (records
// deleted earlier) as they were, and the records in use as their first load
// left them (their figures held to their fields, the bytes after the texts'
// terminators kept), which a second load and save keep exactly. Malt loads
// recompute the yields of the records in use, so their file keeps only the
// slots from the count on (tested with the yields below).
TYPED_TEST(DatabaseFile, LoadThenSaveKeepsEveryByte)
{
    TempFolder tmp;
    const std::string path = tmp.File(Kind<TypeParam>::kFile);
    // Malt loads recompute the yields of the records in use, so malt keeps a count of 0 and all
    // its slots must survive byte for byte.
    const int32_t count = std::is_same_v<TypeParam, MaltRecord> ? 0 : 3;
    const std::vector<uint8_t> original = PatternedFile<TypeParam>(count, 7);
    ASSERT_TRUE(WriteFileSafely(path, original));
    const auto loadAndSave = [&tmp, count](const std::string& from, const std::string& to) {
        // Each round trip allocates a fresh database, so nothing carries over from the previous
        // load.
        Database<TypeParam> db;
        AllocateDatabase(db);
        const DatabaseLoadResult loaded = LoadDatabase(db, from);
        EXPECT_EQ(loaded.state, DatabaseFileState::Read) << loaded.problem;
        EXPECT_EQ(db.live->count, count);
        EXPECT_EQ(SaveDatabase(db, tmp.File(to)), FileSave::Saved);
        return ReadWholeFile(tmp.File(to)).value_or(std::vector<uint8_t>{});
    };
    const std::vector<uint8_t> first = loadAndSave(path, "first");
    ASSERT_EQ(first.size(), original.size());
    // The offset of the first slot past the count: for hops, 4 + 3 x 614 = 1846. From there on,
    // the saved file must equal the patterned original.
    const std::size_t unused = 4 + count * (Kind<TypeParam>::kBytes - 4) / 1000;
    EXPECT_TRUE(std::equal(first.begin() + static_cast<std::ptrdiff_t>(unused), first.end(),
                           original.begin() + static_cast<std::ptrdiff_t>(unused)));
    // The first load may change the records in use, but a second load and save must reproduce the
    // first save exactly.
    EXPECT_EQ(loadAndSave(tmp.File("first"), "second"), first);
}

TYPED_TEST(DatabaseFile, AMissingFileLeavesTheTableEmptyWithoutAProblem)
{
    TempFolder tmp;
    Database<TypeParam> db;
    AllocateDatabase(db);
    // A nonzero count before the load shows that a missing file resets it to 0.
    db.live->count = 12;
    const DatabaseLoadResult result = LoadDatabase(db, tmp.File(Kind<TypeParam>::kFile));
    EXPECT_EQ(result.state, DatabaseFileState::Missing);
    EXPECT_TRUE(result.problem.empty());
    EXPECT_EQ(db.live->count, 0);
}

// ---- Damaged files ------------------------------------------------------

struct DamagedCase {
    const char* what;
    // The count written in the file's first four bytes.
    int32_t storedCount;
    std::size_t fileBytes;  // of a water file: 4 + n x 222 (+ part of a record)
    // The count the decode must leave in the table.
    int32_t loadedCount;
    // How many slots, from slot 0 on, the decode must overwrite; the rest must keep their filler.
    std::size_t slotsReplaced;
};

// Lets gtest print a case by its description.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }

class DamagedWaterFile : public ::testing::TestWithParam<DamagedCase> {};

// A damaged file yields what it validly holds, names the file in its report
// and never reads past its end (the sanitizer build checks that). Slots the
// file does not hold keep what they held.
TEST_P(DamagedWaterFile, LoadsWhatIsValidAndSaysSo)
{
    const DamagedCase c = GetParam();
    // The file is built with at least 4 bytes so that size - 4 cannot wrap around; resize then
    // trims it to fileBytes, which is 0 to 3 for the shortest cases.
    std::vector<uint8_t> bytes = PatternedFile<WaterProfileRecord>(c.storedCount, 3, std::max<std::size_t>(c.fileBytes, 4));
    bytes.resize(c.fileBytes);

    auto table = std::make_unique<WaterProfileTable>();
    const WaterProfileRecord kept = [] {
        WaterProfileRecord r;
        SetText(r.name, "kept");
        return r;
    }();
    // Every slot starts named kept, so a slot still named kept after the decode is one the file
    // did not reach.
    table->slots.fill(kept);
    const DatabaseLoadResult result = DecodeDatabaseFile(std::span<const uint8_t>(bytes), *table, "WATER.DAT");

    EXPECT_EQ(result.state, DatabaseFileState::Damaged);
    EXPECT_NE(result.problem.find("WATER.DAT"), std::string::npos) << result.problem;
    EXPECT_EQ(table->count, c.loadedCount);
    for (std::size_t i = 0; i < kDatabaseSlotCount; ++i) {
        const bool replaced = i < c.slotsReplaced;
        // Slots 0 to slotsReplaced - 1 must hold file data, and every later slot the filler.
        EXPECT_EQ(TextOf(table->slots[i].name) == "kept", !replaced) << "slot " << i;
    }
}

// Trace: with 4 + 3 x 222 + 100 bytes and a stored count of 5, three whole records are copied and
// the partial fourth is not, so the count drops to 3. With a stored count of 2 and three whole
// records, all three are copied but the count stays 2. A negative count loads 0 records yet still
// copies all 1000 slots, and a count of 5000 is held to 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedWaterFile,
    ::testing::Values(DamagedCase{"empty", 0, 0, 0, 0}, DamagedCase{"no whole count", 0, 3, 0, 0},
                      DamagedCase{"count only", 2, 4, 0, 0},
                      DamagedCase{"count past the records held", 5, 4 + 3 * 222 + 100, 3, 3},
                      DamagedCase{"short but count within", 2, 4 + 3 * 222, 2, 3},
                      DamagedCase{"negative count", -1, 222004, 0, 1000},
                      DamagedCase{"count beyond the slots", 5000, 222004, 1000, 1000},
                      DamagedCase{"longer than a database file", 4, 222004 + 17, 4, 1000}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) {
        // Gives each case a test name built from its description.
        return testing::TestNameOf(info.param.what);
    });

TEST(DatabaseFile, AFullFileWithACountOf1000IsSound)
{
    auto table = std::make_unique<HopTable>();
    const std::vector<uint8_t> bytes = PatternedFile<HopRecord>(1000, 5);
    const DatabaseLoadResult result = DecodeDatabaseFile(std::span<const uint8_t>(bytes), *table, "HOPS.DAT");
    // A count of exactly 1000 on a full-length file reads as sound: the bound includes the last
    // slot.
    EXPECT_EQ(result.state, DatabaseFileState::Read) << result.problem;
    EXPECT_EQ(table->count, 1000);
}

TEST(DatabaseFile, ASaveThatCannotWriteSaysSoAndAnAbsentTableIsNotSaved)
{
    TempFolder tmp;
    MaltDatabase db;
    // A malt save takes the folder and names the file itself; with no table allocated it fails and
    // writes nothing.
    EXPECT_NE(SaveMaltDatabase(db, tmp.Path()), FileSave::Saved);  // never allocated
    EXPECT_FALSE(FileExists(tmp.File("MALT.DAT")));

    AllocateMaltDatabase(db);
    // A folder that does not exist makes the save fail.
    EXPECT_NE(SaveMaltDatabase(db, tmp.File("no-such-folder")), FileSave::Saved);
    ASSERT_EQ(SaveMaltDatabase(db, tmp.Path()), FileSave::Saved);
    EXPECT_TRUE(FileExists(tmp.File("MALT.DAT")));
}

TEST(DatabaseFile, EachDatabaseUsesItsFileInTheProgramFolder)
{
    TempFolder tmp;
    // A folder path that ends in a slash works as well.
    const std::string folder = tmp.Path() + "/";
    MaltDatabase malts;
    HopDatabase hops;
    YeastDatabase yeasts;
    WaterProfileDatabase waters;
    ExtraDatabase extras;
    AllocateMaltDatabase(malts);
    AllocateHopDatabase(hops);
    AllocateYeastDatabase(yeasts);
    AllocateWaterProfileDatabase(waters);
    AllocateExtraDatabase(extras);
    ASSERT_EQ(SaveMaltDatabase(malts, folder), FileSave::Saved);
    ASSERT_EQ(SaveHopDatabase(hops, folder), FileSave::Saved);
    ASSERT_EQ(SaveYeastDatabase(yeasts, folder), FileSave::Saved);
    ASSERT_EQ(SaveWaterProfileDatabase(waters, folder), FileSave::Saved);
    ASSERT_EQ(SaveExtraDatabase(extras, folder), FileSave::Saved);
    for (const char* name : {"MALT.DAT", "HOPS.DAT", "YEAST.DAT", "WATER.DAT", "EXTRA.DAT"})
        EXPECT_TRUE(FileExists(folder + name)) << name;
}

// The style set in effect when a load or save runs picks the file, so
// switching between them writes the table into the other set's file.
TEST(DatabaseFile, TheStyleSetPicksTheStyleFile)
{
    TempFolder tmp;
    StyleDatabase styles;
    AllocateStyleDatabase(styles);
    styles.live->count = 1;
    SetText(styles.live->slots[0].styleName, "Tripel");
    // StyleSetOf(0) saves to STYLES.DAT and creates no STYLES.BJCP.
    ASSERT_EQ(SaveStyleDatabase(styles, tmp.Path(), StyleSetOf(0)), FileSave::Saved);
    EXPECT_TRUE(FileExists(tmp.File("STYLES.DAT")));
    EXPECT_FALSE(FileExists(tmp.File("STYLES.BJCP")));

    FreeStyleDatabase(styles);
    AllocateStyleDatabase(styles);
    // Loading with StyleSet::Aha reads back the file just saved under set 0.
    ASSERT_EQ(LoadStyleDatabase(styles, tmp.Path(), StyleSet::Aha).state, DatabaseFileState::Read);
    // Saved under set 1, the table lands in the file that a load for StyleSet::Bjcp then reads
    // into the pick table.
    ASSERT_EQ(SaveStyleDatabase(styles, tmp.Path(), StyleSetOf(1)), FileSave::Saved);
    StyleDatabase pick;
    AllocateStylePickDatabase(pick);
    ASSERT_EQ(LoadStylePickDatabase(pick, tmp.Path(), StyleSet::Bjcp).state, DatabaseFileState::Read);
    EXPECT_EQ(pick.pick->count, 1);
    EXPECT_EQ(TextOf(pick.pick->slots[0].styleName), "Tripel");
    EXPECT_EQ(pick.live, nullptr);  // the pick copy leaves the live table alone
}

TEST(DatabaseFile, AllocationGivesZeroedStorageAndFreeingReleasesIt)
{
    HopDatabase db;
    // Freeing tables that were never allocated does nothing.
    FreeHopDatabase(db);  // freeing what is absent does nothing
    FreeHopPickDatabase(db);
    AllocateHopDatabase(db);
    AllocateHopPickDatabase(db);
    ASSERT_TRUE(db.live && db.snapshot && db.pick);
    EXPECT_EQ(db.live->count, 0);
    EXPECT_EQ(EncodeDatabaseFile(*db.live), std::vector<uint8_t>(614004, 0));
    FreeHopDatabase(db);
    // Freeing the database releases live and snapshot together and leaves the pick table, which
    // has its own free.
    EXPECT_FALSE(db.live || db.snapshot);
    EXPECT_TRUE(db.pick);
    FreeHopPickDatabase(db);
    EXPECT_FALSE(db.pick);
}

// ---- Malt yields on load --------------------------------------------------

MaltRecord Malt(float potential, float fine, float coarse, float moisture = 9.0f)
{
    // A grain malt named Pale with the given potential, yields and moisture; every other field
    // keeps its default.
    MaltRecord m;
    SetText(m.name, "Pale");
    m.type = kMaltTypeGrain;
    m.potential = potential;
    m.fineGrindYield = fine;
    m.coarseGrindYield = coarse;
    m.moisture = moisture;
    return m;
}

// Rounds to hundredths so that yields compare to two decimals.
double Hundredths(float x) { return std::round(static_cast<double>(x) * 100.0) / 100.0; }

TEST(MaltYields, WithoutACoarseYieldTheMoistureBecomes4AndTheYieldsFollowThePotential)
{
    // Trace: a coarse yield of 0 sets moisture to 4, the fine yield follows the potential (80.07
    // for 1.037), and the coarse yield sits 1.5 below it (78.57).
    MaltRecord m = Malt(1.037f, 0.0f, 0.0f);
    RecomputeMaltYields(m);
    EXPECT_EQ(m.moisture, 4.0f);
    EXPECT_DOUBLE_EQ(Hundredths(m.fineGrindYield), 80.07);
    EXPECT_DOUBLE_EQ(Hundredths(m.coarseGrindYield), 78.57);

    // No cap at 100 on this path.
    MaltRecord strong = Malt(1.050f, 5.0f, 0.0f);
    RecomputeMaltYields(strong);
    // A potential of 1.050 drives the fine yield past 100 and it is left there, with coarse still
    // 1.5 below.
    EXPECT_GT(strong.fineGrindYield, 100.0f);
    EXPECT_FLOAT_EQ(strong.coarseGrindYield, strong.fineGrindYield - 1.5f);
}

TEST(MaltYields, WithACoarseYieldTheDifferenceSurvives)
{
    MaltRecord m = Malt(1.046f, 90.0f, 88.0f);
    RecomputeMaltYields(m);
    // With a coarse yield present, fine is recomputed from the potential, the old gap of 90 - 88 =
    // 2 is kept below it, and moisture stays 9.
    EXPECT_EQ(m.fineGrindYield, ExtractYieldPercent(1.046f));
    EXPECT_FLOAT_EQ(m.coarseGrindYield, m.fineGrindYield - 2.0f);
    EXPECT_EQ(m.moisture, 9.0f);

    // A coarse yield above the fine one keeps the size of the gap, below.
    MaltRecord odd = Malt(1.036f, 70.0f, 73.0f);
    RecomputeMaltYields(odd);
    // Trace: fine 70 and coarse 73 give a gap of size 3, and the new coarse yield lands 3 below
    // the new fine one.
    EXPECT_FLOAT_EQ(odd.coarseGrindYield, odd.fineGrindYield - 3.0f);
}

TEST(MaltYields, TheLoadRecomputesOnlyTheRecordsInUse)
{
    TempFolder tmp;
    auto table = std::make_unique<MaltTable>();
    table->count = 1;
    table->slots[0] = Malt(1.037f, 0.0f, 0.0f);
    table->slots[1] = Malt(1.037f, 0.0f, 0.0f);  // deleted earlier: left as it is
    ASSERT_TRUE(WriteDatabaseFile(tmp.File("MALT.DAT"), *table));

    MaltDatabase db;
    AllocateMaltDatabase(db);
    AllocateMaltPickDatabase(db);
    ASSERT_EQ(LoadMaltDatabase(db, tmp.Path()).state, DatabaseFileState::Read);
    ASSERT_EQ(LoadMaltPickDatabase(db, tmp.Path()).state, DatabaseFileState::Read);
    // Both the live and the pick load recompute slot 0, and both leave slot 1, past the count,
    // with moisture 9 and fine yield 0.
    for (const MaltTable* t : {db.live.get(), db.pick.get()}) {
        EXPECT_EQ(t->slots[0].moisture, 4.0f);
        EXPECT_DOUBLE_EQ(Hundredths(t->slots[0].fineGrindYield), 80.07);
        EXPECT_EQ(t->slots[1].moisture, 9.0f);
        EXPECT_EQ(t->slots[1].fineGrindYield, 0.0f);
    }
}

// ---- Snapshot and change test ---------------------------------------------

template <typename R>
Database<R> WithSnapshot(const R& record, int32_t count = 1)
{
    // Puts the record in slot 0 with the given count and snapshots the whole database, so its
    // Unchanged test starts out true.
    Database<R> db;
    AllocateDatabase(db);
    db.live->count = count;
    db.live->slots[0] = record;
    SnapshotDatabase(db);
    return db;
}

// One overloaded name so that the typed test can reach each type's own equality function.
bool RecordsEqual(const MaltRecord& a, const MaltRecord& b) { return MaltRecordsEqual(a, b); }
bool RecordsEqual(const HopRecord& a, const HopRecord& b) { return HopRecordsEqual(a, b); }
bool RecordsEqual(const YeastRecord& a, const YeastRecord& b) { return YeastRecordsEqual(a, b); }
bool RecordsEqual(const WaterProfileRecord& a, const WaterProfileRecord& b) { return WaterProfileRecordsEqual(a, b); }
bool RecordsEqual(const ExtraRecord& a, const ExtraRecord& b) { return ExtraRecordsEqual(a, b); }
bool RecordsEqual(const StyleRecord& a, const StyleRecord& b) { return StyleRecordsEqual(a, b); }

template <typename R>
class RecordChange : public ::testing::Test {};
TYPED_TEST_SUITE(RecordChange, AllRecords, RecordNames);

// Every stored byte of a record takes part in the change test: a record whose
// texts fill their fields (no terminator) and whose numbers are all nonzero
// differs from itself with any one bit changed.
TYPED_TEST(RecordChange, EveryStoredByteCountsAsAChange)
{
    // The record size comes from the file size, e.g. (614004 - 4) / 1000 = 614 for hops.
    constexpr std::size_t kRecordSize = (Kind<TypeParam>::kBytes - 4) / 1000;
    std::vector<uint8_t> bytes = CountBytes(1);
    bytes.resize(4 + kRecordSize, 0x41);  // texts "AAA...", floats 12.07, integers nonzero
    auto original = std::make_unique<DatabaseTable<TypeParam>>();
    auto changed = std::make_unique<DatabaseTable<TypeParam>>();
    // The records as they are, beyond their fields or not: a slot past the
    // count is read as stored.
    bytes[0] = 0;
    // Although the count is 0, the record lands in slot 0, as the decode copies each whole slot
    // the file holds.
    DecodeDatabaseFile(std::span<const uint8_t>(bytes), *original, "x");
    // The all-0x41 record must equal itself before any flip can be checked against it.
    ASSERT_TRUE(RecordsEqual(original->slots[0], original->slots[0]));
    for (std::size_t i = 4; i < bytes.size(); ++i) {
        std::vector<uint8_t> flipped = bytes;
        // Flips the lowest bit of one record byte at a time, and each flip must make slot 0
        // compare unequal.
        flipped[i] ^= 0x01;
        // The changed table is reused, and each decode overwrites slot 0 with the new bytes.
        DecodeDatabaseFile(std::span<const uint8_t>(flipped), *changed, "x");
        EXPECT_FALSE(RecordsEqual(original->slots[0], changed->slots[0])) << "record byte " << i - 4;
    }
}

// The fields a change test once let through: each now asks the question.
TEST(ChangeTest, MoisturePhLetterAndColourFractionsAreChanges)
{
    MaltRecord malt = Malt(1.037f, 80.0f, 78.5f);
    malt.color = 3.2f;
    MaltDatabase malts = WithSnapshot(malt);
    // A fresh snapshot of the same record counts as unchanged.
    EXPECT_TRUE(MaltDatabaseUnchanged(malts));
    malts.live->slots[0].moisture = 6.0f;
    EXPECT_FALSE(MaltDatabaseUnchanged(malts));
    SnapshotMaltDatabase(malts);
    malts.live->slots[0].color = 3.7f;  // the same whole number
    EXPECT_FALSE(MaltDatabaseUnchanged(malts));

    WaterProfileRecord water;
    water.ph = 7.0f;
    WaterProfileDatabase waters = WithSnapshot(water);
    waters.live->slots[0].ph = 8.2f;
    EXPECT_FALSE(WaterProfileDatabaseUnchanged(waters));

    StyleRecord style;
    SetText(style.subCategoryLetter, "A");
    style.colorMax = 6.2f;
    StyleDatabase styles = WithSnapshot(style);
    // Only the subcategory letter differs.
    SetText(styles.live->slots[0].subCategoryLetter, "B");
    EXPECT_FALSE(StyleDatabaseUnchanged(styles));
    SnapshotStyleDatabase(styles);
    styles.live->slots[0].colorMax = 6.9f;
    EXPECT_FALSE(StyleDatabaseUnchanged(styles));
}

TEST(ChangeTest, CountsAndSlotsPastTheCount)
{
    HopRecord hop;
    SetText(hop.name, "Saaz");
    HopDatabase hops = WithSnapshot(hop);
    hops.live->count = 2;
    // A different count is a change on its own.
    EXPECT_FALSE(HopDatabaseUnchanged(hops));
    hops.live->count = 1;
    // Every slot takes part for hops (and malts, waters, extras, styles) ...
    SetText(hops.live->slots[500].name, "stale");
    EXPECT_FALSE(HopDatabaseUnchanged(hops));

    // ... but only the slots in use for yeasts, which also snapshot only those.
    YeastRecord yeast;
    SetText(yeast.name, "Ale");
    YeastDatabase yeasts = WithSnapshot(yeast);
    SetText(yeasts.live->slots[500].name, "stale");
    // Yeasts compare only the slots in use, so slot 500, past the count, is ignored.
    EXPECT_TRUE(YeastDatabaseUnchanged(yeasts));
    SetText(yeasts.live->slots[0].lab, "Lab");
    EXPECT_FALSE(YeastDatabaseUnchanged(yeasts));
    SnapshotYeastDatabase(yeasts);
    EXPECT_TRUE(YeastDatabaseUnchanged(yeasts));
    // The yeast snapshot copies only the slots in use, so slot 500 of the snapshot stays empty.
    EXPECT_EQ(TextOf(yeasts.snapshot->slots[500].name), "");
}

// Texts compare up to their terminators; NaN equals NaN so a record always
// equals its own copy.
TEST(ChangeTest, RecordEqualityComparesTextsAndNumbersAsShown)
{
    ExtraRecord a;
    a.name = TextField<55>("Irish Moss", 'x');
    ExtraRecord b = a;
    b.name = TextField<55>("Irish Moss", 'y');
    // a and b differ only in TextField's second argument, and they compare equal.
    EXPECT_TRUE(ExtraRecordsEqual(a, b));
    b.name = TextField<55>("irish Moss", 'x');
    // A change of case in the text itself counts, so the comparison does not fold case.
    EXPECT_FALSE(ExtraRecordsEqual(a, b));

    HopRecord h;
    h.alpha = std::nanf("");
    // A NaN alpha compares equal to itself here, unlike under the float operator.
    EXPECT_TRUE(HopRecordsEqual(h, h));
    HopRecord g = h;
    g.stock = 1.0f;
    // Only the stock differs.
    EXPECT_FALSE(HopRecordsEqual(h, g));

    YeastRecord y;
    YeastRecord z = y;
    z.flocculation = 2;
    // Only the flocculation differs.
    EXPECT_FALSE(YeastRecordsEqual(y, z));
}

// ---- Finding the record of a list line ---------------------------------------

LiveSettings Srm()
{
    return LiveSettings{};  // SG potentials, SRM colours
}

std::string MaltLine(const MaltRecord& m, double shownColour)
{
    // Name, origin, potential with three decimals, colour with no decimals and a fixed "--" for
    // the last column, all separated by tabs.
    return Format("%s\t%s\t%7.3f\t%5.0f\t     --", TextOf(m.name).data(), TextOf(m.origin).data(),
                  static_cast<double>(m.potential), shownColour);
}

TEST(FindByListLine, MaltsMatchOnNameOriginPotentialAndShownColour)
{
    MaltDatabase db;
    AllocateMaltDatabase(db);
    MaltRecord pale = Malt(1.037f, 80.07f, 78.57f);
    SetText(pale.origin, "USA");
    pale.color = 2.5f;  // drawn by "%5.0f" as "2"
    MaltRecord other = pale;
    SetText(other.origin, "Germany");
    db.live->count = 2;
    db.live->slots[0] = other;
    db.live->slots[1] = pale;

    // The match is slot 1, the second of two records that differ only by origin.
    EXPECT_EQ(FindMaltByListLine(db, MaltLine(pale, 2.5), false, Srm()), 1);
    EXPECT_EQ(FindMaltByListLine(db, MaltLine(pale, 3.0), false, Srm()), 1);  // 2.5 + 0.5 truncated
    // A line colour of 5 matches neither record.
    EXPECT_EQ(FindMaltByListLine(db, MaltLine(pale, 5.0), false, Srm()), -1);
    MaltRecord stronger = pale;
    stronger.potential = 1.040f;
    // A potential of 1.040 differs in its three shown decimals.
    EXPECT_EQ(FindMaltByListLine(db, MaltLine(stronger, 2.5), false, Srm()), -1);
    EXPECT_EQ(FindMaltByListLine(db, "", false, Srm()), -1);

    // Only the slots in use are searched, in the table asked for.
    db.live->count = 1;
    // With the count at 1, the pale malt in slot 1 is no longer searched.
    EXPECT_EQ(FindMaltByListLine(db, MaltLine(pale, 2.5), false, Srm()), -1);
    // No pick table is allocated yet, so asking for it finds nothing.
    EXPECT_EQ(FindMaltByListLine(db, MaltLine(pale, 2.5), true, Srm()), -1);  // no pick copy
    AllocateMaltPickDatabase(db);
    db.pick->count = 1;
    db.pick->slots[0] = pale;
    // The index is into the pick table, where pale sits in slot 0.
    EXPECT_EQ(FindMaltByListLine(db, MaltLine(pale, 2.5), true, Srm()), 0);
}

TEST(FindByListLine, MaltColoursAreMatchedInTheColourUnitShown)
{
    MaltDatabase db;
    AllocateMaltDatabase(db);
    MaltRecord crystal = Malt(1.034f, 73.6f, 72.1f);
    crystal.color = 60.0f;
    db.live->count = 1;
    db.live->slots[0] = crystal;
    LiveSettings ebc;
    ebc.colourUnit = 1;  // 60 SRM x 1.97 = 118.2 EBC
    EXPECT_EQ(FindMaltByListLine(db, MaltLine(crystal, 118.2), false, ebc), 0);
    // The SRM value itself no longer matches once EBC is the shown unit.
    EXPECT_EQ(FindMaltByListLine(db, MaltLine(crystal, 60.0), false, ebc), -1);
}

TEST(FindByListLine, HopsMatchOnNameOriginFormAndAlpha)
{
    HopDatabase db;
    AllocateHopDatabase(db);
    HopRecord whole;
    SetText(whole.name, "Cascade");
    SetText(whole.origin, "USA");
    whole.alpha = 5.75f;
    whole.type = kHopTypeAroma;
    HopRecord pellet = whole;
    SetHopForm(pellet, kHopFormPellet);
    HopRecord oddAlpha = whole;
    SetText(oddAlpha.name, "Odd");
    oddAlpha.alpha = 5.127f;  // shown as "5.13" (from an import: more decimals)
    db.live->count = 3;
    db.live->slots[0] = whole;
    db.live->slots[1] = pellet;
    db.live->slots[2] = oddAlpha;

    EXPECT_EQ(FindHopByListLine(db, "Cascade\tUSA\t   5.75\tAroma\t     --\tWhole", false), 0);
    // The form field tells the whole and pellet records apart: index 0 against 1.
    EXPECT_EQ(FindHopByListLine(db, "Cascade\tUSA\t   5.75\tAroma\t     --\tPellet", false), 1);
    // 5.76 against a stored 5.75 matches nothing, and origin UK in the next line matches nothing
    // either.
    EXPECT_EQ(FindHopByListLine(db, "Cascade\tUSA\t   5.76\tAroma\t     --\tPellet", false), -1);
    EXPECT_EQ(FindHopByListLine(db, "Cascade\tUK\t   5.75\tAroma\t     --\tPellet", false), -1);
    // The stored 5.127 is matched through its two-decimal text 5.13.
    EXPECT_EQ(FindHopByListLine(db, "Odd\tUSA\t   5.13\tAroma\t     --\tWhole", false), 2);
    // A form text outside the list counts as whole.
    EXPECT_EQ(FindHopByListLine(db, "Cascade\tUSA\t   5.75\tAroma\t     --\t??", false), 0);
}

TEST(FindByListLine, YeastsExtrasWatersAndStyles)
{
    YeastDatabase yeasts;
    AllocateYeastDatabase(yeasts);
    yeasts.live->count = 2;
    SetText(yeasts.live->slots[0].name, "American Ale");
    SetText(yeasts.live->slots[0].lab, "Wyeast");
    SetText(yeasts.live->slots[0].catalogNumber, "1056");
    yeasts.live->slots[1] = yeasts.live->slots[0];
    yeasts.live->slots[1].type = kYeastTypeLager;
    yeasts.live->slots[1].package = kYeastPackageAgar;
    EXPECT_EQ(FindYeastByListLine(yeasts, "Wyeast\t1056\tAmerican Ale\tAle\tDry\t     --", false), 0);
    // The last field differs ("--" against "2.00") yet both lines match, so that field is not
    // compared, while type and package are.
    EXPECT_EQ(FindYeastByListLine(yeasts, "Wyeast\t1056\tAmerican Ale\tLager\tAgar\t   2.00", false), 1);
    // No record holds the pair Lager with Dry.
    EXPECT_EQ(FindYeastByListLine(yeasts, "Wyeast\t1056\tAmerican Ale\tLager\tDry\t     --", false), -1);

    ExtraDatabase extras;
    AllocateExtraDatabase(extras);
    extras.live->count = 2;
    SetText(extras.live->slots[0].name, "Coriander");
    extras.live->slots[1] = extras.live->slots[0];
    extras.live->slots[1].type = kExtraTypeHerb;
    // The third field need not agree with the record; name and type pick between the two Coriander
    // records.
    EXPECT_EQ(FindExtraByListLine(extras, "Coriander\tHerb\tWitbier\t     --", false), 1);
    EXPECT_EQ(FindExtraByListLine(extras, "Coriander\tSpice\tWitbier\t     --", false), 0);
    EXPECT_EQ(FindExtraByListLine(extras, "Coriander\tFining\tWitbier\t     --", false), -1);

    WaterProfileDatabase waters;
    AllocateWaterProfileDatabase(waters);
    waters.live->count = 1;
    SetText(waters.live->slots[0].name, "Burton");
    // Waters match on the text before the first tab with trailing spaces dropped, and a bare name
    // matches too.
    EXPECT_EQ(FindWaterProfileByListLine(waters, "Burton   \t0295.0\t0045.0"), 0);
    EXPECT_EQ(FindWaterProfileByListLine(waters, "Burton"), 0);
    // A leading space makes it a different name.
    EXPECT_EQ(FindWaterProfileByListLine(waters, " Burton\t0295.0"), -1);

    StyleDatabase styles;
    AllocateStyleDatabase(styles);
    styles.live->count = 1;
    SetText(styles.live->slots[0].categoryName, "IPA");
    SetText(styles.live->slots[0].styleName, "American IPA");
    styles.live->slots[0].type = kStyleTypeMixed;
    EXPECT_EQ(FindStyleByListLine(styles, "21-A\tIPA\tAmerican IPA\tAle/Lager\t", false), 0);
    // The number field is not compared: 99-Z finds the same style.
    EXPECT_EQ(FindStyleByListLine(styles, "99-Z\tIPA\tAmerican IPA\tAle/Lager\t", false), 0);
    // The type must match, and kStyleTypeMixed is shown as Ale/Lager.
    EXPECT_EQ(FindStyleByListLine(styles, "21-A\tIPA\tAmerican IPA\tAle\t", false), -1);
    styles.live->slots[0].type = 9;  // shown as "N/A": matches nothing
    EXPECT_EQ(FindStyleByListLine(styles, "21-A\tIPA\tAmerican IPA\tN/A\t", false), -1);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
