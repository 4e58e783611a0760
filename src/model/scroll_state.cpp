/*
 * Keeps the scroll bookkeeping of a window whose content stays at its opening size while the
 * window is resized. InitScrollState must run first: it records that size from the host and hides
 * both bars. ScrollOnSize then recomputes view and ranges on each size notice, snaps an oversized
 * direction back, follows growth and shows the bars. The scroll requests and the wheel move the
 * position and the drawn content through Scroll. All calls share one ScrollState, and every
 * visible effect goes through the ScrollHost.
 */
#include "model/scroll_state.h"

#include <algorithm>

namespace kettrel {

namespace {

// Example: left 10, right 310 gives 300.
int32_t Width(const WindowRect& r) { return r.right - r.left; }
int32_t Height(const WindowRect& r) { return r.bottom - r.top; }

// Brings back content hidden on the near side when the view grew while
// scrolled: the content moves by the growth, at most by what was scrolled.
void FollowGrowth(ScrollHost& host, ScrollState& s, ScrollBar bar)
{
    const bool horizontal = bar == ScrollBar::Horizontal;
    // References to the chosen bar's fields let one body serve both directions; position, previous
    // view and previous range are written back through them.
    int32_t& position = horizontal ? s.horizontalPosition : s.verticalPosition;
    const int32_t view = horizontal ? s.viewWidth : s.viewHeight;
    int32_t& previousView = horizontal ? s.previousViewWidth : s.previousViewHeight;
    int32_t& previousRange = horizontal ? s.previousHorizontalRange : s.previousVerticalRange;
    const int32_t range = horizontal ? s.horizontalRange : s.verticalRange;

    if (view == previousView)
        return;
    // Only a view that grew while scrolled moves content, and not the first size recorded
    // (previousView 0). Example: position 30, view 200 grown to 250: move is min(50, 30) = 30, the
    // content shifts 30 toward positive and position becomes 0; growth to 210 would move 10 and
    // leave 20.
    if (position >= 1 && previousView != 0 && view > previousView) {
        const int32_t move = std::min(view - previousView, position);
        if (horizontal)
            host.ScrollContent(move, 0);
        else
            host.ScrollContent(0, move);
        position -= move;
        s.lastDelta = move;
    }
    // Recorded even when nothing moved, so the next notice compares with this size.
    previousRange = range;
    previousView = view;
}

void Scroll(ScrollHost& host, ScrollState& s, ScrollBar bar, int code, int32_t thumbPosition)
{
    const bool horizontal = bar == ScrollBar::Horizontal;
    int32_t& position = horizontal ? s.horizontalPosition : s.verticalPosition;
    const int32_t range = horizontal ? s.horizontalRange : s.verticalRange;

    // How far the content moves; the position moves the other way.
    int32_t delta = 0;
    // Only the low 16 bits pick the request; unknown requests return before anything changes.
    switch (code & 0xFFFF) {
    case kScrollLineUp:
        if (position <= 0)
            return;
        delta = 1;
        break;
    case kScrollLineDown:
        // Down requests stop only once position exceeds range, so the position may pass range by
        // one step.
        if (position > range)
            return;
        delta = -1;
        break;
    case kScrollPageUp:
        if (position <= 0)
            return;
        // A page is range / 10 in integer division: range 150 gives 15; a range below 10 gives 0,
        // which still runs the update below.
        delta = range / 10;
        break;
    case kScrollPageDown:
        if (position > range)
            return;
        delta = -(range / 10);
        break;
    case kScrollThumbTrack:
        s.thumbPosition = thumbPosition;
        // Turns the absolute thumb into a relative move: position 40, thumb 25 gives delta 15, so
        // the content moves 15 toward positive and position becomes 25.
        delta = position - thumbPosition;
        break;
    default:
        return;
    }
    position -= delta;
    s.lastDelta = delta;
    if (horizontal)
        host.ScrollContent(delta, 0);
    else
        host.ScrollContent(0, delta);
    // Repaints the uncovered strip before the bar takes the new position.
    host.UpdateNow();
    host.SetScrollPosition(bar, position);
}

}  // namespace

void InitScrollState(ScrollHost& host, ScrollState& s)
{
    // Clears every field, including the minimise flag and the previous views.
    s = ScrollState{};
    s.clientRect = host.ClientRect();
    s.windowRect = host.WindowRectangle();
    s.initialWindowRect = s.windowRect;
    s.verticalBarWidth = host.VerticalBarWidth();
    s.horizontalBarHeight = host.HorizontalBarHeight();

    s.contentWidth = Width(s.clientRect);
    // Example: a 300 by 200 client with a 17-pixel bar gives content 300 by 217, so horizontal
    // range 0 and vertical range 17.
    s.contentHeight = Height(s.clientRect) + s.horizontalBarHeight;
    s.viewWidth = Width(s.clientRect);
    s.viewHeight = Height(s.clientRect);
    s.horizontalRange = s.contentWidth - s.viewWidth;
    s.verticalRange = s.contentHeight - s.viewHeight;
    s.initialWindowWidth = Width(s.windowRect);
    s.initialWindowHeight = Height(s.windowRect);
    s.frameWidth = s.initialWindowWidth - Width(s.clientRect);
    s.frameHeight = s.initialWindowHeight - Height(s.clientRect);

    host.HideScrollBar(ScrollBar::Horizontal);
    host.HideScrollBar(ScrollBar::Vertical);
}

void ScrollOnSize(ScrollHost& host, ScrollState& s, int sizeType)
{
    // A minimise only arms the flag, and the next restore notice is skipped once; a maximise takes
    // the full path below.
    if (sizeType == kSizeMinimized) {
        s.ignoreNextRestore = 1;
        return;
    }
    if (sizeType == kSizeRestored && s.ignoreNextRestore) {
        s.ignoreNextRestore = 0;
        return;
    }

    s.changed = 0;
    s.clientRect = host.ClientRect();
    s.windowRect = host.WindowRectangle();
    int32_t clientWidth = Width(s.clientRect);
    int32_t clientHeight = Height(s.clientRect);

    // Never larger than at opening: a direction that outgrew the content goes
    // back to its opening size, in one resize for both directions. The view
    // is taken as the content there; the size notice of the resize itself
    // then brings the exact client size.
    int32_t windowWidth = Width(s.windowRect);
    int32_t windowHeight = Height(s.windowRect);
    bool snap = false;
    if (clientHeight > s.contentHeight) {
        windowHeight = s.initialWindowHeight;
        clientHeight = s.contentHeight;
        host.HideScrollBar(ScrollBar::Vertical);
        s.verticalBarShown = 0;
        snap = true;
    }
    if (clientWidth > s.contentWidth) {
        windowWidth = s.initialWindowWidth;
        clientWidth = s.contentWidth;
        host.HideScrollBar(ScrollBar::Horizontal);
        s.horizontalBarShown = 0;
        snap = true;
    }
    if (snap)
        host.ResizeWindow(windowWidth, windowHeight);

    s.viewWidth = clientWidth;
    s.viewHeight = clientHeight;
    s.horizontalRange = s.contentWidth - s.viewWidth;
    s.verticalRange = s.contentHeight - s.viewHeight;

    // Growth is followed before each bar is shown, so the bar receives the already reduced
    // position.
    FollowGrowth(host, s, ScrollBar::Horizontal);
    if (s.viewWidth < s.contentWidth) {
        host.ShowScrollBar(ScrollBar::Horizontal, s.contentWidth, s.viewWidth, s.horizontalPosition);
        host.SetScrollPosition(ScrollBar::Vertical, s.verticalPosition);
        s.changed = 1;
        s.horizontalBarShown = 1;
    }

    FollowGrowth(host, s, ScrollBar::Vertical);
    if (s.viewHeight < s.contentHeight) {
        host.ShowScrollBar(ScrollBar::Vertical, s.contentHeight, s.viewHeight, s.verticalPosition);
        host.SetScrollPosition(ScrollBar::Horizontal, s.horizontalPosition);
        s.changed = 1;
        s.verticalBarShown = 1;
    }

    if (s.changed)
        host.UpdateNow();
}

void ScrollHorizontal(ScrollHost& host, ScrollState& state, int code, int32_t thumbPosition)
{
    Scroll(host, state, ScrollBar::Horizontal, code, thumbPosition);
}

void ScrollVertical(ScrollHost& host, ScrollState& state, int code, int32_t thumbPosition)
{
    Scroll(host, state, ScrollBar::Vertical, code, thumbPosition);
}

void ScrollOnWheel(ScrollHost& host, ScrollState& state, int wheelDelta)
{
    if (wheelDelta > 0)
        ScrollVertical(host, state, kScrollPageUp);
    else if (wheelDelta < 0)
        ScrollVertical(host, state, kScrollPageDown);
}

}  // namespace kettrel
