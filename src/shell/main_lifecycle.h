#pragma once
// The main window's figures without a widget: its title and size, the
// starting values it gives two tools, the order of its brushes, and the
// tracking of its size state. Its start-up and shutdown, which act on the
// whole program, are the main window's own (shell/main_window.h).

#include <array>
#include <cstdint>

#include "model/settings.h"

namespace kettrel {

struct MainWindowPlacement;

inline constexpr const char* kMainWindowTitle = "Kettrel Version 1.8.a";
inline constexpr int32_t kMainWindowWidth = 640;
inline constexpr int32_t kMainWindowHeight = 480;

// The starting values of the carbonation calculator and the mash designer,
// by brewer mode.
inline constexpr float kHomeBeerGallons = 5.0f;
inline constexpr float kProBeerGallons = 527.0f;

// The screen colour brushes in the order they are made: the seven colour
// categories, then a fixed white one (kWhiteBrush) for the mash charts.
inline constexpr int kWhiteBrush = -1;
inline constexpr std::array<int, 8> kScreenColourBrushOrder = {
    kStyleGuidelinesColours,   kNonEditableNumericsColours, kNonEditableTextColours, kIngredientListBoxColours,
    kNoteEntryColours,         kEditableEntryColours,       kPickListBoxColours,     kWhiteBrush,
};
inline constexpr uint32_t kWhiteBrushColour = 0xFFFFFF;

// The main window's state after a move or size change.
enum class MainWindowShowState { Normal, Minimised, Maximised };
void MainWindowSizeChanged(MainWindowPlacement& placement, MainWindowShowState show);

}  // namespace kettrel
