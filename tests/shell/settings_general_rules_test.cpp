/*
 * Checks the rules behind the general settings pages. Each rule is a free function working on one
 * part of ProgramState, and ScriptedPrompts stands where dialogs would be. ScriptedPrompts hands
 * out queued path, message and colour answers in order and records each message and file request.
 * Tests therefore queue answers before the calls and read the records after. The effects show both
 * in memory and in files written to a temporary program folder.
 */
#include "shell/settings_general_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "shell/program_state.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

// Gives each test a fresh temporary folder, a default ProgramState pointing at it and an empty
// prompt script.
class GeneralRulesTest : public ::testing::Test {
protected:
    // programFolder is kept ending in a slash, as the file names checked below sit directly inside
    // it.
    GeneralRulesTest() { state.programFolder = folder.Path() + "/"; }

    std::vector<uint8_t> FileBytes(const std::string& name)
    {
        // A missing file reads as empty, so a comparison fails instead of failing on an empty
        // optional.
        return ReadWholeFile(folder.File(name)).value_or(std::vector<uint8_t>{});
    }

    TempFolder folder;
    ProgramState state;
    ScriptedPrompts prompts;
};

TEST_F(GeneralRulesTest, FolderChooserEndsTheFolderWithASlashAndKeepsThePathOnCancel)
{
    std::string path = "/home/brewer/";
    // Answers are used in order: nullopt is a cancel, then a folder given without its trailing
    // slash, then the root, which already ends in one.
    prompts.pathAnswers = {std::nullopt, "/home/brewer/recipes", "/"};
    EXPECT_FALSE(BrowseForFolder(prompts, "Choose", path));
    EXPECT_EQ(path, "/home/brewer/");
    EXPECT_TRUE(BrowseForFolder(prompts, "Choose", path));
    EXPECT_EQ(path, "/home/brewer/recipes/");
    EXPECT_TRUE(BrowseForFolder(prompts, "Choose", path));
    // The root keeps its single slash instead of gaining a second one.
    EXPECT_EQ(path, "/");
    // Each time it starts where the path points.
    ASSERT_EQ(prompts.fileRequests.size(), 3u);
    EXPECT_EQ(prompts.fileRequests[0].title, "Choose");
    EXPECT_EQ(prompts.fileRequests[1].folder, "/home/brewer/");
    EXPECT_EQ(prompts.fileRequests[2].folder, "/home/brewer/recipes/");
}

TEST_F(GeneralRulesTest, ADefaultFolderTooLongForItsFieldIsNotCut)
{
    // Every empty default folder is filled under /p/, so the session folder checked at the end
    // shows the recipe choices left it alone.
    FillEmptyDefaultFolders(state.defaultFolders, "/p/");
    // 1021 characters and the slash fill the recipes folder's field exactly.
    const std::string fits = "/" + std::string(1020, 'a');
    // The first answer with its added slash just fits. The second is one character longer.
    prompts.pathAnswers = {fits, fits + "b"};
    EXPECT_TRUE(ChooseDefaultFolder(state.defaultFolders, prompts, kRecipeFolder, "Recipes"));
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kRecipeFolder), fits + "/");

    // Too long, so the choice is refused with a warning and the stored path stays as it was
    // instead of being cut.
    EXPECT_FALSE(ChooseDefaultFolder(state.defaultFolders, prompts, kRecipeFolder, "Recipes"));
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kRecipeFolder), fits + "/");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kSessionFolder), "/p/Sessions/");
}

TEST_F(GeneralRulesTest, TrackingOnShowsTheNoticeOnlyWhileItIsDue)
{
    struct Case {
        uint8_t track;
        uint8_t noticeDue;
        uint8_t trackAfter;
        bool notice;
    };
    // Each case gives the tracking value before, whether the notice is due, the value after, and
    // whether the notice shows. 0 turns tracking on, while 1 and any other non-zero value such as
    // 2 turn it off. Only turning it on while the notice is due shows the notice.
    for (const Case c : {Case{0, 1, 1, true}, Case{0, 0, 1, false}, Case{1, 1, 0, false}, Case{2, 1, 0, false}}) {
        state.defaultFolders.trackFolders = c.track;
        state.reminderFlags.folderTracking = c.noticeDue;
        EXPECT_EQ(ToggleFolderTracking(state.defaultFolders, state.reminderFlags), c.notice)
            << int(c.track) << int(c.noticeDue);
        EXPECT_EQ(state.defaultFolders.trackFolders, c.trackAfter);
    }
}

TEST_F(GeneralRulesTest, NoticeTurnedOffIsWrittenAtItsOkAndOnlyThen)
{
    // Confirming with nothing turned off writes no file.
    ConfirmFolderTrackingNotice(state.reminderFlags, state.programFolder);
    EXPECT_FALSE(FileExists(folder.File("Nags.dat")));

    // Turning it off twice leaves it off rather than switching it back.
    TurnOffFolderTrackingNotice(state.reminderFlags);
    TurnOffFolderTrackingNotice(state.reminderFlags);
    ConfirmFolderTrackingNotice(state.reminderFlags, state.programFolder);
    // The file holds the three reminder flags, and only the one turned off reads 0.
    EXPECT_EQ(FileBytes("Nags.dat"), (std::vector<uint8_t>{1, 1, 0}));
}

TEST_F(GeneralRulesTest, CompetitionTextsAreCutToTheirLimits)
{
    CompetitionTexts texts;
    // Sized so the address limit falls inside the CR LF.
    texts.address = std::string(1271, 'a') + "\r\nb";
    // 300 characters are cut to 252, while the 252-character e-mail address already fits and comes
    // through whole.
    texts.brewClub = std::string(300, 'c');
    texts.daytimePhone = "555-0100";
    texts.eveningPhone = "";
    texts.emailAddress = std::string(252, 'e');
    CompetitionSettings record;
    TakeCompetitionTexts(record, texts);
    // The CR of a CR LF cut in two goes too.
    EXPECT_EQ(TextOf(record.address), std::string(1271, 'a'));
    EXPECT_EQ(TextOf(record.brewClub), std::string(252, 'c'));
    EXPECT_EQ(TextOf(record.daytimePhone), "555-0100");
    EXPECT_EQ(TextOf(record.eveningPhone), "");
    EXPECT_EQ(TextOf(record.emailAddress), std::string(252, 'e'));

    // A CR LF wholly inside the limit is kept.
    texts.address = "1 Main St\r\nAletown";
    TakeCompetitionTexts(record, texts);
    EXPECT_EQ(TextOf(record.address), "1 Main St\r\nAletown");
}

TEST_F(GeneralRulesTest, PrintScaleButtonMatchesOnlyAnExactScale)
{
    // Only the four exact scales map to a button index. Anything else, 0 included, gives nullopt.
    EXPECT_EQ(PrintScaleChoiceOf(1.0f), 0u);
    EXPECT_EQ(PrintScaleChoiceOf(0.75f), 1u);
    EXPECT_EQ(PrintScaleChoiceOf(0.5f), 2u);
    EXPECT_EQ(PrintScaleChoiceOf(0.25f), 3u);
    EXPECT_EQ(PrintScaleChoiceOf(0.6f), std::nullopt);
    EXPECT_EQ(PrintScaleChoiceOf(0.0f), std::nullopt);
}

TEST_F(GeneralRulesTest, WindowPositionCheckBoxTurnsAnyOtherValueOn)
{
    // Only 1 counts as on, so 1 turns off and every other value, such as 0, 2 or -1, turns on.
    EXPECT_EQ(ToggledRememberWindowPositions(1), 0);
    EXPECT_EQ(ToggledRememberWindowPositions(0), 1);
    EXPECT_EQ(ToggledRememberWindowPositions(2), 1);
    EXPECT_EQ(ToggledRememberWindowPositions(-1), 1);
}

TEST_F(GeneralRulesTest, ResetsAskFirstAndAreWrittenAtOnce)
{
    // A non-zero position in one slot shows whether the reset reached it.
    state.windowPositions.slots[52] = {100, 100, 400, 300};
    state.reminderFlags = ReminderFlags{0, 0, 0};

    // Both confirmations are answered No, so nothing in memory changes and neither file is
    // written.
    prompts.messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    EXPECT_FALSE(ResetAllWindowPositions(state.windowPositions, state.programFolder, prompts));
    EXPECT_FALSE(ResetAllReminderMessages(state.reminderFlags, state.programFolder, prompts));
    EXPECT_EQ(state.windowPositions.slots[52].left, 100);
    EXPECT_EQ(state.reminderFlags.mashJpg, 0);
    EXPECT_FALSE(FileExists(folder.File("KetGlobalWin.pos")));
    EXPECT_FALSE(FileExists(folder.File("Nags.dat")));

    // Answered Yes, each reset clears memory and writes its file at once, with no commit of the
    // settings needed.
    prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    EXPECT_TRUE(ResetAllWindowPositions(state.windowPositions, state.programFolder, prompts));
    EXPECT_TRUE(ResetAllReminderMessages(state.reminderFlags, state.programFolder, prompts));
    EXPECT_EQ(state.windowPositions.slots[52].left, 0);
    EXPECT_EQ(FileBytes("KetGlobalWin.pos"), std::vector<uint8_t>(kWindowPositionTableSize, 0));
    EXPECT_EQ(FileBytes("Nags.dat"), (std::vector<uint8_t>{1, 1, 1}));

    // Each of the four calls asked one question, so the Yes runs' texts are the third and fourth
    // messages.
    ASSERT_EQ(prompts.messages.size(), 4u);
    EXPECT_EQ(prompts.messages[2].text, "Really Reset All Window Positions?");
    EXPECT_EQ(prompts.messages[3].text, "Really Reset All Reminder Messages?");
    EXPECT_EQ(prompts.messages[3].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[3].buttons, MessageButtons::YesNo);
}

TEST_F(GeneralRulesTest, ColourPageCancelPutsBackTheLiveColoursAndItsFiveFields)
{
    // The pair holds text first, then background, as the checks below read them.
    state.liveSettings.screenColours[kEditableEntryColours] = {0x00000080, 0x00FFFFFF};
    state.settingsBlock.artworkTheme = 1;
    state.settingsBlock.spikeLineThickness = 2;
    // Taken before the visit; cancel hands these values back.
    const ColourPageValues values = TakeColourPageValues(state.settingsBlock, state.liveSettings);

    // The first call, for the background, takes the queued colour. The second, for the text, is
    // cancelled and changes nothing.
    prompts.colourAnswers = {0x00336699, std::nullopt};
    EXPECT_TRUE(ChooseScreenColour(state.liveSettings, prompts, kEditableEntryColours, true));
    EXPECT_FALSE(ChooseScreenColour(state.liveSettings, prompts, kEditableEntryColours, false));
    EXPECT_EQ(state.liveSettings.screenColours[kEditableEntryColours].background, 0x00336699u);
    EXPECT_EQ(state.liveSettings.screenColours[kEditableEntryColours].text, 0x00000080u);
    // Three block fields change during the visit, noPrinterHelpBitmaps among them, though it was
    // left at its default before the values were taken.
    state.settingsBlock.artworkTheme = 3;
    state.settingsBlock.spikeLineThickness = 1;
    state.settingsBlock.noPrinterHelpBitmaps = 1;

    RestoreColourPageValues(state.settingsBlock, state.liveSettings, values);
    EXPECT_EQ(state.liveSettings.screenColours[kEditableEntryColours].background, 0x00FFFFFFu);
    EXPECT_EQ(state.settingsBlock.artworkTheme, 1);
    EXPECT_EQ(state.settingsBlock.spikeLineThickness, 2);
    EXPECT_EQ(state.settingsBlock.noPrinterHelpBitmaps, 0);
}

TEST_F(GeneralRulesTest, OnlyAThemeOtherThanTheOneInEffectNeedsARestart)
{
    // Whether a restart is needed depends on the theme in effect, not on a committed theme that
    // has not taken effect yet.
    state.liveSettings.artworkThemeInEffect = 2;
    state.liveSettings.artworkTheme = 4;  // chosen and committed, not yet in effect
    state.settingsBlock.artworkTheme = 2;
    EXPECT_FALSE(ArtworkThemeNeedsRestart(state.settingsBlock, state.liveSettings));
    state.settingsBlock.artworkTheme = 4;
    EXPECT_TRUE(ArtworkThemeNeedsRestart(state.settingsBlock, state.liveSettings));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
