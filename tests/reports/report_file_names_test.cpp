#include "reports/report_file_names.h"

#include <string>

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

TEST(ReportFileNames, ChartImagesTakeThePageNameWithoutItsExtensionBesideThePage)
{
    EXPECT_EQ(ChartImageStem("/x/pale.ale.html", "_mash"), "pale.ale_mash");
    EXPECT_EQ(ChartImagePath("/x/pale.ale.html", "pale.ale_mash"), "/x/pale.ale_mash.jpg");
    EXPECT_EQ(ChartImageStem("/x/St. Bernardus Abt 12.html", "_mash"), "St._Bernardus_Abt_12_mash");
    EXPECT_EQ(ChartImageStem("/x/Pale v1.2.html", "_water"), "Pale_v1.2_water");
    EXPECT_EQ(ChartImageStem("x.html", "_mash"), "x_mash");
    EXPECT_EQ(ChartImagePath("x.html", "x_mash"), "x_mash.jpg");
    EXPECT_EQ(ChartImageStem("/a.b/page", "_water"), "page_water");
    // A leading dot starts the name: there is no extension to drop.
    EXPECT_EQ(ChartImageStem("/x/.page", "_mash"), ".page_mash");
    EXPECT_EQ(ChartImageStem("", "_mash"), "");
    // A name too long for a stem is shortened before the suffix.
    const std::string longName(300, 'n');
    const std::string stem = ChartImageStem("/x/" + longName + ".html", "_mash");
    EXPECT_EQ(stem.size(), kChartStemLength);
    EXPECT_EQ(stem, std::string(250, 'n') + "_mash");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
