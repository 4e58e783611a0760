/*
 * Tests the main window's start-up and shutdown against a real temporary program folder.
 * RunMainWindowStartup reads the settings, the colour file, the launch pad art and any saved
 * state. It repairs zeroed settings, finishes an interrupted finalizing and removes leftover
 * temporary files. RunMainWindowShutdown asks the open document windows and tools to close in
 * turn, stops when one stays, and otherwise writes positions and folders and ends the run. The
 * fake host logs each call, and the scripted prompts record every message and each request to
 * quit.
 */
#include "shell/main_lifecycle.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_set.h"
#include "calculators/calculator_state.h"
#include "databases/database_tables.h"
#include "model/colour_table.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "shell/launch_pad.h"
#include "shell/main_window.h"
#include "session/session_save.h"
#include "shell/program_state.h"
#include "support/fake_main_window_host.h"
#include "support/launch_pad_art.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeMainWindowHost;
using testing::ScriptedPrompts;
using testing::TempFolder;
using Calls = std::vector<std::string>;

class MainLifecycleTest : public ::testing::Test {
protected:
    void Put(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(WriteFileSafely(folder.File(name), bytes));
    }
    std::size_t SizeOf(const std::string& name) const
    {
        std::error_code ec;
        const auto size = std::filesystem::file_size(folder.File(name), ec);
        // A missing file reads as size 0, so "not written" and "empty" look the same to the tests.
        return ec ? 0 : static_cast<std::size_t>(size);
    }
    // The files directly in the program folder.
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            // Only regular files are counted, so subfolders such as Sessions never appear in the
            // comparisons.
            if (entry.is_regular_file())
                names.insert(entry.path().filename().string());
        }
        return names;
    }
    void PutSettings(const SettingsBlock& block) { Put(kMainSettingsFileName, EncodeSettingsBlock(block)); }
    SettingsBlock DefaultBlock() const
    {
        SettingsBlock block;
        DefaultSystemSettings(block);
        return block;
    }
    void PutColourFile()
    {
        ColorEntries entries{};
        InitBuiltinColorTable(entries);
        Put(kDefaultColorFileName, EncodeColorFile("Someone", "2.5", "", entries, 1));
    }
    // A folder the program starts in without a word: settings, colour file
    // and the artwork of the default theme.
    void PutReadyFolder(const SettingsBlock& block)
    {
        PutSettings(block);
        PutColourFile();
        testing::WriteButtonArt(folder.Path(), ButtonArtSetOfTheme(block.artworkTheme));
        // The background number follows the file name the theme uses: KTBack2 gives 2, KTBack3
        // gives 3, any other name gives 1, and a theme without a background gets none.
        const auto background = BackgroundFileOfTheme(block.artworkTheme);
        if (background)
            testing::WriteBackground(folder.Path(), background->find("KTBack2") != std::string::npos   ? 2
                                                    : background->find("KTBack3") != std::string::npos ? 3
                                                                                                       : 1);
    }

    void Start() { RunMainWindowStartup(state, prompts, host, pad, folder.Path()); }
    bool Shutdown() { return RunMainWindowShutdown(state, prompts, host, pad); }

    std::size_t LoadedButtons() const
    {
        std::size_t n = 0;
        for (const LaunchPadButton& b : LaunchPadButtons())
            n += ButtonPicture(pad, b) != nullptr ? 1 : 0;
        return n;
    }

    TempFolder folder;
    ProgramState state;
    ScriptedPrompts prompts;
    FakeMainWindowHost host;
    LaunchPad pad;
};

TEST_F(MainLifecycleTest, WithoutSystemFilesTheRunEndsAfterStartUpAndSavesOnlyTheCompetitionFile)
{
    // All the art is present, but there are no settings and no colour file.
    testing::WriteAllLaunchPadArt(folder.Path());

    Start();

    ASSERT_GE(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.starts_with("Bad Or Missing System File!\n\n"));
    EXPECT_EQ(prompts.messages[0].caption, "Exit Message");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::None);
    // The colour file is missing too; nothing else is reported: start-up
    // ran to its end with the art of the built-in theme.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "Could not read kt_lovrgb.ldt file!");
    EXPECT_EQ(prompts.quitRequests, 1);
    EXPECT_FALSE(state.mainSettingsReadOk);
    EXPECT_EQ(LoadedButtons(), kLaunchPadButtonCount);
    EXPECT_NE(pad.background.Picture(), nullptr);
    // With no saved position, the window moves to 1,1.
    EXPECT_EQ(host.calls, (Calls{"create brushes", "move 1,1", "caption colour", "usable screen"}));

    // Even this failed run leaves KetCSys.DAT, 2295 bytes long, and writes nothing else.
    EXPECT_EQ(Files(), (std::set<std::string>{"KetCSys.DAT"}));
    EXPECT_EQ(SizeOf("KetCSys.DAT"), 2295u);
}

TEST_F(MainLifecycleTest, ZeroedMainSettingsAreRepairedBeforeAndByTheApply)
{
    // The settings file has the right size but holds only zeros, so it is read and then repaired
    // instead of being rejected.
    Put(kMainSettingsFileName, std::vector<uint8_t>(kSettingsBlockSize, 0));
    PutColourFile();
    testing::WriteButtonArt(folder.Path(), 1);
    testing::WriteBackground(folder.Path(), 1);

    Start();

    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(prompts.quitRequests, 0);
    EXPECT_TRUE(state.mainSettingsReadOk);
    const SettingsBlock& b = state.settingsBlock;
    EXPECT_EQ(b.coolingShrinkage, 0.04f);
    EXPECT_EQ(b.hardSucroseValue, 46.21f);
    EXPECT_EQ(b.sucrosePlato, 8.0f);
    EXPECT_EQ(b.defaultGrainTemp, 80.0f);
    EXPECT_EQ(b.dmeScalar, 2.0f);
    EXPECT_EQ(b.mashWaterPerGrain, 1.0f);
    // The apply's own repairs.
    EXPECT_EQ(b.jpgQuality, 100);
    EXPECT_EQ(b.spikeLineThickness, 1);
    EXPECT_EQ(b.grainHeatCapacity, 400);
    EXPECT_EQ(b.swatchAlpha, 255);
    EXPECT_EQ(b.mashVolumeFactor, 1.32f);
    // The live settings are made from the repaired block, so they carry the repaired values.
    EXPECT_EQ(state.liveSettings.mashWaterPerGrain, 1.0f);
    EXPECT_EQ(state.liveSettings.jpgQuality, 100);
    // A zero theme is the built-in one.
    EXPECT_EQ(LoadedButtons(), kLaunchPadButtonCount);
    EXPECT_EQ(pad.backgroundPath, folder.Path() + "/art/KTBack.bmp");
    // Nothing is written by a good start.
    EXPECT_EQ(Files(), (std::set<std::string>{"KetMSys.DAT", "kt_lovrgb.ldt"}));
}

TEST_F(MainLifecycleTest, OnlyAnExactZeroCoolingShrinkageIsReplaced)
{
    SettingsBlock block = DefaultBlock();
    // The negative shrinkage is kept, but the negative DME scalar is replaced by 2.0 below, so the
    // two fields follow different rules.
    block.coolingShrinkage = -0.5f;
    block.dmeScalar = -1.0f;
    PutReadyFolder(block);
    Start();
    EXPECT_EQ(state.settingsBlock.coolingShrinkage, -0.5f);
    EXPECT_EQ(state.settingsBlock.dmeScalar, 2.0f);
}

TEST_F(MainLifecycleTest, ArtworkThemeChoosesTheButtonSetAndTheBackground)
{
    struct Case {
        uint8_t theme;
        int set;
        int background;
    };
    // Each row gives a theme, its button set and its background. Theme 2 mixes set 3 with
    // background 2, and theme 4 mixes set 2 with background 3.
    for (const Case c : {Case{0, 1, 1}, Case{1, 2, 2}, Case{2, 3, 2}, Case{3, 3, 3}, Case{4, 2, 3}}) {
        TempFolder other;
        ProgramState s;
        ScriptedPrompts p;
        FakeMainWindowHost h;
        LaunchPad launchPad;
        SettingsBlock block = DefaultBlock();
        block.artworkTheme = c.theme;
        ASSERT_TRUE(WriteFileSafely(other.File(kMainSettingsFileName), EncodeSettingsBlock(block)));
        ColorEntries entries{};
        InitBuiltinColorTable(entries);
        ASSERT_TRUE(WriteFileSafely(other.File(kDefaultColorFileName), EncodeColorFile("a", "b", "", entries, 1)));
        // Only the files of this theme exist: anything else would be reported.
        testing::WriteButtonArt(other.Path(), c.set);
        testing::WriteBackground(other.Path(), c.background);

        RunMainWindowStartup(s, p, h, launchPad, other.Path());

        // gtest evaluates the streamed text only when the check fails, so messages[0] is read only
        // when a message exists.
        EXPECT_TRUE(p.messages.empty()) << int(c.theme) << ": " << p.messages[0].text;
        for (const LaunchPadButton& b : LaunchPadButtons()) {
            const BmpHolder* picture = ButtonPicture(launchPad, b);
            ASSERT_NE(picture, nullptr) << int(c.theme) << " " << b.picture;
            const RgbImage pixels = DecodeBmpPixels(*picture);
            const uint32_t colour = testing::ButtonArtColour(b, c.set);
            // The first pixel carries the low two bytes of the set's colour for that button, which
            // shows the button came from the right set.
            EXPECT_EQ(pixels.pixels[0], static_cast<uint8_t>(colour)) << int(c.theme) << " " << b.picture;
            EXPECT_EQ(pixels.pixels[1], static_cast<uint8_t>(colour >> 8)) << int(c.theme) << " " << b.picture;
        }
        const std::string expected =
            c.background == 1 ? "/art/KTBack.bmp" : "/art/KTBack" + std::to_string(c.background) + ".bmp";
        EXPECT_EQ(launchPad.backgroundPath, other.Path() + expected) << int(c.theme);
        EXPECT_NE(launchPad.background.Picture(), nullptr) << int(c.theme);
    }
}

TEST_F(MainLifecycleTest, AnUnknownThemeLoadsNoArtworkAndMissingArtIsReportedOnce)
{
    SettingsBlock block = DefaultBlock();
    // An unknown theme is not an error: nothing is loaded and nothing is reported.
    block.artworkTheme = 9;
    PutSettings(block);
    PutColourFile();
    Start();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(LoadedButtons(), 0u);
    EXPECT_EQ(pad.backgroundPath, "");

    // The built-in theme without its files: each missing file is reported
    // by the loader, the background once, at start-up.
    TempFolder bare;
    ProgramState s;
    ScriptedPrompts p;
    LaunchPad launchPad;
    // There is no art and no colour file, only default settings.
    ASSERT_TRUE(WriteFileSafely(bare.File(kMainSettingsFileName), DefaultMainSettingsBytes()));
    RunMainWindowStartup(s, p, host, launchPad, bare.Path());
    ScriptedPrompts one;
    // The number of messages for one missing picture is measured rather than assumed, so the count
    // below holds whatever the loader says.
    EXPECT_EQ(LoadBmpFile(one, bare.File("art/missing.bmp")), nullptr);
    ASSERT_FALSE(one.messages.empty());
    // 22 buttons and the background, then the colour file.
    EXPECT_EQ(p.messages.size(), (kLaunchPadButtonCount + 1) * one.messages.size() + 1);
    EXPECT_EQ(p.messages.back().text, "Could not read kt_lovrgb.ldt file!");
    for (const LaunchPadButton& b : LaunchPadButtons())
        EXPECT_EQ(ButtonPicture(launchPad, b), nullptr) << b.picture;
    EXPECT_EQ(launchPad.background.Picture(), nullptr);
    const std::size_t reported = p.messages.size();
    // Asking again for the same picture, as every paint does, says nothing.
    EXPECT_EQ(launchPad.background.Load(p, launchPad.backgroundPath), nullptr);
    EXPECT_EQ(p.messages.size(), reported);
}

TEST_F(MainLifecycleTest, StartUpReadsFoldersThemeCalculatorStatePositionsWaterAndColours)
{
    SettingsBlock block = DefaultBlock();
    PutReadyFolder(block);
    DefaultFolders folders;
    // Only the session folder is stored; the others must fall back to defaults.
    SetDefaultFolderPath(folders, kSessionFolder, "/brews/");
    Put(kDefaultFoldersFileName, EncodeDefaultFolders(folders));
    DilutionState dilution;
    dilution.wortSg = 1.062f;
    Put(kDilutionStateFileName, EncodeDilutionState(dilution));
    BoilOffState boil;
    boil.boilMinutes = 90;
    Put(kBoilOffStateFileName, EncodeBoilOffState(boil));
    MainWindowPlacement placement;
    placement.rect = {120, 80, 760, 560};
    placement.maximised = 1;
    Put(kMainWindowPosFileName, EncodeMainWindowPlacement(placement));
    WaterProfileTable water;
    water.count = 2;
    SetText(water.slots[1].name, "Burton");
    Put(kWaterProfileDatabaseFileName, EncodeDatabaseFile(water));

    Start();

    EXPECT_TRUE(prompts.messages.empty());
    const std::string root = folder.Path() + "/";
    EXPECT_EQ(state.programFolder, root);
    // An unset folder becomes the program folder plus its own name, and it is not created on disk.
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kRecipeFolder), root + "Recipes/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kSessionFolder), "/brews/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kHtmlThemeFolder), root + "HTML_Themes/");
    EXPECT_FALSE(std::filesystem::exists(root + "Recipes"));
    EXPECT_EQ(TextOf(state.currentHtmlTheme.name), "Kettrel Default - Mint");
    EXPECT_EQ(state.dilution.wortSg, 1.062f);
    EXPECT_EQ(state.boilOff.boilMinutes, 90);
    // Only the left and top are used; the size and maximised state are not.
    EXPECT_EQ(host.calls, (Calls{"create brushes", "move 120,80", "caption colour", "usable screen"}));
    ASSERT_NE(state.waterProfiles.live, nullptr);
    EXPECT_EQ(state.waterProfiles.live->count, 2);
    EXPECT_EQ(TextOf(state.waterProfiles.live->slots[1].name), "Burton");
    EXPECT_EQ(state.captionAccentColour, host.captionColour);
    // 1280 × 1000 is the fake host's usable screen size.
    EXPECT_EQ(state.usableScreenWidth, 1280);
    EXPECT_EQ(state.usableScreenHeight, 1000);
    EXPECT_EQ(TextOf(state.colorTable.texts.author), "Someone");
    EXPECT_EQ(TextOf(state.colorTable.texts.version), "2.5");
}

TEST_F(MainLifecycleTest, ARememberedPlaceOffEveryScreenOpensTheWindowCentred)
{
    PutReadyFolder(DefaultBlock());
    // There are two side-by-side screens, and the stored place lies far outside both.
    host.screens = {{0, 0, 1280, 1000}, {1280, 0, 2560, 1024}};
    MainWindowPlacement placement;
    placement.rect = {-2000000000, 2000000000, 5, 7};  // as a damaged file may hold
    Put(kMainWindowPosFileName, EncodeMainWindowPlacement(placement));
    Start();
    // The window opens at 320,260 on the first screen instead of at the stored place.
    EXPECT_EQ(host.calls, (Calls{"create brushes", "move 320,260", "caption colour", "usable screen"}));

    // On the second screen it stays where it was.
    placement.rect = {2000, 500, 2640, 980};
    Put(kMainWindowPosFileName, EncodeMainWindowPlacement(placement));
    host.calls.clear();
    Start();
    EXPECT_EQ(host.calls, (Calls{"create brushes", "move 2000,500", "caption colour", "usable screen"}));
}

TEST_F(MainLifecycleTest, MissingColourFileKeepsTheProgramsOwnColourTexts)
{
    SettingsBlock block = DefaultBlock();
    PutReadyFolder(block);
    std::filesystem::remove(folder.File(kDefaultColorFileName));
    Start();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Could not read kt_lovrgb.ldt file!");
    // Without the file, the built-in texts "Kettrel" and "1.0" remain.
    EXPECT_EQ(TextOf(state.colorTable.texts.author), "Kettrel");
    EXPECT_EQ(TextOf(state.colorTable.texts.version), "1.0");
    EXPECT_EQ(state.waterProfiles.live->count, 0);  // no WATER.DAT: empty, silently
}

TEST_F(MainLifecycleTest, DamagedWaterProfilesAreUsedForWhatTheyHoldAndReported)
{
    PutReadyFolder(DefaultBlock());
    // The count of five comes first, but no records follow it.
    std::vector<uint8_t> bytes = {5, 0, 0, 0};  // five records promised, none there
    Put(kWaterProfileDatabaseFileName, bytes);
    Start();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find("WATER.DAT"), std::string::npos);
    // The table is kept with only the records that were actually present, here none, and the file
    // is named in the report.
    EXPECT_EQ(state.waterProfiles.live->count, 0);
}

// What a kill left behind: a finalizing whose databases had not all been
// put in place, and the temporary files of saves killed part way, in the
// program folder and in every default folder (the recipes folder moved out
// of the program folder, as the brewer may set it).
TEST_F(MainLifecycleTest, StartUpCompletesAnInterruptedFinalizingAndClearsWhatKilledSavesLeft)
{
    PutReadyFolder(DefaultBlock());
    TempFolder elsewhere;
    DefaultFolders stored;
    std::vector<std::string> defaultFolders;
    for (std::size_t i = 0; i < kDefaultFolderCount; ++i) {
        // The recipes folder lies outside the program folder, and every other default folder lies
        // inside it.
        defaultFolders.push_back(i == kRecipeFolder ? elsewhere.Path() + "/" : folder.File(kDefaultFolderNames[i]));
        std::filesystem::create_directories(defaultFolders.back());
        SetDefaultFolderPath(stored, i, defaultFolders.back());
    }
    Put(kDefaultFoldersFileName, EncodeDefaultFolders(stored));
    // These old contents must be replaced by the finalizing that start-up completes.
    Put("MALT.DAT", {1});
    Put("HOPS.DAT", {1});
    Put("Sessions/pale.brw", {1});
    const std::vector<uint8_t> malt = {2, 2};
    const std::vector<uint8_t> hops = {3, 3, 3};
    const std::vector<uint8_t> brew = {4};
    const FileChange changes[] = {
        {folder.File("MALT.DAT"), malt}, {folder.File("HOPS.DAT"), hops}, {folder.File("Sessions/pale.brw"), brew}};
    // A set stopped once certain, as a kill before its last renames leaves it.
    struct StopBeforeTheLastRenames : FileSteps {
        bool Rename(const std::string& from, const std::string& to) override
        {
            // Renames from a .new file fail, so the journal and waiting files stay behind, just as
            // a kill part way would leave them, and the set ends Unfinished.
            return from.ends_with(".new") ? false : FileSteps::Rename(from, to);
        }
    } stop;
    ASSERT_EQ(ReplaceFilesTogether(FinalizeJournalPath(folder.Path() + "/"), changes,
                                   FinalizeTargetRule(folder.Path() + "/"), stop)
                  .result,
              FileSetResult::Unfinished);
    // A stray file in the program folder and one for each default folder must be cleared.
    Put(".kt1a2b3c4d.Ab9XyZ", {5});
    for (const std::string& defaultFolder : defaultFolders)
        ASSERT_TRUE(WriteFileSafely(defaultFolder + ".ktdeadbeef.QwErTy", std::vector<uint8_t>{6}));
    const std::set<std::string> before = Files();

    Start();
    EXPECT_EQ(ReadWholeFile(folder.File("MALT.DAT")), malt);
    EXPECT_EQ(ReadWholeFile(folder.File("HOPS.DAT")), hops);
    EXPECT_EQ(ReadWholeFile(folder.File("Sessions/pale.brw")), brew);
    std::set<std::string> gone = before;
    for (const std::string& name : Files())
        gone.erase(name);
    // The record, the two databases' waiting files and the abandoned one.
    EXPECT_EQ(gone.size(), 4u);
    EXPECT_FALSE(FileExists(FinalizeJournalPath(folder.Path() + "/")));
    EXPECT_FALSE(FileExists(folder.File(".kt1a2b3c4d.Ab9XyZ")));
    for (const std::string& defaultFolder : defaultFolders)
        EXPECT_FALSE(FileExists(defaultFolder + ".ktdeadbeef.QwErTy")) << defaultFolder;
    // The session folder holds only pale.brw; no .new file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("Sessions")), {}), 1);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainLifecycleTest, ToolStartValuesFollowTheBrewerMode)
{
    SettingsBlock block = DefaultBlock();
    // Professional mode sets large starting values for the tools.
    block.professionalMode = 1;
    PutReadyFolder(block);
    Start();
    EXPECT_EQ(state.carbonation.beerGallons, 527.0f);
    EXPECT_EQ(state.mash.designerMash.grainWeight, 1200.0f);
    EXPECT_EQ(state.mash.designerMash.waterGallons, 300.0f);
    EXPECT_EQ(state.mash.designerMash.waterQuarts, 1200.0f);

    TempFolder home;
    ProgramState s;
    LaunchPad launchPad;
    block.professionalMode = 0;
    ASSERT_TRUE(WriteFileSafely(home.File(kMainSettingsFileName), EncodeSettingsBlock(block)));
    // The second folder has no colour file or art, so its messages are expected; only the values
    // are checked.
    prompts.messages.clear();
    RunMainWindowStartup(s, prompts, host, launchPad, home.Path());
    EXPECT_EQ(s.carbonation.beerGallons, 5.0f);
    EXPECT_EQ(s.mash.designerMash.grainWeight, 10.0f);
    EXPECT_EQ(s.mash.designerMash.waterGallons, 2.5f);
    EXPECT_EQ(s.mash.designerMash.waterQuarts, 10.0f);
}

TEST_F(MainLifecycleTest, SizeStateFlags)
{
    // The flags exclude each other: each state clears the other flag, and Normal clears both.
    MainWindowSizeChanged(state.mainWindowPlacement, MainWindowShowState::Maximised);
    EXPECT_EQ(state.mainWindowPlacement.maximised, 1);
    EXPECT_EQ(state.mainWindowPlacement.minimised, 0);
    MainWindowSizeChanged(state.mainWindowPlacement, MainWindowShowState::Minimised);
    EXPECT_EQ(state.mainWindowPlacement.maximised, 0);
    EXPECT_EQ(state.mainWindowPlacement.minimised, 1);
    MainWindowSizeChanged(state.mainWindowPlacement, MainWindowShowState::Normal);
    EXPECT_EQ(state.mainWindowPlacement.maximised, 0);
    EXPECT_EQ(state.mainWindowPlacement.minimised, 0);
}

// --- shutdown -----------------------------------------------------------------

class MainShutdownTest : public MainLifecycleTest {
protected:
    // Each shutdown test starts from a clean start-up with no messages.
    void SetUp() override
    {
        PutReadyFolder(DefaultBlock());
        Start();
        ASSERT_TRUE(prompts.messages.empty());
        host.calls.clear();
        // With this pointer, the fake host can clear a tool's flag when it closes, as the tool's
        // notice would.
        host.openTools = &state.openTools;
    }
};

TEST_F(MainShutdownTest, WritesPositionsAndFoldersOnlyWhileTrackingAndEndsTheRun)
{
    state.defaultFolders.trackFolders = 1;
    state.windowPositions.slots[3] = {5, 6, 7, 8};
    // Units is a tool the shutdown does not ask, so it closes silently.
    state.openTools.Set(MainTool::Units, true);
    state.openTools.Set(MainTool::Recipe, true);

    EXPECT_TRUE(Shutdown());

    // Only the document windows and two tools are asked; calculators vanish.
    EXPECT_EQ(host.calls, (Calls{"ask to close RECIPEDIALOG", "delete brushes"}));
    // Each file has its own fixed size: 17 bytes for the main window position, 3200 for the window
    // positions and 8192 for the folders.
    EXPECT_EQ(SizeOf(kMainWindowPosFileName), 17u);
    EXPECT_EQ(SizeOf(kWindowPositionsFileName), 3200u);
    EXPECT_EQ(SizeOf(kDefaultFoldersFileName), 8192u);
    const auto pos = ReadWholeFile(folder.File(kMainWindowPosFileName));
    MainWindowPlacement read;
    OverlayMainWindowPlacement(read, *pos);
    EXPECT_EQ(read.rect.left, 10);
    EXPECT_EQ(read.rect.bottom, 500);
    EXPECT_EQ(prompts.quitRequests, 1);
    EXPECT_FALSE(state.openTools.AnyOpen());
    // A finished shutdown frees the button art and the water profiles.
    EXPECT_EQ(LoadedButtons(), 0u);
    EXPECT_EQ(state.waterProfiles.live, nullptr);
}

TEST_F(MainShutdownTest, WithoutTrackingTheFoldersAreNotWrittenAndAMinimisedWindowKeepsItsRectangle)
{
    state.defaultFolders.trackFolders = 0;
    // While the window is minimised, its position file is not written, and without tracking the
    // folders file is not written either.
    MainWindowSizeChanged(state.mainWindowPlacement, MainWindowShowState::Minimised);
    EXPECT_TRUE(Shutdown());
    EXPECT_EQ(SizeOf(kDefaultFoldersFileName), 0u);
    EXPECT_EQ(SizeOf(kMainWindowPosFileName), 0u);
    EXPECT_EQ(SizeOf(kWindowPositionsFileName), 3200u);
}

TEST_F(MainShutdownTest, ARecipeWindowThatStaysOpenStopsTheShutdownBeforeAnyOtherIsAsked)
{
    state.defaultFolders.trackFolders = 1;
    for (MainTool tool : {MainTool::Recipe, MainTool::WaterProfile, MainTool::MashDesigner, MainTool::Alcohol})
        state.openTools.Set(tool, true);
    // Cancel to its save question.
    host.onClose[MainTool::Recipe] = [] {};
    const std::set<std::string> before = Files();

    EXPECT_FALSE(Shutdown());

    // The others are not asked: their No would drop their work for a
    // program that stays up.
    EXPECT_EQ(host.calls, (Calls{"ask to close RECIPEDIALOG"}));
    // A stopped shutdown writes no file and does not quit.
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(prompts.quitRequests, 0);
    for (MainTool tool : {MainTool::Recipe, MainTool::WaterProfile, MainTool::MashDesigner})
        EXPECT_TRUE(state.openTools.IsOpen(tool));
    // The art is kept because the program stays up.
    EXPECT_EQ(LoadedButtons(), kLaunchPadButtonCount);

    // Answering No the next time closes the recipe window (its notice
    // clears the flag), the others close too, and the run ends.
    host.onClose.clear();
    host.calls.clear();
    EXPECT_TRUE(Shutdown());
    EXPECT_EQ(host.calls, (Calls{"ask to close RECIPEDIALOG", "ask to close CHEMICALDIALOG",
                                 "ask to close STEPMASHDETAIL", "delete brushes"}));
    EXPECT_EQ(SizeOf(kMainWindowPosFileName), 17u);
    EXPECT_EQ(prompts.quitRequests, 1);
}

// What a window does when the shutdown asks it to close (without an answer
// here it closes), and what the shutdown then asks and does.
struct ShutdownScript {
    const char* name;
    std::vector<MainTool> open;
    enum Answer : uint8_t {
        Stays,          // Cancel, or a page it waits for
        OpensRecipe,    // under its question the launch pad opens a recipe; then No
        OpensSession,   // the same with a session
        OpensWater,     // the same with the water profile tool
    };
    // Tools not listed here close when asked.
    std::vector<std::pair<MainTool, Answer>> answers;
    // These are the host calls expected; "delete brushes" is added by the test when the run ends.
    Calls asked;
    // This says whether the shutdown completes and the run quits.
    bool ends;
};

// gtest uses this to print a case by its name.
void PrintTo(const ShutdownScript& c, std::ostream* out)
{
    *out << c.name;
}

class ShutdownScriptTest : public MainShutdownTest, public ::testing::WithParamInterface<ShutdownScript> {};

// In every row, the document windows and the water tool are asked before the designer. A window
// opened under a question is asked before the shutdown goes on, and any window that stays stops
// the shutdown there.
std::vector<ShutdownScript> ShutdownScripts()
{
    using S = ShutdownScript;
    constexpr MainTool R = MainTool::Recipe;
    constexpr MainTool B = MainTool::Session;
    constexpr MainTool W = MainTool::WaterProfile;
    constexpr MainTool D = MainTool::MashDesigner;
    const std::string r = "ask to close RECIPEDIALOG";
    const std::string b = "ask to close BATCH1DIALOG";
    const std::string w = "ask to close CHEMICALDIALOG";
    const std::string d = "ask to close STEPMASHDETAIL";
    return {
        {"SessionStaysAndTheDesignerIsNotAsked", {B, D}, {{B, S::Stays}}, {b}, false},
        {"WaterToolStaysAndTheDesignerIsNotAsked", {W, D}, {{W, S::Stays}}, {w}, false},
        {"DesignerStays", {R, D}, {{D, S::Stays}}, {r, d}, false},
        {"RecipeOpenedUnderTheDesignersQuestionIsAsked", {D}, {{D, S::OpensRecipe}}, {d, r}, true},
        {"SessionOpenedUnderTheDesignersQuestionIsAsked", {D}, {{D, S::OpensSession}}, {d, b}, true},
        {"WaterToolOpenedUnderTheDesignersQuestionIsAsked", {D}, {{D, S::OpensWater}}, {d, w}, true},
        {"RecipeOpenedUnderTheWaterToolsQuestionIsAsked", {W, D}, {{W, S::OpensRecipe}}, {w, r, d}, true},
        {"RecipeOpenedMeanwhileThatStaysStopsIt", {D}, {{D, S::OpensRecipe}, {R, S::Stays}}, {d, r}, false},
        {"RecipeThenDesignerClose", {R, D}, {}, {r, d}, true},
        {"WaterToolThenDesignerClose", {W, D}, {}, {w, d}, true},
    };
}

TEST_P(ShutdownScriptTest, AsksEveryOpenWindowAndOnlyTheOneAskedStopsIt)
{
    const ShutdownScript& c = GetParam();
    for (MainTool tool : c.open)
        state.openTools.Set(tool, true);
    for (const auto& pair : c.answers) {
        const MainTool tool = pair.first;
        const auto answer = pair.second;
        // Stays returns without clearing the flag. The other answers first open another window,
        // then clear the window's own flag, as a No given after the launch pad opened something
        // would.
        host.onClose[tool] = [this, tool, answer] {
            switch (answer) {
            case ShutdownScript::Stays: return;
            case ShutdownScript::OpensRecipe: state.openTools.Set(MainTool::Recipe, true); break;
            case ShutdownScript::OpensSession: state.openTools.Set(MainTool::Session, true); break;
            case ShutdownScript::OpensWater: state.openTools.Set(MainTool::WaterProfile, true); break;
            }
            state.openTools.Set(tool, false);
        };
    }

    EXPECT_EQ(Shutdown(), c.ends);

    Calls asked = c.asked;
    if (c.ends)
        asked.push_back("delete brushes");
    EXPECT_EQ(host.calls, asked);
    EXPECT_EQ(prompts.quitRequests, c.ends ? 1 : 0);
    // Window positions are written only when the run actually ends.
    EXPECT_EQ(SizeOf(kWindowPositionsFileName), c.ends ? 3200u : 0u);
    if (!c.ends) {
        EXPECT_TRUE(state.openTools.AnyOpen());
    }
}

// The generator names each instance after its script's name, so failures show which script failed.
INSTANTIATE_TEST_SUITE_P(Scripts, ShutdownScriptTest, ::testing::ValuesIn(ShutdownScripts()),
                         [](const ::testing::TestParamInfo<ShutdownScript>& info) { return info.param.name; });

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
