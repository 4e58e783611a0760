#pragma once
// The hop ageing dialog ("Hop Time Degradation Calculator") as a window:
// the template over HopAgeingForm, with the chart painted under the fields.
// Opened over the hop pick for the main window's Hop Ageing command, and
// over the recipe window or the session's ingredient page for a hop line.

#include <cstdint>

#include "databases/pick_logic.h"

class QWidget;

namespace kettrel {

struct RecipeHopEntry;
struct WindowContext;
class WindowRegistry;

// Modal over context.owner on a copy of `entry`: 1 (OK) with `entry` holding
// the dialog's values and the alpha left as its alpha used; 0 (Cancel) with
// `entry` as it was.
int RunHopAgeingDialog(const WindowContext& context, RecipeHopEntry& entry);

// The hop pick's tool for the main window's Hop Ageing command: the dialog
// on the hop tools' entry (ProgramState::hopToolEntry), over the pick
// dialog. The entry takes the dialog's values on OK.
void RunHopAgeingOverPick(const WindowContext& context, HopPickTool tool, QWidget* pickDialog);

// The main window's Hop Ageing command: the hop pick, whose picks open the
// dialog.
void RegisterHopAgeingWindows(WindowRegistry& registry);

}  // namespace kettrel
