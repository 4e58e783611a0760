#include "reports/report_file_names.h"

#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "model/settings.h"
#include "support/report_fixtures.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(ReportFileNames, RecipeNamesTakeThePrefixAndHtmlNamesLoseBlanks)
{
    const struct {
        ReportKind kind;
        const char* name;
        const char* text;
        const char* html;
    } cases[] = {
        {ReportKind::Report, "Pale Ale #2", "Pale Ale #2", "Pale_Ale_#2"},
        {ReportKind::Report, "My Ale", "My Ale", "My_Ale"},
        {ReportKind::CompetitionForm, "Why? *Not*", "Comp_Why? *Not*", "Comp_Why___Not_"},
        {ReportKind::CompetitionLabels, "a/b", "CompL_a/b", "CompL_a_b"},
        {ReportKind::Report, "", "", ""},
        {ReportKind::CompetitionForm, "", "Comp_", "Comp_"},
        {ReportKind::CompetitionLabels, "", "CompL_", "CompL_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProposedRecipeTextName(c.kind, c.name), c.text);
        EXPECT_EQ(ProposedRecipeHtmlName(c.kind, c.name), c.html);
    }
}

TEST(ReportFileNames, SessionNamesJoinTheRecipeNameAndTheDateInTheChosenOrder)
{
    CurrentRecipe recipe;
    SetText(recipe.name, "Pale Ale");
    const CurrentSession session = testing::SimpleSession();
    SettingsBlock block;
    block.dateFormat = 1;
    block.nameBeforeDate = 1;
    EXPECT_EQ(ProposedSessionTextName(ReportKind::Report, recipe, session, block), "Pale Ale_2004-03-14");
    EXPECT_EQ(ProposedSessionHtmlName(ReportKind::CompetitionForm, recipe, session, block),
              "Comp_Pale_Ale_2004-03-14");
    block.dateFormat = 0;
    block.nameBeforeDate = 0;
    EXPECT_EQ(ProposedSessionTextName(ReportKind::CompetitionLabels, recipe, session, block),
              "CompL_03-14-2004_Pale Ale");
    block.dateFormat = 2;
    EXPECT_EQ(ProposedSessionTextName(ReportKind::Report, recipe, session, block), "14-Mar-2004_Pale Ale");
}

TEST(ReportFileNames, ChartImagesTakeThePageNameAsItStandsBesideThePage)
{
    const struct {
        const char* page;
        const char* suffix;
        const char* stem;
    } cases[] = {
        // The names the save dialog proposes, as they always were.
        {"/x/St._Bernardus_Abt_12.html", "_mash", "St._Bernardus_Abt_12_mash"},
        {"/x/03-07-2005_Pale_Ale.html", "_water", "03-07-2005_Pale_Ale_water"},
        {"/x/pale.ale.html", "_mash", "pale.ale_mash"},
        {"x.html", "_mash", "x_mash"},
        {"/x/.hidden.html", "_water", ".hidden_water"},
        // Typed ones keep what they were typed with.
        {"/x/St. Bernardus Abt 12.html", "_mash", "St. Bernardus Abt 12_mash"},
        {"/x/Pale v1.2.html", "_water", "Pale v1.2_water"},
        {"/x/Pale?Ale*.html", "_mash", "Pale?Ale*_mash"},
        {"/x/Pale\\Ale.html", "_mash", "Pale\\Ale_mash"},
        {"", "_mash", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartImageStem(c.page, c.suffix), c.stem) << c.page;
    EXPECT_EQ(ChartImagePath("/x/pale.ale.html", "pale.ale_mash"), "/x/pale.ale_mash.jpg");
    EXPECT_EQ(ChartImagePath("x.html", "x_mash"), "x_mash.jpg");
    EXPECT_EQ(ChartImagePath("/x/Pale\\Ale.html", "Pale\\Ale_mash"), "/x/Pale\\Ale_mash.jpg");
}

// A page name of `length` bytes before its ".html", ending in `last`.
std::string LongName(std::size_t length, char last)
{
    std::string name = "Long Ale ";
    name.resize(length - 1, 'x');
    return name + last + ".html";
}

// Pages that one folder can hold side by side each get images of their own,
// each within the file system's 255 bytes: names that differ only in a
// blank or in what a proposed name never has, in the letters of the
// extension, or only past what an image's name can keep; and any page named
// after another's shortened image.
TEST(ReportFileNames, PagesInOneFolderNeverShareAChartImage)
{
    const std::vector<std::vector<std::string>> groups = {
        {"Pale Ale.html", "Pale_Ale.html", "Pale?Ale.html", "Pale*Ale.html", "Pale\\Ale.html", "Ale.html"},
        {"Pale.html", "Pale.HTML", "Pale.Html", "Pale.HTML.html"},
        {LongName(250, '1'), LongName(250, '2'), LongName(247, '1'), LongName(247, '2'), LongName(246, '1'),
         LongName(246, '2'), LongName(245, '1'), LongName(245, '2')},
    };
    for (const std::vector<std::string>& group : groups) {
        for (const char* suffix : {"_mash", "_water"}) {
            std::set<std::string> pages(group.begin(), group.end());
            // Each page's image name as the name of a page of its own.
            for (const std::string& page : group) {
                std::string stem = ChartImageStem("/x/" + page, suffix);
                stem.resize(stem.size() - std::strlen(suffix));
                pages.insert(stem + ".html");
            }
            std::map<std::string, std::string> pageOfImage;
            for (const std::string& page : pages) {
                const std::string image = ChartImageStem("/x/" + page, suffix) + ".jpg";
                SCOPED_TRACE(page + suffix);
                EXPECT_LE(image.size(), kChartImageNameBytes);
                EXPECT_TRUE(pageOfImage.emplace(image, page).second)
                    << page << " and " << pageOfImage[image] << " share " << image;
            }
        }
    }
}

TEST(ReportFileNames, ALongPageNameIsCutToTheLongestImageNameBetweenCharacters)
{
    // The longest names kept whole fill the 255 bytes exactly.
    EXPECT_EQ(ChartImageStem("/x/" + LongName(246, '1'), "_mash"), LongName(246, '1').substr(0, 246) + "_mash");
    EXPECT_EQ(ChartImageStem("/x/" + LongName(245, '1'), "_water"), LongName(245, '1').substr(0, 245) + "_water");
    // One longer, a name keeps what room a tag leaves, and fills the 255 bytes.
    for (const std::size_t length : {247u, 250u}) {
        for (const std::string suffix : {"_mash", "_water"}) {
            const std::string page = LongName(length, '1');
            const std::string stem = ChartImageStem("/x/" + page, suffix);
            SCOPED_TRACE(stem);
            EXPECT_EQ(stem.size() + 4, kChartImageNameBytes);
            const std::size_t kept = stem.size() - suffix.size() - 17;
            EXPECT_EQ(stem.substr(0, kept), page.substr(0, kept));
            EXPECT_TRUE(std::regex_match(stem.substr(kept), std::regex("~[0-9a-f]{16}" + suffix)));
        }
    }
    // A name of two-byte letters is cut before a letter, not inside one.
    std::string letters;
    for (int i = 0; i < 125; ++i)
        letters += "\xc3\xb6";
    for (const std::string suffix : {"_mash", "_water"}) {
        const std::string stem = ChartImageStem("/x/" + letters + ".html", suffix);
        const std::size_t tag = stem.find('~');
        ASSERT_NE(tag, std::string::npos) << suffix;
        EXPECT_EQ(tag % 2, 0u) << suffix;
        EXPECT_EQ(stem.substr(0, tag), letters.substr(0, tag)) << suffix;
        EXPECT_LE(stem.size() + 4, kChartImageNameBytes);
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
