/*
 * These tests drive the scroll-state functions against FakeHost, which records bar settings,
 * content movement, window resizes and call counts. InitScrollState runs first, in SetUp, and
 * takes the content size from the first client area. After that, ScrollOnSize works out ranges on
 * each size notice and shows or hides the bars. ScrollHorizontal, ScrollVertical and ScrollOnWheel
 * move a position, scroll the content by the change and set the bar. Throughout, the content sits
 * at minus the stored position.
 */
#include "model/scroll_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kettrel::KETTREL_UNITY_ID {
namespace {

struct BarState {
    bool shown = false;
    int32_t maximum = 0;
    int32_t page = 0;
    int32_t position = 0;
};

// A window of 310 x 230 pixels around a 300 x 200 client area, with 17-pixel
// scroll bars. The test sets the sizes a size notice reports.
class FakeHost : public ScrollHost {
public:
    WindowRect client{0, 0, 300, 200};
    // A window 10 pixels wider and 30 taller than the client gives the frame sizes that SetClient
    // keeps when it resizes.
    WindowRect window{100, 100, 410, 330};
    BarState horizontal;
    BarState vertical;
    int32_t contentX = 0;  // how far the drawn content has moved in all
    int32_t contentY = 0;
    std::vector<std::string> resizes;
    int updates = 0;
    // Every host call except the two bar-size queries is counted, which lets a test prove that a
    // minimise and restore touched nothing.
    int calls = 0;

    void SetClient(int32_t width, int32_t height)
    {
        client = {0, 0, width, height};
        window = {100, 100, 100 + width + 10, 100 + height + 30};
    }

    WindowRect ClientRect() override { ++calls; return client; }
    WindowRect WindowRectangle() override { ++calls; return window; }
    int32_t VerticalBarWidth() override { return 17; }
    int32_t HorizontalBarHeight() override { return 17; }
    void ResizeWindow(int32_t width, int32_t height) override
    {
        ++calls;
        resizes.push_back(std::to_string(width) + "x" + std::to_string(height));
    }
    // Hiding a bar resets its recorded maximum, page and position to zero as well.
    void HideScrollBar(ScrollBar bar) override { ++calls; Bar(bar) = BarState{}; }
    void ShowScrollBar(ScrollBar bar, int32_t maximum, int32_t page, int32_t position) override
    {
        ++calls;
        Bar(bar) = {true, maximum, page, position};
    }
    void SetScrollPosition(ScrollBar bar, int32_t position) override { ++calls; Bar(bar).position = position; }
    void ScrollContent(int32_t dx, int32_t dy) override
    {
        ++calls;
        contentX += dx;
        contentY += dy;
    }
    void UpdateNow() override { ++calls; ++updates; }

private:
    BarState& Bar(ScrollBar bar) { return bar == ScrollBar::Horizontal ? horizontal : vertical; }
};

class ScrollStateTest : public ::testing::Test {
protected:
    void SetUp() override { InitScrollState(host, state); }
    void Resize(int32_t width, int32_t height)
    {
        host.SetClient(width, height);
        ScrollOnSize(host, state, kSizeRestored);
    }

    FakeHost host;
    ScrollState state;
};

TEST_F(ScrollStateTest, InitialisationTakesTheContentSizeAndHidesTheBars)
{
    EXPECT_EQ(state.contentWidth, 300);
    // The first client height is 200, plus room for the 17-pixel horizontal bar, which makes 217.
    EXPECT_EQ(state.contentHeight, 217);  // room for a horizontal bar
    EXPECT_EQ(state.initialWindowWidth, 310);
    EXPECT_EQ(state.initialWindowHeight, 230);
    EXPECT_EQ(state.frameWidth, 10);
    EXPECT_EQ(state.frameHeight, 30);
    EXPECT_EQ(state.horizontalPosition, 0);
    EXPECT_EQ(state.verticalPosition, 0);
    EXPECT_FALSE(host.horizontal.shown);
    EXPECT_FALSE(host.vertical.shown);
}

TEST_F(ScrollStateTest, ANarrowerViewShowsItsBarsAndScrollsByLinesPagesAndThumb)
{
    // A 200 × 200 view gives a horizontal range of 300 − 200 = 100 and a vertical range of 217 −
    // 200 = 17.
    Resize(200, 200);
    EXPECT_EQ(state.horizontalRange, 100);
    EXPECT_EQ(state.verticalRange, 17);
    EXPECT_TRUE(host.horizontal.shown);
    EXPECT_EQ(host.horizontal.maximum, 300);
    EXPECT_EQ(host.horizontal.page, 200);
    EXPECT_TRUE(host.vertical.shown);
    EXPECT_EQ(host.vertical.page, 200);
    EXPECT_GE(host.updates, 1);

    struct Step {
        int code;
        int32_t thumb;
        int32_t position;  // after the step; the content sits at -position
    };
    // A line moves 1 and a page moves 10 here (2 → 12 → 2). Code 6 leaves the position as it was.
    const Step steps[] = {
        {kScrollLineDown, 0, 1},      {kScrollLineDown, 0, 2},  {kScrollPageDown, 0, 12},
        {kScrollPageUp, 0, 2},        {kScrollLineUp, 0, 1},    {kScrollThumbTrack, 50, 50},
        {kScrollThumbPosition, 0, 50}, {6, 0, 50},              {kScrollThumbTrack, 100, 100},
        {kScrollLineDown, 0, 101},    {kScrollLineDown, 0, 101},  // one past the range, then no further
        {kScrollThumbTrack, 3, 3},    {kScrollPageUp, 0, -7},     // a page near the start overshoots
        {kScrollLineUp, 0, -7},       {kScrollPageUp, 0, -7},
    };
    for (const Step& s : steps) {
        ScrollHorizontal(host, state, s.code, s.thumb);
        EXPECT_EQ(state.horizontalPosition, s.position) << "code " << s.code;
        EXPECT_EQ(host.contentX, -s.position) << "code " << s.code;
        EXPECT_EQ(host.horizontal.position, s.position) << "code " << s.code;
    }
    EXPECT_EQ(state.verticalPosition, 0);
    EXPECT_EQ(host.contentY, 0);
}

TEST_F(ScrollStateTest, MinimisingAndRestoringKeepBothPositions)
{
    Resize(200, 150);
    ScrollHorizontal(host, state, kScrollThumbTrack, 40);
    ScrollVertical(host, state, kScrollThumbTrack, 30);
    const int callsBefore = host.calls;

    host.SetClient(0, 0);
    ScrollOnSize(host, state, kSizeMinimized);
    host.SetClient(200, 150);
    ScrollOnSize(host, state, kSizeRestored);

    // A minimise followed by its restore makes no host calls at all, so both positions stay where
    // they were.
    EXPECT_EQ(host.calls, callsBefore);
    EXPECT_EQ(state.horizontalPosition, 40);
    EXPECT_EQ(state.verticalPosition, 30);
    EXPECT_EQ(state.ignoreNextRestore, 0);

    // The next restore is an ordinary size change again.
    Resize(200, 150);
    EXPECT_GT(host.calls, callsBefore);
}

TEST_F(ScrollStateTest, EnlargingBeyondTheFirstSizeSnapsBack)
{
    Resize(200, 150);
    // 400 × 300 is larger than the 300 × 217 content in both directions, so the window goes back
    // to its first 310 × 230 and both bars are hidden.
    Resize(400, 300);
    ASSERT_EQ(host.resizes.size(), 1u);
    EXPECT_EQ(host.resizes[0], "310x230");
    EXPECT_FALSE(host.horizontal.shown);
    EXPECT_FALSE(host.vertical.shown);
    EXPECT_EQ(state.horizontalRange, 0);
    EXPECT_EQ(state.verticalRange, 0);

    // Only the direction that outgrew the content goes back.
    host.resizes.clear();
    // The width of 250 fits inside 300, but the height of 300 is beyond 217. The window keeps its
    // width of 260 and only the height returns to 230.
    host.client = {0, 0, 250, 300};
    host.window = {100, 100, 360, 330};
    ScrollOnSize(host, state, kSizeRestored);
    ASSERT_EQ(host.resizes.size(), 1u);
    EXPECT_EQ(host.resizes[0], "260x230");
}

TEST_F(ScrollStateTest, AGrowingViewBringsBackTheContentScrolledOutOfIt)
{
    Resize(200, 200);
    ScrollHorizontal(host, state, kScrollThumbTrack, 50);
    ASSERT_EQ(host.contentX, -50);

    // The view grows by 30 pixels, so the position of 50 drops by 30 to 20 and the content moves
    // back with it.
    Resize(230, 200);
    EXPECT_EQ(state.horizontalPosition, 20);
    EXPECT_EQ(host.contentX, -20);
    EXPECT_EQ(host.horizontal.position, 20);

    Resize(300, 200);  // grows by more than is scrolled
    EXPECT_EQ(state.horizontalPosition, 0);
    EXPECT_EQ(host.contentX, 0);

    // A shrinking view moves nothing.
    Resize(250, 200);
    EXPECT_EQ(state.horizontalPosition, 0);
    EXPECT_EQ(host.contentX, 0);
}

TEST_F(ScrollStateTest, TheWheelTurnsVerticalPages)
{
    // A 300 × 100 view gives a vertical range of 217 − 100 = 117. One wheel notch of ±120 moves 11
    // here, and a negative delta scrolls down.
    Resize(300, 100);
    ASSERT_EQ(state.verticalRange, 117);
    ScrollOnWheel(host, state, 120);  // away from the user, already at the top
    EXPECT_EQ(state.verticalPosition, 0);
    ScrollOnWheel(host, state, -120);
    EXPECT_EQ(state.verticalPosition, 11);
    EXPECT_EQ(host.contentY, -11);
    ScrollOnWheel(host, state, 120);
    EXPECT_EQ(state.verticalPosition, 0);
    EXPECT_EQ(state.horizontalPosition, 0);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
