/*
 * Draws a bar chart of three waters ion by ion: the own water, the target water and the own water
 * with additions. Each ion group's bars are scaled to that ion's largest value across the three.
 * All positions are design units multiplied by ChartLayout's scaleX and scaleY and rounded through
 * Coord. The screen and JPEG use a fixed layout at 1:1. A printout sizes the layout from the page,
 * either on its own page or placed inside a running report, and adds the salt list to the legend.
 * ComputeWaterChartScale must run before drawing so that each bar height can be a fraction of its
 * maximum.
 */
#include "water/water_chart.h"

#include <optional>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "base/print_device.h"
#include "mash/mash_chart.h"
#include "mash/mash_chart_print.h"
#include "output/chart_fit.h"
#include "output/printing.h"

namespace kettrel {

namespace {

constexpr uint32_t kWhite = RgbWord(255, 255, 255);
constexpr uint32_t kBlack = RgbWord(0, 0, 0);
constexpr int kGroups = 6;
constexpr const char* kGroupLabels[kGroups] = {"Ca", "Mg", "Na", "SO4", "Cl", "Carb"};
// The ion of each group in kSummedWaterIons (the carbonate is not charted).
constexpr std::size_t kGroupIons[kGroups] = {0, 1, 2, 4, 5, 6};

// Refers to a record inside the caller's WaterChemistry, so a Series lives only for one draw.
struct Series {
    const WaterProfileRecord& water;
    uint32_t colour;
};

// Each position is rounded here before the next offset is added, so rounding accumulates from
// group to group.
int32_t Coord(float value)
{
    return ChartCoord(value);
}

// Draws one open-topped box per group, 50 units wide, with groups 75 units apart, starting 10
// units left of the plot. On screen the first box spans x 30 to 80, with its bottom at 255 and its
// top at 255 − 200 − 13 = 42.
void DrawFrames(Canvas& canvas, const ChartLayout& l)
{
    canvas.SetPen(Pen{PenStyle::Solid, 1, kBlack});
    int32_t x = Coord(l.plotLeft - 10.0f * l.scaleX);
    for (int group = 0; group < kGroups; ++group) {
        const int32_t bottom = Coord(l.plotBottom + 5.0f * l.scaleY);
        const int32_t top = Coord(static_cast<float>(bottom) - l.plotHeight - 13.0f * l.scaleY);
        const int32_t right = Coord(static_cast<float>(x) + 50.0f * l.scaleX);
        canvas.Line(x, bottom, x, top);
        canvas.Line(x, bottom, right, bottom);
        canvas.Line(right, bottom, right, top);
        canvas.Line(x, top, right, top);
        x = Coord(static_cast<float>(x) + 75.0f * l.scaleX);
    }
}

// Draws each series as a 10-unit bar in every group, with series 14 units apart. On screen the
// first group's bars sit at 37–47, 51–61 and 65–75 inside the frame at 30–80.
void DrawBars(Canvas& canvas, const ChartLayout& l, const WaterChartScale& scale, const Series (&series)[3])
{
    int32_t start = Coord(l.plotLeft - 3.0f * l.scaleX);
    for (const Series& s : series) {
        canvas.SetBrush(Brush{BrushStyle::Solid, s.colour});
        canvas.SetPen(Pen{PenStyle::Solid, 2, s.colour});
        int32_t left = start;
        int32_t right = Coord(static_cast<float>(left) + 10.0f * l.scaleX);
        for (int group = 0; group < kGroups; ++group) {
            const std::size_t ion = kGroupIons[group];
            const float value = s.water.*kSummedWaterIons[ion];
            const float maximum = scale.maxima[ion];
            // A non-positive value or a zero maximum draws nothing, which also avoids dividing by
            // zero. For example, value 50 with maximum 200 on a 200-unit plot gives a bar from 250
            // up to 200.
            if (value > 0.0f && maximum > 0.0f) {
                canvas.Rectangle(left, Coord(l.plotBottom - value / maximum * l.plotHeight), right,
                                 Coord(l.plotBottom));
            }
            left = Coord(static_cast<float>(left) + 75.0f * l.scaleX);
            right = Coord(static_cast<float>(right) + 75.0f * l.scaleX);
        }
        start = Coord(static_cast<float>(start) + 14.0f * l.scaleX);
    }
}

// Ion names go 12 units below the plot bottom, and each group's maximum goes 25 units above the
// plot top, both aligned with the frames' left edges.
void DrawLabels(Canvas& canvas, const ChartLayout& l, const WaterChartScale& scale)
{
    int32_t x = Coord(l.plotLeft - 10.0f * l.scaleX);
    const int32_t nameY = Coord(l.plotBottom + 12.0f * l.scaleY);
    const int32_t maximumY = Coord(l.plotBottom - l.plotHeight - 25.0f * l.scaleY);
    for (int group = 0; group < kGroups; ++group) {
        canvas.Text(x, nameY, kGroupLabels[group]);
        canvas.Text(x, maximumY, Format("%0.1f ppm", double{scale.maxima[kGroupIons[group]]}));
        x = Coord(static_cast<float>(x) + 75.0f * l.scaleX);
    }
}

// Draws three colour swatches 12 units wide, stacked from 42 units below the plot. Each text line
// sits 16 units to the right of its swatch and 13 units below the previous one. The title sits 5
// units from the top on screen, or at printing->titleY on paper.
void DrawLegend(Canvas& canvas, const ChartLayout& l, const WaterChemistry& work, const Series (&series)[3],
                const std::optional<WaterChartPrinting>& printing)
{
    const float sx = l.scaleX;
    const float sy = l.scaleY;
    const int32_t keyLeft = Coord(l.plotLeft);
    const int32_t keyRight = Coord(l.plotLeft + 12.0f * sx);
    const float y0 = static_cast<float>(Coord(l.plotBottom + 42.0f * sy));
    const float keyRows[3][2] = {{0.0f, 12.0f}, {13.0f, 24.0f}, {25.0f, 36.0f}};
    for (int i = 0; i < 3; ++i) {
        canvas.SetBrush(Brush{BrushStyle::Solid, series[i].colour});
        canvas.SetPen(Pen{PenStyle::Solid, 1, series[i].colour});
        canvas.Rectangle(keyLeft, Coord(y0 + keyRows[i][0] * sy), keyRight, Coord(y0 + keyRows[i][1] * sy));
    }

    canvas.SetTextColour(kBlack);
    const int32_t titleY = printing ? Coord(printing->titleY) : Coord(5.0f * sy);
    canvas.Text(Coord(125.0f * sx), titleY, "Kettrel Water Profile Chart");
    const int32_t x = Coord(l.plotLeft + 16.0f * sx);
    const float y1 = static_cast<float>(Coord(l.plotBottom + 40.0f * sy));
    canvas.Text(x, Coord(y1), "=Your Water : " + std::string(TextOf(work.yourWater.name)));
    canvas.Text(x, Coord(y1 + 13.0f * sy), "=Profile Water : " + std::string(TextOf(work.target.name)));
    canvas.Text(x, Coord(y1 + 26.0f * sy), "=Yours+Additions");
    if (!printing)
        return;

    struct Listed {
        const char* format;
        int slot;
        float below;
    };
    // Baking soda is not listed.
    static constexpr Listed kListed[] = {{"%0.2f Grams Gypsum (CaSO4)", kSaltGypsum, 62.0f},
                                         {"%0.2f Grams Epsom Salt (MgSO4)", kSaltEpsom, 72.0f},
                                         {"%0.2f Grams Table Salt (NaCl)", kSaltCanning, 82.0f},
                                         {"%0.2f Grams Calcium Chloride (CaCl)", kSaltCalciumChloride, 92.0f},
                                         {"%0.2f Grams Chalk (CaCO3)", kSaltChalk, 102.0f}};
    // Only printouts list the additions: each amount is read from its salt's slot, with fixed
    // offsets below the legend text.
    canvas.Text(keyLeft, Coord(y1 + 50.0f * sy), "Additions (per gallon):");
    for (const Listed& salt : kListed) {
        canvas.Text(keyLeft, Coord(y1 + salt.below * sy),
                    Format(salt.format, double{work.saltAmounts[static_cast<std::size_t>(salt.slot)]}));
    }
}

}  // namespace

// Maxima start at zero, so only positive values raise them, and an ion that is zero in all three
// waters keeps a maximum of 0.
WaterChartScale ComputeWaterChartScale(const WaterChemistry& work)
{
    WaterChartScale scale;
    for (std::size_t i = 0; i < kSummedWaterIons.size(); ++i) {
        for (const WaterProfileRecord* water : {&work.target, &work.yourWater, &work.yoursPlusAdditions}) {
            const float value = water->*kSummedWaterIons[i];
            if (value > scale.maxima[i])
                scale.maxima[i] = value;
        }
    }
    return scale;
}

// The plot's top sits at 250 − 200 = 50 design units.
ChartLayout WaterChartScreenLayout()
{
    ChartLayout layout;
    layout.plotLeft = 40.0f;
    layout.plotBottom = 250.0f;
    layout.plotWidth = 490.0f;
    layout.plotHeight = 200.0f;
    return layout;
}

CanvasFont WaterChartScreenFont()
{
    return CanvasFont{"Arial", 14, 0, 300, false};
}

void DrawWaterChart(Canvas& canvas, const WaterChemistry& work, const WaterChartScale& scale, ChartLayout layout,
                    const CanvasFont& font, float sx, float sy, const std::optional<WaterChartPrinting>& printing)
{
    // The layout is taken by value, so setting the multipliers here leaves the caller's layout
    // unchanged.
    layout.scaleX = sx;
    layout.scaleY = sy;
    const Series series[3] = {{work.yourWater, kWaterChartOwnColour},
                              {work.target, kWaterChartProfileColour},
                              {work.yoursPlusAdditions, kWaterChartAdditionsColour}};
    DrawFrames(canvas, layout);
    DrawBars(canvas, layout, scale, series);
    canvas.SetFont(font);
    canvas.SetTextColour(kBlack);
    DrawLabels(canvas, layout, scale);
    DrawLegend(canvas, layout, work, series, printing);
}

// The drawing paints only frames, bars and text, so the white fill must come first to clear the
// picture.
void PaintWaterChart(Canvas& canvas, const WaterChemistry& work, const WaterChartScale& scale, CanvasSize picture)
{
    canvas.FillRectangle(0, 0, picture.width, picture.height, kWhite);
    DrawWaterChart(canvas, work, scale, WaterChartScreenLayout(), WaterChartScreenFont(), 1.0f, 1.0f);
}

namespace {

// The chart on the page, its frames `top` device units further down than at
// the page's very top (the plot is sized from the sheet).
void DrawWaterChartOnPage(PrintState& p, const WaterChemistry& work, const WaterChartScale& scale, float top)
{
    // As a side effect, records the page orientation in p.portrait.
    const PrintPageMetrics m = p.device->PageMetrics();
    p.portrait = m.portrait ? 1 : 0;
    // Across the paper and along it, whichever way the page is turned.
    const float across = static_cast<float>(m.portrait ? m.printableWidth : m.printableHeight);
    const float along = static_cast<float>(m.portrait ? m.printableHeight : m.printableWidth);
    const float s = p.printScale;
    // The design is 505 units across and 385 along. The font keeps 14 points per 505 units: for
    // example, 5050 device units across at print scale 1 give a 140-unit font.
    const float f = across / 505.0f;
    const CanvasFont font{"Arial", Coord(f * 14.0f * s), 0, 300, false};
    DrawChartInsidePage(*p.device, [&](Canvas& canvas, const ChartFit& fit) {
        const float sx = across * fit.across / 505.0f * s;
        const float sy = along * fit.down / 385.0f * s;
        ChartLayout layout;
        // The plot spans a quarter of the fitted page in each direction, and `top` shifts both the
        // plot and the title down by the same amount.
        layout.plotWidth = across * fit.across * 0.25f * s;
        layout.plotHeight = along * fit.down * 0.25f * s;
        layout.plotLeft = static_cast<float>(p.leftMargin);
        layout.plotBottom = 150.0f * sy + top;
        DrawWaterChart(canvas, work, scale, layout, font, sx, sy, WaterChartPrinting{5.0f * sy + top});
    });
}

}  // namespace

// The caller's scale is computed afresh before drawing, so the printout reflects the current
// values. It is computed again after the job, so the window's scale matches what was printed.
bool PrintWaterChart(PrintState& p, PrinterChooser& printers, const WaterChemistry& work, WaterChartScale& scale)
{
    if (PrintBegin(p, printers) == 0)
        return false;
    PrintStartDocument(p);
    scale = ComputeWaterChartScale(work);
    DrawWaterChartOnPage(p, work, scale, static_cast<float>(p.pageTop));
    PrintNewPage(p);
    PrintEndDocument(p);
    PrintEnd(p);
    scale = ComputeWaterChartScale(work);
    return true;
}

void PrintWaterChartInReport(PrintState& p, const WaterChemistry& work, std::string_view header)
{
    // The chart claims 0.8 of the printable height times the print scale. After drawing, the
    // report position moves down by that amount.
    const double needed = 0.8 * p.page.printableHeight * static_cast<double>(p.printScale);
    const std::optional<int32_t> line = PlaceChartInReport(p, header, needed);
    if (!line)
        return;
    // The chart starts 2.5 line heights below the placed line, offset by the page top only when it
    // was given its own page.
    const float top = static_cast<float>(p.chartOwnPage != 0 ? p.pageTop : 0) +
                      static_cast<float>(ChartCoord(2.5 * p.lineHeight)) + static_cast<float>(*line);
    // Uses a scale computed here rather than the chart window's scale.
    DrawWaterChartOnPage(p, work, ComputeWaterChartScale(work), top);
    p.position += ChartCoord(needed);
}

bool SaveWaterChartAsJpeg(SurfaceWindow& picture, ProgramFolders& folders, Prompts& prompts, int32_t quality,
                          std::string& fileName, const WaterChemistry& work, const WaterChartScale& scale)
{
    // The mash chart saver handles the dialog and the file writing, and PaintWaterChart supplies
    // the picture at the size it passes in.
    return SaveMashChartAsJpeg(picture, folders, prompts, quality, fileName,
                               [&](Canvas& canvas, CanvasSize size) { PaintWaterChart(canvas, work, scale, size); });
}

}  // namespace kettrel
