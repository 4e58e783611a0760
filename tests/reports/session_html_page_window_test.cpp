// The session's page in a real browser, with the charts drawn by the
// program's own windows.

#include <QWidget>

#include <map>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "model/colour_table.h"
#include "output/html_theme.h"
#include "platform/qimage_canvas.h"
#include "reports/report_file_names.h"
#include "reports/session_html_export.h"
#include "support/headless_browser.h"
#include "support/report_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// Reports, percent-encoded, the title, the bold heading, the head brewer's
// cell, the own water's line, the first note's cell, how many images loaded
// of how many, and any element the user texts could have injected.
constexpr const char* kProbePage = R"(<!DOCTYPE html>
<html><body><pre id="out">pending</pre>
<iframe id="page" src="PAGE" width="800" height="600"></iframe>
<script>
document.getElementById('page').onload = function () {
  var d = this.contentDocument;
  var e = encodeURIComponent;
  var bold = d.querySelector('b');
  var cells = d.querySelectorAll('td[width="320"]');
  var water = (d.body.innerText.match(/Your Water Name: +(.*)/) || ['', ''])[1];
  var notes = d.querySelectorAll('td[width="520"]');
  var images = d.querySelectorAll('img');
  var loaded = 0;
  images.forEach(function (i) { if (i.complete && i.naturalWidth > 0) loaded++; });
  var injected = d.querySelectorAll('script').length + d.querySelectorAll('td[width="520"] b').length;
  d.querySelectorAll('i').forEach(function (i) { if (i.textContent === 'x') injected++; });
  document.getElementById('out').textContent = 'PROBE;title=' + e(d.title) +
    ';name=' + e(bold ? bold.textContent : '') +
    ';brewer=' + e(cells.length > 1 ? cells[1].innerText : '') +
    ';water=' + e(water) + ';note=' + e(notes.length ? notes[0].innerText : '') +
    ';images=' + images.length + ';loaded=' + loaded +
    ';injected=' + injected + ';END';
};
</script></body></html>
)";

// Runs under the window-test fixture so that the charts can be drawn by the program's own hidden
// windows and not by test canvases.
class SessionPageWindowTest : public testing::WindowTest {};

// Writes the page with both charts from user texts that are full of markup characters, opens it in
// a headless browser, and compares what the browser shows with what was typed.
TEST_F(SessionPageWindowTest, ABrowserShowsTheUserTextsAsTypedAndLoadsBothCharts)
{
    const std::string browser = testing::HeadlessBrowser();
    // With no browser found the test is skipped, not failed, so machines without one still pass
    // the rest of the suite.
    if (browser.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/setup installs it): the page is not opened in a browser";
    testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
    f.options.options[kSessionMashGraph] = 1;
    f.options.options[kSessionWaterProfileGraph] = 1;
    // Each text mixes "&", "<" and tags, so any missed escape either shows up as changed text or
    // adds an element that the probe counts as injected.
    SetText(f.base.recipe.name, "A&B <i>x</i> 5%");
    SetText(f.session.headBrewer, "Pat <script>alert(1)</script> & Co");
    SetText(f.session.waterWork.yourWater.name, "Tap & <b>well</b>");
    SetText(f.session.notes.slots[0], "Stir < 5 min & rest\r\n<b>then</b> sparge");
    HtmlThemeRecord theme;
    SetMintHtmlTheme(theme);
    ColorTable colours;
    InitBuiltinColorTable(colours.entries);
    CompetitionSettings competition;
    CompetitionEntry entry;
    testing::TempFolder folder;
    // The "&" and the blank in the page's own name test the link from the probe page and the chart
    // names derived from it.
    const std::string path = folder.File("a&b session.html");
    // The stems are taken from the page's name the same way the output command takes them, e.g.
    // "a&b session.html" gives "a&b session_mash", so the images lie beside the page.
    const std::string mashStem = ChartImageStem(path, "_mash");
    const std::string waterStem = ChartImageStem(path, "_water");
    testing::ScriptedPrompts prompts;
    // The factory gives each chart a HiddenSurfaceWindow of the size asked for, so the JPEGs come
    // from real drawing.
    const SessionHtmlSources html{theme, colours, competition, entry, mashStem, waterStem, 90,
                                  [](CanvasSize size) { return std::make_unique<HiddenSurfaceWindow>(size); },
                                  prompts};
    const SessionHtmlResult result = WriteSessionHtml(f.Sources(), html, path);
    ASSERT_TRUE(result.MashChartWritten() && result.WaterChartWritten());

    std::string failure;
    // "PAGE" in the probe is replaced by the page's percent-encoded name ("&" as %26, the blank as
    // %20) so that the iframe's src is a valid relative URL in the same folder.
    const auto seen = testing::ProbeInBrowser(
        browser, folder.Path(),
        std::regex_replace(std::string(kProbePage), std::regex("PAGE"), "a%26b%20session.html"), failure);
    ASSERT_TRUE(seen) << failure;
    // A browser shows a title's runs of blanks as one.
    EXPECT_EQ(seen->at("title"), "A Kettrel Brewing Session - 03-14-2004 A&B <i>x</i> 5%");
    // Inside the bold heading the date and the name keep both blanks between them, unlike in the
    // title.
    EXPECT_EQ(seen->at("name"), "03-14-2004  A&B <i>x</i> 5%");
    // The second 320-wide cell is the one the probe reads as the head brewer's.
    EXPECT_EQ(seen->at("brewer"), "Pat <script>alert(1)</script> & Co");
    EXPECT_EQ(seen->at("water"), "Tap & <b>well</b>");
    // A note's line end is a line break; its text stays as typed.
    EXPECT_EQ(seen->at("note"), "Stir < 5 min & rest\n<b>then</b> sparge");
    EXPECT_EQ(seen->at("images"), "2");
    // An image only counts as loaded once it is complete with a natural width above zero, so a
    // wrong or unencoded file name fails here.
    EXPECT_EQ(seen->at("loaded"), "2") << "a chart image did not load";
    // Zero means no script element, no bold inside the notes and no italic "x" came from the user
    // texts.
    EXPECT_EQ(seen->at("injected"), "0");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
