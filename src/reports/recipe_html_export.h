#pragma once
// The recipe as an HTML page in the current theme: the report, or the
// competition entry form when the print options ask for it. The report's
// mash chart is drawn off screen and saved as a JPEG file beside the page,
// named from the page's name, and the page links to it.
//
// The page is written in the program's 8-bit character set and says so;
// every text that comes from the user or a file is escaped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/canvas.h"
#include "reports/recipe_html_sections.h"
#include "reports/recipe_printout.h"

namespace kettrel {

class Prompts;
class SurfaceWindow;
struct CompetitionEntry;
struct CompetitionSettings;
struct CurrentSession;
struct HtmlThemeRecord;
struct SettingsBlock;

struct RecipeHtmlSources {
    const HtmlThemeRecord& theme;
    // The entry form's submitter: the settings' brewers from the recipe
    // window (origin 0), the session's from its recipe page (origin 1),
    // with the session's brewing date.
    const SettingsBlock& settings;
    const CurrentSession& session;
    const CompetitionSettings& competition;
    const CompetitionEntry& entry;
    // The chart image's stem; empty: the chart is drawn but not saved.
    const std::string& mashJpgStem;
    int32_t jpegQuality = 75;
    // The hidden window the chart is drawn on, of the size given.
    std::function<std::unique_ptr<SurfaceWindow>(CanvasSize)> chartWindow;
    // Where a failed image write is reported.
    Prompts& prompts;
};

struct RecipeHtmlResult {
    // The page was written whole.
    bool written = false;
    // The report's mash chart was drawn.
    bool chartDrawn = false;
    // The chart's image file name (stem and ".jpg"); empty without a stem.
    std::string mashJpgName;
    // The image file could not be written (already reported).
    bool imageFailed = false;

    // The reminder that the image belongs with the page is due (its flag
    // permitting): a chart was drawn and its image not lost.
    bool RemindOfChartImage() const { return written && chartDrawn && !imageFailed; }
};

// Writes the page to `path`, then the chart image beside it. When the page
// cannot be written, the write-error message is shown and nothing is
// written: the page and its image stay as they were.
RecipeHtmlResult ExportRecipeHtml(const RecipeReportSources& sources, const RecipeChartSources& charts,
                                  const RecipeHtmlSources& html, uint8_t origin, const std::string& path);

}  // namespace kettrel
