#pragma once
// The step mash chart: per step a ramp area and a rest area in the step's
// own colours, the temperature line through all steps, both grids, and on
// request the decoction and infusion spikes. The recipe's (and session's)
// schedule draws on MashCharts.recipeChart, the mash designer's on
// MashCharts.simpleChart; the two differ only in their titles.

#include <array>
#include <cstdint>
#include <string_view>

#include "base/canvas.h"
#include "mash/mash_chart.h"
#include "model/mash_records.h"

namespace kettrel {

enum class StepMashFamily : uint8_t { Recipe, Designer };

struct StepMashChart {
    MashChartView view;
    StepMashFamily family = StepMashFamily::Recipe;
    int32_t stepCount = 0;  // taken as 0 to 50
    const std::array<MashStepRecord, kMaxMashSteps>* steps = nullptr;
    std::string_view name;
    // An infusion after the first step; a decoction anywhere.
    bool hasInfusionStep = false;
    bool hasDecoctionStep = false;
};

StepMashChart RecipeStepMashChart(const MashChartView& view, const RecipeMash& mash);
StepMashChart DesignerStepMashChart(const MashChartView& view, const DesignerMash& mash);

// Minutes and temperatures of every step; a decoction after the first step
// ramps for 5 minutes whatever its pull time; the heat temperatures count
// while their spikes are shown (the first step's strike temperature too).
void ComputeStepMashChartScale(const StepMashChart& chart);

// The areas, both grids, the temperature line, then the spikes.
void DrawStepMashCurve(Canvas& canvas, const StepMashChart& chart, float xs, float ys, bool printer);

// On paper every step (only with solid fill) and the spike items; on screen
// and in image files at most 10 steps in two columns of 5.
void DrawStepMashLegendForPrint(Canvas& canvas, const StepMashChart& chart, float xs, float ys);
void DrawStepMashLegend(Canvas& canvas, const StepMashChart& chart);

void PaintStepMashChart(Canvas& canvas, const StepMashChart& chart, CanvasSize client);
void DrawStepMashChartImage(Canvas& canvas, const StepMashChart& chart, CanvasSize size);

}  // namespace kettrel
