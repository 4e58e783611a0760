/*
 * These tests check how a ReportOutputChoice of flags selects a report kind and a destination, and
 * how that choice is built from the session or recipe print options.
 */
#include "model/report_outputs.h"

#include <gtest/gtest.h>

#include "model/system_files.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(ReportOutputs, TheFirstOutputSetWinsAndTheLabelsWinOverTheForm)
{
    // Text file, clipboard and HTML file are tried in that order, and the first one set wins; with
    // none set the output goes to the printer. The labels flag beats the form flag.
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

    // OutputChoiceOf reads the options array. A 1 at an index sets the matching flag, and every
    // other flag stays false.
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

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
