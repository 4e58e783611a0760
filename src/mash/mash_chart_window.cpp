// The mash chart window: the "Mash Graph" template over MashChartForm, with
// the chart painted on the window itself under its controls.

#include "mash/mash_chart_window.h"

#include <QPainter>

#include <utility>

#include "platform/modeless_form_dialog.h"
#include "platform/qimage_canvas.h"
#include "shell/program_state.h"
#include "ui_mashgraphdialog.h"

namespace kettrel {

namespace {

MashChartSources SourcesOf(ProgramState& s, MashChartKind kind, bool forSession)
{
    // The designer's chart shares the simple chart's unit flag.
    uint8_t& fahrenheit = kind == MashChartKind::RecipeStep ? s.mashUnitSwitches.stepMashChartFahrenheit
                                                            : s.mashUnitSwitches.simpleMashChartFahrenheit;
    // The program state is passed as the ProgramFolders where the JPEG dialog starts. Only
    // RecipeStep takes the step chart's unit flag.
    return MashChartSources{s.mash, s.recipe, s.session.spikes, fahrenheit, s, forSession};
}

class MashChartWindow final : public ModelessFormDialog, private MashChartPorts {
public:
    MashChartWindow(const WindowContext& context, MashChartKind kind, bool forSession, QWidget* opener,
                    std::function<void()> closed)
        : ModelessFormDialog(context, opener,
                             [closed = std::move(closed)](bool) {
                                 // An empty callback is allowed. The dialog's bool argument is
                                 // ignored, so OK and Cancel both notify alike.
                                 if (closed)
                                     closed();
                             }),
          surface_(*this),
          form_(kind, SourcesOf(context.state, kind, forSession), context.state.liveSettings, context.prompts, *this)
    {
        // The generated Ui object is a temporary; only the widgets it builds on this window
        // outlive it.
        Ui::MashGraphDialog().setupUi(this);
        // Bound after setupUi, so the controls the form drives already exist.
        Bind(form_, form_.PositionSlot());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterCanvas canvas(painter);
        // Paints the whole client area on each paint event, with the scale from the form's last
        // computation.
        form_.Paint(canvas, CanvasSize{width(), height()});
    }

private:
    // update() only schedules a paint event, so several requests in a row paint once.
    void RepaintChart() override { update(); }
    SurfaceWindow& ChartSurface() override { return surface_; }

    WidgetSurfaceWindow surface_;
    MashChartForm form_;
};

}  // namespace

QWidget* CreateMashChartWindow(const WindowContext& context, MashChartKind kind, bool forSession, QWidget* opener,
                               std::function<void()> closed)
{
    // The caller owns the returned window and shows it.
    return new MashChartWindow(context, kind, forSession, opener, std::move(closed));
}

void BringMashChartForward(QWidget* chart)
{
    // A null pointer does nothing.
    if (chart == nullptr)
        return;
    chart->show();
    chart->raise();
    chart->activateWindow();
}

}  // namespace kettrel
