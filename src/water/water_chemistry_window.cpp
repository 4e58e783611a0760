// The water profile tool: the "Water Profile Calculator" template over
// WaterChemistryForm, the water pick and the chart window.

#include "water/water_chemistry_window.h"

#include <QCloseEvent>
#include <QPointer>

#include <utility>

#include "databases/pick_dialogs.h"
#include "mash/mash_chart_window.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "platform/tool_window.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "ui_chemicaldialog.h"
#include "water/water_chart_window.h"
#include "water/water_chemistry_form.h"
#include "water/water_totals_dialog.h"

namespace kettrel {

namespace {

using C = WaterChemistryForm::Ctrl;

// The tool's window builds the calculator form over the program state's water work and serves as
// its ports. It opens the water pick, the modal totals dialog and a chart window that it tracks
// and deletes with itself.
class WaterChemistryWindow final : public ToolWindow, private WaterChemistryPorts {
public:
    WaterChemistryWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)),
          state_(context.state),
          form_(state_.waterWork, state_, context.prompts, *this, state_.liveSettings)
    {
        Ui::ChemicalDialog().setupUi(this);
        PaintControl(C::Name, kNonEditableTextColours);
        SetWaterIconButton(this, C::Graph, state_.liveSettings);
        // Any finish of the dialog marks it ended; closeEvent uses this to tell a close the form
        // allowed from one the save question stopped.
        connect(this, &QDialog::finished, this, [this] { ended_ = true; });
        Bind(form_, kSlotChemicalDialog);
    }

    // The chart goes with the tool; it no longer tells the tool.
    ~WaterChemistryWindow() override { delete chart_.data(); }

protected:
    // The save question may keep the window open.
    void closeEvent(QCloseEvent* event) override
    {
        // If the dialog has not finished once the base has handled the close, the event is ignored
        // and the window stays open.
        ToolWindow::closeEvent(event);
        if (!ended_)
            event->ignore();
    }

private:
    bool PickWater(WaterProfileRecord& picked) override { return PickWaterProfileOver(Context(), this, picked); }
    void OpenChart() override
    {
        // The chart's closed callback comes back as ChartClosedNotice, which the form hands to its
        // open flag. Being a QPointer, chart_ turns null by itself once the chart widget is
        // deleted.
        chart_ = ShowWaterChartOver(Context(), state_.waterWork.work, this, [this] { Command(C::ChartClosedNotice); });
    }
    void ShowChart() override { BringMashChartForward(chart_); }
    void OpenTotals() override { RunWaterTotalsDialog(Context().Over(this)); }

    ProgramState& state_;
    WaterChemistryForm form_;
    bool ended_ = false;
    QPointer<QWidget> chart_;
};

}  // namespace

QWidget* CreateWaterChemistryWindow(const WindowContext& context, std::function<void()> closed)
{
    return new WaterChemistryWindow(context, std::move(closed));
}

bool PickWaterProfileOver(const WindowContext& context, QWidget* window, WaterProfileRecord& picked)
{
    // Only an empty result counts as cancelled; picked is then left untouched.
    const std::optional<WaterProfileRecord> water = PickWaterProfile(context.Over(window), PickOpener::Other);
    if (!water)
        return false;
    picked = *water;
    return true;
}

QWidget* ShowWaterChartOver(const WindowContext& context, const WaterChemistry& work, QWidget* window,
                            std::function<void()> closed)
{
    QWidget* chart = CreateWaterChartWindow(context, work, window, std::move(closed));
    // The chart is shown here, so callers receive a visible window.
    chart->show();
    return chart;
}

}  // namespace kettrel
