#pragma once
// The launch pad: the main window's 22 picture buttons on a background
// picture, laid out on a 640 by 480 area that is centred in a larger client
// area. Where each picture goes, which command a click on it sends, and the
// pictures themselves (loaded by artwork theme).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/canvas.h"
#include "output/bmp_file.h"
#include "shell/button_art.h"

namespace kettrel {

struct LiveSettings;

inline constexpr int32_t kLaunchPadWidth = 640;
inline constexpr int32_t kLaunchPadHeight = 480;

// Which group of ButtonArt a picture comes from.
enum class ButtonGroup : uint8_t { Rb, Cb, Db };

struct LaunchPadButton {
    int32_t x;  // top left, relative to the launch pad's origin
    int32_t y;
    uint16_t command;
    ButtonGroup group;
    std::size_t slot;  // index into the group's pictures
    const char* picture;  // the picture's base name, "cb12"
};
inline constexpr std::size_t kLaunchPadButtonCount = 22;

// Every button, row by row from the top, left to right.
const std::array<LaunchPadButton, kLaunchPadButtonCount>& LaunchPadButtons();

struct LaunchPadOrigin {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const LaunchPadOrigin&, const LaunchPadOrigin&) = default;
};

// Where the launch pad starts in a client area: centred, with a width below
// 640 taken as 640 and a height below 480 as 480, halves truncated.
LaunchPadOrigin LaunchPadOriginOf(int32_t clientWidth, int32_t clientHeight);

// The command of the button under a click at client position x, y: a button
// covers its 65 x 65 pixels from (x, y) to (x + 64, y + 64) inclusive.
// Nothing for a click between buttons.
std::optional<uint16_t> LaunchPadCommandAt(int32_t clickX, int32_t clickY, LaunchPadOrigin origin);

// The launch pad's pictures and background, owned by the main window.
struct LaunchPad {
    ButtonArt art;
    // The background file for the theme in effect. A theme without a
    // background keeps the path it had (none at start-up).
    std::string backgroundPath;
    BmpFilePicture background;
    // Where the last paint put the launch pad; clicks are tested against it.
    LaunchPadOrigin origin;
};

// The picture a button shows, or null when its file did not load.
const BmpHolder* ButtonPicture(const LaunchPad& pad, const LaunchPadButton& button);

// Sets the background path, in the program folder, from the artwork theme in
// effect (kept for a theme that has no background). True when it changed.
bool UpdateBackgroundPath(LaunchPad& pad, const std::string& programFolder, const LiveSettings& live);

}  // namespace kettrel
