// Real windows placed by the placement rules, offscreen.

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QWidget>

#include "platform/controls.h"
#include "platform/window_geometry.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// Each test starts with the owner shown at (10, 20) and sized 640 by 480, and the dialog sized 400
// by 300 but not shown, so the expected positions below follow from these numbers.
class WindowPlacement : public WindowTest {
protected:
    // Frameless, so that the frame rectangle is the window's own: a frame's
    // size is known only once a window is shown.
    void SetUp() override
    {
        owner.setWindowFlag(Qt::FramelessWindowHint);
        dialog.setWindowFlag(Qt::FramelessWindowHint);
        owner.move(10, 20);
        owner.resize(640, 480);
        // The owner must be shown here: a hidden owner counts as none, and the placement would
        // then fall back to the main window rectangle.
        owner.show();
        dialog.resize(400, 300);
    }

    QWidget owner;
    QWidget dialog;
};

// Centring over the owner: x = 10 + (640 - 400) / 2 = 130 and y = 20 + (480 - 300) / 2 = 110, with
// the size left untouched.
TEST_F(WindowPlacement, ADialogIsCentredOverItsOwner)
{
    PlaceWindow(&dialog, &owner, kSlotHydrometerDialog, state);
    EXPECT_EQ(dialog.pos(), QPoint(130, 110));
    EXPECT_EQ(dialog.size(), QSize(400, 300));
}

TEST_F(WindowPlacement, ADialogIsKeptOnTheUsableScreen)
{
    const WindowRect screen = UsableScreenOf(&owner);
    // With the owner near the screen's bottom right corner, centring would push the dialog past
    // the usable area.
    owner.move(screen.right - 100, screen.bottom - 50);
    PlaceWindow(&dialog, &owner, kSlotHydrometerDialog, state);
    // The dialog is pulled back so that its right and bottom edges lie on the usable screen's
    // right and bottom: 400 and 300 in from them.
    EXPECT_EQ(dialog.pos(), QPoint(screen.right - 400, screen.bottom - 300));
}

TEST_F(WindowPlacement, ARememberedPositionIsUsedOnlyWhenRememberingIsOn)
{
    // A slot stores left, top, right and bottom; this one is 400 by 300, the dialog's own size.
    state.windowPositions.slots[kSlotRecipeDialog] = WindowRect{250, 300, 650, 600};
    PlaceWindow(&dialog, &owner, kSlotRecipeDialog, state);
    // With the state as the fixture gives it, remembering is off, so the slot is ignored and the
    // dialog is centred.
    EXPECT_EQ(dialog.pos(), QPoint(130, 110)) << "remembering is off";

    state.liveSettings.rememberWindowPositions = 1;
    PlaceWindow(&dialog, &owner, kSlotRecipeDialog, state);
    EXPECT_EQ(dialog.pos(), QPoint(250, 300));

    dialog.move(70, 80);
    // The stored rectangle takes the dialog's size for its far edges: 70 + 400 = 470 and 80 + 300
    // = 380.
    EXPECT_TRUE(RememberWindowPos(&dialog, kSlotBoilDialog, state));
    const WindowRect stored = state.windowPositions.slots[kSlotBoilDialog];
    EXPECT_EQ(stored.left, 70);
    EXPECT_EQ(stored.top, 80);
    EXPECT_EQ(stored.right, 470);
    EXPECT_EQ(stored.bottom, 380);

    state.liveSettings.rememberWindowPositions = 0;
    dialog.move(90, 90);
    // With remembering off nothing is stored and false comes back; the slot keeps its left edge of
    // 70 from before.
    EXPECT_FALSE(RememberWindowPos(&dialog, kSlotBoilDialog, state));
    EXPECT_EQ(state.windowPositions.slots[kSlotBoilDialog].left, 70);
}

TEST_F(WindowPlacement, AHiddenOwnerCountsAsNoneAndTheMainWindowRectangleStandsIn)
{
    // A 640 by 480 rectangle at (100, 100): centring gives 100 + 120 = 220 and 100 + 90 = 190.
    state.mainWindowPlacement.rect = WindowRect{100, 100, 740, 580};
    owner.hide();
    PlaceWindow(&dialog, &owner, kSlotHydrometerDialog, state);
    EXPECT_EQ(dialog.pos(), QPoint(220, 190));

    // A small dialog over its parent window.
    owner.show();
    QWidget child(&owner, Qt::Dialog | Qt::FramelessWindowHint);
    child.resize(200, 100);
    PlaceWindowOverParent(&child, kSlotUserDateDialog, state);
    // A 200 by 100 child over its 640 by 480 parent at (10, 20): (640 - 200) / 2 = 220 and (480 -
    // 100) / 2 = 190.
    EXPECT_EQ(child.pos(), QPoint(10 + 220, 20 + 190));
}

TEST_F(WindowPlacement, WithoutAnOwnerAWindowIsPlacedOverTheMainWindow)
{
    // Before any QMainWindow exists there is no main window; constructing one is enough for it to
    // be found, shown or not.
    EXPECT_EQ(ProgramMainWindow(), nullptr);
    QMainWindow mainWindow;
    EXPECT_EQ(ProgramMainWindow(), &mainWindow);

    // A main window that is not shown counts as none: the remembered
    // rectangle stands in.
    state.mainWindowPlacement.rect = WindowRect{100, 100, 740, 580};
    PlaceWindow(&dialog, kSlotHydrometerDialog, state);
    EXPECT_EQ(dialog.pos(), QPoint(220, 190));
    mainWindow.setWindowFlag(Qt::FramelessWindowHint);
    mainWindow.setGeometry(50, 60, 640, 480);
    mainWindow.show();
    PlaceWindow(&dialog, kSlotHydrometerDialog, state);
    // Centred over the shown main window: 50 + (640 - 400) / 2 and 60 + (480 - 300) / 2.
    EXPECT_EQ(dialog.pos(), QPoint(50 + 120, 60 + 90));
}

TEST_F(WindowPlacement, IconButtonsShowTheirIconOnlyWhenAskedAndFound)
{
    QWidget window;
    auto* print = new QPushButton(QStringLiteral("Print"), &window);
    // The control id lets SetPrinterIconButton find the button as control 414 inside the window.
    print->setProperty(kCtrlIdProperty, 414);

    state.liveSettings.printerHelpBitmaps = 0;
    SetPrinterIconButton(&window, 414, state.liveSettings);
    EXPECT_EQ(print->text(), QStringLiteral("Print"));

    state.liveSettings.printerHelpBitmaps = 1;
    // An empty search path for the icons prefix means no icon file can be found.
    QDir::setSearchPaths(QStringLiteral("icons"), {});
    SetPrinterIconButton(&window, 414, state.liveSettings);
    EXPECT_EQ(print->text(), QStringLiteral("Print")) << "no icon to be found: the text stays";

    TempFolder art;
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::black);
    // The image is saved under the name looked up in the icons search path, so pointing the path
    // at this folder makes it findable.
    ASSERT_TRUE(icon.save(QString::fromStdString(art.File("PRINTER_ICON.png"))));
    QDir::setSearchPaths(QStringLiteral("icons"), {QString::fromStdString(art.Path())});
    SetPrinterIconButton(&window, 414, state.liveSettings);
    EXPECT_EQ(print->text(), QString());
    EXPECT_FALSE(print->icon().isNull());
    EXPECT_EQ(print->iconSize(), QSize(16, 16));
    // The search path is emptied again: the folder goes away with art, and later tests must not
    // find its icon.
    QDir::setSearchPaths(QStringLiteral("icons"), {});
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
