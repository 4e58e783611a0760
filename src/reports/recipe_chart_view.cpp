/*
 * Connects the current recipe's mash to the chart drawing code. A RecipeChartView holds the
 * recipe, the live settings, chart options, the recipe's simple mash schedule and an optional
 * pointer to a session's infusion spikes. View, SimpleChart and StepChart return records that
 * point at the object's own state, options, style, schedule and spikes. The RecipeChartView must
 * therefore outlive those records and stay in place while they are in use.
 */
#include "reports/recipe_chart_view.h"

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "model/system_files.h"

namespace kettrel {

namespace {

MashChartDrawing RecipeDrawing(const RecipePrintOptions& options)
{
    const auto& o = options.options;
    // The four recipe print options fill the drawing flags in this order: fine temperature lines,
    // solid fill, decoction spikes and infusion spikes.
    return MashChartDrawing{o[kRecipeFineTempLines], o[kRecipeSolidFill], o[kRecipeDecoctionSpikes],
                            o[kRecipeInfusionSpikes]};
}

}  // namespace

RecipeChartView::RecipeChartView(const RecipeReportSources& sources, int32_t minuteGrid)
    : RecipeChartView(sources.recipe, sources.live, RecipeDrawing(sources.options), minuteGrid, nullptr)
{
}

RecipeChartView::RecipeChartView(const CurrentRecipe& recipe, const LiveSettings& live,
                                 const MashChartDrawing& drawing, int32_t minuteGrid,
                                 const SimpleMashInfusionSpikes* sessionSpikes)
    : recipe_(recipe), live_(live), schedule_(recipe.simpleMash), sessionSpikes_(sessionSpikes)
{
    options_.minuteGrid = minuteGrid;
    // Each flag is reduced to 0 or 1, so any nonzero stored option turns it on.
    options_.fineTempLines = drawing.fineTempLines != 0 ? 1 : 0;
    options_.solidFill = drawing.solidFill != 0 ? 1 : 0;
    options_.showDecoctionSpikes = drawing.decoctionSpikes != 0 ? 1 : 0;
    options_.showInfusionSpikes = drawing.infusionSpikes != 0 ? 1 : 0;
}

RecipeChartView::RecipeChartView(const CurrentRecipe& recipe, const LiveSettings& live,
                                 const MashChartOptions& options, const SimpleMashInfusionSpikes* sessionSpikes)
    : recipe_(recipe), live_(live), options_(options), schedule_(recipe.simpleMash), sessionSpikes_(sessionSpikes)
{
}

int32_t RecipeChartView::StepCount() const
{
    const int32_t count = recipe_.mash.stepCount;
    // The recipe's step count is clamped to the range 0 to kMaxMashSteps, so a negative count
    // gives 0 and a larger count gives the maximum.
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
    // The recipe's schedule has no spikes; a session's has its own.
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
