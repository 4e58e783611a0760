#include "reports/recipe_output.h"

#include "base/text_encoding.h"
#include "model/current_recipe.h"
#include "model/file_dialogs.h"
#include "model/system_files.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "recipe/recipe_recompute.h"
#include "reports/report_file_names.h"
#include "reports/report_text.h"

namespace kettrel {

namespace {

ReportKind KindOf(const RecipePrintOptions& options)
{
    const bool form = options.options[kRecipeAsCompetitionForm] != 0;
    const bool labels = options.options[kRecipeAsCompetitionLabels] != 0;
    if (form && !labels)
        return ReportKind::CompetitionForm;
    if (labels)
        return ReportKind::CompetitionLabels;
    return ReportKind::Report;
}

// File names are the program's 8-bit texts; the file system's are UTF-8.
std::string SuggestedPath(const std::string& name)
{
    return Cp1252ToUtf8(name);
}

void WriteText(RecipeOutputParts& parts, const RecipeOutputWriters& writers, ReportKind kind, uint8_t origin,
               const std::string& path, uint8_t destination)
{
    switch (kind) {
    case ReportKind::Report:
        WriteRecipeTextReport(parts.sources, origin, path, destination, parts.clipboard);
        break;
    case ReportKind::CompetitionForm:
        if (writers.competitionFormText)
            writers.competitionFormText(origin, path, destination);
        break;
    case ReportKind::CompetitionLabels:
        if (writers.competitionLabelsText)
            writers.competitionLabelsText(origin, path, destination);
        break;
    }
}

void Html(RecipeOutputParts& parts, const RecipeOutputWriters& writers, ReportKind kind, uint8_t origin,
          const std::string& recipeName)
{
    const std::optional<std::string> path =
        SaveHtmlFileDialog(parts.folders, parts.prompts, SuggestedPath(ProposedRecipeHtmlName(kind, recipeName)));
    if (!path)
        return;
    const CurrentRecipe& recipe = parts.sources.recipe;
    if (kind == ReportKind::Report && parts.sources.options.options[kRecipeMashGraph] != 0 &&
        HasMashableGrain(recipe, recipe.grainCount))
        parts.mashJpgStem = ChartImageStem(*path, "_mash");
    if (kind == ReportKind::CompetitionLabels) {
        if (writers.labelsHtml)
            writers.labelsHtml(origin, *path);
    } else if (writers.html) {
        writers.html(origin, *path);
    }
}

void Printer(RecipeOutputParts& parts, const RecipeOutputWriters& writers, ReportKind kind, uint8_t origin)
{
    if (kind == ReportKind::CompetitionForm) {
        if (writers.printCompetitionForm)
            writers.printCompetitionForm(origin);
        return;
    }
    if (kind == ReportKind::CompetitionLabels) {
        if (writers.printCompetitionLabels)
            writers.printCompetitionLabels(origin);
        return;
    }
    PrintSetScale(parts.print, parts.sources.options.graphScale);
    if (writers.printout && PrintBegin(parts.print, parts.printers) != 0) {
        // Every job starts from cleared header lines.
        PrintClearHeaders(parts.print);
        writers.printout(origin);
    }
    PrintSetScale(parts.print, parts.printingScale);
}

}  // namespace

RecipeOutputsAvailable AvailableOutputs(const RecipeOutputWriters& writers)
{
    RecipeOutputsAvailable available;
    available.printer = static_cast<bool>(writers.printout);
    available.html = static_cast<bool>(writers.html);
    available.htmlThemes = available.html;
    available.competitionForm = writers.competitionFormText && writers.printCompetitionForm;
    available.competitionLabels =
        writers.competitionLabelsText && writers.labelsHtml && writers.printCompetitionLabels;
    return available;
}

void PrintOrExportRecipe(RecipeOutputParts& parts, RecipeOutputDialogs& dialogs, const RecipeOutputWriters& writers,
                         uint8_t origin)
{
    const RecipeOutputsAvailable available = AvailableOutputs(writers);
    if (!dialogs.RunPrintOptions(available))
        return;
    const RecipePrintOptions& options = parts.sources.options;
    const auto& o = options.options;
    const ReportKind kind = KindOf(options);
    if (kind == ReportKind::CompetitionForm &&
        (!available.competitionForm || !dialogs.RunCompetitionDetails(kCompetitionDialogForm)))
        return;
    if (kind == ReportKind::CompetitionLabels &&
        (!available.competitionLabels || !dialogs.RunCompetitionDetails(kCompetitionDialogLabels)))
        return;

    const std::string recipeName(TextOf(parts.sources.recipe.name));
    if (o[kRecipeExportToTextFile] != 0) {
        const std::optional<std::string> path = SaveTextFileDialog(
            parts.folders, parts.prompts, SuggestedPath(ProposedRecipeTextName(kind, recipeName)));
        if (path)
            WriteText(parts, writers, kind, origin, *path, kReportToFile);
    } else if (o[kRecipeCopyToClipboard] != 0) {
        WriteText(parts, writers, kind, origin, std::string(), kReportToClipboard);
    } else if (o[kRecipeExportToHtmlFile] != 0) {
        if (available.html)
            Html(parts, writers, kind, origin, recipeName);
    } else {
        Printer(parts, writers, kind, origin);
    }
}

}  // namespace kettrel
