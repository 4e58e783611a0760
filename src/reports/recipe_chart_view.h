#pragma once
// The recipe's mash chart as the recipe outputs draw it: the recipe's own
// schedule (the step mash, or the simple mash), with the chart options of
// the print options and the outputs' own drawing state, so that drawing it
// for a printout or a page changes nothing an open chart window shows.

#include <cstdint>

#include "mash/mash_chart.h"
#include "mash/simple_mash_chart.h"
#include "mash/step_mash_chart.h"
#include "model/current_recipe.h"
#include "model/mash_records.h"
#include "reports/recipe_text_report.h"

namespace kettrel {

// The four drawing options a printout or page puts in force for its chart.
struct MashChartDrawing {
    uint8_t fineTempLines = 0;
    uint8_t solidFill = 0;
    uint8_t decoctionSpikes = 0;
    uint8_t infusionSpikes = 0;
};

class RecipeChartView {
public:
    // The minute grid of the drawing; the other options come from the print
    // options, the temperature unit from the settings.
    RecipeChartView(const RecipeReportSources& sources, int32_t minuteGrid);
    // A session's chart: its simple mash shows the session's infusion spikes.
    RecipeChartView(const CurrentRecipe& recipe, const LiveSettings& live, const MashChartDrawing& drawing,
                    int32_t minuteGrid, const SimpleMashInfusionSpikes* sessionSpikes);
    // The chart with the drawing options given (a session's page: the
    // session's spikes drawn on the simple chart when given).
    RecipeChartView(const CurrentRecipe& recipe, const LiveSettings& live, const MashChartOptions& options,
                    const SimpleMashInfusionSpikes* sessionSpikes);
    RecipeChartView(const RecipeChartView&) = delete;
    RecipeChartView& operator=(const RecipeChartView&) = delete;

    bool Step() const { return recipe_.useStepMash != 0; }
    // The number of steps drawn (0 to 50).
    int32_t StepCount() const;

    MashChartState& State() { return state_; }
    SimpleMashChart SimpleChart();
    StepMashChart StepChart();

private:
    MashChartView View();

    const CurrentRecipe& recipe_;
    const LiveSettings& live_;
    MashChartState state_;
    MashChartOptions options_;
    const MashChartStyle style_ = ScreenMashChartStyle();
    SimpleMashSchedule schedule_;
    const SimpleMashInfusionSpikes noSpikes_{};
    const SimpleMashInfusionSpikes* sessionSpikes_ = nullptr;
};

}  // namespace kettrel
