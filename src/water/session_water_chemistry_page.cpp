// The session's water profile page: the "Brewing Session - Water Profile
// Calculator" template over SessionWaterChemistryForm, the water pick, the
// chart window and the salt totals window.

#include "water/session_water_chemistry_page.h"

#include <QPointer>

#include <utility>

#include "mash/mash_chart_window.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/modeless_form_dialog.h"
#include "platform/screen_colours.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "shell/program_state.h"
#include "ui_batchchemicaldialog.h"
#include "water/session_water_chemistry_form.h"
#include "water/water_chemistry_window.h"
#include "water/water_needed.h"
#include "water/water_totals_dialog.h"

namespace kettrel {

SessionWaterChemistryParts SessionWaterChemistryPartsOf(ProgramState& s)
{
    return SessionWaterChemistryParts{s.recipe, s.session, s.waterWork, s.liveSettings, s};
}

namespace {

using C = SessionWaterChemistryForm::Ctrl;

class SessionWaterChemistryPage final : public ModelessFormDialog, private WaterChemistryPorts {
public:
    SessionWaterChemistryPage(const WindowContext& context, QWidget* opener, std::function<void(bool)> closed)
        : ModelessFormDialog(context, opener, std::move(closed)),
          state_(context.state),
          form_(SessionWaterChemistryPartsOf(state_), context.prompts, *this)
    {
        Ui::BatchChemicalDialog().setupUi(this);
        PaintControl(C::Name, kNonEditableTextColours);
        SetWaterIconButton(this, C::Graph, state_.liveSettings);
        Bind(form_, kSlotBatchChemicalDialog);
    }
    // The chart goes with the page; it no longer tells the page.
    ~SessionWaterChemistryPage() override { delete chart_.data(); }

    void TotalsNotice()
    {
        if (totals_ != nullptr)
            NotifyWaterTotalsDialog(totals_);
    }

private:
    bool PickWater(WaterProfileRecord& picked) override { return PickWaterProfileOver(Context(), this, picked); }
    void OpenChart() override
    {
        chart_ = ShowWaterChartOver(Context(), state_.session.waterWork, this,
                                    [this] { Command(C::ChartClosedNotice); });
    }
    void ShowChart() override { BringMashChartForward(chart_); }
    void OpenTotals() override { RunSessionWaterTotalsDialog(Context().Over(this), totals_); }

    ProgramState& state_;
    SessionWaterChemistryForm form_;
    QPointer<QWidget> chart_;
    QPointer<FormDialog> totals_;
};

}  // namespace

QWidget* CreateSessionWaterChemistryPage(const WindowContext& context, QWidget* opener,
                                         std::function<void(bool ok)> closed)
{
    return new SessionWaterChemistryPage(context, opener, std::move(closed));
}

void ShowSessionRecipeWater(QWidget* page)
{
    if (auto* p = dynamic_cast<SessionWaterChemistryPage*>(page))
        p->Command(C::RecipeWaterNotice);
}

void NotifySessionWaterChemistryPage(QWidget* page, int32_t notice)
{
    if (notice != kNoticeWaterNeededToWaterTotals)
        return;
    if (auto* p = dynamic_cast<SessionWaterChemistryPage*>(page))
        p->TotalsNotice();
}

}  // namespace kettrel
