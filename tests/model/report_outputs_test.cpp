#include "model/report_outputs.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "model/system_files.h"

namespace kettrel {
namespace {

constexpr ReportOutputsAvailable kEveryOutput{
    .printer = true, .html = true, .competitionForm = true, .competitionLabels = true, .htmlThemes = true};

TEST(ReportOutputs, TheFirstOutputSetWinsAndTheLabelsWinOverTheForm)
{
    const struct {
        ReportOutputChoice choice;
        ReportKind kind;
        ReportDestination destination;
    } cases[] = {
        {{}, ReportKind::Report, ReportDestination::Printer},
        {{.textFile = true, .clipboard = true, .htmlFile = true}, ReportKind::Report, ReportDestination::TextFile},
        {{.clipboard = true, .htmlFile = true}, ReportKind::Report, ReportDestination::Clipboard},
        {{.competitionForm = true, .htmlFile = true}, ReportKind::CompetitionForm, ReportDestination::HtmlFile},
        {{.competitionForm = true, .competitionLabels = true}, ReportKind::CompetitionLabels,
         ReportDestination::Printer},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOf(c.choice), c.kind);
        EXPECT_EQ(DestinationOf(c.choice), c.destination);
    }

    SessionPrintOptions session;
    session.options[kSessionCopyToClipboard] = 1;
    session.options[kSessionAsCompetitionLabels] = 1;
    const ReportOutputChoice fromSession = OutputChoiceOf(session);
    EXPECT_TRUE(fromSession.clipboard && fromSession.competitionLabels);
    EXPECT_FALSE(fromSession.textFile || fromSession.htmlFile || fromSession.competitionForm);
    RecipePrintOptions recipe;
    recipe.options[kRecipeExportToHtmlFile] = 1;
    recipe.options[kRecipeAsCompetitionForm] = 1;
    const ReportOutputChoice fromRecipe = OutputChoiceOf(recipe);
    EXPECT_TRUE(fromRecipe.htmlFile && fromRecipe.competitionForm);
    EXPECT_FALSE(fromRecipe.textFile || fromRecipe.clipboard || fromRecipe.competitionLabels);
}

TEST(ReportOutputs, AChoiceNeedsTheWriterOfItsKindAndDestination)
{
    const ReportOutputsAvailable none{.text = false};
    const ReportOutputsAvailable textOnly;
    const ReportOutputsAvailable formOnly{.text = false, .competitionForm = true};
    const struct {
        ReportOutputsAvailable available;
        ReportOutputChoice choice;
        bool ok;
    } cases[] = {
        {kEveryOutput, {}, true},
        {textOnly, {}, false},
        {textOnly, {.clipboard = true}, true},
        {none, {.textFile = true}, false},
        {textOnly, {.htmlFile = true}, false},
        {textOnly, {.competitionForm = true, .textFile = true}, false},
        {formOnly, {.competitionForm = true, .textFile = true}, true},
        {formOnly, {.competitionForm = true}, true},
        // The entry form's page is the report's page.
        {formOnly, {.competitionForm = true, .htmlFile = true}, false},
        {kEveryOutput, {.competitionLabels = true, .htmlFile = true}, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ChoiceAvailable(cases[i].available, cases[i].choice), cases[i].ok);
    }
    EXPECT_FALSE(AnyOutput(none));
    EXPECT_TRUE(AnyOutput(textOnly));
    EXPECT_TRUE(AnyOutput(formOnly));
}

TEST(ReportOutputs, ButtonsWithoutAWriterAreWithheldButAChoiceThatIsOnCanBeUndone)
{
    const ReportOutputButtons buttons{1, 2, 3, 4, 5, 6, 7};
    const auto withheld = [&](const ReportOutputsAvailable& available, const ReportOutputChoice& choice) {
        std::vector<int> ids = OutputButtonsWithheld(available, choice, buttons);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_EQ(withheld(kEveryOutput, {}), std::vector<int>{});
    // Only the report as text; the labels are on: they stay enabled to be
    // switched off, and the destinations are the report's meanwhile.
    EXPECT_EQ(withheld(ReportOutputsAvailable{}, {.competitionLabels = true}), (std::vector<int>{1, 4, 5, 6}));
    // The entry form can be written, the report cannot: with the form on
    // every destination of the form is offered, with it off only text.
    const ReportOutputsAvailable form{.text = false, .html = true, .competitionForm = true};
    EXPECT_EQ(withheld(form, {.competitionForm = true}), (std::vector<int>{5, 7}));
    EXPECT_EQ(withheld(form, {}), (std::vector<int>{1, 2, 3, 5, 7}));
}

}  // namespace
}  // namespace kettrel
