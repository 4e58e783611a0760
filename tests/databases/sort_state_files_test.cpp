/*
 * Tests how each database list's sort state is saved to, and loaded from, small files in a folder,
 * with one file per database and list kind (maintenance or pick). A state is one direction byte
 * per column followed by a current-column byte. Save writes exactly those bytes, and Load copies
 * back what the file holds. The malt and hop cases go through the heading-click sort, so a
 * reopened list is re-sorted from the loaded state. The other cases check file names and sizes,
 * short and overlong files, and failed writes.
 */
#include "databases/sort_state_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "databases/database_sort.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::TempFolder;

std::vector<uint8_t> FileBytes(const TempFolder& folder, const char* name)
{
    // A file that cannot be read gives an empty vector, the same as an empty file, so the tests
    // use FileExists where absence matters.
    return ReadWholeFile(folder.File(name)).value_or(std::vector<uint8_t>{});
}

std::unique_ptr<MaltTable> Malts()
{
    auto t = std::make_unique<MaltTable>();
    // The malts are out of order by both name and colour, so every sort visibly moves them; count
    // grows as each slot is filled.
    const std::pair<const char*, float> malts[] = {
        {"Crystal 60", 60.0f}, {"Pils", 1.6f}, {"Black", 500.0f}, {"Amber", 22.0f}};
    for (const auto& [name, colour] : malts) {
        MaltRecord& m = t->slots[static_cast<std::size_t>(t->count++)];
        SetText(m.name, name);
        m.color = colour;
    }
    return t;
}

std::string Names(const MaltTable& t)
{
    std::string out;
    for (const MaltRecord& m : t.Used())
        out += std::string(TextOf(m.name)) + ",";
    return out;
}

// What a malt list does when it opens (zeroed state, the file, a click on
// the current column) and when it closes (the state as shown to the file).
MaltSortStateRecord OpenMaltList(const std::string& folder, DatabaseList list, MaltTable& table)
{
    MaltSortStateRecord state;
    LoadMaltSortState(folder, list, state);
    // Clicking the column that is already current re-sorts the table by the loaded state; with no
    // file, the defaults sort by name, A to Z.
    MaltHeadingClick(state, state.currentColumn, table);
    return state;
}

TEST(SortStateFile, MaltListReopensInTheOrderItWasLeftIn)
{
    TempFolder folder;
    auto table = Malts();
    MaltSortStateRecord state = OpenMaltList(folder.Path(), DatabaseList::Maintenance, *table);
    EXPECT_EQ(Names(*table), "Amber,Black,Crystal 60,Pils,");  // no file: by name, A to Z

    // Column 3 sorts by colour; after two clicks it is descending: 500, 60, 22, 1.6.
    ASSERT_TRUE(MaltHeadingClick(state, 3, *table));
    ASSERT_TRUE(MaltHeadingClick(state, 3, *table));
    EXPECT_EQ(Names(*table), "Black,Crystal 60,Amber,Pils,");
    ASSERT_TRUE(SaveMaltSortState(folder.Path(), DatabaseList::Maintenance, SortStateAsShown(state)));
    // Five direction bytes with only column 3's set to 1, then the current column, 3.
    EXPECT_EQ(FileBytes(folder, "msort1.srt"), (std::vector<uint8_t>{0, 0, 0, 1, 0, 3}));
    // Saving the maintenance list writes msort1.srt alone, which is why the pick list below still
    // opens by name.
    EXPECT_FALSE(FileExists(folder.File("msort2.srt")));

    auto reopened = Malts();
    // A fresh table in the original order, so the colour order can only come from the loaded file.
    OpenMaltList(folder.Path(), DatabaseList::Maintenance, *reopened);
    EXPECT_EQ(Names(*reopened), "Black,Crystal 60,Amber,Pils,");
    // The pick list keeps its own order.
    auto picked = Malts();
    OpenMaltList(folder.Path(), DatabaseList::Pick, *picked);
    EXPECT_EQ(Names(*picked), "Amber,Black,Crystal 60,Pils,");
}

TEST(SortStateFile, HopPickListKeepsLargestStockFirst)
{
    TempFolder folder;
    HopSortStateRecord state;
    auto hops = std::make_unique<HopTable>();
    hops->count = 2;
    hops->slots[0].stock = 1.0f;
    hops->slots[1].stock = 9.0f;
    // Column 4 on the pick list sorts by stock, largest first, so 9 comes before 1.
    ASSERT_TRUE(HopHeadingClick(state, 4, *hops, DatabaseList::Pick));
    EXPECT_EQ(hops->slots[0].stock, 9.0f);
    ASSERT_TRUE(SaveHopSortState(folder.Path(), DatabaseList::Pick, SortStateAsShown(state)));
    // Six zero direction bytes, then the current column, 4.
    EXPECT_EQ(FileBytes(folder, "hsort2.srt"), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 4}));

    HopSortStateRecord next;
    ASSERT_TRUE(LoadHopSortState(folder.Path(), DatabaseList::Pick, next));
    // Swapping puts the 1.0 stock back in front, so the click below passes only if it re-sorts
    // with the saved direction instead of reversing it.
    std::swap(hops->slots[0], hops->slots[1]);
    ASSERT_TRUE(HopHeadingClick(next, next.currentColumn, *hops, DatabaseList::Pick));
    EXPECT_EQ(hops->slots[0].stock, 9.0f);
}

TEST(SortStateFile, DeletedYeastPickFileGivesTheDefaultsWhileTheMaintenanceFileStays)
{
    TempFolder folder;
    // The directions come first and the current column last: column 2 reversed, current column 2.
    const YeastSortStateRecord maintenance{{0, 0, 1, 0, 0, 0}, 2};
    ASSERT_TRUE(SaveYeastSortState(folder.Path(), DatabaseList::Maintenance, maintenance));
    ASSERT_TRUE(SaveYeastSortState(folder.Path(), DatabaseList::Pick, {{0, 0, 0, 0, 1, 0}, 4}));
    // Only the pick file is removed; the maintenance file must survive.
    ASSERT_TRUE(std::filesystem::remove(folder.File("ysort2.srt")));

    YeastSortStateRecord pick;
    // The load reports false, and the record keeps its default-constructed values.
    EXPECT_FALSE(LoadYeastSortState(folder.Path(), DatabaseList::Pick, pick));
    EXPECT_EQ(pick, YeastSortStateRecord{});  // lab, ascending
    YeastSortStateRecord kept;
    EXPECT_TRUE(LoadYeastSortState(folder.Path(), DatabaseList::Maintenance, kept));
    EXPECT_EQ(kept, maintenance);
}

// Every database writes its own two files, byte for byte, and reads them back.
TEST(SortStateFile, TwelveFilesWithTheirNamesAndSizes)
{
    TempFolder folder;
    struct Case {
        const char* maintenanceFile;
        const char* pickFile;
        std::size_t size;
        std::function<bool(DatabaseList, uint8_t)> save;  // directions 1, 2, ..., current column `last`
        std::function<std::vector<uint8_t>(DatabaseList)> load;
    };
    // Each saver owns a copy of the empty record through a mutable lambda, fills its directions
    // with 1, 2, ... and sets the current column before saving; folder is captured by reference.
    const auto saver = [&](auto saveFn, auto state) {
        return [&, saveFn, state](DatabaseList list, uint8_t last) mutable {
            for (std::size_t i = 0; i < state.directions.size(); ++i)
                state.directions[i] = static_cast<uint8_t>(i + 1);
            state.currentColumn = last;
            return saveFn(folder.Path(), list, state);
        };
    };
    const auto loader = [&](auto loadFn, auto state) {
        return [&, loadFn, state](DatabaseList list) mutable {
            EXPECT_TRUE(loadFn(folder.Path(), list, state));
            return EncodeSortState(state);
        };
    };
    // Each size is the direction count plus one: malt 5+1, hop and yeast 6+1, water 7+1, extra and
    // style 4+1.
    const Case cases[] = {
        {"msort1.srt", "msort2.srt", 6, saver(SaveMaltSortState, MaltSortStateRecord{}),
         loader(LoadMaltSortState, MaltSortStateRecord{})},
        {"hsort1.srt", "hsort2.srt", 7, saver(SaveHopSortState, HopSortStateRecord{}),
         loader(LoadHopSortState, HopSortStateRecord{})},
        {"ysort1.srt", "ysort2.srt", 7, saver(SaveYeastSortState, YeastSortStateRecord{}),
         loader(LoadYeastSortState, YeastSortStateRecord{})},
        {"wsort1.srt", "wsort2.srt", 8, saver(SaveWaterProfileSortState, WaterProfileSortStateRecord{}),
         loader(LoadWaterProfileSortState, WaterProfileSortStateRecord{})},
        {"esort1.srt", "esort2.srt", 5, saver(SaveExtraSortState, ExtraSortStateRecord{}),
         loader(LoadExtraSortState, ExtraSortStateRecord{})},
        {"ssort1.srt", "ssort2.srt", 5, saver(SaveStyleSortState, StyleSortStateRecord{}),
         loader(LoadStyleSortState, StyleSortStateRecord{})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maintenanceFile);
        std::vector<uint8_t> expected;
        // For malt, size 6, expected is 1,2,3,4,5 followed by the column byte 1.
        for (std::size_t i = 1; i < c.size; ++i)
            expected.push_back(static_cast<uint8_t>(i));
        expected.push_back(1);
        ASSERT_TRUE(c.save(DatabaseList::Maintenance, 1));
        EXPECT_EQ(FileBytes(folder, c.maintenanceFile), expected);
        // The maintenance save alone must not create the pick file.
        EXPECT_FALSE(FileExists(folder.File(c.pickFile)));
        EXPECT_EQ(c.load(DatabaseList::Maintenance), expected);

        // The same directions with current column 0 are written to the pick file and read back.
        expected.back() = 0;
        ASSERT_TRUE(c.save(DatabaseList::Pick, 0));
        EXPECT_EQ(FileBytes(folder, c.pickFile), expected);
        EXPECT_EQ(c.load(DatabaseList::Pick), expected);
    }
}

TEST(SortStateFile, ShortLongAndDamagedFiles)
{
    struct Case {
        std::vector<uint8_t> file;
        ExtraSortStateRecord expected;
    };
    // The caller's values before the read: byte 1 reversed, current column 2.
    const ExtraSortStateRecord before{{0, 1, 0, 0}, 2};
    // A current column at or past the direction count (4 of 4, or 255) is reset to 0, while
    // direction bytes are copied unchecked.
    const Case cases[] = {
        {{}, before},                                  // empty: nothing replaced
        {{1}, {{1, 1, 0, 0}, 2}},                      // the bytes present only
        {{1, 0, 0, 1}, {{1, 0, 0, 1}, 2}},             // no current column byte
        {{0, 0, 0, 1, 3}, {{0, 0, 0, 1}, 3}},          // whole
        {{0, 0, 0, 1, 3, 9, 9, 9}, {{0, 0, 0, 1}, 3}},  // bytes past the state ignored
        {{0, 0, 0, 1, 4}, {{0, 0, 0, 1}, 0}},          // a column the list does not have
        {{7, 0, 0, 0, 255}, {{7, 0, 0, 0}, 0}},        // any direction byte is kept as read
    };
    TempFolder folder;
    for (const Case& c : cases) {
        // esort1.srt is the extra maintenance file; each case overwrites it with raw bytes.
        ASSERT_TRUE(WriteFileSafely(folder.File("esort1.srt"), c.file));
        ExtraSortStateRecord state = before;
        // Every case loads with true, even the empty file; a short file replaces only the bytes it
        // has.
        EXPECT_TRUE(LoadExtraSortState(folder.Path(), DatabaseList::Maintenance, state));
        EXPECT_EQ(state, c.expected) << c.file.size() << " bytes";
    }
}

TEST(SortStateFile, AFileThatCannotBeWrittenLeavesTheOldOne)
{
    TempFolder folder;
    // This path inside the temp folder was never created, so the save has no folder to write into.
    const std::string missing = folder.File("no such folder");
    EXPECT_FALSE(SaveStyleSortState(missing, DatabaseList::Maintenance, {{1, 0, 0, 0}, 0}));

    ASSERT_TRUE(SaveStyleSortState(folder.Path(), DatabaseList::Maintenance, {{1, 0, 0, 0}, 0}));
    // A folder where the file should be cannot be replaced.
    std::filesystem::create_directory(folder.File("ssort2.srt"));
    // The pick save fails because a directory sits at ssort2.srt, and the maintenance file written
    // earlier keeps its five bytes.
    EXPECT_FALSE(SaveStyleSortState(folder.Path(), DatabaseList::Pick, {{0, 0, 0, 1}, 3}));
    EXPECT_EQ(FileBytes(folder, "ssort1.srt"), (std::vector<uint8_t>{1, 0, 0, 0, 0}));
    StyleSortStateRecord state;
    // Loading the pick file fails too, and the record stays at its defaults.
    EXPECT_FALSE(LoadStyleSortState(folder.Path(), DatabaseList::Pick, state));
    EXPECT_EQ(state, StyleSortStateRecord{});
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
