#pragma once
// The IBU calculator ("Hop IBU Calculator") and its formula choice as
// windows. The main window's "Hop IBU's" command opens the hop pick; each hop
// picked there opens the calculator over the pick, which stays open for the
// next hop.

#include "databases/pick_logic.h"

class QWidget;

namespace kettrel {

struct RecipeHopEntry;
struct WindowContext;
class WindowRegistry;

// Modal over context.owner on `hop`, in the template with HBU and MBU when
// the settings show them: 1 (OK) or 0 (Escape). "Figure Time Loss" changes
// the hop's alpha used.
int RunIbuCalculator(const WindowContext& context, RecipeHopEntry& hop);
// The formula choice, modal over context.owner: 1 (OK) or 0 (Cancel).
int RunIbuFormulaDialog(const WindowContext& context);

// The hop pick's tool for the main window's command: the calculator on the
// hop tools' entry (ProgramState::hopToolEntry), over the pick dialog.
void RunIbuCalculatorOverPick(const WindowContext& context, HopPickTool tool, QWidget* pickDialog);

// The main window's "Hop IBU's" command: the hop pick, whose picks open the
// calculator.
void RegisterIbuCalculatorWindows(WindowRegistry& registry);

}  // namespace kettrel
