#pragma once
// What every mash chart shares: the drawing state of a chart family (its plot
// rectangle and scale), the chart options the windows and reports switch, the
// fonts and colours, and the pieces all families draw alike: the frame, the
// temperature and minute grids, the pens, and the JPEG export.
//
// Charts draw only through the canvas, in device units, so one drawing serves
// a window, an off-screen surface and a printer page. Geometry is computed in
// single precision and truncated toward zero when it reaches the canvas: the
// pixel positions depend on it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/canvas.h"

namespace kettrel {

class Prompts;
struct LiveSettings;
struct ProgramFolders;
class SurfaceWindow;

// The drawing state of one chart family; coordinates in device units.
struct MashChartState {
    float plotLeft = 0.0f;
    float plotTop = 0.0f;
    float plotWidth = 0.0f;
    float plotHeight = 0.0f;
    float totalMinutes = 0.0f;  // minutes spanned by the time axis
    float maxTemp = 0.0f;       // degrees F at the plot's top edge
    float minTemp = 10000.0f;   // degrees F at the plot's bottom edge
    float xScale = 0.0f;        // device units per minute
    float yScale = 0.0f;        // device units per degree F
    // Label offset factors of the last curve drawn (1.0 on screen).
    float textScaleX = 1.0f;
    float textScaleY = 1.0f;
};

// The plot rectangle the chart windows use.
inline constexpr float kMashChartScreenLeft = 70.0f;
inline constexpr float kMashChartScreenTop = 30.0f;
inline constexpr float kMashChartScreenWidth = 300.0f;
inline constexpr float kMashChartScreenHeight = 226.0f;

// Sets the chart windows' plot rectangle and text scales (the scale is left
// to the family's scale operation).
void SetMashChartScreenLayout(MashChartState& state);

// One set for every mash chart: the chart windows' buttons write it, the
// reports set it for the time of their chart.
struct MashChartOptions {
    int32_t minuteGrid = 30;  // minutes between vertical grid lines, 5 to 60
    uint8_t solidFill = 1;    // areas in their colours, else white with a red outline
    uint8_t fineTempLines = 0;  // a fine line every 2 degrees
    uint8_t showInfusionSpikes = 0;
    uint8_t showDecoctionSpikes = 1;
};

// The shared chart state of the run: the simple mash chart and the mash
// designer draw on `simpleChart`, the recipe's and session's step mash chart
// on `recipeChart`. Their Fahrenheit flags are MashUnitSwitches'.
struct MashCharts {
    MashChartState simpleChart;
    MashChartState recipeChart;
    MashChartOptions options;
};

// Fonts and colours of a drawing, and where a printed title goes. The screen
// has one fixed style; a printout makes its own for the page, so printing
// never changes what an open chart window draws with.
struct MashChartStyle {
    CanvasFont labelFont{"Arial", 12, 0, 200, false};  // grid labels, title, legend
    CanvasFont titleFont{"Arial", 14, 0, 200, true};   // axis titles
    uint32_t fineLineColour = RgbWord(170, 170, 170);
    // Printer only: the title's y inside a running printout, and the page
    // top added to it (and to the designer's title) when the chart has the
    // page to itself, 0 otherwise.
    float printTitleY = 0.0f;
    int32_t pageTop = 113;
    uint8_t chartOwnPage = 1;
    // Printer only: the printable area's right and bottom edges, which a
    // long legend keeps inside by standing in columns; 0 for no limit.
    int32_t pageRight = 0;
    int32_t pageBottom = 0;
    bool operator==(const MashChartStyle&) const = default;
};

inline MashChartStyle ScreenMashChartStyle() { return {}; }

// Everything a drawing of one family needs besides its schedule.
struct MashChartView {
    MashChartState* state = nullptr;
    const MashChartOptions* options = nullptr;
    const MashChartStyle* style = nullptr;
    uint8_t fahrenheit = 1;  // temperature labels in F, else C
    // The spike lines: width (0 counts as 1), solid or dotted.
    int32_t spikeLineWidth = 2;
    bool spikeLineSolid = true;
};

// The spike settings of the live settings into a view.
void SetMashChartSpikeLines(MashChartView& view, const LiveSettings& live);

inline constexpr uint32_t kMashChartCyan = RgbWord(0, 255, 255);
inline constexpr uint32_t kMashChartDarkBlue = RgbWord(0, 0, 125);
inline constexpr uint32_t kMashChartRed = RgbWord(255, 0, 0);
inline constexpr uint32_t kMashChartPrintFineLineColour = RgbWord(120, 150, 0);

// Truncation toward zero to a device coordinate; values out of range are
// held at the ends, and a value that is not a number gives 0.
int32_t ChartCoord(double value);

// The values between the grid lines a chart draws over `span` values at
// `unitsPerValue` device units each: `grid`, or where its lines would stand
// less than a device unit apart (they would only be drawn over each other),
// the smallest multiple of it that keeps them a unit apart. A scale that
// puts every line on one spot gives a step past the whole span. So however
// large a time or temperature a file holds, a chart draws no more lines than
// it has device units.
int64_t ChartGridStep(int32_t grid, float unitsPerValue, int64_t span);

// How many grid lines `spacing` device units apart one label stands for, so
// that labels `needed` units long (across or down) do not run into each
// other: 1 while they have the room.
int64_t ChartLabelStride(double spacing, double needed);

// The longest head of the text that is no wider than `width`: a name read
// from a file may be far wider than the room it is printed in.
std::string_view ChartTextCutAt(Canvas& canvas, std::string_view text, int64_t width);
// A chart's title on paper at (x, y), whole: broken between words over as
// many lines as it needs to end before `right`, in `font` or, where those
// lines would reach down to `bottom`, in the largest smaller font whose
// lines end above it. Leaves `font` selected.
void DrawPrintedChartTitle(Canvas& canvas, const CanvasFont& font, std::string_view title, int32_t x, int32_t y,
                           int64_t right, int64_t bottom);

// The distance between two rows of a legend on paper: 18 units of the
// chart, or where the page's label font is taller (its cell is a little
// more than 18 units), the cell and a device unit, so that no row's
// background covers the next.
float MashPrintLegendRowStep(const MashChartView& view, float ys);

// B, the plot's bottom edge, and y(T), the height of temperature T.
float MashChartBottom(const MashChartState& state);
float MashChartY(const MashChartState& state, float tempF);

// The pens all families share.
Pen MashAreaOutlinePen(const MashChartOptions& options);
Pen MashSpikePen(const MashChartView& view);
Pen MashMarkerPen(const MashChartView& view);
inline constexpr Brush kMashRedBrush{BrushStyle::Solid, kMashChartRed};

// Selects the canvas's pen and brush again when it ends, as each drawing
// operation leaves the canvas as it found it (fonts excepted).
class KeepPenAndBrush {
public:
    explicit KeepPenAndBrush(Canvas& canvas)
        : canvas_(canvas), pen_(canvas.CurrentPen()), brush_(canvas.CurrentBrush())
    {
    }
    ~KeepPenAndBrush()
    {
        canvas_.SetPen(pen_);
        canvas_.SetBrush(brush_);
    }
    KeepPenAndBrush(const KeepPenAndBrush&) = delete;
    KeepPenAndBrush& operator=(const KeepPenAndBrush&) = delete;

private:
    Canvas& canvas_;
    Pen pen_;
    Brush brush_;
};

// Outlines the plot rectangle with a 2-unit pen: down the left edge, along
// the bottom, up the right edge and back along the top.
void DrawMashChartFrame(Canvas& canvas, const MashChartState& state, uint32_t colour);

// The titles a family writes with its temperature grid.
struct MashChartTitles {
    std::string title;
    float titleX = 0.0f;
    float titleY = 0.0f;
    // y of the first letter of the downward "Temperature".
    float columnTop = 0.0f;
};

// The temperature grid and labels, the chart title and the two axis titles.
// Leaves the title font selected.
void DrawMashTempAxis(Canvas& canvas, const MashChartView& view, float xs, float ys, bool printer,
                      const MashChartTitles& titles);
// The minute grid and labels, with the text scales of the last curve.
// Leaves the label font selected.
void DrawMashTimeAxis(Canvas& canvas, const MashChartView& view, bool printer);

// The screen legend's "Infusion Spike" item at (x, y): a spike line, its
// marker and the text.
void DrawMashInfusionLegendItem(Canvas& canvas, const MashChartView& view, int32_t x, int32_t y);

// Asks for a JPEG file name (suggesting `fileName`, which then holds the
// choice) and writes the chart at the window's client size: `draw` paints the
// surface, given its size. Nothing is written when the dialog is cancelled.
// True when a file was written; a write failure has been reported.
bool SaveMashChartAsJpeg(SurfaceWindow& window, ProgramFolders& folders, Prompts& prompts, int32_t quality,
                         std::string& fileName, const std::function<void(Canvas&, CanvasSize)>& draw);

}  // namespace kettrel
