// The session's Print / Export command over its dialogs: the options dialog
// offers only what the writers can write, the competition dialog comes
// next, and the writer chosen runs. The driver's rules are
// session_output_test's.

#include "reports/session_output_window.h"

#include <QWidget>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "recipe/competition_entry_form.h"
#include "reports/report_output.h"
#include "reports/report_text.h"
#include "session/session_print_options_form.h"
#include "shell/program_state.h"
#include "support/fake_clipboard.h"
#include "support/recipe_builders.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = SessionPrintOptionsForm::Ctrl;
using E = CompetitionEntryForm::Ctrl;

// The constructor fills in a one-grain all-grain recipe and a brew date, then swaps each writer
// for a lambda that only records its call in calls, so no output is really written.
class SessionOutputWindowTest : public WindowTest {
protected:
    SessionOutputWindowTest()
    {
        SetText(state.recipe.name, "Pale Ale");
        state.recipe.recipeType = kRecipeAllGrain;
        state.recipe.grainCount = 1;
        state.recipe.grains[0] = MakeGrain("Pale Malt", "UK", 10.0f);
        state.recipe.mash.doughInWater = 12.0f;
        // With day 7, month 3 and year 2005, the report header and the labels' suggested file name
        // both show the date as 03-07-2005.
        state.session.brewDay = 7;
        state.session.brewMonth = 3;
        state.session.brewYear = 2005;
        // Records "report", the destination and the path, and copies the session's mash water at
        // the moment of the call, so a test can check what the command had worked out before the
        // writer ran.
        writers.text = [this](const std::string& path, uint8_t destination) {
            calls.push_back("report " + std::to_string(destination) + " " + path);
            mashWater = state.session.waterUsage.mashWater;
        };
        writers.competitionLabelsText = [this](const std::string& path, uint8_t destination) {
            calls.push_back("labels " + std::to_string(destination) + " " + path);
        };
        writers.labelsHtml = [this](const std::string& path) { calls.push_back("labels page " + path); };
        writers.printCompetitionLabels = [this] { calls.push_back("labels printout"); };
    }

    // Runs the command with the fixture's recording writers and a context that has no clipboard.
    void Run()
    {
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        RunSessionPrintOrExport(context, writers);
    }

    ReportOutputWriters writers;
    std::vector<std::string> calls;
    float mashWater = 0.0f;
};

TEST_F(SessionOutputWindowTest, TheBuildsTextWriterPutsTheSessionReportOnTheClipboard)
{
    // The inventory analysis option is cleared before this run.
    state.sessionPrintOptions.options[kSessionInventoryAnalysis] = 0;
    ExpectModal([&](QWidget* dialog) {
        Click(dialog, C::Clipboard);
        Click(dialog, C::Ok);
    });
    FakeClipboard clipboard;
    const WindowContext context{state, prompts, nullptr, &clipboard, nullptr, {}, nullptr};
    // This overload gets no writers, so the program's own text writer runs and fills the
    // FakeClipboard passed in the context.
    RunSessionPrintOrExport(context);
    EXPECT_EQ(PendingModals(), 0);
    // rfind with position 0 tests that the text starts with this header: date, two spaces, name,
    // then CRLF line ends; on failure the first 80 characters are shown.
    EXPECT_EQ(clipboard.text.rfind("03-07-2005  Pale Ale\r\n\r\nA Kettrel Brewing Session Report\r\n", 0), 0u)
        << clipboard.text.substr(0, 80);
}

TEST_F(SessionOutputWindowTest, TheReportGoesWhereTheOptionsDialogSendsIt)
{
    ExpectModal([&](QWidget* dialog) {
        Click(dialog, C::Clipboard);
        Click(dialog, C::Ok);
    });
    Run();
    EXPECT_EQ(PendingModals(), 0);
    // The destination chosen in the dialog is stored back in the program state's print options.
    EXPECT_EQ(state.sessionPrintOptions.options[kSessionCopyToClipboard], 1);
    // Destination 0 with an empty path: the clipboard run asks for no file name.
    EXPECT_EQ(calls, std::vector<std::string>{"report 0 "});
    // With dough-in water 12.0, the session's mash water is already 3.0 when the writer runs.
    EXPECT_FLOAT_EQ(mashWater, 3.0f);
}

// First run: cancelling the competition dialog calls no writer and asks for no file. Second run:
// the options dialog keeps the labels and text-file choices, so OK alone is clicked.
TEST_F(SessionOutputWindowTest, TheLabelsAskForTheirStyleAndCancelThereWritesNothing)
{
    ExpectModal([](QWidget* dialog) {
        Click(dialog, C::AsCompetitionLabels);
        Click(dialog, C::TextFile);
        Click(dialog, C::Ok);
    });
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Competition Bottle Label Printout - Additional Information");
        Click(dialog, E::Cancel);
    });
    Run();
    EXPECT_EQ(PendingModals(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(prompts.fileRequests.empty());

    // OK there: the labels' text file, under the name proposed.
    ExpectModal([](QWidget* dialog) { Click(dialog, C::Ok); });
    ExpectModal([](QWidget* dialog) {
        ReplaceText(dialog, E::Style, "14B");
        Click(dialog, E::Ok);
    });
    // The scripted answer to the one save prompt the labels ask for.
    prompts.pathAnswers = {"/x/labels.txt"};
    Run();
    EXPECT_EQ(PendingModals(), 0);
    EXPECT_EQ(state.competitionEntry.competitionStyle, "14B");
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    // The proposed name is "CompL_", the brew date and the recipe name.
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, "CompL_03-07-2005_Pale Ale");
    // Destination 1, the text file, goes to the labels writer with the path answered.
    EXPECT_EQ(calls, std::vector<std::string>{"labels 1 /x/labels.txt"});
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
