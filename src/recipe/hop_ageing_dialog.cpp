// The hop ageing dialog: the "HOPSHORTTIMEDIALOG" template over
// HopAgeingForm, the chart painted on the template's chart area.

#include "recipe/hop_ageing_dialog.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "databases/pick_dialogs.h"
#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "platform/qimage_canvas.h"
#include "platform/window_registry.h"
#include "recipe/hop_ageing_form.h"
#include "shell/program_state.h"
#include "ui_hopshorttimedialog.h"

namespace kettrel {

namespace {

// The window over HopAgeingForm, and the form's ports as well: it repaints the chart area and
// lends a hidden window for the JPEG image.
class HopAgeingDialog final : public FormDialog, private HopAgeingPorts {
public:
    // The form is built on a copy of the entry before the template is set up; the chart area is
    // found by its object name, and without one the chart is neither painted nor repainted.
    HopAgeingDialog(const WindowContext& context, const RecipeHopEntry& entry)
        : FormDialog(context),
          form_(entry, context.state.hopAgeing, context.state.liveSettings, context.state, context.prompts, *this,
                context.state.captionAccentColour)
    {
        Ui::HopShortTimeDialog().setupUi(this);
        chartArea_ = findChild<QWidget*>("chartArea");
        if (chartArea_ != nullptr)
            chartArea_->installEventFilter(this);
    }

    HopAgeingForm& Form() { return form_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Paint events of the chart area are drawn by the form through a canvas over the widget's
        // painter; returning true keeps the widget's own painting from running.
        if (watched == chartArea_ && event->type() == QEvent::Paint) {
            QPainter painter(chartArea_);
            QPainterCanvas canvas(painter);
            form_.Paint(canvas);
            return true;
        }
        return FormDialog::eventFilter(watched, event);
    }

private:
    // update() only schedules a paint event, which comes back through eventFilter.
    void RepaintChart() override
    {
        if (chartArea_ != nullptr)
            chartArea_->update();
    }
    // The JPEG image is drawn off screen, on a window that is never shown.
    SurfaceWindow& ChartSurface() override { return hidden_; }

    HopAgeingForm form_;
    QWidget* chartArea_ = nullptr;
    HiddenSurfaceWindow hidden_{CanvasSize{0, 0}};
};

}  // namespace

int RunHopAgeingDialog(const WindowContext& context, RecipeHopEntry& entry)
{
    HopAgeingDialog dialog(context, entry);
    return RunRecordForm(dialog, dialog.Form(), entry, kSlotHopShortTimeDialog);
}

void RunHopAgeingOverPick(const WindowContext& context, HopPickTool tool, QWidget* pickDialog)
{
    // Other tools of the hop pick are not this dialog's.
    if (tool != HopPickTool::HopAgeing)
        return;
    // The hop tools' shared entry is edited, with the pick dialog as owner.
    RunHopAgeingDialog(context.Over(pickDialog), context.state.hopToolEntry);
}

void RegisterHopAgeingWindows(WindowRegistry& registry)
{
    registry.SetModalDialogRunner(MainModal::HopAgeingPick, [](const WindowContext& context) {
        RunMainWindowHopPick(context, kHopPickToHopAgeing, RunHopAgeingOverPick);
    });
}

}  // namespace kettrel
