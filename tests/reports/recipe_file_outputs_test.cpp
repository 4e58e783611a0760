// A recipe read from a file whose boil time is INT_MAX, through the
// bitterness and every report writer: the first-wort and mash-hop codes
// (boil + 1 and + 2) are worked out in each, and must stay whole numbers.

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/bitterness.h"
#include "model/document_files.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "reports/recipe_html_export.h"
#include "reports/recipe_printout.h"
#include "reports/recipe_text_report.h"
#include "reports/report_text.h"
#include "support/golden_file.h"
#include "support/kept_image_window.h"
#include "support/recipe_html_fixtures.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(RecipeFileOutputs, ABoilOfIntMaxReadsAsTheLongestTheWindowTakesInEveryReport)
{
    testing::RecipePageSetup page;
    page.chartWindow = [](CanvasSize size) { return std::make_unique<testing::KeptImageWindow>(size); };
    CurrentRecipe& recipe = page.fixture.recipe;
    // INT_MAX goes through the file's encoder and decoder, and the decoded recipe must hold 500.
    // Every step below therefore works from a 500-minute boil, not from INT_MAX.
    recipe.boilMinutes = INT_MAX;
    const std::vector<uint8_t> file = EncodeRecipeFile(recipe);
    ASSERT_TRUE(DecodeRecipeFile(file, recipe));
    EXPECT_EQ(recipe.boilMinutes, 500);

    // The bitterness of every hop looks for the first-wort and mash-hop codes.
    IbuCalculatorState calculator;
    IbuWorkFactors factors;
    const IbuRecipeContext context{page.fixture.live, page.fixture.grainBill, calculator, factors};
    // The returned total is discarded. The check is only that the bitterness pass runs through
    // every hop of the fixture with the decoded boil time.
    IbuRecipeTotal(recipe, 0, 1.050f, context);

    testing::TempFolder folder;
    testing::ScriptedPrompts prompts;
    const std::string textPath = folder.File("report.txt");
    // Passing nullptr here works with kReportToFile because the report goes to textPath and not to
    // a clipboard.
    ASSERT_TRUE(WriteRecipeTextReport(page.fixture.Sources(), kReportFromRecipeWindow, textPath, kReportToFile, nullptr,
                                      prompts));
    // The text report pads the value into its column, so the whole line is matched with its
    // spacing.
    EXPECT_NE(testing::ReadFileText(textPath).find("Wort Boil Time:            500    Minutes"), std::string::npos);

    const std::string htmlPath = folder.File("report.html");
    page.Export(prompts, kReportFromRecipeWindow, htmlPath);
    const std::string html = testing::ReadFileText(htmlPath);
    const std::size_t boil = html.find("Wort Boil Time:");
    ASSERT_NE(boil, std::string::npos);
    // The search for the value is kept between the label and the next "&nbsp;Minutes". A 500
    // elsewhere on the page cannot pass it.
    const std::size_t minutes = html.find("&nbsp;Minutes", boil);
    EXPECT_NE(html.substr(boil, minutes - boil).find("\t500</FONT>"), std::string::npos);

    PrintState print;
    testing::RecordingPrinterChooser printers;
    // A zero return means no print job was begun, and the test stops before any page is drawn.
    ASSERT_NE(PrintBegin(print, printers), 0);
    PrintClearHeaders(print);
    PrintRecipe(page.fixture.Sources(), RecipeChartSources{page.chartOptions, page.colours}, print,
                kReportFromRecipeWindow);
    ASSERT_FALSE(printers.Pages().empty());
    // FindText returns nullptr when no text item on the first recorded page holds "500".
    EXPECT_NE(printers.Pages()[0].FindText("500"), nullptr);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
