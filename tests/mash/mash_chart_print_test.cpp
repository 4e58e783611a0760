#include "mash/mash_chart_print.h"

#include <gtest/gtest.h>

#include "mash/mash_chart_test_support.h"
#include "mash/simple_mash_chart.h"
#include "output/printing.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CanvasOp;
using testing::ChartFixture;
using testing::ChartParts;
using testing::RecordedDrawing;
using testing::RecordedPage;
using testing::RecordingPrinterChooser;
using testing::RecordingPrintDevice;

// A letter-like sheet with margins: 4800 x 6400 printable of 5100 x 6600.
PrintPageMetrics Sheet(bool portrait)
{
    PrintPageMetrics m = RecordingPrintDevice::PortraitPage();
    m.printableWidth = 4800;
    m.printableHeight = 6400;
    m.physicalWidth = 5100;
    m.physicalHeight = 6600;
    if (!portrait) {
        std::swap(m.printableWidth, m.printableHeight);
        std::swap(m.physicalWidth, m.physicalHeight);
        m.portrait = false;
    }
    return m;
}

struct SimplePrintFixture : ChartFixture {
    SimpleMashSchedule schedule;
    SimpleMashInfusionSpikes spikes;
    RecordingPrinterChooser printers;
    PrintState print;

    SimplePrintFixture()
    {
        schedule.mashType = SimpleMashType::MultiStep;
        schedule.doughIn = {100, 10};
        schedule.proteinRest = {122, 20};
        schedule.saccharificationRest = {152, 60};
        schedule.mashOut = {168, 10};
        ComputeSimpleMashChartScale(Chart());
    }
    SimpleMashChart Chart()
    {
        SimpleMashChart chart;
        chart.view = View();
        chart.schedule = &schedule;
        chart.spikes = &spikes;
        chart.recipeName = "Brew";
        return chart;
    }
    // The frame's first line: down the left edge.
    static std::vector<CanvasPoint> LeftEdge(const RecordedPage& page)
    {
        for (const RecordedDrawing& d : page.drawings) {
            if (d.op == CanvasOp::Line && d.pen.colour == kMashChartCyan)
                return d.points;
        }
        return {};
    }
    // Starts a report of the printer's page with a header line.
    void StartReport()
    {
        ASSERT_EQ(PrintBegin(print, printers), 1);
        PrintStartDocument(print);
        PrintClearHeaders(print);
        PrintSetHeaderLine(print, 0, "Brew Report");
        print.chartOwnPage = 0;
    }
};

TEST(MashChartPrint, PortraitAndLandscapeOfOnePaperGiveTheSameChart)
{
    std::vector<std::string> logs[2];
    for (const bool portrait : {true, false}) {
        SimplePrintFixture f;
        f.printers.page = Sheet(portrait);
        ASSERT_TRUE(PrintSimpleMashChart(f.print, f.printers, f.Chart()));
        ASSERT_EQ(f.printers.recording.documents.size(), 1u);
        EXPECT_TRUE(f.printers.recording.documents[0].ended);
        EXPECT_TRUE(f.printers.recording.problems.empty());
        ASSERT_EQ(f.printers.Pages().size(), 1u);
        const RecordedPage& page = f.printers.Pages()[0];
        EXPECT_EQ(f.print.portrait, portrait ? 1 : 0);
        EXPECT_EQ(ChartParts(page.drawings),
                  (std::vector<std::string>{"frame-cyan", "area", "axis", "frame-blue", "legend", "axis", "legend", "axis",
                                            "legend", "axis", "legend", "axis"}));
        // S 4800, k 6600 / 5100: the plot is S k / 2 wide and from the
        // margin 45 x S / 640 plus 70 x S k / 445; its top 20 x yf from the
        // page top (113).
        const float k = 6600.0f / 5100.0f;
        const float xf = 4800.0f * k / 445.0f;
        const float yf = 6400.0f / k / 320.0f;
        const int32_t left = ChartCoord(45.0f * (4800.0f / 640.0f) + 70.0f * xf);
        const int32_t top = ChartCoord(20.0f * yf + 113.0f);
        const auto edge = f.LeftEdge(page);
        ASSERT_EQ(edge.size(), 2u);
        EXPECT_EQ(edge[0], (CanvasPoint{left, top}));
        EXPECT_NEAR(edge[1].y - top, 6400.0f / k * 0.5f, 1.0f);
        // The page's fonts and the print colour of the fine lines.
        EXPECT_EQ(page.drawings.back().font, (CanvasFont{"Arial", ChartCoord(4800.0f / 445.0f * 14.0f), 0, 200, false}));
        logs[portrait ? 0 : 1] = page.log;
    }
    EXPECT_EQ(logs[0], logs[1]);
}

TEST(MashChartPrint, OwnJobLeavesTheScreenLayoutAndACancelChangesNothing)
{
    SimplePrintFixture f;
    const MashChartState before = f.state;
    f.printers.cancel = true;
    EXPECT_FALSE(PrintSimpleMashChart(f.print, f.printers, f.Chart()));
    EXPECT_TRUE(f.printers.recording.documents.empty());

    f.printers.cancel = false;
    ASSERT_TRUE(PrintSimpleMashChart(f.print, f.printers, f.Chart()));
    // The window's state is as it was: layout, scale and text scales.
    EXPECT_EQ(f.state.plotLeft, before.plotLeft);
    EXPECT_EQ(f.state.plotTop, before.plotTop);
    EXPECT_EQ(f.state.plotWidth, before.plotWidth);
    EXPECT_EQ(f.state.plotHeight, before.plotHeight);
    EXPECT_EQ(f.state.xScale, before.xScale);
    EXPECT_EQ(f.state.yScale, before.yScale);
    EXPECT_EQ(f.state.textScaleX, 1.0f);
    EXPECT_EQ(f.state.textScaleY, 1.0f);
    EXPECT_EQ(f.style, ScreenMashChartStyle());
    // So the window still paints its screen picture.
    testing::RecordingCanvas screen;
    PaintSimpleMashChart(screen, f.Chart(), CanvasSize{400, 300});
    EXPECT_EQ(screen.Of(CanvasOp::Line)[0].points, testing::Points({{70, 30}, {70, 256}}));
}

TEST(MashChartPrint, InsideAReportAChartThatDoesNotFitStartsANewPageWithItsHeader)
{
    SimplePrintFixture f;
    f.StartReport();
    PrintTabbedLine(f.print, "Grain bill");
    // Page 6600 high: 107-unit lines, 61 to a page; the chart needs 0.75 x 6600.
    ASSERT_EQ(f.print.lineHeight, 107);
    ASSERT_EQ(f.print.linesPerPage, 61);
    f.print.position = 2000;
    PrintSimpleMashChart(f.print, f.Chart(), "Brew Report");
    // The line below the header is 113 + 267; the chart advances it 0.75 x 6600.
    const int32_t line = 113 + 267;
    EXPECT_EQ(f.print.position, line + 4950);
    // The screen layout is intact.
    EXPECT_EQ(f.state.plotLeft, 70.0f);
    EXPECT_EQ(f.state.plotHeight, 226.0f);
    // A chart that fits follows the current line on the same page, one line down.
    f.print.position = 500;
    PrintSimpleMashChart(f.print, f.Chart(), "Brew Report");
    EXPECT_EQ(f.print.position, 607 + 4950);
    PrintEndDocument(f.print);
    PrintEnd(f.print);
    EXPECT_TRUE(f.printers.recording.problems.empty());

    ASSERT_EQ(f.printers.Pages().size(), 2u);
    const RecordedPage& page = f.printers.Pages()[1];
    ASSERT_TRUE(page.FindText("Brew Report"));
    EXPECT_EQ(page.FindText("Brew Report")->y, 113);
    EXPECT_EQ(page.FindText("Brew Report")->x, f.print.leftMargin);
    ASSERT_TRUE(page.FindText("Page 2"));
    EXPECT_EQ(page.FindText("Page 2")->y, 113);
    // Each plot's top lies 20 x yf + 267 below its current line.
    const float yf = 6600.0f / (6600.0f / 4800.0f) / 320.0f;
    std::vector<int32_t> tops;
    for (const RecordedDrawing& d : page.drawings) {
        if (d.op == CanvasOp::Line && d.pen.colour == kMashChartCyan && d.points[0].x == d.points[1].x &&
            d.points[0].y < d.points[1].y && (tops.empty() || tops.back() != d.points[0].y))
            tops.push_back(d.points[0].y);
    }
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[0], ChartCoord(20.0f * yf + 267.0f + line));
    EXPECT_EQ(tops[1], ChartCoord(20.0f * yf + 267.0f + 607.0f));
    // The title 1.5 lines below the current line, not from the page top.
    std::vector<int32_t> titles;
    for (const RecordedDrawing& d : page.drawings) {
        if (d.text == "Brew - Kettrel Mash Schedule Chart")
            titles.push_back(d.points[0].y);
    }
    EXPECT_EQ(titles, (std::vector<int32_t>{ChartCoord(line + 1.5f * 107.0f), ChartCoord(607 + 1.5f * 107.0f)}));
}

TEST(MashChartPrint, AChartAtTheTopOfAReportPageGetsThePageHeader)
{
    SimplePrintFixture f;
    f.StartReport();
    PrintTabbedLine(f.print, "First page");
    PrintNewPage(f.print);
    ASSERT_EQ(f.print.position, 0);
    PrintSimpleMashChart(f.print, f.Chart(), "Brew Report");
    PrintEndDocument(f.print);
    ASSERT_EQ(f.printers.Pages().size(), 2u);
    const RecordedPage& page = f.printers.Pages()[1];
    ASSERT_TRUE(page.FindText("Page 2"));
    EXPECT_FALSE(page.drawings.empty());
    EXPECT_EQ(page.texts[0].text, "Brew Report");

    // With no printout running nothing is drawn.
    PrintState idle;
    PrintSimpleMashChart(idle, f.Chart(), "Brew Report");
    EXPECT_EQ(idle.position, 0);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
