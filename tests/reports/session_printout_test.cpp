#include "reports/session_printout.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "mash/mash_chart.h"
#include "model/colour_table.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/system_files.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "reports/report_text.h"
#include "reports/session_output.h"
#include "support/fake_clipboard.h"
#include "support/golden_file.h"
#include "support/printed_step_ratios.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"
#include "support/scripted_output_dialogs.h"
#include "support/scripted_prompts.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::RecordedPage;
using testing::SessionReportFixture;

// A font as the transcript names it.
std::string FontTag(const PrintFont& font)
{
    if (font.weight >= 700)
        return font.italic ? "BI" : "B";
    if (font.italic)
        return "I";
    return font.height < 100 ? "S" : "N";
}

// The printout as readable lines: for each page, every printed line at its
// height (the runs at one height joined by tabs, blank lines left out, the
// font of its first run in front), every rule, and the title of each chart
// drawn on the page with its height.
std::string Transcript(const testing::RecordingPrinterChooser& printers)
{
    std::string out;
    int number = 0;
    for (const RecordedPage& page : printers.Pages()) {
        out += "page " + std::to_string(++number) + "\n";
        // By height; at one height the rule comes first, then the runs in order.
        std::map<std::pair<int32_t, int>, std::string> rows;
        for (const auto& text : page.texts) {
            if (text.text.find_first_not_of(' ') == std::string::npos)
                continue;
            std::string& row = rows[{text.y, 1}];
            row += row.empty() ? FontTag(text.font) + " " + text.text : "\t" + text.text;
        }
        for (const auto& line : page.lines)
            if (line.width == 2)
                rows[{line.y1, 0}] = "rule";
        for (const auto& [at, row] : rows)
            out += std::to_string(at.first) + " " + row + "\n";
        for (const auto& drawing : page.drawings)
            if (drawing.op == testing::CanvasOp::Text && drawing.text.find("Kettrel") != std::string::npos &&
                drawing.text.find("Chart") != std::string::npos)
                out += "chart \"" + drawing.text + "\" at " + std::to_string(drawing.points[0].y) + "\n";
    }
    return out;
}

class SessionPrintoutTest : public ::testing::Test {
protected:
    SessionPrintoutTest()
    {
        InitBuiltinColorTable(colours.entries);
        f.workingSimpleMash = f.base.recipe.simpleMash;
    }

    // The printout inside a job begun on the recording printer, as the
    // session's Print / Export command begins it.
    void Print()
    {
        PrintSetScale(print, f.options.graphScale);
        ASSERT_EQ(PrintBegin(print, printers), 1);
        PrintClearHeaders(print);
        const RecipeChartSources charts{chartOptions, colours};
        PrintSession(f.Sources(), charts, print);
        EXPECT_TRUE(printers.recording.problems.empty());
    }

    std::vector<std::string> AllTexts() const
    {
        std::vector<std::string> texts;
        for (const RecordedPage& page : printers.Pages())
            for (const std::string& text : page.Texts())
                texts.push_back(text);
        return texts;
    }

    bool Printed(const std::string& text) const
    {
        const std::vector<std::string> texts = AllTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The page a text is first printed on (from 1), or 0.
    int PageOf(const std::string& text) const
    {
        for (std::size_t i = 0; i < printers.Pages().size(); ++i)
            if (printers.Pages()[i].FindText(text))
                return static_cast<int>(i) + 1;
        return 0;
    }

    int ChartsNamed(const std::string& part) const
    {
        int count = 0;
        for (const RecordedPage& page : printers.Pages())
            for (const auto& drawing : page.drawings)
                if (drawing.op == testing::CanvasOp::Text && drawing.text.find(part) != std::string::npos)
                    ++count;
        return count;
    }

    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    PrintState print;
    testing::RecordingPrinterChooser printers;
    MashChartOptions chartOptions;
    ColorTable colours;
};

// Every option off but those named.
void OnlyOptions(SessionPrintOptions& options, std::initializer_list<SessionPrintOption> on)
{
    options.options.fill(0);
    for (const SessionPrintOption o : on)
        options.options[o] = 1;
}

// The recording printer's page (lines of 107 units, clipped at 6600) with a
// sheet long enough for a page grid of the given number of lines (the
// grid counts lines of the normal font's 108 units of the sheet).
PrintPageMetrics PageOfLines(int32_t lines)
{
    PrintPageMetrics m = testing::RecordingPrintDevice::PortraitPage();
    m.physicalHeight = lines * 108 + 54;
    return m;
}

// The session of the text report's golden with every section and both
// charts on: the recipe's notes and awards come before the session's notes,
// the mash chart and then the water chart end the printout, each on a page
// of its own at 125 %, placed below the line they follow (title heights
// without the printing top margin).
TEST_F(SessionPrintoutTest, UsHomeSimpleMashSessionMatchesItsGolden)
{
    f.session.spikes.spikeTemperatureF = {200, 0, 210, 0};
    f.session.spikes.spikeQuarts = {3.0f, 1.0f, 4.0f, 0.0f};
    f.options.options[kSessionMashGraph] = 1;
    f.options.options[kSessionWaterProfileGraph] = 1;
    print.chartOwnPage = 1;
    Print();
    EXPECT_TRUE(testing::MatchesGolden("printouts/session_us_home_simple_mash.txt", Transcript(printers)));
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    EXPECT_TRUE(printers.recording.documents[0].ended);
    // Charts printed on their own are placed from the page top again.
    EXPECT_EQ(print.chartOwnPage, 1);
}

// The efficiency is the only section after the yeast, which ends at 5568 on
// the first page; on a page grid of 107 lines (11449 units) the
// 53 lines of a volume measured in the kettle fit below it, the 55 of one
// measured in the fermenter do not.
TEST_F(SessionPrintoutTest, TheEfficiencyAsksForTwoLinesMoreWhenMeasuredInTheFermenter)
{
    OnlyOptions(f.options, {kSessionEfficiencySpecifics});
    f.base.recipe.hopCount = 0;
    f.base.recipe.extraCount = 0;
    printers.page = PageOfLines(107);
    for (const auto& [fermenter, page] : {std::pair{1, 2}, std::pair{0, 1}}) {
        SCOPED_TRACE(fermenter);
        f.session.measuredInFermenter = static_cast<uint8_t>(fermenter);
        printers.recording = {};
        Print();
        EXPECT_EQ(PageOf("Wyeast 1056 American Ale"), 1);
        EXPECT_EQ(PageOf("Efficiency Specifics"), page);
        EXPECT_EQ(Printed("+Losses (Gal):"), fermenter == 1);
    }
}

// With one grain, one hop and no extras the inventory follows the yeast at
// 6263; on a page grid of 84 lines (8988 units) its 22 lines (grain, hop and
// 20) fit below it, and with the bittering units shown its 27 (the hop
// twice and 24) do not.
TEST_F(SessionPrintoutTest, TheInventoryCountsTheHopsTwiceWhenTheBitteringUnitsShow)
{
    OnlyOptions(f.options, {kSessionInventoryAnalysis});
    f.base.recipe.grainCount = 1;
    f.base.recipe.hopCount = 1;
    f.base.recipe.extraCount = 0;
    printers.page = PageOfLines(84);
    for (const auto& [showHbu, page] : {std::pair{0, 1}, std::pair{1, 2}}) {
        SCOPED_TRACE(showHbu);
        f.base.live.showHbu = static_cast<uint8_t>(showHbu);
        printers.recording = {};
        Print();
        EXPECT_EQ(PageOf("Wyeast 1056 American Ale"), 1);
        EXPECT_EQ(PageOf("Inventory Analysis"), page);
        EXPECT_EQ(Printed("Hop HBU's"), showHbu == 1);
    }
}

// The session's step mash prints an infusion step's ratio as the step
// editor keeps and shows it, in the unit the closing note names.
TEST_F(SessionPrintoutTest, InfusionRatiosPrintAsTheStepEditorShowsThem)
{
    for (const testing::PrintedStepRatios& expected : testing::kPrintedStepRatios) {
        SCOPED_TRACE(expected.note);
        f.base = testing::StepMashInFluidUnits(expected.us);
        OnlyOptions(f.options, {kSessionMashSchedule});
        printers.recording = {};
        Print();
        testing::ExpectPrintedStepRatios(printers, expected);
    }
}

TEST_F(SessionPrintoutTest, TheWaterChartNeedsANamedOwnWaterButNotTheAnalysis)
{
    OnlyOptions(f.options, {kSessionWaterProfileGraph});
    Print();
    EXPECT_FALSE(Printed("Water Analysis - Regional Matching"));
    EXPECT_EQ(ChartsNamed("Kettrel Water Profile Chart"), 1);
    // The chart's records were brought up to date for it.
    EXPECT_EQ(TextOf(f.session.waterWork.target.name), "Burton");
    EXPECT_FLOAT_EQ(f.session.waterWork.difference.calcium, 295.0f - 20.0f);

    // An own water named with one character: no water section, no chart.
    SetText(f.session.waterWork.yourWater.name, "H");
    OnlyOptions(f.options, {kSessionWaterProfileGraph, kSessionWaterProfileAnalysis});
    printers.recording = {};
    Print();
    EXPECT_FALSE(Printed("Water Analysis - Regional Matching"));
    EXPECT_FALSE(Printed("Water Adjustment Detail"));
    EXPECT_EQ(ChartsNamed("Kettrel Water Profile Chart"), 0);
}

// Through the session's command: a cancelled printer dialog prints nothing,
// writes nothing back into the session and leaves the printing scale.
// Grain that holds back more water than the brew is given: the printout
// says what to change where it would print a yield below zero.
TEST_F(SessionPrintoutTest, WaterThatRunsOutSaysWhatToChangeInPlaceOfTheYield)
{
    f.base.live.grainAbsorption = 5.0f;
    Print();
    EXPECT_TRUE(Printed("The grain absorbs more water than the mash and sparge give: add water or use less grain."));
    for (const std::string& text : AllTexts())
        EXPECT_EQ(text.find("will yield"), std::string::npos) << text;
}

TEST_F(SessionPrintoutTest, ACancelledPrinterDialogChangesNothing)
{
    OnlyOptions(f.options, {kSessionEfficiencySpecifics, kSessionWaterNeeded});
    f.options.graphScale = 0.25f;
    f.session.recordedOg = 0.0f;
    f.base.live.printScale = 0.75f;
    printers.cancel = true;
    ProgramFolders folders;
    testing::ScriptedPrompts prompts;
    SettingsBlock settings;
    std::string mashStem;
    std::string waterStem;
    const SessionReportFixture before = f;
    SessionOutputParts parts{f.base.recipe, f.session,    f.base.grainBill,
                             f.workingSimpleMash, f.options, settings,
                             f.base.live,
                             ReportOutputPorts{folders, prompts, print, printers, f.base.live.printScale},
                             mashStem, waterStem};
    testing::ScriptedOutputDialogs<SessionPrintOptions> dialogs{f.options};
    const RecipeChartSources charts{chartOptions, colours};
    ReportOutputWriters writers;
    writers.printout = [&] { PrintSession(f.Sources(), charts, print); };
    PrintOrExportSession(parts, dialogs, writers);
    EXPECT_EQ(printers.dialogs, 1);
    EXPECT_TRUE(printers.recording.documents.empty());
    EXPECT_FLOAT_EQ(print.printScale, 0.75f);
    EXPECT_EQ(f.session.recordedOg, 0.0f);
    EXPECT_EQ(f.session.spargeGallons, before.session.spargeGallons);
    EXPECT_EQ(f.waterNeeded.totalWater, before.waterNeeded.totalWater);
}

TEST_F(SessionPrintoutTest, TheSessionAfterThePrintoutIsAsAfterTheTextReport)
{
    f.session.recordedOg = 0.0f;
    f.options.options[kSessionMashGraph] = 1;
    f.options.options[kSessionWaterProfileGraph] = 1;
    f.workingSimpleMash = SimpleMashSchedule{};
    SessionReportFixture text = f;
    Print();
    testing::FakeClipboard clipboard;
    testing::ScriptedPrompts prompts;
    ASSERT_TRUE(WriteSessionTextReport(text.Sources(), "", kReportToClipboard, &clipboard, prompts));

    EXPECT_EQ(EncodeSessionFile(f.base.recipe, f.session), EncodeSessionFile(text.base.recipe, text.session));
    EXPECT_FLOAT_EQ(f.session.recordedOg, 1.052f);
    EXPECT_EQ(f.session.recordedOg, text.session.recordedOg);
    EXPECT_EQ(f.session.spargeGallons, text.session.spargeGallons);
    EXPECT_EQ(f.session.spargeQuarts, text.session.spargeQuarts);
    EXPECT_EQ(f.session.mashWaterGallons, text.session.mashWaterGallons);
    EXPECT_EQ(f.base.recipe.totalGrainWeight, text.base.recipe.totalGrainWeight);
    EXPECT_EQ(f.base.recipe.mashedGrainWeight, text.base.recipe.mashedGrainWeight);
    EXPECT_EQ(f.workingSimpleMash.mashType, text.workingSimpleMash.mashType);
    EXPECT_EQ(f.workingSimpleMash.saccharificationRest.minutes, text.workingSimpleMash.saccharificationRest.minutes);
    EXPECT_EQ(f.waterNeeded.totalWater, text.waterNeeded.totalWater);
    EXPECT_EQ(f.waterNeeded.afterCooling, text.waterNeeded.afterCooling);
    EXPECT_EQ(f.waterNeeded.intoKettle, text.waterNeeded.intoKettle);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
