// The recipe outputs' command over the program state and the Qt dialogs.

#include "reports/recipe_output_window.h"

#include "platform/window_context.h"
#include "recipe/recipe_recompute.h"
#include "reports/recipe_output.h"
#include "reports/recipe_print_options_dialog.h"
#include "reports/report_output_window.h"
#include "shell/program_state.h"

namespace kettrel {

void RunRecipePrintOrExport(const WindowContext& context, uint8_t origin)
{
    ProgramState& state = context.state;
    const std::unique_ptr<PrinterChooser> printers = context.PrintersOver(context.owner);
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
    WindowOutputDialogs dialogs(context, [&context, &state](const ReportOutputsAvailable& available) {
        return RunRecipePrintOptionsDialog(context, state.recipePrintOptions,
                                           HasMashableGrain(state.recipe, state.recipe.grainCount), available);
    });
    // The recipe printout, the HTML page and the competition outputs come
    // with their writers.
    const RecipeOutputWriters writers;
    PrintOrExportRecipe(parts, dialogs, writers, origin);
}

}  // namespace kettrel
