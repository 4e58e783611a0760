// The recipe outputs' command over the program state and the Qt dialogs.

#include "reports/recipe_output_window.h"

#include "platform/window_context.h"
#include "recipe/recipe_recompute.h"
#include "reports/recipe_output.h"
#include "reports/recipe_print_options_dialog.h"
#include "shell/program_state.h"

namespace kettrel {

namespace {

class OutputDialogs final : public RecipeOutputDialogs {
public:
    explicit OutputDialogs(const WindowContext& context) : context_(context) {}

    bool RunPrintOptions(const RecipeOutputsAvailable& available) override
    {
        ProgramState& state = context_.state;
        return RunRecipePrintOptionsDialog(context_, state.recipePrintOptions,
                                           HasMashableGrain(state.recipe, state.recipe.grainCount),
                                           available) == 1;
    }
    // The competition outputs are not in this build; their choices cannot
    // be made, so their dialog is never asked for.
    bool RunCompetitionDetails(uint8_t) override { return false; }

private:
    const WindowContext& context_;
};

}  // namespace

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
    OutputDialogs dialogs(context);
    // The recipe printout, the HTML page and the competition outputs come
    // with their writers.
    const RecipeOutputWriters writers;
    PrintOrExportRecipe(parts, dialogs, writers, origin);
}

}  // namespace kettrel
