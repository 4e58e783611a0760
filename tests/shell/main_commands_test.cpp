/*
 * Tests the main window's command dispatch. Each command id goes to MainWindowCommand together
 * with references into one ProgramState, scripted prompts, recorded help requests and a fake host
 * that logs each window it creates, forwards or runs modally. The tests cover several rules: open
 * tools are brought forward, and closed notices clear their flags. Only one document may be open
 * at a time. Opening files covers the missing, damaged and unreadable cases, and the hop picks
 * reset their filters. The flags in state.openTools link all of these: commands set them, and
 * notices clear them.
 */
#include "shell/main_commands.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/document_files.h"
#include "shell/program_state.h"
#include "support/fake_main_window_host.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeMainWindowHost;
using testing::RecordingHelp;
using testing::ScriptedPrompts;
using testing::TempFolder;
using Calls = std::vector<std::string>;

class MainCommandsTest : public ::testing::Test {
protected:
    MainCommandsTest()
    {
        state.programFolder = folder.Path() + "/";
        // A new recipe copies this value as its mash water ratio. Method 0 here makes a recipe
        // saved with another method stand out.
        state.liveSettings.mashWaterPerGrain = 1.25f;
        state.liveSettings.efficiencyMethod = 0;
    }

    void Command(uint16_t id)
    {
        // Every part is a reference into state, so whatever the command changes is visible in the
        // fixture afterwards.
        const MainCommandParts parts{.folders = state,
                                     .openTools = state.openTools,
                                     .block = state.settingsBlock,
                                     .live = state.liveSettings,
                                     .recipe = state.recipe,
                                     .recipeSnapshot = state.recipeSnapshot,
                                     .session = state.session,
                                     .sessionSnapshot = state.sessionSnapshot,
                                     .pickDialogs = state.pickDialogs};
        MainWindowCommand(parts, prompts, help, host, id);
    }
    bool Open(MainTool tool) const { return state.openTools.IsOpen(tool); }

    // A recipe file made with the given efficiency method.
    std::string RecipeFile(const char* name, uint8_t efficiencyMethod)
    {
        auto recipe = std::make_unique<CurrentRecipe>();
        SetText(recipe->name, name);
        recipe->efficiencyMethod = efficiencyMethod;
        const std::string path = folder.File(std::string(name) + ".rec");
        // A failed write is reported through EXPECT, but the path is still returned, so the
        // calling test goes on and fails later.
        EXPECT_TRUE(WriteFileSafely(path, EncodeRecipeFile(*recipe)));
        return path;
    }

    TempFolder folder;
    ProgramState state;
    ScriptedPrompts prompts;
    RecordingHelp help;
    FakeMainWindowHost host;
};

TEST_F(MainCommandsTest, ASecondRequestBringsTheOpenToolForward)
{
    Command(kCmdUnits);
    Command(kCmdUnits);
    // The second request forwards the window it already has instead of creating another one.
    EXPECT_EQ(host.calls, (Calls{"create METRICDIALOG", "forward METRICDIALOG"}));
    EXPECT_TRUE(Open(MainTool::Units));

    // Its closed notice makes the next request open a new one.
    Command(6004);
    // The notice 6004 clears the units flag, and this is what lets a new window be created.
    EXPECT_FALSE(Open(MainTool::Units));
    Command(kCmdUnits);
    EXPECT_EQ(host.calls.back(), "create METRICDIALOG");
}

TEST_F(MainCommandsTest, NeighbouringRefractometerToolsKeepTheirOwnFlags)
{
    Command(kCmdRefractometerAlcohol);
    Command(kCmdRefractometerAlcohol);  // also what the alcohol calculator sends
    EXPECT_TRUE(Open(MainTool::RefractometerAlcohol));
    EXPECT_FALSE(Open(MainTool::RefractometerFermenting));
    Command(kCmdRefractometerFermenting);
    // Each refractometer command keeps its own flag, so the fermenting tool is created even while
    // the alcohol one is open.
    EXPECT_EQ(host.calls, (Calls{"create REFRACTOMETERDIALOG3", "forward REFRACTOMETERDIALOG3",
                                 "create REFRACTOMETERDIALOG2"}));
    Command(6023);
    // The notice 6023 clears only the alcohol tool's flag, and the fermenting tool stays open.
    EXPECT_FALSE(Open(MainTool::RefractometerAlcohol));
    EXPECT_TRUE(Open(MainTool::RefractometerFermenting));
}

TEST_F(MainCommandsTest, ClosedNoticesClearTheirToolsFlag)
{
    // For each nonzero notice of each tool, only that tool is set open. AnyOpen being false
    // afterwards shows that the notice cleared exactly that flag.
    for (const MainToolInfo& info : MainTools()) {
        for (uint16_t notice : info.closedNotices) {
            if (notice == 0)
                continue;
            state.openTools.Set(info.tool, true);
            Command(notice);
            EXPECT_FALSE(Open(info.tool)) << notice;
            EXPECT_FALSE(state.openTools.AnyOpen()) << notice;
        }
    }
    // Only the date calculator's notice also empties its slot.
    EXPECT_EQ(host.calls, (Calls{"empty slot " + std::to_string(static_cast<int>(ModelessSlot::DateCalc))}));

    // Notices no tool sends change nothing.
    std::array<uint8_t, kMainToolCount> all{};
    // With every flag set, notices that no tool sends must leave all of them untouched.
    all.fill(1);
    state.openTools.open = all;
    for (uint16_t notice : {6005, 6009, 6010, 6019, 6020, 6025, 5999})
        Command(notice);
    EXPECT_EQ(state.openTools.open, all);
}

TEST_F(MainCommandsTest, SystemSettingsOpenOnlyWhileNoOtherWindowIsOpen)
{
    // An open date calculator blocks the system settings: the user gets an error message, and the
    // host is asked for no modal window.
    Command(kCmdDateCalculator);
    Command(kCmdSystemSettings);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "You cannot modify the System Defaults while other Kettrel windows are open. To modify the System "
              "Defaults, please close the current work (make sure to save your work if required), then choose "
              "System Defaults again.");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(host.calls, (Calls{"create DATECALC"}));

    // Once 6018 has closed the date calculator, the modal runs and no second message appears.
    Command(6018);
    Command(kCmdSystemSettings);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(host.calls.back(), "modal SYSTEMDEFAULTDIALOG");
}

TEST_F(MainCommandsTest, NewRecipeStartsAnEmptyRecipeFromTheSettings)
{
    // Leftovers from an earlier recipe are set here so that the new recipe can be seen clearing
    // them.
    SetText(state.recipe.name, "Old");
    state.recipe.filePath = "/somewhere/old.rec";
    state.recipe.documentOpenedFromFile = 1;
    state.liveSettings.efficiencyMethod = 2;

    Command(kCmdNewRecipe);

    EXPECT_TRUE(Open(MainTool::Recipe));
    EXPECT_EQ(TextOf(state.recipe.name), "");
    EXPECT_EQ(state.recipe.filePath, "");
    EXPECT_EQ(state.recipe.documentOpenedFromFile, 0);
    // Both values come from the live settings: 1.25 from the fixture and method 2 from this test.
    EXPECT_EQ(state.recipe.mashWaterRatio, 1.25f);
    EXPECT_EQ(state.recipe.efficiencyMethod, 2);
    EXPECT_EQ(host.calls, (Calls{"create RECIPEDIALOG"}));

    Command(kCmdOpenRecipe);  // already open: forward, no file dialog
    EXPECT_EQ(host.calls.back(), "forward RECIPEDIALOG");
    EXPECT_TRUE(prompts.fileRequests.empty());
}

TEST_F(MainCommandsTest, OneDocumentAtATimeWithTheTransferQuestion)
{
    Command(kCmdNewRecipe);
    host.calls.clear();

    // The recipe blocks both session commands. The answers are consumed in order: No forwards
    // nothing, and Yes forwards the recipe window. This gives the single forward below.
    prompts.messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
    Command(kCmdNewSession);
    Command(kCmdOpenSession);
    ASSERT_EQ(prompts.messages.size(), 2u);
    for (const auto& m : prompts.messages) {
        EXPECT_EQ(m.text,
                  "You cannot open a brewing session while a recipe is open.\nWould you like to transfer to the "
                  "currently open recipe?");
        EXPECT_EQ(m.caption, "Kettrel");
        EXPECT_EQ(m.buttons, MessageButtons::YesNo);
        EXPECT_EQ(m.icon, MessageIcon::Error);
    }
    EXPECT_EQ(host.calls, (Calls{"forward RECIPEDIALOG"}));
    EXPECT_FALSE(Open(MainTool::Session));
    // The question comes before the file dialog, so refusing it opens no dialog.
    EXPECT_TRUE(prompts.fileRequests.empty());

    // The other way round.
    Command(6000);
    Command(kCmdNewSession);
    EXPECT_TRUE(Open(MainTool::Session));
    prompts.messageAnswers = {MessageAnswer::Yes};
    Command(kCmdOpenRecipe);
    EXPECT_EQ(prompts.messages.back().text,
              "You cannot open a recipe while a brewing session is open.\nWould you like to transfer to the "
              "currently open brewing session?");
    EXPECT_EQ(host.calls.back(), "forward BATCH1DIALOG");
    EXPECT_FALSE(Open(MainTool::Recipe));
}

TEST_F(MainCommandsTest, OpenRecipeOfAVanishedFileLeavesNoDocumentBehind)
{
    const std::string path = RecipeFile("Gone", 0);
    state.recipe.filePath = "/earlier/recipe.rec";
    prompts.pathAnswers = {path};
    // The path comes from the scripted dialog, but the file is removed first, so the open finds
    // nothing there.
    ASSERT_TRUE(std::filesystem::remove(path));

    Command(kCmdOpenRecipe);

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "File Not Found!");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(Open(MainTool::Recipe));
    // Even the path of an earlier recipe is cleared, and no half-loaded document is left.
    EXPECT_EQ(state.recipe.filePath, "");
    EXPECT_EQ(state.recipe.documentOpenedFromFile, 0);
    EXPECT_TRUE(host.calls.empty());

    // New recipe still works afterwards.
    Command(kCmdNewRecipe);
    EXPECT_TRUE(Open(MainTool::Recipe));
    EXPECT_EQ(host.calls, (Calls{"create RECIPEDIALOG"}));
}

TEST_F(MainCommandsTest, OpenRecipeReadsTheFileAndWarnsOfAnotherEfficiencyMethod)
{
    const std::string path = RecipeFile("Pale", 2);
    prompts.pathAnswers = {path};

    // The recipe was saved with method 2 and the live method is 0, so a warning is shown, but the
    // recipe still opens.
    Command(kCmdOpenRecipe);

    EXPECT_TRUE(Open(MainTool::Recipe));
    EXPECT_EQ(TextOf(state.recipe.name), "Pale");
    EXPECT_EQ(state.recipe.filePath, path);
    EXPECT_EQ(state.recipe.documentOpenedFromFile, 1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.starts_with("The recipe you are about to load was created"));
    EXPECT_TRUE(prompts.messages[0].text.ends_with("The recipe was created with Method #2"));
    EXPECT_EQ(host.calls, (Calls{"create RECIPEDIALOG"}));
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].extension, "rec");
}

TEST_F(MainCommandsTest, CancelledOrEmptyFileDialogDoesNothing)
{
    // nullopt is a cancelled dialog; each command asks for one path.
    prompts.pathAnswers = {std::nullopt, std::nullopt};
    Command(kCmdOpenRecipe);
    Command(kCmdOpenSession);
    EXPECT_EQ(prompts.fileRequests.size(), 2u);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(state.openTools.AnyOpen());
}

TEST_F(MainCommandsTest, SessionsOpenLikeRecipes)
{
    // A stale path is set so that the new session can be seen clearing it.
    state.session.filePath = "/old.kbs";
    Command(kCmdNewSession);
    EXPECT_TRUE(Open(MainTool::Session));
    EXPECT_EQ(state.session.filePath, "");
    EXPECT_EQ(state.recipe.documentOpenedFromFile, 0);
    Command(kCmdNewSession);
    EXPECT_EQ(host.calls, (Calls{"create BATCH1DIALOG", "forward BATCH1DIALOG"}));

    // A file that is not a session file is refused, and no path stays behind.
    Command(6001);
    const std::string path = folder.File("bad.kbs");
    // 100 bytes of 7 cannot be decoded as a session.
    ASSERT_TRUE(WriteFileSafely(path, std::vector<uint8_t>(100, 7)));
    state.session.filePath = "/old.kbs";
    prompts.pathAnswers = {path};
    Command(kCmdOpenSession);
    EXPECT_FALSE(Open(MainTool::Session));
    EXPECT_EQ(state.session.filePath, "");
}

TEST_F(MainCommandsTest, AFileThatIsThereButCannotBeReadIsNotCalledMissing)
{
    const std::string recipe = RecipeFile("Pale", 0);
    auto sessionBytes = EncodeSessionFile(CurrentRecipe{}, CurrentSession{});
    const std::string session = folder.File("Brew.brw");
    ASSERT_TRUE(WriteFileSafely(session, sessionBytes));
    const std::string cut = folder.File("Cut.rec");
    // 1000 zero bytes with a .rec name stand for a damaged recipe.
    ASSERT_TRUE(WriteFileSafely(cut, std::vector<uint8_t>(1000, 0)));
    const std::string aFolder = folder.File("Folder.rec");
    // A directory exists at the path, but it cannot be read as a file, so it gets its own message
    // and is not reported as missing.
    ASSERT_TRUE(std::filesystem::create_directory(aFolder));

    struct Case {
        uint16_t command;
        std::string path;
        std::string text;
    };
    const Case cases[] = {
        // A file of the other kind, and a damaged one.
        {kCmdOpenRecipe, session,
         "\"Brew.brw\" cannot be read as a recipe file: it is damaged, or it is a file of another kind.\n\n"
         "The recipe was not opened."},
        {kCmdOpenSession, recipe,
         "\"Pale.rec\" cannot be read as a brewing session file: it is damaged, or it is a file of another "
         "kind.\n\nThe brewing session was not opened."},
        {kCmdOpenRecipe, cut,
         "\"Cut.rec\" cannot be read as a recipe file: it is damaged, or it is a file of another kind.\n\n"
         "The recipe was not opened."},
        // There, but not a file that can be opened.
        {kCmdOpenRecipe, aFolder,
         "\"Folder.rec\" could not be opened for reading; check that you may read it.\n\nThe recipe was not "
         "opened."},
        // Really missing.
        {kCmdOpenSession, folder.File("Gone.brw"), "File Not Found!"},
    };
    // Both paths are preset before each case, so the test can see that a failed open clears the
    // path of the kind it tried. Every case shows one warning and leaves nothing open.
    for (const Case& c : cases) {
        prompts.messages.clear();
        prompts.pathAnswers = {c.path};
        state.recipe.filePath = "/earlier.rec";
        state.session.filePath = "/earlier.brw";
        Command(c.command);
        ASSERT_EQ(prompts.messages.size(), 1u) << c.path;
        EXPECT_EQ(prompts.messages[0].text, c.text);
        EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
        EXPECT_FALSE(state.openTools.AnyOpen()) << c.path;
        EXPECT_TRUE(host.calls.empty()) << c.path;
        EXPECT_EQ(state.recipe.documentOpenedFromFile, 0);
        EXPECT_EQ(c.command == kCmdOpenRecipe ? state.recipe.filePath : state.session.filePath, "");
    }
}

TEST_F(MainCommandsTest, HopCommandsResetTheHopFilterAndPickForTheirCalculator)
{
    std::vector<MainModal> picks;
    // The callback runs while each pick is up. It checks that the command reset the form filter to
    // 1 and the in-stock filter to 0, then dirties both values, so the second command must reset
    // them again.
    host.onModal = [&](MainModal pick) {
        picks.push_back(pick);
        EXPECT_EQ(state.pickDialogs.hopPickFormFilter, 1);
        EXPECT_EQ(state.pickDialogs.hopPickInStockOnly, 0);
        state.pickDialogs.hopPickFormFilter = 4;
        state.pickDialogs.hopPickInStockOnly = 1;
    };
    state.pickDialogs.maltPickTypeFilter = 3;
    Command(kCmdHopAgeing);
    Command(kCmdHopIbu);
    // Each tool's pick, which runs in that tool's mode.
    EXPECT_EQ(picks, (std::vector<MainModal>{MainModal::HopAgeingPick, MainModal::HopPick}));
    EXPECT_EQ(host.calls, (Calls{"modal HOPCHOOSEDIALOG", "modal HOPCHOOSEDIALOG"}));
    EXPECT_EQ(state.pickDialogs.maltPickTypeFilter, 3);  // the other filters are the opener's business
}

TEST_F(MainCommandsTest, DatabasesAboutHelpAndExit)
{
    Command(kCmdYeastDatabase);
    Command(kCmdAbout);
    Command(kCmdHelpContents);
    Command(kCmdTutorials);
    Command(kCmdRefractometerOverview);
    Command(kCmdExit);
    // The three help commands each invalidate the main window and send a request to help. Exit
    // closes the main window without a question.
    EXPECT_EQ(host.calls, (Calls{"modal YEASTTYPEDIALOG", "modal ABOUTDIALOG", "invalidate", "invalidate",
                                 "invalidate", "close main window"}));
    EXPECT_EQ(help.requests, (Calls{"contents", "topic 20000", "topic 12005"}));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
