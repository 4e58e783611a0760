// The recipe outputs' command over the program state and the Qt dialogs.

#include "reports/recipe_output_window.h"

#include "base/text_encoding.h"
#include "platform/qimage_canvas.h"
#include "platform/window_context.h"
#include "recipe/recipe_recompute.h"
#include "reports/competition_form_printout.h"
#include "reports/competition_form_text.h"
#include "reports/competition_labels.h"
#include "reports/recipe_html_export.h"
#include "reports/recipe_output.h"
#include "reports/recipe_printout.h"
#include "reports/recipe_print_options_dialog.h"
#include "reports/report_output_window.h"
#include "shell/jpg_reminder_dialog.h"
#include "shell/program_state.h"

namespace kettrel {

// Builds the command's parts, dialogs and writers from the program state. Every lambda captures
// locals by reference, which works only because PrintOrExportRecipe runs them all before this
// function returns.
void RunRecipePrintOrExport(const WindowContext& context, uint8_t origin)
{
    ProgramState& state = context.state;
    // The printer chooser is owned here and lent as a reference to parts, formPorts and the labels
    // printout, so it lives exactly as long as the command.
    const std::unique_ptr<PrinterChooser> printers = context.PrintersOver(context.owner);
    // parts holds a reference to state.mashJpgStem, so the stem set when the HTML path is chosen
    // is the same one the HTML writer later reads.
    RecipeOutputParts parts{
        RecipeReportSources{state.recipe, state.grainBillValues, state.recipePrintOptions, state.liveSettings,
                            state.recipeWindow.grainListView, state.recipeWindow.hopBitternessView,
                            state.defaultWaterUsage.evaporationRate},
        state,
        context.prompts,
        context.clipboard,
        state.printState,
        *printers,
        state.liveSettings.printScale,
        state.mashJpgStem};
    // The mashable-grain check runs when the dialog opens, so it reflects the recipe at that
    // moment.
    WindowOutputDialogs dialogs(context, [&context, &state] {
        return RunRecipePrintOptionsDialog(context, state.recipePrintOptions,
                                           HasMashableGrain(state.recipe, state.recipe.grainCount));
    });
    const RecipeChartSources charts{state.mash.charts.options, state.colorTable};
    RecipeOutputWriters writers;
    writers.printout = [&](uint8_t from) { PrintRecipe(parts.sources, charts, state.printState, from); };
    // The HTML sources are built per call, with a hidden window of the requested size for each
    // chart image.
    writers.html = [&](uint8_t from, const std::string& path) {
        const RecipeHtmlSources html{state.currentHtmlTheme,
                                     state.settingsBlock,
                                     state.session,
                                     state.competitionSettings,
                                     state.competitionEntry,
                                     state.mashJpgStem,
                                     state.liveSettings.jpgQuality,
                                     [](CanvasSize size) { return std::make_unique<HiddenSurfaceWindow>(size); },
                                     context.prompts};
        const RecipeHtmlResult result = ExportRecipeHtml(parts.sources, charts, html, from, path);
        // The image's name as the file system spells it, shown in the program's characters.
        if (result.RemindOfChartImage())
            RemindOfMashChartImage(context, Utf8ToCp1252(result.mashJpgName));
    };
    const CompetitionSources competition{state.competitionEntry, state.competitionSettings, state.settingsBlock,
                                         state.session};
    const FormPrintPorts formPorts{state.printState, *printers, state.liveSettings.printScale};
    // Every labels writer gets the same LabelsOf, with false and the calling origin.
    const auto labels = [](uint8_t from) { return LabelsOf{false, from}; };
    writers.competitionFormText = [&](uint8_t from, const std::string& path, uint8_t destination) {
        WriteRecipeCompetitionFormText(parts.sources, competition, from, path, destination, context.clipboard,
                                       context.prompts);
    };
    writers.printCompetitionForm = [&](uint8_t from) {
        PrintRecipeCompetitionForm(parts.sources, charts, competition, formPorts, from);
    };
    writers.competitionLabelsText = [&](uint8_t from, const std::string& path, uint8_t destination) {
        WriteCompetitionLabelsText(state.recipe, competition, labels(from), path, destination, context.clipboard,
                                   context.prompts);
    };
    writers.labelsHtml = [&](uint8_t from, const std::string& path) {
        WriteCompetitionLabelsHtml(state.recipe, competition, state.currentHtmlTheme, labels(from), path,
                                   context.prompts);
    };
    writers.printCompetitionLabels = [&](uint8_t from) {
        PrintCompetitionLabels(state.recipe, competition, labels(from), state.printState, *printers,
                               state.liveSettings.printScale);
    };
    // The origin passed in, 0 for the recipe window or 1 for the session page, reaches every
    // writer through the bound writers.
    PrintOrExportRecipe(parts, dialogs, writers, origin);
}

}  // namespace kettrel
