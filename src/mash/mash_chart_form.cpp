/*
 * Runs one mash chart window for one of three kinds (Simple, DesignerStep, RecipeStep). Each call
 * builds a fresh view or chart description from the shared `mash_.charts` data, the form's own
 * `style_` and its unit flag, then hands scaling, painting, JPEG images and printing to the simple
 * or step chart functions. Open resets the chart state and lays it out before setting the buttons.
 * Button clicks flip the shared options, so they outlast this window, and then ask the ports to
 * repaint.
 */
#include "mash/mash_chart_form.h"

#include "base/byte_codec.h"
#include "mash/mash_chart_print.h"
#include "mash/mash_state.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "model/window_placement.h"

namespace kettrel {

namespace {

using C = MashChartForm::Ctrl;

// Fahrenheit maps to 1 and Celsius to 0, the only values `fahrenheit_` holds once Open has
// normalised it.
constexpr RadioChoice kUnits[] = {{C::Fahrenheit, 1}, {C::Celsius, 0}};

}  // namespace

MashChartForm::MashChartForm(MashChartKind kind, const MashChartSources& sources, const LiveSettings& live,
                             Prompts& prompts, MashChartPorts& ports)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, C::Print}),
      kind_(kind),
      mash_(sources.mash),
      recipe_(sources.recipe),
      spikes_(sources.spikes),
      forSession_(sources.forSession),
      fahrenheit_(sources.fahrenheit),
      folders_(sources.folders),
      prompts_(prompts),
      ports_(ports)
{
    // The field writes straight into the shared minute grid, so the change shows in every chart
    // window, not only this one.
    AddField(IntegerField(C::MinuteGrid, 5, 60, 5, "%d").ReadLength(3), mash_.charts.options.minuteGrid);
}

std::size_t MashChartForm::PositionSlot() const
{
    const bool recipe = !forSession_;
    // The designer's chart has one saved position whether the owner is a recipe or a session; the
    // other two kinds keep one position for each.
    if (kind_ == MashChartKind::DesignerStep)
        return kSlotBatchMashGraphDialog;
    if (kind_ == MashChartKind::Simple)
        return recipe ? kSlotMashGraphDialogRecipe : kSlotMashGraphDialogSession;
    return recipe ? kSlotBatchDetailMashGraphDialogRecipe : kSlotBatchDetailMashGraphDialogSession;
}

MashChartState& MashChartForm::State() const
{
    // Only RecipeStep draws on `recipeChart`; Simple and DesignerStep share `simpleChart`, so
    // opening either one resets the state the other draws from.
    return kind_ == MashChartKind::RecipeStep ? mash_.charts.recipeChart : mash_.charts.simpleChart;
}

MashChartView MashChartForm::View() const
{
    MashChartView view;
    view.state = &State();
    view.options = &mash_.charts.options;
    view.style = &style_;
    view.fahrenheit = fahrenheit_;
    // Spike widths and styles come from the live settings on every call, so a settings change
    // shows at the next paint.
    SetMashChartSpikeLines(view, live_);
    return view;
}

SimpleMashChart MashChartForm::SimpleChart() const
{
    SimpleMashChart chart;
    chart.view = View();
    chart.schedule = &mash_.simpleMashWorkingCopy;
    chart.ownerIsRecipe = forSession_ ? 0 : 1;
    chart.spikes = &spikes_;
    chart.recipeName = TextOf(recipe_.name);
    return chart;
}

StepMashChart MashChartForm::StepChart() const
{
    if (kind_ == MashChartKind::DesignerStep)
        return DesignerStepMashChart(View(), mash_.designerMash);
    return RecipeStepMashChart(View(), recipe_.mash);
}

void MashChartForm::ComputeScale()
{
    if (kind_ == MashChartKind::Simple)
        ComputeSimpleMashChartScale(SimpleChart());
    else
        ComputeStepMashChartScale(StepChart());
}

// The screen rectangle must be set before the scale is computed, because computing the scale is
// left to the family's scale operation.
void MashChartForm::ResetLayout()
{
    SetMashChartScreenLayout(State());
    ComputeScale();
}

bool MashChartForm::InfusionSpikesAvailable() const
{
    // A simple chart has infusion spikes only for a session whose spikes are switched on.
    if (kind_ == MashChartKind::Simple)
        return forSession_ && spikes_.spikesOn != 0;
    return StepChart().hasInfusionStep;
}

bool MashChartForm::DecoctionSpikesAvailable() const
{
    return kind_ != MashChartKind::Simple && StepChart().hasDecoctionStep;
}

void MashChartForm::Paint(Canvas& canvas, CanvasSize client) const
{
    if (kind_ == MashChartKind::Simple)
        PaintSimpleMashChart(canvas, SimpleChart(), client);
    else
        PaintStepMashChart(canvas, StepChart(), client);
}

void MashChartForm::DrawImage(Canvas& canvas, CanvasSize size) const
{
    if (kind_ == MashChartKind::Simple)
        DrawSimpleMashChartImage(canvas, SimpleChart(), size);
    else
        DrawStepMashChartImage(canvas, StepChart(), size);
}

FormUpdate MashChartForm::Open()
{
    FormUpdate u;
    jpegFileName_.clear();
    // The designer keeps its own unit flag; the other kinds follow the live settings. Any nonzero
    // value counts as Fahrenheit.
    const uint8_t fahrenheit = kind_ == MashChartKind::DesignerStep ? mash_.designerMash.fahrenheit : live_.fahrenheit;
    fahrenheit_ = fahrenheit != 0 ? 1 : 0;
    // Defaults put `minTemp` at 10000 and `maxTemp` at 0, so any range left from a previous
    // opening is discarded.
    State() = MashChartState{};
    ResetLayout();

    const MashChartOptions& options = mash_.charts.options;
    u.Check(C::SolidFill, options.solidFill != 0);
    u.Check(C::FineTemp, options.fineTempLines != 0);
    ShowField(C::MinuteGrid, u);
    const bool infusion = InfusionSpikesAvailable();
    u.Enable(C::InfusionSpikes, infusion);
    // A disabled box shows unchecked, but the stored option keeps its value for the next chart
    // that offers it.
    u.Check(C::InfusionSpikes, infusion && options.showInfusionSpikes != 0);
    const bool decoction = DecoctionSpikesAvailable();
    u.Enable(C::DecoctionSpikes, decoction);
    u.Check(C::DecoctionSpikes, decoction && options.showDecoctionSpikes != 0);
    CheckChoice(u, kUnits, fahrenheit_);
    return u;
}

void MashChartForm::Toggle(int ctrl, uint8_t& flag, bool rescale, FormUpdate& u)
{
    // The flag is flipped between 0 and 1; any other nonzero value becomes 0.
    flag = flag != 0 ? 0 : 1;
    u.Check(ctrl, flag != 0);
    if (rescale)
        ComputeScale();
    ports_.RepaintChart();
}

FormUpdate MashChartForm::Clicked(int ctrl)
{
    FormUpdate u;
    MashChartOptions& options = mash_.charts.options;
    switch (ctrl) {
    case C::InfusionSpikes:
        // The spikes count in the temperature range, so the scale follows.
        if (InfusionSpikesAvailable())
            Toggle(ctrl, options.showInfusionSpikes, true, u);
        break;
    case C::DecoctionSpikes:
        if (DecoctionSpikesAvailable())
            Toggle(ctrl, options.showDecoctionSpikes, true, u);
        break;
    case C::SolidFill:
        Toggle(ctrl, options.solidFill, false, u);
        break;
    case C::FineTemp:
        Toggle(ctrl, options.fineTempLines, false, u);
        break;
    case C::Fahrenheit:
    case C::Celsius:
        // Only the labels change: the scale works in degrees F, so no rescale is needed.
        Choose(kUnits, ctrl, fahrenheit_, u);
        ports_.RepaintChart();
        break;
    case C::Jpg:
        // The returned result is not used here; the save function reports a failed write itself.
        // `jpegFileName_` keeps the chosen name until the next Open.
        SaveMashChartAsJpeg(ports_.ChartSurface(), folders_, prompts_, live_.jpgQuality, jpegFileName_,
                            [this](Canvas& canvas, CanvasSize size) { DrawImage(canvas, size); });
        break;
    case C::CloseBox:
        return Cancel();
    default:
        break;
    }
    return u;
}

FormUpdate MashChartForm::Cancel()
{
    // Nothing to undo: the options stay as the buttons left them.
    FormUpdate u;
    u.end = 0;
    return u;
}

void MashChartForm::Print(PrintState& print, PrinterChooser& printers)
{
    if (kind_ == MashChartKind::Simple)
        PrintSimpleMashChart(print, printers, SimpleChart());
    else if (kind_ == MashChartKind::DesignerStep)
        PrintDesignerMashChart(print, printers, StepChart());
    else
        PrintRecipeMashChart(print, printers, StepChart());
    // Printed or not, the window draws its own layout from the schedule as
    // it stands.
    ResetLayout();
    ports_.RepaintChart();
}

void MashChartForm::Changed(int ctrl, Cause, float before, FormUpdate&)
{
    // `before` holds the previous grid value, so an edit that leaves the number unchanged causes
    // no repaint.
    if (ctrl == C::MinuteGrid && static_cast<float>(mash_.charts.options.minuteGrid) != before)
        ports_.RepaintChart();
}

}  // namespace kettrel
