#include "reports/recipe_printout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "mash/mash_chart.h"
#include "model/colour_table.h"
#include "model/system_files.h"
#include "output/print_state.h"
#include "reports/recipe_output.h"
#include "support/printed_step_ratios.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"
#include "support/scripted_output_dialogs.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::RecordedPage;
using testing::RecordedText;

// The recipe command with the printer chosen, printing on the recording
// printer (4800 units across: a stop s lands at trunc(s x 7.5) + 337 at the
// 125 % scale).
class RecipePrintoutTest : public ::testing::Test {
protected:
    RecipePrintoutTest()
    {
        folders.programFolder = folder.Path();
        InitBuiltinColorTable(colours.entries);
        testing::Output(fixture.options, kRecipeMashSchedule);
    }

    void Run(uint8_t origin = kReportFromRecipeWindow)
    {
        RecipeOutputParts parts{fixture.Sources(), folders, prompts, nullptr, print, printers, printingScale,
                                mashJpgStem};
        const RecipeChartSources charts{chartOptions, colours};
        RecipeOutputWriters writers;
        writers.printout = [&](uint8_t from) { PrintRecipe(parts.sources, charts, print, from); };
        PrintOrExportRecipe(parts, dialogs, writers, origin);
    }

    const std::vector<RecordedPage>& Pages() const { return printers.Pages(); }

    testing::TempFolder folder;
    ProgramFolders folders;
    testing::RecipeReportFixture fixture = testing::UsHomeAllGrain();
    testing::ScriptedPrompts prompts;
    PrintState print;
    testing::RecordingPrinterChooser printers;
    float printingScale = 0.75f;
    std::string mashJpgStem;
    MashChartOptions chartOptions;
    ColorTable colours;
    testing::ScriptedOutputDialogs<RecipePrintOptions> dialogs{fixture.options};
};

const RecordedText& TextOn(const RecordedPage& page, std::string_view text)
{
    const RecordedText* found = page.FindText(text);
    static const RecordedText kNone{};
    EXPECT_NE(found, nullptr) << "no text \"" << text << "\"";
    return found ? *found : kNone;
}

TEST_F(RecipePrintoutTest, FirstPageHasItsHeaderTheItalicTitleAndTheGrainStops)
{
    Run();
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    EXPECT_TRUE(printers.recording.documents[0].ended);
    EXPECT_TRUE(printers.recording.problems.empty());
    ASSERT_FALSE(Pages().empty());
    const RecordedPage& page = Pages()[0];

    // The running header: the recipe's name in bold italic, the page number.
    const std::vector<std::string> texts = page.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Summer Pale Ale");
    EXPECT_TRUE(page.texts[0].font.italic);
    EXPECT_EQ(page.texts[0].font.weight, 700);
    EXPECT_EQ(texts[1], "Page 1");
    const RecordedText& title = TextOn(page, "A Kettrel Recipe Printout");
    EXPECT_TRUE(title.font.italic);
    EXPECT_EQ(title.font.weight, 400);
    EXPECT_NE(page.FindText("Brewhouse Efficiency:"), nullptr);

    // The grain section is on the next page (see below). Column titles end
    // at 530, the rows at 535.
    ASSERT_GE(Pages().size(), 2u);
    const RecordedPage& next = Pages()[1];
    EXPECT_EQ(TextOn(next, " Amount").x, 749);
    EXPECT_EQ(TextOn(next, "Origin").x, 2962);
    EXPECT_EQ(TextOn(next, "Potential").x, 3712);
    EXPECT_EQ(TextOn(next, "Color - SRM").x, 4312);
    EXPECT_EQ(TextOn(next, " 90.9%").x, 337);
    EXPECT_EQ(TextOn(next, " 10.00 lbs.").x, 749);
    EXPECT_EQ(TextOn(next, "Pale Malt (2 Row)").x, 1424);
    EXPECT_EQ(TextOn(next, "US").x, 2962);
    EXPECT_EQ(TextOn(next, "1.037").x, 3712);
    EXPECT_EQ(TextOn(next, "   2").x, 4349);

    // The hop line's words and the dry hop's time.
    EXPECT_NE(next.FindText("   1.00 oz."), nullptr);
    EXPECT_NE(next.FindText("Dry Hopping."), nullptr);
}

TEST_F(RecipePrintoutTest, TheColourSampleSitsBesideTheColourLine)
{
    Run();
    ASSERT_FALSE(Pages().empty());
    const RecordedPage& page = Pages()[0];
    const RecordedText& colour = TextOn(page, "Anticipated SRM:");
    // trunc(trunc(250 x 1.0) x 7.5 + 45 x 7.5), 100 wide, 5 units inside the line.
    const int32_t lineHeight = 107;
    ASSERT_EQ(page.rectangles.size(), 1u);
    const testing::RecordedRectangle& box = page.rectangles[0];
    EXPECT_EQ(box.left, 2212);
    EXPECT_EQ(box.right, 2312);
    EXPECT_EQ(box.top, colour.y + 5);
    EXPECT_EQ(box.bottom, colour.y + lineHeight - 5);
    EXPECT_EQ(box.penColour, 0u);
    EXPECT_NE(box.fillColour, RgbWord(255, 255, 255));
}

TEST_F(RecipePrintoutTest, WithoutANameTheHeaderNamesThePrintoutByOrigin)
{
    SetText(fixture.recipe.name, "");
    Run(kReportFromSessionRecipePage);
    ASSERT_FALSE(Pages().empty());
    EXPECT_EQ(Pages()[0].Texts()[0], "Kettrel Brewing Session - Recipe Details Printout");
    EXPECT_EQ(Pages()[0].FindText("A Kettrel Recipe Printout"), nullptr);
    printers.recording = {};
    Run(kReportFromRecipeWindow);
    ASSERT_FALSE(Pages().empty());
    EXPECT_EQ(Pages()[0].Texts()[0], "Kettrel Recipe Printout");
}

// The first page ends with the formulas, with room for a few lines but not
// for the grain section's ten.
TEST_F(RecipePrintoutTest, ASectionThatDoesNotFitStartsTheNextPageUnderItsHeader)
{
    Run();
    ASSERT_GE(Pages().size(), 2u);
    const RecordedPage& first = Pages()[0];
    const RecordedPage& second = Pages()[1];
    EXPECT_EQ(first.FindText("Grain/Extract/Sugar"), nullptr);
    // Blank lines are printed as blanks.
    RecordedText last;
    for (const RecordedText& text : first.texts)
        last = text.text.find_first_not_of(' ') == std::string::npos ? last : text;
    EXPECT_EQ(last.text, " 10 %");
    // 61 lines of 107 units, measured from the header at 113: the two blank
    // lines and three more would still fit, the section's ten would not.
    const int32_t lineHeight = 107;
    const int32_t grid = 61 * lineHeight;
    EXPECT_LE(last.y + 6 * lineHeight + 113, grid);
    EXPECT_GT(last.y + 13 * lineHeight + 113, grid);

    const std::vector<std::string> texts = second.Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Summer Pale Ale");
    EXPECT_TRUE(second.texts[0].font.italic);
    EXPECT_EQ(texts[1], "Page 2");
    EXPECT_EQ(texts[2], "Grain/Extract/Sugar");
}

TEST_F(RecipePrintoutTest, FiftyPercentPrintsAtAQuarterAndEverythingIsAsBeforeAfterwards)
{
    fixture.options.graphScale = 0.25f;  // "50 %"
    fixture.options.options[kRecipeSolidFill] = 0;
    fixture.options.options[kRecipeFineTempLines] = 1;
    chartOptions.minuteGrid = 15;
    const MashChartOptions optionsBefore = chartOptions;
    print.chartOwnPage = 1;
    Run();
    ASSERT_FALSE(Pages().empty());
    // Bold italic 21 x 0.25 x 7.5 high.
    EXPECT_EQ(Pages()[0].texts[0].font.height, 39);
    const RecordedText* malt = nullptr;
    for (const RecordedPage& page : Pages())
        malt = malt ? malt : page.FindText("Pale Malt (2 Row)");
    ASSERT_NE(malt, nullptr);
    EXPECT_EQ(malt->x, 607) << "stop 145 at a quarter: trunc(36 x 7.5) + 337";
    // The chart was printed inside the job.
    bool chartDrawn = false;
    for (const RecordedPage& page : Pages())
        chartDrawn = chartDrawn || page.FindText("Infusion Spike") != nullptr || !page.drawings.empty();
    EXPECT_TRUE(chartDrawn);

    EXPECT_FLOAT_EQ(print.printScale, 0.75f);
    EXPECT_EQ(print.chartOwnPage, 1);
    EXPECT_EQ(chartOptions.minuteGrid, optionsBefore.minuteGrid);
    EXPECT_EQ(chartOptions.solidFill, optionsBefore.solidFill);
    EXPECT_EQ(chartOptions.fineTempLines, optionsBefore.fineTempLines);

    // A cancelled printer dialog prints nothing and leaves the same.
    printers.recording = {};
    printers.cancel = true;
    Run();
    EXPECT_TRUE(printers.recording.documents.empty());
    EXPECT_FLOAT_EQ(print.printScale, 0.75f);
    EXPECT_EQ(print.chartOwnPage, 1);
}

// The simple mash's volume: 11 lb with 14 qt and the factor 1.32 make
// 11 x (1.32 + 14 / 11 - 1) / 4 = 4.38 gal, the figure at stop 170.
TEST_F(RecipePrintoutTest, TheSimpleMashVolumeFigureStandsAtItsStop)
{
    Run();
    const RecordedText* label = nullptr;
    const RecordedText* figure = nullptr;
    for (const RecordedPage& page : Pages()) {
        label = label ? label : page.FindText("Total Mash Volume Gal:");
        figure = figure ? figure : page.FindText("4.38 - Dough-In Infusion Only");
    }
    ASSERT_NE(label, nullptr);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(label->x, 337);
    EXPECT_EQ(figure->x, 1612) << "trunc(170 x 7.5) + 337";
    EXPECT_EQ(figure->y, label->y);
}

// An infusion step's ratio prints as the step editor keeps and shows it, in
// the unit the closing note names.
TEST_F(RecipePrintoutTest, InfusionRatiosPrintAsTheStepEditorShowsThem)
{
    for (const testing::PrintedStepRatios& expected : testing::kPrintedStepRatios) {
        SCOPED_TRACE(expected.note);
        fixture = testing::StepMashInFluidUnits(expected.us);
        testing::Output(fixture.options, kRecipeMashSchedule);
        printers.recording = {};
        Run();
        testing::ExpectPrintedStepRatios(printers, expected);
    }
}

TEST_F(RecipePrintoutTest, AnExtractRecipePrintsNoMashSectionAndNoChart)
{
    fixture = testing::ExtractWithEmptyLists();
    testing::Output(fixture.options, kRecipeMashSchedule);
    Run();
    ASSERT_FALSE(Pages().empty());
    for (const RecordedPage& page : Pages()) {
        EXPECT_EQ(page.FindText("Mash Schedule"), nullptr);
        EXPECT_TRUE(page.drawings.empty());
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
