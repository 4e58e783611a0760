/*
 * Prints the simple and step mash charts either as a print job of their own or as one section of a
 * printout already running. Each public entry wraps its chart in a ChartOnPaper, three callbacks
 * for scale, curve and legend, each bound to a copy of the chart. It then passes that to
 * PrintOwnJob or PrintInReport, and both end in DrawChartOnPage. DrawChartOnPage sizes the plot
 * from the sheet and draws with a copied state and style, so the family's screen layout is never
 * written. In a report, PlaceChartInReport first picks the page and the line, and the caller then
 * moves the position past the chart's height.
 */
#include "mash/mash_chart_print.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "base/numeric.h"
#include "mash/mash_chart.h"
#include "mash/simple_mash_chart.h"
#include "mash/step_mash_chart.h"
#include "output/chart_fit.h"
#include "output/printing.h"

namespace kettrel {

namespace {

// What a family draws on the page; the view given holds the page's state
// and style.
struct ChartOnPaper {
    // Recomputes the scale from whatever state the view points at: the page's copy before drawing,
    // the family's own state after printing.
    std::function<void(const MashChartView&)> scale;
    std::function<void(Canvas&, const MashChartView&, float xs, float ys)> curve;
    std::function<void(Canvas&, const MashChartView&, float xs, float ys)> legend;
};

// The defaults describe a chart printed as its own job and measured from the page top.
struct PagePlacement {
    bool ownJob = true;
    // Measured from the page top: the chart has the page to itself.
    bool fromPageTop = true;
    // Inside a report: the current line the chart starts below.
    float line = 0.0f;
    // The designer places its title itself.
    bool designer = false;
};

// Sizes the plot from the sheet and draws the chart on the page canvas.
void DrawChartOnPage(PrintState& p, const MashChartView& family, const PagePlacement& at, const ChartOnPaper& chart)
{
    const PrintPageMetrics m = p.device->PageMetrics();
    // Stored back into the print state as 1 or 0 from the device's current orientation.
    p.portrait = m.portrait ? 1 : 0;
    // S across the paper's short side, L along its long side, k the sheet's
    // proportion: the same for portrait and landscape of one paper.
    const float shortSide = static_cast<float>(m.portrait ? m.printableWidth : m.printableHeight);
    const float longSide = static_cast<float>(m.portrait ? m.printableHeight : m.printableWidth);
    const float physicalShort = static_cast<float>(m.portrait ? m.physicalWidth : m.physicalHeight);
    const float physicalLong = static_cast<float>(m.portrait ? m.physicalHeight : m.physicalWidth);
    // A printer that gives no sheet size: the printable area's proportion.
    const float k = physicalShort > 0.0f && physicalLong > 0.0f ? physicalLong / physicalShort
                    : shortSide > 0.0f                          ? longSide / shortSide
                                                                : 1.0f;
    // A user scale that multiplies every plot size and the font height below.
    const float scale = p.printScale;
    // Font base for the page. For example, a short side of 4450 gives a unit of 10, so a font
    // height of 140 at scale 1 when fit.Text() is 1.
    const float unit = shortSide / 445.0f;

    // A copy, so the print colours, page bounds and fonts below never reach the style the open
    // chart window paints with.
    MashChartStyle style = *family.style;
    style.fineLineColour = kMashChartPrintFineLineColour;
    style.pageTop = p.pageTop;
    style.chartOwnPage = at.fromPageTop ? 1 : 0;
    style.pageRight = m.printableWidth;
    style.pageBottom = m.printableHeight;
    if (!at.designer) {
        p.chartTitleY = at.ownJob ? 0.0f : at.line + 1.5f * static_cast<float>(p.lineHeight);
        style.printTitleY = p.chartTitleY;
    }

    // The drawing runs inside the fit callback, and it captures style by reference so the fonts
    // set here are the ones the view below points to.
    DrawChartInsidePage(*p.device, [&](Canvas& canvas, const ChartFit& fit) {
        // k multiplies the short side and divides the long side. For example, S 4000, L 5600, k
        // 1.4142, fit 1 and scale 1 give xf ≈ 12.71 and yf ≈ 12.37.
        const float xf = shortSide * k * fit.across / 445.0f * scale;
        const float yf = longSide / k * fit.down / 320.0f * scale;
        // The texts shrink with the chart.
        const int32_t fontHeight = std::max(1, ChartCoord(unit * 14.0f * scale * fit.Text()));
        style.labelFont = CanvasFont{"Arial", fontHeight, 0, 200, false};
        style.titleFont = CanvasFont{"Arial", fontHeight, 0, 200, true};
        MashChartState page = *family.state;
        // Half of each scaled side. With the numbers above, the plot is about 2828 wide and 1980
        // high.
        page.plotWidth = shortSide * k * fit.across * 0.5f * scale;
        page.plotHeight = longSide / k * fit.down * 0.5f * scale;
        page.plotLeft = 45.0f * (shortSide / 640.0f) + 70.0f * xf;
        page.plotTop = 20.0f * yf;
        // A chart on its own page is moved down by the page's top margin.
        if (at.fromPageTop)
            page.plotTop += static_cast<float>(p.pageTop);
        // Inside a report the plot starts 2.5 line heights below the line it was given.
        if (!at.ownJob)
            page.plotTop += static_cast<float>(ChartCoord(2.5 * p.lineHeight)) + at.line;

        MashChartView view = family;
        view.state = &page;
        view.style = &style;
        // The scale must come from the page state before the curve is drawn, or the curve would
        // use the window's scale.
        chart.scale(view);
        const float xs = xf * 0.5f;
        const float ys = yf * 0.5f;
        // The frame is drawn twice: cyan under the curve, then dark blue over it, so the curve
        // never covers the frame's edge.
        DrawMashChartFrame(canvas, page, kMashChartCyan);
        chart.curve(canvas, view, xs, ys);
        DrawMashChartFrame(canvas, page, kMashChartDarkBlue);
        chart.legend(canvas, view, xs, ys);
    });
}

bool PrintOwnJob(PrintState& p, PrinterChooser& printers, const MashChartView& family, bool designer,
                 const ChartOnPaper& chart)
{
    // A cancelled printer dialog returns before any document starts, and nothing in the family
    // changes.
    if (!PrintBegin(p, printers))
        return false;
    PrintStartDocument(p);
    PagePlacement at;
    at.designer = designer;
    // The designer's chart always starts from the page top; the others follow the chartOwnPage
    // flag.
    at.fromPageTop = designer || p.chartOwnPage != 0;
    DrawChartOnPage(p, family, at, chart);
    PrintNewPage(p);
    PrintEndDocument(p);
    PrintEnd(p);
    // Recomputes the family's scale from its own layout after printing, since the printout may
    // have changed the schedule it reads.
    chart.scale(family);
    return true;
}

void PrintInReport(PrintState& p, const MashChartView& family, std::string_view header, double needed,
                   const ChartOnPaper& chart)
{
    // None means no printout is running: nothing is drawn and the position stays where it was.
    const std::optional<int32_t> line = PlaceChartInReport(p, header, needed);
    if (!line)
        return;
    PagePlacement at;
    at.ownJob = false;
    at.fromPageTop = p.chartOwnPage != 0;
    at.line = static_cast<float>(*line);
    DrawChartOnPage(p, family, at, chart);
    // Moves the report position past the chart by the height it reserved, whatever the chart
    // actually drew.
    p.position += ChartCoord(needed);
    chart.scale(family);
}

ChartOnPaper SimpleOnPaper(const SimpleMashChart& chart)
{
    // Each callback copies the chart and swaps in the view it is given, so the copy bound here is
    // never changed.
    auto with = [chart](const MashChartView& view) {
        SimpleMashChart c = chart;
        c.view = view;
        return c;
    };
    return {
        [with](const MashChartView& v) { ComputeSimpleMashChartScale(with(v)); },
        [with](Canvas& canvas, const MashChartView& v, float xs, float ys) {
            DrawSimpleMashCurve(canvas, with(v), xs, ys, true);
        },
        [with](Canvas& canvas, const MashChartView& v, float xs, float ys) {
            DrawSimpleMashLegendForPrint(canvas, with(v), xs, ys);
        },
    };
}

// The simple chart reserves three quarters of the printable height, times the user scale.
double SimpleChartHeight(const PrintState& p)
{
    return 0.75 * p.page.printableHeight * static_cast<double>(p.printScale);
}

ChartOnPaper StepOnPaper(const StepMashChart& chart)
{
    auto with = [chart](const MashChartView& view) {
        StepMashChart c = chart;
        c.view = view;
        return c;
    };
    return {
        [with](const MashChartView& v) { ComputeStepMashChartScale(with(v)); },
        [with](Canvas& canvas, const MashChartView& v, float xs, float ys) {
            DrawStepMashCurve(canvas, with(v), xs, ys, true);
        },
        [with](Canvas& canvas, const MashChartView& v, float xs, float ys) {
            DrawStepMashLegendForPrint(canvas, with(v), xs, ys);
        },
    };
}

}  // namespace

std::optional<int32_t> PlaceChartInReport(PrintState& p, std::string_view header, double needed)
{
    if (!p.device || !p.documentOpen)
        return std::nullopt;
    // A chart taller than a whole page still starts at the top of one.
    if (p.position != 0 && p.position + needed > static_cast<double>(p.linesPerPage) * p.lineHeight)
        PrintNewPage(p);
    // Called whether or not a new page was just begun.
    PrintStartPage(p);
    // At the top of a page, the header line goes first and then the page's font is chosen.
    // Otherwise the chart is set one line below the current line.
    if (p.position == 0) {
        p.position = p.pageTop;
        PrintPageTitle(p, header);
        p.selectedFont = p.largeLine ? 2 : 0;
    } else {
        p.position += p.lineHeight;
    }
    return p.position;
}

bool PrintSimpleMashChart(PrintState& print, PrinterChooser& printers, const SimpleMashChart& chart)
{
    return PrintOwnJob(print, printers, chart.view, false, SimpleOnPaper(chart));
}

void PrintSimpleMashChart(PrintState& print, const SimpleMashChart& chart, std::string_view header)
{
    PrintInReport(print, chart.view, header, SimpleChartHeight(print), SimpleOnPaper(chart));
}

bool PrintRecipeMashChart(PrintState& print, PrinterChooser& printers, const StepMashChart& chart)
{
    return PrintOwnJob(print, printers, chart.view, false, StepOnPaper(chart));
}

void PrintRecipeMashChart(PrintState& print, const StepMashChart& chart, std::string_view header,
                          int32_t legendRows)
{
    // For example, a printable height of 6000, scale 1, legendRows 9 (five steps) and a line
    // height of 50 give 3600 + 450 = 4050.
    const double needed = 0.6 * print.page.printableHeight * static_cast<double>(print.printScale) +
                          static_cast<double>(legendRows) * print.lineHeight;
    PrintInReport(print, chart.view, header, needed, StepOnPaper(chart));
}

bool PrintDesignerMashChart(PrintState& print, PrinterChooser& printers, const StepMashChart& chart)
{
    // Marked as the designer's chart, so its title is not placed here and it always prints from
    // the page top.
    return PrintOwnJob(print, printers, chart.view, true, StepOnPaper(chart));
}

}  // namespace kettrel
