#pragma once
// The hop ageing chart: alpha acid against months of storage, with the
// curve of the hop's loss and a marker at its present age. It draws only
// through the canvas, so one drawing serves the dialog, the JPEG image and
// the printer page. Geometry is single precision, cut toward zero when it
// reaches the canvas.

#include <cstdint>
#include <string>

#include "base/canvas.h"
#include "base/print_device.h"
#include "output/print_state.h"

namespace kettrel {

class Prompts;
struct ProgramFolders;
class SurfaceWindow;

// A chart's plot rectangle in device units and the multipliers of its fixed
// offsets (1.0 on screen).
struct ChartLayout {
    float plotLeft = 0.0f;
    float plotBottom = 0.0f;
    float plotWidth = 0.0f;
    float plotHeight = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// The hop and its storage as the dialog holds them, with the chart's axes.
struct HopAgeingChart {
    std::string name;
    float startAlpha = 0.0f;     // percent
    float storageFactor = 0.0f;  // percent lost in six months at 20 C
    int32_t months = 0;
    float tempF = 0.0f;
    float tempC = 0.0f;
    uint8_t storedIn = 0;  // 1 to 3; another value shows no packaging
    float storageMultiplier = 0.75f;
    float adjustedAlpha = 0.0f;
    float monthRange = 12.0f;
    float alphaMax = 1.0f;
    ChartLayout layout;
    // The frame's colour: the active window caption's.
    uint32_t captionColour = 0;
};

inline constexpr uint32_t kHopChartGridColour = RgbWord(0, 0, 255);
inline constexpr uint32_t kHopChartCurveColour = RgbWord(0, 0, 128);
inline constexpr uint32_t kHopChartMarkerColour = RgbWord(255, 0, 0);
// The JPEG image is the screen chart with this many rows below for the
// hop's data.
inline constexpr int32_t kHopChartImageExtraRows = 110;

// The packaging's radio-button text; empty for another kind.
const char* HopStorageKindText(uint8_t storedIn);

// The dialog's plot rectangle, scales 1.0 and the alpha top of the start
// alpha.
void SetHopChartScreenLayout(HopAgeingChart& chart);
// The size of the dialog's chart: the plot with room for the labels.
CanvasSize HopChartSurfaceSize(const ChartLayout& layout);

// Alpha labels go on the multiples of this step: every line below a top of
// 18, else the even values, and where lines of a high alpha stand closer
// than a label is high, every 5th, 10th, 20th, ... (`plotHeight` and
// `labelHeight` in the drawing's units).
int32_t HopChartAlphaLabelStep(float alphaMax, float plotHeight, int32_t labelHeight);
// Month labels every month for a range of 12, every 2 for 24, 4 for 36 and
// 6 for 48 and 60.
int32_t HopChartMonthLabelStep(float monthRange);

// The fonts of a printed chart's own labels, and the page's top margin.
struct HopChartPrintFonts {
    CanvasFont upright;
    CanvasFont italic;
    int32_t pageTop = 0;
};

// The chart with scales sx and sy over width x height: the background
// (not when printing; for the JPEG `height` + kHopChartImageExtraRows
// rows), the frame, the plot, the grid, the curve and the marker. Sets the
// layout's scales and the alpha top; printing (with `print` given) also
// recomputes the adjusted alpha and writes the labels and the hop's data in
// the print fonts.
void DrawHopDegradationChart(Canvas& canvas, HopAgeingChart& chart, float sx, float sy, int32_t width,
                             int32_t height, bool jpeg, const HopChartPrintFonts* print = nullptr);
void DrawHopDegradationCurve(Canvas& canvas, const HopAgeingChart& chart);
// The axis labels of the screen and the JPEG; the JPEG also carries the
// title and the hop's data below the chart.
void DrawHopDegradationChartLabels(Canvas& canvas, const HopAgeingChart& chart, bool jpeg);

// The dialog's picture: the chart and its labels at the screen layout.
void DrawHopChartForScreen(Canvas& canvas, HopAgeingChart chart);

// The chart on one page of its own, shrunk where the sheet's size would take
// it past the printable area; false, with nothing printed, when the printer
// dialog was cancelled. `chart` is left as it was.
bool PrintHopDegradationChart(PrintState& print, PrinterChooser& printers, const HopAgeingChart& chart);

// Asks for a JPEG file name (suggesting `fileName`, which then holds the
// choice) and writes the chart with the hop's data below it at the quality
// given. Nothing is written when the dialog is cancelled. True when a file
// was written; a write failure has been reported.
bool SaveHopChartAsJpeg(SurfaceWindow& window, ProgramFolders& folders, Prompts& prompts, int32_t quality,
                        std::string& fileName, const HopAgeingChart& chart);

}  // namespace kettrel
