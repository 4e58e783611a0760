// A session output brings figures of the session up to date as it goes
// (the recipe's mashed grain, the session's recorded gravity, the water
// needed, the mash pages' working mash); one that fails must leave the whole
// document as it was, whichever output it is and however it fails.

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/current_recipe.h"
#include "model/document_files.h"
#include "mash/mash_chart.h"
#include "model/colour_table.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "reports/competition_form_text.h"
#include "reports/session_html_export.h"
#include "reports/recipe_printout.h"
#include "reports/report_text.h"
#include "reports/session_printout.h"
#include "reports/session_text_report.h"
#include "support/competition_fixtures.h"
#include "support/kept_image_window.h"
#include "support/recipe_html_fixtures.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::SessionReportFixture;

// Every part of the document an output may bring up to date, stored in the
// session's file or not, told apart field by field.
::testing::AssertionResult SameDocument(const SessionReportFixture& a, const SessionReportFixture& b)
{
    std::vector<std::string> differ;
    if (EncodeSessionFile(a.base.recipe, a.session) != EncodeSessionFile(b.base.recipe, b.session))
        differ.push_back("the recipe or the session as the file stores them");
    const auto same = [&](const char* name, float x, float y) {
        if (!(x == y))
            differ.push_back(std::string(name) + " " + std::to_string(x) + " against " + std::to_string(y));
    };
    same("total grain", a.base.recipe.totalGrainWeight, b.base.recipe.totalGrainWeight);
    same("mashed grain", a.base.recipe.mashedGrainWeight, b.base.recipe.mashedGrainWeight);
    same("total hops", a.base.recipe.totalHopWeight, b.base.recipe.totalHopWeight);
    same("mash water ratio", a.base.recipe.mashWaterRatio, b.base.recipe.mashWaterRatio);
    same("sparge gallons", a.session.spargeGallons, b.session.spargeGallons);
    same("mash water gallons", a.session.mashWaterGallons, b.session.mashWaterGallons);
    same("efficiency", a.session.actualEfficiency, b.session.actualEfficiency);
    same("alcohol by weight", a.session.alcoholByWeight, b.session.alcoholByWeight);
    const WaterNeededResults& w = a.waterNeeded;
    const WaterNeededResults& v = b.waterNeeded;
    same("total water", w.totalWater, v.totalWater);
    same("into the kettle", w.intoKettle, v.intoKettle);
    same("from the mash", w.fromMash, v.fromMash);
    same("grain absorption", w.grainAbsorption, v.grainAbsorption);
    same("after the boil", w.afterBoil, v.afterBoil);
    same("to the chillers", w.toChillers, v.toChillers);
    same("after cooling", w.afterCooling, v.afterCooling);
    same("equipment losses", w.equipmentLosses, v.equipmentLosses);
    SimpleMashRecord x;
    SimpleMashRecord y;
    static_cast<SimpleMashSchedule&>(x) = a.workingSimpleMash;
    static_cast<SimpleMashSchedule&>(y) = b.workingSimpleMash;
    if (!SimpleMashRecordsEqual(x, y))
        differ.push_back("the working simple mash");
    if (differ.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (const std::string& d : differ)
        result << d << "; ";
    return result;
}

class FailedSessionOutput : public ::testing::Test {
protected:
    FailedSessionOutput()
    {
        // Figures an output brings up to date, not up to date yet: each
        // output changes every part of the document it puts back.
        f.session.recordedOg = 0.0f;
        f.base.recipe.mashedGrainWeight = 0.0f;
        f.session.spargeGallons = 0.0f;
        f.waterNeeded = WaterNeededResults{};
        f.workingSimpleMash = SimpleMashSchedule{};
    }

    SessionHtmlResult Html(const std::string& path)
    {
        const SessionHtmlSources html{theme,
                                      colours,
                                      competition.competition,
                                      competition.entry,
                                      mashStem,
                                      waterStem,
                                      75,
                                      [](CanvasSize size) { return std::make_unique<testing::KeptImageWindow>(size); },
                                      prompts};
        return WriteSessionHtml(f.Sources(), html, path);
    }

    testing::TempFolder folder;
    testing::ScriptedPrompts prompts;
    SessionReportFixture f = testing::UsHomeSimpleMashSessionWithCharts();
    testing::CompetitionFixture competition = testing::SpringFling();
    HtmlThemeRecord theme = testing::DistinctHtmlTheme();
    ColorTable colours = testing::OneColourTable();
    std::string mashStem = "brew_mash";
    std::string waterStem = "brew_water";
};

TEST_F(FailedSessionOutput, LeavesTheWholeDocumentAsItWas)
{
    const std::string missing = folder.File("no such folder/brew");
    const struct {
        const char* what;
        std::function<bool()> output;  // true: it was written
    } cases[] = {
        {"text report",
         [&] {
             return WriteSessionTextReport(f.Sources(), missing + ".txt", kReportToFile, nullptr, prompts);
         }},
        {"competition form text",
         [&] {
             return WriteSessionCompetitionFormText(f.Sources(), competition.Sources(f.session),
                                                    missing + ".txt", kReportToFile, nullptr, prompts);
         }},
        {"HTML page", [&] { return Html(missing + ".html").written; }},
        {"HTML page whose water chart cannot be written",
         [&] {
             const std::string chart = folder.File("brew_water.jpg");
             EXPECT_TRUE(WriteFileSafely(chart, std::vector<uint8_t>{1}));
             ::chmod(chart.c_str(), 0444);
             return Html(folder.File("brew.html")).written;
         }},
        {"printout whose printer refuses its second page",
         [&] {
             testing::RecordingPrinterChooser printers;
             printers.refusePagesFrom = 2;
             PrintState print;
             EXPECT_EQ(PrintBegin(print, printers), 1);
             MashChartOptions chartOptions;
             PrintSession(f.Sources(), RecipeChartSources{chartOptions, colours}, print);
             return print.jobFailed == 0;
         }},
    };
    for (const auto& c : cases) {
        const SessionReportFixture before = f;
        EXPECT_FALSE(c.output()) << c.what;
        EXPECT_TRUE(SameDocument(f, before)) << c.what;
        f = before;
    }

    // Written, the same outputs keep what they brought up to date.
    const SessionReportFixture before = f;
    EXPECT_TRUE(WriteSessionTextReport(f.Sources(), folder.File("brew.txt"), kReportToFile, nullptr, prompts));
    EXPECT_FALSE(SameDocument(f, before));
    EXPECT_EQ(f.session.recordedOg, f.session.measuredOg);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
