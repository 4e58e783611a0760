#pragma once
// The recipe's sections of the HTML pages, written once for the recipe page
// and the session page, with the table vocabulary both pages are built from
// (heading tables, data tables and their cells in the theme's colours, text
// lines between tables) and the chart images they link to.
//
// The page is written in the program's 8-bit character set and says so;
// every text that comes from the user or a file is escaped.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/canvas.h"
#include "output/html_writer.h"
#include "output/offscreen_surface.h"
#include "reports/recipe_report_values.h"

namespace kettrel {

class Prompts;
struct ColorTable;
struct CompetitionEntry;
struct CompetitionSettings;
struct CurrentRecipe;
struct GrainBillValues;
struct HtmlThemeRecord;
struct LiveSettings;
struct MashChartOptions;
struct SimpleMashInfusionSpikes;

// The mash chart image's size: the simple chart, the step chart.
inline constexpr CanvasSize kSimpleChartImageSize{401, 351};
inline constexpr CanvasSize kStepChartImageSize{401, 384};

// The hidden window a chart image is drawn on, of the size given.
using ChartWindowFactory = std::function<std::unique_ptr<SurfaceWindow>(CanvasSize)>;

// The rows of one data table: the table opens its first row, each further
// row closes the one before.
class HtmlRows {
public:
    explicit HtmlRows(HtmlWriter& w) : w_(w) {}
    void Next()
    {
        if (!first_) {
            w_.EndHtmlRow();
            w_.BeginHtmlRow();
        }
        first_ = false;
    }
    void End() { w_.EndHtmlRowAndTable(); }

private:
    HtmlWriter& w_;
    bool first_ = true;
};

struct RecipeHtmlSectionSources {
    CurrentRecipe& recipe;
    // The per-grain figures of the last gravity computation (Extract view).
    const GrainBillValues& grainBill;
    const LiveSettings& live;
    uint8_t grainListView = 1;
    uint8_t hopBitternessView = 1;
    // The colour swatch's colours.
    const ColorTable& colorTable;
};

class RecipeHtmlPage {
public:
    RecipeHtmlPage(const RecipeHtmlSectionSources& sources, const HtmlThemeRecord& theme);
    RecipeHtmlPage(const RecipeHtmlPage&) = delete;
    RecipeHtmlPage& operator=(const RecipeHtmlPage&) = delete;
    ~RecipeHtmlPage();

    HtmlWriter& Writer() { return w_; }
    ReportUnits Units() const { return units_; }

    // ---- the page's frame ----------------------------------------------------
    // Document head with the title (the text given, escaped), then the body,
    // its outer table and base font.
    void BeginPage(const Html& title);
    // The base font, the footer, the outer table and the document closed.
    void EndPage();
    // Each chart image beside the page, then the page to its file, each
    // written whole before any is put in place. False, with no file written
    // and the write-error message shown, when the page or an image could not
    // be written (an image's own failure is reported first).
    bool SaveTo(const std::string& path, int32_t jpegQuality, Prompts& prompts);
    // The stems whose image could not be written (already reported).
    const std::vector<std::string>& FailedImages() const { return failedImages_; }

    // ---- the table vocabulary ------------------------------------------------
    void Markup(std::string_view markup) { w_.Write(HtmlMarkup(markup)); }
    Html Filler() const { return HtmlMarkup(St().doubleBlank); }
    // A user's text, or the filler when it is empty.
    Html Value(std::string_view text) const { return text.empty() ? Filler() : HtmlText(text); }
    const HtmlStyle& St() const { return w_.htmlStyle; }
    // A line of text at body level and its breaks.
    void TextLine(const Html& text, int breaks);
    void TextLine(std::string_view text, int breaks) { TextLine(HtmlText(text), breaks); }
    // A line one font size up, then back to the body font, and two breaks.
    void LargeLine(const Html& text);
    void HeadingTable(std::string_view heading);
    HtmlRows DataTable();
    void Desc(int32_t width, const char* align, const Html& text);
    void Desc(int32_t width, const char* align, std::string_view text) { Desc(width, align, HtmlText(text)); }
    void Field(int32_t width, const char* align, const Html& text);
    void Field(int32_t width, const char* align, std::string_view text) { Field(width, align, HtmlText(text)); }
    void Col(int32_t width, const char* align, const Html& text);
    void ColR(int32_t width, const char* align, const Html& text, bool italic = true);
    void ColL(int32_t width, const char* align, const Html& text);
    // One row of the mash tables: label, value, note.
    void MashRow(HtmlRows& rows, std::string_view label, const Html& value, const Html& note);
    void TemperatureUnitLine(int breaks);

    // ---- the recipe's sections -----------------------------------------------
    void Style();
    // The entry form's competition name, style, and submitter table; the
    // style line in place of a competition style when `styleGuidelines`.
    void CompetitionDetails(const std::string& submittedBy, bool styleGuidelines, const CompetitionEntry& entry,
                            const CompetitionSettings& competition);
    // The heading, on the entry form the name and `brewedOn` lines, and the
    // figures' table; the breaks after it are the page's.
    void Specifics(bool form, const std::string& brewedOn);
    void Formulas();
    void Grains();
    void Hops();
    void Extras();
    void Yeast();
    void Water();
    // Each list section when its list has entries, the yeast always, the
    // water by its option.
    void Ingredients(bool water);
    // The simple mash's heading and first table; the hooks add the rows a
    // page writes after the type row and after the ratio row.
    void SimpleMashTable(const std::function<void(HtmlRows&)>& afterType,
                         const std::function<void(HtmlRows&)>& afterRatio);
    // The rests' table, with the dough-in row first when asked, and a break.
    void SimpleMashRests(bool doughIn);
    // The step mash; `afterTotals` runs after the totals' table (the report)
    // and its break, and the closing notes end with `closingBreaks`.
    void StepMash(bool form, const std::function<void()>& afterTotals, int closingBreaks);
    // A note or award: written when longer than one character.
    void TextSection(const char* heading, std::string_view text, int breaks);

    // ---- chart images --------------------------------------------------------
    // Draws an image of `size` on a hidden window; kept until the page is
    // saved, and then written beside it as `stem`.jpg unless the stem is
    // empty. Linked with an IMG tag named by `alt` when the stem is not
    // empty; three breaks follow. The image's file name, or empty.
    std::string ChartImage(CanvasSize size, const ChartWindowFactory& chartWindow, const std::string& stem,
                           const char* alt, const std::function<void(Canvas&)>& draw);
    // The recipe's mash chart with the flags of `chartFlags` (the spikes of a
    // session drawn when given), as ChartImage.
    std::string MashChart(const MashChartOptions& chartFlags, const SimpleMashInfusionSpikes* sessionSpikes,
                          const ChartWindowFactory& chartWindow, const std::string& stem);

private:
    struct PendingImage {
        std::unique_ptr<SurfaceWindow> window;
        OffscreenSurface surface;
        std::string stem;
    };

    CurrentRecipe& r_;
    const GrainBillValues& grainBill_;
    const LiveSettings& live_;
    const uint8_t grainListView_;
    const uint8_t hopBitternessView_;
    const ColorTable& colorTable_;
    const ReportUnits units_;
    HtmlWriter w_;
    std::vector<std::unique_ptr<PendingImage>> images_;
    std::vector<std::string> failedImages_;
};

// The four unit cases' labels, in ReportUnits order.
using HtmlUnitTexts = std::array<const char*, 4>;
inline const char* Pick(const HtmlUnitTexts& texts, ReportUnits units)
{
    return texts[static_cast<std::size_t>(units)];
}

}  // namespace kettrel
