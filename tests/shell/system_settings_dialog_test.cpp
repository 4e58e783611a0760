// The system settings dialog as a window: the template fits its form, the names typed through
// real edits, the pages opened over it with their help and placement, and the brushes kept with
// the live colours. The dialog's rules are its form's tests.

#include "shell/system_settings_dialog.h"

#include <QDialog>
#include <QMainWindow>

#include <utility>

#include <gtest/gtest.h>

#include "model/window_placement.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "shell/settings_snapshot.h"
#include "shell/system_settings.h"
#include "settings_window_fixture.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

constexpr int kFoldersPage = 1078;
constexpr int kCompetitionPage = 6;
constexpr int kColoursPage = 4;
constexpr int kPrinterPage = 1072;

class SystemSettingsDialogTest : public SettingsWindowTest {
protected:
    SystemSettingsDialogTest()
    {
        SetText(state.settingsBlock.brewerName, "Ann");
        CommitSystemSettings(SystemSettingsPartsOf(state), false);
    }

    // Opens a page from the dialog and works it with `work`, which ends it.
    void OnPage(SystemSettingsDialog& dialog, int pageButton, std::function<void(QWidget*)> work)
    {
        ExpectModal(std::move(work));
        Click(&dialog, pageButton);
        EXPECT_EQ(PendingModals(), 0);
    }
};

TEST_F(SystemSettingsDialogTest, OkCommitsTheNamesAndChoicesForThisRun)
{
    SystemSettingsDialog dialog(Context(), brushes);
    dialog.show();
    ReplaceText(&dialog, 1074, QString(300, QChar('z')));
    ReplaceText(&dialog, 1075, QStringLiteral("Bo"));
    Click(&dialog, 817);
    Click(&dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(TextOf(state.settingsBlock.brewerName), std::string(252, 'z'));
    EXPECT_EQ(TextOf(state.settingsBlock.assistantBrewerName), "Bo");
    EXPECT_EQ(state.liveSettings.sessionDateTomorrow, 1);
    EXPECT_FALSE(FileExists(folder.File("KetMSys.DAT")));
}

TEST_F(SystemSettingsDialogTest, CancelAfterAPageChangeLeavesBlockAndLiveSettingsAsTheyWere)
{
    const std::vector<uint8_t> blockBefore = EncodeSettingsBlock(state.settingsBlock);
    const float liveDme = state.liveSettings.dmeScalar;
    SystemSettingsDialog dialog(Context(), brushes);
    dialog.show();
    ReplaceText(&dialog, 1074, QStringLiteral("Zed"));
    Click(&dialog, 817);
    OnPage(dialog, kPrinterPage, [](QWidget* page) {
        ReplaceText(page, 1649, QStringLiteral("3.5"));
        Click(page, 1314);
        Click(page, 1);
    });
    EXPECT_EQ(state.settingsBlock.dmeScalar, 3.5f);
    EXPECT_EQ(state.settingsBlock.printScale, 0.5f);
    EXPECT_EQ(state.liveSettings.dmeScalar, liveDme);  // pages do not touch the live settings

    Click(&dialog, 2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(EncodeSettingsBlock(state.settingsBlock), blockBefore);
    EXPECT_EQ(state.liveSettings.dmeScalar, liveDme);
    EXPECT_EQ(state.liveSettings.printScale, 1.0f);
    EXPECT_EQ(state.liveSettings.sessionDateTomorrow, 0);
}

TEST_F(SystemSettingsDialogTest, CancelAfterABatchSizeChangeLeavesBlockAndLiveBatchSize)
{
    const float blockBatch = state.settingsBlock.defaultBatchSize;
    const float liveBatch = state.liveSettings.defaultBatchSize;
    SystemSettingsDialog dialog(Context(), brushes);
    dialog.show();
    OnPage(dialog, 1088, [](QWidget* page) {
        ReplaceText(page, 1090, QStringLiteral("12"));
        Click(page, 1);
    });
    EXPECT_EQ(state.settingsBlock.defaultBatchSize, 12.0f);
    Click(&dialog, 2);
    EXPECT_EQ(state.settingsBlock.defaultBatchSize, blockBatch);
    EXPECT_EQ(state.liveSettings.defaultBatchSize, liveBatch);
}

TEST_F(SystemSettingsDialogTest, EachPageButtonOpensItsPage)
{
    const std::pair<int, const char*> pages[] = {
        {1088, "System Settings - Measurements, Sizes and Precision"},
        {1089, "System Settings - Mash System, Evaporation"},
        {1090, "System Settings - Brewhouse Efficiency"},
        {1073, "System Settings - Hop Calculations, Utilization and Storage"},
        {1077, "System Settings - Beer and Malt Color"},
        {1076, "System Settings - Instrument Calibration"},
        {kCompetitionPage, "Kettrel Competition Form Detail Settings"},
        {kColoursPage, "System Settings - System Colors, Bitmaps, Artwork"},
        {kPrinterPage, "Printer And Miscellaneous Settings"},
        {kFoldersPage, "Default File Folders"},
    };
    SystemSettingsDialog dialog(Context(), brushes);
    dialog.show();
    for (const auto& [button, caption] : pages) {
        OnPage(dialog, button, [&, &caption = caption](QWidget* page) {
            EXPECT_EQ(page->windowTitle().toStdString(), caption);
            EXPECT_EQ(page->parentWidget(), &dialog);
            static_cast<QDialog*>(page)->reject();
        });
    }
    // The pages' help reaches the program's help.
    OnPage(dialog, 1088, [](QWidget* page) {
        Click(page, 415);
        static_cast<QDialog*>(page)->reject();
    });
    EXPECT_EQ(help.topics, std::vector<int32_t>{60001});
    dialog.reject();
}

// The settings dialog and its pages open centred over the main window, the
// window their opener names, not over the window that opened each page.
TEST_F(SystemSettingsDialogTest, TheDialogAndItsPagesOpenCentredOverTheMainWindow)
{
    QMainWindow mainWindow;
    mainWindow.setWindowFlag(Qt::FramelessWindowHint);
    mainWindow.move(0, 0);
    mainWindow.setFixedSize(640, 480);
    mainWindow.show();
    // A window is placed before it is shown, when its frame is not known yet.
    auto expectCentred = [&](QWidget* window, bool fitsTheScreen = true) {
        const PlacementEnvironment env =
            PlacementEnvironmentOf(state.mainWindowPlacement, state.liveSettings, UsableScreenOf(window));
        const WindowRect unframed{0, 0, window->width(), window->height()};
        const WindowPoint overMain = CentreOverOwner(unframed, WindowRectOf(&mainWindow), env);
        EXPECT_EQ(window->pos(), QPoint(overMain.x, overMain.y)) << window->windowTitle().toStdString();
        if (QWidget* opener = window->parentWidget(); fitsTheScreen && opener != &mainWindow) {
            const WindowPoint overOpener = CentreOverOwner(unframed, WindowRectOf(opener), env);
            EXPECT_NE(window->pos(), QPoint(overOpener.x, overOpener.y)) << window->windowTitle().toStdString();
        }
    };

    SystemSettingsDialog dialog(Context().Over(&mainWindow), brushes);
    dialog.show();
    expectCentred(&dialog);
    dialog.move(dialog.pos() + QPoint(90, 70));
    for (const int button : {1088, 1089, 1090, 1073, 1076, kCompetitionPage, kColoursPage, kPrinterPage,
                             kFoldersPage}) {
        OnPage(dialog, button, [&](QWidget* page) {
            expectCentred(page);
            static_cast<QDialog*>(page)->reject();
        });
    }
    OnPage(dialog, 1077, [&](QWidget* beerColour) {
        expectCentred(beerColour);
        beerColour->move(beerColour->pos() - QPoint(60, 50));
        ExpectModal([&](QWidget* calibration) {
            expectCentred(calibration);
            calibration->move(calibration->pos() + QPoint(40, 30));
            ExpectModal([&](QWidget* utility) {
                expectCentred(utility, false);  // taller than the test's screen: pinned to its top
                static_cast<QDialog*>(utility)->done(0);
            });
            Click(calibration, 1766);
            static_cast<QDialog*>(calibration)->done(0);
        });
        Click(beerColour, 1673);
        static_cast<QDialog*>(beerColour)->reject();
    });
    EXPECT_EQ(PendingModals(), 0);
    dialog.reject();
}

TEST_F(SystemSettingsDialogTest, TheCalibrationPageReachesTheColourSpectrumUtility)
{
    SystemSettingsDialog dialog(Context(), brushes);
    dialog.show();
    OnPage(dialog, 1077, [](QWidget* beerColour) {
        ExpectModal([](QWidget* calibration) {
            ExpectModal([](QWidget* utility) {
                EXPECT_EQ(utility->windowTitle(), "Kettrel Color Spectrum Utility");
                static_cast<QDialog*>(utility)->done(0);
            });
            Click(calibration, 1766);
            EXPECT_EQ(PendingModals(), 0);
            static_cast<QDialog*>(calibration)->done(0);
        });
        Click(beerColour, 1673);
        static_cast<QDialog*>(beerColour)->reject();
    });
    dialog.reject();
}

TEST_F(SystemSettingsDialogTest, CancelBringsBackABackgroundColourConfirmedOnTheColoursPage)
{
    const ScreenColourPair before = state.liveSettings.screenColours[kNoteEntryColours];
    SystemSettingsDialog dialog(Context(), brushes);
    dialog.show();
    prompts.colourAnswers = {0x00224466};
    OnPage(dialog, kColoursPage, [](QWidget* page) {
        Click(page, 1145);  // "Note Entries" background
        EXPECT_EQ(Background(page, 1143), QColor(0x66, 0x44, 0x22));
        Click(page, 1);
    });
    EXPECT_EQ(state.liveSettings.screenColours[kNoteEntryColours].background, 0x00224466u);
    EXPECT_EQ(brushes.Brush(kNoteEntryColours).color(), QColor(0x66, 0x44, 0x22));

    dialog.reject();
    EXPECT_EQ(state.liveSettings.screenColours[kNoteEntryColours].background, before.background);
    EXPECT_EQ(brushes.Brush(kNoteEntryColours).color(), ToQColor(before.background));
    EXPECT_EQ(brushes.Brush(kNoteEntryColours).style(), Qt::SolidPattern);

    // Opened again, the page paints the old colour.
    SystemSettingsDialog again(Context(), brushes);
    again.show();
    OnPage(again, kColoursPage, [&](QWidget* page) {
        EXPECT_EQ(Background(page, 1143), ToQColor(before.background));
        Click(page, 2);
    });
    again.reject();
}

TEST_F(SystemSettingsDialogTest, WindowPositionsResetDuringTheVisitStayReset)
{
    state.windowPositions.slots[kSlotRecipeDialog] = {50, 60, 700, 500};
    SystemSettingsDialog dialog(Context(), brushes);
    dialog.show();
    prompts.messageAnswers = {MessageAnswer::Yes};
    OnPage(dialog, kPrinterPage, [](QWidget* page) {
        Click(page, 1686);
        Click(page, 2);
    });
    dialog.reject();
    EXPECT_EQ(state.windowPositions.slots[kSlotRecipeDialog].left, 0);
    EXPECT_EQ(FileBytes("KetGlobalWin.pos"), std::vector<uint8_t>(kWindowPositionTableSize, 0));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Really Reset All Window Positions?");
}

TEST_F(SystemSettingsDialogTest, LoadFromFileIsLiveUntilCancelAndOkKeepsTheNamesShown)
{
    SettingsBlock other = state.settingsBlock;
    SetText(other.brewerName, "Loaded");
    other.fahrenheit = 0;
    other.screenColours[kEditableEntryColours].background = 0x00010203;
    ASSERT_TRUE(WriteFileSafely(folder.File("other.kss"), EncodeSettingsBlock(other)));
    const LiveSettings liveBefore = state.liveSettings;

    {
        SystemSettingsDialog dialog(Context(), brushes);
        dialog.show();
        prompts.pathAnswers = {folder.File("other.kss")};
        Click(&dialog, 5);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, kLoadedSettingsNote);
        EXPECT_EQ(state.liveSettings.fahrenheit, 0);
        EXPECT_EQ(brushes.Brush(kEditableEntryColours).color(), QColor(3, 2, 1));
        EXPECT_EQ(ControlText(&dialog, 1074), "Ann");
        Click(&dialog, 2);
    }
    EXPECT_EQ(state.liveSettings.fahrenheit, liveBefore.fahrenheit);
    EXPECT_EQ(brushes.Brush(kEditableEntryColours).color(),
              ToQColor(liveBefore.screenColours[kEditableEntryColours].background));
    EXPECT_EQ(TextOf(state.settingsBlock.brewerName), "Ann");

    SystemSettingsDialog dialog(Context(), brushes);
    dialog.show();
    prompts.pathAnswers = {folder.File("other.kss")};
    Click(&dialog, 5);
    Click(&dialog, 1);
    EXPECT_EQ(state.liveSettings.fahrenheit, 0);
    EXPECT_EQ(TextOf(state.settingsBlock.brewerName), "Ann");
}

TEST_F(SystemSettingsDialogTest, EveryPageIsReachedChangedConfirmedAndSeenAfterOk)
{
    prompts.colourAnswers = {0x000000FF};
    SystemSettingsDialog dialog(Context(), brushes);
    dialog.show();

    OnPage(dialog, kPrinterPage, [](QWidget* page) {
        Click(page, 1315);  // "50 %"
        Click(page, 820);   // YYYY-MM-DD
        Click(page, 1657);
        ReplaceText(page, 1651, QStringLiteral("85"));
        ReplaceText(page, 1649, QStringLiteral("1.5"));
        Click(page, 1);
    });
    OnPage(dialog, kColoursPage, [](QWidget* page) {
        Click(page, 1129);  // "Non-editable Numerics" foreground
        Click(page, 1663);
        Click(page, 1665);
        Click(page, 1492);
        Click(page, 1493);
        Click(page, 1);
    });
    prompts.pathAnswers = {folder.Path() + "/mine"};
    OnPage(dialog, kFoldersPage, [](QWidget* page) {
        Click(page, 1740);  // text output
        Click(page, 1);
    });
    OnPage(dialog, kCompetitionPage, [](QWidget* page) {
        ReplaceText(page, 1430, QStringLiteral("Hopheads"));
        Click(page, 1);
    });
    Click(&dialog, 1);

    const LiveSettings& live = state.liveSettings;
    EXPECT_EQ(live.printScale, 0.25f);
    EXPECT_EQ(state.printState.printScale, 0.25f);
    EXPECT_EQ(live.dateFormat, 1);
    EXPECT_EQ(live.nameBeforeDate, 1);
    EXPECT_EQ(live.jpgQuality, 85);
    EXPECT_EQ(live.dmeScalar, 1.5f);
    EXPECT_EQ(live.screenColours[kNonEditableNumericsColours].text, 0x000000FFu);
    EXPECT_EQ(state.settingsBlock.screenColours[kNonEditableNumericsColours].text, 0x000000FFu);
    EXPECT_EQ(live.spikeLineThickness, 2);
    EXPECT_EQ(live.spikeLineSolid, 1);
    EXPECT_EQ(live.toolButtonBitmaps, state.settingsBlock.toolButtonBitmaps);
    EXPECT_EQ(live.printerHelpBitmaps, state.settingsBlock.noPrinterHelpBitmaps == 0 ? 1 : 0);
    EXPECT_EQ(DefaultFolderPath(state.defaultFolders, kTextExportFolder), folder.Path() + "/mine/");
    EXPECT_EQ(TextOf(state.competitionSettings.brewClub), "Hopheads");
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
