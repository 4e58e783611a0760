/*
 * Runs the session's Print / Export command. If the print options dialog is cancelled, nothing
 * else happens. Otherwise it first brings the mash water totals and the recipe's original gravity
 * up to date. It then passes a SessionDocument, the chosen output and the graph scale to the
 * shared writer. SessionDocument supplies the proposed text and HTML names. When an HTML path is
 * chosen, it stores the two chart image stems in the caller's parts, so the page writer reads
 * stems that follow that path.
 */
#include "reports/session_output.h"

#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/system_files.h"
#include "reports/report_file_names.h"
#include "session/session_figures.h"

namespace kettrel {

namespace {

// The session's names and its two chart images.
class SessionDocument final : public ReportOutputDocument {
public:
    explicit SessionDocument(SessionOutputParts& parts) : parts_(parts) {}

    std::string ProposedTextName(ReportKind kind) const override
    {
        return ProposedSessionTextName(kind, parts_.recipe, parts_.session, parts_.settings);
    }
    std::string ProposedHtmlName(ReportKind kind) const override
    {
        return ProposedSessionHtmlName(kind, parts_.recipe, parts_.session, parts_.settings);
    }
    void HtmlPathChosen(ReportKind, const std::string& path) override
    {
        // The stems go into strings the parts refer to, not into the document, so they outlive
        // this call and stay for later commands.
        parts_.mashJpgStem = ChartImageStem(path, "_mash");
        parts_.waterJpgStem = ChartImageStem(path, "_water");
    }

private:
    SessionOutputParts& parts_;
};

}  // namespace

void PrintOrExportSession(SessionOutputParts& parts, ReportOutputDialogs& dialogs,
                          const ReportOutputWriters& writers)
{
    if (!dialogs.RunPrintOptions())
        return;
    // Every output reads the water needed for the mash as it now stands and
    // the grain bill's gravity.
    CurrentRecipe& recipe = parts.recipe;
    // Both figures are refreshed before any writer runs, so the text report, printout and page all
    // read the same water totals and gravity.
    ComputeMashWaterTotals(recipe, parts.session, parts.mashWorkingCopy, recipe.mash.doughInWater);
    UpdateRecipeOriginalGravity(recipe, parts.grainBill, parts.live, recipe.grainCount);

    SessionDocument document(parts);
    WriteChosenOutput(parts.ports, dialogs, document, writers, OutputChoiceOf(parts.options),
                      parts.options.graphScale);
}

bool SessionOutputReadsStock(const SessionPrintOptions& options)
{
    // True only for the report kind with the inventory analysis option set. Competition forms and
    // labels give false even when that option is on.
    return KindOf(OutputChoiceOf(options)) == ReportKind::Report && options.options[kSessionInventoryAnalysis] != 0;
}

}  // namespace kettrel
