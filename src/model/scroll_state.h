#pragma once
// Scrolling of a resizable tool window (the units calculator): its content
// keeps the size it had when the window opened; a smaller window scrolls it
// with its own scroll bars, and the window is never made larger than at its
// start. The bookkeeping lives here; the window implements ScrollHost.

#include <cstdint>

#include "model/system_files.h"

namespace kettrel {

enum class ScrollBar { Horizontal, Vertical };

// What the scrolling needs of its window. Sizes and rectangles are pixels.
class ScrollHost {
public:
    virtual ~ScrollHost() = default;
    // The client area (left and top 0) without any scroll bar shown.
    virtual WindowRect ClientRect() = 0;
    // The whole window on the screen, frame included.
    virtual WindowRect WindowRectangle() = 0;
    virtual int32_t VerticalBarWidth() = 0;
    virtual int32_t HorizontalBarHeight() = 0;
    // Sets the whole window's size, keeping its position.
    virtual void ResizeWindow(int32_t width, int32_t height) = 0;
    virtual void HideScrollBar(ScrollBar bar) = 0;
    // Shows the bar with the range 0..maximum, the page size and the position
    // (disabled rather than hidden when there is nothing to scroll).
    virtual void ShowScrollBar(ScrollBar bar, int32_t maximum, int32_t page, int32_t position) = 0;
    virtual void SetScrollPosition(ScrollBar bar, int32_t position) = 0;
    // Moves the drawn content by dx, dy pixels (positive: right and down).
    virtual void ScrollContent(int32_t dx, int32_t dy) = 0;
    // Repaints what the last changes uncovered, at once.
    virtual void UpdateNow() = 0;
};

struct ScrollState {
    // The full size of the content: the client at opening, plus room for a
    // horizontal bar in height.
    int32_t contentWidth = 0;
    int32_t contentHeight = 0;
    int32_t horizontalPosition = 0;
    int32_t verticalPosition = 0;
    int32_t viewWidth = 0;
    int32_t viewHeight = 0;
    int32_t horizontalRange = 0;
    int32_t verticalRange = 0;
    int32_t previousHorizontalRange = 0;
    int32_t previousVerticalRange = 0;
    int32_t previousViewWidth = 0;
    int32_t previousViewHeight = 0;
    int32_t thumbPosition = 0;
    int32_t lastDelta = 0;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t initialWindowHeight = 0;
    int32_t initialWindowWidth = 0;
    int32_t verticalBarWidth = 0;
    int32_t horizontalBarHeight = 0;
    WindowRect clientRect{};
    WindowRect initialWindowRect{};
    WindowRect windowRect{};
    uint8_t changed = 0;            // the last size change altered a scroll bar
    uint8_t ignoreNextRestore = 0;  // set while the window is minimised
    uint8_t horizontalBarShown = 0;
    uint8_t verticalBarShown = 0;
};

// Size notice kinds.
inline constexpr int kSizeRestored = 0;
inline constexpr int kSizeMinimized = 1;
inline constexpr int kSizeMaximized = 2;

// Scroll request codes; others do nothing.
inline constexpr int kScrollLineUp = 0;  // also line left
inline constexpr int kScrollLineDown = 1;  // also line right
inline constexpr int kScrollPageUp = 2;
inline constexpr int kScrollPageDown = 3;
inline constexpr int kScrollThumbPosition = 4;
inline constexpr int kScrollThumbTrack = 5;

// Takes the window's present size as the content's size; nothing is
// scrolled and both bars are hidden.
void InitScrollState(ScrollHost& host, ScrollState& state);

// After a size change. Minimising and the restore that follows it change
// nothing. A window grown past its content is set back to its opening size in
// that direction; a view narrower (lower) than the content shows its bar; a
// view that grew while scrolled brings the hidden content back into view.
void ScrollOnSize(ScrollHost& host, ScrollState& state, int sizeType);

// One scroll request: a line is one pixel, a page a tenth of the range;
// thumbPosition is read only by kScrollThumbTrack. The position may leave
// 0..range by up to one step, as a bar whose page is the view allows.
void ScrollHorizontal(ScrollHost& host, ScrollState& state, int code, int32_t thumbPosition = 0);
void ScrollVertical(ScrollHost& host, ScrollState& state, int code, int32_t thumbPosition = 0);

// The mouse wheel turns pages of the vertical bar: away from the user
// (positive delta) up, toward the user down.
void ScrollOnWheel(ScrollHost& host, ScrollState& state, int wheelDelta);

}  // namespace kettrel
