/*
 * Decides whether one entry of the session section list is shown, for the walk declared in
 * session_report_sections.h.
 */
#include "reports/session_report_sections.h"

#include "reports/session_report_figures.h"
#include "reports/session_text_report.h"

namespace kettrel {

bool SessionSectionShown(const SessionSectionEntry& entry, const SessionReportSources& sources)
{
    switch (entry.section) {
    case SessionSection::Efficiency: return SessionEfficiencyShown(sources.options, sources.recipe, sources.session);
    case SessionSection::Bottling: return SessionBottlingShown(sources.options, sources.session);
    default:
        // Every other section follows its own print option, or always shows when it has none.
        return entry.option == kSessionSectionAlways ||
               sources.options.options[static_cast<std::size_t>(entry.option)] != 0;
    }
}

}  // namespace kettrel
