#pragma once
// The water profile chart: the own water, the target ("profile") water and
// the own water with the salt additions of a water chemistry work, ion by
// ion, as groups of three bars. It draws only through the canvas, so one
// drawing serves the chart window, its printout and its JPEG file.
//
// Each chart keeps its own scale (the largest value of each ion when it was
// last computed), so a chart's bars never depend on another chart's. A chart
// window computes its scale when it opens and after each printout; values
// that grow afterwards draw bars taller than the plot until then.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/canvas.h"
#include "recipe/hop_ageing_chart.h"
#include "water/water_work.h"

namespace kettrel {

class PrinterChooser;
class Prompts;
class SurfaceWindow;
struct PrintState;
struct ProgramFolders;

inline constexpr uint32_t kWaterChartOwnColour = RgbWord(0, 0, 175);
inline constexpr uint32_t kWaterChartProfileColour = RgbWord(0, 175, 0);
inline constexpr uint32_t kWaterChartAdditionsColour = RgbWord(175, 0, 0);

// The chart window's client area: the picture, which is also the JPEG
// image, above a row of buttons 30 pixels high.
inline constexpr CanvasSize kWaterChartPictureSize{495, 345};
inline constexpr int32_t kWaterChartButtonRowHeight = 30;
inline constexpr CanvasSize kWaterChartClientSize{kWaterChartPictureSize.width,
                                                  kWaterChartPictureSize.height + kWaterChartButtonRowHeight};

// The largest value of each of the seven summed ions (kSummedWaterIons
// order) among the three charted waters; only positive values count.
struct WaterChartScale {
    std::array<float, kSummedWaterIons.size()> maxima{};
};
WaterChartScale ComputeWaterChartScale(const WaterChemistry& work);

// The plot and font of the screen and of the JPEG image.
ChartLayout WaterChartScreenLayout();
CanvasFont WaterChartScreenFont();

// Where a printout puts the chart's title; none on screen.
struct WaterChartPrinting {
    float titleY = 0.0f;
};

// The whole chart with the multipliers sx and sy: frames, bars, ion names
// and maxima, colour keys, title and legend; a printout also lists the
// salts added.
void DrawWaterChart(Canvas& canvas, const WaterChemistry& work, const WaterChartScale& scale, ChartLayout layout,
                    const CanvasFont& font, float sx, float sy,
                    const std::optional<WaterChartPrinting>& printing = std::nullopt);

// The chart window's picture (and JPEG image) of the size: white, then the chart.
void PaintWaterChart(Canvas& canvas, const WaterChemistry& work, const WaterChartScale& scale, CanvasSize picture);

// The chart on a page of its own, sized to the printer's page and shrunk
// where that would pass its printable area; `scale` is computed afresh for it. False, with nothing printed, when the printer
// dialog was cancelled.
bool PrintWaterChart(PrintState& print, PrinterChooser& printers, const WaterChemistry& work,
                     WaterChartScale& scale);

// The chart inside a running printout, placed as the report charts are
// (mash/mash_chart_print.h) and 0.8 of the printable height tall, with a
// scale of its own; nothing while no printout is running.
void PrintWaterChartInReport(PrintState& print, const WaterChemistry& work, std::string_view header);

// Asks for a JPEG file name (suggesting `fileName`, which then holds the
// choice) and writes the chart at the size of `picture`'s client area (the
// chart window's picture, without its button row). Nothing is written when
// the dialog is cancelled. True when a file was written; a write failure has
// been reported.
bool SaveWaterChartAsJpeg(SurfaceWindow& picture, ProgramFolders& folders, Prompts& prompts, int32_t quality,
                          std::string& fileName, const WaterChemistry& work, const WaterChartScale& scale);

}  // namespace kettrel
