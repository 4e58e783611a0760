#pragma once
// The printouts of the Print buttons of the session's pages and of the simple
// mash page, over the program state: each page hands in what it shows, the
// rest comes from the current recipe and session. Each runs over the page's
// context on the printer chosen there.

#include <cstdint>

namespace kettrel {

class PrinterChooser;
struct PrintState;
struct SessionBottlingRecord;
struct SessionFermentationRecord;
struct SessionNotes;
struct SimpleMashSchedule;
struct WindowContext;

void PrintFermentationPage(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                           const SessionFermentationRecord& fermentation);
void PrintBottlingPage(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                       const SessionBottlingRecord& bottling);
void PrintNotesPage(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                    const SessionNotes& notes);
// Origin 1 from the recipe's simple mash page, 0 from the session's.
void PrintMashDetailsPage(const WindowContext& context, PrintState& print, PrinterChooser& printers,
                          const SimpleMashSchedule& schedule, uint8_t origin);
void PrintInventoryPage(const WindowContext& context, PrintState& print, PrinterChooser& printers);
void PrintEfficiencyPage(const WindowContext& context, PrintState& print, PrinterChooser& printers);

}  // namespace kettrel
