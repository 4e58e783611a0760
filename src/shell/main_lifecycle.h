#pragma once
// The main window's life without a widget: the start-up work done while it
// is created, the tracking of its size state, and the ordered shutdown when
// it is asked to close. The window layer calls these and supplies what needs
// a real window through MainWindowHost.

#include <array>
#include <cstdint>
#include <string>

#include "model/settings.h"

namespace kettrel {

struct ProgramState;
struct LaunchPad;
class Prompts;
class MainWindowHost;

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

// The start-up, in order: the program folder (the current directory and a
// '/'), the default folders, the HTML theme, the calculators' remembered
// inputs, the window positions, the settings (see RunStartupSettings), the
// launch-pad buttons of the artwork theme, the brushes, the window's place
// (as remembered, or centred when it would not be seen there),
// the water profiles, the caption colour, the background picture, the
// starting values of two tools, the usable screen and the colour table.
//
// Everything that fails is reported as its reader does; start-up always runs
// to its end. When the main settings file was missing or short it has asked
// the program to end (ProgramState::mainSettingsReadOk is false): the window
// is still shown, and the run then ends without the shutdown.
void RunMainWindowStartup(ProgramState& state, Prompts& prompts, MainWindowHost& host, LaunchPad& pad,
                          const std::string& currentDirectory);

// The main window's state after a move or size change.
enum class MainWindowShowState { Normal, Minimised, Maximised };
void MainWindowSizeChanged(ProgramState& state, MainWindowShowState show);

// The shutdown asked for by closing the main window. The recipe window, the
// session window, the water profile tool and the mash designer are asked to
// close, in that order, when open; the recipe or session window cancelling
// its save question (clearing ProgramState::shutdownAllowed) stops the
// shutdown: false, nothing written. Otherwise the main window's rectangle,
// the dialog positions and (while folder tracking is on) the default folders
// are written, the artwork, the water profiles, the open flags and the
// brushes are released, and the program is asked to end: true.
bool RunMainWindowShutdown(ProgramState& state, Prompts& prompts, MainWindowHost& host, LaunchPad& pad);

}  // namespace kettrel
