#include "reports/competition_labels.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "recipe/style_guideline.h"
#include "reports/recipe_text_report.h"
#include "reports/report_text.h"
#include "support/competition_fixtures.h"
#include "support/fake_clipboard.h"
#include "support/golden_file.h"
#include "support/recipe_html_fixtures.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ReadFileText;

std::size_t Count(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++n;
    return n;
}

class CompetitionLabelsTest : public ::testing::Test {
protected:
    std::string Text(LabelsOf of)
    {
        EXPECT_TRUE(WriteCompetitionLabelsText(recipe.recipe, competition.Sources(session), of, "",
                                               kReportToClipboard, &clipboard, prompts));
        return clipboard.text;
    }
    std::string Page(LabelsOf of)
    {
        const std::string path = folder.File("labels.html");
        EXPECT_TRUE(WriteCompetitionLabelsHtml(recipe.recipe, competition.Sources(session),
                                               testing::DistinctHtmlTheme(), of, path, prompts));
        return ReadFileText(path);
    }

    testing::RecipeReportFixture recipe = testing::UsHomeAllGrain();
    testing::CompetitionFixture competition = testing::SpringFling();
    CurrentSession session = testing::SimpleSession();
    testing::FakeClipboard clipboard;
    testing::TempFolder folder;
    testing::ScriptedPrompts prompts;
};

// Four labels between lines of 73 dashes; the recipe's labels from the
// recipe window name the settings' brewers.
TEST_F(CompetitionLabelsTest, RecipeLabelsAsText)
{
    const std::string path = folder.File("labels.txt");
    EXPECT_TRUE(WriteCompetitionLabelsText(recipe.recipe, competition.Sources(session),
                                           LabelsOf{false, kReportFromRecipeWindow}, path, kReportToFile, nullptr, prompts));
    EXPECT_TRUE(testing::MatchesGolden("reports/labels_recipe_window.txt", ReadFileText(path)));
}

// The session's labels: one blank after the style's letter, no empty line
// after the address, the session's brewers; the letterless style keeps its
// number's two digits.
TEST_F(CompetitionLabelsTest, SessionLabelsDifferInBlanksAndLineEnds)
{
    recipe.recipe.style.subCategoryLetter[0] = 0;
    recipe.recipe.style.categoryNumber = 7;
    SetStyleSetFlag(recipe.recipe.style, 0);
    const std::string text = Text(LabelsOf{true, 0});
    const std::string label = "\r\n\r\nAHA Style: 07 American Ale, American Pale Ale\r\n\r\n"
                              "Recipe Name:  Summer Pale Ale\r\n\r\nSubmitted By:\r\n\r\n"
                              "Pat Brewer and Sam Helper\r\nBrew Club: Hop Heads 100%\r\n\r\n"
                              "12 Hop Lane\r\nSpringfield\r\nDaytime Phone: 555-0100\r\n"
                              "Email:         pat@example.com\r\n\r\n\r\n";
    EXPECT_EQ(Count(text, std::string(73, '-') + label), 4u) << text;
    EXPECT_EQ(text.substr(text.size() - 75), std::string(73, '-') + "\r\n");

    // From the session's recipe page, the recipe's labels name the session's brewers.
    EXPECT_EQ(Count(Text(LabelsOf{false, kReportFromSessionRecipePage}), "Pat Brewer and Sam Helper\r\n"), 4u);
}

TEST_F(CompetitionLabelsTest, ACompetitionStyleReplacesTheRecipesStyle)
{
    competition.entry.competitionStyle = "Category 10: 50% Pale";
    const std::string text = Text(LabelsOf{false, kReportFromRecipeWindow});
    EXPECT_EQ(Count(text, "\r\n\r\nCompetition Style: Category 10: 50% Pale\r\n\r\nRecipe Name:"), 4u);
    EXPECT_EQ(Count(text, "Style: 10-A"), 0u);
    EXPECT_EQ(Count(Page(LabelsOf{true, 0}), "Competition Style: Category 10: 50% Pale<BR><BR>\r\n"), 4u);
}

// Six rows to each label's table, an empty club showing the filler, the
// session's rule followed by its break on the same line; user texts escaped.
TEST_F(CompetitionLabelsTest, HtmlLabelsHaveSixRowsEach)
{
    SetText(competition.competition.brewClub, "");
    SetText(recipe.recipe.name, "Pale & <Bold>");
    const std::string page = Page(LabelsOf{false, kReportFromRecipeWindow});
    EXPECT_EQ(Count(page, "<TITLE>Kettrel Competition Labels</TITLE>"), 1u);
    EXPECT_EQ(Count(page, "<TABLE"), 1u + 4u);
    EXPECT_EQ(Count(page, "</TR>"), 1u + 4u * 6u);
    EXPECT_EQ(Count(page, "Brew Club:"), 4u);
    EXPECT_EQ(Count(page, "&nbsp;&nbsp;"), 4u + 4u);  // the club and the evening telephone
    EXPECT_EQ(Count(page, "Recipe Name:  Pale &amp; &lt;Bold&gt;<BR><BR>"), 4u);
    EXPECT_EQ(Count(page, "BJCP Style: 10-A  American Ale, American Pale Ale<BR><BR>"), 4u);
    EXPECT_EQ(Count(page, "<BR>\r\n"), Count(Page(LabelsOf{true, 0}), "<BR>\r\n") + 4u);
    EXPECT_EQ(Count(Page(LabelsOf{true, 0}), "BJCP Style: 10-A American Ale"), 4u);
    EXPECT_FALSE(WriteCompetitionLabelsHtml(recipe.recipe, competition.Sources(session),
                                            testing::DistinctHtmlTheme(), LabelsOf{},
                                            folder.File("no/such/labels.html"), prompts));
}

class PrintedLabelsTest : public CompetitionLabelsTest {
protected:
    void Print(LabelsOf of)
    {
        PrintCompetitionLabels(recipe.recipe, competition.Sources(session), of, print, printers, 0.5f);
    }
    PrintState print;
    testing::RecordingPrinterChooser printers;
};

// At the 100 % scale whatever the options hold, from cleared header lines,
// the printing scale setting in force afterwards.
TEST_F(PrintedLabelsTest, PrintAtTheHundredPercentScaleAndRestoreIt)
{
    PrintSetScale(print, 0.25f);
    PrintSetHeaderLine(print, 0, "Left by an earlier printout");
    Print(LabelsOf{false, kReportFromRecipeWindow});
    EXPECT_EQ(print.printScale, 0.5f);
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    EXPECT_TRUE(printers.recording.documents[0].ended);
    EXPECT_TRUE(printers.recording.problems.empty());
    const std::vector<testing::RecordedPage>& pages = printers.Pages();
    ASSERT_FALSE(pages.empty());
    std::size_t names = 0;
    for (const testing::RecordedPage& page : pages) {
        EXPECT_EQ(page.FindText("Left by an earlier printout"), nullptr);
        for (const testing::RecordedText& t : page.texts)
            names += t.text == "Summer Pale Ale" ? 1 : 0;
    }
    EXPECT_EQ(names, 4u);
    const testing::RecordedText* style = pages[0].FindText("10-A  American Ale, American Pale Ale");
    ASSERT_NE(style, nullptr);
    // Stop 150 at the scale 0.75: trunc(150 x 0.75) = 112 page units, x 7.5 device units, after the margin.
    EXPECT_EQ(style->x, pages[0].FindText("BJCP Style:")->x + 840);
    EXPECT_NE(pages[0].FindText("Submitted By:"), nullptr);
    EXPECT_TRUE(pages[0].FindText("Submitted By:")->font.italic);

    // A cancelled print dialog prints nothing and restores the scale too.
    printers.cancel = true;
    PrintSetScale(print, 0.25f);
    Print(LabelsOf{true, 0});
    EXPECT_EQ(print.printScale, 0.5f);
    EXPECT_EQ(printers.recording.documents.size(), 1u);
}

// The session's printed labels leave out an empty address and its line;
// the recipe's keep both.
TEST_F(PrintedLabelsTest, AnEmptyAddressIsLeftOutOfTheSessionsLabelsOnly)
{
    SetText(competition.competition.address, "");
    Print(LabelsOf{true, 0});
    Print(LabelsOf{false, kReportFromRecipeWindow});
    ASSERT_EQ(printers.recording.documents.size(), 2u);
    const auto lastY = [](const testing::RecordedDocument& d) {
        return d.pages.back().FindText("pat@example.com")->y;
    };
    const testing::RecordedDocument& session = printers.recording.documents[0];
    const testing::RecordedDocument& recipeLabels = printers.recording.documents[1];
    ASSERT_EQ(session.pages.size(), recipeLabels.pages.size());
    EXPECT_LT(lastY(session), lastY(recipeLabels));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
