// The charts on paper keep every text legible: on Letter and A4, upright and
// turned, a chart printed on its own page or at the end of the recipe and
// session printouts, however many steps its schedule has, draws no text run
// over another (measured as the printer measures them) and none outside the
// printable area, and labels the temperature on the plot's top edge.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "mash/mash_chart.h"
#include "mash/mash_chart_print.h"
#include "mash/mash_chart_test_support.h"
#include "mash/simple_mash_chart.h"
#include "mash/step_mash_chart.h"
#include "model/colour_table.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "reports/recipe_printout.h"
#include "reports/session_printout.h"
#include "support/paper_sheets.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CanvasOp;
using testing::RecordedDrawing;
using testing::RecordedPage;
using testing::RecordingPrinterChooser;
using testing::RecordingPrintDevice;

// ---- Schedules ----------------------------------------------------------------

// A schedule of `count` steps as a brewer lays out a long one: rests between
// 104 F and 168 F heated each of the three ways, names of ordinary length
// and one long one, 5 to 20 minutes a ramp and 10 to 30 a rest. The
// infusion water at 210 F tops the chart at 220 F while infusion spikes show.
void FillSteps(RecipeMash& mash, int32_t count)
{
    static const char* const kNames[] = {"Dough In",        "Acid Rest",          "Protein Rest",
                                         "Beta Amylase",    "Saccharification",   "Alpha Amylase Rest at 158 F",
                                         "Decoction Boil",  "Mash Out"};
    SetText(mash.name, "Long Step Schedule");
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t heat = i == 0 ? kMashHeatInfusion : static_cast<uint8_t>(i % 3);
        const int32_t start = 104 + (i * 7) % 62;
        const int32_t heatTemp = heat == kMashHeatDirect ? 0 : heat == kMashHeatInfusion ? 210 : 208;
        const std::string name = std::string(kNames[i % 8]) + " " + std::to_string(i + 1);
        mash.steps[static_cast<std::size_t>(i)] =
            testing::MakeStep(name.c_str(), heat, start, start + 2, heatTemp, 5 + (i % 4) * 5, 10 + (i % 5) * 5);
    }
    mash.stepCount = count;
}

// ---- Measuring the page -------------------------------------------------------

using TextBox = testing::PageTextBox;

bool Overlap(const TextBox& a, const TextBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Described(const TextBox& b)
{
    return "\"" + b.text + "\" (" + std::to_string(b.left) + ", " + std::to_string(b.top) + ")-(" +
           std::to_string(b.right) + ", " + std::to_string(b.bottom) + ")";
}

struct PageFaults {
    std::vector<std::string> overlaps;
    std::vector<std::string> outside;
    std::vector<std::string> chartTexts;
};

// What the chart's texts do wrong on the pages of a recording: runs over
// another run (the report's own lines among them), or past the printable
// area. The report's lines among themselves are not the charts' business.
PageFaults Faults(const testing::PrintRecording& recording, const PrintPageMetrics& paper)
{
    testing::PrintRecording unused;
    RecordingPrintDevice measure(unused, paper);
    PageFaults faults;
    for (const testing::RecordedDocument& document : recording.documents) {
        for (const RecordedPage& page : document.pages) {
            const std::vector<TextBox> boxes = testing::PageTextBoxes(page, measure);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const TextBox& a = boxes[i];
                if (a.fromCanvas) {
                    faults.chartTexts.push_back(a.text);
                    if (a.left < 0 || a.top < 0 || a.right > paper.printableWidth || a.bottom > paper.printableHeight)
                        faults.outside.push_back(Described(a));
                }
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    const TextBox& b = boxes[j];
                    if ((a.fromCanvas || b.fromCanvas) && Overlap(a, b))
                        faults.overlaps.push_back(Described(a) + " and " + Described(b));
                }
            }
        }
    }
    return faults;
}

std::string FirstFew(const std::vector<std::string>& list)
{
    std::string text = std::to_string(list.size()) + ":";
    for (std::size_t i = 0; i < list.size() && i < 6; ++i)
        text += "\n  " + list[i];
    return text;
}

// ---- The charts ---------------------------------------------------------------

using Printout = std::function<void(PrintState&, PrinterChooser&)>;

struct ChartCase {
    std::string name;
    Printout print;
    // The label of the temperature on the plot's top edge, or empty for a
    // chart without one.
    std::string topLabel;
};

// A chart family's state and options as the chart windows hold them while
// they print: the report options all on.
struct ChartWindow : testing::ChartFixture {
    ChartWindow()
    {
        options.showDecoctionSpikes = 1;
        options.showInfusionSpikes = 1;
    }
};

// `name`: the schedule's, in place of the one FillSteps gives.
ChartCase StepChartPage(int32_t steps, const std::string& name = {})
{
    return {"step chart page, " + std::to_string(steps) + " steps",
            [steps, name](PrintState& p, PrinterChooser& o) {
                auto mash = std::make_unique<RecipeMash>();
                FillSteps(*mash, steps);
                if (!name.empty())
                    SetText(mash->name, name);
                ChartWindow window;
                const StepMashChart chart = RecipeStepMashChart(window.View(), *mash);
                ComputeStepMashChartScale(chart);
                PrintRecipeMashChart(p, o, chart);
            },
            "220 F"};
}

ChartCase SimpleChartPage(const std::string& name = {})
{
    // A session's simple schedule with its hottest spike at 210 F, titled
    // with its recipe's name or `name`.
    return {"simple chart page",
            [name](PrintState& p, PrinterChooser& o) {
                const testing::SessionReportFixture f = testing::UsHomeSimpleMashSessionWithCharts();
                ChartWindow window;
                SimpleMashChart chart;
                chart.view = window.View();
                chart.schedule = &f.base.recipe.simpleMash;
                chart.ownerIsRecipe = 0;
                chart.spikes = &f.session.spikes;
                chart.recipeName = name.empty() ? TextOf(f.base.recipe.name) : std::string_view(name);
                ComputeSimpleMashChartScale(chart);
                PrintSimpleMashChart(p, o, chart);
            },
            "220 F"};
}

// The chart options every report asks for here: the graph, filled, with
// both kinds of spikes and the fine lines.
struct ReportChartSources {
    MashChartOptions chartOptions;
    ColorTable colours;
    ReportChartSources() { InitBuiltinColorTable(colours.entries); }
    RecipeChartSources Sources() const { return RecipeChartSources{chartOptions, colours}; }
};

// The recipe printout ends with its chart: the metric step schedule (Celsius
// labels) given `steps` steps, or the simple one when `steps` is 0; the
// recipe named `name` where one is given.
ChartCase RecipePrintoutChart(int32_t steps, const std::string& name = {})
{
    const std::string what = steps == 0 ? "simple chart" : std::to_string(steps) + "-step chart";
    return {"recipe printout, " + what,
            [steps, name](PrintState& p, PrinterChooser& o) {
                testing::RecipeReportFixture f = steps == 0 ? testing::UsHomeAllGrain() : testing::MetricProStepMash();
                if (!name.empty())
                    SetText(f.recipe.name, name);
                for (const RecipePrintOption option : {kRecipeMashGraph, kRecipeFineTempLines, kRecipeSolidFill,
                                                       kRecipeDecoctionSpikes, kRecipeInfusionSpikes})
                    f.options.options[option] = 1;
                if (steps > 0)
                    FillSteps(f.recipe.mash, steps);
                const ReportChartSources charts;
                PrintSetScale(p, f.options.graphScale);
                if (PrintBegin(p, o) == 0)
                    return;
                PrintClearHeaders(p);
                PrintRecipe(f.Sources(), charts.Sources(), p, kReportFromRecipeWindow);
            },
            // The simple schedule's sparge at 170 F; the infusion water of the
            // steps at 210 F, 104 C.
            steps == 0 ? "180 F" : "104 C"};
}

// The session printout with its mash chart (and the water chart after it):
// the session's simple schedule, or `steps` steps.
ChartCase SessionPrintoutChart(int32_t steps)
{
    const std::string what = steps == 0 ? "simple chart" : std::to_string(steps) + "-step chart";
    return {"session printout, " + what,
            [steps](PrintState& p, PrinterChooser& o) {
                testing::SessionReportFixture f = testing::UsHomeSimpleMashSessionWithCharts();
                for (const SessionPrintOption option :
                     {kSessionFineTempLines, kSessionSolidFill, kSessionDecoctionSpikes, kSessionInfusionSpikes})
                    f.options.options[option] = 1;
                f.options.graphScale = 1.0f;
                if (steps > 0) {
                    f.base.recipe.useStepMash = 1;
                    FillSteps(f.base.recipe.mash, steps);
                }
                const ReportChartSources charts;
                PrintSetScale(p, f.options.graphScale);
                if (PrintBegin(p, o) == 0)
                    return;
                PrintClearHeaders(p);
                PrintSession(f.Sources(), charts.Sources(), p);
            },
            "220 F"};
}

std::vector<ChartCase> Cases()
{
    std::vector<ChartCase> cases = {SimpleChartPage(), RecipePrintoutChart(0), SessionPrintoutChart(0)};
    for (const int32_t steps : {1, 30, 50}) {
        cases.push_back(StepChartPage(steps));
        cases.push_back(RecipePrintoutChart(steps));
        cases.push_back(SessionPrintoutChart(steps));
    }
    return cases;
}

// Prints the case on the paper into `printers` and checks that its chart
// texts keep apart and on the page; answers what the page holds.
PageFaults PrintLegibly(const ChartCase& c, const testing::Paper& paper, RecordingPrinterChooser& printers)
{
    printers.page = paper.page;
    PrintState print;
    c.print(print, printers);
    EXPECT_FALSE(printers.recording.documents.empty());
    EXPECT_TRUE(printers.recording.problems.empty());
    const PageFaults faults = Faults(printers.recording, paper.page);
    EXPECT_FALSE(faults.chartTexts.empty());
    EXPECT_TRUE(faults.overlaps.empty()) << "texts over each other " << FirstFew(faults.overlaps);
    EXPECT_TRUE(faults.outside.empty()) << "texts off the page " << FirstFew(faults.outside);
    return faults;
}

TEST(ChartsOnPaper, NoTextRunsOverAnotherOrOffThePageAndTheTopEdgeIsLabelled)
{
    for (const ChartCase& c : Cases()) {
        for (const testing::Paper& paper : testing::Papers()) {
            SCOPED_TRACE(c.name + " on " + paper.name);
            RecordingPrinterChooser printers;
            const PageFaults faults = PrintLegibly(c, paper, printers);
            if (!c.topLabel.empty()) {
                EXPECT_NE(std::find(faults.chartTexts.begin(), faults.chartTexts.end(), c.topLabel),
                          faults.chartTexts.end())
                    << c.topLabel << " is missing";
            }
        }
    }
}

// ---- Long titles ---------------------------------------------------------------

// Words to a name as long as its field takes: a recipe's 84 characters, a
// step schedule's 254.
std::string LongName(std::size_t length)
{
    static const char* const kWords[] = {"Extra", "Special", "Bitter", "Brewed", "With", "Floor", "Malted",
                                         "Maris", "Otter", "And", "Whole", "Leaf", "Goldings", "For", "Winter"};
    std::string name;
    for (std::size_t i = 0; name.size() < length; ++i)
        name += (name.empty() ? "" : " ") + std::string(kWords[i % std::size(kWords)]);
    name.resize(length);
    while (name.back() == ' ')
        name.back() = 'X';
    return name;
}

// The chart's title as the page shows it: the chart's runs that are pieces of
// it, in the order drawn, joined by blanks.
std::string TitleOnThePage(const RecordedPage& page, const std::string& title)
{
    std::string shown;
    for (const RecordedDrawing& d : page.drawings) {
        if (d.op == CanvasOp::Text && d.text.size() > 3 && title.find(d.text) != std::string::npos)
            shown += (shown.empty() ? "" : " ") + d.text;
    }
    return shown;
}

TEST(ChartsOnPaper, ATitleAsLongAsItsNameFieldTakesShowsWhole)
{
    const std::string recipeName = LongName(84);
    const std::string stepName = LongName(254);
    const std::string suffix = " - Kettrel Mash Schedule Chart";
    const std::vector<std::pair<ChartCase, std::string>> cases = {
        {SimpleChartPage(recipeName), recipeName + suffix},
        {StepChartPage(6, stepName), stepName + suffix},
        {RecipePrintoutChart(0, recipeName), recipeName + suffix},
    };
    for (const auto& [c, title] : cases) {
        for (const testing::Paper& paper : testing::Papers()) {
            SCOPED_TRACE(c.name + " on " + paper.name);
            RecordingPrinterChooser printers;
            PrintLegibly(c, paper, printers);
            ASSERT_FALSE(printers.recording.documents.empty());
            const std::vector<RecordedPage>& pages = printers.recording.documents.back().pages;
            ASSERT_FALSE(pages.empty());
            EXPECT_EQ(TitleOnThePage(pages.back(), title), title);
        }
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
