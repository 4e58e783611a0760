#pragma once
// The short printouts of the brewing session's pages, each started by its
// page's Print button without an options dialog: the fermentation details,
// the bottling and kegging details, the session notes, and the mash details
// of the simple mash page (the recipe's or the session's). Each prints the
// records it is handed, which are what its page shows, and changes nothing.
//
// Every one is one print job: the printer dialog (a cancelled dialog prints
// nothing), a job whose only running header line is its title, its lines,
// the end of the job. They print at the print scale in force.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kettrel {

class PrinterChooser;
struct CurrentRecipe;
struct CurrentSession;
struct LiveSettings;
struct PrintState;
struct SessionBottlingRecord;
struct SessionFermentationRecord;
struct SessionNotes;
struct SimpleMashSchedule;

// The frame of the session's detail printouts: the printer dialog, then the
// job begun with `title` as its running header (every other header line
// off) and its first line advanced past it. False, with nothing begun, when
// the dialog was cancelled.
bool BeginSessionDetailPrintout(PrintState& print, PrinterChooser& printers, std::string_view title);
// Ends the page and the job and releases the printer.
void EndSessionDetailPrintout(PrintState& print);

// The fermentation record with the session's measured gravities and the
// alcohol and attenuation they give. An estimate of the refractometer
// reading, where the session needs one, stays in the session.
void PrintFermentationDetails(PrintState& print, PrinterChooser& printers, const CurrentRecipe& recipe,
                              CurrentSession& session, const SessionFermentationRecord& fermentation,
                              const LiveSettings& live);

void PrintBottlingDetails(PrintState& print, PrinterChooser& printers, const CurrentRecipe& recipe,
                          const CurrentSession& session, const SessionBottlingRecord& bottling,
                          const LiveSettings& live);

// One packaging line's block of the bottling details (0 bottles, 1 kegs, 2
// serving tanks), then two blank lines. `smallLitreInBottles`: the bottles'
// added liquid in metric home units reads "l", as the page's printout has it.
void PrintPackagingLine(PrintState& print, const SessionBottlingRecord& bottling, std::size_t line,
                        const LiveSettings& live, bool smallLitreInBottles);

// The mash, fermentation, tasting and problem notes that hold more than one
// character.
void PrintSessionNotes(PrintState& print, PrinterChooser& printers, const CurrentRecipe& recipe,
                       const CurrentSession& session, const SessionNotes& notes, const LiveSettings& live);

// Which simple mash page prints its details.
inline constexpr uint8_t kMashDetailsFromSession = 0;
inline constexpr uint8_t kMashDetailsFromRecipe = 1;

// The simple mash `schedule` with the recipe's dough-in water and mashed
// grain (brought up to date). From the session's page also the brewing
// date, heat type, tun, dough-in, runnings and the session's infusion
// spikes; the recipe's page leaves all of them out, spikes included.
void PrintMashDetails(PrintState& print, PrinterChooser& printers, CurrentRecipe& recipe,
                      const SimpleMashSchedule& schedule, const CurrentSession& session, uint8_t origin,
                      const LiveSettings& live);

}  // namespace kettrel
