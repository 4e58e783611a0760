#pragma once
// The two printouts of the brewing session that work out what they print,
// in the frame of the session's detail printouts
// (reports/session_detail_printouts.h): the inventory analysis of the
// inventory window and the mash efficiency details of the efficiency page.

#include "session/session_inventory.h"

namespace kettrel {

class PrinterChooser;
struct CurrentRecipe;
struct CurrentSession;
struct LiveSettings;
struct PrintState;
struct WaterNeededResults;

// What the session's ingredients need against the stock of the tables
// given (loaded for the printout; the analysis uses up stock in its own
// copy and changes no table): grains, hops, extras and the yeast, and with
// the bittering units shown the hops once more in HBU or MBU.
void PrintSessionInventory(PrintState& print, PrinterChooser& printers, const CurrentRecipe& recipe,
                           const CurrentSession& session, const InventoryStock& stock, const LiveSettings& live);

// The efficiency figures as the session's printouts lay them out, from the
// recipe's efficiency setting to the mash system efficiency: the targets
// before and after the boil, the recorded wort and the points. A recorded OG
// of 0 is filled in, and the water-needed figures are brought up to date.
void PrintSessionEfficiencyFigures(PrintState& print, CurrentRecipe& recipe, CurrentSession& session,
                                   WaterNeededResults& waterNeeded, const LiveSettings& live);

// The targets before and after the boil, the recorded wort and the mash
// efficiency it gives. Once the printer is chosen, a recorded volume or OG
// of 0 is filled in (the batch size, or 1 gallon without one; the measured
// OG, or else the recipe's) and the water-needed figures are brought up to
// date; all stay in the session. A cancelled dialog changes nothing.
void PrintMashEfficiency(PrintState& print, PrinterChooser& printers, CurrentRecipe& recipe, CurrentSession& session,
                         WaterNeededResults& waterNeeded, const LiveSettings& live);

}  // namespace kettrel
