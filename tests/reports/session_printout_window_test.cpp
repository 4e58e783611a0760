// The session's printout through the program's own print path: without a
// printer set up it is a PDF file, whose text and charts are checked here.

#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "model/colour_table.h"
#include "model/system_files.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "reports/session_output_window.h"
#include "session/session_print_options_form.h"
#include "shell/program_state.h"
#include "support/report_fixtures.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using C = SessionPrintOptionsForm::Ctrl;

// Each test starts from the US home simple-mash session fixture, with both charts switched on and
// the temporary folder as the program folder.
class SessionPrintoutWindowTest : public testing::WindowTest {
protected:
    void SetUp() override
    {
        testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
        state.programFolder = folder.Path() + "/";
        state.recipe = f.base.recipe;
        state.session = f.session;
        state.liveSettings = f.base.live;
        state.sessionPrintOptions = f.options;
        // The inventory would read the ingredient databases of the folder.
        state.sessionPrintOptions.options[kSessionInventoryAnalysis] = 0;
        // Both charts are on, so the PDF must carry the mash schedule chart and then the water
        // profile chart after the report text.
        state.sessionPrintOptions.options[kSessionMashGraph] = 1;
        state.sessionPrintOptions.options[kSessionWaterProfileGraph] = 1;
        // The session's mash page starts as a copy of the recipe's own simple mash.
        state.mash.simpleMashWorkingCopy = f.base.recipe.simpleMash;
        InitBuiltinColorTable(state.colorTable.entries);
    }

    testing::TempFolder folder;
};

TEST_F(SessionPrintoutWindowTest, WithoutAPrinterThePrintoutIsAPdfWithTheReportInOrderAndBothCharts)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is set up here: the system print dialog would open";
    // Without pdftotext the PDF's text cannot be read back, so the test is skipped rather than
    // failed.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
    FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
    const std::string pdf = folder.File("session.pdf");
    prompts.pageSetupAnswers = {PrintPageSetup{}};  // the page set-up: OK as offered
    // The file prompt is answered with a path inside the temporary folder, and the PDF is then
    // looked for at that path.
    prompts.pathAnswers = {pdf};
    bool printer = false;
    // The options form is handled when it opens: whether the printer choice is enabled is recorded
    // before it is clicked, then OK sends the printout on.
    testing::ExpectModal([&printer](QWidget* dialog) {
        printer = IsControlEnabled(dialog, C::Printer);
        testing::Click(dialog, C::Printer);
        testing::Click(dialog, C::Ok);
    });
    RunSessionPrintOrExport(WindowContext{.state = state, .prompts = prompts});
    // Every scripted modal was answered.
    EXPECT_EQ(testing::PendingModals(), 0);
    EXPECT_TRUE(printer);
    ASSERT_TRUE(std::filesystem::exists(pdf));

    QProcess text;
    // -layout keeps each page's columns on their lines, and "-" sends the text to standard output.
    text.start(pdftotext, {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const std::string shown = text.readAllStandardOutput().toStdString();
    // Each expected text is searched for from where the one before it was found, so the sections
    // and then the two charts must come in this order. A missing text leaves the start where it
    // was, so the remaining texts are still checked.
    std::size_t at = 0;
    for (const char* expected :
         {"03-14-2004", "Page 1", "A Kettrel Brewing Session Printout", "Recipe Specifics", "Actual OG:",
          "Pre-Boil Amounts", "Grain/Extract/Sugar", "Recipe Water Profile", "Mash Schedule",
          "Additional Infusion Temperatures And Amounts", "Water Analysis - Regional Matching",
          "Water Adjustment Detail", "Water Needed For Brewing Session", "Efficiency Specifics",
          "Fermentation Specifics", "Bottling/Kegging Specifics", "Recipe Notes", "Recipe Awards", "Mash Notes",
          "Problem Notes", "Summer Pale Ale - Kettrel Mash Schedule Chart", "Time (in minutes)",
          "Kettrel Water Profile Chart", "=Yours+Additions"}) {
        const std::size_t found = shown.find(expected, at);
        EXPECT_NE(found, std::string::npos) << expected << " not in order in:\n" << shown;
        if (found != std::string::npos)
            at = found;
    }
    // The scale is the setting's again.
    EXPECT_FLOAT_EQ(state.printState.printScale, state.liveSettings.printScale);
    EXPECT_EQ(state.printState.chartOwnPage, 1);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
