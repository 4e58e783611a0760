#pragma once
// The main window's menu bar GRAPHICS_MENU: every item's text (with its '&'
// mnemonic) and command, in menu order. The window layer builds its menus
// from this table.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kettrel {

enum class MenuEntryKind : uint8_t { Command, Separator, Submenu };

struct MenuEntry {
    MenuEntryKind kind;
    std::string_view text;  // empty for a separator
    uint16_t command;       // Command entries only
    // Submenu entries only: its entries.
    const MenuEntry* first;
    std::size_t count;

    std::span<const MenuEntry> Entries() const { return {first, count}; }
};

// The top-level menus, left to right.
std::span<const MenuEntry> GraphicsMenu();

}  // namespace kettrel
