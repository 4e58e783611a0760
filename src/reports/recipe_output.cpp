/*
 * Runs the recipe Print / Export command. It binds the writers handed in, replaces the text writer
 * with its own and asks for the print options. It then passes a RecipeDocument to
 * WriteChosenOutput. The document proposes file names from the recipe name and, once an HTML path
 * is chosen, sets the shared mash chart stem.
 */
#include "reports/recipe_output.h"

#include "model/current_recipe.h"
#include "recipe/recipe_recompute.h"
#include "reports/report_file_names.h"
#include "reports/report_text.h"

namespace kettrel {

namespace {

// The recipe's names and its one chart image.
class RecipeDocument final : public ReportOutputDocument {
public:
    explicit RecipeDocument(RecipeOutputParts& parts) : parts_(parts), name_(TextOf(parts.sources.recipe.name)) {}

    std::string ProposedTextName(ReportKind kind) const override { return ProposedRecipeTextName(kind, name_); }
    std::string ProposedHtmlName(ReportKind kind) const override { return ProposedRecipeHtmlName(kind, name_); }
    void HtmlPathChosen(ReportKind kind, const std::string& path) override
    {
        const CurrentRecipe& recipe = parts_.sources.recipe;
        // The stem changes only for a report with the chart option on and mashable grain;
        // otherwise it keeps its earlier value.
        if (kind == ReportKind::Report && parts_.sources.options.options[kRecipeMashGraph] != 0 &&
            HasMashableGrain(recipe, recipe.grainCount))
            parts_.mashJpgStem = ChartImageStem(path, "_mash");
    }

private:
    RecipeOutputParts& parts_;
    const std::string name_;
};

}  // namespace

void PrintOrExportRecipe(RecipeOutputParts& parts, ReportOutputDialogs& dialogs, const RecipeOutputWriters& writers,
                         uint8_t origin)
{
    ReportOutputWriters bound = BindOutputWriters(writers, origin);
    // The lambda captures parts by reference, so it must not outlive this call.
    bound.text = [&parts, origin](const std::string& path, uint8_t destination) {
        WriteRecipeTextReport(parts.sources, origin, path, destination, parts.clipboard, parts.prompts);
    };
    // A cancelled options dialog ends the command with no output and no message.
    if (!dialogs.RunPrintOptions())
        return;
    ReportOutputPorts ports{parts.folders, parts.prompts, parts.print, parts.printers, parts.printingScale};
    RecipeDocument document(parts);
    const RecipePrintOptions& options = parts.sources.options;
    // The output choice and graph scale are read after the dialog, so the user's edits take
    // effect.
    WriteChosenOutput(ports, dialogs, document, bound, OutputChoiceOf(options), options.graphScale);
}

}  // namespace kettrel
