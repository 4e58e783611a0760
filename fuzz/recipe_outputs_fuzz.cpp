// A recipe file (*.rec) decoded as Open reads it, brought up to date as the
// recipe window opens it, then sent through one output of its Print /
// Export, from the recipe window or the session's recipe page, as the input
// picks: the text report, the printout with its mash chart (and the mash
// details printout), the HTML page with its chart or as entry form, or the
// competition entry form and labels as text, page and printout. Every print
// job must come out whole and every page be written.
#include <cstddef>
#include <cstdint>
#include <span>

#include "document_outputs.h"
#include "mash/simple_mash.h"
#include "mash/step_mash.h"
#include "model/bitterness.h"
#include "model/document_files.h"
#include "model/grain_bill.h"
#include "output/printing.h"
#include "recipe/recipe_colour.h"
#include "recipe/recipe_recompute.h"
#include "reports/competition_form_printout.h"
#include "reports/competition_form_text.h"
#include "reports/competition_labels.h"
#include "reports/recipe_html_export.h"
#include "reports/recipe_printout.h"
#include "reports/recipe_text_report.h"
#include "reports/report_text.h"
#include "reports/session_detail_printouts.h"

using namespace kettrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::OutputVariant variant(data, size);
    const fuzz::FreshState fresh(variant);
    ProgramState& s = *fresh;
    CurrentRecipe& r = s.recipe;
    const LiveSettings& live = s.liveSettings;
    NewRecipe(r, s.recipeSnapshot, s.settingsBlock, live);
    if (!DecodeRecipeFile(std::span<const uint8_t>(data, size), r))
        return 0;
    r.filePath = fuzz::PagePath("fuzz.rec");
    r.documentOpenedFromFile = 1;

    // As the recipe window opens it.
    TotalGrainWeight(r);
    UpdateRecipeOriginalGravity(r, s.grainBillValues, live, r.grainCount);
    IbuRecipeTotal(r, 0, 1.0f + r.ogPoints / 1000.0f,
                   IbuRecipeContext{live, s.grainBillValues, s.ibuCalculatorState, s.ibuWorkFactors});
    (void)RecipeColour(r, live, r.grainCount);
    if (r.useStepMash != 0) {
        TotalMashGrainWeight(r);
        LoadSimpleMashWorkingCopy(r.simpleMash, s.mash, r.mash);
        RecalcRecipeMash(r, s.mash, live, RecipeMashOwner());
    }
    LoadSimpleMashWorkingCopy(r.simpleMash, s.mash, r.mash);
    RederiveMashWater(r, s.mash, s.session.spikes, live, RecipeMashOwner());

    s.recipePrintOptions = fuzz::EverySectionOn<RecipePrintOptions>(variant, kRecipeAsCompetitionForm,
                                                                     kRecipeAsCompetitionLabels, kRecipeFineTempLines);
    const uint8_t origin = variant.Bit(5) ? kReportFromSessionRecipePage : kReportFromRecipeWindow;
    const RecipeReportSources sources{r,
                                      s.grainBillValues,
                                      s.recipePrintOptions,
                                      live,
                                      s.recipeWindow.grainListView,
                                      s.recipeWindow.hopBitternessView,
                                      s.defaultWaterUsage.evaporationRate};
    const RecipeChartSources charts{s.mash.charts.options, s.colorTable};
    const CompetitionSources competition{s.competitionEntry, s.competitionSettings, s.settingsBlock, s.session};
    const LabelsOf labels{false, origin};
    fuzz::OutputPorts ports;

    const std::string page = fuzz::PagePath("recipe.html");
    const RecipeHtmlSources html{s.currentHtmlTheme,    s.settingsBlock,  s.session,
                                 s.competitionSettings, s.competitionEntry, s.mashJpgStem,
                                 live.jpgQuality,       fuzz::OutputPorts::ChartWindow, ports.prompts};
    switch (variant.Output(5)) {
    case 0:
        fuzz::RequireWritten(WriteRecipeTextReport(sources, origin, "", kReportToClipboard, &ports.clipboard, ports.prompts));
        fuzz::RequireWritten(
            WriteRecipeCompetitionFormText(sources, competition, origin, "", kReportToClipboard, &ports.clipboard, ports.prompts));
        fuzz::RequireWritten(
            WriteCompetitionLabelsText(r, competition, labels, "", kReportToClipboard, &ports.clipboard, ports.prompts));
        fuzz::RequireWritten(
            WriteCompetitionLabelsHtml(r, competition, s.currentHtmlTheme, labels, fuzz::PagePath("labels.html"), ports.prompts));
        break;
    case 1:
        // The printout inside the job the command begins, then the recipe's
        // simple mash page's own.
        PrintSetScale(s.printState, s.recipePrintOptions.graphScale);
        if (PrintBegin(s.printState, ports.printers) != 0) {
            PrintClearHeaders(s.printState);
            PrintRecipe(sources, charts, s.printState, origin);
        }
        PrintSetScale(s.printState, live.printScale);
        PrintMashDetails(s.printState, ports.printers, r, s.mash.simpleMashWorkingCopy, s.session,
                         kMashDetailsFromRecipe, live);
        break;
    case 2:
        fuzz::RequireWritten(ExportRecipeHtml(sources, charts, html, origin, page).written);
        break;
    case 3:
        s.recipePrintOptions.options[kRecipeAsCompetitionForm] = 1;
        fuzz::RequireWritten(ExportRecipeHtml(sources, charts, html, origin, page).written);
        break;
    default:
        PrintRecipeCompetitionForm(sources, charts, competition,
                                   FormPrintPorts{s.printState, ports.printers, live.printScale}, origin);
        PrintCompetitionLabels(r, competition, labels, s.printState, ports.printers, live.printScale);
        break;
    }

    ports.printers.RequireJobsEnded();
    return 0;
}
