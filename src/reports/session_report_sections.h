#pragma once
// The session report's sections in the order every medium writes them: the
// text report, the printout and the HTML page each walk this one list with
// their own section writers, so their orders cannot drift apart. Where a
// medium places a section elsewhere (the printout's notes and charts), the
// list says so.

#include <array>
#include <cstdint>

#include "model/system_files.h"

namespace kettrel {

struct SessionReportSources;

enum class SessionSection : uint8_t {
    Heading,
    Style,
    Specifics,
    Actuals,
    PreBoil,
    Formulas,
    Ingredients,
    Mash,
    MashChart,
    WaterAnalysis,
    WaterChart,
    WaterNeeded,
    Efficiency,
    Fermentation,
    Bottling,
    Inventory,
    SessionNotes,
    RecipeNotes,
};

// The media that write a section at its place in the list.
enum SessionMedium : uint8_t {
    kSessionText = 1,
    kSessionPrintout = 2,
    kSessionHtml = 4,
    kSessionEveryMedium = kSessionText | kSessionPrintout | kSessionHtml,
};

// What the competition entry form makes of a section.
enum class SessionEntryForm : uint8_t {
    // Left out.
    No,
    // Written by the entry form in its own wording (the HTML page writes it
    // itself when it is the form).
    Opening,
    // Taken from the session report's writers in the form's wording.
    Shared,
};

// No print option of its own, or more than the option decides: see
// SessionSectionShown.
inline constexpr int kSessionSectionAlways = -1;

struct SessionSectionEntry {
    SessionSection section;
    uint8_t media;
    // The print option that turns the section on, or kSessionSectionAlways.
    int option;
    SessionEntryForm entryForm;
};

inline constexpr std::array<SessionSectionEntry, 21> kSessionReportSections = {{
    {SessionSection::Heading, kSessionEveryMedium, kSessionSectionAlways, SessionEntryForm::Opening},
    {SessionSection::Style, kSessionEveryMedium, kSessionStyleGuidelines, SessionEntryForm::Opening},
    {SessionSection::Specifics, kSessionEveryMedium, kSessionSectionAlways, SessionEntryForm::Opening},
    {SessionSection::Actuals, kSessionEveryMedium, kSessionSectionAlways, SessionEntryForm::No},
    {SessionSection::PreBoil, kSessionEveryMedium, kSessionPreBoilSpecifics, SessionEntryForm::No},
    {SessionSection::Formulas, kSessionEveryMedium, kSessionFormulaSpecifics, SessionEntryForm::No},
    {SessionSection::Ingredients, kSessionEveryMedium, kSessionSectionAlways, SessionEntryForm::Shared},
    // The mash schedule's option decides its form (simple, step or none).
    {SessionSection::Mash, kSessionEveryMedium, kSessionSectionAlways, SessionEntryForm::Shared},
    {SessionSection::MashChart, kSessionHtml, kSessionMashGraph, SessionEntryForm::No},
    {SessionSection::WaterAnalysis, kSessionEveryMedium, kSessionWaterProfileAnalysis, SessionEntryForm::No},
    {SessionSection::WaterChart, kSessionHtml, kSessionWaterProfileGraph, SessionEntryForm::No},
    {SessionSection::WaterNeeded, kSessionEveryMedium, kSessionWaterNeeded, SessionEntryForm::No},
    {SessionSection::Efficiency, kSessionEveryMedium, kSessionEfficiencySpecifics, SessionEntryForm::No},
    {SessionSection::Fermentation, kSessionEveryMedium, kSessionFermentationSpecifics, SessionEntryForm::Shared},
    {SessionSection::Bottling, kSessionEveryMedium, kSessionBottlingKeggingSpecifics, SessionEntryForm::Shared},
    {SessionSection::Inventory, kSessionEveryMedium, kSessionInventoryAnalysis, SessionEntryForm::No},
    // On paper the recipe's notes and awards come before the session's notes.
    {SessionSection::RecipeNotes, kSessionPrintout, kSessionNotesAndAwards, SessionEntryForm::No},
    {SessionSection::SessionNotes, kSessionEveryMedium, kSessionNotes, SessionEntryForm::No},
    {SessionSection::RecipeNotes, kSessionText | kSessionHtml, kSessionNotesAndAwards, SessionEntryForm::No},
    // On paper the charts end the printout, the mash chart first.
    {SessionSection::MashChart, kSessionPrintout, kSessionMashGraph, SessionEntryForm::No},
    {SessionSection::WaterChart, kSessionPrintout, kSessionWaterProfileGraph, SessionEntryForm::No},
}};

// Which of the list's sections a walk visits.
enum class SessionSectionsFor : uint8_t {
    // The whole report.
    Report,
    // The HTML page as the competition entry form: its opening and the
    // shared sections.
    EntryFormPage,
    // The sections the entry form takes from the report's writers.
    EntryFormShare,
};

// Whether the print options and the session show a section: its option on,
// and for the efficiency and the bottling what they need recorded. The
// water sections need a named own water too, which the writers check as
// they bring the water records up to date.
bool SessionSectionShown(const SessionSectionEntry& entry, const SessionReportSources& sources);

// Calls `write(section)` for each section of the list the medium writes, the
// walk visits and the session shows, in order; each is decided as the walk
// reaches it.
template <typename Write>
void ForEachSessionSection(SessionMedium medium, SessionSectionsFor walk, const SessionReportSources& sources,
                           Write&& write)
{
    for (const SessionSectionEntry& entry : kSessionReportSections) {
        if ((entry.media & medium) == 0)
            continue;
        const bool visited = walk == SessionSectionsFor::Report || entry.entryForm == SessionEntryForm::Shared ||
                             (walk == SessionSectionsFor::EntryFormPage && entry.entryForm == SessionEntryForm::Opening);
        if (visited && SessionSectionShown(entry, sources))
            write(entry.section);
    }
}

}  // namespace kettrel
