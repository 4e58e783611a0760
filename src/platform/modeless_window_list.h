#pragma once
// The modeless windows in their slots (model/tool_windows.h): whoever creates
// a modeless window stores it in its slot, so that a second request can
// bring that window forward. A slot forgets its window when the window is
// destroyed, so a closed window is never reached through its old slot.
//
// Keyboard navigation (Tab, arrows, Enter, Escape, mnemonics) is each
// window's own in Qt, so every open window has it at once; the list only
// keeps the windows.

#include <QPointer>
#include <QWidget>

#include <array>

#include "model/tool_windows.h"

namespace kettrel {

class ModelessWindowList {
public:
    // The slot's window, or null when the slot is empty or its window is gone.
    QWidget* At(ModelessSlot slot) const { return slots_[Index(slot)].data(); }
    void Store(ModelessSlot slot, QWidget* window) { slots_[Index(slot)] = window; }
    void Empty(ModelessSlot slot) { slots_[Index(slot)].clear(); }

private:
    static std::size_t Index(ModelessSlot slot) { return static_cast<std::size_t>(slot); }

    std::array<QPointer<QWidget>, kModelessSlotCount> slots_;
};

}  // namespace kettrel
