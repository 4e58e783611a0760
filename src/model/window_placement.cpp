/*
 * Works out where windows open. A window goes to its remembered position when the setting allows
 * and its slot holds one. Otherwise it is centred over an owner, the parent, the active window or
 * the main window, and kept on the usable screen. PlacementEnvironmentOf gathers the screen, the
 * main window and the setting, so the placement functions need no settings. RememberWindowPos
 * fills the slots that PlaceWindow reads, and MainWindowStartPoint checks a remembered main-window
 * position against the screens present.
 */
#include "model/window_placement.h"

#include <algorithm>
#include <cstdlib>

#include "model/settings.h"

namespace kettrel {

PlacementEnvironment PlacementEnvironmentOf(const MainWindowPlacement& mainWindow, const LiveSettings& live,
                                           const WindowRect& usableScreen)
{
    PlacementEnvironment env;
    env.usableScreen = usableScreen;
    env.mainWindowRect = mainWindow.rect;
    env.rememberWindowPositions = live.rememberWindowPositions;
    return env;
}

bool HasRememberedPosition(const WindowPositionTable& positions, std::size_t slot,
                           int32_t rememberWindowPositions)
{
    // A left edge of 0 marks an empty slot, so a window remembered exactly at x = 0 is placed as
    // if it had no position. Only the setting value 1 counts as on.
    return rememberWindowPositions == 1 && slot < positions.slots.size() && positions.slots[slot].left != 0;
}

WindowPoint CentreOverOwner(const WindowRect& window, const std::optional<WindowRect>& owner,
                            const PlacementEnvironment& env)
{
    // Rectangles may come from files written by older runs, so the sums are
    // taken in 64 bits; the clamps below bring the result back into range.
    const WindowRect& o = owner ? *owner : env.mainWindowRect;
    // abs lets an owner stored with its edges swapped still give a positive size. The window's own
    // size is not made absolute.
    const int64_t ownerWidth = std::abs(int64_t{o.right} - o.left);
    const int64_t ownerHeight = std::abs(int64_t{o.bottom} - o.top);
    const int64_t width = int64_t{window.right} - window.left;
    const int64_t height = int64_t{window.bottom} - window.top;

    // Example: an owner with left 100 and width 800 and a window of width 300 give x = 100 + (800
    // - 300) / 2 = 350.
    int64_t x = o.left + (ownerWidth - width) / 2;
    int64_t y = o.top + (ownerHeight - height) / 2;

    const WindowRect& screen = env.usableScreen;
    // Right and bottom are clamped before left and top. A window larger than the screen therefore
    // ends up at the screen's top-left corner rather than off its edge.
    if (x + width > screen.right)
        x = screen.right - width;
    if (y + height > screen.bottom)
        y = screen.bottom - height;
    if (x < screen.left)
        x = screen.left;
    if (y < screen.top)
        y = screen.top;
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

WindowPoint PlaceWindow(const WindowRect& window, const std::optional<WindowRect>& owner, std::size_t slot,
                        const WindowPositionTable& positions, const PlacementEnvironment& env)
{
    if (HasRememberedPosition(positions, slot, env.rememberWindowPositions))
        return {positions.slots[slot].left, positions.slots[slot].top};
    return CentreOverOwner(window, owner, env);
}

std::optional<WindowPoint> CentreOverParentOrActive(const WindowRect& window,
                                                    const std::optional<WindowRect>& parent,
                                                    const std::optional<WindowRect>& activeWindow,
                                                    const PlacementEnvironment& env)
{
    if (parent)
        return CentreOverOwner(window, parent, env);
    if (activeWindow)
        return CentreOverOwner(window, activeWindow, env);
    return std::nullopt;
}

bool RememberWindowPos(WindowPositionTable& positions, std::size_t slot, const WindowRect& window,
                       int32_t rememberWindowPositions)
{
    // Nothing is stored when the setting is off or the slot is out of range, and the false return
    // tells the caller so.
    if (rememberWindowPositions != 1 || slot >= positions.slots.size())
        return false;
    positions.slots[slot] = window;
    return true;
}

WindowPoint MainWindowStartPoint(const WindowRect& remembered, int32_t width, int32_t height,
                                 std::span<const WindowRect> screens)
{
    const WindowPoint rememberedPoint{remembered.left, remembered.top};
    // With no screens to check against, the remembered point is kept.
    if (screens.empty())
        return rememberedPoint;
    // The file may hold anything: the sums are taken in 64 bits.
    const int64_t left = remembered.left;
    const int64_t top = remembered.top;
    const int64_t right = left + width;
    const int64_t bottom = top + height;
    // A screen keeps the remembered position if it shows at least kMainWindowMinimumShown of the
    // window each way, or the whole width or height when the window is smaller than that.
    const int64_t needAcross = std::min<int64_t>(kMainWindowMinimumShown, width);
    const int64_t needDown = std::min<int64_t>(kMainWindowMinimumShown, height);
    for (const WindowRect& screen : screens) {
        const int64_t across = std::min<int64_t>(right, screen.right) - std::max<int64_t>(left, screen.left);
        const int64_t down = std::min<int64_t>(bottom, screen.bottom) - std::max<int64_t>(top, screen.top);
        if (across >= needAcross && down >= needDown)
            return rememberedPoint;
    }
    const WindowRect& first = screens.front();
    // Otherwise the window is centred on the first screen. The max with 0 keeps a window wider or
    // taller than that screen at its top-left corner. Example: a screen from 0 to 1920 and a width
    // of 1000 give x = 460.
    const int64_t x = first.left + std::max<int64_t>(0, (int64_t{first.right} - first.left - width) / 2);
    const int64_t y = first.top + std::max<int64_t>(0, (int64_t{first.bottom} - first.top - height) / 2);
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

}  // namespace kettrel
