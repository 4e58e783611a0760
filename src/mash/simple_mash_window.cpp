// The simple mash window: the recipe's or the session's template over
// SimpleMashForm.

#include "mash/simple_mash_window.h"

#include <QPointer>

#include <functional>
#include <utility>

#include "mash/mash_chart_window.h"

#include "mash/hydrometer_dialog.h"
#include "mash/simple_mash_form.h"
#include "mash/strike_water_dialog.h"
#include "model/window_placement.h"
#include "platform/modeless_form_dialog.h"
#include "reports/session_detail_printouts.h"
#include "reports/session_page_printouts_window.h"
#include "shell/program_state.h"
#include "ui_mashentrydialog.h"
#include "ui_mashentrydialog1.h"

namespace kettrel {

namespace {

// Recipe and session windows alike refer to the session's spikes, runnings gravity and pH; only
// the session form shows them.
SimpleMashDocument DocumentOf(ProgramState& s, MashOwner& owner)
{
    return SimpleMashDocument{s.recipe,         s.mash, s.session.spikes, s.session.runningsStoppedAt,
                              s.session.wortPh, owner};
}

// Serves as its own form's ports; refractometer_ is declared before form_, so it is set before the
// form is built.
class SimpleMashWindow final : public ModelessFormDialog, private SimpleMashPorts {
public:
    // The printout holds the working copy by reference, so printing shows the schedule as edited,
    // not as it was at construction.
    SimpleMashWindow(const WindowContext& context, QWidget* opener, MashOwner& owner, bool revertAvailable,
                     std::function<void(bool)> closed, RunningsRefractometer refractometer)
        : ModelessFormDialog(context, opener, std::move(closed)),
          refractometer_(std::move(refractometer)),
          form_(DocumentOf(context.state, owner), context.state.liveSettings, *this, revertAvailable,
                PagePrintout(*this, PrintMashDetailsPage,
                             std::cref(context.state.mash.simpleMashWorkingCopy),
                             owner.ForSession() ? kMashDetailsFromSession : kMashDetailsFromRecipe))
    {
        // The session's template holds the session-only controls the form bound.
        if (form_.ForSession()) {
            Ui::MashEntryDialog1().setupUi(this);
            Bind(form_, kSlotSimpleMashPageSession);
        } else {
            Ui::MashEntryDialog().setupUi(this);
            Bind(form_, kSlotSimpleMashPageRecipe);
        }
    }
    // The chart goes with its page; it no longer tells the page.
    ~SimpleMashWindow() override { delete chart_.data(); }

private:
    void OpenChart() override
    {
        // The chart's closing sends kChartClosedNotice through Command, which tells the form's
        // chart flag.
        chart_ = CreateMashChartWindow(Context(), MashChartKind::Simple, form_.ForSession(), this,
                                       [this] { Command(SimpleMashForm::kChartClosedNotice); });
        chart_->show();
    }
    void ShowChart() override { BringMashChartForward(chart_); }

    std::optional<int32_t> RunStrikeWaterCalculator() override
    {
        return RunStrikeWaterDialog(Context().Over(this));
    }
    std::optional<float> CorrectRunningsGravity(float runningsSg) override
    {
        return kettrel::CorrectRunningsGravity(Context().Over(this), Context().state.hydrometer, runningsSg);
    }
    bool RunningsRefractometerAvailable() const override { return static_cast<bool>(refractometer_); }
    // Only a result of 1 counts as a reading taken.
    bool ReadRunningsByRefractometer() override { return refractometer_(Context().Over(this)) == 1; }

    RunningsRefractometer refractometer_;
    SimpleMashForm form_;
    // QPointer turns null once the chart is destroyed elsewhere, so the destructor's delete then
    // does nothing.
    QPointer<QWidget> chart_;
};

}  // namespace

QWidget* CreateSimpleMashWindow(const WindowContext& context, QWidget* opener, MashOwner& owner,
                                bool revertAvailable, std::function<void(bool ok)> closed,
                                RunningsRefractometer refractometer)
{
    return new SimpleMashWindow(context, opener, owner, revertAvailable, std::move(closed),
                                std::move(refractometer));
}

void ShowSimpleMashRecalculated(QWidget* window)
{
    // Windows other than a simple mash window are ignored.
    if (auto* mash = dynamic_cast<SimpleMashWindow*>(window))
        mash->Command(SimpleMashForm::kMashRecalculatedNotice);
}

}  // namespace kettrel
