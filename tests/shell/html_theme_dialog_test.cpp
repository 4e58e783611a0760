#include "shell/html_theme_dialog.h"

#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

#include "base/canvas.h"
#include "base/file_io.h"
#include "platform/controls.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing {
namespace {

class ThemeDialogTest : public WindowTest {
protected:
    ThemeDialogTest()
    {
        state.programFolder = folder.Path() + "/";
        ApplyHtmlThemePreset(current, HtmlThemePreset::Wheat);
        ApplyHtmlThemePreset(redEye, HtmlThemePreset::RedEye);
        redEye.fontSize = 2;
        redEyePath = folder.File("red.ktc");
        EXPECT_TRUE(SaveHtmlThemeFile(redEyePath, redEye));
    }

    std::vector<uint8_t> Bytes(const HtmlThemeRecord& r) const { return EncodeHtmlThemeRecord(r); }

    QColor Background(QWidget* dialog, int id) { return FindControl(dialog, id)->palette().color(QPalette::Base); }
    QColor TextColour(QWidget* dialog, int id) { return FindControl(dialog, id)->palette().color(QPalette::Text); }

    TempFolder folder;
    HtmlThemeRecord current;
    HtmlThemeRecord redEye;
    std::string redEyePath;
};

TEST_F(ThemeDialogTest, CancelAfterLoadLeavesTheCurrentThemeUnchanged)
{
    const std::vector<uint8_t> before = Bytes(current);
    HtmlThemeDialog dialog(state, prompts, current, nullptr);
    dialog.show();
    EXPECT_EQ(ControlText(&dialog, 1783), "Kettrel Default - Wheat");

    prompts.pathAnswers.push_back(redEyePath);
    Click(&dialog, 1680);
    EXPECT_EQ(ControlText(&dialog, 1783), "Kettrel Default - Red Eye");
    EXPECT_TRUE(IsControlChecked(&dialog, 1786));
    EXPECT_EQ(Background(&dialog, 1134), QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(Bytes(current), before);

    Click(&dialog, 2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Bytes(current), before);
}

TEST_F(ThemeDialogTest, EscapeAfterAPresetAlsoKeepsTheCurrentTheme)
{
    const std::vector<uint8_t> before = Bytes(current);
    HtmlThemeDialog dialog(state, prompts, current, nullptr);
    dialog.show();
    Click(&dialog, 1682);
    PressKey(&dialog, 1783, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Bytes(current), before);
}

TEST_F(ThemeDialogTest, OkTakesTheLoadedThemeWithTheNameAndCheckBoxesShown)
{
    HtmlThemeDialog dialog(state, prompts, current, nullptr);
    dialog.show();
    prompts.pathAnswers.push_back(redEyePath);
    Click(&dialog, 1680);
    ReplaceText(&dialog, 1783, QStringLiteral("Ruby"));
    EXPECT_TRUE(IsControlEnabled(&dialog, 1140));
    EXPECT_TRUE(IsControlEnabled(&dialog, 1141));
    Click(&dialog, 1785);
    EXPECT_FALSE(IsControlEnabled(&dialog, 1140));
    EXPECT_FALSE(IsControlEnabled(&dialog, 1141));
    Click(&dialog, 1786);
    Click(&dialog, 1);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(TextOf(current.name), "Ruby");
    EXPECT_EQ(current.tableBorder, 0);
    EXPECT_EQ(current.fontSize, 1);
    EXPECT_EQ(current.fieldText, RgbWord(255, 255, 0));
    EXPECT_EQ(current.headingBackground, RgbWord(0x80, 0, 0));
}

TEST_F(ThemeDialogTest, PresetsAndColourButtonsRepaintTheSamplesAndTypingInThemIsUndone)
{
    HtmlThemeDialog dialog(state, prompts, current, nullptr);
    dialog.show();
    Click(&dialog, 1686);
    EXPECT_EQ(ControlText(&dialog, 1783), "Kettrel Default - Red Eye");
    EXPECT_EQ(Background(&dialog, 1133), QColor(0x9f, 0x00, 0x00));
    EXPECT_EQ(TextColour(&dialog, 1133), QColor(0xff, 0xff, 0x00));
    EXPECT_EQ(Background(&dialog, 1125), QColor(0xff, 0xff, 0xff));

    prompts.colourAnswers.push_back(RgbWord(10, 20, 30));
    Click(&dialog, 1126);
    EXPECT_EQ(Background(&dialog, 1125), QColor(10, 20, 30));
    prompts.colourAnswers.push_back(RgbWord(200, 100, 50));
    Click(&dialog, 1141);
    EXPECT_EQ(Background(&dialog, 1140), QColor(200, 100, 50));
    EXPECT_EQ(dialog.Editor().working.borderColour, RgbWord(200, 100, 50));

    TypeInto(&dialog, 1133, QStringLiteral("abc"));
    EXPECT_EQ(ControlText(&dialog, 1133), "Text");
    TypeInto(&dialog, 1140, QStringLiteral("x"));
    EXPECT_EQ(ControlText(&dialog, 1140), " ");

    // The black-and-white button shows its ampersand.
    EXPECT_EQ(ControlText(&dialog, 1687), "B&&W");
}

TEST_F(ThemeDialogTest, SaveThemeAndSaveAsDefaultWriteTheWorkingCopy)
{
    const std::vector<uint8_t> before = Bytes(current);
    SetDefaultFolderPath(state.defaultFolders, kHtmlThemeFolder, folder.Path() + "/");
    HtmlThemeDialog dialog(state, prompts, current, nullptr);
    dialog.show();
    ReplaceText(&dialog, 1783, QStringLiteral("Harvest"));
    Click(&dialog, 1786);

    prompts.pathAnswers.push_back(folder.File("harvest.ktc"));
    Click(&dialog, 1679);
    ASSERT_FALSE(prompts.fileRequests.empty());
    EXPECT_EQ(prompts.fileRequests.back().suggestedName, "Harvest");
    HtmlThemeRecord saved;
    LoadHtmlThemeFile(folder.File("harvest.ktc"), saved);
    EXPECT_EQ(TextOf(saved.name), "Harvest");
    EXPECT_EQ(saved.fontSize, 2);

    prompts.messageAnswers.push_back(MessageAnswer::Yes);
    Click(&dialog, 1681);
    HtmlThemeRecord byDefault;
    LoadDefaultHtmlTheme(state.programFolder, kDefaultHtmlThemeFileName, byDefault);
    EXPECT_EQ(Bytes(byDefault), Bytes(saved));
    EXPECT_EQ(Bytes(current), before);
}

TEST_F(ThemeDialogTest, HelpOpensItsTopic)
{
    std::vector<int32_t> topics;
    HtmlThemeDialog dialog(state, prompts, current, nullptr, [&](int32_t topic) { topics.push_back(topic); });
    dialog.show();
    Click(&dialog, 415);
    EXPECT_EQ(topics, std::vector<int32_t>{79001});
}

}  // namespace
}  // namespace kettrel::testing
