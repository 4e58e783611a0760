// The folders, competition, printer and colours pages of the system settings.

#include <QDialog>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "settings_window_fixture.h"
#include "model/window_placement.h"
#include "shell/colour_settings_page.h"
#include "shell/competition_settings_page.h"
#include "shell/folder_settings_page.h"
#include "shell/printer_settings_page.h"

namespace kettrel::testing {
namespace {

// --- default folders ----------------------------------------------------------

TEST_F(SettingsWindowTest, FolderPageShowsTheFoldersAndTypingInThemIsUndone)
{
    state.defaultFolders.trackFolders = 1;
    FolderSettingsPage page(state, prompts, &help, brushes, nullptr);
    page.show();
    EXPECT_EQ(page.windowTitle(), "Default File Folders");
    EXPECT_EQ(ControlText(&page, 1729), state.programFolder + "Recipes/");
    EXPECT_EQ(ControlText(&page, 1754), state.programFolder + "HTML_Themes/");
    EXPECT_EQ(ControlText(&page, 1734), state.programFolder + "HTML_Exports/");
    EXPECT_TRUE(IsControlChecked(&page, 1743));
    const ScreenColourPair numerics = state.liveSettings.screenColours[kNonEditableNumericsColours];
    EXPECT_EQ(Background(&page, 1731), ToQColor(numerics.background));
    EXPECT_EQ(TextColour(&page, 1731), ToQColor(numerics.text));

    TypeInto(&page, 1730, QStringLiteral("xyz"));
    EXPECT_EQ(ControlText(&page, 1730), state.programFolder + "Sessions/");
    SetControlText(&page, 1730, "/tmp/other/");
    EXPECT_EQ(ControlText(&page, 1730), state.programFolder + "Sessions/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kSessionFolder), state.programFolder + "Sessions/");

    Click(&page, 415);
    EXPECT_EQ(help.topics, std::vector<int32_t>{70003});
    page.reject();
}

TEST_F(SettingsWindowTest, FolderPageBrowsesAndCancelPutsTheFoldersBack)
{
    FolderSettingsPage page(state, prompts, &help, brushes, nullptr);
    page.show();
    prompts.pathAnswers = {"/srv/beer", std::nullopt};
    Click(&page, 1742);
    EXPECT_EQ(ControlText(&page, 1735), "/srv/beer/");
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kJpgExportFolder), "/srv/beer/");
    Click(&page, 1753);  // cancelled
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kHtmlThemeFolder), state.programFolder + "HTML_Themes/");
    ASSERT_EQ(prompts.fileRequests.size(), 2u);
    EXPECT_EQ(prompts.fileRequests[0].title, "Choose Folder For JPG File Export Folder");
    EXPECT_EQ(prompts.fileRequests[0].folder, state.programFolder + "JPG_Exports/");
    EXPECT_EQ(prompts.fileRequests[1].title, "Choose Folder For Default HTML Theme Folder");

    state.reminderFlags.folderTracking = 0;
    Click(&page, 1743);
    EXPECT_EQ(state.defaultFolders.trackFolders, 1);
    Click(&page, 2);
    EXPECT_EQ(page.result(), QDialog::Rejected);
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kJpgExportFolder), state.programFolder + "JPG_Exports/");
    EXPECT_EQ(state.defaultFolders.trackFolders, 0);
}

TEST_F(SettingsWindowTest, FolderTrackingNoticeTurnedOffComesNeverAgain)
{
    {
        FolderSettingsPage page(state, prompts, &help, brushes, nullptr);
        page.show();
        ExpectModal([](QWidget* notice) {
            EXPECT_EQ(notice->windowTitle(), " Kettrel Reminder Message! Auto Folder Saving.");
            Click(notice, 1794);
            Click(notice, 1794);  // a second click does not bring it back
            Click(notice, 1);
        });
        Click(&page, 1743);
        EXPECT_EQ(PendingModals(), 0);
        EXPECT_TRUE(IsControlChecked(&page, 1743));
        EXPECT_EQ(FileBytes("Nags.dat"), (std::vector<uint8_t>{1, 1, 0}));

        Click(&page, 1743);
        Click(&page, 1743);  // on again: no notice
        EXPECT_TRUE(IsControlChecked(&page, 1743));
        Click(&page, 1);
        EXPECT_EQ(state.defaultFolders.trackFolders, 1);
    }
    // After a restart the flag is read back off.
    ProgramState restarted;
    restarted.programFolder = state.programFolder;
    LoadReminderFlags(restarted.programFolder, restarted.reminderFlags);
    EXPECT_EQ(restarted.reminderFlags.folderTracking, 0);
}

TEST_F(SettingsWindowTest, FolderTrackingNoticeEscapedIsNotWritten)
{
    FolderSettingsPage page(state, prompts, &help, brushes, nullptr);
    page.show();
    ExpectModal([](QWidget* notice) {
        Click(notice, 1794);
        PressKey(notice, 1794, Qt::Key_Escape);
    });
    Click(&page, 1743);
    EXPECT_EQ(state.reminderFlags.folderTracking, 0);
    EXPECT_FALSE(FileExists(folder.File("Nags.dat")));
    page.reject();
}

// --- competition form details -----------------------------------------------------

TEST_F(SettingsWindowTest, CompetitionPageStoresItsTextsOnOkOnly)
{
    SetText(state.competitionSettings.address, "1 Main St\r\nAletown");
    SetText(state.competitionSettings.emailAddress, "ann@example.org");
    {
        CompetitionSettingsPage page(state, &help, nullptr);
        page.show();
        EXPECT_EQ(page.windowTitle(), "Kettrel Competition Form Detail Settings");
        EXPECT_EQ(ControlText(&page, 1426), "1 Main St\r\nAletown");
        EXPECT_EQ(ControlText(&page, 1433), "ann@example.org");
        ReplaceText(&page, 1430, QStringLiteral("Wort Hogs"));
        Click(&page, 415);
        Click(&page, 2);
        EXPECT_EQ(TextOf(state.competitionSettings.brewClub), "");
    }
    CompetitionSettingsPage page(state, &help, nullptr);
    page.show();
    ReplaceText(&page, 1430, QStringLiteral("Wort Hogs"));
    ReplaceText(&page, 1431, QStringLiteral("555-0100"));
    FindControl<QPlainTextEdit>(&page, 1426)->moveCursor(QTextCursor::End);
    PressKey(&page, 1426, Qt::Key_Return);
    TypeInto(&page, 1426, QStringLiteral("USA"));
    Click(&page, 1);
    EXPECT_EQ(page.result(), QDialog::Accepted);
    EXPECT_EQ(TextOf(state.competitionSettings.brewClub), "Wort Hogs");
    EXPECT_EQ(TextOf(state.competitionSettings.daytimePhone), "555-0100");
    EXPECT_EQ(TextOf(state.competitionSettings.address), "1 Main St\r\nAletown\r\nUSA");
    EXPECT_EQ(TextOf(state.competitionSettings.emailAddress), "ann@example.org");
    EXPECT_EQ(help.topics, std::vector<int32_t>{2098});
}

// --- printer and miscellaneous ------------------------------------------------------

TEST_F(SettingsWindowTest, PrinterPageChecksTheScaleThatMatchesExactly)
{
    struct Case {
        float scale;
        int checked;  // 0: none
    };
    for (const Case c : {Case{1.0f, 1310}, Case{0.75f, 1313}, Case{0.5f, 1314}, Case{0.25f, 1315}, Case{0.6f, 0}}) {
        state.settingsBlock.printScale = c.scale;
        PrinterSettingsPage page(state, prompts, &help, nullptr);
        page.show();
        for (int id : {1310, 1313, 1314, 1315})
            EXPECT_EQ(IsControlChecked(&page, id), id == c.checked) << c.scale << " " << id;
        page.reject();
    }
}

TEST_F(SettingsWindowTest, PrinterPageKeepsJpegQualityAndDmeScalarWithinTheirBounds)
{
    state.settingsBlock.jpgQuality = 20;
    state.settingsBlock.dmeScalar = 0.3f;
    PrinterSettingsPage page(state, prompts, &help, nullptr);
    page.show();
    EXPECT_EQ(page.windowTitle(), "Printer And Miscellaneous Settings");
    EXPECT_EQ(ControlText(&page, 1651), " 20");
    EXPECT_EQ(ControlText(&page, 1649), "0.30");

    ReplaceText(&page, 1651, QStringLiteral("10"));
    EXPECT_EQ(state.settingsBlock.jpgQuality, 20);
    ReplaceText(&page, 1651, QStringLiteral("20"));
    SpinDown(&page, 1651);  // 19, floored back to 20
    EXPECT_EQ(state.settingsBlock.jpgQuality, 20);
    EXPECT_EQ(ControlText(&page, 1651), " 20");
    SpinUp(&page, 1651);
    EXPECT_EQ(state.settingsBlock.jpgQuality, 21);
    ReplaceText(&page, 1651, QStringLiteral("101"));
    EXPECT_EQ(state.settingsBlock.jpgQuality, 21);

    ReplaceText(&page, 1649, QStringLiteral("5"));
    EXPECT_EQ(state.settingsBlock.dmeScalar, 0.3f);
    ReplaceText(&page, 1649, QStringLiteral("0.25"));
    SpinDown(&page, 1649);
    EXPECT_EQ(state.settingsBlock.dmeScalar, 0.25f);
    SpinUp(&page, 1649);
    EXPECT_FLOAT_EQ(state.settingsBlock.dmeScalar, 0.3f);
    EXPECT_EQ(ControlText(&page, 1649), "0.30");
    ReplaceText(&page, 1649, QStringLiteral("2.5"));
    EXPECT_EQ(state.settingsBlock.dmeScalar, 2.5f);
    page.reject();
}

TEST_F(SettingsWindowTest, PrinterPageCancelPutsBackItsSixSettings)
{
    SettingsBlock& block = state.settingsBlock;
    block.printScale = 0.75f;
    block.dateFormat = 0;
    block.nameBeforeDate = 0;
    block.rememberWindowPositions = 2;
    const std::vector<uint8_t> before = EncodeSettingsBlock(block);
    PrinterSettingsPage page(state, prompts, &help, nullptr);
    page.show();
    EXPECT_TRUE(IsControlChecked(&page, 818));
    EXPECT_FALSE(IsControlChecked(&page, 1685));  // only 1 counts as on

    Click(&page, 1310);
    Click(&page, 819);
    Click(&page, 1657);
    Click(&page, 1685);
    ReplaceText(&page, 1651, QStringLiteral("50"));
    ReplaceText(&page, 1649, QStringLiteral("3"));
    EXPECT_EQ(block.printScale, 1.0f);
    EXPECT_EQ(block.dateFormat, 2);
    EXPECT_EQ(block.nameBeforeDate, 1);
    EXPECT_EQ(block.rememberWindowPositions, 1);
    EXPECT_TRUE(IsControlChecked(&page, 1685));
    EXPECT_EQ(block.jpgQuality, 50);
    EXPECT_EQ(block.dmeScalar, 3.0f);

    PressKey(&page, 1651, Qt::Key_Escape);
    EXPECT_EQ(page.result(), QDialog::Rejected);
    EXPECT_EQ(EncodeSettingsBlock(block), before);
}

TEST_F(SettingsWindowTest, PrinterPageOkMakesTheWindowPositionChoiceLiveAtOnce)
{
    state.settingsBlock.rememberWindowPositions = 0;
    state.liveSettings.rememberWindowPositions = 0;
    PrinterSettingsPage page(state, prompts, &help, nullptr);
    page.show();
    Click(&page, 1685);
    EXPECT_EQ(state.liveSettings.rememberWindowPositions, 0);
    Click(&page, 1);
    EXPECT_EQ(state.liveSettings.rememberWindowPositions, 1);
    // ...and governs the remembering of this very page.
    EXPECT_NE(state.windowPositions.slots[kSlotSystemPrePrintDialog].right, 0);
}

TEST_F(SettingsWindowTest, PrinterPageResetsRemindersForGood)
{
    state.reminderFlags = ReminderFlags{0, 1, 0};
    PrinterSettingsPage page(state, prompts, &help, nullptr);
    page.show();
    prompts.messageAnswers = {MessageAnswer::Yes};
    Click(&page, 1793);
    Click(&page, 2);
    EXPECT_EQ(FileBytes("Nags.dat"), (std::vector<uint8_t>{1, 1, 1}));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Really Reset All Reminder Messages?");
}

// --- colours, bitmaps and artwork -------------------------------------------------

TEST_F(SettingsWindowTest, ColourPageSamplesShowTheirOwnKindsColours)
{
    struct Row {
        ScreenColourKind kind;
        int sample;
    };
    const Row rows[] = {{kStyleGuidelinesColours, 1125}, {kNonEditableNumericsColours, 1128},
                        {kNonEditableTextColours, 1131}, {kEditableEntryColours, 1134},
                        {kNoteEntryColours, 1143},       {kIngredientListBoxColours, 1137},
                        {kPickListBoxColours, 1140}};
    for (int kind = 0; kind < kScreenColourPairCount; ++kind)
        state.liveSettings.screenColours[kind] = {0x00000010u * (kind + 1), 0x00100000u * (kind + 1)};
    brushes.Create(state.liveSettings);

    ColourSettingsPage page(state, prompts, &help, brushes, nullptr);
    page.show();
    EXPECT_EQ(page.windowTitle(), "System Settings - System Colors, Bitmaps, Artwork");
    for (const Row& row : rows) {
        const ScreenColourPair& pair = state.liveSettings.screenColours[row.kind];
        EXPECT_EQ(ControlText(&page, row.sample), "Text");
        EXPECT_EQ(Background(&page, row.sample), ToQColor(pair.background)) << row.sample;
        EXPECT_EQ(TextColour(&page, row.sample), ToQColor(pair.text)) << row.sample;
    }
    Click(&page, 1678);
    EXPECT_EQ(help.topics, std::vector<int32_t>{60004});
    page.reject();
}

TEST_F(SettingsWindowTest, ColourPageCancelBringsBackTheColoursWithTheirBrushes)
{
    const ScreenColourPair before = state.liveSettings.screenColours[kPickListBoxColours];
    ColourSettingsPage page(state, prompts, &help, brushes, nullptr);
    page.show();
    prompts.colourAnswers = {0x00ABCDEF, 0x00123456};
    Click(&page, 1142);
    Click(&page, 1141);
    EXPECT_EQ(Background(&page, 1140), QColor(0xEF, 0xCD, 0xAB));
    EXPECT_EQ(TextColour(&page, 1140), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(brushes.Brush(kPickListBoxColours).color(), QColor(0xEF, 0xCD, 0xAB));

    Click(&page, 2);
    EXPECT_EQ(state.liveSettings.screenColours[kPickListBoxColours].background, before.background);
    EXPECT_EQ(state.liveSettings.screenColours[kPickListBoxColours].text, before.text);
    EXPECT_EQ(brushes.Brush(kPickListBoxColours).color(), ToQColor(before.background));
    EXPECT_EQ(Background(&page, 1140), ToQColor(before.background));
}

TEST_F(SettingsWindowTest, ColourPageShowsAndStoresTheBitmapAndSpikeChoices)
{
    SettingsBlock& block = state.settingsBlock;
    block.artworkTheme = 2;
    block.toolButtonBitmaps = 0;
    block.noPrinterHelpBitmaps = 0;
    block.spikeLineThickness = 0;  // anything but 1 shows as thick
    block.spikeLineSolid = 7;      // anything but 1 shows as dashed
    const std::vector<uint8_t> before = EncodeSettingsBlock(block);
    ColourSettingsPage page(state, prompts, &help, brushes, nullptr);
    page.show();
    EXPECT_TRUE(IsControlChecked(&page, 1201));
    EXPECT_FALSE(IsControlChecked(&page, 1492));
    EXPECT_TRUE(IsControlChecked(&page, 1493));
    EXPECT_TRUE(IsControlChecked(&page, 1663));
    EXPECT_TRUE(IsControlChecked(&page, 1664));

    Click(&page, 1203);
    Click(&page, 1492);
    Click(&page, 1493);
    Click(&page, 1662);
    Click(&page, 1665);
    EXPECT_EQ(block.artworkTheme, 4);
    EXPECT_EQ(block.toolButtonBitmaps, 1);
    EXPECT_EQ(block.noPrinterHelpBitmaps, 1);
    EXPECT_FALSE(IsControlChecked(&page, 1493));
    EXPECT_EQ(block.spikeLineThickness, 1);
    EXPECT_EQ(block.spikeLineSolid, 1);

    page.reject();
    EXPECT_EQ(EncodeSettingsBlock(block), before);
}

TEST_F(SettingsWindowTest, ColourPageAsksForARestartOnlyForAThemeNotInEffect)
{
    state.settingsBlock.artworkTheme = 0;
    state.liveSettings.artworkThemeInEffect = 0;
    {
        ColourSettingsPage page(state, prompts, &help, brushes, nullptr);
        page.show();
        Click(&page, 1200);
        Click(&page, 1);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, "You Must Save the Systems Settings as the Default and Re-Start Kettrel "
                                            "Before the New Art Scheme Will Take Effect!");
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(state.settingsBlock.artworkTheme, 1);
    }
    ColourSettingsPage page(state, prompts, &help, brushes, nullptr);
    page.show();
    Click(&page, 1199);
    Click(&page, 1);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

}  // namespace
}  // namespace kettrel::testing
