// The folders, competition, printer and colours pages of the system settings
// as windows: the templates fit their forms, typing goes through real edits,
// paths and colours are painted, and the nested notice opens over its page.
// The pages' rules are their forms' tests.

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

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// --- default folders ----------------------------------------------------------

TEST_F(SettingsWindowTest, FolderPageShowsTheFoldersInTheirColoursAndTypingInThemIsNotPossible)
{
    // Folder tracking is turned on before the page opens, so its check box 1743 is expected to
    // show checked from the start.
    state.defaultFolders.trackFolders = 1;
    // The handler is queued before RunFolderSettingsPage is called, and it drives the page while
    // the page is up; clicking 2 at its end is what lets the run return.
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle(), "Default File Folders");
        EXPECT_EQ(ControlText(page, 1729), state.programFolder + "Recipes/");
        EXPECT_EQ(ControlText(page, 1754), state.programFolder + "HTML_Themes/");
        EXPECT_TRUE(IsControlChecked(page, 1743));
        // Path edit 1731 must be painted in the non-editable numerics pair, with background and
        // text each compared after ToQColor.
        const ScreenColourPair numerics = state.liveSettings.screenColours[kNonEditableNumericsColours];
        EXPECT_EQ(Background(page, 1731), ToQColor(numerics.background));
        EXPECT_EQ(TextColour(page, 1731), ToQColor(numerics.text));
        // Typing goes through the real edit, yet its text is still the Sessions path afterwards,
        // so the path can only change through the folder prompt.
        TypeInto(page, 1730, QStringLiteral("xyz"));
        EXPECT_EQ(ControlText(page, 1730), state.programFolder + "Sessions/");

        // The answer is given before button 1742 asks for a folder, and edit 1735 shows it with a
        // '/' added: "/srv/beer" becomes "/srv/beer/".
        prompts.pathAnswers = {"/srv/beer"};
        Click(page, 1742);
        EXPECT_EQ(ControlText(page, 1735), "/srv/beer/");
        Click(page, 415);
        // Closing by control 2 makes the run return 0, and afterwards the JPG export folder is
        // still its default under the program folder.
        Click(page, 2);
    });
    EXPECT_EQ(RunFolderSettingsPage(Context()), 0);
    // Exactly one help topic, 70003, was recorded during the page's run.
    EXPECT_EQ(help.topics, std::vector<int32_t>{70003});
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kJpgExportFolder), state.programFolder + "JPG_Exports/");
}

TEST_F(SettingsWindowTest, FolderTrackingNoticeOpensOverThePage)
{
    ExpectModal([&](QWidget* page) {
        // PendingModals falls to 0 during this click, so the notice's queued handler ran inside
        // it: the notice opens over the page, and the box is still checked once it closes.
        Click(page, 1743);
        EXPECT_EQ(PendingModals(), 0);
        EXPECT_TRUE(IsControlChecked(page, 1743));
        Click(page, 1);
    });
    ExpectModal([](QWidget* notice) {
        EXPECT_EQ(notice->windowTitle(), " Kettrel Reminder Message! Auto Folder Saving.");
        // 1794 is clicked before the notice's OK; the bytes of Nags.dat are compared as they stand
        // after the run.
        Click(notice, 1794);
        Click(notice, 1);
    });
    // OK on the page gives 1, and tracking stays on.
    EXPECT_EQ(RunFolderSettingsPage(Context()), 1);
    EXPECT_EQ(state.defaultFolders.trackFolders, 1);
    EXPECT_EQ(FileBytes("Nags.dat"), (std::vector<uint8_t>{1, 1, 0}));
}

// --- competition form details -----------------------------------------------------

TEST_F(SettingsWindowTest, CompetitionPageStoresItsTextsOnOk)
{
    // The address is stored with "\r\n" line breaks, and edit 1426 shows the same text.
    SetText(state.competitionSettings.address, "1 Main St\r\nAletown");
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle(), "Kettrel Competition Form Detail Settings");
        EXPECT_EQ(ControlText(page, 1426), "1 Main St\r\nAletown");
        ReplaceText(page, 1430, QStringLiteral("Wort Hogs"));
        // The cursor is moved to the end first so that Return and "USA" are added after "Aletown";
        // the new break is stored as "\r\n", giving "1 Main St\r\nAletown\r\nUSA".
        FindControl<QPlainTextEdit>(page, 1426)->moveCursor(QTextCursor::End);
        PressKey(page, 1426, Qt::Key_Return);
        TypeInto(page, 1426, QStringLiteral("USA"));
        Click(page, 415);
        Click(page, 1);
    });
    EXPECT_EQ(RunCompetitionSettingsPage(Context()), 1);
    EXPECT_EQ(TextOf(state.competitionSettings.brewClub), "Wort Hogs");
    EXPECT_EQ(TextOf(state.competitionSettings.address), "1 Main St\r\nAletown\r\nUSA");
    EXPECT_EQ(help.topics, std::vector<int32_t>{2098});
}

// --- printer and miscellaneous ------------------------------------------------------

TEST_F(SettingsWindowTest, PrinterPageTypedAndSteppedThroughItsEdits)
{
    state.settingsBlock.jpgQuality = 20;
    // The starting scalar is kept so that the Escape at the end can be shown to put it back.
    const float scalar = state.settingsBlock.dmeScalar;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle(), "Printer And Miscellaneous Settings");
        EXPECT_EQ(ControlText(page, 1651), " 20");
        SpinDown(page, 1651);  // 19, floored back to 20
        EXPECT_EQ(ControlText(page, 1651), " 20");
        // The value typed into 1649 reaches state.settingsBlock at once, while the page is still
        // open.
        ReplaceText(page, 1649, QStringLiteral("2.5"));
        EXPECT_EQ(state.settingsBlock.dmeScalar, 2.5f);
        Click(page, 1310);
        // Escape ends the page with 0 and undoes the live 2.5. The check that the kept value
        // differs from 2.5 keeps that comparison from passing without an undo.
        PressKey(page, 1651, Qt::Key_Escape);
    });
    EXPECT_EQ(RunPrinterSettingsPage(Context()), 0);
    EXPECT_EQ(state.settingsBlock.dmeScalar, scalar);
    EXPECT_NE(scalar, 2.5f);
}

TEST_F(SettingsWindowTest, PrinterPageOkMakesTheWindowPositionChoiceLiveAtOnce)
{
    state.settingsBlock.rememberWindowPositions = 0;
    state.liveSettings.rememberWindowPositions = 0;
    ExpectModal([&](QWidget* page) {
        // While the page is open, clicking 1685 leaves the live setting at 0; only OK copies it
        // across.
        Click(page, 1685);
        EXPECT_EQ(state.liveSettings.rememberWindowPositions, 0);
        Click(page, 1);
    });
    EXPECT_EQ(RunPrinterSettingsPage(Context()), 1);
    EXPECT_EQ(state.liveSettings.rememberWindowPositions, 1);
    // ...and governs the remembering of this very page.
    EXPECT_NE(state.windowPositions.slots[kSlotSystemPrePrintDialog].right, 0);
}

// --- colours, bitmaps and artwork -------------------------------------------------

TEST_F(SettingsWindowTest, ColourPageSamplesShowTheirOwnKindsColours)
{
    // Every kind gets its own pair of values: kind 0 gets 0x10 and 0x100000, kind 2 gets 0x30 and
    // 0x300000. A sample painted with another kind's colours would therefore fail.
    for (int kind = 0; kind < kScreenColourPairCount; ++kind)
        state.liveSettings.screenColours[kind] = {0x00000010u * (kind + 1), 0x00100000u * (kind + 1)};
    // The brushes are rebuilt from the new colours before the page opens.
    brushes.Create(state.liveSettings);
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle(), "System Settings - System Colors, Bitmaps, Artwork");
        const ScreenColourPair& pair = state.liveSettings.screenColours[kNoteEntryColours];
        EXPECT_EQ(ControlText(page, 1143), "Text");
        EXPECT_EQ(Background(page, 1143), ToQColor(pair.background));
        EXPECT_EQ(TextColour(page, 1143), ToQColor(pair.text));
        Click(page, 1678);
        Click(page, 1);
    });
    EXPECT_EQ(RunColourSettingsPage(Context(), brushes), 1);
    EXPECT_EQ(help.topics, std::vector<int32_t>{60004});
}

TEST_F(SettingsWindowTest, ColourPageCancelBringsBackTheColoursWithTheirBrushes)
{
    const ScreenColourPair before = state.liveSettings.screenColours[kPickListBoxColours];
    ExpectModal([&](QWidget* page) {
        // The two answers go to the two colour prompts opened by 1142 and 1141. 0x00ABCDEF shows
        // as QColor(0xEF, 0xCD, 0xAB), because its low byte is red.
        prompts.colourAnswers = {0x00ABCDEF, 0x00123456};
        Click(page, 1142);
        Click(page, 1141);
        EXPECT_EQ(Background(page, 1140), QColor(0xEF, 0xCD, 0xAB));
        EXPECT_EQ(TextColour(page, 1140), QColor(0x56, 0x34, 0x12));
        // The shared brush for the kind changes while the page is still open, not only on OK.
        EXPECT_EQ(brushes.Brush(kPickListBoxColours).color(), QColor(0xEF, 0xCD, 0xAB));
        // Right after Cancel, the sample is already painted in the colours it had before. After
        // the run, both the stored colour and its brush match the snapshot.
        Click(page, 2);
        EXPECT_EQ(Background(page, 1140), ToQColor(before.background));
    });
    EXPECT_EQ(RunColourSettingsPage(Context(), brushes), 0);
    EXPECT_EQ(state.liveSettings.screenColours[kPickListBoxColours].background, before.background);
    EXPECT_EQ(brushes.Brush(kPickListBoxColours).color(), ToQColor(before.background));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
