/*
 * Checks the menu tree returned by GraphicsMenu against fixed expected layouts. Flatten walks a
 * span of MenuEntry recursively and turns each leaf into a "Submenu/Item" path paired with its
 * command, and Items picks one top-level menu by its exact text and flattens it. The tests compare
 * the menu bar's order, each menu's paths and command numbers in order, and that the shared
 * hydrometer and refractometer lists sit under both Calculators and Utilities. The last test
 * checks that every MainTools command, plus a listed set of dialog and help commands, appears
 * somewhere in the menus.
 */
#include "shell/main_menu.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/tool_windows.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// "Menu/Submenu/Item" paths with their commands, in menu order; separators
// as "Menu/-".
void Flatten(std::span<const MenuEntry> entries, const std::string& prefix,
             std::vector<std::pair<std::string, uint16_t>>& out)
{
    // The prefix grows by "Text/" at each submenu level, so an item two levels down comes out as
    // "A/B/Item".
    for (const MenuEntry& e : entries) {
        switch (e.kind) {
        // A separator ignores its text and is recorded as "-" with command 0, so inside the
        // refractometer submenu it reads "&Refractometer Utilities/-".
        case MenuEntryKind::Separator: out.emplace_back(prefix + "-", 0); break;
        case MenuEntryKind::Command: out.emplace_back(prefix + std::string(e.text), e.command); break;
        // A submenu adds no pair of its own; only its children appear, under its name.
        case MenuEntryKind::Submenu: Flatten(e.Entries(), prefix + std::string(e.text) + "/", out); break;
        }
    }
}

// The match includes the '&' mnemonic marker. An unknown name gives an empty vector, and two
// top-level menus with the same text would have their items appended one after the other.
std::vector<std::pair<std::string, uint16_t>> Items(std::string_view menu)
{
    std::vector<std::pair<std::string, uint16_t>> out;
    for (const MenuEntry& top : GraphicsMenu()) {
        if (top.text == menu)
            Flatten(top.Entries(), "", out);
    }
    return out;
}

TEST(MainMenuTest, MenuBarOrder)
{
    std::vector<std::string_view> names;
    for (const MenuEntry& top : GraphicsMenu()) {
        // Every top-level entry must be a submenu, since the menu bar holds no direct commands.
        EXPECT_EQ(top.kind, MenuEntryKind::Submenu);
        names.push_back(top.text);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"&File", "&Calculators", "&Utilities", "&Databases", "&Options",
                                                     "&Help"}));
}

TEST(MainMenuTest, FileOptionsDatabasesAndHelp)
{
    using Items_ = std::vector<std::pair<std::string, uint16_t>>;
    // Vector equality compares element by element, so both the order of the items and their
    // command numbers are checked.
    EXPECT_EQ(Items("&File"), (Items_{{"&New/&Recipe", 40003},
                                      {"&New/&Brewing Session", 40005},
                                      {"&Open/&Recipe", 40004},
                                      {"&Open/&Brewing Session", 40006},
                                      {"&Exit", 999}}));
    EXPECT_EQ(Items("&Options"), (Items_{{"&System Settings", 40001}}));
    EXPECT_EQ(Items("&Databases"), (Items_{{"&Style", 40015},
                                           {"&Grain, Extract, Sugars", 40016},
                                           {"&Hops", 40017},
                                           {"&Yeast", 40018},
                                           {"&Water", 40019},
                                           {"&Extra", 40020}}));
    EXPECT_EQ(Items("&Help"), (Items_{{"&Contents", 1052}, {"&Tutorials", 40033}, {"&About", 1036}}));
}

TEST(MainMenuTest, CalculatorsAndTheirUtilitySubmenus)
{
    using Items_ = std::vector<std::pair<std::string, uint16_t>>;
    // The same two lists are expected under Calculators and under Utilities, with only the submenu
    // name differing. Command 40034 therefore appears three times in all: as "% &Alcohol" and once
    // in each hydrometer submenu.
    const Items_ hydrometer = {
        {"% &Alcohol, Attenuation and Residual Extract", 40034},
        {"&Temperature Correction Calculator", 40032},
    };
    const Items_ refractometer = {
        {"Temporary Refractometer &Calibration", 40048},
        {"&Raw Wort Gravity", 40045},
        {"&Specific Gravity During Fermentation", 40046},
        {"% &Alcohol, OG and Residual Extract", 40047},
        {"-", 0},
        {"Refractometer &Overview", 40049},
    };
    Items_ calculators = {
        {"% &Alcohol", 40034},
        {"&Boil Off Calculator", 40041},
        {"&Carbonation Calculator", 40022},
        {"&Dilution Calculator", 40040},
        {"Hop &IBU's", 40021},
        {"&Hop Time Degradation", 40008},
        {"H&ydrometer Calculator", 40032},
        {"&Mash Designer", 40013},
        {"&Strike Temperature", 40012},
        {"&Units", 40007},
        {"Water &Needed", 40014},
        {"&Water Profile", 40011},
        {"-", 0},
    };
    // Calculators ends its own items with a separator, then the two utility submenus, then another
    // separator and the two date and time items.
    for (const auto& [text, id] : hydrometer)
        calculators.emplace_back("&Hydrometer Utilities/" + text, id);
    for (const auto& [text, id] : refractometer)
        calculators.emplace_back("&Refractometer Utilities/" + text, id);
    calculators.insert(calculators.end(), {{"-", 0}, {"Da&te Calculator", 40042}, {"Time &Line", 40035}});
    EXPECT_EQ(Items("&Calculators"), calculators);

    Items_ utilities;
    for (const auto& [text, id] : hydrometer)
        utilities.emplace_back("&Hydrometer/" + text, id);
    for (const auto& [text, id] : refractometer)
        utilities.emplace_back("&Refractometer/" + text, id);
    EXPECT_EQ(Items("&Utilities"), utilities);
}

TEST(MainMenuTest, EveryCommandThatOpensAToolOrDialogIsInTheMenu)
{
    // Commands from every menu are gathered into one set; only whether a command appears is
    // checked, not where.
    std::set<uint16_t> inMenu;
    for (const MenuEntry& top : GraphicsMenu()) {
        std::vector<std::pair<std::string, uint16_t>> items;
        Flatten(top.Entries(), "", items);
        for (const auto& item : items)
            inMenu.insert(item.second);
    }
    for (const MainToolInfo& info : MainTools())
        EXPECT_TRUE(inMenu.count(info.command)) << info.templateName;
    // These commands are checked in addition to those that MainTools lists.
    for (uint16_t command : {kCmdOpenRecipe, kCmdOpenSession, kCmdSystemSettings, kCmdStyleDatabase, kCmdHopAgeing,
                             kCmdHopIbu, kCmdAbout, kCmdHelpContents, kCmdTutorials, kCmdRefractometerOverview})
        EXPECT_TRUE(inMenu.count(command)) << command;
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
