/*
 * Writes the recipe's HTML page, either the recipe report or the competition entry form, by
 * driving a RecipeHtmlPage through its sections in a fixed order and then saving it.
 * RecipeHtmlExport keeps references to the sources and writes a few sections itself (heading,
 * pre-boil figures, simple mash volume) through the page's own HtmlWriter. It fills a
 * RecipeHtmlResult as it goes. Write opens the page, adds the sections the print options allow,
 * closes the page and saves it with any chart image beside it. Only the report draws a mash chart;
 * the form never does.
 */
#include "reports/recipe_html_export.h"

#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "mash/mash_arithmetic.h"
#include "mash/mash_chart.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/units.h"
#include "recipe/recipe_recompute.h"
#include "reports/competition_texts.h"
#include "reports/recipe_html_sections.h"
#include "reports/recipe_report_values.h"

namespace kettrel {

namespace {

class RecipeHtmlExport {
public:
    // w_ is bound to the writer inside page_, so page_ must stay declared before w_, because
    // declaration order decides which member is built first.
    RecipeHtmlExport(const RecipeReportSources& s, const RecipeChartSources& charts, const RecipeHtmlSources& html)
        : s_(s),
          html_(html),
          r_(s.recipe),
          live_(s.live),
          units_(ReportUnitsOf(s.live)),
          page_(RecipeHtmlSectionSources{s.recipe, s.grainBill, s.live, s.grainListView, s.hopBitternessView,
                                         charts.colorTable},
                html.theme),
          w_(page_.Writer())
    {
    }

    RecipeHtmlResult Write(uint8_t origin, const std::string& path)
    {
        // The form replaces the heading block and leaves out the style, pre-boil, formulas, chart,
        // notes and awards.
        const bool form = Option(kRecipeAsCompetitionForm);
        const std::string_view name = TextOf(r_.name);
        // With an empty recipe name, the title is only the fixed text; otherwise the escaped name
        // follows a dash.
        Html title = HtmlMarkup(form ? "A Kettrel Competition Form" : "A Kettrel Recipe");
        if (!name.empty())
            title += HtmlMarkup(" - ") + HtmlText(name);
        page_.BeginPage(title);

        // Only the session recipe page has a brewing date to show; from the recipe window the form
        // says N/A.
        const bool fromSession = origin == kReportFromSessionRecipePage;
        if (form) {
            CompetitionHeader(fromSession);
            const CurrentSession& s = html_.session;
            page_.Specifics(true, fromSession ? "Brewed On: " + CompetitionBrewedOnDate(s, live_.dateFormat)
                                              : std::string("Brewed On: N/A"));
            w_.WriteHtmlBreaks(2);
        } else {
            HeadingBlock();
            if (Option(kRecipeStyleGuidelines))
                page_.Style();
            page_.Specifics(false, std::string());
            w_.WriteHtmlBreaks(2);
            if (Option(kRecipePreBoilSpecifics))
                PreBoil();
            if (Option(kRecipeFormulaSpecifics))
                page_.Formulas();
        }
        page_.Ingredients(Option(kRecipeWaterProfile));
        // ReportMashForm picks the recipe's mash kind; a step mash is written with no totals hook
        // and two closing breaks.
        switch (ReportMashForm(r_, s_.options)) {
        case ReportMash::Simple: SimpleMash(); break;
        case ReportMash::Step: page_.StepMash(form, nullptr, 2); break;
        case ReportMash::None: break;
        }
        if (!form) {
            // This condition matches the one that sets the chart stem when the HTML path is
            // chosen. chartDrawn is set even when the stem is empty and no image file will be
            // saved.
            if (Option(kRecipeMashGraph) && HasMashableGrain(r_, r_.grainCount)) {
                result_.chartDrawn = true;
                const auto& o = s_.options.options;
                MashChartOptions flags;
                // Each print option byte is treated as on when nonzero and is passed to the chart
                // as 0 or 1.
                flags.fineTempLines = o[kRecipeFineTempLines] != 0 ? 1 : 0;
                flags.solidFill = o[kRecipeSolidFill] != 0 ? 1 : 0;
                flags.showDecoctionSpikes = o[kRecipeDecoctionSpikes] != 0 ? 1 : 0;
                flags.showInfusionSpikes = o[kRecipeInfusionSpikes] != 0 ? 1 : 0;
                // There are no session spikes on a recipe page. The returned file name is empty
                // when there is no stem.
                result_.mashJpgName = page_.MashChart(flags, nullptr, html_.chartWindow, html_.mashJpgStem);
            }
            if (Option(kRecipeNotesAndAwards)) {
                // TextSection skips a note or award of one character or less, so empty notes add
                // nothing.
                page_.TextSection("Notes", TextOf(r_.notes), 2);
                page_.TextSection("Awards", TextOf(r_.awards), 1);
            }
        }
        page_.EndPage();

        // SaveTo writes each image and the page whole before putting any in place. A failed image
        // is already reported, and RemindOfChartImage uses imageFailed to hold back the reminder.
        result_.written = page_.SaveTo(path, html_.jpegQuality, html_.prompts);
        result_.imageFailed = !page_.FailedImages().empty();
        return result_;
    }

private:
    // Any nonzero byte in the print options counts as on.
    bool Option(RecipePrintOption option) const { return s_.options.options[option] != 0; }
    Html Filler() const { return page_.Filler(); }

    // The name is written in bold only when it is not empty, so a nameless recipe starts with the
    // fixed report line.
    void HeadingBlock()
    {
        w_.WriteHtmlFontReset();
        w_.WriteHtmlFontOpen(1);
        const std::string_view name = TextOf(r_.name);
        if (!name.empty()) {
            w_.WriteHtmlBold(true);
            w_.Write(HtmlText(name));
            w_.WriteHtmlBold(false);
            w_.WriteHtmlBreaks(2);
        }
        page_.Markup("A Kettrel Recipe Report");
        w_.WriteHtmlFontReset();
        w_.WriteHtmlBreaks(3);
    }

    void CompetitionHeader(bool fromSession)
    {
        w_.WriteHtmlFontReset();
        page_.LargeLine(HtmlMarkup("Kettrel Competition Form Printout - ") + HtmlText(TextOf(r_.name)));
        // The origin passed on decides which brewers are named: the settings' brewers from the
        // recipe window, the session's from its page.
        const std::string brewers = CompetitionSubmitters(
            html_.settings, html_.session, fromSession ? kReportFromSessionRecipePage : kReportFromRecipeWindow);
        page_.CompetitionDetails(brewers, Option(kRecipeStyleGuidelines), html_.entry, html_.competition);
    }

    // Writes a three-row table: the evaporation rate, the pre-boil volume and the pre-boil
    // gravity.
    void PreBoil()
    {
        const PreBoilFigures f = ReportPreBoil(r_, live_, s_.evaporationRate);
        page_.HeadingTable("Pre-Boil Amounts");
        HtmlRows rows = page_.DataTable();
        rows.Next();
        const float e = s_.evaporationRate;
        // A setting of 0 shows the rate as a percentage, unchanged. Otherwise it is taken as
        // gallons per hour and converted to the display unit.
        const bool percent = live_.evaporationAsVolume == 0;
        static constexpr HtmlUnitTexts kRates = {"&nbsp;Gallons Per Hour", "&nbsp;Barrels Per Hour", "&nbsp;L Per Hour",
                                             "&nbsp;hL Per Hour"};
        page_.Desc(180, nullptr, "Evaporation Rate:");
        page_.Field(75, "RIGHT", Format("%8.2f", N(percent ? e : GallonsToDisplay(e, live_))));
        page_.Desc(150, "LEFT", HtmlMarkup(percent ? "&nbsp;Percent Per Hour" : Pick(kRates, units_)));
        page_.Desc(75, "RIGHT", Filler());

        rows.Next();
        static constexpr HtmlUnitTexts kVolumes = {"&nbsp;Gal", "&nbsp;bbl", "&nbsp;L", "&nbsp;hL"};
        page_.Desc(180, nullptr, "Pre-Boil Wort Size:");
        // A boil that takes the whole wort has no pre-boil size: 0.
        page_.Field(75, "RIGHT", Format("%8.2f", f.computable ? N(GallonsToDisplay(f.preBoilGallons, live_)) : 0.0));
        page_.Desc(150, "LEFT", HtmlMarkup(Pick(kVolumes, units_)));
        page_.Desc(75, "RIGHT", Filler());

        rows.Next();
        // Gravity is points over 1000 plus 1, so 48 points gives 1.048. When it cannot be
        // computed, it shows 1.000 and its Plato value.
        const float sg = 1.0f + (f.computable ? f.preBoilPoints : 0.0f) / 1000.0f;
        page_.Desc(180, nullptr, "Pre-Boil Gravity:");
        page_.Field(75, "RIGHT", Format("%8.*f", SgDecimals(live_), N(sg)));
        page_.Desc(150, "LEFT", HtmlMarkup("&nbsp;SG"));
        page_.Field(75, "LEFT", Format("%0.*f  Plato", PlatoDecimals(live_), N(SgToPlato(sg))));
        rows.End();
        w_.WriteHtmlBreaks(2);
    }

    void SimpleMash()
    {
        // No extra rows are hooked in, and the rests table leaves out the dough-in row.
        page_.SimpleMashTable(nullptr, nullptr);
        page_.SimpleMashRests(false);
        static constexpr HtmlUnitTexts kVolumes = {"Total Mash Volume Gal: %0.2f - Dough-In Infusion Only",
                                                   "Total Mash Volume bbl: %0.2f - Dough-In Infusion Only",
                                                   "Total Mash Volume L: %0.2f - Dough-In Infusion Only",
                                                   "Total Mash Volume hL: %0.2f - Dough-In Infusion Only"};
        // The volume counts only the mashed grain and the dough-in water, which is what the
        // label's "Dough-In Infusion Only" means.
        const float volume = MashVolume(r_.mashedGrainWeight, r_.simpleMash.doughInWater, live_);
        page_.TextLine(Format(Pick(kVolumes, units_), N(ReportVolume(volume, units_))), 1);
        page_.TemperatureUnitLine(2);
    }

    const RecipeReportSources& s_;
    const RecipeHtmlSources& html_;
    CurrentRecipe& r_;
    const LiveSettings& live_;
    const ReportUnits units_;
    RecipeHtmlPage page_;
    HtmlWriter& w_;
    RecipeHtmlResult result_;
};

}  // namespace

// A fresh export object per call, so the page, its pending images and the result start empty each
// time.
RecipeHtmlResult ExportRecipeHtml(const RecipeReportSources& sources, const RecipeChartSources& charts,
                                  const RecipeHtmlSources& html, uint8_t origin, const std::string& path)
{
    return RecipeHtmlExport(sources, charts, html).Write(origin, path);
}

}  // namespace kettrel
