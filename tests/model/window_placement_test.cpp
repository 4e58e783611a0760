/*
 * Checks where dialogs and the main window are placed. Dialogs are either centred over an owner
 * and kept on the usable screen, or put back at a position remembered in a WindowPositionTable
 * slot. Remembering is gated by a setting that must be exactly 1. The tests build a
 * PlacementEnvironment with Screen, override its fields per case, and compare the returned
 * WindowPoint. MainWindowStartPoint decides whether a remembered main-window place is still
 * visible on any of several screens, or whether to centre the window on the first one.
 */
#include "model/window_placement.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "model/settings.h"
#include "model/system_files.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// Turns a size into edges: Rect(10, 20, 640, 480) is {10, 20, 650, 500}.
WindowRect Rect(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return {left, top, left + width, top + height};
}

// The main-window rectangle {1, 1, 640, 480} is what a run starts with when no settings file was
// read. Tests that pass no owner centre over it.
PlacementEnvironment Screen(int32_t width, int32_t height, int32_t remember = 0)
{
    PlacementEnvironment env;
    env.usableScreen = {0, 0, width, height};
    env.mainWindowRect = {1, 1, 640, 480};
    env.rememberWindowPositions = remember;
    return env;
}

TEST(CentreOverOwner, CentresTruncatesAndKeepsOnTheUsableScreen)
{
    struct Case {
        const char* what;
        WindowRect window;
        WindowRect owner;
        WindowRect screen;
        WindowPoint expected;
    };
    // Worked cases. Owner 10..650 and window 400 give 10+(640-400)/2 = 130. Truncation gives
    // 500+(100-201)/2 = 500-50 = 450 and 500+(100-101)/2 = 500. Off-screen results are clamped:
    // 1000+120 is pulled back to 1280-400 = 880, and 900+90 to 1024-300 = 724. A
    // larger-than-screen window is pinned at the screen's top left. A reversed owner uses its span
    // from its left and top: 650+(640-400)/2 = 770 and 500+(480-300)/2 = 590. Above a top panel,
    // -50 is raised to the screen's top of 30.
    const Case cases[] = {
        {"centred over the owner", Rect(0, 0, 400, 300), Rect(10, 20, 640, 480), {0, 0, 1280, 1024}, {130, 110}},
        {"halves truncated toward zero", Rect(0, 0, 201, 101), Rect(500, 500, 100, 100), {0, 0, 1280, 1024},
         {450, 500}},
        {"right side moved onto the screen", Rect(0, 0, 400, 300), Rect(1000, 20, 640, 480), {0, 0, 1280, 1024},
         {880, 110}},
        {"bottom moved onto the screen", Rect(0, 0, 400, 300), Rect(10, 900, 640, 480), {0, 0, 1280, 1024},
         {130, 724}},
        {"owner off the left and top", Rect(0, 0, 400, 300), Rect(-600, -400, 640, 480), {0, 0, 1280, 1024},
         {0, 0}},
        {"larger than the screen pinned top left", Rect(0, 0, 900, 700), Rect(100, 100, 640, 480),
         {0, 0, 800, 600}, {0, 0}},
        {"owner given right to left", Rect(0, 0, 400, 300), {650, 500, 10, 20}, {0, 0, 1280, 1024},
         {770, 590}},
        {"screen area below a top panel", Rect(0, 0, 400, 300), Rect(10, 0, 640, 200), {0, 30, 1280, 1024},
         {130, 30}},
    };
    for (const Case& c : cases) {
        // The screen size passed here is replaced by each case's own usable screen.
        PlacementEnvironment env = Screen(0, 0);
        env.usableScreen = c.screen;
        EXPECT_EQ(CentreOverOwner(c.window, c.owner, env), c.expected) << c.what;
    }
}

TEST(CentreOverOwner, WithoutOwnerUsesTheRememberedMainWindowRectangle)
{
    // The window is centred over {1, 1, 640, 480}: 1+(639-400)/2 = 120 and 1+(479-300)/2 = 90,
    // with halves truncated.
    PlacementEnvironment env = Screen(1280, 1024);
    // The placement a run starts with when no file was read: left and top 1.
    EXPECT_EQ(CentreOverOwner(Rect(0, 0, 400, 300), std::nullopt, env), (WindowPoint{120, 90}));

    env.mainWindowRect = Rect(10, 20, 640, 480);
    EXPECT_EQ(CentreOverOwner(Rect(0, 0, 400, 300), std::nullopt, env), (WindowPoint{130, 110}));

    // A corrupt rectangle from the file still gives a position on the screen.
    env.mainWindowRect = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    // The span between the extreme int32 edges does not fit in 32 bits. Even so, the result lands
    // on the screen: top left here, and bottom right for the reversed rectangle below.
    EXPECT_EQ(CentreOverOwner(Rect(0, 0, 400, 300), std::nullopt, env), (WindowPoint{0, 0}));
    env.mainWindowRect = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    EXPECT_EQ(CentreOverOwner(Rect(0, 0, 400, 300), std::nullopt, env), (WindowPoint{880, 724}));
}

TEST(PlaceWindow, RemembersOnlyWhenTheSettingIsOneAndTheSlotHoldsAPosition)
{
    WindowPositionTable table;
    // A slot counts as holding a position only when its left is nonzero. The second slot, with
    // left 0, is therefore treated as empty.
    table.slots[kSlotRecipeDialog] = {250, 300, 650, 600};
    table.slots[kSlotBatch1Dialog] = {0, 300, 400, 600};
    const WindowRect window = Rect(0, 0, 400, 300);
    const WindowRect owner = Rect(10, 20, 640, 480);

    // Restored as it was, even where the screen no longer reaches.
    EXPECT_EQ(PlaceWindow(window, owner, kSlotRecipeDialog, table, Screen(200, 200, 1)), (WindowPoint{250, 300}));
    // A left of 0 counts as nothing remembered.
    EXPECT_EQ(PlaceWindow(window, owner, kSlotBatch1Dialog, table, Screen(1280, 1024, 1)), (WindowPoint{130, 110}));
    // Remembering off (0, or any value but 1): centred.
    EXPECT_EQ(PlaceWindow(window, owner, kSlotRecipeDialog, table, Screen(1280, 1024, 0)), (WindowPoint{130, 110}));
    // The setting must equal 1 exactly; 2 is treated like 0 and the dialog is centred.
    EXPECT_EQ(PlaceWindow(window, owner, kSlotRecipeDialog, table, Screen(1280, 1024, 2)), (WindowPoint{130, 110}));
    // A slot outside the table is never read.
    EXPECT_EQ(PlaceWindow(window, owner, kWindowPositionSlotCount, table, Screen(1280, 1024, 1)),
              (WindowPoint{130, 110}));
}

TEST(RememberWindowPos, WritesTheSlotOnlyWhenTheSettingIsOne)
{
    WindowPositionTable table;
    const WindowRect closed{250, 300, 650, 600};

    // With the setting anything but 1, the call returns false and the slot's left stays 0, so the
    // slot stays "empty".
    for (const int32_t off : {0, 2, -1}) {
        EXPECT_FALSE(RememberWindowPos(table, kSlotAlcoholDialog, closed, off));
        EXPECT_EQ(table.slots[kSlotAlcoholDialog].left, 0);
    }
    // An out-of-range slot index is refused, even with remembering on.
    EXPECT_FALSE(RememberWindowPos(table, kWindowPositionSlotCount, closed, 1));

    // All four edges are stored as given, with no clamping to the screen.
    ASSERT_TRUE(RememberWindowPos(table, kSlotAlcoholDialog, closed, 1));
    EXPECT_EQ(table.slots[kSlotAlcoholDialog].left, 250);
    EXPECT_EQ(table.slots[kSlotAlcoholDialog].top, 300);
    EXPECT_EQ(table.slots[kSlotAlcoholDialog].right, 650);
    EXPECT_EQ(table.slots[kSlotAlcoholDialog].bottom, 600);

    // The round trip: closed at 250, 300, reopened there.
    EXPECT_EQ(PlaceWindow(Rect(0, 0, 400, 300), std::nullopt, kSlotAlcoholDialog, table, Screen(1280, 1024, 1)),
              (WindowPoint{250, 300}));
}

TEST(CentreOverParentOrActive, PrefersTheParentAndLeavesTheWindowWhenThereIsNeither)
{
    const PlacementEnvironment env = Screen(1280, 1024);
    const WindowRect window = Rect(0, 0, 400, 300);
    // A parent wins over the active window: the result is centred on the parent 10..650, not on
    // 500..600.
    EXPECT_EQ(CentreOverParentOrActive(window, Rect(10, 20, 640, 480), Rect(500, 500, 100, 100), env),
              (WindowPoint{130, 110}));
    EXPECT_EQ(CentreOverParentOrActive(window, std::nullopt, Rect(10, 20, 640, 480), env), (WindowPoint{130, 110}));
    // With neither a parent nor an active window, the result is nullopt, meaning the window is
    // left where it is.
    EXPECT_EQ(CentreOverParentOrActive(window, std::nullopt, std::nullopt, env), std::nullopt);
}

TEST(PlacementEnvironmentOf, TakesTheLiveSettingAndTheMainWindowRectangle)
{
    LiveSettings live;
    live.rememberWindowPositions = 1;
    MainWindowPlacement mainWindow;
    mainWindow.rect = {5, 6, 705, 506};
    // The remember setting comes from the live settings and the rectangle from the main-window
    // placement. The usable screen is the third argument.
    const PlacementEnvironment env = PlacementEnvironmentOf(mainWindow, live, {0, 0, 1280, 1024});
    EXPECT_EQ(env.rememberWindowPositions, 1);
    EXPECT_EQ(env.mainWindowRect.left, 5);
    EXPECT_EQ(env.mainWindowRect.bottom, 506);
    EXPECT_EQ(env.usableScreen.right, 1280);
}

TEST(MainWindowStartPoint, KeepsAPlaceWhereTheWindowIsSeenAndCentresItOtherwise)
{
    // A screen with a panel across its top, and a second screen to its right.
    const WindowRect screens[] = {{0, 30, 1920, 1080}, {1920, 0, 3200, 1024}};
    struct Case {
        const char* what;
        WindowRect remembered;
        WindowPoint expected;
    };
    // Centred on the first screen: (1920-640)/2 = 640 and 30+(1050-480)/2 = 315.
    const WindowPoint centred{640, 315};
    // A place is kept when at least 48 pixels of the 640 by 480 window lie on some screen. Left
    // 3152 leaves 3200-3152 = 48 pixels visible and is kept; 3153 leaves 47 and is centred. The
    // same edge holds at the bottom, 1080-48, and at the top, where only the bottom 48 pixels sit
    // below the panel at 30. Spanning both screens is fine. A window below the shorter second
    // screen is seen on neither screen.
    const Case cases[] = {
        {"the first start's place", {1, 1, 640, 480}, {1, 1}},
        {"on the first screen", {300, 200, 940, 680}, {300, 200}},
        {"on the second screen", {2500, 400, 3140, 880}, {2500, 400}},
        {"across both screens", {1600, 100, 2240, 580}, {1600, 100}},
        {"48 pixels in at the right", {3200 - 48, 500, 3792, 980}, {3200 - 48, 500}},
        {"47 pixels in at the right", {3200 - 47, 500, 3793, 980}, centred},
        {"48 pixels in at the bottom", {100, 1080 - 48, 740, 1512}, {100, 1080 - 48}},
        {"47 pixels in at the bottom", {100, 1080 - 47, 740, 1513}, centred},
        {"only its bottom 48 pixels above the top", {100, 30 + 48 - 480, 740, 78}, {100, 30 + 48 - 480}},
        {"left of every screen", {-700, 100, -60, 580}, centred},
        {"below the shorter second screen", {2500, 1030, 3140, 1510}, centred},
        {"far off", {-2000000000, 2000000000, 7, 9}, centred},
        {"at the far corner", {INT32_MAX, INT32_MAX, 0, 0}, centred},
    };
    // The right and bottom of each remembered rectangle are ignored; only its left and top plus
    // the 640 by 480 size are tested.
    for (const Case& c : cases)
        EXPECT_EQ(MainWindowStartPoint(c.remembered, 640, 480, screens), c.expected) << c.what;

    // The size is the window's own, not the file's.
    EXPECT_EQ(MainWindowStartPoint({1900, 100, 1901, 101}, 640, 480, screens), (WindowPoint{1900, 100}));
    // A screen smaller than the window: pinned to its top left.
    const WindowRect small[] = {{0, 0, 600, 400}};
    // Centring on a 600 by 400 screen would give negative coordinates, so the point is clamped to
    // 0, 0.
    EXPECT_EQ(MainWindowStartPoint({5000, 5000, 0, 0}, 640, 480, small), (WindowPoint{0, 0}));
    // No screen known: the remembered place.
    EXPECT_EQ(MainWindowStartPoint({-5000, 7, 0, 0}, 640, 480, {}), (WindowPoint{-5000, 7}));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
