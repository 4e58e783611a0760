// The recipe command's page, printout and reminder in the program's own
// windows: real chart pixels, a real browser, a real PDF file.

#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "model/colour_table.h"
#include "model/system_files.h"
#include "output/html_theme.h"
#include "output/jpeg_file.h"
#include "platform/window_context.h"
#include "reports/recipe_output_window.h"
#include "reports/recipe_print_options_form.h"
#include "support/golden_file.h"
#include "support/headless_browser.h"
#include "support/report_fixtures.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using C = RecipePrintOptionsForm::Ctrl;

// Runs the recipe print-or-export command in the program's own windows against a WindowContext
// state. That state is filled from the US home all-grain fixture, with the temporary folder as the
// program folder.
class RecipePageWindowTest : public testing::WindowTest {
protected:
    void SetUp() override
    {
        const testing::RecipeReportFixture f = testing::UsHomeAllGrain();
        // The trailing slash matters: the reminder flags file is written into this folder, and the
        // first test reads it back from there.
        state.programFolder = folder.Path() + "/";
        state.recipe = f.recipe;
        state.liveSettings = f.live;
        // JPEG quality 90 is what the saved chart images are encoded with.
        state.liveSettings.jpgQuality = 90;
        state.recipePrintOptions = f.options;
        state.defaultWaterUsage.evaporationRate = f.evaporationRate;
        // The mint HTML theme and the built-in colour table are what the chart and page are drawn
        // with.
        SetMintHtmlTheme(state.currentHtmlTheme);
        InitBuiltinColorTable(state.colorTable.entries);
    }

    // The command with its output chosen in the options dialog; then, when
    // given, the reminder answered with "Do not show" clicked or not.
    void Run(int output, std::optional<bool> reminderDoNotShow = std::nullopt)
    {
        // The options dialog's handler clicks the chosen output control, then OK. The printer is
        // not clicked but left as the dialog offers it.
        testing::ExpectModal([output](QWidget* dialog) {
            if (output != C::PrintToPrinter)
                testing::Click(dialog, output);
            testing::Click(dialog, C::Ok);
        });
        if (reminderDoNotShow) {
            // Queued after the options dialog's handler, so it answers the next modal dialog, the
            // reminder. Control 1787 is clicked only when "Do not show" is wanted.
            testing::ExpectModal([doNotShow = *reminderDoNotShow](QWidget* reminder) {
                if (doNotShow)
                    testing::Click(reminder, 1787);
                testing::Click(reminder, 1);
            });
        }
        RunRecipePrintOrExport(WindowContext{.state = state, .prompts = prompts}, kReportFromRecipeWindow);
        // Every queued handler must have been used, so a dialog that never opened fails the test.
        EXPECT_EQ(testing::PendingModals(), 0);
    }

    // The page's HTML export with its reminder answered.
    void ExportPage(const std::string& path, bool doNotShowAgain = false)
    {
        prompts.pathAnswers = {path};
        // The bool always turns into an engaged optional, so every ExportPage expects the reminder
        // to open.
        Run(C::HtmlFile, doNotShowAgain);
    }

    testing::TempFolder folder;
};

TEST_F(RecipePageWindowTest, TheChartImagesHaveTheirSizesAndDoNotShowTurnsTheReminderOff)
{
    const std::string page = folder.File("summer.html");
    ExportPage(page, true);
    const std::optional<BgrImage> simple = LoadJpegImageWithSize(folder.File("summer_mash.jpg"), 1u << 24);
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->width, 401);
    EXPECT_EQ(simple->height, 351);
    // The chart was drawn: not every pixel is white.
    std::size_t dark = 0;
    // Counts dark bytes across all three colour channels, not dark pixels; more than 100 shows
    // something was drawn on the white chart.
    for (const uint8_t v : simple->pixels)
        dark += v < 128 ? 1 : 0;
    EXPECT_GT(dark, 100u);
    EXPECT_EQ(state.reminderFlags.mashJpg, 0);
    // The flags file on disk already holds the changed flags right after the reminder closes.
    EXPECT_EQ(ReadWholeFile(folder.File(kReminderFlagsFileName)), (std::vector<uint8_t>{0, 1, 1}));

    // The step chart; the reminder is off now.
    state.recipe.useStepMash = 1;
    state.recipe.mash = testing::MetricProStepMash().recipe.mash;
    prompts.pathAnswers = {folder.File("step.html")};
    // No reminder handler is queued this time, so the reminder must not appear after "Do not show"
    // was clicked.
    Run(C::HtmlFile);
    const std::optional<BgrImage> step = LoadJpegImageWithSize(folder.File("step_mash.jpg"), 1u << 24);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->width, 401);
    EXPECT_EQ(step->height, 384);
}

TEST_F(RecipePageWindowTest, AnExtractRecipeHasNoChartAndNoReminder)
{
    const testing::RecipeReportFixture f = testing::ExtractWithEmptyLists();
    state.recipe = f.recipe;
    prompts.pathAnswers = {folder.File("kit.html")};
    Run(C::HtmlFile);
    EXPECT_TRUE(std::filesystem::exists(folder.File("kit.html")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("kit_mash.jpg")));
    EXPECT_EQ(testing::ReadFileText(folder.File("kit.html")).find("Mash Schedule"), std::string::npos);
}

// Loads the page in a frame and reports, percent-encoded, what the browser
// made of it.
constexpr const char* kProbePage = R"(<!DOCTYPE html>
<html><body><pre id="out">pending</pre>
<iframe id="page" src="PAGE" width="800" height="600"></iframe>
<script>
document.getElementById('page').onload = function () {
  var d = this.contentDocument;
  var e = encodeURIComponent;
  var bold = d.querySelector('b');
  var texts = d.querySelectorAll('td[width="520"]');
  var injected = d.querySelectorAll('script').length;
  d.querySelectorAll('i').forEach(function (i) { if (i.textContent === 'x') injected++; });
  var img = d.querySelector('img');
  document.getElementById('out').textContent = 'PROBE;title=' + e(d.title) +
    ';name=' + e(bold ? bold.textContent : '') +
    ';notes=' + e(texts.length ? texts[0].innerText : '') +
    ';injected=' + injected + ';imageWidth=' + (img && img.complete ? img.naturalWidth : 0) + ';END';
};
</script></body></html>
)";

TEST_F(RecipePageWindowTest, ABrowserShowsTheUserTextsAsTypedAndLoadsTheChart)
{
    const std::string browser = testing::HeadlessBrowser();
    if (browser.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/setup installs it): the page is not opened in a browser";
    SetText(state.recipe.name, "A&B <i>x</i> 5%");
    // The 0xFC byte in the note reaches the page as one windows-1252 byte.
    SetText(state.recipe.notes, "M\xFCnchner malt & <b>care</b>\r\nsparge at 78%");
    // The page's own name holds an ampersand and a space.
    const std::string page = folder.File("a&b page.html");
    ExportPage(page);

    std::string failure;
    const auto probed = testing::ProbeInBrowser(
        browser, folder.Path(), std::regex_replace(std::string(kProbePage), std::regex("PAGE"), "a%26b%20page.html"),
        failure);
    ASSERT_TRUE(probed) << failure;
    std::map<std::string, std::string> seen = *probed;
    EXPECT_EQ(seen["title"], "A Kettrel Recipe - A&B <i>x</i> 5%");
    EXPECT_EQ(seen["name"], "A&B <i>x</i> 5%");
    // The browser reports the windows-1252 byte as its two-byte UTF-8 form, and the "<BR>" plus
    // CRLF reads as one line break.
    EXPECT_EQ(seen["notes"], "M\xC3\xBCnchner malt & <b>care</b>\nsparge at 78%");
    EXPECT_EQ(seen["injected"], "0");
    EXPECT_GT(std::stoi(seen["imageWidth"]), 0) << "the chart image did not load";
}

TEST_F(RecipePageWindowTest, WithoutAPrinterThePrintoutIsAPdfFileWithTheReportsText)
{
    // With a printer configured the system print dialog would open and block the test, so the PDF
    // path needs none.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is set up here: the system print dialog would open";
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
    // The default folders are filled in from the program folder before printing.
    FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
    const std::string pdf = folder.File("summer.pdf");
    // A default PrintPageSetup answers the page set-up prompt as offered, and the path answer
    // names the PDF.
    prompts.pageSetupAnswers = {PrintPageSetup{}};  // the page set-up: OK as offered
    prompts.pathAnswers = {pdf};
    Run(C::PrintToPrinter);
    ASSERT_TRUE(std::filesystem::exists(pdf));

    QProcess text;
    text.start(pdftotext, {"-layout", QString::fromStdString(pdf), "-"});
    // pdftotext gets 30 seconds to finish.
    ASSERT_TRUE(text.waitForFinished(30000));
    const std::string shown = text.readAllStandardOutput().toStdString();
    for (const char* expected : {"Summer Pale Ale", "Page 1", "A Kettrel Recipe Printout", "Recipe Specifics",
                                 "Grain/Extract/Sugar", "Pale Malt (2 Row)", "Dry Hopping.", "Wyeast 1056 American Ale",
                                 "Mash Schedule", "Time (in minutes)"})
        EXPECT_NE(shown.find(expected), std::string::npos) << expected << " not in:\n" << shown;
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
