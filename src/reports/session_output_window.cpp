// The session's Print / Export command over the program state and the Qt
// dialogs.

#include "reports/session_output_window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/text_encoding.h"
#include "platform/qimage_canvas.h"
#include "platform/window_context.h"
#include "reports/competition_form_printout.h"
#include "reports/competition_form_text.h"
#include "reports/competition_labels.h"
#include "reports/report_output_window.h"
#include "reports/session_html_export.h"
#include "reports/session_output.h"
#include "reports/session_printout.h"
#include "reports/session_text_report.h"
#include "session/session_print_options_dialog.h"
#include "shell/jpg_reminder_dialog.h"
#include "shell/program_state.h"

namespace kettrel {

namespace {

// The session's writers, each over the context of the command.
struct SessionOutputTable {
    // Every slot starts null. kSessionOutputs fills all eight, and BindOutputWriters ties them to
    // the command's context. The text writers also take the destination byte, which they pass on
    // unchanged.
    void (*text)(const WindowContext&, const std::string& path, uint8_t destination) = nullptr;
    void (*printout)(const WindowContext&) = nullptr;
    void (*html)(const WindowContext&, const std::string& path) = nullptr;
    void (*labelsHtml)(const WindowContext&, const std::string& path) = nullptr;
    void (*competitionFormText)(const WindowContext&, const std::string& path, uint8_t destination) = nullptr;
    void (*competitionLabelsText)(const WindowContext&, const std::string& path, uint8_t destination) = nullptr;
    void (*printCompetitionForm)(const WindowContext&) = nullptr;
    void (*printCompetitionLabels)(const WindowContext&) = nullptr;
};

// What a session output reads, with the ingredient tables the inventory
// analysis compares with.
SessionReportSources SessionSourcesOf(ProgramState& state, const std::optional<InventoryTables>& tables)
{
    // Without loaded tables the stock is a default-constructed InventoryStock. Outputs that do not
    // read stock therefore still get a stock value to hold.
    return SessionReportSources{state.recipe,
                                state.session,
                                state.grainBillValues,
                                state.sessionPrintOptions,
                                state.liveSettings,
                                state.recipeWindow.grainListView,
                                state.recipeWindow.hopBitternessView,
                                state.waterNeededResults,
                                state.mash.simpleMashWorkingCopy,
                                tables ? tables->Stock() : InventoryStock{}};
}

// The session report's sources over the program state, with the ingredient
// tables the inventory analysis reads: the databases as stored, loaded for
// this report alone, so no window's tables change. An output that reads no
// stock loads nothing.
template <class Write>
void WithSessionSources(const WindowContext& context, const Write& write)
{
    ProgramState& state = context.state;
    // The optional lives on this frame, so any loaded tables last exactly as long as the write
    // call and are released when it returns.
    std::optional<InventoryTables> tables;
    // The databases are loaded only when the chosen output is the report with its inventory
    // analysis. In every other case the tables stay empty.
    if (SessionOutputReadsStock(state.sessionPrintOptions))
        tables.emplace(state.recipe, state.programFolder, state.databaseProblemsReported, context.prompts);
    write(SessionSourcesOf(state, tables));
}

// The session report to a text file or the clipboard.
void WriteSessionText(const WindowContext& context, const std::string& path, uint8_t destination)
{
    WithSessionSources(context, [&](const SessionReportSources& sources) {
        // The destination, clipboard and prompts pass straight through; this writer only supplies
        // the sources with their stock.
        WriteSessionTextReport(sources, path, destination, context.clipboard, context.prompts);
    });
}

// The session printout, inside the job the command has begun.
void PrintSessionReport(const WindowContext& context)
{
    ProgramState& state = context.state;
    // The chart options and colour table come straight from the program state, not from the loaded
    // sources. The printout reads them by reference while it prints.
    const RecipeChartSources charts{state.mash.charts.options, state.colorTable};
    WithSessionSources(context, [&](const SessionReportSources& sources) {
        PrintSession(sources, charts, state.printState);
    });
}

// The session's page (or its entry form), its chart images beside it, then
// the reminder that they belong with it.
void WriteSessionHtmlPage(const WindowContext& context, const std::string& path)
{
    ProgramState& state = context.state;
    // The fields follow SessionHtmlSources in order. The stems are the ones HtmlPathChosen set
    // from the chosen path. The factory makes hidden surfaces, so the charts are drawn off screen.
    const SessionHtmlSources html{state.currentHtmlTheme,
                                  state.colorTable,
                                  state.competitionSettings,
                                  state.competitionEntry,
                                  state.mashJpgStem,
                                  state.waterJpgStem,
                                  state.liveSettings.jpgQuality,
                                  [](CanvasSize size) { return std::make_unique<HiddenSurfaceWindow>(size); },
                                  context.prompts};
    SessionHtmlResult result;
    // The result is copied out of the lambda. The reminder therefore runs after any stock tables
    // have been released.
    WithSessionSources(context,
                       [&](const SessionReportSources& sources) { result = WriteSessionHtml(sources, html, path); });
    // A chart counts only when the page was written, the chart was drawn and its image was saved.
    // When neither chart counts, no reminder is shown.
    const bool mash = result.MashChartWritten();
    const bool water = result.WaterChartWritten();
    // The images' names as the file system spells them, shown in the program's characters.
    if (mash || water)
        RemindOfChartImages(context, mash, water, Utf8ToCp1252(result.mashJpgName),
                            Utf8ToCp1252(result.waterJpgName));
}

// The competition outputs of the session.
CompetitionSources Competition(const ProgramState& state)
{
    // The form and the labels all read the same entry, competition settings, settings block and
    // session from the program state.
    return CompetitionSources{state.competitionEntry, state.competitionSettings, state.settingsBlock, state.session};
}

// One labels setting is shared by the session's label text, label page and label printout.
constexpr LabelsOf kSessionLabels{true, 0};

void WriteSessionFormText(const WindowContext& context, const std::string& path, uint8_t destination)
{
    WithSessionSources(context, [&](const SessionReportSources& sources) {
        // The form text goes through the session sources like the report does. The stock is loaded
        // only if SessionOutputReadsStock says the chosen output reads it.
        WriteSessionCompetitionFormText(sources, Competition(context.state), path, destination, context.clipboard,
                                        context.prompts);
    });
}

// The entry form is a print job of its own.
void PrintSessionForm(const WindowContext& context)
{
    ProgramState& state = context.state;
    // The form gets its own printer chooser over the owner window, because it is a print job of
    // its own. The chooser is released when this returns.
    const std::unique_ptr<PrinterChooser> printers = context.PrintersOver(context.owner);
    WithSessionSources(context, [&](const SessionReportSources& sources) {
        // The chart sources are built inline from the mash chart options and colour table, as the
        // session printout builds them.
        PrintSessionCompetitionForm(sources, RecipeChartSources{state.mash.charts.options, state.colorTable},
                                    Competition(state),
                                    FormPrintPorts{state.printState, *printers, state.liveSettings.printScale});
    });
}

void WriteSessionLabelsText(const WindowContext& context, const std::string& path, uint8_t destination)
{
    ProgramState& state = context.state;
    // The labels read the recipe and competition directly rather than the session sources, so no
    // ingredient stock is ever loaded here.
    WriteCompetitionLabelsText(state.recipe, Competition(state), kSessionLabels, path, destination,
                               context.clipboard, context.prompts);
}

void WriteSessionLabelsHtml(const WindowContext& context, const std::string& path)
{
    ProgramState& state = context.state;
    WriteCompetitionLabelsHtml(state.recipe, Competition(state), state.currentHtmlTheme, kSessionLabels, path,
                               context.prompts);
}

void PrintSessionLabels(const WindowContext& context)
{
    ProgramState& state = context.state;
    // As with the entry form, the labels print through a chooser made for this call alone.
    const std::unique_ptr<PrinterChooser> printers = context.PrintersOver(context.owner);
    PrintCompetitionLabels(state.recipe, Competition(state), kSessionLabels, state.printState, *printers,
                           state.liveSettings.printScale);
}

// Every output of the session's Print / Export command.
constexpr SessionOutputTable kSessionOutputs{.text = WriteSessionText,
                                             .printout = PrintSessionReport,
                                             .html = WriteSessionHtmlPage,
                                             .labelsHtml = WriteSessionLabelsHtml,
                                             .competitionFormText = WriteSessionFormText,
                                             .competitionLabelsText = WriteSessionLabelsText,
                                             .printCompetitionForm = PrintSessionForm,
                                             .printCompetitionLabels = PrintSessionLabels};

}  // namespace

void RunSessionPrintOrExport(const WindowContext& context)
{
    // Every writer of kSessionOutputs is bound to this context. std::cref keeps the context by
    // reference, so the bound writers are only valid while the context lives.
    RunSessionPrintOrExport(context, BindOutputWriters(kSessionOutputs, std::cref(context)));
}

void RunSessionPrintOrExport(const WindowContext& context, const ReportOutputWriters& writers)
{
    ProgramState& state = context.state;
    // This chooser backs the printer in the output ports for the whole command and is released
    // when the command ends.
    const std::unique_ptr<PrinterChooser> printers = context.PrintersOver(context.owner);
    // The parts hold references into the program state rather than copies. The recomputed water
    // totals, the gravity and the stems set by HtmlPathChosen therefore remain in the state
    // afterwards.
    SessionOutputParts parts{state.recipe,
                             state.session,
                             state.grainBillValues,
                             state.mash.simpleMashWorkingCopy,
                             state.sessionPrintOptions,
                             state.settingsBlock,
                             state.liveSettings,
                             ReportOutputPorts{state, context.prompts, state.printState, *printers,
                                               state.liveSettings.printScale},
                             state.mashJpgStem,
                             state.waterJpgStem};
    // The options dialog is wrapped so that PrintOrExportSession decides when it runs. If it is
    // cancelled, the command ends there.
    WindowOutputDialogs dialogs(context, [&context] { return RunSessionPrintOptionsDialog(context); });
    PrintOrExportSession(parts, dialogs, writers);
}

}  // namespace kettrel
