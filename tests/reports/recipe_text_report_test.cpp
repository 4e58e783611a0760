/*
 * Tests WriteRecipeTextReport, which renders a recipe fixture's sources as CRLF-separated text
 * into a file or onto a clipboard. ToFile writes report.txt in a temp folder and reads it back,
 * and ToClipboard writes to a fake clipboard and checks that it was released. Whole reports are
 * compared with golden files. Single features are checked by searching the text: the heading per
 * origin, user texts containing percent signs, hop columns, infusion ratios matching the step
 * editor, note wrapping, and the failure paths for each destination.
 */
#include "reports/recipe_text_report.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "mash/mash_state.h"
#include "mash/step_mash.h"
#include "model/grain_bill.h"
#include "recipe/ingredient_sort.h"
#include "reports/report_text.h"
#include "support/fake_clipboard.h"
#include "support/golden_file.h"
#include "model/document_files.h"
#include "support/report_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeClipboard;
using testing::MatchesGolden;
using testing::ReadFileText;
using testing::RecipeReportFixture;
using testing::TempFolder;

class RecipeTextReportTest : public ::testing::Test {
protected:
    // Each call overwrites the same report.txt, so successive calls in one test compare fresh
    // output.
    std::string ToFile(RecipeReportFixture& f, uint8_t origin = kReportFromRecipeWindow)
    {
        const std::string path = folder.File("report.txt");
        EXPECT_TRUE(WriteRecipeTextReport(f.Sources(), origin, path, kReportToFile, nullptr, prompts));
        return ReadFileText(path);
    }
    std::string ToClipboard(RecipeReportFixture& f)
    {
        // The clipboard path takes an empty file name; held must be false afterwards, meaning the
        // clipboard was let go once written.
        EXPECT_TRUE(
            WriteRecipeTextReport(f.Sources(), kReportFromRecipeWindow, "", kReportToClipboard, &clipboard, prompts));
        EXPECT_FALSE(clipboard.held);
        return clipboard.text;
    }

    TempFolder folder;
    FakeClipboard clipboard;
    testing::ScriptedPrompts prompts;
};

// Splits on CRLF, so a heading can be matched as a whole line rather than as a substring of other
// text.
std::vector<std::string> Lines(const std::string& text)
{
    return testing::CrLfLines(text);
}

TEST_F(RecipeTextReportTest, UsHomeAllGrainRecipeInFileAndOnClipboard)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    const std::string file = ToFile(f);
    // One golden file serves both destinations, so file and clipboard text must be identical.
    EXPECT_TRUE(MatchesGolden("reports/us_home_all_grain.txt", file));
    EXPECT_TRUE(MatchesGolden("reports/us_home_all_grain.txt", ToClipboard(f)));
    // The report brings the mashed grain weight up to date; the grain lines'
    // contributions are left as they were.
    EXPECT_EQ(f.recipe.mashedGrainWeight, 11.0f);
    EXPECT_EQ(f.recipe.grains[0].pointsContribution, 0.0f);
}

TEST_F(RecipeTextReportTest, MetricProfessionalStepMashRecipe)
{
    RecipeReportFixture f = testing::MetricProStepMash();
    EXPECT_TRUE(MatchesGolden("reports/metric_pro_step_mash.txt", ToFile(f)));
}

TEST_F(RecipeTextReportTest, ExtractRecipeWithEmptyListsHasNoListSectionsAndNoEfficiency)
{
    RecipeReportFixture f = testing::ExtractWithEmptyLists();
    const std::string text = ToFile(f);
    const std::vector<std::string> lines = Lines(text);
    // Whole-line counts keep words like "Hops" elsewhere in the report from hiding a section
    // heading.
    for (const char* absent : {"Grain/Extract/Sugar", "Hops", "Extras", "Mash Schedule", "Notes", "Awards"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), absent), 0) << absent;
    EXPECT_EQ(text.find("Brewhouse Efficiency:"), std::string::npos);
    EXPECT_NE(text.find("\r\nTotal Extract (Lbs):      0.00\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Total Grain"), std::string::npos);
    // Yeast always; the water section, then the two line ends of the mash
    // section's place and those after the (too short) notes.
    EXPECT_NE(text.find("Yeast\r\n-----\r\n\r\n"), std::string::npos);
    const std::string tail = "pH: 0.00\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(RecipeTextReportTest, UserTextsComeOutAsTyped)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    // Each text holds printf-style conversions, and the expectations demand them verbatim, with %%
    // not collapsed to %.
    SetText(f.recipe.name, "100% %s%n");
    SetText(f.recipe.grains[0].malt.name, "50%% %d");
    SetText(f.recipe.notes, "Up 2% %x\r\nnext line");
    const std::string file = ToFile(f);
    // 13 characters: the 9-character name and two CRLFs.
    EXPECT_EQ(file.substr(0, 13), "100% %s%n\r\n\r\n");
    // The malt name is padded out to the origin column.
    EXPECT_NE(file.find(" 50%% %d                       US"), std::string::npos);
    EXPECT_NE(file.find("\r\nUp 2% %x\r\nnext line\r\n\r\n"), std::string::npos);
    EXPECT_EQ(ToClipboard(f), file);
}

TEST_F(RecipeTextReportTest, SessionRecipePageHasItsOwnHeadingOnly)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    const std::string fromWindow = ToFile(f);
    const std::string fromSession = ToFile(f, kReportFromSessionRecipePage);
    const std::string heading = "A Kettrel Recipe Report";
    std::string expected = fromWindow;
    // The origin changes only the heading; every other byte must match the recipe window report.
    expected.replace(expected.find(heading), heading.size(), "A Kettrel Brewing Session - Recipe Details Report");
    EXPECT_EQ(fromSession, expected);

    SetText(f.recipe.name, "");
    // With no name, the report starts with the heading at once: 23 characters plus two CRLFs make
    // 27.
    EXPECT_EQ(ToFile(f).substr(0, 27), "A Kettrel Recipe Report\r\n\r\n");
}

TEST_F(RecipeTextReportTest, HopTimesAndLineViews)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    f.recipe.hops[1].boilMinutes = 0;
    f.recipe.hops[2].boilMinutes = 62;  // mash hop
    // The HBU view replaces the bitterness column heading with HBU and prints each hop's HBU value
    // there.
    f.hopBitternessView = kHopBitternessHbuView;
    const std::string text = ToFile(f);
    EXPECT_NE(text.find("Form    Alpha    HBU   Time\r\n"), std::string::npos);
    EXPECT_NE(text.find("Whole   10.00    10.0  0 min.\r\n"), std::string::npos);
    EXPECT_NE(text.find("Pellet   5.50     5.5  Mash H\r\n"), std::string::npos);
    EXPECT_NE(text.find("Additional Utilization Used For Mash Hoppings:    20 %\r\n"), std::string::npos);
}

TEST_F(RecipeTextReportTest, MetricInfusionRatiosReadAsTheStepEditorShowsThem)
{
    RecipeReportFixture f = testing::MetricProStepMash();
    // Grain weight and the mash must be recalculated first, so the step records hold the ratios
    // that both the editor line and the report read.
    TotalMashGrainWeight(f.recipe);
    MashState mash;
    RecalcRecipeMash(f.recipe, mash, f.live, RecipeMashOwner());
    const std::string text = ToFile(f);
    for (const int step : {0, 3}) {
        const MashStepRecord& record = f.recipe.mash.steps[step];
        // The editor's step line ends in the ratio it shows.
        const std::string editor = FormatMashStepLine(record, 0, 0, f.live);
        // The editor line is tab-separated, and its last field is the ratio as shown.
        const std::string shown = editor.substr(editor.rfind('\t') + 1);
        const std::string reportLine = std::string(TextOf(record.name));
        // A step's report line starts with the step name right after a CRLF.
        const std::size_t at = text.find("\r\n" + reportLine);
        ASSERT_NE(at, std::string::npos) << reportLine;
        const std::size_t end = text.find("\r\n", at + 2);
        const std::string line = text.substr(at + 2, end - at - 2);
        // The report line's last space-separated word must equal the editor's shown ratio.
        EXPECT_EQ(line.substr(line.rfind(' ') + 1), shown) << line;
    }
}

TEST_F(RecipeTextReportTest, NothingWhenTheDestinationCannotBeHadAndOnlyAFileIsReported)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    // A refusing clipboard makes the call fail quietly: no message, and the other program's text
    // stays.
    clipboard.refuse = true;
    EXPECT_FALSE(WriteRecipeTextReport(f.Sources(), 0, "", kReportToClipboard, &clipboard, prompts));
    EXPECT_EQ(clipboard.text, "left by another program");
    EXPECT_TRUE(prompts.messages.empty());
    // An unreachable path fails with one write-error message and must not create the missing
    // folders.
    EXPECT_FALSE(WriteRecipeTextReport(f.Sources(), 0, folder.File("no/such/folder/r.txt"), kReportToFile, nullptr,
                                       prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kDocumentWriteErrorText);
    EXPECT_FALSE(std::filesystem::exists(folder.File("no")));
}

TEST_F(RecipeTextReportTest, NotesBreakAfterEvery75CharactersAndOneCharacterIsNotPrinted)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    const std::string note = testing::LongNote();
    const std::string text = ToFile(f);
    // The note is cut into 75-character lines, with the remainder on a third line, then a blank
    // line before Awards.
    EXPECT_NE(text.find("-----\r\n\r\n" + note.substr(0, 75) + "\r\n" + note.substr(75, 75) + "\r\n" +
                        note.substr(150) + "\r\n\r\nAwards"),
              std::string::npos);
    // One-character notes and awards drop their whole sections, headings included.
    SetText(f.recipe.notes, "x");
    SetText(f.recipe.awards, "y");
    const std::string shortNotes = ToFile(f);
    EXPECT_EQ(shortNotes.find("Notes\r\n"), std::string::npos);
    EXPECT_EQ(shortNotes.find("Awards\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
