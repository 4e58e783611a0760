// A session file (*.brw) decoded as Open reads it, brought up to date as the
// session window opens it, then sent through one of its outputs, as the
// input picks: the text report, the printout with its mash and water charts,
// the HTML page with its charts or as entry form, the competition entry form
// and labels as text, page and printout, or the printouts of the session's
// pages. Every print job must come out whole and every page be written.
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
#include "reports/competition_form_printout.h"
#include "reports/competition_form_text.h"
#include "reports/competition_labels.h"
#include "reports/report_text.h"
#include "reports/session_analysis_printouts.h"
#include "reports/session_detail_printouts.h"
#include "reports/session_html_export.h"
#include "reports/session_printout.h"
#include "reports/session_text_report.h"
#include "session/session_figures.h"

using namespace kettrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::OutputVariant variant(data, size);
    const fuzz::FreshState fresh(variant);
    ProgramState& s = *fresh;
    CurrentRecipe& r = s.recipe;
    CurrentSession& session = s.session;
    const LiveSettings& live = s.liveSettings;
    NewSession(r, s.recipeSnapshot, session, s.sessionSnapshot, s.settingsBlock, live);
    if (!DecodeSessionFile(std::span<const uint8_t>(data, size), r, session, s.settingsBlock))
        return 0;
    session.filePath = fuzz::PagePath("fuzz.brw");
    r.documentOpenedFromFile = 1;

    // As the session window opens it.
    UpdateRecipeOriginalGravity(r, s.grainBillValues, live, r.grainCount);
    IbuRecipeTotal(r, 0, 1.0f + r.ogPoints / 1000.0f,
                   IbuRecipeContext{live, s.grainBillValues, s.ibuCalculatorState, s.ibuWorkFactors});
    TotalMashGrainWeight(r);
    LoadSimpleMashWorkingCopy(r.simpleMash, s.mash, r.mash);
    RecalcRecipeMash(r, s.mash, live, RecipeMashOwner());
    // As Print / Export does before any output.
    ComputeMashWaterTotals(r, session, s.mash.simpleMashWorkingCopy, r.mash.doughInWater);
    UpdateRecipeOriginalGravity(r, s.grainBillValues, live, r.grainCount);

    s.sessionPrintOptions = fuzz::EverySectionOn<SessionPrintOptions>(variant, kSessionAsCompetitionForm,
                                                                       kSessionAsCompetitionLabels,
                                                                       kSessionFineTempLines);
    s.sessionPrintOptions.labelsLayoutInUse = variant.Bit(5);
    const SessionReportSources sources{r,
                                       session,
                                       s.grainBillValues,
                                       s.sessionPrintOptions,
                                       live,
                                       s.recipeWindow.grainListView,
                                       s.recipeWindow.hopBitternessView,
                                       s.waterNeededResults,
                                       s.mash.simpleMashWorkingCopy,
                                       InventoryStock{}};
    const RecipeChartSources charts{s.mash.charts.options, s.colorTable};
    const CompetitionSources competition{s.competitionEntry, s.competitionSettings, s.settingsBlock, session};
    constexpr LabelsOf kSessionLabels{true, 0};
    fuzz::OutputPorts ports;

    const std::string page = fuzz::PagePath("session.html");
    const SessionHtmlSources html{s.currentHtmlTheme, s.colorTable,   s.competitionSettings,
                                  s.competitionEntry, s.mashJpgStem,  s.waterJpgStem,
                                  live.jpgQuality,    fuzz::OutputPorts::ChartWindow,
                                  ports.prompts};
    switch (variant.Output(6)) {
    case 0:
        fuzz::RequireWritten(WriteSessionTextReport(sources, "", kReportToClipboard, &ports.clipboard, ports.prompts));
        fuzz::RequireWritten(
            WriteSessionCompetitionFormText(sources, competition, "", kReportToClipboard, &ports.clipboard, ports.prompts));
        fuzz::RequireWritten(
            WriteCompetitionLabelsText(r, competition, kSessionLabels, "", kReportToClipboard, &ports.clipboard, ports.prompts));
        fuzz::RequireWritten(WriteCompetitionLabelsHtml(r, competition, s.currentHtmlTheme, kSessionLabels,
                                                        fuzz::PagePath("labels.html"), ports.prompts));
        break;
    case 1:
        // The printout inside the job the command begins.
        PrintSetScale(s.printState, s.sessionPrintOptions.graphScale);
        if (PrintBegin(s.printState, ports.printers) != 0) {
            PrintClearHeaders(s.printState);
            PrintSession(sources, charts, s.printState);
        }
        PrintSetScale(s.printState, live.printScale);
        break;
    case 2:
        fuzz::RequireWritten(WriteSessionHtml(sources, html, page).written);
        break;
    case 3:
        s.sessionPrintOptions.options[kSessionAsCompetitionForm] = 1;
        fuzz::RequireWritten(WriteSessionHtml(sources, html, page).written);
        break;
    case 4:
        PrintSessionCompetitionForm(sources, charts, competition,
                                    FormPrintPorts{s.printState, ports.printers, live.printScale});
        PrintCompetitionLabels(r, competition, kSessionLabels, s.printState, ports.printers, live.printScale);
        break;
    default:
        // The session pages' own printouts.
        PrintFermentationDetails(s.printState, ports.printers, r, session, session.fermentation, live);
        PrintBottlingDetails(s.printState, ports.printers, r, session, session.bottling, live);
        PrintSessionNotes(s.printState, ports.printers, r, session, session.notes, live);
        PrintMashDetails(s.printState, ports.printers, r, s.mash.simpleMashWorkingCopy, session,
                         kMashDetailsFromSession, live);
        PrintSessionInventory(s.printState, ports.printers, r, session, InventoryStock{}, live);
        PrintMashEfficiency(s.printState, ports.printers, r, session, s.waterNeededResults, live);
        break;
    }

    ports.printers.RequireJobsEnded();
    return 0;
}
