/*
 * Tests the HTML theme editor's state functions without any window, using scripted prompts and a
 * temporary folder. Opening copies the current theme into a working copy and a backup, sets the
 * two check boxes from it and forgets any file path. Saving, loading, presets and colour choices
 * then act on the working copy and the remembered path. Accepting folds the name and check boxes
 * into the current theme, while cancelling leaves that theme as the backup holds it. Failures to
 * write are reported through a message prompt.
 */
#include "shell/html_theme_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "base/canvas.h"
#include "base/file_io.h"
#include "model/system_files.h"
#include "shell/program_state.h"
#include "support/byte_layout.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

class ThemeEditorTest : public ::testing::Test {
protected:
    // The program folder and the theme folder both point at the temp folder, so default and
    // ordinary theme files land side by side.
    ThemeEditorTest()
    {
        state.programFolder = folder.Path() + "/";
        SetDefaultFolderPath(state.defaultFolders, kHtmlThemeFolder, folder.Path() + "/");
        ApplyHtmlThemePreset(current, HtmlThemePreset::Wheat);
    }

    std::vector<uint8_t> Bytes(const HtmlThemeRecord& r) const { return EncodeHtmlThemeRecord(r); }

    TempFolder folder;
    ProgramState state;
    ScriptedPrompts prompts;
    HtmlThemeRecord current;
    HtmlThemeEditor editor;
};

TEST_F(ThemeEditorTest, OpeningTakesTheCheckBoxesFromTheTheme)
{
    struct Case {
        int32_t border, font;
        bool borders, large;
    } cases[] = {{1, 1, true, false}, {0, 2, false, true}, {-1, 3, true, false}, {0, 0, false, false}};
    for (const Case& c : cases) {
        current.tableBorder = c.border;
        current.fontSize = c.font;
        // A left-over path is planted each time to show that opening clears it.
        editor.themePath = "left over";
        OpenHtmlThemeEditor(editor, current);
        EXPECT_EQ(editor.bordersChecked, c.borders) << c.border;
        EXPECT_EQ(editor.largeFontChecked, c.large) << c.font;
        EXPECT_EQ(editor.themePath, "");
        EXPECT_EQ(Bytes(editor.working), Bytes(current));
        EXPECT_EQ(Bytes(editor.backup), Bytes(current));
    }
}

TEST_F(ThemeEditorTest, SavedAndLoadedThemeKeepsItsBytesNameAndCheckBoxes)
{
    OpenHtmlThemeEditor(editor, current);
    editor.bordersChecked = false;
    editor.largeFontChecked = true;
    const std::string path = folder.File("amber.ktc");
    prompts.pathAnswers.push_back(path);
    // Saving first folds the check boxes into the working copy, so the unchecked borders and the
    // large font become border 0 and size 2 in the file.
    ASSERT_TRUE(SaveThemeToFile(editor, "Amber Ale", state, prompts));
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, "Amber Ale");
    EXPECT_EQ(prompts.fileRequests[0].extension, "ktc");
    EXPECT_EQ(editor.themePath, path);
    const auto saved = ReadWholeFile(path);
    ASSERT_TRUE(saved);
    // The file holds exactly the working copy's encoded bytes.
    EXPECT_EQ(*saved, Bytes(editor.working));
    EXPECT_EQ(editor.working.tableBorder, 0);
    EXPECT_EQ(editor.working.fontSize, 2);

    HtmlThemeEditor again;
    HtmlThemeRecord other;
    ApplyHtmlThemePreset(other, HtmlThemePreset::TheBlues);
    OpenHtmlThemeEditor(again, other);
    prompts.pathAnswers.push_back(path);
    // Loading reads the check boxes back from the file's border and font size, and remembers the
    // path it loaded.
    ASSERT_TRUE(LoadThemeFromFile(again, state, prompts));
    EXPECT_EQ(Bytes(again.working), *saved);
    EXPECT_EQ(TextOf(again.working.name), "Amber Ale");
    EXPECT_FALSE(again.bordersChecked);
    EXPECT_TRUE(again.largeFontChecked);
    EXPECT_EQ(again.themePath, path);

    // A second save proposes the file last loaded.
    prompts.pathAnswers.push_back(std::nullopt);
    EXPECT_FALSE(SaveThemeToFile(again, "Other name", state, prompts));
    // With a remembered path, the request proposes that file's name in its folder instead of the
    // name passed in; a cancelled answer returns false and keeps the path.
    EXPECT_EQ(prompts.fileRequests.back().suggestedName, "amber.ktc");
    EXPECT_EQ(prompts.fileRequests.back().folder, folder.Path() + "/");
    EXPECT_EQ(again.themePath, path);
}

TEST_F(ThemeEditorTest, CancelAfterLoadLeavesTheCurrentThemeAsItWas)
{
    const std::vector<uint8_t> before = Bytes(current);
    HtmlThemeRecord redEye;
    ApplyHtmlThemePreset(redEye, HtmlThemePreset::RedEye);
    const std::string path = folder.File("red.ktc");
    ASSERT_TRUE(SaveHtmlThemeFile(path, redEye));

    OpenHtmlThemeEditor(editor, current);
    prompts.pathAnswers.push_back(path);
    ASSERT_TRUE(LoadThemeFromFile(editor, state, prompts));
    EXPECT_EQ(Bytes(editor.working), Bytes(redEye));
    // Cancelling writes nothing of the loaded theme into the current one, which keeps its bytes
    // from before.
    CancelHtmlThemeEditor(editor, current);
    EXPECT_EQ(Bytes(current), before);
}

TEST_F(ThemeEditorTest, OkMakesTheWorkingCopyCurrentWithNameAndCheckBoxes)
{
    OpenHtmlThemeEditor(editor, current);
    prompts.colourAnswers.push_back(RgbWord(1, 2, 3));
    prompts.colourAnswers.push_back(std::nullopt);
    // A chosen colour returns true and is stored; a cancelled chooser returns false and leaves
    // that colour as it was.
    EXPECT_TRUE(ChooseThemeColour(editor, ThemeColour::DescriptorText, prompts));
    EXPECT_FALSE(ChooseThemeColour(editor, ThemeColour::Border, prompts));
    editor.bordersChecked = false;
    // The 300-character name is cut to 252 characters when stored in the theme.
    AcceptHtmlThemeEditor(editor, std::string(300, 'n'), current);
    EXPECT_EQ(current.descriptorText, RgbWord(1, 2, 3));
    // The border colour stays at the Wheat preset's 0 because its chooser was cancelled.
    EXPECT_EQ(current.borderColour, 0u);
    EXPECT_EQ(current.tableBorder, 0);
    EXPECT_EQ(current.fontSize, 1);
    EXPECT_EQ(TextOf(current.name), std::string(252, 'n'));
}

TEST_F(ThemeEditorTest, LoadingAFileThatCannotBeReadGivesTheGreyTheme)
{
    OpenHtmlThemeEditor(editor, current);
    prompts.pathAnswers.push_back(folder.File("missing.ktc"));
    // A file that can't be read still counts as a load: it returns true and gives the grey default
    // theme.
    ASSERT_TRUE(LoadThemeFromFile(editor, state, prompts));
    EXPECT_EQ(TextOf(editor.working.name), "Kettrel Default");
    EXPECT_EQ(editor.working.fieldBackground, RgbWord(0xc8, 0xc8, 0xc8));

    // A cancelled open dialog changes nothing.
    const auto before = Bytes(editor.working);
    prompts.pathAnswers.push_back(std::nullopt);
    EXPECT_FALSE(LoadThemeFromFile(editor, state, prompts));
    EXPECT_EQ(Bytes(editor.working), before);
    // The path of the unreadable file was kept and stays unchanged after the cancelled open.
    EXPECT_EQ(editor.themePath, folder.File("missing.ktc"));
}

TEST_F(ThemeEditorTest, PresetForgetsTheFileAndSetsTheCheckBoxes)
{
    current.tableBorder = 0;
    current.fontSize = 2;
    OpenHtmlThemeEditor(editor, current);
    editor.themePath = folder.File("mine.ktc");
    // A preset clears the remembered path and sets the boxes from its own values, whatever the
    // opened theme held.
    ApplyThemePreset(editor, HtmlThemePreset::GreyGhost);
    EXPECT_EQ(editor.themePath, "");
    EXPECT_TRUE(editor.bordersChecked);
    EXPECT_FALSE(editor.largeFontChecked);
    EXPECT_EQ(TextOf(editor.working.name), "Kettrel Default - Grey Ghost");
}

TEST_F(ThemeEditorTest, SaveAsDefaultAsksFirstAndLeavesTheCurrentTheme)
{
    const std::vector<uint8_t> before = Bytes(current);
    OpenHtmlThemeEditor(editor, current);
    editor.largeFontChecked = true;
    const std::string defaultFile = folder.File("KetHTML.ktc");

    prompts.messageAnswers.push_back(MessageAnswer::No);
    // No declines before anything is written, so the call returns false and no default file
    // appears.
    EXPECT_FALSE(SaveThemeAsDefault(editor, "House", state.programFolder, prompts));
    EXPECT_FALSE(FileExists(defaultFile));

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(SaveThemeAsDefault(editor, "House", state.programFolder, prompts));
    // Both calls asked the same Yes/No question, so two messages were recorded.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "Really Save This Theme as the Kettrel Default?");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
    HtmlThemeRecord written;
    // The default file carries the name passed in and the large font checked in the editor, while
    // the current theme keeps its bytes.
    LoadDefaultHtmlTheme(state.programFolder, kDefaultHtmlThemeFileName, written);
    EXPECT_EQ(TextOf(written.name), "House");
    EXPECT_EQ(written.fontSize, 2);
    EXPECT_EQ(Bytes(current), before);
}

TEST_F(ThemeEditorTest, ThemeFilesThatCannotBeWrittenAreReported)
{
    OpenHtmlThemeEditor(editor, current);
    prompts.pathAnswers.push_back(folder.File("no-folder/theme.ktc"));
    // The save path lies in a folder that doesn't exist, so writing fails and an error message is
    // shown.
    EXPECT_FALSE(SaveThemeToFile(editor, "x", state, prompts));
    state.programFolder = folder.File("no-folder") + "/";
    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(SaveThemeAsDefault(editor, "x", state.programFolder, prompts));
    // There are three messages: the save error, the default-save question answered Yes, and the
    // default-save error, which has its own caption.
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[0].text, "Error Writing Theme File!");
    EXPECT_EQ(prompts.messages[2].text, "Error Writing Theme File!");
    EXPECT_EQ(prompts.messages[2].caption, "Kettrel Error");
}

TEST_F(ThemeEditorTest, ThemeNameWithASeparatorIsProposedInTheThemesFolder)
{
    OpenHtmlThemeEditor(editor, current);
    prompts.pathAnswers.push_back(std::nullopt);
    EXPECT_FALSE(SaveThemeToFile(editor, "../Dark/Light", state, prompts));
    // Slashes in the name become underscores and the dots stay, so the proposal stays a single
    // name inside the themes folder.
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, ".._Dark_Light");
    EXPECT_EQ(prompts.fileRequests[0].folder, folder.Path() + "/");
    EXPECT_EQ(editor.themePath, "");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
