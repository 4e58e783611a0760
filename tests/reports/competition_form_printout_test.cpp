/*
 * Prints the competition entry form of a recipe and of a session to a recording printer, then
 * checks the texts each page received, their fonts and their x positions. The fixture fills the
 * colour table and sets the recipe's graph scale in its constructor. PrintRecipeForm and
 * PrintSessionForm hand the recipe, session and competition fixtures to the printing calls, with
 * ports whose scale is 0.5. Find searches the recorded pages in order. Tests that replace the
 * recipe fixture set its graph scale again, and the tests check that the print scale stands back
 * at 0.5 afterwards.
 */
#include "reports/competition_form_printout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "mash/mash_chart.h"
#include "model/colour_table.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "support/competition_fixtures.h"
#include "support/printed_step_ratios.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::RecordedPage;
using testing::RecordedText;

// On the recording printer (4800 units across) a stop s lands at
// trunc(trunc(s x scale) x 7.5) + 337; the options' 125 % is scale 1.0.
int32_t X(int32_t stop)
{
    // Multiplying before dividing lets integer division do the truncation: X(55) is 825 / 2 = 412,
    // plus 337, giving 749; X(0) is the bare 337.
    return stop * 15 / 2 + 337;
}

class CompetitionFormPrintoutTest : public ::testing::Test {
protected:
    CompetitionFormPrintoutTest()
    {
        // Filled before any print, since the colour table reaches every printout through
        // RecipeChartSources.
        InitBuiltinColorTable(colours.entries);
        // X assumes scale 1.0; a test that assigns a new recipe fixture also replaces these
        // options, so it sets the scale again.
        recipe.options.graphScale = 1.0f;
    }

    void PrintRecipeForm(uint8_t origin)
    {
        // The competition's sources come from the session fixture's session. The ports carry 0.5
        // as the print scale the tests expect to be in force afterwards, whatever was set before.
        PrintRecipeCompetitionForm(recipe.Sources(), RecipeChartSources{chartOptions, colours},
                                   competition.Sources(session.session), FormPrintPorts{print, printers, 0.5f},
                                   origin);
    }
    void PrintSessionForm()
    {
        // The session fixture has options of its own, so its scale is set here for the session
        // form's stops to follow X too.
        session.options.graphScale = 1.0f;
        PrintSessionCompetitionForm(session.Sources(), RecipeChartSources{chartOptions, colours},
                                    competition.Sources(session.session), FormPrintPorts{print, printers, 0.5f});
    }
    const std::vector<RecordedPage>& Pages() const { return printers.Pages(); }
    // Returns the first matching text in page order, or nullptr when no page holds it.
    const RecordedText* Find(std::string_view text) const
    {
        for (const RecordedPage& page : Pages())
            if (const RecordedText* t = page.FindText(text))
                return t;
        return nullptr;
    }

    testing::RecipeReportFixture recipe = testing::UsHomeAllGrain();
    testing::SessionReportFixture session = testing::UsHomeSimpleMashSession();
    testing::CompetitionFixture competition = testing::SpringFling();
    PrintState print;
    // Records each document with its pages and any problems; setting cancel makes the print dialog
    // cancel.
    testing::RecordingPrinterChooser printers;
    MashChartOptions chartOptions;
    ColorTable colours;
};

// Every page opens with the competition's header and its number; the last
// line is the closing line in the large bold italic font; the grain rows
// stand at their stops.
TEST_F(CompetitionFormPrintoutTest, RecipeFormHeaderOnEveryPageAndTheClosingLine)
{
    PrintRecipeForm(kReportFromRecipeWindow);
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    EXPECT_TRUE(printers.recording.documents[0].ended);
    EXPECT_TRUE(printers.recording.problems.empty());
    // At least two pages, so the loop checks that the header repeats on a page after the first.
    ASSERT_GE(Pages().size(), 2u);
    for (std::size_t i = 0; i < Pages().size(); ++i) {
        const std::vector<std::string> texts = Pages()[i].Texts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], "Spring Fling - Entry Form");
        // Page numbers count from 1 and stand second, right after the header.
        EXPECT_EQ(texts[1], "Page " + std::to_string(i + 1));
    }
    const RecordedText* closing = Find("A Kettrel Generated Competition Form.");
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->font.italic);
    EXPECT_EQ(closing->font.weight, 700);
    // The closing line must be the very last text of the last page, not merely present somewhere.
    EXPECT_EQ(Pages().back().texts.back().text, "A Kettrel Generated Competition Form.");

    EXPECT_NE(Find("Brewed On: N/A"), nullptr);
    // Printed from the recipe window, the form shows estimated gravities but no actual ones.
    EXPECT_EQ(Find("Actual OG:"), nullptr);
    ASSERT_NE(Find("Est. OG:"), nullptr);
    // X(100) = 1500 / 2 + 337 = 1087.
    EXPECT_EQ(Find("1.052")->x, X(100));
    EXPECT_EQ(Find("Plato:")->x, X(190));
    ASSERT_NE(Find(" 90.9%"), nullptr);
    EXPECT_EQ(Find(" 10.00 lbs.")->x, X(55));
    EXPECT_EQ(Find("Pale Malt (2 Row)")->x, X(145));
    EXPECT_EQ(Find("1.037")->x, X(450));
    EXPECT_EQ(Find("   2")->x, X(535));
    EXPECT_NE(Find("Recipe Water Profile"), nullptr);
    EXPECT_EQ(Find("pH:"), nullptr);
    EXPECT_NE(Find("Acid Rest Temp:"), nullptr);
    EXPECT_EQ(Find("Total Mash Volume Gal:"), nullptr);
    // Back at the ports' 0.5 after a finished printout.
    EXPECT_EQ(print.printScale, 0.5f);
}

// No competition name: the generic header and no closing line; from the
// session's recipe page its brewers and gravities.
TEST_F(CompetitionFormPrintoutTest, WithoutANameTheGenericHeaderAndNoClosingLine)
{
    competition.entry.competitionName.clear();
    // Date format 1 prints the session's date as 2004-3-14.
    recipe.live.dateFormat = 1;
    PrintRecipeForm(kReportFromSessionRecipePage);
    ASSERT_FALSE(Pages().empty());
    EXPECT_EQ(Pages()[0].Texts()[0], "Kettrel Competition Form Printout");
    EXPECT_EQ(Find("A Kettrel Generated Competition Form."), nullptr);
    EXPECT_NE(Find("Pat Brewer and Sam Helper"), nullptr);
    EXPECT_NE(Find("2004-3-14"), nullptr);
    // Unlike the form printed from the recipe window, this one carries an actual gravity line.
    EXPECT_NE(Find("Actual FG:"), nullptr);
}

// A step mash: the step rows at their stops, no tun, grain temperature or
// after-infusion totals.
TEST_F(CompetitionFormPrintoutTest, StepRowsAtTheirStops)
{
    // The new fixture brings its own options, so the graph scale is set again on the next line.
    recipe = testing::MetricProStepMash();
    recipe.options.graphScale = 1.0f;
    PrintRecipeForm(kReportFromRecipeWindow);
    ASSERT_NE(Find("Step Name"), nullptr);
    // Stop 0 lands on the bare margin, X(0) = 337.
    EXPECT_EQ(Find("Step Name")->x, X(0));
    const RecordedText* decoc = Find("Decoc");
    ASSERT_NE(decoc, nullptr);
    // X(375) = 5625 / 2 + 337 = 2812 + 337 = 3149.
    EXPECT_EQ(decoc->x, X(375));
    EXPECT_EQ(Find("Tun Thermal Mass:"), nullptr);
    EXPECT_EQ(Find("Grain Temp:"), nullptr);
    EXPECT_NE(Find("Step Time for Decoction Steps represent how far back in time the Decoction was pulled."),
              nullptr);
}

// Both forms print an infusion step's ratio as the step editor keeps and
// shows it, in the unit the closing note names.
TEST_F(CompetitionFormPrintoutTest, InfusionRatiosPrintAsTheStepEditorShowsThem)
{
    for (const bool sessionForm : {false, true}) {
        for (const testing::PrintedStepRatios& expected : testing::kPrintedStepRatios) {
            SCOPED_TRACE(std::string(sessionForm ? "session: " : "recipe: ") + expected.note);
            // Each case rebuilds the recipe, which replaces its options, so the graph scale is set
            // again.
            recipe = testing::StepMashInFluidUnits(expected.us);
            recipe.options.graphScale = 1.0f;
            // The session form reads its recipe from session.base, so both forms print the same
            // step mash.
            session.base = recipe;
            // Cleared so that each case is checked against its own document only.
            printers.recording = {};
            if (sessionForm)
                PrintSessionForm();
            else
                PrintRecipeForm(kReportFromRecipeWindow);
            testing::ExpectPrintedStepRatios(printers, expected);
        }
    }
}

// The session's form: its date, the heat type and spikes of its simple
// mash, fermentation without gravities, and bottling.
TEST_F(CompetitionFormPrintoutTest, SessionForm)
{
    competition.entry.competitionStyle = "10A";
    PrintSessionForm();
    ASSERT_FALSE(Pages().empty());
    EXPECT_NE(Find("Competition Style: 10A"), nullptr);
    // The competition style takes the place of the BJCP style block.
    EXPECT_EQ(Find("BJCP Style"), nullptr);
    EXPECT_NE(Find("Sunday March 14, 2004"), nullptr);
    EXPECT_NE(Find("Heat Type: Infusion"), nullptr);
    ASSERT_NE(Find("Saccharification Step:"), nullptr);
    EXPECT_NE(Find("  4.00 Qts of"), nullptr);
    EXPECT_EQ(Find("Dough In Temp:")->x, X(0));
    EXPECT_NE(Find("Secondary Fermenter:"), nullptr);
    EXPECT_EQ(Find("Original Gravity:"), nullptr);
    EXPECT_NE(Find("Amount In Bottles:"), nullptr);
    EXPECT_NE(Find("A Kettrel Generated Competition Form."), nullptr);
    EXPECT_EQ(print.printScale, 0.5f);
}

TEST_F(CompetitionFormPrintoutTest, ACancelledDialogPrintsNothingAndRestoresTheScale)
{
    printers.cancel = true;
    // Set to 0.25 first, so the check below shows the scale returns to the ports' 0.5 even when
    // nothing prints.
    PrintSetScale(print, 0.25f);
    PrintRecipeForm(kReportFromRecipeWindow);
    EXPECT_TRUE(printers.recording.documents.empty());
    EXPECT_EQ(print.printScale, 0.5f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
