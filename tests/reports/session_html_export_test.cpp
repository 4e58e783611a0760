#include "reports/session_html_export.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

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

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeClipboard;
using testing::ReadFileText;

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

    // The golden with this build's version in its footer: the whole page, or
    // the page from the table that holds `from` on.
    ::testing::AssertionResult MatchesGoldenPage(const std::string& name, const std::string& from = "")
    {
        std::string expected = testing::ReadFixture(name);
        const std::string marker = "@VERSION@";
        const std::size_t at = expected.find(marker);
        if (at != std::string::npos)
            expected.replace(at, marker.size(), kProgramVersion);
        std::string actual = Page();
        if (!from.empty()) {
            const std::size_t table = actual.rfind("<TABLE", actual.find(from));
            if (table == std::string::npos)
                return ::testing::AssertionFailure() << name << ": no table holds " << from;
            actual = actual.substr(table);
        }
        const std::string difference = testing::FirstDifference(expected, actual);
        if (difference.empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << ": " << difference;
    }

    testing::TempFolder folder;
    std::string path = folder.File("brew day.html");
    testing::ScriptedPrompts prompts;
    // The simple-mash session of the text report's golden, with both charts.
    testing::SessionReportFixture f = testing::UsHomeSimpleMashSessionWithCharts();
    HtmlThemeRecord theme = testing::DistinctHtmlTheme();
    ColorTable colours = testing::OneColourTable();
    CompetitionSettings competition;
    CompetitionEntry entry;
    std::string mashJpgStem = "brew_day_mash";
    std::string waterJpgStem = "brew_day_water";
    std::vector<CanvasSize> chartSizes;
};

// That session with every section on: the report, both charts linked.
TEST_F(SessionHtmlExportTest, ReportPage)
{
    const SessionHtmlResult result = Export();
    EXPECT_TRUE(MatchesGoldenPage("html/session/report.html"));
    EXPECT_TRUE(result.MashChartWritten());
    EXPECT_TRUE(result.WaterChartWritten());
    EXPECT_EQ(result.mashJpgName, "brew_day_mash.jpg");
    EXPECT_EQ(result.waterJpgName, "brew_day_water.jpg");
}

// Grain that holds back more water than the brew is given: the page says
// what to change where it would show a yield below zero.
TEST_F(SessionHtmlExportTest, WaterThatRunsOutSaysWhatToChangeInPlaceOfTheYield)
{
    f.base.live.grainAbsorption = 5.0f;
    Export();
    const std::string page = Page();
    EXPECT_NE(page.find("The grain absorbs more water than the mash and sparge give: add water or use less grain."), std::string::npos);
    EXPECT_EQ(page.find("will yield"), std::string::npos);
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

// What the first session does not show: no secondary (the gravities still
// stand), kegs primed with DME beside forced serving tanks in kPa, a recipe
// without hops (an empty hops table), stock for a malt listed twice, an
// extra and the yeast, and notes with line ends and markup characters.
TEST_F(SessionHtmlExportTest, TheLastSectionsOfAnotherSession)
{
    LiveSettings& live = f.base.live;
    live.co2PressureUnits = 0;
    live.showHbu = 1;
    SessionFermentationRecord& fe = f.session.fermentation;
    fe.pitchedFrom = 3;
    fe.amountPitched = 11.5f;
    fe.amountUnit = 2;
    fe.lagHours = 6;
    fe.primaryMaterial = 2;
    fe.primaryOpen = 1;
    fe.primaryDays = 10;
    fe.primaryTempF = 50;
    fe.secondaryDays = 0;
    SessionBottlingRecord& b = f.session.bottling;
    b.bottledOn = 0;
    b.keggedOn = 1;
    b.beerGallons[1] = 5.0f;
    b.natural[1] = 1;
    b.primingKind[1] = 1;
    b.primingOunces[1] = 3.0f;
    b.primingLiquidGallons[1] = 0.5f;
    b.daysConditioned[1] = 21;
    b.servingTanksOn = 1;
    b.beerGallons[2] = 2.0f;
    b.natural[2] = 0;
    b.forceTempF[2] = 38;
    b.pressurePsi[2] = 12.0f;
    b.daysConditioned[2] = 7;
    CurrentRecipe& r = f.base.recipe;
    r.hopCount = 0;
    r.grains[2] = r.grains[0];
    r.grains[2].weight = 5.0f;
    r.grainCount = 3;
    auto malts = std::make_unique<MaltTable>();
    malts->slots[0] = r.grains[0].malt;
    malts->slots[0].stock = 12.0f;
    malts->count = 1;
    auto extras = std::make_unique<ExtraTable>();
    extras->slots[0] = r.extras[0].extra;
    extras->slots[0].stock = 3.0f;
    extras->count = 1;
    auto yeasts = std::make_unique<YeastTable>();
    yeasts->slots[0] = r.yeast;
    yeasts->slots[0].stock = 0.5f;
    yeasts->count = 1;
    f.stock = InventoryStock{malts.get(), nullptr, extras.get(), yeasts.get()};
    SetText(f.session.notes.slots[0], "Mash at 152 & <stir>\r\nThen rest.");
    SetText(f.session.notes.slots[1], "a");  // one character: not written
    SetText(f.session.notes.slots[2], "Crisp\r\n\r\nClean");
    SetText(f.session.notes.slots[3], "");
    SetText(r.notes, "Brew again in < 6 weeks & dry hop");
    SetText(r.awards, "");
    Export();
    EXPECT_TRUE(MatchesGoldenPage("html/session/last_sections.html", "Fermentation Specifics</B>"));
    // The tables handed in keep their stock.
    EXPECT_EQ(malts->slots[0].stock, 12.0f);
    EXPECT_EQ(yeasts->slots[0].stock, 0.5f);
}

// The rows of the table that holds `marker`: each row's cell texts joined
// by "|".
std::vector<std::string> TableRowsHolding(const std::string& html, const std::string& marker)
{
    std::vector<std::string> rows;
    const std::size_t at = html.find(marker);
    if (at == std::string::npos)
        return rows;
    const std::size_t begin = html.rfind("<TABLE", at);
    const std::string table = html.substr(begin, html.find("</TABLE>", at) - begin);
    static const std::regex kRow("<TR>([\\s\\S]*?)</TR>");
    static const std::regex kCell("\\t\\t\\t(?:<I>)?([^\\r<]*)(?:</I>)?</FONT>\\r\\n\\t\\t</TD>");
    for (auto row = std::sregex_iterator(table.begin(), table.end(), kRow); row != std::sregex_iterator(); ++row) {
        const std::string cells = (*row)[1];
        std::string text;
        for (auto c = std::sregex_iterator(cells.begin(), cells.end(), kCell); c != std::sregex_iterator(); ++c)
            text += (text.empty() ? "" : "|") + (*c)[1].str();
        rows.push_back(text);
    }
    return rows;
}

// The bittering units start again from the stock as stored, multiply the
// ounces by the alpha acid (HBU) or grams by it (MBU), and the table has no
// break of its own.
TEST_F(SessionHtmlExportTest, TheBitteringUnitsTable)
{
    f.base.live.showHbu = 1;
    f.base.live.hbuNotMbu = 1;
    auto hops = std::make_unique<HopTable>();
    hops->slots[0] = f.base.recipe.hops[0].hop;  // Cascade pellets, 5.5 % alpha
    hops->slots[0].stock = 1.5f;
    hops->count = 1;
    f.stock = InventoryStock{nullptr, hops.get(), nullptr, nullptr};
    Export();
    const std::string html = Page();
    const std::string filler = "&nbsp;&nbsp;";
    EXPECT_EQ(TableRowsHolding(html, "<I>Hop</I>"),
              (std::vector<std::string>{"Hop|Origin|Recipe Oz|Oz In Stock|Oz Needed",
                                        "Cascade - Pellet|" + filler + "|  1.00|  1.50|  0.00",
                                        "Centennial - Whole|" + filler + "|  1.00|  0.00|  1.00",
                                        "Cascade - Pellet|" + filler + "|  1.00|  0.50|  0.50"}));
    EXPECT_EQ(TableRowsHolding(html, "<I>Yeast</I>").at(1), "American Ale - (Wyeast 1056)|1.0|0.0|  1.00");
    EXPECT_EQ(TableRowsHolding(html, "<I>Hop HBU's</I>"),
              (std::vector<std::string>{"Hop HBU's|Origin|In Recipe|In Stock|Needed",
                                        "Cascade - Pellet|" + filler + "|  5.50|  8.25|  0.00",
                                        "Centennial - Whole|" + filler + "| 10.00|  0.00| 10.00",
                                        "Cascade - Pellet|" + filler + "|  5.50|  2.75|  2.75"}));
    // No break between the table and the section's closing two; the notes follow.
    const std::size_t end = html.find("</TABLE>", html.find("<I>Hop HBU's</I>"));
    const std::string after = "</TABLE>\r\n<BR><BR>\r\n\r\n<TABLE";
    EXPECT_EQ(html.substr(end, after.size()), after);

    // MBU: grams (28.35 to the ounce) times the alpha acid.
    f.base.live.hbuNotMbu = 0;
    Export();
    const std::vector<std::string> mbu = TableRowsHolding(Page(), "<I>Hop MBU's</I>");
    ASSERT_EQ(mbu.size(), 4u);
    EXPECT_EQ(mbu[1], "Cascade - Pellet|" + filler + "|155.93|233.89|  0.00");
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
    ASSERT_TRUE(WriteSessionTextReport(text.Sources(), "", kReportToClipboard, &clipboard, prompts));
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

// The page gives the grain temperature as the text report does: the whole
// degrees of the shown unit, and a figure only within what the step mash's
// field takes, also from a damaged file.
TEST_F(SessionHtmlExportTest, TheGrainTemperatureIsTheTextReportsWholeDegrees)
{
    struct Case {
        uint8_t fahrenheit;
        int32_t grainTempF;
        const char* text;  // as both outputs show it
    };
    const Case cases[] = {
        {1, 68, "      68 F"},
        {0, 152, "      67 C"},  // 66.67 C
        {0, 35, "       2 C"},   // 1.67 C
        {1, INT_MAX, "     221 F"},
        {0, INT_MAX, "     105 C"},
        {1, INT_MIN, "       0 F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        f.base.live.fahrenheit = c.fahrenheit;
        // Read from a session file, as the session window opens it.
        CurrentRecipe planted = f.base.recipe;
        planted.mash.grainTemp = c.grainTempF;
        SettingsBlock block;
        block.tunThermalMass = f.base.recipe.mash.thermalMass;
        CurrentSession session = f.session;
        ASSERT_TRUE(DecodeSessionFile(EncodeSessionFile(planted, f.session), f.base.recipe, session, block));
        testing::SessionReportFixture text = f;
        FakeClipboard clipboard;
        ASSERT_TRUE(WriteSessionTextReport(text.Sources(), "", kReportToClipboard, &clipboard, prompts));
        EXPECT_NE(clipboard.text.find(std::string("Grain Temp:        ") + c.text), std::string::npos);
        Export();
        const std::string page = Page();
        const std::size_t label = page.find("Grain Temp:</FONT>");
        ASSERT_NE(label, std::string::npos);
        const std::size_t start = page.find('>', page.find("<FONT", page.find("<TD", label))) + 1;
        const std::string cell = page.substr(start, page.find("</FONT>", start) - start);
        EXPECT_EQ(cell.substr(cell.find_first_not_of("\r\n\t")), c.text);
    }
}

TEST_F(SessionHtmlExportTest, APageThatCannotBeWrittenChangesNothing)
{
    path = folder.File("missing/brew.html");
    f.session.recordedOg = 0.0f;
    const SessionHtmlResult result = Export();
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.MashChartWritten() || result.WaterChartWritten());
    EXPECT_EQ(f.session.recordedOg, 0.0f);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kDocumentWriteErrorText);
}

// The files take their names in the folder in this order: both chart
// images, then the page, so a kill between them never leaves a new page
// over the previous export's charts.
TEST_F(SessionHtmlExportTest, TheChartImagesArePutInPlaceBeforeThePage)
{
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.Path().c_str(), IN_MOVED_TO), 0);
    ASSERT_TRUE(Export().written);
    std::vector<std::string> named;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            named.emplace_back(event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    EXPECT_EQ(named, (std::vector<std::string>{"brew_day_mash.jpg", "brew_day_water.jpg", "brew day.html"}));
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
}  // namespace kettrel::KETTREL_UNITY_ID
