#include "reports/session_html_export.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "base/program_version.h"
#include "model/system_files.h"
#include "output/jpeg_file.h"
#include "reports/report_file_names.h"
#include "reports/report_text.h"
#include "support/golden_file.h"
#include "support/kept_image_window.h"
#include "support/recipe_html_fixtures.h"
#include "support/report_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"
#include "support/fake_clipboard.h"
#include "model/document_files.h"
#include "shell/jpg_reminder.h"

namespace kettrel {
namespace {

using testing::FakeClipboard;
using testing::ReadFileText;

// K30's first session as its text report's golden has it: spikes into the
// protein and saccharification rests (the idle intermediate rest's amount
// counts only in the mash volume), the mash page's copy of the simple mash;
// with both charts.
testing::SessionReportFixture FirstSession()
{
    testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
    f.session.spikes.spikeTemperatureF = {200, 0, 210, 0};
    f.session.spikes.spikeQuarts = {3.0f, 1.0f, 4.0f, 0.0f};
    f.workingSimpleMash = f.base.recipe.simpleMash;
    f.options.options[kSessionMashGraph] = 1;
    f.options.options[kSessionWaterProfileGraph] = 1;
    return f;
}

class SessionHtmlExportTest : public ::testing::Test {
protected:
    SessionHtmlResult Export()
    {
        const SessionHtmlSources html{theme,       colours,     competition,
                                      entry,       mashJpgStem, waterJpgStem,
                                      75,          [this](CanvasSize size) {
                                          chartSizes.push_back(size);
                                          return std::make_unique<testing::KeptImageWindow>(size);
                                      },
                                      prompts};
        return WriteSessionHtml(f.Sources(), html, path);
    }
    std::string Page() const { return ReadFileText(path); }

    // The golden with this build's version in its footer.
    ::testing::AssertionResult MatchesGoldenPage(const std::string& name)
    {
        std::string expected = testing::ReadFixture(name);
        const std::string marker = "@VERSION@";
        const std::size_t at = expected.find(marker);
        if (at != std::string::npos)
            expected.replace(at, marker.size(), kProgramVersion);
        const std::string difference = testing::FirstDifference(expected, Page());
        if (difference.empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << ": " << difference;
    }

    testing::TempFolder folder;
    std::string path = folder.File("brew day.html");
    testing::ScriptedPrompts prompts;
    testing::SessionReportFixture f = FirstSession();
    HtmlThemeRecord theme = testing::DistinctHtmlTheme();
    ColorTable colours = testing::OneColourTable();
    CompetitionSettings competition;
    CompetitionEntry entry;
    std::string mashJpgStem = "brew_day_mash";
    std::string waterJpgStem = "brew_day_water";
    std::vector<CanvasSize> chartSizes;
};

// K30's first session with every section on: the report, both charts linked.
TEST_F(SessionHtmlExportTest, ReportPage)
{
    const SessionHtmlResult result = Export();
    EXPECT_TRUE(MatchesGoldenPage("html/session/report.html"));
    EXPECT_TRUE(result.MashChartWritten());
    EXPECT_TRUE(result.WaterChartWritten());
    EXPECT_EQ(result.mashJpgName, "brew_day_mash.jpg");
    EXPECT_EQ(result.waterJpgName, "brew_day_water.jpg");
}

// The same session as its competition entry form: no session figures, no
// chart, the session's date.
TEST_F(SessionHtmlExportTest, CompetitionFormPage)
{
    f.options.options[kSessionAsCompetitionForm] = 1;
    SetText(competition.brewClub, "Hop & Grain Club");
    SetText(competition.address, "12 Main St\r\nSpringfield");
    SetText(competition.emailAddress, "pat@example.com");
    entry.competitionName = "Spring & Fall Open";
    const SessionHtmlResult result = Export();
    EXPECT_TRUE(MatchesGoldenPage("html/session/competition_form.html"));
    EXPECT_FALSE(result.MashChartWritten());
    EXPECT_FALSE(result.WaterChartWritten());
    EXPECT_TRUE(chartSizes.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(SessionHtmlExportTest, TheChartImagesLieBesideThePageWithTheirSizes)
{
    const SessionHtmlResult result = Export();
    const std::string html = Page();
    EXPECT_NE(html.find("<IMG SRC=\"brew_day_mash.jpg\" ALT=\"Mash Schedule\" BORDER=\"0\">"), std::string::npos);
    EXPECT_NE(html.find("<IMG SRC=\"brew_day_water.jpg\" ALT=\"Water Profile\" BORDER=\"0\">"), std::string::npos);
    const std::optional<BgrImage> mash = LoadJpegImageWithSize(folder.File("brew_day_mash.jpg"), 1u << 24);
    const std::optional<BgrImage> water = LoadJpegImageWithSize(folder.File("brew_day_water.jpg"), 1u << 24);
    ASSERT_TRUE(mash && water);
    EXPECT_EQ(mash->width, 401);
    EXPECT_EQ(mash->height, 351);
    EXPECT_EQ(water->width, 495);
    EXPECT_EQ(water->height, 345);

    // The reminder's form for the charts written.
    ReminderFlags flags{1, 0, 1};
    EXPECT_EQ(JpgReminderToShow(result.MashChartWritten(), result.WaterChartWritten(), flags),
              JpgReminder::MashAndWaterJpg);
    flags = ReminderFlags{0, 1, 1};
    EXPECT_EQ(JpgReminderToShow(result.MashChartWritten(), result.WaterChartWritten(), flags),
              JpgReminder::MashAndWaterJpg);
    flags = ReminderFlags{0, 0, 1};
    EXPECT_EQ(JpgReminderToShow(result.MashChartWritten(), result.WaterChartWritten(), flags), std::nullopt);

    // Only the mash chart: no own water to chart.
    SetText(f.session.waterWork.yourWater.name, "H");
    const SessionHtmlResult mashOnly = Export();
    EXPECT_TRUE(mashOnly.MashChartWritten());
    EXPECT_FALSE(mashOnly.WaterChartWritten());
    EXPECT_EQ(Page().find("Water Analysis"), std::string::npos);
    flags = ReminderFlags{1, 1, 1};
    EXPECT_EQ(JpgReminderToShow(mashOnly.MashChartWritten(), mashOnly.WaterChartWritten(), flags),
              JpgReminder::MashJpgName);

    // An empty stem: the chart is drawn, but neither file nor tag.
    mashJpgStem.clear();
    const SessionHtmlResult noStem = Export();
    EXPECT_TRUE(noStem.mashJpgName.empty());
    EXPECT_EQ(Page().find("ALT=\"Mash Schedule\""), std::string::npos);
}

// The page brings the session's figures up to date exactly as the text
// report does.
TEST_F(SessionHtmlExportTest, TheWriteBacksAreTheTextReports)
{
    f.session.recordedOg = 0.0f;
    testing::SessionReportFixture text = f;
    FakeClipboard clipboard;
    ASSERT_TRUE(WriteSessionTextReport(text.Sources(), "", kReportToClipboard, &clipboard));
    Export();
    EXPECT_EQ(EncodeSessionFile(f.base.recipe, f.session), EncodeSessionFile(text.base.recipe, text.session));
    EXPECT_EQ(f.session.recordedOg, f.session.measuredOg);
    EXPECT_EQ(f.session.spargeGallons, text.session.spargeGallons);
    EXPECT_EQ(f.session.spargeQuarts, text.session.spargeQuarts);
    EXPECT_EQ(f.session.mashWaterGallons, text.session.mashWaterGallons);
    EXPECT_EQ(f.waterNeeded.totalWater, text.waterNeeded.totalWater);
    EXPECT_EQ(f.waterNeeded.intoKettle, text.waterNeeded.intoKettle);
    EXPECT_EQ(f.waterNeeded.afterCooling, text.waterNeeded.afterCooling);
    EXPECT_EQ(f.base.recipe.mashedGrainWeight, text.base.recipe.mashedGrainWeight);
}

TEST_F(SessionHtmlExportTest, APageThatCannotBeWrittenChangesNothing)
{
    path = folder.File("missing/brew.html");
    f.session.recordedOg = 0.0f;
    const SessionHtmlResult result = Export();
    EXPECT_FALSE(result.written);
    EXPECT_EQ(f.session.recordedOg, 0.0f);
    EXPECT_TRUE(chartSizes.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 0);
}

TEST_F(SessionHtmlExportTest, UserTextsAreEscaped)
{
    SetText(f.base.recipe.name, "A&B <i>x</i> 5%");
    SetText(f.session.headBrewer, "<script>alert(1)</script>");
    SetText(f.session.waterWork.yourWater.name, "Tap & <b>well</b>");
    Export();
    const std::string html = Page();
    EXPECT_NE(html.find("<TITLE>A Kettrel Brewing Session - 03-14-2004  A&amp;B &lt;i&gt;x&lt;/i&gt; 5%</TITLE>"),
              std::string::npos);
    EXPECT_NE(html.find("Your Water Name:    Tap &amp; &lt;b&gt;well&lt;/b&gt;<BR><BR>"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<i>x"), std::string::npos);
}

}  // namespace
}  // namespace kettrel
