#pragma once
// Placing real windows: the screen geometry that the placement rules of
// model/window_placement.h work on, and the moves they decide. Rectangles
// are screen pixels of the window's frame; a window is never resized.
//
// The owner a dialog is centred over is the window its caller passes: the
// main window (ProgramMainWindow), the window's parent, or the window that
// opened it (nullptr when that window is not open; a hidden window counts
// as none).

#include <cstddef>
#include <vector>

#include "model/system_files.h"
#include "model/window_placement.h"

class QWidget;

namespace kettrel {

struct LiveSettings;
struct ProgramState;

// The window's frame rectangle. A window not shown yet is first given the
// size its layout asks for, which is the size it will open with; its frame
// is not known before it is shown, so its own rectangle stands for it.
WindowRect WindowRectOf(QWidget* window);
// The usable part of the window's screen (without panels and task bars).
WindowRect UsableScreenOf(const QWidget* window);
// The usable parts of every screen, the primary screen's first.
std::vector<WindowRect> UsableScreenAreas();
// Moves the window's frame to the point, keeping its size.
void MoveWindowTo(QWidget* window, WindowPoint topLeft);

// The main window: the program's one QMainWindow, null before it is made.
QWidget* ProgramMainWindow();

// Remembered position when there is one, else centred over the owner (the
// main window's remembered rectangle when there is none), kept on screen.
void PlaceWindow(QWidget* window, QWidget* owner, std::size_t slot, const ProgramState& state);
// The same over the main window.
void PlaceWindow(QWidget* window, std::size_t slot, const ProgramState& state);
// The same with the window's parent window as the owner.
void PlaceWindowOverParent(QWidget* window, std::size_t slot, const ProgramState& state);
// Centred over the owner, kept on screen; no remembered position.
void CentreOverActiveWindow(QWidget* window, QWidget* owner, const ProgramState& state);
// Centred over the parent window, else over `activeWindow`; left where it is
// when there is neither.
void CentreOverParentOrActive(QWidget* window, QWidget* activeWindow, const ProgramState& state);
// Stores the window's rectangle in the slot when remembering is on.
bool RememberWindowPos(QWidget* window, std::size_t slot, ProgramState& state);

// Print and help buttons become icon-only buttons when the settings ask for
// it and the icon is found: the image "icons:<name>.png" through the Qt
// search path "icons", which the program points at its artwork. A button
// whose icon cannot be loaded keeps its text.
void SetPrinterIconButton(QWidget* window, int ctrlId, const LiveSettings& live);
void SetHelpIconButton(QWidget* window, int ctrlId, const LiveSettings& live);
// The same for a button that opens a refractometer tool, by the setting for
// the mash, water and refractometer buttons.
void SetRefractometerIconButton(QWidget* window, int ctrlId, const LiveSettings& live);
// The water tool's "Graph" button, by the same setting.
void SetWaterIconButton(QWidget* window, int ctrlId, const LiveSettings& live);

}  // namespace kettrel
