#pragma once
// The brewing session as an HTML page in the current theme: the session
// report, or the session's competition entry form when the print options
// ask for it. The report's mash chart and water chart are drawn off screen
// and saved as JPEG files beside the page, named from the page's name, and
// the page links to them.
//
// The page brings the session's derived values up to date as it goes, as
// the text report does (reports/session_report_figures.h says which); they
// stay when the page was written. The page is written in the program's 8-bit character set and says
// so; every text that comes from the user or a file is escaped.

#include <cstdint>
#include <string>

#include "reports/recipe_html_sections.h"
#include "reports/session_text_report.h"

namespace kettrel {

class Prompts;
struct ColorTable;
struct CompetitionEntry;
struct CompetitionSettings;
struct HtmlThemeRecord;

struct SessionHtmlSources {
    const HtmlThemeRecord& theme;
    const ColorTable& colorTable;
    // The entry form's sender details and competition.
    const CompetitionSettings& competition;
    const CompetitionEntry& entry;
    // The chart images' stems; empty: the chart is drawn but not saved.
    const std::string& mashJpgStem;
    const std::string& waterJpgStem;
    int32_t jpegQuality = 75;
    ChartWindowFactory chartWindow;
    // Where a failed image write is reported.
    Prompts& prompts;
};

struct SessionHtmlResult {
    // The page was written whole.
    bool written = false;
    // The report's charts were drawn.
    bool mashChartDrawn = false;
    bool waterChartDrawn = false;
    // The charts' image file names (stem and ".jpg"); empty without a stem.
    std::string mashJpgName;
    std::string waterJpgName;
    // An image file could not be written (already reported).
    bool mashImageFailed = false;
    bool waterImageFailed = false;

    // The charts the reminder names (its flags permitting): drawn, and their
    // image not lost.
    bool MashChartWritten() const { return written && mashChartDrawn && !mashImageFailed; }
    bool WaterChartWritten() const { return written && waterChartDrawn && !waterImageFailed; }
};

// Writes the page to `path`, then the chart images beside it. When the page
// cannot be written, the write-error message is shown, nothing is written
// (the page and its images stay as they were) and nothing in the session
// changes.
SessionHtmlResult WriteSessionHtml(const SessionReportSources& sources, const SessionHtmlSources& html,
                                   const std::string& path);

}  // namespace kettrel
