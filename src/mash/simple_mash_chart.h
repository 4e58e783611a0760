#pragma once
// The simple mash chart: temperature against time of the simple schedule as
// one filled area per rest in use, under the temperature and minute grids,
// with a session's infusion spikes on request and a legend for paper and
// image files. A complete chart is: the plot rectangle, the scale, the frame
// in cyan, the curve, the frame in dark blue, one of the legends.

#include <cstdint>
#include <string_view>

#include "base/canvas.h"
#include "mash/mash_chart.h"
#include "model/mash_records.h"

namespace kettrel {

// The schedule a simple chart draws and whose it is.
struct SimpleMashChart {
    MashChartView view;
    const SimpleMashSchedule* schedule = nullptr;
    // 1 for the recipe: no spikes. 0 for a session, whose spikes are drawn
    // while it heats by infusion and the option is on.
    uint8_t ownerIsRecipe = 1;
    const SimpleMashInfusionSpikes* spikes = nullptr;
    std::string_view recipeName;
};

// Fills the scale of the view's state from its plot rectangle: minutes and
// temperature range of the rests in use (a single-step mash ignores its acid,
// protein and intermediate rests), and while spikes are shown the spikes'
// water temperatures, whatever their amounts.
void ComputeSimpleMashChartScale(const SimpleMashChart& chart);

// True when one of the four spikes has both an amount and a temperature.
bool SimpleMashHasInfusionSpike(const SimpleMashInfusionSpikes& spikes);

// The areas, both grids over them, then the spikes. xs and ys scale the
// label offsets (1.0 on screen); `printer` places the labels for paper.
void DrawSimpleMashCurve(Canvas& canvas, const SimpleMashChart& chart, float xs, float ys, bool printer);

// The legends: on paper one item a row; on screen and in image files four a
// column, the spike item under the first column.
void DrawSimpleMashLegendForPrint(Canvas& canvas, const SimpleMashChart& chart, float xs, float ys);
void DrawSimpleMashLegend(Canvas& canvas, const SimpleMashChart& chart);

// The chart window's picture: white over the client area, frame, curve and
// frame, with the scale of the last computation. The image file adds the
// legend, for which the window has no room.
void PaintSimpleMashChart(Canvas& canvas, const SimpleMashChart& chart, CanvasSize client);
void DrawSimpleMashChartImage(Canvas& canvas, const SimpleMashChart& chart, CanvasSize size);

}  // namespace kettrel
