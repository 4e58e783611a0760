/*
 * Checks PrintOrExportSession, the command that asks for the session's output options, then for
 * any competition details, a file name or a printer, and hands the work to one writer. Every
 * writer in the fixture is a lambda that records a call string and, at that moment, the session's
 * mash water, so a test can see which output was chosen and whether the figures were brought up to
 * date first. Run packs the fixture's fields into SessionOutputParts and sets the scripted options
 * dialog to apply a ReportOutputChoice. The fixture lives for a whole test, so several runs in one
 * test share the options, stems, prompts and call log. One more test checks
 * SessionOutputReadsStock on its own.
 */
#include "reports/session_output.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "mash/mash_state.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "reports/report_file_names.h"
#include "reports/report_text.h"
#include "support/recipe_builders.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"
#include "support/scripted_output_dialogs.h"
#include "support/scripted_prompts.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::RecordingPrinterChooser;
using testing::ScriptedPrompts;
using ScriptedOutputDialogs = testing::ScriptedOutputDialogs<SessionPrintOptions>;

// Every flag gets written, 0 as well as 1, because the options object outlives each run and a flag
// left on by an earlier run would change which writer is picked.
void Choose(SessionPrintOptions& o, const ReportOutputChoice& chosen)
{
    o.options[kSessionExportToTextFile] = chosen.textFile ? 1 : 0;
    o.options[kSessionCopyToClipboard] = chosen.clipboard ? 1 : 0;
    o.options[kSessionExportToHtmlFile] = chosen.htmlFile ? 1 : 0;
    o.options[kSessionAsCompetitionForm] = chosen.competitionForm ? 1 : 0;
    o.options[kSessionAsCompetitionLabels] = chosen.competitionLabels ? 1 : 0;
}

// Any value other than kReportToFile reads as the clipboard; clipboard writers get an empty path,
// which is why their call strings end in a blank.
std::string Destination(uint8_t destination)
{
    return destination == kReportToFile ? "file" : "clipboard";
}

// A session of "Pale Ale" brewed on 7 March 2005, with every writer
// scripted to note its call.
class SessionOutputTest : public ::testing::Test {
protected:
    // One grain of 10 lb and 12 quarts of dough-in water give figures small enough to check by
    // hand; with dateFormat 0 the brew date is written "03-07-2005".
    SessionOutputTest()
    {
        live = testing::UsHomeSettings();
        SetText(recipe.name, "Pale Ale");
        recipe.recipeType = kRecipeAllGrain;
        recipe.batchSize = 5.0f;
        recipe.wortSize = 5.0f;
        recipe.efficiency = 0.75f;
        recipe.grainCount = 1;
        recipe.grains[0] = testing::MakeGrain("Pale Malt", "UK", 10.0f);
        recipe.mash.doughInWater = 12.0f;
        session.brewDay = 7;
        session.brewMonth = 3;
        session.brewYear = 2005;
        settings.dateFormat = 0;
        settings.nameBeforeDate = 0;
        live.printScale = 1.0f;

        writers.text = [this](const std::string& path, uint8_t d) { Note("report " + Destination(d) + " " + path); };
        // Records the scale in force while printing, then sends a one-page document through the
        // print state so the recording chooser has a page to count.
        writers.printout = [this] {
            Note("report printout");
            scales.push_back(print.printScale);
            PrintStartDocument(print);
            PrintTabbedLine(print, "session");
            PrintNewPage(print);
            PrintEndDocument(print);
            PrintEnd(print);
        };
        writers.html = [this](const std::string& path) { Note("page " + path); };
        writers.labelsHtml = [this](const std::string& path) { Note("labels page " + path); };
        writers.competitionFormText = [this](const std::string& path, uint8_t d) {
            Note("form " + Destination(d) + " " + path);
        };
        writers.competitionLabelsText = [this](const std::string& path, uint8_t d) {
            Note("labels " + Destination(d) + " " + path);
        };
        writers.printCompetitionForm = [this] { Note("form printout"); };
        writers.printCompetitionLabels = [this] { Note("labels printout"); };
    }

    // The mash water is logged beside each call so a test can tell whether it had been worked out
    // before the writer ran.
    void Note(const std::string& call)
    {
        calls.push_back(call);
        mashWaterSeen.push_back(session.waterUsage.mashWater);
    }

    // The choice is applied only when the scripted options dialog is shown, so a cancelled dialog
    // leaves the options as they were.
    void Run(const ReportOutputChoice& chosen)
    {
        dialogs.choose = [chosen](SessionPrintOptions& o) { Choose(o, chosen); };
        SessionOutputParts parts{recipe,
                                 session,
                                 grainBill,
                                 mash,
                                 options,
                                 settings,
                                 live,
                                 ReportOutputPorts{folders, prompts, print, printers, live.printScale},
                                 mashJpgStem,
                                 waterJpgStem};
        PrintOrExportSession(parts, dialogs, writers);
    }

    CurrentRecipe recipe;
    CurrentSession session;
    GrainBillValues grainBill;
    SimpleMashSchedule mash;
    SessionPrintOptions options;
    SettingsBlock settings;
    LiveSettings live;
    ProgramFolders folders;
    ScriptedPrompts prompts;
    PrintState print;
    RecordingPrinterChooser printers;
    // These start as names no run would produce, so a test can see whether the command replaced
    // them.
    std::string mashJpgStem = "earlier_mash";
    std::string waterJpgStem = "earlier_water";
    ReportOutputWriters writers;
    ScriptedOutputDialogs dialogs{options};
    std::vector<std::string> calls;
    std::vector<float> mashWaterSeen;
    std::vector<float> scales;
};

TEST_F(SessionOutputTest, CancelledOptionsWriteAndRecomputeNothing)
{
    // The options dialog is cancelled, so nothing may be worked out: mash water and OG points stay
    // at their zero defaults.
    dialogs.optionsOk = false;
    Run({.textFile = true});
    EXPECT_EQ(dialogs.optionDialogs, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(prompts.fileRequests.empty());
    EXPECT_EQ(session.waterUsage.mashWater, 0.0f);
    EXPECT_EQ(recipe.ogPoints, 0.0f);
}

TEST_F(SessionOutputTest, TheWaterAndGrainFiguresAreBroughtUpToDateBeforeTheOutput)
{
    Run({.clipboard = true});
    ASSERT_EQ(calls, std::vector<std::string>{"report clipboard "});
    // 12 quarts of dough-in water on 10 lb of grain.
    EXPECT_EQ(mashWaterSeen, std::vector<float>{3.0f});
    EXPECT_FLOAT_EQ(session.waterUsage.mashRatio, 1.2f);
    EXPECT_FLOAT_EQ(session.waterUsage.grainWeight, 10.0f);
    EXPECT_GT(recipe.ogPoints, 0.0f);
    EXPECT_TRUE(prompts.fileRequests.empty());
}

// Date format 0 gives MM-DD-YYYY, 1 gives YYYY-MM-DD and 2 gives DD-Mon-YYYY; nameBeforeDate puts
// the name first, and the form and the labels add "Comp_" and "CompL_". In the page's proposal,
// blanks and "?" and "*" become "_". An answer that already ends in ".txt" still gets ".html"
// added for a page.
TEST_F(SessionOutputTest, FilesAreProposedUnderTheDateAndTheRecipeName)
{
    const struct {
        ReportOutputChoice chosen;
        uint8_t dateFormat;
        uint8_t nameBeforeDate;
        const char* name;
        const char* proposed;
        const char* extension;
        const char* call;
    } cases[] = {
        {{.textFile = true}, 0, 0, "Pale Ale", "03-07-2005_Pale Ale", "txt", "report file /x/a.txt"},
        {{.competitionForm = true, .textFile = true}, 0, 0, "Pale Ale", "Comp_03-07-2005_Pale Ale", "txt",
         "form file /x/a.txt"},
        {{.competitionLabels = true, .textFile = true}, 0, 0, "Pale Ale", "CompL_03-07-2005_Pale Ale", "txt",
         "labels file /x/a.txt"},
        {{.htmlFile = true}, 0, 0, "Pale Ale", "03-07-2005_Pale_Ale", "html", "page /x/a.txt.html"},
        {{.competitionForm = true, .htmlFile = true}, 0, 0, "Pale Ale", "Comp_03-07-2005_Pale_Ale", "html",
         "page /x/a.txt.html"},
        {{.competitionLabels = true, .htmlFile = true}, 0, 0, "Pale Ale", "CompL_03-07-2005_Pale_Ale", "html",
         "labels page /x/a.txt.html"},
        {{.textFile = true}, 0, 1, "Pale Ale", "Pale Ale_03-07-2005", "txt", "report file /x/a.txt"},
        {{.textFile = true}, 1, 0, "Pale Ale", "2005-03-07_Pale Ale", "txt", "report file /x/a.txt"},
        {{.textFile = true}, 2, 1, "Pale Ale", "Pale Ale_07-Mar-2005", "txt", "report file /x/a.txt"},
        {{.textFile = true}, 0, 0, "", "03-07-2005", "txt", "report file /x/a.txt"},
        // The text file's name reaches the dialog as it is; the page's is
        // made safe.
        {{.textFile = true}, 0, 0, "Why? *Not*", "03-07-2005_Why? *Not*", "txt", "report file /x/a.txt"},
        {{.htmlFile = true}, 0, 0, "Why? *Not*", "03-07-2005_Why___Not_", "html", "page /x/a.txt.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        settings.dateFormat = c.dateFormat;
        settings.nameBeforeDate = c.nameBeforeDate;
        SetText(recipe.name, c.name);
        // Everything is reset per case, so each case's single path answer and single file request
        // can be checked alone.
        calls.clear();
        prompts.fileRequests.clear();
        prompts.pathAnswers = {"/x/a.txt"};
        Run(c.chosen);
        ASSERT_EQ(prompts.fileRequests.size(), 1u);
        EXPECT_EQ(prompts.fileRequests[0].suggestedName, c.proposed);
        EXPECT_EQ(prompts.fileRequests[0].extension, c.extension);
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
    }
}

// A stem is the page's name with only its last extension removed, plus "_mash" or "_water":
// "beer.light.html" gives "beer.light_mash".
TEST_F(SessionOutputTest, ChartImagesAreNamedAfterThePageAndGoBesideIt)
{
    prompts.pathAnswers = {"/x/beer.light.html"};
    Run({.htmlFile = true});
    EXPECT_EQ(calls, std::vector<std::string>{"page /x/beer.light.html"});
    EXPECT_EQ(mashJpgStem, "beer.light_mash");
    EXPECT_EQ(waterJpgStem, "beer.light_water");
    EXPECT_EQ(ChartImagePath("/x/beer.light.html", mashJpgStem), "/x/beer.light_mash.jpg");
    EXPECT_EQ(ChartImagePath("/x/beer.light.html", waterJpgStem), "/x/beer.light_water.jpg");

    // A name typed with a blank and a question mark keeps them (the page
    // links its images URL-encoded): "my_pale_" is another page's.
    prompts.pathAnswers = {"/y/my pale?.html"};
    Run({.competitionLabels = true, .htmlFile = true});
    EXPECT_EQ(mashJpgStem, "my pale?_mash");
    EXPECT_EQ(waterJpgStem, "my pale?_water");

    // A cancelled file dialog writes nothing and keeps the stems.
    calls.clear();
    // A null answer stands for the user cancelling the file dialog.
    prompts.pathAnswers = {std::nullopt};
    Run({.htmlFile = true});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(mashJpgStem, "my pale?_mash");
}

TEST_F(SessionOutputTest, TheTextFileWinsOverTheClipboardAndThePage)
{
    prompts.pathAnswers = {"/x/a.txt"};
    Run({.textFile = true, .clipboard = true, .htmlFile = true});
    EXPECT_EQ(calls, std::vector<std::string>{"report file /x/a.txt"});
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].extension, "txt");

    calls.clear();
    // With no text file chosen the clipboard wins over the page: no new file request is made, so
    // the count stays at the first run's one.
    Run({.competitionForm = true, .clipboard = true, .htmlFile = true});
    EXPECT_EQ(calls, std::vector<std::string>{"form clipboard "});
    EXPECT_EQ(prompts.fileRequests.size(), 1u);

    // A cancelled file dialog writes nothing.
    calls.clear();
    prompts.pathAnswers = {std::nullopt};
    Run({.textFile = true});
    EXPECT_TRUE(calls.empty());
}

TEST_F(SessionOutputTest, CompetitionOutputsAskForTheirDetailsFirst)
{
    Run({.competitionForm = true});
    EXPECT_EQ(dialogs.competitionModes, std::vector{CompetitionDialogMode::EntryForm});
    EXPECT_EQ(calls, std::vector<std::string>{"form printout"});

    // Both set: the labels.
    Run({.competitionForm = true, .competitionLabels = true, .clipboard = true});
    EXPECT_EQ(dialogs.competitionModes.back(), CompetitionDialogMode::Labels);
    EXPECT_EQ(calls.back(), "labels clipboard ");
    Run({.competitionLabels = true});
    EXPECT_EQ(calls.back(), "labels printout");

    // A cancelled competition dialog ends the command: no file dialog, no
    // output, though the options were confirmed.
    calls.clear();
    dialogs.competitionOk = false;
    const ReportOutputChoice cancelled[] = {{.competitionForm = true, .textFile = true},
                                            {.competitionLabels = true, .htmlFile = true},
                                            {.competitionForm = true, .clipboard = true},
                                            {.competitionLabels = true}};
    for (const ReportOutputChoice& chosen : cancelled)
        Run(chosen);
    // Three dialogs from the runs above plus one for each of the four cancelled runs gives 7.
    EXPECT_EQ(dialogs.competitionModes.size(), 7u);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(prompts.fileRequests.empty());
    EXPECT_EQ(printers.dialogs, 0);
}

// Every output and kind reaches its writer, after the competition dialog in
// the kind's mode; the entry form's page is the session page's writer.
TEST_F(SessionOutputTest, EveryOutputAndKindReachesItsWriter)
{
    struct Cell {
        ReportOutputChoice chosen;
        const char* call;
        std::vector<CompetitionDialogMode> modes;
    };
    using M = CompetitionDialogMode;
    // Each answer "/x/out" has no extension and so takes the request's own, e.g. "/x/out.txt" or
    // "/x/out.html"; an empty choice means a printout.
    const Cell cells[] = {
        {{.textFile = true}, "report file /x/out.txt", {}},
        {{.competitionForm = true, .textFile = true}, "form file /x/out.txt", {M::EntryForm}},
        {{.competitionLabels = true, .textFile = true}, "labels file /x/out.txt", {M::Labels}},
        {{.clipboard = true}, "report clipboard ", {}},
        {{.competitionForm = true, .clipboard = true}, "form clipboard ", {M::EntryForm}},
        {{.competitionLabels = true, .clipboard = true}, "labels clipboard ", {M::Labels}},
        {{.htmlFile = true}, "page /x/out.html", {}},
        {{.competitionForm = true, .htmlFile = true}, "page /x/out.html", {M::EntryForm}},
        {{.competitionLabels = true, .htmlFile = true}, "labels page /x/out.html", {M::Labels}},
        {{}, "report printout", {}},
        {{.competitionForm = true}, "form printout", {M::EntryForm}},
        {{.competitionLabels = true}, "labels printout", {M::Labels}},
    };
    for (const Cell& cell : cells) {
        calls.clear();
        dialogs.competitionModes.clear();
        prompts.pathAnswers = {"/x/out"};
        Run(cell.chosen);
        EXPECT_EQ(calls, std::vector<std::string>{cell.call}) << cell.call;
        EXPECT_EQ(dialogs.competitionModes, cell.modes) << cell.call;
    }
}

TEST_F(SessionOutputTest, TheReportPrintsAtTheChosenScaleAndTheSettingComesBack)
{
    // The graph scale is in force only while the report prints: the header line set beforehand is
    // cleared, and printScale returns to the live value of 1.0.
    options.graphScale = 0.25f;
    PrintSetHeaderLine(print, 5, "left over");
    Run({});
    EXPECT_EQ(calls, std::vector<std::string>{"report printout"});
    EXPECT_EQ(scales, std::vector<float>{0.25f});
    EXPECT_EQ(print.headerLines[5].used, 0);
    EXPECT_EQ(print.printScale, 1.0f);
    EXPECT_EQ(printers.Pages().size(), 1u);

    // A cancelled print dialog prints nothing and restores the setting too.
    printers.cancel = true;
    // Cancelling the print dialog still counts as a dialog, so there are two, but no new writer
    // call is made.
    Run({});
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(printers.dialogs, 2);
    EXPECT_EQ(print.printScale, 1.0f);
}

// Only the session report reads the stock, and only with its inventory
// analysis: the entry form (text, printout or page) and the labels show none.
TEST(SessionOutputStock, OnlyTheReportWithItsInventoryAnalysisReadsTheStock)
{
    struct Case {
        std::vector<SessionPrintOption> on;
        bool reads;
    };
    const Case cases[] = {
        {{kSessionInventoryAnalysis}, true},
        {{kSessionInventoryAnalysis, kSessionExportToTextFile}, true},
        {{kSessionInventoryAnalysis, kSessionExportToHtmlFile}, true},
        {{}, false},
        {{kSessionExportToHtmlFile}, false},
        {{kSessionInventoryAnalysis, kSessionAsCompetitionForm}, false},
        {{kSessionInventoryAnalysis, kSessionAsCompetitionForm, kSessionExportToHtmlFile}, false},
        {{kSessionInventoryAnalysis, kSessionAsCompetitionLabels, kSessionCopyToClipboard}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SessionPrintOptions options;
        // The options are cleared first so that only the options listed for the case are on.
        options.options.fill(0);
        for (const SessionPrintOption option : cases[i].on)
            options.options[option] = 1;
        EXPECT_EQ(SessionOutputReadsStock(options), cases[i].reads) << i;
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
