#pragma once
// The brewing session as a fixed-width plain-text report, to a text file or
// to the clipboard: the heading, the recipe's sections as the recipe report
// writes them (with the session's own lines beside them), the water
// analysis and adjustment, the water needed, the efficiency, fermentation,
// bottling, the inventory, the session notes and the recipe's notes and
// awards, each optional section by its print option.
//
// The report brings the session's derived values up to date as it goes
// (session/reports/session_report_figures.h says which); they stay.

#include <cstdint>
#include <string>

#include "session/session_inventory.h"

namespace kettrel {

class Clipboard;
class Prompts;
class ReportText;
struct CurrentRecipe;
struct CurrentSession;
struct GrainBillValues;
struct LiveSettings;
struct SessionPrintOptions;
struct SimpleMashSchedule;
struct WaterNeededResults;

struct SessionReportSources {
    CurrentRecipe& recipe;
    CurrentSession& session;
    // The per-grain figures of the last gravity computation (Extract view).
    const GrainBillValues& grainBill;
    const SessionPrintOptions& options;
    const LiveSettings& live;
    // The session's ingredients page's list views.
    uint8_t grainListView = 1;
    uint8_t hopBitternessView = 1;
    // The water-needed results the report brings up to date.
    WaterNeededResults& waterNeeded;
    // The mash pages' working simple mash; the water-needed section makes
    // the recipe's its copy.
    SimpleMashSchedule& workingSimpleMash;
    // The ingredient tables the inventory analysis compares with, loaded for
    // the report; none given: every ingredient is not found.
    InventoryStock stock;
};

// Writes the report to the file at `path` (destination kReportToFile) or to
// the clipboard (kReportToClipboard). False, with nothing written and
// nothing changed, when the file or the clipboard cannot be had or the file
// could not be written whole: the file as it was, and the write-error
// message shown (a clipboard that cannot be had is not reported).
bool WriteSessionTextReport(const SessionReportSources& sources, const std::string& path, uint8_t destination,
                            Clipboard* clipboard, Prompts& prompts);

// The sections the competition entry form shares with the report, from the
// grain bill to the bottling, each by its option, in the form's wording.
void WriteSessionEntryFormSections(const SessionReportSources& sources, ReportText& out);

}  // namespace kettrel
