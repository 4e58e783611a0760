// The mash designer: its template over MashDesignerForm.

#include "mash/mash_designer_window.h"

#include <QCloseEvent>
#include <QPointer>

#include <optional>
#include <utility>

#include "mash/mash_chart_window.h"
#include "mash/mash_designer_form.h"
#include "mash/step_mash.h"
#include "mash/step_mash_window.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/list_headings.h"
#include "platform/modeless_form_dialog.h"
#include "platform/tab_list_box.h"
#include "shell/program_state.h"
#include "ui_stepmashdetail.h"

namespace kettrel {

namespace {

using C = MashDesignerForm::Ctrl;
using D = MashDesignerForm::DesignerCtrl;

class MashDesignerWindow final : public ModelessFormDialog, private StepMashDialogPorts {
public:
    MashDesignerWindow(const WindowContext& context, std::function<void()> closed)
        : ModelessFormDialog(context, context.owner,
                             [closed = std::move(closed)](bool) {
                                 if (closed)
                                     closed();
                             }),
          StepMashDialogPorts(static_cast<FormDialog&>(*this)),
          state_(context.state),
          form_(state_.mash, state_.settingsBlock, state_.liveSettings, context.prompts, *this)
    {
        Ui::StepMashDetail().setupUi(this);
        auto* list = FindControl<TabListBox>(this, D::Steps);
        list->SetTabStops({kMashStepListTabStops.begin(), kMashStepListTabStops.end()});
        headings_.emplace(this, list);
        PaintControl(D::Steps, kIngredientListBoxColours);
        for (const int ctrl : {C::Grain, D::Water, D::Ratio, C::ThermalMass, C::GrainTemp, C::Start, C::Stop, C::Rest,
                               C::StepTime, C::HeatTemp, C::Thickness, C::Name})
            PaintControl(ctrl, kEditableEntryColours);
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { Command(C::EditStep); });
        connect(this, &QDialog::finished, this, [this] { ended_ = true; });
        KeptByNobody();
        Bind(form_, kSlotStepMashDetail);
    }

    // The chart goes with the designer; it no longer tells the designer.
    ~MashDesignerWindow() override { delete chart_.data(); }

protected:
    // The save question may keep the window open.
    void closeEvent(QCloseEvent* event) override
    {
        ModelessFormDialog::closeEvent(event);
        if (!ended_)
            event->ignore();
    }

private:
    void OpenChart() override
    {
        chart_ = CreateMashChartWindow(Context(), MashChartKind::DesignerStep, false, this,
                                       [this] { Command(C::ChartClosedNotice); });
        chart_->show();
    }
    void ShowChart() override { BringMashChartForward(chart_); }

    ProgramState& state_;
    MashDesignerForm form_;
    std::optional<ListWithHeadings> headings_;
    bool ended_ = false;
    QPointer<QWidget> chart_;
};

}  // namespace

QWidget* CreateMashDesignerWindow(const WindowContext& context, std::function<void()> closed)
{
    return new MashDesignerWindow(context, std::move(closed));
}

}  // namespace kettrel
