// The page printouts over the program state.

#include "reports/session_page_printouts_window.h"

#include "platform/window_context.h"
#include "reports/session_analysis_printouts.h"
#include "reports/session_detail_printouts.h"
#include "session/session_inventory.h"
#include "shell/program_state.h"

namespace kettrel {

void PrintFermentationPage(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                           const SessionFermentationRecord& fermentation)
{
    ProgramState& s = context.state;
    // Each page printout pairs the record its page shows with the current recipe, session and live
    // settings. The print state and printer chooser are the page's own.
    PrintFermentationDetails(print, printers, s.recipe, s.session, fermentation, s.liveSettings);
}

void PrintBottlingPage(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                       const SessionBottlingRecord& bottling)
{
    ProgramState& s = context.state;
    PrintBottlingDetails(print, printers, s.recipe, s.session, bottling, s.liveSettings);
}

void PrintNotesPage(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                    const SessionNotes& notes)
{
    ProgramState& s = context.state;
    PrintSessionNotes(print, printers, s.recipe, s.session, notes, s.liveSettings);
}

void PrintMashDetailsPage(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                          const SimpleMashSchedule& schedule, uint8_t origin)
{
    ProgramState& s = context.state;
    // The schedule comes from the calling page. The recipe's simple mash page and the session's
    // can therefore print different schedules through this one routine.
    PrintMashDetails(print, printers, s.recipe, schedule, s.session, origin, s.liveSettings);
}

// The stock is read for the printout alone, so no window's tables change.
void PrintInventoryPage(const WindowContext& context, PrintState& print, PrinterChooser& printers)
{
    ProgramState& s = context.state;
    // The tables are local and const, so the stock they load is freed as soon as the printout
    // returns. Loading takes the prompts and the problems-reported flag from the state.
    const InventoryTables tables(s.recipe, s.programFolder, s.databaseProblemsReported, context.prompts);
    PrintSessionInventory(print, printers, s.recipe, s.session, tables.Stock(), s.liveSettings);
}

void PrintEfficiencyPage(const WindowContext& context, PrintState& print, PrinterChooser& printers)
{
    ProgramState& s = context.state;
    // Efficiency reads the water-needed results as they stand in the state. Nothing here
    // recomputes them first.
    PrintMashEfficiency(print, printers, s.recipe, s.session, s.waterNeededResults, s.liveSettings);
}

}  // namespace kettrel
