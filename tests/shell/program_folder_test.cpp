/*
 * Checks that PrepareProgramFolder builds a program folder: eight subfolders, default main
 * settings, a colour file and seven database files built from the text sources in the data folder.
 * It keeps any file already there, lists what it made in created, and reports a missing source or
 * a folder it cannot make through ok and error. The database test loads each made file and checks
 * its record count against BuildDefaultDatabaseFile. It then saves each database again, first as
 * read and then after the storage-order sorts, and expects byte-identical files. The colour test
 * reads the made colour file back through LoadColorTable and compares it with the built-in table.
 */
#include "shell/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "databases/database_sort.h"
#include "databases/database_tables.h"
#include "databases/default_data.h"
#include "model/colour_table.h"
#include "model/settings.h"
#include "shell/program_state.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// The folder in the source tree that holds the text sources the default databases are built from.
const std::string kDataFolder = std::string(KETTREL_SOURCE_DIR) + "/resources/data";

// The records a default data source gives.
int32_t SourceRecords(const DefaultDatabaseSource& source)
{
    // Builds the database from the same source and keeps only its record count, so a loaded file
    // can be compared with what its source gives.
    return BuildDefaultDatabaseFile(source, kDataFolder).records;
}

TEST(ProgramFolder, MakesDefaultFoldersAndDefaultMainSettings)
{
    testing::TempFolder tmp;
    const std::string folder = tmp.File("Kettrel");
    // The target subfolder does not exist yet, so this also shows that PrepareProgramFolder makes
    // the folder itself.
    const PrepareResult result = PrepareProgramFolder(folder, kDataFolder);
    ASSERT_TRUE(result.ok) << result.error;

    for (const char* name : {"Recipes", "Sessions", "MashSchedules", "WaterProfiles", "Text_Exports",
                             "HTML_Exports", "JPG_Exports", "HTML_Themes"})
        EXPECT_TRUE(std::filesystem::is_directory(folder + "/" + name)) << name;

    const auto bytes = ReadWholeFile(folder + "/KetMSys.DAT");
    ASSERT_TRUE(bytes.has_value());
    // The main settings file has a fixed size. Matching it against the defaults applied to a
    // zeroed block shows it holds the defaults and nothing else.
    ASSERT_EQ(bytes->size(), 1580u);
    SettingsBlock zeros{};
    DefaultSystemSettings(zeros);
    EXPECT_EQ(*bytes, EncodeSettingsBlock(zeros));
}

TEST(ProgramFolder, NeverOverwritesWhatIsThere)
{
    testing::TempFolder tmp;
    const std::vector<uint8_t> mine{1, 2, 3};
    // Two files written beforehand must come through untouched, whatever their content.
    ASSERT_TRUE(WriteFileSafely(tmp.File("KetMSys.DAT"), mine));
    ASSERT_TRUE(WriteFileSafely(tmp.File("kt_lovrgb.ldt"), mine));

    const PrepareResult first = PrepareProgramFolder(tmp.Path(), kDataFolder);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.created.size(), 8u + 7u);  // the eight folders and seven databases were missing
    EXPECT_EQ(ReadWholeFile(tmp.File("KetMSys.DAT")), mine);
    EXPECT_EQ(ReadWholeFile(tmp.File("kt_lovrgb.ldt")), mine);

    // A second run finds everything in place, makes nothing, and still succeeds.
    const PrepareResult again = PrepareProgramFolder(tmp.Path(), kDataFolder);
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.created.empty());
}

// Where two files' bytes first differ ("" when they are the same).
std::string FirstDifference(const std::vector<uint8_t>& made, const std::vector<uint8_t>& saved)
{
    // With both ranges given, mismatch stops at the shorter end. So made {1,2,3} against saved
    // {1,2,3,4} gives m at made's end and s not at saved's end, which reads "from byte 3 of 3
    // (saved 4)".
    const auto [m, s] = std::mismatch(made.begin(), made.end(), saved.begin(), saved.end());
    if (m == made.end() && s == saved.end())
        return "";
    return "from byte " + std::to_string(m - made.begin()) + " of " + std::to_string(made.size()) + " (saved " +
           std::to_string(saved.size()) + ")";
}

// A fresh folder holds the seven database files, whole, and they load back
// with as many records as their sources give. Each is what the program
// saves after reading it: saved again untouched, as a finalize saves it,
// or put in the storage order first, as a maintenance save saves it, it
// keeps every byte, so a first save changes nothing the brewer did not.
TEST(ProgramFolder, HoldsTheDefaultDatabases)
{
    testing::TempFolder tmp;
    // The folder ends with a slash because file names below are appended straight to it.
    const std::string folder = tmp.File("Kettrel") + "/";
    const PrepareResult result = PrepareProgramFolder(folder, kDataFolder);
    ASSERT_TRUE(result.ok) << result.error;

    const std::pair<const char*, std::size_t> sizes[] = {
        {"MALT.DAT", 521004u},  {"HOPS.DAT", 614004u},   {"YEAST.DAT", 468004u},     {"WATER.DAT", 222004u},
        {"EXTRA.DAT", 577004u}, {"STYLES.DAT", 1031004u}, {"STYLES.BJCP", 1031004u},
    };
    for (const auto& [name, size] : sizes) {
        const auto bytes = ReadWholeFile(folder + name);
        ASSERT_TRUE(bytes) << name;
        EXPECT_EQ(bytes->size(), size) << name;
    }

    MaltDatabase malts;
    HopDatabase hops;
    YeastDatabase yeasts;
    WaterProfileDatabase waters;
    ExtraDatabase extras;
    StyleDatabase aha;
    StyleDatabase bjcp;
    // The loads, the counts taken from them and the saves all follow the order of
    // kDefaultDatabaseSources, since the loops pair them by index.
    const DatabaseLoadResult loads[] = {
        LoadMaltDatabase(malts, folder),         LoadHopDatabase(hops, folder),
        LoadYeastDatabase(yeasts, folder),       LoadWaterProfileDatabase(waters, folder),
        LoadExtraDatabase(extras, folder),       LoadStyleDatabase(aha, folder, StyleSet::Aha),
        LoadStyleDatabase(bjcp, folder, StyleSet::Bjcp),
    };
    for (const DatabaseLoadResult& load : loads)
        EXPECT_EQ(load.state, DatabaseFileState::Read) << load.problem;
    const int32_t counts[] = {malts.live->count,  hops.live->count, yeasts.live->count, waters.live->count,
                              extras.live->count, aha.live->count,  bjcp.live->count};
    for (std::size_t i = 0; i < kDefaultDatabaseSources.size(); ++i) {
        EXPECT_EQ(counts[i], SourceRecords(kDefaultDatabaseSources[i])) << kDefaultDatabaseSources[i].sourceFileName;
        // Without this, an empty source and an empty file would pass the equality check together.
        EXPECT_GT(counts[i], 0);
    }

    // The first pass saves the databases as loaded. The second sorts them in place first, so they
    // stay sorted from then on.
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "in storage order" : "as read");
        if (sorted) {
            SortMaltStorageOrder(*malts.live);
            SortHopStorageOrder(*hops.live);
            SortYeastStorageOrder(*yeasts.live);
            SortWaterProfileStorageOrder(*waters.live);
            SortExtraStorageOrder(*extras.live);
            SortStyleStorageOrder(*aha.live);
            SortStyleStorageOrder(*bjcp.live);
        }
        // Each pass saves into a fresh folder of its own, so one pass's files cannot be compared
        // in place of the other's.
        testing::TempFolder other;
        const std::string saved = other.Path() + "/";
        const FileSave saves[] = {
            SaveMaltDatabase(malts, saved),         SaveHopDatabase(hops, saved),
            SaveYeastDatabase(yeasts, saved),       SaveWaterProfileDatabase(waters, saved),
            SaveExtraDatabase(extras, saved),       SaveStyleDatabase(aha, saved, StyleSet::Aha),
            SaveStyleDatabase(bjcp, saved, StyleSet::Bjcp),
        };
        for (std::size_t i = 0; i < kDefaultDatabaseSources.size(); ++i) {
            const char* name = kDefaultDatabaseSources[i].databaseFileName;
            ASSERT_EQ(saves[i], FileSave::Saved) << name;
            // value_or gives an empty vector for a missing file, so it shows as a difference from
            // byte 0 instead of failing on an empty optional.
            EXPECT_EQ(FirstDifference(ReadWholeFile(folder + name).value_or(std::vector<uint8_t>{}),
                                      ReadWholeFile(saved + name).value_or(std::vector<uint8_t>{})),
                      "")
                << name;
        }
    }
}

// The program starts on the built-in colour table read from its colour file,
// without the message a missing file gives.
TEST(ProgramFolder, HoldsTheBuiltInColourTable)
{
    testing::TempFolder tmp;
    ProgramState state;
    // The trailing slash lets the colour file name be appended directly.
    state.programFolder = tmp.File("Kettrel") + "/";
    ASSERT_TRUE(PrepareProgramFolder(state.programFolder, kDataFolder).ok);

    const auto bytes = ReadWholeFile(state.programFolder + "kt_lovrgb.ldt");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 13965u);

    testing::ScriptedPrompts prompts;
    LoadColorTable(state.programFolder, state.colorTable, prompts);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(TextOf(state.colorTable.texts.author), "Kettrel");
    EXPECT_EQ(TextOf(state.colorTable.texts.version), "1.0");
    ColorEntries builtin{};
    InitBuiltinColorTable(builtin);
    // Every entry of the built-in table must match field by field, alpha included.
    for (std::size_t i = 0; i < builtin.size(); ++i) {
        const ColorRecord& got = state.colorTable.entries[i];
        EXPECT_EQ(got.srm, builtin[i].srm) << i;
        EXPECT_EQ(got.red, builtin[i].red) << i;
        EXPECT_EQ(got.green, builtin[i].green) << i;
        EXPECT_EQ(got.blue, builtin[i].blue) << i;
        EXPECT_EQ(got.alpha, builtin[i].alpha) << i;
    }
}

TEST(ProgramFolder, KeepsADatabaseFileThatIsThereAndNeedsNoSourcesThen)
{
    testing::TempFolder tmp;
    const std::vector<uint8_t> mine{4, 0, 0, 0};
    // PrepareProgramFolder does not look at the content of a file that exists, so these four bytes
    // survive.
    ASSERT_TRUE(WriteFileSafely(tmp.File("HOPS.DAT"), mine));
    ASSERT_TRUE(PrepareProgramFolder(tmp.Path(), kDataFolder).ok);
    EXPECT_EQ(ReadWholeFile(tmp.File("HOPS.DAT")), mine);

    // Everything is there now: a missing data folder does not matter.
    EXPECT_TRUE(PrepareProgramFolder(tmp.Path(), tmp.File("no-data")).ok);
}

TEST(ProgramFolder, ReportsMissingDefaultData)
{
    testing::TempFolder tmp;
    // The data folder is missing, so malts.txt is reported by name and no MALT.DAT is written.
    const PrepareResult result = PrepareProgramFolder(tmp.File("Kettrel"), tmp.File("no-data"));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("malts.txt"), std::string::npos) << result.error;
    EXPECT_FALSE(FileExists(tmp.File("Kettrel/MALT.DAT")));
}

TEST(ProgramFolder, ReportsAFolderThatCannotBeMade)
{
    testing::TempFolder tmp;
    ASSERT_TRUE(WriteFileSafely(tmp.File("plain-file"), std::vector<uint8_t>{0}));
    // A plain file sits where a parent folder should be, so making the folder fails and the error
    // text is filled.
    const PrepareResult result = PrepareProgramFolder(tmp.File("plain-file/Kettrel"), kDataFolder);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
