#pragma once
// Every file of the program's "art" folder with its size in pixels: the
// launch-pad buttons of the three sets, the three backgrounds, the about-box
// logo (BMP files, read by the BMP reader) and the small images of buttons
// and windows (PNG files, found by the window layer as "icons:<NAME>.png").
// The artwork build makes exactly these; the check below proves a folder.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/canvas.h"
#include "shell/program_folder.h"

namespace kettrel {

struct LiveSettings;

// A small image shared by many windows, by its resource name.
struct SharedImage {
    const char* name;
    int32_t width;
    int32_t height;
};

// The window icon, the calendar button's bitmap and the icons of the
// refractometer, mash, water, print and help buttons.
inline constexpr SharedImage kWindowIconImage{"GENICON", 64, 64};
inline constexpr SharedImage kCalendarImage{"CAL_BITMAP", 22, 20};
inline constexpr SharedImage kRefractometerImage{"REFRAC_ICON1", 57, 17};
inline constexpr SharedImage kMashImage{"MASH_ICON1", 30, 18};
inline constexpr SharedImage kWaterImage{"WATER_ICON1", 42, 18};
inline constexpr SharedImage kPrinterImage{"PRINTER_ICON", 16, 16};
inline constexpr SharedImage kHelpImage{"HELP_ICON", 16, 16};
inline constexpr std::array<SharedImage, 7> kSharedImages{
    kWindowIconImage, kCalendarImage, kRefractometerImage, kMashImage, kWaterImage, kPrinterImage, kHelpImage};

inline constexpr int32_t kBackgroundWidth = 640;
inline constexpr int32_t kBackgroundHeight = 480;
inline constexpr int32_t kAboutLogoWidth = 640;
inline constexpr int32_t kAboutLogoHeight = 465;

// The name of the art folder inside the program folder.
inline constexpr const char* kArtFolderName = "art";

struct ArtFile {
    std::string name;  // inside the art folder: "cb01_2.bmp", "HELP_ICON.png"
    int32_t width = 0;
    int32_t height = 0;
};

// Every art file: the 66 buttons, the backgrounds, the logo, the small images.
std::vector<ArtFile> ArtCatalog();

// The width and height a PNG file's header gives, or nothing when the bytes
// are not a PNG file.
std::optional<CanvasSize> PngSize(std::span<const uint8_t> bytes);

// What is wrong with an art folder: each catalogued file that is missing,
// cannot be read, or has another size, one line each. Empty when whole.
std::vector<std::string> CheckArtFolder(const std::string& artFolder);

// Copies every art file from the rendered art folder into the "art" folder
// of the program folder (made when missing). A file that is there already is
// never overwritten; a file missing from the source is an error.
PrepareResult InstallArtFiles(const std::string& programFolder, const std::string& artSource);

// ---------------------------------------------------------------------------
// Print and help buttons: with LiveSettings.printerHelpBitmaps set they become
// icon-only push buttons showing a 16 x 16 icon; with it clear they keep the
// text of their template ("Print", "Help" and the like). A refractometer
// button and the water tool's "Graph" show their icons with
// LiveSettings.toolButtonBitmaps set.

enum class ButtonIcon { Printer, Help, Refractometer, Water };

// kPrinterImage, kHelpImage, kRefractometerImage or kWaterImage of the shared
// small images.
using ButtonIconImage = SharedImage;

// The icon the button shows, or nothing when it keeps its text. When the
// image itself cannot be loaded the window layer keeps the text as well, so
// the button is never left blank.
std::optional<ButtonIconImage> IconButtonImage(const LiveSettings& live, ButtonIcon button);

}  // namespace kettrel
