/*
 * Draws a hop's loss of alpha acid over months of storage: a framed plot with alpha and month
 * grids, a curve from HopAlphaAfterStorage at each whole month, and a marker at the hop's storage
 * age. DrawHopDegradationChart serves three targets. The screen path uses the fixed layout at
 * scale 1. The print path scales layout and fonts to the page and draws its own labels and hop
 * data. The JPEG path draws on an offscreen surface with extra rows, where
 * DrawHopDegradationChartLabels adds the title and data block. AlphaY and MonthX map values into
 * whatever layout the chart carries, so the layout must be set before any drawing.
 */
#include "recipe/hop_ageing_chart.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/numeric.h"
#include "mash/mash_chart.h"
#include "model/hop_ageing.h"
#include "output/chart_fit.h"
#include "output/offscreen_surface.h"
#include "output/printing.h"

namespace kettrel {

namespace {

// The dialog's layout from base units of 8 by 16 (scale 1.0 each way).
constexpr float kScreenPlotLeft = 40.0f;
// Screen geometry in base units: the plot spans 350 by 180, with its bottom edge at 200.
constexpr float kScreenPlotBottom = 200.0f;
constexpr float kScreenPlotWidth = 350.0f;
constexpr float kScreenPlotHeight = 180.0f;
// The JPEG image's plot sits lower, for its title.
constexpr float kImagePlotBottom = 210.0f;

constexpr const char* kChartTitle = "Kettrel Hop Time/Alpha Degradation Chart";
// The axis title is drawn one letter per line, down the left side.
constexpr std::string_view kAlphaLetters = "Alpha";

// Its height of 12 also sets the spacing of the screen alpha labels.
const CanvasFont kLabelFont{"Arial", 12, 0, 200, false};
const CanvasFont kItalicFont{"Arial", 14, 0, 200, true};

// Alpha 0 lies at plotBottom and alphaMax at the top: with alphaMax 10, bottom 200 and height 180,
// alpha 5 maps to 110.
float AlphaY(const HopAgeingChart& c, float alpha)
{
    const ChartLayout& l = c.layout;
    return static_cast<float>(ChartCoord(l.plotBottom - alpha / c.alphaMax * l.plotHeight));
}

// Month 0 lies at plotLeft and monthRange at the right edge: with a range of 12, width 350 and
// left 40, month 6 maps to 215.
float MonthX(const HopAgeingChart& c, float month)
{
    const ChartLayout& l = c.layout;
    return static_cast<float>(ChartCoord(month / c.monthRange * l.plotWidth + l.plotLeft));
}

int32_t AlphaLines(const HopAgeingChart& c)
{
    return ChartCoord(c.alphaMax);
}

// Calls draw(a) for each alpha with a grid line: every whole alpha up to the
// top, fewer when a runaway alpha from a file would put the lines closer
// than a device unit.
template <class Draw>
void ForEachAlphaLine(const HopAgeingChart& c, Draw draw)
{
    // ChartGridStep gets the spacing of one alpha, so the step grows when whole alphas lie too
    // close together.
    const int32_t lines = AlphaLines(c);
    const int64_t step = ChartGridStep(1, c.layout.plotHeight / c.alphaMax, lines);
    for (int64_t a = 0; a <= lines; a += step)
        draw(static_cast<int32_t>(a));
}

int32_t MonthLines(const HopAgeingChart& c)
{
    return ChartCoord(c.monthRange);
}

int32_t Coord(float value)
{
    return ChartCoord(value);
}

// The six lines of the hop's data: label, then value.
std::vector<std::pair<std::string, std::string>> HopDataLines(const HopAgeingChart& c)
{
    // The storage temperature is shown in both Fahrenheit and Celsius on one line.
    return {
        {"Hop Name:", c.name},
        {"Start Alpha:", Format("%0.2f", static_cast<double>(c.startAlpha))},
        {"Temp Stored At:", Format("%0.2f F  %0.2f C", static_cast<double>(c.tempF), static_cast<double>(c.tempC))},
        {"Age In Months:", Format("%d", c.months)},
        {"Stored In :", HopStorageKindText(c.storedIn)},
        {"Adjusted Alpha Value:", Format("%0.2f", static_cast<double>(c.adjustedAlpha))},
    };
}

// Labels start 10 units left of the plot and values 115 units right of it; each row lies at its
// offset times ys below top.
void DrawHopData(Canvas& canvas, const HopAgeingChart& c, float xs, float ys, float top, const float (&rows)[6])
{
    const ChartLayout& l = c.layout;
    const auto lines = HopDataLines(c);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int32_t y = Coord(top + rows[i] * ys);
        canvas.Text(Coord(l.plotLeft - 10.0f * xs), y, lines[i].first);
        canvas.Text(Coord(l.plotLeft + 115.0f * xs), y, lines[i].second);
    }
}

void DrawPrintedLabels(Canvas& canvas, const HopAgeingChart& c, float sx, float sy, const HopChartPrintFonts& fonts)
{
    const ChartLayout& l = c.layout;
    canvas.SetFont(fonts.upright);
    // The step comes from the printer font height, so a small plot labels fewer lines.
    const int32_t labelStep = HopChartAlphaLabelStep(c.alphaMax, l.plotHeight, fonts.upright.height);
    ForEachAlphaLine(c, [&](int32_t a) {
        if (a % labelStep == 0)
            canvas.Text(Coord(l.plotLeft - 30.0f * sx), Coord(AlphaY(c, static_cast<float>(a)) - 4.0f * sy),
                        Format("%d", a));
    });
    canvas.SetFont(fonts.italic);
    // The title hangs from one grid line above the top line; at a low alpha
    // a grid line is most of the plot, and that line would lie above the
    // page: the title then starts no higher than the frame's top.
    const float frameTop = l.plotBottom - l.plotHeight - 10.0f * sy;
    const float above = std::max(AlphaY(c, static_cast<float>(AlphaLines(c)) + 1.0f), frameTop - 50.0f * sy);
    for (std::size_t i = 0; i < kAlphaLetters.size(); ++i) {
        // The first letter sits one unit further left than the rest.
        const float x = l.plotLeft - (i == 0 ? 45.0f : 44.0f) * sx;
        // The letters stack 15 units apart, starting 50 units below the chosen line.
        canvas.Text(Coord(x), Coord(above + (50.0f + 15.0f * static_cast<float>(i)) * sy), kAlphaLetters.substr(i, 1));
    }
    canvas.SetFont(fonts.upright);
    // Month labels thin out as the range grows, while a grid line is still drawn for every month.
    const int32_t step = HopChartMonthLabelStep(c.monthRange);
    for (int32_t m = 0; m <= MonthLines(c); m += step)
        canvas.Text(Coord(MonthX(c, static_cast<float>(m)) - 2.0f * sx), Coord(l.plotBottom + 15.0f * sy),
                    Format("%d", m));
    canvas.SetFont(fonts.italic);
    canvas.Text(Coord(l.plotLeft + 120.0f * sx), Coord(l.plotBottom + 27.0f * sy), "Months");
}

void DrawPrintedData(Canvas& canvas, const HopAgeingChart& c, float sx, float sy, const HopChartPrintFonts& fonts)
{
    // Printed data hangs from the page top; the title sits 12 units below it.
    const float top = static_cast<float>(fonts.pageTop);
    canvas.SetFont(fonts.upright);
    canvas.Text(Coord(c.layout.plotLeft + 32.0f * sx), Coord(top + 12.0f * sy), kChartTitle);
    static constexpr float kRows[6] = {262.0f, 274.0f, 286.0f, 298.0f, 310.0f, 334.0f};
    DrawHopData(canvas, c, sx, sy, top, kRows);
}

}  // namespace

// Storage kinds outside 1..3 show as empty text.
const char* HopStorageKindText(uint8_t storedIn)
{
    switch (storedIn) {
    case 1: return "No Seal/Poly Bag";
    case 2: return "Barrier Packaging/Airtight Jars";
    case 3: return "Barrier Packaging/Vacuum/Inert Gas";
    default: return "";
    }
}

void SetHopChartScreenLayout(HopAgeingChart& chart)
{
    // The screen draws at scale 1 each way; the top alpha follows the start alpha.
    chart.layout = ChartLayout{kScreenPlotLeft, kScreenPlotBottom, kScreenPlotWidth, kScreenPlotHeight, 1.0f, 1.0f};
    chart.alphaMax = HopAlphaTop(chart.startAlpha);
}

CanvasSize HopChartSurfaceSize(const ChartLayout& layout)
{
    // The surface adds 80 across and 60 down for the bands and labels: a 350 by 180 plot needs 430
    // by 240.
    return CanvasSize{Coord(layout.plotWidth + 80.0f), Coord(layout.plotHeight + 60.0f)};
}

int32_t HopChartAlphaLabelStep(float alphaMax, float plotHeight, int32_t labelHeight)
{
    // Labels may share the top eighth of their cells, the room a font
    // keeps above its figures; closer than that they run into each other.
    const float needed = static_cast<float>(labelHeight) * 7.0f / 8.0f;
    // A zero or negative alphaMax gives no spacing; the loop then stops at the decade cap and
    // returns 10000000, so only the 0 line is labelled.
    const float perAlpha = alphaMax > 0.0f ? plotHeight / alphaMax : 0.0f;
    // With 12-unit labels, 10.5 units are needed. At 18 units per alpha the step stays 1. At 1
    // unit per alpha it goes 2, 5, 10, then 20, the first to reach 10.5.
    int32_t figure = alphaMax < 18.0f ? 1 : 2;
    int32_t decade = 1;
    // Widened through 5, 10, 20, 50, ...: the labels stay round figures.
    while (static_cast<float>(figure * decade) * perAlpha < needed && decade < 10000000) {
        if (figure == 5) {
            figure = 1;
            decade *= 10;
        } else {
            figure = figure == 1 ? 2 : 5;
        }
    }
    return figure * decade;
}

int32_t HopChartMonthLabelStep(float monthRange)
{
    // Steps of 1, 2, 4 or 6 months for ranges up to 12, 24, 36 and beyond.
    if (monthRange <= 12.0f)
        return 1;
    if (monthRange <= 24.0f)
        return 2;
    if (monthRange <= 36.0f)
        return 4;
    return 6;
}

void DrawHopDegradationChart(Canvas& canvas, HopAgeingChart& c, float sx, float sy, int32_t width, int32_t height,
                             bool jpeg, const HopChartPrintFonts* print)
{
    ChartLayout& l = c.layout;
    // The scales and alphaMax are written back into the chart, so later label and curve drawing
    // uses the same mapping.
    l.scaleX = sx;
    l.scaleY = sy;
    c.alphaMax = HopAlphaTop(c.startAlpha);
    // Only printing recomputes the adjusted alpha; the screen and the image show the value already
    // in the chart.
    if (print != nullptr)
        c.adjustedAlpha = HopAlphaAfterStorage(c.startAlpha, static_cast<int16_t>(c.months), c.storageFactor,
                                               c.tempC, c.storageMultiplier);
    const Pen captionPen{PenStyle::Solid, 1, c.captionColour};
    const Brush white{BrushStyle::Solid, RgbWord(255, 255, 255)};
    // Screen and image clear their own background, the image including its extra rows; a printed
    // page is left as it is.
    if (print == nullptr) {
        canvas.SetPen(captionPen);
        canvas.SetBrush(white);
        canvas.Rectangle(0, 0, width, jpeg ? height + kHopChartImageExtraRows : height);
    }

    const float left = l.plotLeft;
    const float right = l.plotLeft + l.plotWidth;
    const float bottom = l.plotBottom;
    const float top = l.plotBottom - l.plotHeight;
    // Four caption-coloured bands, each 10 scaled units thick, frame the plot on every side.
    const float bandX = 10.0f * sx;
    const float bandY = 10.0f * sy;
    canvas.SetPen(captionPen);
    canvas.SetBrush(Brush{BrushStyle::Solid, c.captionColour});
    canvas.Rectangle(Coord(left - bandX), Coord(top - bandY), Coord(left), Coord(bottom + bandY));
    canvas.Rectangle(Coord(right), Coord(top - bandY), Coord(right + bandX), Coord(bottom + bandY));
    canvas.Rectangle(Coord(left), Coord(bottom), Coord(right), Coord(bottom + bandY));
    canvas.Rectangle(Coord(left), Coord(top - bandY), Coord(right), Coord(top));

    canvas.SetPen(Pen{PenStyle::Solid, 1, RgbWord(255, 255, 255)});
    canvas.SetBrush(white);
    canvas.Rectangle(Coord(left), Coord(top), Coord(right), Coord(bottom));

    canvas.SetPen(Pen{PenStyle::Solid, 1, kHopChartGridColour});
    // Alpha grid lines run through both side bands.
    ForEachAlphaLine(c, [&](int32_t a) {
        const int32_t y = Coord(AlphaY(c, static_cast<float>(a)));
        canvas.Line(Coord(left - bandX), y, Coord(right + bandX), y);
    });
    // A vertical line for every whole month, from the lower band to the upper one.
    for (int32_t m = 0; m <= MonthLines(c); ++m) {
        const int32_t x = Coord(MonthX(c, static_cast<float>(m)));
        canvas.Line(x, Coord(bottom + bandY - 1.0f), x, Coord(top - bandY));
    }
    // Printed labels go under the curve; the printed data block is drawn after it.
    if (print != nullptr)
        DrawPrintedLabels(canvas, c, sx, sy, *print);

    DrawHopDegradationCurve(canvas, c);

    if (print != nullptr)
        DrawPrintedData(canvas, c, sx, sy, *print);
}

void DrawHopDegradationCurve(Canvas& canvas, const HopAgeingChart& c)
{
    const ChartLayout& l = c.layout;
    canvas.SetPen(Pen{PenStyle::Solid, 1, kHopChartCurveColour});
    std::vector<CanvasPoint> points;
    // The curve starts at the start alpha at month 0, then takes one point per whole month.
    points.push_back({Coord(l.plotLeft), Coord(AlphaY(c, c.startAlpha))});
    for (int32_t m = 1; m <= MonthLines(c); ++m) {
        const float left = HopAlphaAfterStorage(c.startAlpha, static_cast<int16_t>(m), c.storageFactor, c.tempC,
                                                c.storageMultiplier);
        points.push_back({Coord(MonthX(c, static_cast<float>(m))), Coord(AlphaY(c, left))});
    }
    canvas.Polyline(points);

    canvas.SetPen(Pen{PenStyle::Solid, 1, kHopChartMarkerColour});
    canvas.SetBrush(Brush{BrushStyle::Solid, kHopChartMarkerColour});
    // The marker is an ellipse 4 scaled units each way around the stored months and adjusted
    // alpha.
    const float x = MonthX(c, static_cast<float>(c.months));
    const float y = AlphaY(c, c.adjustedAlpha);
    const float dx = 4.0f * l.scaleX;
    const float dy = 4.0f * l.scaleY;
    canvas.Ellipse(Coord(x - dx), Coord(y - dy), Coord(x + dx), Coord(y + dy));
}

void DrawHopDegradationChartLabels(Canvas& canvas, const HopAgeingChart& c, bool jpeg)
{
    const ChartLayout& l = c.layout;
    canvas.SetPen(Pen{PenStyle::Solid, 1, kHopChartGridColour});
    // A transparent background lets labels sit over the grid without blanking it.
    canvas.SetTextBackground(TextBackground::Transparent);
    canvas.SetFont(kLabelFont);
    const int32_t labelStep = HopChartAlphaLabelStep(c.alphaMax, l.plotHeight, kLabelFont.height);
    ForEachAlphaLine(c, [&](int32_t a) {
        if (a % labelStep == 0)
            canvas.Text(Coord(l.plotLeft - 22.0f), Coord(AlphaY(c, static_cast<float>(a)) - 4.0f), Format("%d", a));
    });
    // The letters of the axis title start 50 units below the top alpha line.
    const float top = AlphaY(c, static_cast<float>(AlphaLines(c)));
    // Only the image switches to italics for the axis titles; the screen keeps the label font.
    if (jpeg)
        canvas.SetFont(kItalicFont);
    for (std::size_t i = 0; i < kAlphaLetters.size(); ++i) {
        const float x = l.plotLeft - (i == 0 ? 35.0f : 34.0f);
        canvas.Text(Coord(x), Coord(top + 50.0f + 15.0f * static_cast<float>(i)), kAlphaLetters.substr(i, 1));
    }
    canvas.SetFont(kLabelFont);
    const int32_t step = HopChartMonthLabelStep(c.monthRange);
    for (int32_t m = 0; m <= MonthLines(c); m += step)
        canvas.Text(Coord(MonthX(c, static_cast<float>(m)) - 2.0f), Coord(l.plotBottom + 12.0f), Format("%d", m));
    if (jpeg)
        canvas.SetFont(kItalicFont);
    canvas.Text(Coord(l.plotLeft + 160.0f), Coord(l.plotBottom + 24.0f), "Months");
    // The screen chart ends here; only the image gets the title and hop data block.
    if (!jpeg)
        return;
    canvas.SetFont(kLabelFont);
    canvas.Text(Coord(l.plotLeft + 83.0f), 2, kChartTitle);
    static constexpr float kRows[6] = {260.0f, 272.0f, 284.0f, 296.0f, 308.0f, 328.0f};
    DrawHopData(canvas, c, 1.0f, 1.0f, 0.0f, kRows);
}

void DrawHopChartForScreen(Canvas& canvas, HopAgeingChart chart)
{
    // The chart arrives by value, so the screen layout does not change the caller's copy.
    SetHopChartScreenLayout(chart);
    const CanvasSize size = HopChartSurfaceSize(chart.layout);
    DrawHopDegradationChart(canvas, chart, 1.0f, 1.0f, size.width, size.height, false);
    DrawHopDegradationChartLabels(canvas, chart, false);
}

bool PrintHopDegradationChart(PrintState& p, PrinterChooser& printers, const HopAgeingChart& chart)
{
    // If printing cannot begin, nothing is drawn and false is returned.
    if (!PrintBegin(p, printers))
        return false;
    PrintStartDocument(p);
    const PrintPageMetrics m = p.device->PageMetrics();
    p.portrait = m.portrait ? 1 : 0;
    // Short and long sides follow the page orientation, so the chart keeps its proportions either
    // way.
    const float shortSide = static_cast<float>(m.portrait ? m.printableWidth : m.printableHeight);
    const float longSide = static_cast<float>(m.portrait ? m.printableHeight : m.printableWidth);
    const float scale = p.printScale;
    HopChartPrintFonts fonts;
    // Font height scales 12 units per 450 of the short side: a 4500-unit side at scale 1 gives
    // 120.
    const int32_t fontHeight = Coord(shortSide / 450.0f * 12.0f * scale);
    fonts.upright = CanvasFont{"Arial", fontHeight, 0, 300, false};
    fonts.italic = CanvasFont{"Arial", fontHeight, 0, 300, true};
    fonts.pageTop = p.pageTop;
    // Each call gets a fresh copy of the chart, sized to the fraction of the page that the fit
    // allows.
    DrawChartInsidePage(*p.device, [&](Canvas& canvas, const ChartFit& fit) {
        const float across = shortSide * fit.across;
        const float down = longSide * fit.down;
        const float sx = across / 450.0f * scale;
        const float sy = down / 450.0f * scale;
        HopAgeingChart page = chart;
        page.layout.plotWidth = across * 0.6f * scale;
        page.layout.plotHeight = down * 0.35f * scale;
        page.layout.plotLeft = 75.0f * sx;
        page.layout.plotBottom = 210.0f * sy + static_cast<float>(p.pageTop);
        DrawHopDegradationChart(canvas, page, sx, sy, Coord(page.layout.plotWidth + 80.0f),
                                Coord(page.layout.plotHeight + 60.0f), false, &fonts);
    });
    PrintNewPage(p);
    PrintEndDocument(p);
    PrintEnd(p);
    return true;
}

bool SaveHopChartAsJpeg(SurfaceWindow& window, ProgramFolders& folders, Prompts& prompts, int32_t quality,
                        std::string& fileName, const HopAgeingChart& chart)
{
    // When no file name is chosen, false is returned and fileName is left unchanged.
    const std::optional<std::string> chosen = AskJpegFileName(folders, prompts, fileName);
    if (!chosen)
        return false;
    fileName = *chosen;
    HopAgeingChart image = chart;
    SetHopChartScreenLayout(image);
    // The surface size comes from the screen layout before the plot is moved down for the title.
    const CanvasSize size = HopChartSurfaceSize(image.layout);
    image.layout.plotBottom = kImagePlotBottom;
    OffscreenSurface surface;
    // The surface adds kHopChartImageExtraRows below the chart for the hop data block.
    CreateOffscreen(window, surface, static_cast<int16_t>(size.width),
                    static_cast<int16_t>(size.height + kHopChartImageExtraRows));
    BeginOffscreenDraw(surface);
    Canvas& canvas = *surface.memoryDc;
    canvas.FillRectangle(0, 0, 500, 350, RgbWord(255, 255, 255));
    DrawHopDegradationChart(canvas, image, 1.0f, 1.0f, size.width, size.height, true);
    DrawHopDegradationChartLabels(canvas, image, true);
    // The surface is released whether or not the JPEG was written.
    const bool written = SaveBitmapAsJpeg(fileName, surface, quality, prompts);
    EndOffscreenDraw(surface);
    DestroyOffscreen(surface);
    return written;
}

}  // namespace kettrel
