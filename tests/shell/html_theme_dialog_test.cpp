/*
 * Tests the HTML theme dialog as a real modal window, driven by one queued handler per run, with
 * scripted answers for file paths, colours and messages. The dialog edits a working copy of the
 * state's current theme. Load, presets, colour buttons and the check boxes change only that copy
 * and its sample controls, until Ok copies it into the state, while Cancel and Escape leave the
 * state's bytes as they were. The fixture writes a Red Eye theme file with the large font set, so
 * loading can be told apart from the Wheat theme the state starts with. The samples' palette
 * colours show the working colours.
 */
#include "shell/html_theme_dialog.h"

#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

#include "base/canvas.h"
#include "base/file_io.h"
#include "base/help.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "shell/html_theme_form.h"
#include "shell/program_state.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = HtmlThemeForm::Ctrl;

// Records each help topic it is asked for, so a test can check which one the dialog asked for.
class TopicLog : public ContextHelp {
public:
    void ShowTopic(int32_t topic) override { topics.push_back(topic); }
    void ShowContents() override {}

    std::vector<int32_t> topics;
};

class ThemeDialogTest : public WindowTest {
protected:
    // The program folder and the saved file both live in a temporary folder, so a default theme
    // written by a test goes there too.
    ThemeDialogTest()
    {
        state.programFolder = folder.Path() + "/";
        ApplyHtmlThemePreset(state.currentHtmlTheme, HtmlThemePreset::Wheat);
        ApplyHtmlThemePreset(redEye, HtmlThemePreset::RedEye);
        // Font size 2 is what makes the large-font box checked when this theme is loaded.
        redEye.fontSize = 2;
        redEyePath = folder.File("red.ktc");
        EXPECT_TRUE(SaveHtmlThemeFile(redEyePath, redEye));
    }

    // Runs the dialog as the options dialogs open it; `answer` drives it.
    int Run(std::function<void(QWidget* dialog)> answer, ContextHelp* help = nullptr)
    {
        // The handler must be queued before the dialog starts, because the dialog runs it as soon
        // as it opens.
        ExpectModal(std::move(answer));
        const int result = RunHtmlThemeDialog(WindowContext{.state = state, .prompts = prompts, .help = help});
        // Checks that the handler was used, so a dialog that never opened fails the test instead
        // of passing quietly.
        EXPECT_EQ(PendingModals(), 0);
        return result;
    }

    // Themes are compared through their encoded bytes, so every field counts in each equality
    // check.
    std::vector<uint8_t> Bytes(const HtmlThemeRecord& r) const { return EncodeHtmlThemeRecord(r); }

    static QColor Background(QWidget* dialog, int id)
    {
        // Base is the palette role that gives the sample's background colour.
        return FindControl(dialog, id)->palette().color(QPalette::Base);
    }
    static QColor TextColour(QWidget* dialog, int id)
    {
        // Text is the palette role that gives the sample's text colour.
        return FindControl(dialog, id)->palette().color(QPalette::Text);
    }

    TempFolder folder;
    HtmlThemeRecord redEye;
    std::string redEyePath;
};

TEST_F(ThemeDialogTest, CancelAfterLoadLeavesTheCurrentThemeUnchanged)
{
    const std::vector<uint8_t> before = Bytes(state.currentHtmlTheme);
    const int result = Run([&](QWidget* dialog) {
        EXPECT_EQ(ControlText(dialog, C::Name), "Kettrel Default - Wheat");
        prompts.pathAnswers.push_back(redEyePath);
        Click(dialog, C::LoadTheme);
        // The loaded file's name, large-font box and colours replace those shown, but the state's
        // theme bytes stay the same.
        EXPECT_EQ(ControlText(dialog, C::Name), "Kettrel Default - Red Eye");
        EXPECT_TRUE(IsControlChecked(dialog, C::LargeFont));
        EXPECT_EQ(Background(dialog, C::HeadingSample), QColor(0x80, 0x00, 0x00));
        EXPECT_EQ(Bytes(state.currentHtmlTheme), before);
        Click(dialog, C::Cancel);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Bytes(state.currentHtmlTheme), before);
}

TEST_F(ThemeDialogTest, EscapeAfterAPresetAlsoKeepsTheCurrentTheme)
{
    const std::vector<uint8_t> before = Bytes(state.currentHtmlTheme);
    const int result = Run([&](QWidget* dialog) {
        // A preset also changes only the working copy, which Escape throws away.
        Click(dialog, C::Mint);
        PressKey(dialog, C::Name, Qt::Key_Escape);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Bytes(state.currentHtmlTheme), before);
}

TEST_F(ThemeDialogTest, OkTakesTheLoadedThemeWithTheNameAndCheckBoxesShown)
{
    const int result = Run([&](QWidget* dialog) {
        prompts.pathAnswers.push_back(redEyePath);
        Click(dialog, C::LoadTheme);
        ReplaceText(dialog, C::Name, QStringLiteral("Ruby"));
        EXPECT_TRUE(IsControlEnabled(dialog, C::BorderSample));
        EXPECT_TRUE(IsControlEnabled(dialog, C::BorderColour));
        // Unchecking Borders disables both the border sample and its colour button.
        Click(dialog, C::Borders);
        EXPECT_FALSE(IsControlEnabled(dialog, C::BorderSample));
        EXPECT_FALSE(IsControlEnabled(dialog, C::BorderColour));
        // This click unchecks the large font that Red Eye set, so Ok stores font size 1.
        Click(dialog, C::LargeFont);
        Click(dialog, C::Ok);
    });
    EXPECT_EQ(result, 1);
    const HtmlThemeRecord& current = state.currentHtmlTheme;
    EXPECT_EQ(TextOf(current.name), "Ruby");
    // Both check boxes are folded into the theme when Ok is pressed: unchecked Borders gives 0,
    // and an unchecked large font gives 1.
    EXPECT_EQ(current.tableBorder, 0);
    EXPECT_EQ(current.fontSize, 1);
    EXPECT_EQ(current.fieldText, RgbWord(255, 255, 0));
    EXPECT_EQ(current.headingBackground, RgbWord(0x80, 0, 0));
}

TEST_F(ThemeDialogTest, PresetsAndColourButtonsRepaintTheSamplesWhichCannotBeTypedIn)
{
    const int result = Run([&](QWidget* dialog) {
        Click(dialog, C::RedEye);
        EXPECT_EQ(ControlText(dialog, C::Name), "Kettrel Default - Red Eye");
        EXPECT_EQ(Background(dialog, C::FieldSample), QColor(0x9f, 0x00, 0x00));
        EXPECT_EQ(TextColour(dialog, C::FieldSample), QColor(0xff, 0xff, 0x00));
        EXPECT_EQ(Background(dialog, C::BodySample), QColor(0xff, 0xff, 0xff));

        // Each colour button takes the next scripted colour answer, and its sample repaints at
        // once.
        prompts.colourAnswers.push_back(RgbWord(10, 20, 30));
        Click(dialog, C::BodyBackground);
        EXPECT_EQ(Background(dialog, C::BodySample), QColor(10, 20, 30));
        prompts.colourAnswers.push_back(RgbWord(200, 100, 50));
        Click(dialog, C::BorderColour);
        EXPECT_EQ(Background(dialog, C::BorderSample), QColor(200, 100, 50));

        // The samples don't take keys: typed text leaves "Text" and the single space in place.
        TypeInto(dialog, C::FieldSample, QStringLiteral("abc"));
        EXPECT_EQ(ControlText(dialog, C::FieldSample), "Text");
        TypeInto(dialog, C::BorderSample, QStringLiteral("x"));
        EXPECT_EQ(ControlText(dialog, C::BorderSample), " ");

        // The black-and-white button shows its ampersand.
        EXPECT_EQ(ControlText(dialog, C::BlackAndWhite), "B&&W");
        Click(dialog, C::Ok);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(state.currentHtmlTheme.bodyBackground, RgbWord(10, 20, 30));
    EXPECT_EQ(state.currentHtmlTheme.borderColour, RgbWord(200, 100, 50));
}

TEST_F(ThemeDialogTest, SaveThemeAndSaveAsDefaultWriteTheWorkingCopy)
{
    const std::vector<uint8_t> before = Bytes(state.currentHtmlTheme);
    // The theme folder is pointed at the temp folder, so the save dialog is offered a known place.
    SetDefaultFolderPath(state.defaultFolders, kHtmlThemeFolder, folder.Path() + "/");
    HtmlThemeRecord saved;
    Run([&](QWidget* dialog) {
        ReplaceText(dialog, C::Name, QStringLiteral("Harvest"));
        Click(dialog, C::LargeFont);

        prompts.pathAnswers.push_back(folder.File("harvest.ktc"));
        // The file request proposes the name typed in the Name field; the file written carries
        // that name and the large font just checked.
        Click(dialog, C::SaveTheme);
        ASSERT_FALSE(prompts.fileRequests.empty());
        EXPECT_EQ(prompts.fileRequests.back().suggestedName, "Harvest");
        LoadHtmlThemeFile(folder.File("harvest.ktc"), saved);
        EXPECT_EQ(TextOf(saved.name), "Harvest");
        EXPECT_EQ(saved.fontSize, 2);

        // Saving as the default asks first; the scripted Yes lets it write the default file into
        // the program folder.
        prompts.messageAnswers.push_back(MessageAnswer::Yes);
        Click(dialog, C::SaveAsDefault);
        Click(dialog, C::Cancel);
    });
    HtmlThemeRecord byDefault;
    LoadDefaultHtmlTheme(state.programFolder, kDefaultHtmlThemeFileName, byDefault);
    // The default file holds the same bytes as the saved file, and Cancel afterwards still leaves
    // the current theme unchanged.
    EXPECT_EQ(Bytes(byDefault), Bytes(saved));
    EXPECT_EQ(Bytes(state.currentHtmlTheme), before);
}

TEST_F(ThemeDialogTest, HelpOpensItsTopic)
{
    TopicLog help;
    Run(
        [&](QWidget* dialog) {
            Click(dialog, C::Help);
            Click(dialog, C::Cancel);
        },
        &help);
    // The Help button asks the help object for this dialog's topic just once.
    EXPECT_EQ(help.topics, std::vector<int32_t>{79001});
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
