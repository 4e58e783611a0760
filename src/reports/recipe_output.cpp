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
        if (kind == ReportKind::Report && parts_.sources.options.options[kRecipeMashGraph] != 0 &&
            HasMashableGrain(recipe, recipe.grainCount))
            parts_.mashJpgStem = ChartImageStem(path, "_mash");
    }

private:
    RecipeOutputParts& parts_;
    const std::string name_;
};

// The recipe's writers with the origin they are called from; the text
// report is always there.
ReportOutputWriters Bound(RecipeOutputParts& parts, const RecipeOutputWriters& w, uint8_t origin)
{
    ReportOutputWriters bound;
    bound.text = [&parts, origin](const std::string& path, uint8_t destination) {
        WriteRecipeTextReport(parts.sources, origin, path, destination, parts.clipboard);
    };
    if (w.printout)
        bound.printout = [&w, origin] { w.printout(origin); };
    if (w.html)
        bound.html = [&w, origin](const std::string& path) { w.html(origin, path); };
    if (w.labelsHtml)
        bound.labelsHtml = [&w, origin](const std::string& path) { w.labelsHtml(origin, path); };
    if (w.competitionFormText)
        bound.competitionFormText = [&w, origin](const std::string& path, uint8_t destination) {
            w.competitionFormText(origin, path, destination);
        };
    if (w.competitionLabelsText)
        bound.competitionLabelsText = [&w, origin](const std::string& path, uint8_t destination) {
            w.competitionLabelsText(origin, path, destination);
        };
    if (w.printCompetitionForm)
        bound.printCompetitionForm = [&w, origin] { w.printCompetitionForm(origin); };
    if (w.printCompetitionLabels)
        bound.printCompetitionLabels = [&w, origin] { w.printCompetitionLabels(origin); };
    return bound;
}

}  // namespace

void PrintOrExportRecipe(RecipeOutputParts& parts, ReportOutputDialogs& dialogs, const RecipeOutputWriters& writers,
                         uint8_t origin)
{
    const ReportOutputWriters bound = Bound(parts, writers, origin);
    if (!dialogs.RunPrintOptions(AvailableOutputs(bound)))
        return;
    ReportOutputPorts ports{parts.folders, parts.prompts, parts.print, parts.printers, parts.printingScale};
    RecipeDocument document(parts);
    const RecipePrintOptions& options = parts.sources.options;
    WriteChosenOutput(ports, dialogs, document, bound, OutputChoiceOf(options), options.graphScale);
}

}  // namespace kettrel
