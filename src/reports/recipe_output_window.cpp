// The recipe outputs' command over the program state and the Qt dialogs.

#include "reports/recipe_output_window.h"

#include "platform/window_context.h"
#include "recipe/competition_entry_dialog.h"
#include "recipe/recipe_recompute.h"
#include "reports/recipe_output.h"
#include "reports/recipe_print_options_dialog.h"
#include "shell/program_state.h"

namespace kettrel {

namespace {

class OutputDialogs final : public ReportOutputDialogs {
public:
    explicit OutputDialogs(const WindowContext& context) : context_(context) {}

    bool RunPrintOptions(const ReportOutputsAvailable& available) override
    {
        ProgramState& state = context_.state;
        return RunRecipePrintOptionsDialog(context_, state.recipePrintOptions,
                                           HasMashableGrain(state.recipe, state.recipe.grainCount),
                                           available) == 1;
    }
    bool RunCompetitionDetails(CompetitionDialogMode mode) override
    {
        return RunCompetitionEntryDialog(context_, mode) == 1;
    }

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
