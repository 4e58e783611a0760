/*
 * Tests reading and writing the system files kept in the program folder: main settings
 * KetMSys.DAT, competition settings KetCSys.DAT, default folders KetDir.dir, window positions,
 * reminder flags Nags.dat and the two print option files. SystemFilesTest points a ProgramState at
 * a fresh temporary folder and collects messages and quit requests in ScriptedPrompts, so start-up
 * failures are checked as exact text. One table-driven test writes pattern bytes, loads, deletes
 * the file, saves and compares byte for byte. The rest cover missing, short, oversized, unreadable
 * and damaged files and the values each reader corrects.
 */
#include "model/system_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/settings.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/byte_layout.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::PatternBytes;
using testing::ScriptedPrompts;
using testing::TempFolder;

class SystemFilesTest : public ::testing::Test {
protected:
    // The trailing slash matters because file names are appended straight to programFolder, as the
    // expected message text shows.
    SystemFilesTest() { state.programFolder = folder.Path() + "/"; }

    void Put(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // ASSERT_TRUE in a void helper ends only the helper on failure; the calling test carries
        // on.
        ASSERT_TRUE(WriteFileSafely(folder.File(name), bytes));
    }
    std::vector<uint8_t> Get(const std::string& name)
    {
        // A missing file is recorded as a failure and returns empty, so the caller's comparison
        // still runs and fails visibly.
        auto bytes = ReadWholeFile(folder.File(name));
        EXPECT_TRUE(bytes.has_value()) << name << " missing";
        return bytes.value_or(std::vector<uint8_t>{});
    }
    void StartUp()
    {
        // Start-up also loads both print option sets and the reminder flags into state, where
        // later checks read them.
        RunStartupSettings(SystemSettingsPartsOf(state), state.recipePrintOptions, state.sessionPrintOptions,
                           state.reminderFlags, prompts);
    }

    // The exit message for the main settings file: what is wrong, then how
    // to make it again.
    std::string BadMainFileText(const std::string& wrong) const
    {
        // wrong carries both the fault and the opening of the remedy, such as "is missing."
        // followed by "To make it again, ", so the fixed tail below finishes the sentence.
        const std::string programFolder = folder.Path() + "/";
        return "Bad Or Missing System File!\n\nThe settings file " + programFolder + "KetMSys.DAT " + wrong +
               "prepare the program folder again (scripts/run --prepare-only " + programFolder +
               "), which writes the default settings and keeps the files already there.";
    }

    TempFolder folder;
    ProgramState state;
    ScriptedPrompts prompts;
};

// --- start-up ---------------------------------------------------------------

TEST_F(SystemFilesTest, StartupWithoutMainSettingsEndsTheRunAndCreatesNoMainFile)
{
    // A missing main file gives exactly one OK-only exit message and one quit request. The main
    // file is not created, even though the competition file is written at full size.
    StartUp();

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, BadMainFileText("is missing.\n\nTo make it again, "));
    EXPECT_EQ(prompts.messages[0].caption, "Exit Message");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(prompts.quitRequests, 1);
    EXPECT_FALSE(state.mainSettingsReadOk);
    EXPECT_FALSE(FileExists(folder.File("KetMSys.DAT")));
    EXPECT_EQ(Get("KetCSys.DAT").size(), kCompetitionSettingsSize);
    // The run still goes on with the built-in settings.
    EXPECT_EQ(state.settingsBlock.usFluidUnits, 1);
    EXPECT_EQ(state.liveSettings.defaultBatchSize, 5.0f);
}

TEST_F(SystemFilesTest, StartupWithShortMainSettingsKeepsTheBytesItHad)
{
    // 1000 of the 1580 bytes: the block takes those bytes and the rest stay zero before repairs,
    // so usFluidUnits reads 0 while jpgQuality's zero is repaired to 100.
    const auto head = PatternBytes(1000, 7);
    Put("KetMSys.DAT", head);

    StartUp();

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              BadMainFileText("is damaged: it holds 1000 of its 1580 bytes.\n\nRestore it from a backup, or "
                              "delete it and "));
    EXPECT_EQ(prompts.messages[0].caption, "Exit Message");
    EXPECT_EQ(prompts.quitRequests, 1);
    const auto block = EncodeSettingsBlock(state.settingsBlock);
    EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 1000), head);
    // Past the file's end the block was clear before the repairs.
    EXPECT_EQ(state.settingsBlock.usFluidUnits, 0);
    EXPECT_EQ(state.settingsBlock.jpgQuality, 100);
    EXPECT_EQ(Get("KetMSys.DAT"), head);  // never rewritten by a failed run
}

TEST_F(SystemFilesTest, StartupWithAMainSettingsFileThatCannotBeReadSaysSo)
{
    // A directory under the file's name exists but cannot be read as a file, so the message says
    // "cannot be read" rather than "missing".
    ASSERT_TRUE(std::filesystem::create_directory(folder.File("KetMSys.DAT")));
    StartUp();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.starts_with("Bad Or Missing System File!\n\nThe settings file " +
                                                     folder.Path() + "/KetMSys.DAT cannot be read.\n\n"))
        << prompts.messages[0].text;
    EXPECT_EQ(prompts.quitRequests, 1);
    EXPECT_FALSE(state.mainSettingsReadOk);
}

TEST_F(SystemFilesTest, StartupWithGoodFilesReadsRepairsAndApplies)
{
    // The defaults with a few fields zeroed or negative. Start-up repairs them in the block:
    // coolingShrinkage 0 to 0.04, dmeScalar -1 to 2, mashWaterPerGrain 0 to 1 and defaultGrainTemp
    // 0 to 80. The file on disk stays as written.
    SettingsBlock stored;
    DefaultSystemSettings(stored);
    stored.coolingShrinkage = 0.0f;
    stored.dmeScalar = -1.0f;
    stored.mashWaterPerGrain = 0.0f;
    stored.defaultGrainTemp = 0.0f;
    stored.printScale = 0.75f;
    stored.sgPrecision = 1;
    Put("KetMSys.DAT", EncodeSettingsBlock(stored));
    CompetitionSettings club;
    SetText(club.brewClub, "Hop Heads");
    Put("KetCSys.DAT", EncodeCompetitionSettings(club));
    // Three reminder bytes, giving mashJpg 0 and waterJpg 1.
    Put("Nags.dat", {0, 1, 0});

    StartUp();

    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(prompts.quitRequests, 0);
    EXPECT_TRUE(state.mainSettingsReadOk);
    EXPECT_EQ(TextOf(state.competitionSettings.brewClub), "Hop Heads");
    EXPECT_EQ(state.settingsBlock.coolingShrinkage, 0.04f);
    EXPECT_EQ(state.settingsBlock.dmeScalar, 2.0f);
    EXPECT_EQ(state.settingsBlock.mashWaterPerGrain, 1.0f);
    EXPECT_EQ(state.settingsBlock.defaultGrainTemp, 80.0f);
    EXPECT_EQ(state.liveSettings.coolingShrinkage, 0.04f);
    EXPECT_EQ(state.liveSettings.sgPrecision, 1);
    EXPECT_EQ(state.liveSettings.screenColours[0].background, 0x00800000u);
    EXPECT_EQ(state.printState.printScale, 0.75f);
    EXPECT_EQ(state.reminderFlags.mashJpg, 0);
    EXPECT_EQ(state.reminderFlags.waterJpg, 1);
    // Print options missing: built-in, scale from the live value still at 1.0.
    EXPECT_EQ(state.recipePrintOptions.graphScale, 1.0f);
    // Nothing was written.
    EXPECT_EQ(Get("KetMSys.DAT"), EncodeSettingsBlock(stored));
}

TEST_F(SystemFilesTest, MainSettingsLongerThanABlockOrReadOnlyAreStillRead)
{
    auto bytes = DefaultMainSettingsBytes();
    // The twenty bytes past the block are ignored. Mode 0444 makes the file read-only, which
    // reading does not need to change.
    bytes.resize(kSettingsBlockSize + 20, 0xEE);
    Put("KetMSys.DAT", bytes);
    ASSERT_EQ(::chmod(folder.File("KetMSys.DAT").c_str(), 0444), 0);

    LoadSystemFiles(SystemSettingsPartsOf(state), prompts);

    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(state.mainSettingsReadOk);
    EXPECT_EQ(EncodeSettingsBlock(state.settingsBlock), DefaultMainSettingsBytes());
}

TEST_F(SystemFilesTest, SaveSystemFilesNeverWritesAMainFileThatWasNotRead)
{
    // A 100-byte main file fails to load. The later save therefore leaves it untouched and still
    // returns true, while writing the competition file in full.
    const std::vector<uint8_t> damaged(100, 0x42);
    Put("KetMSys.DAT", damaged);
    LoadSystemFiles(SystemSettingsPartsOf(state), prompts);
    DefaultSystemSettings(state.settingsBlock);

    EXPECT_TRUE(SaveSystemFiles(SystemSettingsPartsOf(state)));
    EXPECT_EQ(Get("KetMSys.DAT"), damaged);
    EXPECT_EQ(Get("KetCSys.DAT").size(), kCompetitionSettingsSize);
}

TEST_F(SystemFilesTest, WritersReportAFolderThatCannotBeWritten)
{
    // The missing subfolder makes each of the three writers return false.
    state.programFolder = folder.Path() + "/missing/";
    state.mainSettingsReadOk = true;
    EXPECT_FALSE(SaveSystemFiles(SystemSettingsPartsOf(state)));
    EXPECT_FALSE(SaveReminderFlags(state.programFolder, state.reminderFlags));
    EXPECT_FALSE(SaveDefaultFoldersAlways(state));
}

// --- every file round-trips byte for byte ------------------------------------

struct RoundTripCase {
    // File name in the program folder and the file's full size in bytes.
    const char* name;
    std::size_t size;
    // Makes pattern bytes a file that the reader keeps as it is (the few
    // values a reader corrects are kept clear of).
    std::function<void(std::vector<uint8_t>&)> fixUp;
    // load and save take the whole state, so one table can drive readers and writers with
    // different arguments.
    std::function<void(ProgramState&, Prompts&)> load;
    std::function<void(ProgramState&)> save;
};

TEST_F(SystemFilesTest, EverySystemFileRoundTripsByteForByte)
{
    const RoundTripCase cases[] = {
        {"KetMSys.DAT", kSettingsBlockSize, nullptr,
         [](ProgramState& s, Prompts& p) { LoadSystemFiles(SystemSettingsPartsOf(s), p); },
         [](ProgramState& s) { SaveSystemFiles(SystemSettingsPartsOf(s)); }},
        {"KetCSys.DAT", kCompetitionSettingsSize, nullptr,
         [](ProgramState& s, Prompts& p) { LoadSystemFiles(SystemSettingsPartsOf(s), p); },
         [](ProgramState& s) { SaveSystemFiles(SystemSettingsPartsOf(s)); }},
        {"KetDir.dir", kDefaultFoldersSize,
         [](std::vector<uint8_t>& b) {
             // The loader corrects a tracking flag other than 1 and an HTML folder shorter than
             // two characters, so both are set to values it keeps as they are.
             b[kTrackFlagOffset] = 1;
             b[4096] = 'x';  // an HTML folder of at least two characters
             b[4097] = 'y';
         },
         [](ProgramState& s, Prompts&) { LoadDefaultFolders(s); },
         [](ProgramState& s) { SaveDefaultFoldersAlways(s); }},
        {"KetWin.pos", kMainWindowPlacementSize, nullptr,
         [](ProgramState& s, Prompts&) { LoadMainWindowPos(s.programFolder, s.mainWindowPlacement); },
         [](ProgramState& s) {
             SaveMainWindowPos(s.programFolder, s.mainWindowPlacement, s.mainWindowPlacement.rect);
         }},
        {"KetGlobalWin.pos", kWindowPositionTableSize, nullptr,
         [](ProgramState& s, Prompts&) { LoadGlobalWindowPositions(s.programFolder, s.windowPositions); },
         [](ProgramState& s) { SaveGlobalWindowPositions(s.programFolder, s.windowPositions); }},
        {"Nags.dat", kReminderFlagsSize, nullptr,
         [](ProgramState& s, Prompts&) { LoadReminderFlags(s.programFolder, s.reminderFlags); },
         [](ProgramState& s) { SaveReminderFlags(s.programFolder, s.reminderFlags); }},
        {"BPSys.DAT", kPrintOptionsSize, [](std::vector<uint8_t>& b) { b[29] = 0; },
         [](ProgramState& s, Prompts&) {
             // Pattern bytes with both the HTML and clipboard options set would have both switched
             // off, so the fixUp clears one of them first, byte 29 here and byte 28 for the recipe
             // file.
             LoadSessionPrintOptions(s.programFolder, s.sessionPrintOptions, s.liveSettings.printScale);
         },
         [](ProgramState& s) { SaveSessionPrintOptions(s.programFolder, s.sessionPrintOptions); }},
        {"RPSys.DAT", kPrintOptionsSize, [](std::vector<uint8_t>& b) { b[28] = 0; },
         [](ProgramState& s, Prompts&) {
             LoadRecipePrintOptions(s.programFolder, s.recipePrintOptions, s.liveSettings.printScale);
         },
         [](ProgramState& s) { SaveRecipePrintOptions(s.programFolder, s.recipePrintOptions); }},
    };
    // Each case gets its own seed, folder and state, so nothing carries over between files.
    uint32_t seed = 100;
    for (const auto& c : cases) {
        TempFolder caseFolder;
        ProgramState s;
        s.programFolder = caseFolder.Path() + "/";
        ScriptedPrompts p;
        auto bytes = PatternBytes(c.size, ++seed);
        if (c.fixUp)
            c.fixUp(bytes);
        ASSERT_TRUE(WriteFileSafely(caseFolder.File(c.name), bytes));
        c.load(s, p);
        // Deleting the file first means the comparison sees only what the saver wrote.
        ASSERT_TRUE(std::remove(caseFolder.File(c.name).c_str()) == 0);
        c.save(s);
        EXPECT_EQ(ReadWholeFile(caseFolder.File(c.name)).value_or(std::vector<uint8_t>{}), bytes) << c.name;
    }
}

TEST_F(SystemFilesTest, UserSettingsFilesRoundTripAndAShortOneReplacesOnlyItsBytes)
{
    // Import followed by export of a full file gives back the same bytes.
    const auto bytes = PatternBytes(kSettingsBlockSize, 3);
    Put("mine.kss", bytes);
    ASSERT_TRUE(ImportSystemSettings(state.settingsBlock, folder.File("mine.kss")));
    ASSERT_TRUE(ExportSystemSettings(state.settingsBlock, folder.File("copy.kss")));
    EXPECT_EQ(Get("copy.kss"), bytes);

    DefaultSystemSettings(state.settingsBlock);
    // A 4-byte file replaces only the first four name bytes, and the default jpgQuality of 100
    // stays. A missing file makes import return false.
    Put("short.kss", std::vector<uint8_t>(4, 'Q'));
    ASSERT_TRUE(ImportSystemSettings(state.settingsBlock, folder.File("short.kss")));
    EXPECT_EQ(std::string(state.settingsBlock.brewerName.data(), 4), "QQQQ");
    EXPECT_EQ(state.settingsBlock.jpgQuality, 100);

    EXPECT_FALSE(ImportSystemSettings(state.settingsBlock, folder.File("none.kss")));
}

// --- default folders ---------------------------------------------------------

std::vector<uint8_t> FolderFile(std::size_t folderCount)
{
    // Each folder takes one fixed-width field, with the path at its start and zeros after, so
    // folder i begins at i * kDefaultFolderFieldSize.
    std::vector<uint8_t> bytes(folderCount * kDefaultFolderFieldSize, 0);
    for (std::size_t i = 0; i < folderCount; ++i) {
        const std::string path = "/data/f" + std::to_string(i) + "/";
        std::copy(path.begin(), path.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i * kDefaultFolderFieldSize));
    }
    return bytes;
}

TEST_F(SystemFilesTest, FolderFileOfFourFoldersGivesTheProgramFolderForTheRest)
{
    // Fields 4 to 7 and the tracking flag lie beyond this file, so those folders become the
    // program folder and tracking stays 0.
    Put("KetDir.dir", FolderFile(4));
    LoadDefaultFolders(state);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(DefaultFolderPath(state.defaultFolders, i), "/data/f" + std::to_string(i) + "/");
    for (std::size_t i = 4; i < 8; ++i)
        EXPECT_EQ(DefaultFolderPath(state.defaultFolders, i), state.programFolder) << i;
    EXPECT_EQ(state.defaultFolders.trackFolders, 0);
}

TEST_F(SystemFilesTest, FolderFileEndingInsideAFolder)
{
    auto bytes = FolderFile(6);
    // The file stops three bytes into field 5, so folder 5 reads as "/da" and only folders 6 and 7
    // fall back.
    bytes.resize(5 * kDefaultFolderFieldSize + 3);  // folder 5 holds "/da" only
    Put("KetDir.dir", bytes);
    LoadDefaultFolders(state);
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, 4), "/data/f4/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, 5), "/da");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, 6), state.programFolder);
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, 7), state.programFolder);
}

TEST_F(SystemFilesTest, ShortHtmlFolderAndTrackingFlagAreCorrected)
{
    // Only a stored 1 turns tracking on; 7 and 255 read as 0. The one-character HTML folder "/" is
    // replaced by the program folder.
    const struct { uint8_t stored, tracking; } flags[] = {{0, 0}, {1, 1}, {7, 0}, {255, 0}};
    for (const auto& f : flags) {
        auto bytes = FolderFile(8);
        bytes[4 * kDefaultFolderFieldSize + 1] = 0;  // HTML folder "/"
        bytes[kTrackFlagOffset] = f.stored;
        Put("KetDir.dir", bytes);
        LoadDefaultFolders(state);
        EXPECT_EQ(state.defaultFolders.trackFolders, f.tracking) << int(f.stored);
        EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kHtmlExportFolder), state.programFolder);
    }
}

TEST_F(SystemFilesTest, MissingFolderFileLeavesEmptyFoldersAndTracking)
{
    // A missing file empties every folder but keeps the tracking flag as it was.
    // FillEmptyDefaultFolders fills only empty folders with the given folder plus a fixed
    // subfolder name, so the second call with /other/ changes nothing already set.
    SetDefaultFolderPath(state.defaultFolders, kSessionFolder, "/old/");
    state.defaultFolders.trackFolders = 1;
    LoadDefaultFolders(state);
    for (std::size_t i = 0; i < kDefaultFolderCount; ++i)
        EXPECT_EQ(DefaultFolderPath(state.defaultFolders, i), "") << i;
    EXPECT_EQ(state.defaultFolders.trackFolders, 1);

    FillEmptyDefaultFolders(state.defaultFolders, "/prog/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kRecipeFolder), "/prog/Recipes/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kHtmlExportFolder), "/prog/HTML_Exports/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kTextExportFolder), "/prog/Text_Exports/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kHtmlThemeFolder), "/prog/HTML_Themes/");
    SetDefaultFolderPath(state.defaultFolders, kJpgExportFolder, "/kept/");
    FillEmptyDefaultFolders(state.defaultFolders, "/other/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kJpgExportFolder), "/kept/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kRecipeFolder), "/prog/Recipes/");
}

TEST_F(SystemFilesTest, RecipeFolderNeverRunsIntoTheTrackingFlag)
{
    // A damaged file whose recipes path fills its field up to the flag.
    auto bytes = FolderFile(8);
    // The recipes path runs right up to the flag byte. The reader stops there, giving a path of
    // kTrackFlagOffset characters while still reading the flag.
    std::fill(bytes.begin(), bytes.begin() + kTrackFlagOffset, 'r');
    bytes[kTrackFlagOffset] = 1;
    Put("KetDir.dir", bytes);
    LoadDefaultFolders(state);
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kRecipeFolder), std::string(kTrackFlagOffset, 'r'));
    EXPECT_EQ(state.defaultFolders.trackFolders, 1);
    // An index past the folders gives an empty path.
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, 99), "");

    // Setting a long path keeps room for the flag and its terminator.
    SetDefaultFolderPath(state.defaultFolders, kRecipeFolder, std::string(2000, 'p'));
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kRecipeFolder).size(), 1022u);
    SetDefaultFolderPath(state.defaultFolders, kSessionFolder, std::string(2000, 's'));
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kSessionFolder).size(), 1023u);
    state.defaultFolders.trackFolders = 0;
    ASSERT_TRUE(SaveDefaultFoldersAlways(state));
    const auto saved = Get("KetDir.dir");
    ASSERT_EQ(saved.size(), kDefaultFoldersSize);
    EXPECT_EQ(saved[1021], 'p');
    EXPECT_EQ(saved[1022], 0);
    EXPECT_EQ(saved[kTrackFlagOffset], 0);
}

TEST_F(SystemFilesTest, FoldersAreSavedAtShutdownOnlyWhileTracking)
{
    // SaveDefaultFolders returns true but writes nothing while tracking is 0. With tracking on it
    // writes the full file, and a restart reads both path and flag back.
    SetDefaultFolderPath(state.defaultFolders, kRecipeFolder, "/r/");
    state.defaultFolders.trackFolders = 0;
    EXPECT_TRUE(SaveDefaultFolders(state));
    EXPECT_FALSE(FileExists(folder.File("KetDir.dir")));

    state.defaultFolders.trackFolders = 1;
    EXPECT_TRUE(SaveDefaultFolders(state));
    const auto saved = Get("KetDir.dir");
    ASSERT_EQ(saved.size(), kDefaultFoldersSize);
    EXPECT_EQ(saved[kTrackFlagOffset], 1);

    ProgramState restarted;
    restarted.programFolder = state.programFolder;
    LoadDefaultFolders(restarted);
    EXPECT_EQ(DefaultFolderPath(restarted.defaultFolders, kRecipeFolder), "/r/");
    EXPECT_EQ(restarted.defaultFolders.trackFolders, 1);
}

// --- window positions and reminders -------------------------------------------

TEST_F(SystemFilesTest, WindowPositionsMissingShortAndMinimised)
{
    // With no file, the placement keeps its built-in rectangle: left 1, right 640, bottom 480.
    LoadMainWindowPos(state.programFolder, state.mainWindowPlacement);
    EXPECT_EQ(state.mainWindowPlacement.rect.left, 1);
    EXPECT_EQ(state.mainWindowPlacement.rect.bottom, 480);

    // An 8-byte file sets only left and top; the rest keeps the defaults, and maximised stays 0.
    Put("KetWin.pos", ByteLayout(8).I32(0, 50).I32(4, 60).Bytes());
    LoadMainWindowPos(state.programFolder, state.mainWindowPlacement);
    EXPECT_EQ(state.mainWindowPlacement.rect.left, 50);
    EXPECT_EQ(state.mainWindowPlacement.rect.top, 60);
    EXPECT_EQ(state.mainWindowPlacement.rect.right, 640);
    EXPECT_EQ(state.mainWindowPlacement.maximised, 0);

    // A minimised window saves only 8 bytes. Otherwise the four rectangle values and the maximised
    // byte make 17.
    state.mainWindowPlacement.minimised = 1;
    EXPECT_TRUE(SaveMainWindowPos(state.programFolder, state.mainWindowPlacement, {0, 0, 10, 10}));
    EXPECT_EQ(Get("KetWin.pos").size(), 8u);
    state.mainWindowPlacement.minimised = 0;
    state.mainWindowPlacement.maximised = 1;
    EXPECT_TRUE(SaveMainWindowPos(state.programFolder, state.mainWindowPlacement, {5, 6, 700, 500}));
    EXPECT_EQ(Get("KetWin.pos"), ByteLayout(17).I32(0, 5).I32(4, 6).I32(8, 700).I32(12, 500).U8(16, 1).Bytes());

    // A missing table clears every slot. The table holds 200 slots of four 32-bit values, so slot
    // 199 starts at byte 3184 of 3200.
    state.windowPositions.slots[3] = {1, 2, 3, 4};
    LoadGlobalWindowPositions(state.programFolder, state.windowPositions);
    EXPECT_EQ(state.windowPositions.slots[3].left, 0);
    state.windowPositions.slots[199] = {9, 8, 7, 6};
    ASSERT_TRUE(SaveGlobalWindowPositions(state.programFolder, state.windowPositions));
    const auto table = Get("KetGlobalWin.pos");
    EXPECT_EQ(table, ByteLayout(3200).I32(3184, 9).I32(3188, 8).I32(3192, 7).I32(3196, 6).Bytes());
}

TEST_F(SystemFilesTest, ReminderFlagsMissingOrShort)
{
    // With no file every flag becomes 1. A one-byte file sets only mashJpg and leaves the others
    // at 1.
    state.reminderFlags = {0, 0, 0};
    LoadReminderFlags(state.programFolder, state.reminderFlags);
    EXPECT_EQ(state.reminderFlags.mashJpg, 1);
    EXPECT_EQ(state.reminderFlags.waterJpg, 1);
    EXPECT_EQ(state.reminderFlags.folderTracking, 1);

    Put("Nags.dat", {0});
    LoadReminderFlags(state.programFolder, state.reminderFlags);
    EXPECT_EQ(state.reminderFlags.mashJpg, 0);
    EXPECT_EQ(state.reminderFlags.waterJpg, 1);
}

// --- print options -----------------------------------------------------------

TEST_F(SystemFilesTest, BuiltInPrintOptionsAreTheStored52Bytes)
{
    // With no files both option sets are built in, and saving them gives the 52 bytes laid out
    // below.
    LoadSessionPrintOptions(state.programFolder, state.sessionPrintOptions, state.liveSettings.printScale);
    LoadRecipePrintOptions(state.programFolder, state.recipePrintOptions, state.liveSettings.printScale);
    ASSERT_TRUE(SaveSessionPrintOptions(state.programFolder, state.sessionPrintOptions));
    ASSERT_TRUE(SaveRecipePrintOptions(state.programFolder, state.recipePrintOptions));

    ByteLayout session(52);
    ByteLayout recipe(52);
    // The first 36 bytes of each file are option switches, all on except 9, 10, 15, 28 and 29.
    for (std::size_t i = 0; i < 36; ++i) {
        session.U8(i, 1);
        recipe.U8(i, 1);
    }
    for (std::size_t off : {9, 10, 15, 28, 29})
        session.U8(off, 0);
    for (std::size_t off : {9, 10, 15, 28, 29})
        recipe.U8(off, 0);
    session.F32(36, 1.0f).U8(40, 1).U8(41, 1).U8(42, 1).U8(43, 1).U8(44, 1).U8(45, 1).U8(46, 1).U8(47, 0);
    session.F32(48, 1.0f);
    // Past byte 36 the two files differ; both end with the float 1.0 at byte 48.
    recipe.I32(36, 1).F32(40, 0.75f).I32(44, 255).F32(48, 1.0f);

    EXPECT_EQ(Get("BPSys.DAT"), session.Bytes());
    EXPECT_EQ(Get("RPSys.DAT"), recipe.Bytes());
}

TEST_F(SystemFilesTest, MissingPrintOptionsTakeTheLivePrintScale)
{
    // With no files, the graph scale follows the live print scale, here 0.5, and the
    // competition-label option is off.
    state.liveSettings.printScale = 0.5f;
    LoadRecipePrintOptions(state.programFolder, state.recipePrintOptions, state.liveSettings.printScale);
    LoadSessionPrintOptions(state.programFolder, state.sessionPrintOptions, state.liveSettings.printScale);
    EXPECT_EQ(state.recipePrintOptions.graphScale, 0.5f);
    EXPECT_EQ(state.sessionPrintOptions.graphScale, 0.5f);
    EXPECT_EQ(state.recipePrintOptions.options[kRecipeAsCompetitionLabels], 0);
    EXPECT_EQ(state.sessionPrintOptions.options[kSessionAsCompetitionLabels], 0);
}

TEST_F(SystemFilesTest, HtmlExportAndClipboardTogetherSwitchBothOff)
{
    // Byte 28 is the HTML export option and byte 29 the clipboard option. When both are nonzero
    // the loader clears both, so a stored 2 counts as set.
    const struct { uint8_t html, clipboard, htmlAfter, clipboardAfter; } cases[] = {
        {1, 1, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {2, 1, 0, 0},
    };
    for (const auto& c : cases) {
        auto bytes = EncodeSessionPrintOptions(SessionPrintOptions{});
        bytes[28] = c.html;
        bytes[29] = c.clipboard;
        Put("BPSys.DAT", bytes);
        Put("RPSys.DAT", bytes);
        LoadSessionPrintOptions(state.programFolder, state.sessionPrintOptions, state.liveSettings.printScale);
        LoadRecipePrintOptions(state.programFolder, state.recipePrintOptions, state.liveSettings.printScale);
        EXPECT_EQ(state.sessionPrintOptions.options[kSessionExportToHtmlFile], c.htmlAfter);
        EXPECT_EQ(state.sessionPrintOptions.options[kSessionCopyToClipboard], c.clipboardAfter);
        EXPECT_EQ(state.recipePrintOptions.options[kRecipeExportToHtmlFile], c.htmlAfter);
        EXPECT_EQ(state.recipePrintOptions.options[kRecipeCopyToClipboard], c.clipboardAfter);
    }
}

TEST_F(SystemFilesTest, ShortPrintOptionsFileFillsOnlyWhatItHolds)
{
    // A 24-byte file replaces options 0 to 23 only. Option 24 and the fields after the switches
    // keep their built-in values.
    Put("RPSys.DAT", std::vector<uint8_t>(24, 0));  // the first run only
    LoadRecipePrintOptions(state.programFolder, state.recipePrintOptions, state.liveSettings.printScale);
    EXPECT_EQ(state.recipePrintOptions.options[0], 0);
    EXPECT_EQ(state.recipePrintOptions.options[23], 0);
    EXPECT_EQ(state.recipePrintOptions.options[24], 1);
    EXPECT_EQ(state.recipePrintOptions.swatchAlpha, 255);
    EXPECT_EQ(state.recipePrintOptions.graphScale, 1.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
