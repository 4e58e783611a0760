/*
 * Tests PrintOrExportRecipe, the driver that opens the recipe options dialog and sends the chosen
 * output to a writer. The outputs are text file, clipboard, HTML file or printer, and the kinds
 * are report, competition form or labels. Scripted dialogs stand in for the options and
 * competition dialogs, and scripted prompts answer the file requests. A recording clipboard and
 * printer chooser count what was used, and lambdas in RecipeOutputWriters record each writer's
 * arguments. Run rebuilds RecipeOutputParts on every call, so fixture, stem and printer changes
 * between runs take effect, and the mash stem it holds is seen changed afterwards.
 */
#include "reports/recipe_output.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "model/system_files.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "reports/report_text.h"
#include "support/fake_clipboard.h"
#include "support/golden_file.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"
#include "support/scripted_output_dialogs.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeClipboard;
using testing::RecipeReportFixture;
using testing::RecordingPrinterChooser;
using testing::Output;
using testing::ScriptedPrompts;
using ScriptedOutputDialogs = testing::ScriptedOutputDialogs<RecipePrintOptions>;
using testing::TempFolder;

class RecipeOutputTest : public ::testing::Test {
protected:
    RecipeOutputTest() { folders.programFolder = folder.Path(); }

    void Run(uint8_t origin = kReportFromRecipeWindow)
    {
        // mashJpgStem is passed so the driver can change it: the HTML test reads the new stem from
        // this member after Run.
        RecipeOutputParts parts{fixture.Sources(), folders, prompts, &clipboard, print, printers,
                                fixture.live.printScale, mashJpgStem};
        PrintOrExportRecipe(parts, dialogs, writers, origin);
    }

    TempFolder folder;
    ProgramFolders folders;
    RecipeReportFixture fixture = testing::UsHomeAllGrain();
    ScriptedPrompts prompts;
    FakeClipboard clipboard;
    PrintState print;
    RecordingPrinterChooser printers;
    // Starting from a known stem shows whether a run set a new one.
    std::string mashJpgStem = "earlier_mash";
    RecipeOutputWriters writers;
    // fixture is declared above dialogs, so its options exist when the scripted dialogs are built
    // from them.
    ScriptedOutputDialogs dialogs{fixture.options};
};

TEST_F(RecipeOutputTest, CancelledOptionsOpenNothingElse)
{
    dialogs.optionsOk = false;
    Run();
    // Cancelling the options dialog stops the run: no file dialog, no print dialog, no clipboard
    // write.
    EXPECT_EQ(dialogs.optionDialogs, 1);
    EXPECT_TRUE(prompts.fileRequests.empty());
    EXPECT_EQ(printers.dialogs, 0);
    EXPECT_EQ(clipboard.texts, 0);
}

TEST_F(RecipeOutputTest, TextFileProposesTheRecipeNameAndWritesTheReport)
{
    SetText(fixture.recipe.name, "Pale Ale #2");
    dialogs.choose = [](RecipePrintOptions& o) { Output(o, kRecipeExportToTextFile); };
    const std::string path = folder.File("pale.txt");
    prompts.pathAnswers = {path};
    Run();
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    // The recipe name is offered unchanged for a text file.
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, "Pale Ale #2");
    EXPECT_EQ(prompts.fileRequests[0].extension, "txt");
    // The report opens with the recipe name and a blank line, using CRLF endings.
    EXPECT_EQ(testing::ReadFileText(path).substr(0, 15), "Pale Ale #2\r\n\r\n");

    // A cancelled file dialog writes nothing.
    std::remove(path.c_str());
    // A nullopt answer is a cancelled file dialog, and the missing file reads back as "<missing>".
    prompts.pathAnswers = {std::nullopt};
    Run();
    EXPECT_EQ(testing::ReadFileText(path), "<missing>");
}

TEST_F(RecipeOutputTest, ClipboardNeedsNoFileDialog)
{
    dialogs.choose = [](RecipePrintOptions& o) { Output(o, kRecipeCopyToClipboard); };
    Run(kReportFromSessionRecipePage);
    EXPECT_TRUE(prompts.fileRequests.empty());
    EXPECT_EQ(clipboard.texts, 1);
    // From the session's recipe page the report carries the session heading.
    EXPECT_NE(clipboard.text.find("A Kettrel Brewing Session - Recipe Details Report\r\n"), std::string::npos);
    EXPECT_NE(clipboard.text.find("Brewhouse Efficiency:       75 %\r\n"), std::string::npos);
}

TEST_F(RecipeOutputTest, HtmlProposesASanitizedNameAndSetsTheChartStem)
{
    std::vector<std::string> pages;
    writers.html = [&](uint8_t, const std::string& path) { pages.push_back(path); };
    SetText(fixture.recipe.name, "Pale Ale #2");
    dialogs.choose = [](RecipePrintOptions& o) { Output(o, kRecipeExportToHtmlFile); };
    prompts.pathAnswers = {"/x/pale.ale.html"};
    Run();
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    // For an HTML file the offered name has its spaces turned into underscores while "#" is kept.
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, "Pale_Ale_#2");
    // The stem comes from the chosen path "/x/pale.ale.html": the folder and the last ".html" are
    // dropped and "_mash" is added.
    EXPECT_EQ(mashJpgStem, "pale.ale_mash");
    EXPECT_EQ(pages, std::vector<std::string>{"/x/pale.ale.html"});

    // An extract recipe has no mash chart: the stem stays.
    fixture.recipe.recipeType = kRecipeExtract;
    prompts.pathAnswers = {"/x/other.html"};
    Run();
    // The page is still written for an extract recipe, but the stem keeps its earlier value.
    EXPECT_EQ(mashJpgStem, "pale.ale_mash");
    // Nor with the mash graph off.
    fixture.recipe.recipeType = kRecipeAllGrain;
    fixture.options.options[kRecipeMashGraph] = 0;
    prompts.pathAnswers = {"/x/third.html"};
    Run();
    EXPECT_EQ(mashJpgStem, "pale.ale_mash");
    // All three runs wrote a page, whatever happened to the stem.
    EXPECT_EQ(pages.size(), 3u);
}

TEST_F(RecipeOutputTest, PrinterReportRunsAtTheChosenScaleAndRestoresTheSetting)
{
    std::vector<float> scales;
    writers.printout = [&](uint8_t) {
        scales.push_back(print.printScale);
        PrintStartDocument(print);
        PrintTabbedLine(print, "recipe");
        PrintNewPage(print);
        PrintEndDocument(print);
        PrintEnd(print);
    };
    fixture.live.printScale = 1.0f;
    // Turning on the text file output and then clearing it leaves no output option set, which the
    // driver takes as the printer.
    dialogs.choose = [](RecipePrintOptions& o) {
        Output(o, kRecipeExportToTextFile);
        o.options[kRecipeExportToTextFile] = 0;
        // The dialog's graph scale is the print scale while the printout writer runs.
        o.graphScale = 0.25f;
    };
    // Header lines of an earlier job are not carried into this one.
    PrintSetHeaderLine(print, 5, "left over");
    Run();
    EXPECT_EQ(scales, std::vector<float>{0.25f});
    EXPECT_EQ(print.headerLines[5].used, 0);
    // After the job the print scale is back to the live setting of 1.0.
    EXPECT_EQ(print.printScale, 1.0f);

    // A cancelled print dialog prints nothing and restores the setting too.
    printers.cancel = true;
    Run();
    EXPECT_EQ(scales.size(), 1u);
    // The second run opened a print dialog too, but its cancel stopped the writer, and the scale
    // was still restored.
    EXPECT_EQ(printers.dialogs, 2);
    EXPECT_EQ(print.printScale, 1.0f);
}

TEST_F(RecipeOutputTest, CompetitionChoicesAskForTheirDetailsFirst)
{
    std::vector<std::string> calls;
    writers.competitionLabelsText = [&](uint8_t origin, const std::string& path, uint8_t destination) {
        calls.push_back("labels " + std::to_string(origin) + " [" + path + "] " + std::to_string(destination));
    };
    writers.labelsHtml = [](uint8_t, const std::string&) {};
    writers.printCompetitionLabels = [](uint8_t) {};
    dialogs.choose = [](RecipePrintOptions& o) {
        Output(o, kRecipeCopyToClipboard);
        o.options[kRecipeAsCompetitionLabels] = 1;
    };
    // From origin 1, labels to the clipboard open the labels mode of the competition dialog and no
    // file dialog. The writer gets an empty path and destination 0.
    Run(1);
    EXPECT_EQ(dialogs.competitionModes, std::vector{CompetitionDialogMode::Labels});
    EXPECT_TRUE(prompts.fileRequests.empty());
    EXPECT_EQ(calls, std::vector<std::string>{"labels 1 [] 0"});

    // Cancel in the competition dialog: no output.
    dialogs.competitionOk = false;
    // A cancelled competition dialog stops the run before any writer is called.
    Run();
    EXPECT_EQ(calls.size(), 1u);
}

// Every output and kind reaches its writer with the origin, after the
// competition dialog in the kind's mode; the entry form's page is the
// recipe page's writer.
TEST_F(RecipeOutputTest, EveryOutputAndKindReachesItsWriter)
{
    std::vector<std::string> calls;
    const auto note = [&calls](const std::string& call) { calls.push_back(call); };
    const auto where = [](const std::string& path, uint8_t d) { return (d == kReportToFile ? "file " : "clipboard ") + path; };
    writers.printout = [&](uint8_t o) {
        note("report printout " + std::to_string(o));
        PrintStartDocument(print);
        PrintNewPage(print);
        PrintEndDocument(print);
        PrintEnd(print);
    };
    writers.html = [&](uint8_t o, const std::string& path) { note("page " + std::to_string(o) + " " + path); };
    writers.labelsHtml = [&](uint8_t o, const std::string& path) {
        note("labels page " + std::to_string(o) + " " + path);
    };
    writers.competitionFormText = [&](uint8_t o, const std::string& path, uint8_t d) {
        note("form " + std::to_string(o) + " " + where(path, d));
    };
    writers.competitionLabelsText = [&](uint8_t o, const std::string& path, uint8_t d) {
        note("labels " + std::to_string(o) + " " + where(path, d));
    };
    writers.printCompetitionForm = [&](uint8_t o) { note("form printout " + std::to_string(o)); };
    writers.printCompetitionLabels = [&](uint8_t o) { note("labels printout " + std::to_string(o)); };
    struct Cell {
        RecipePrintOption output;  // 0: the printer
        RecipePrintOption kind;    // 0: the report
        const char* call;
    };
    // Value-initialised options, both zero: the printer output and the report kind.
    const RecipePrintOption printer{}, report{};
    const Cell cells[] = {
        {kRecipeExportToTextFile, report, ""},
        {kRecipeExportToTextFile, kRecipeAsCompetitionForm, "form 1 file /x/out.txt"},
        {kRecipeExportToTextFile, kRecipeAsCompetitionLabels, "labels 1 file /x/out.txt"},
        {kRecipeCopyToClipboard, report, ""},
        {kRecipeCopyToClipboard, kRecipeAsCompetitionForm, "form 1 clipboard "},
        {kRecipeCopyToClipboard, kRecipeAsCompetitionLabels, "labels 1 clipboard "},
        {kRecipeExportToHtmlFile, report, "page 1 /x/out.html"},
        {kRecipeExportToHtmlFile, kRecipeAsCompetitionForm, "page 1 /x/out.html"},
        {kRecipeExportToHtmlFile, kRecipeAsCompetitionLabels, "labels page 1 /x/out.html"},
        {printer, report, "report printout 1"},
        {printer, kRecipeAsCompetitionForm, "form printout 1"},
        {printer, kRecipeAsCompetitionLabels, "labels printout 1"},
    };
    for (const Cell& cell : cells) {
        calls.clear();
        dialogs.competitionModes.clear();
        // The one path answer has no extension, and the driver adds ".txt" or ".html" before
        // passing it to a writer.
        prompts.pathAnswers = {"/x/out"};
        dialogs.choose = [cell](RecipePrintOptions& o) {
            // Both kinds are cleared first so an earlier cell's kind is not carried into this one.
            o.options[kRecipeAsCompetitionForm] = 0;
            o.options[kRecipeAsCompetitionLabels] = 0;
            Output(o, cell.output);
            if (cell.kind != report)
                o.options[cell.kind] = 1;
        };
        // kReportFromSessionRecipePage reaches the writers as origin 1 in the expected calls.
        Run(kReportFromSessionRecipePage);
        // The report as text is the driver's own writer.
        if (std::string(cell.call).empty()) {
            EXPECT_TRUE(calls.empty());
            if (cell.output == kRecipeCopyToClipboard) {
                EXPECT_NE(clipboard.text.find("A Kettrel Brewing Session - Recipe Details Report"), std::string::npos);
            }
        } else
            EXPECT_EQ(calls, std::vector<std::string>{cell.call});
        // The competition dialog opens once, in entry-form mode for a form and labels mode for
        // labels, and never for the report.
        const std::vector<CompetitionDialogMode> modes =
            cell.kind == kRecipeAsCompetitionForm     ? std::vector{CompetitionDialogMode::EntryForm}
            : cell.kind == kRecipeAsCompetitionLabels ? std::vector{CompetitionDialogMode::Labels}
                                                      : std::vector<CompetitionDialogMode>{};
        EXPECT_EQ(dialogs.competitionModes, modes) << cell.call;
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
