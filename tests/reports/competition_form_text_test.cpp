#include "reports/competition_form_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "model/document_files.h"
#include "reports/report_text.h"
#include "support/competition_fixtures.h"
#include "support/fake_clipboard.h"
#include "support/golden_file.h"
#include "support/report_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CompetitionFixture;
using testing::FakeClipboard;
using testing::MatchesGolden;
using testing::ReadFileText;
using testing::RecipeReportFixture;
using testing::SessionReportFixture;

std::vector<std::string> Lines(const std::string& text)
{
    return testing::CrLfLines(text);
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}

class CompetitionFormTextTest : public ::testing::Test {
protected:
    std::string RecipeForm(RecipeReportFixture& f, uint8_t origin)
    {
        EXPECT_TRUE(WriteRecipeCompetitionFormText(f.Sources(), competition.Sources(session), origin, "",
                                                   kReportToClipboard, &clipboard, prompts));
        return clipboard.text;
    }
    std::string SessionForm(SessionReportFixture& f)
    {
        EXPECT_TRUE(WriteSessionCompetitionFormText(f.Sources(), competition.Sources(f.session), "",
                                                    kReportToClipboard, &clipboard, prompts));
        return clipboard.text;
    }

    CompetitionFixture competition = testing::SpringFling();
    CurrentSession session = testing::SimpleSession();
    FakeClipboard clipboard;
    testing::TempFolder folder;
    testing::ScriptedPrompts prompts;
};

// From the recipe window: the settings' brewers, "Brewed On: N/A" and the
// estimated gravity; the recipe's style under the entrant; no pH and no mash
// volume. Pre-boil, formulas and notes are on in the options, and ignored.
TEST_F(CompetitionFormTextTest, RecipeFormFromTheRecipeWindow)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    const std::string path = folder.File("form.txt");
    EXPECT_TRUE(WriteRecipeCompetitionFormText(f.Sources(), competition.Sources(session), kReportFromRecipeWindow,
                                               path, kReportToFile, nullptr, prompts));
    EXPECT_TRUE(MatchesGolden("reports/entry_form_recipe_window.txt", ReadFileText(path)));
    EXPECT_TRUE(MatchesGolden("reports/entry_form_recipe_window.txt", RecipeForm(f, kReportFromRecipeWindow)));
}

// From the session's recipe page, date format 1, no competition name: the
// generic heading with its 33 dashes and no closing line; the session's
// brewers, date and measured gravities.
TEST_F(CompetitionFormTextTest, RecipeFormFromTheSessionRecipePageWithoutCompetitionName)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    f.live.dateFormat = 1;
    session.brewDay = 7;
    competition.entry.competitionName.clear();
    EXPECT_TRUE(MatchesGolden("reports/entry_form_session_recipe_page.txt",
                              RecipeForm(f, kReportFromSessionRecipePage)));
}

// The session's form: a competition style text replaces the recipe's style
// block; the fermentation lines stop before the gravities, and the
// litres of yeast read "L".
TEST_F(CompetitionFormTextTest, SessionFormWithCompetitionStyle)
{
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    f.session.spikes.spikeTemperatureF = {200, 0, 210, 0};
    f.session.spikes.spikeQuarts = {3.0f, 1.0f, 4.0f, 0.0f};
    f.workingSimpleMash = f.base.recipe.simpleMash;
    competition.entry.competitionStyle = "10A American Pale Ale";
    EXPECT_TRUE(MatchesGolden("reports/entry_form_session.txt", SessionForm(f)));

    f.session.fermentation.amountUnit = 1;
    EXPECT_TRUE(HasLine(Lines(SessionForm(f)), "Amount Pitched:       125 L"));
}

TEST_F(CompetitionFormTextTest, EmptyTextsDropTheirLinesButTheAddressKeepsItsPlace)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    f.options.options[kRecipeStyleGuidelines] = 0;
    competition.competition = CompetitionSettings{};
    SetText(competition.settings.assistantBrewerName, "");
    // The name's line, then the address's three line feeds and the block's last.
    const std::string text = RecipeForm(f, kReportFromRecipeWindow);
    EXPECT_NE(text.find("Submitted By:\r\n-------------\r\nLee Maltster\r\n\r\n\r\n\r\n\r\nRecipe Specifics\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("BJCP Style"), std::string::npos);

    // No brewer at all: an empty line where the names stand.
    SetText(competition.settings.brewerName, "");
    EXPECT_NE(RecipeForm(f, kReportFromRecipeWindow).find("-------------\r\n\r\n\r\n\r\n\r\n\r\nRecipe Specifics"),
              std::string::npos);
}

TEST_F(CompetitionFormTextTest, StyleWithoutLetterAndSizesByUnits)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    f.recipe.style.subCategoryLetter[0] = 0;
    f.recipe.style.categoryNumber = 3;
    f.recipe.batchSize = 10.0f;
    struct Case {
        uint8_t usFluid;
        uint8_t pro;
        const char* line;
    };
    for (const Case c : {Case{1, 0, "Batch Size (Gal):    10.00"}, Case{1, 1, "Batch Size (bbl):     0.32"},
                         Case{0, 0, "Batch Size (L):      37.85"}, Case{0, 1, "Batch Size (hL):      0.38"}}) {
        f.live.usFluidUnits = c.usFluid;
        f.live.professionalMode = c.pro;
        const std::vector<std::string> lines = Lines(RecipeForm(f, kReportFromRecipeWindow));
        EXPECT_TRUE(HasLine(lines, c.line)) << c.line;
        EXPECT_TRUE(HasLine(lines, "03  American Ale, American Pale Ale"));
    }
}

// Only the file is reported: a clipboard in use is not an error of the program's.
TEST_F(CompetitionFormTextTest, ClipboardOrFileThatCannotBeHadWritesNothing)
{
    RecipeReportFixture f = testing::UsHomeAllGrain();
    clipboard.refuse = true;
    EXPECT_FALSE(WriteRecipeCompetitionFormText(f.Sources(), competition.Sources(session), kReportFromRecipeWindow,
                                                "", kReportToClipboard, &clipboard, prompts));
    EXPECT_EQ(clipboard.text, "left by another program");
    EXPECT_TRUE(prompts.messages.empty());
    SessionReportFixture s = testing::UsHomeSimpleMashSession();
    EXPECT_FALSE(WriteSessionCompetitionFormText(s.Sources(), competition.Sources(s.session),
                                                 folder.File("no/such/folder.txt"), kReportToFile, nullptr, prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kDocumentWriteErrorText);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
