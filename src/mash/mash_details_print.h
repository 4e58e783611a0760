#pragma once
// The mash details printouts: a step mash schedule on paper, with a heading
// block (name, grain, dough-in water, grain temperature, tun thermal mass),
// one table row per step, the water and mash-volume totals after all
// infusions (without steps, those of the dough-in water, as the schedule's
// window shows them), and notes naming the units. One for the schedule of the recipe
// (or brewing session), in the units of the settings; one for the mash
// designer's schedule, in the designer's own units.
//
// Each is one print job and changes nothing in the schedule; the mash volume
// it totals becomes the last mash volume. A cancelled printer dialog prints
// nothing and changes nothing.

#include <cstdint>

#include "base/print_device.h"
#include "output/print_state.h"

namespace kettrel {

struct CurrentRecipe;
struct LiveSettings;
struct MashState;

// The recipe's step mash; its grain is the recipe's mashed grain. The title
// names the session when the mash is `forSession`, else the recipe. False
// when the printer dialog was cancelled.
bool PrintRecipeMashDetails(PrintState& print, PrinterChooser& printers, const CurrentRecipe& recipe,
                            MashState& state, const LiveSettings& live, bool forSession);

// The designer's schedule (MashState.designerMash) in Fahrenheit or Celsius,
// and in quarts and pounds (usUnits 1) or litres and kilograms.
bool PrintDesignerMashDetails(PrintState& print, PrinterChooser& printers, MashState& state, uint8_t fahrenheit,
                              uint8_t usUnits, const LiveSettings& live);

// A decoction step's row ends with the decoction's thickness in the ratio
// column, the page's last; the note "(Decoc Thickness)" would run off the
// page beside it, so it stands on the line below, ending under the figure.
// Every printed step table (these printouts, the recipe's and the session's)
// follows a decoction row with it.
void PrintDecoctionThicknessNote(PrintState& print);

}  // namespace kettrel
