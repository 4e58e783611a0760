#include "shell/launch_pad.h"

#include <string_view>

#include "base/file_io.h"
#include "model/settings.h"
#include "model/tool_windows.h"

namespace kettrel {

namespace {

template <std::size_t N>
constexpr std::size_t SlotOf(const std::array<const char*, N>& files, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (files[i] != nullptr && std::string_view(files[i]) == name)
            return i;
    }
    return N;  // fails the check below
}

constexpr LaunchPadButton Button(int32_t x, int32_t y, uint16_t command, const char* picture)
{
    const std::string_view name(picture);
    if (name.starts_with("rb"))
        return {x, y, command, ButtonGroup::Rb, SlotOf(kRbSlotFiles, name), picture};
    if (name.starts_with("cb"))
        return {x, y, command, ButtonGroup::Cb, SlotOf(kCbSlotFiles, name), picture};
    return {x, y, command, ButtonGroup::Db, SlotOf(kDbSlotFiles, name), picture};
}

constexpr std::array<LaunchPadButton, kLaunchPadButtonCount> kButtons = {{
    Button(86, 76, kCmdNewRecipe, "rb01"),
    Button(186, 76, kCmdOpenRecipe, "rb02"),
    Button(386, 76, kCmdNewSession, "rb03"),
    Button(486, 76, kCmdOpenSession, "rb04"),

    Button(86, 180, kCmdUnits, "cb01"),
    Button(166, 180, kCmdHopAgeing, "cb02"),
    Button(246, 180, kCmdHopIbu, "cb04"),
    Button(326, 180, kCmdWaterProfile, "cb05"),
    Button(406, 180, kCmdWaterNeeded, "cb06"),
    Button(486, 180, kCmdBoilOff, "cb12"),

    Button(86, 260, kCmdStrikeTemperature, "cb07"),
    Button(166, 260, kCmdMashDesigner, "cb08"),
    Button(246, 260, kCmdCarbonation, "cb11"),
    Button(326, 260, kCmdHydrometer, "cb09"),
    Button(406, 260, kCmdAlcohol, "cb10"),
    Button(486, 260, kCmdDilution, "cb13"),

    Button(86, 360, kCmdStyleDatabase, "db01"),
    Button(166, 360, kCmdMaltDatabase, "db02"),
    Button(246, 360, kCmdHopDatabase, "db03"),
    Button(326, 360, kCmdYeastDatabase, "db04"),
    Button(406, 360, kCmdWaterDatabase, "db05"),
    Button(486, 360, kCmdExtraDatabase, "db06"),
}};

constexpr bool EveryPictureHasASlot()
{
    for (const LaunchPadButton& b : kButtons) {
        const std::size_t slots = b.group == ButtonGroup::Rb   ? kRbSlotFiles.size()
                                  : b.group == ButtonGroup::Cb ? kCbSlotFiles.size()
                                                               : kDbSlotFiles.size();
        if (b.slot >= slots)
            return false;
    }
    return true;
}
static_assert(EveryPictureHasASlot());

// The last pixel a button covers, counted from its top left.
constexpr int32_t kButtonReach = kLaunchPadButtonSize - 1;

}  // namespace

const std::array<LaunchPadButton, kLaunchPadButtonCount>& LaunchPadButtons()
{
    return kButtons;
}

LaunchPadOrigin LaunchPadOriginOf(int32_t clientWidth, int32_t clientHeight)
{
    const int32_t width = clientWidth < kLaunchPadWidth ? kLaunchPadWidth : clientWidth;
    const int32_t height = clientHeight < kLaunchPadHeight ? kLaunchPadHeight : clientHeight;
    return {(width - kLaunchPadWidth) / 2, (height - kLaunchPadHeight) / 2};
}

std::optional<uint16_t> LaunchPadCommandAt(int32_t clickX, int32_t clickY, LaunchPadOrigin origin)
{
    const int64_t x = int64_t{clickX} - origin.x;
    const int64_t y = int64_t{clickY} - origin.y;
    for (const LaunchPadButton& b : kButtons) {
        if (b.x <= x && x <= b.x + kButtonReach && b.y <= y && y <= b.y + kButtonReach)
            return b.command;
    }
    return std::nullopt;
}

const BmpHolder* ButtonPicture(const LaunchPad& pad, const LaunchPadButton& button)
{
    switch (button.group) {
    case ButtonGroup::Rb: return pad.art.rb[button.slot].get();
    case ButtonGroup::Cb: return pad.art.cb[button.slot].get();
    case ButtonGroup::Db: return pad.art.db[button.slot].get();
    }
    return nullptr;
}

bool UpdateBackgroundPath(LaunchPad& pad, const std::string& programFolder, const LiveSettings& live)
{
    const std::optional<std::string> file = BackgroundFileOfTheme(live.artworkThemeInEffect);
    if (!file)
        return false;
    std::string path = JoinPath(programFolder, *file);
    if (path == pad.backgroundPath)
        return false;
    pad.backgroundPath = std::move(path);
    return true;
}

}  // namespace kettrel
