#include "shell/main_menu.h"

#include <array>

#include "model/tool_windows.h"

namespace kettrel {

namespace {

constexpr MenuEntry Item(std::string_view text, uint16_t command)
{
    return {MenuEntryKind::Command, text, command, nullptr, 0};
}

constexpr MenuEntry Separator()
{
    return {MenuEntryKind::Separator, {}, 0, nullptr, 0};
}

template <std::size_t N>
constexpr MenuEntry Submenu(std::string_view text, const std::array<MenuEntry, N>& entries)
{
    return {MenuEntryKind::Submenu, text, 0, entries.data(), N};
}

constexpr std::array kNewMenu = {
    Item("&Recipe", kCmdNewRecipe),
    Item("&Brewing Session", kCmdNewSession),
};

constexpr std::array kOpenMenu = {
    Item("&Recipe", kCmdOpenRecipe),
    Item("&Brewing Session", kCmdOpenSession),
};

constexpr std::array kFileMenu = {
    Submenu("&New", kNewMenu),
    Submenu("&Open", kOpenMenu),
    Item("&Exit", kCmdExit),
};

// The hydrometer and refractometer submenus appear under Calculators and
// again under Utilities.
constexpr std::array kHydrometerMenu = {
    Item("% &Alcohol, Attenuation and Residual Extract", kCmdAlcohol),
    Item("&Temperature Correction Calculator", kCmdHydrometer),
};

constexpr std::array kRefractometerMenu = {
    Item("Temporary Refractometer &Calibration", kCmdRefractometerCalibration),
    Item("&Raw Wort Gravity", kCmdRefractometerWort),
    Item("&Specific Gravity During Fermentation", kCmdRefractometerFermenting),
    Item("% &Alcohol, OG and Residual Extract", kCmdRefractometerAlcohol),
    Separator(),
    Item("Refractometer &Overview", kCmdRefractometerOverview),
};

constexpr std::array kCalculatorsMenu = {
    Item("% &Alcohol", kCmdAlcohol),
    Item("&Boil Off Calculator", kCmdBoilOff),
    Item("&Carbonation Calculator", kCmdCarbonation),
    Item("&Dilution Calculator", kCmdDilution),
    Item("Hop &IBU's", kCmdHopIbu),
    Item("&Hop Time Degradation", kCmdHopAgeing),
    Item("H&ydrometer Calculator", kCmdHydrometer),
    Item("&Mash Designer", kCmdMashDesigner),
    Item("&Strike Temperature", kCmdStrikeTemperature),
    Item("&Units", kCmdUnits),
    Item("Water &Needed", kCmdWaterNeeded),
    Item("&Water Profile", kCmdWaterProfile),
    Separator(),
    Submenu("&Hydrometer Utilities", kHydrometerMenu),
    Submenu("&Refractometer Utilities", kRefractometerMenu),
    Separator(),
    Item("Da&te Calculator", kCmdDateCalculator),
    Item("Time &Line", kCmdTimeLine),
};

constexpr std::array kUtilitiesMenu = {
    Submenu("&Hydrometer", kHydrometerMenu),
    Submenu("&Refractometer", kRefractometerMenu),
};

constexpr std::array kDatabasesMenu = {
    Item("&Style", kCmdStyleDatabase),
    Item("&Grain, Extract, Sugars", kCmdMaltDatabase),
    Item("&Hops", kCmdHopDatabase),
    Item("&Yeast", kCmdYeastDatabase),
    Item("&Water", kCmdWaterDatabase),
    Item("&Extra", kCmdExtraDatabase),
};

constexpr std::array kOptionsMenu = {
    Item("&System Settings", kCmdSystemSettings),
};

constexpr std::array kHelpMenu = {
    Item("&Contents", kCmdHelpContents),
    Item("&Tutorials", kCmdTutorials),
    Item("&About", kCmdAbout),
};

constexpr std::array kMenuBar = {
    Submenu("&File", kFileMenu),
    Submenu("&Calculators", kCalculatorsMenu),
    Submenu("&Utilities", kUtilitiesMenu),
    Submenu("&Databases", kDatabasesMenu),
    Submenu("&Options", kOptionsMenu),
    Submenu("&Help", kHelpMenu),
};

}  // namespace

std::span<const MenuEntry> GraphicsMenu()
{
    return kMenuBar;
}

}  // namespace kettrel
