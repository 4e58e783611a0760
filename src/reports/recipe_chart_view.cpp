#include "reports/recipe_chart_view.h"

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "model/system_files.h"

namespace kettrel {

RecipeChartView::RecipeChartView(const RecipeReportSources& sources, int32_t minuteGrid)
    : recipe_(sources.recipe), live_(sources.live), schedule_(sources.recipe.simpleMash)
{
    const auto& o = sources.options.options;
    options_.minuteGrid = minuteGrid;
    options_.fineTempLines = o[kRecipeFineTempLines] != 0 ? 1 : 0;
    options_.solidFill = o[kRecipeSolidFill] != 0 ? 1 : 0;
    options_.showDecoctionSpikes = o[kRecipeDecoctionSpikes] != 0 ? 1 : 0;
    options_.showInfusionSpikes = o[kRecipeInfusionSpikes] != 0 ? 1 : 0;
}

RecipeChartView::RecipeChartView(const CurrentRecipe& recipe, const LiveSettings& live,
                                 const MashChartOptions& options, const SimpleMashInfusionSpikes* sessionSpikes)
    : recipe_(recipe), live_(live), options_(options), schedule_(recipe.simpleMash), sessionSpikes_(sessionSpikes)
{
}

int32_t RecipeChartView::StepCount() const
{
    const int32_t count = recipe_.mash.stepCount;
    return count < 0 ? 0 : (count > kMaxMashSteps ? kMaxMashSteps : count);
}

MashChartView RecipeChartView::View()
{
    MashChartView view;
    view.state = &state_;
    view.options = &options_;
    view.style = &style_;
    view.fahrenheit = live_.fahrenheit != 0 ? 1 : 0;
    SetMashChartSpikeLines(view, live_);
    return view;
}

SimpleMashChart RecipeChartView::SimpleChart()
{
    SimpleMashChart chart;
    chart.view = View();
    chart.schedule = &schedule_;
    // The recipe's schedule: a session's spikes are not part of it.
    chart.ownerIsRecipe = sessionSpikes_ ? 0 : 1;
    chart.spikes = sessionSpikes_ ? sessionSpikes_ : &noSpikes_;
    chart.recipeName = TextOf(recipe_.name);
    return chart;
}

StepMashChart RecipeChartView::StepChart()
{
    return RecipeStepMashChart(View(), recipe_.mash);
}

}  // namespace kettrel
