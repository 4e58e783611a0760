#include "reports/session_report_sections.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "model/colour_table.h"
#include "model/system_files.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "reports/report_text.h"
#include "reports/session_html_export.h"
#include "reports/session_printout.h"
#include "reports/session_text_report.h"
#include "support/fake_clipboard.h"
#include "support/golden_file.h"
#include "support/kept_image_window.h"
#include "support/recipe_html_fixtures.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// A text each medium writes at the start of a section (or, for the charts,
// the chart's title or image name).
struct SectionMark {
    std::string text;
    std::string printout;
    std::string html;
};

const std::map<SessionSection, SectionMark>& Marks()
{
    static const std::map<SessionSection, SectionMark> marks = {
        {SessionSection::Heading,
         {"A Kettrel Brewing Session Report", "A Kettrel Brewing Session Printout", "A Kettrel Brewing Session Report"}},
        {SessionSection::Style, {"BJCP Style and Style Guidelines", "", ""}},
        {SessionSection::Specifics, {"Recipe Specifics", "", ""}},
        {SessionSection::Actuals, {"Actual OG", "", ""}},
        {SessionSection::PreBoil, {"Pre-Boil Amounts", "", ""}},
        {SessionSection::Formulas, {"Formulas Used", "", ""}},
        {SessionSection::Ingredients, {"Grain/Extract/Sugar", "", ""}},
        {SessionSection::Mash, {"Mash Schedule", "", ""}},
        {SessionSection::MashChart, {"", "Kettrel Mash Schedule Chart", "brew_day_mash.jpg"}},
        {SessionSection::WaterAnalysis, {"Water Analysis - Regional Matching", "", ""}},
        {SessionSection::WaterChart, {"", "Kettrel Water Profile Chart", "brew_day_water.jpg"}},
        {SessionSection::WaterNeeded, {"Water Needed For Brewing Session", "", ""}},
        {SessionSection::Efficiency, {"Efficiency Specifics", "", ""}},
        {SessionSection::Fermentation, {"Fermentation Specifics", "", ""}},
        {SessionSection::Bottling, {"Bottling/Kegging Specifics", "", ""}},
        {SessionSection::Inventory, {"Inventory Analysis", "", ""}},
        // The fixture's mash note and the recipe's awards.
        {SessionSection::SessionNotes, {"Hit every rest.", "", ""}},
        {SessionSection::RecipeNotes, {"Gold, Spring Fling 2004", "", ""}},
    };
    return marks;
}

// The mark of a section in a medium: its own, or the text report's.
std::string MarkOf(SessionSection section, SessionMedium medium)
{
    const SectionMark& mark = Marks().at(section);
    const std::string& own = medium == kSessionPrintout ? mark.printout : medium == kSessionHtml ? mark.html : mark.text;
    return own.empty() ? mark.text : own;
}

// Each section the list gives the medium is found in the output after the
// one before it.
::testing::AssertionResult InListOrder(const std::string& output, SessionMedium medium)
{
    std::size_t from = 0;
    std::string before = "the start";
    for (const SessionSectionEntry& entry : kSessionReportSections) {
        if ((entry.media & medium) == 0)
            continue;
        const std::string mark = MarkOf(entry.section, medium);
        const std::size_t at = output.find(mark, from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << mark << "\" not found after " << before;
        from = at + mark.size();
        before = "\"" + mark + "\"";
    }
    return ::testing::AssertionSuccess();
}

// The text report, the printout and the HTML page each write the sections in
// the one list's order, every section on (the printout with the recipe's notes before the
// session's and the charts last, the page with each chart after its section).
TEST(SessionReportSections, EveryMediumWritesTheSectionsInTheListsOrder)
{
    testing::ScriptedPrompts prompts;
    ColorTable colours;
    InitBuiltinColorTable(colours.entries);

    testing::SessionReportFixture f = testing::UsHomeSimpleMashSessionWithCharts();
    testing::FakeClipboard clipboard;
    ASSERT_TRUE(WriteSessionTextReport(f.Sources(), "", kReportToClipboard, &clipboard, prompts));
    EXPECT_TRUE(InListOrder(clipboard.text, kSessionText));

    f = testing::UsHomeSimpleMashSessionWithCharts();
    PrintState print;
    testing::RecordingPrinterChooser printers;
    const MashChartOptions chartOptions;
    PrintSetScale(print, f.options.graphScale);
    ASSERT_EQ(PrintBegin(print, printers), 1);
    PrintClearHeaders(print);
    PrintSession(f.Sources(), RecipeChartSources{chartOptions, colours}, print);
    // Every operation of the printout in order, the chart titles among them.
    std::string printed;
    for (const testing::RecordedPage& page : printers.Pages())
        for (const std::string& line : page.log)
            printed += line + "\n";
    EXPECT_TRUE(InListOrder(printed, kSessionPrintout));

    f = testing::UsHomeSimpleMashSessionWithCharts();
    testing::TempFolder folder;
    const std::string path = folder.File("brew day.html");
    const HtmlThemeRecord theme = testing::DistinctHtmlTheme();
    const CompetitionSettings competition;
    const CompetitionEntry entry;
    const std::string mashStem = "brew_day_mash";
    const std::string waterStem = "brew_day_water";
    const SessionHtmlSources html{theme,     colours, competition, entry, mashStem, waterStem, 75,
                                  [](CanvasSize size) { return std::make_unique<testing::KeptImageWindow>(size); },
                                  prompts};
    ASSERT_TRUE(WriteSessionHtml(f.Sources(), html, path).written);
    EXPECT_TRUE(InListOrder(testing::ReadFileText(path), kSessionHtml));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
