/*
 * Writes the recipe's text report by running the shared RecipeReportSections in the recipe report
 * variant. The name and heading come first, then the optional and fixed sections in their set
 * order, each optional one by its print option. WriteRecipeTextReport opens the ReportText, writes
 * only when it is ready and hands back its Finish result.
 */
#include "reports/recipe_text_report.h"

#include <string>
#include <string_view>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/system_files.h"
#include "reports/recipe_report_sections.h"
#include "reports/recipe_report_values.h"
#include "reports/report_text.h"

namespace kettrel {

namespace {

void WriteSections(const RecipeReportSources& s, uint8_t origin, ReportText& out)
{
    const auto option = [&](RecipePrintOption o) { return s.options.options[o] != 0; };
    CurrentRecipe& r = s.recipe;
    RecipeReportSections sections(r, s.grainBill, s.live, s.grainListView, s.hopBitternessView,
                                  RecipeSectionsFor::RecipeReport, out);
    const std::string_view name = TextOf(r.name);
    // A recipe with an empty name gets no name line.
    if (!name.empty())
        out.Line("%s\n\n", Literal(name).c_str());
    out.Text(origin == kReportFromSessionRecipePage ? "A Kettrel Brewing Session - Recipe Details Report\n\n"
                                                    : "A Kettrel Recipe Report\n\n");
    if (option(kRecipeStyleGuidelines))
        sections.Style();
    // Specifics has no print option and is always written.
    sections.Specifics();
    if (option(kRecipePreBoilSpecifics))
        sections.PreBoil(ReportPreBoil(r, s.live, s.evaporationRate));
    if (option(kRecipeFormulaSpecifics))
        sections.Formulas();
    sections.IngredientsWaterAndMash(option(kRecipeWaterProfile), ReportMashForm(r, s.options));
    if (option(kRecipeNotesAndAwards))
        sections.NotesAndAwards();
}

}  // namespace

bool WriteRecipeTextReport(const RecipeReportSources& sources, uint8_t origin, const std::string& path,
                           uint8_t destination, Clipboard* clipboard, Prompts& prompts)
{
    ReportText out(destination, path, clipboard, prompts);
    // When the target cannot be had, nothing is written and the result is false.
    if (!out.Ready())
        return false;
    WriteSections(sources, origin, out);
    return out.Finish();
}

}  // namespace kettrel
