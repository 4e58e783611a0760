// The windows of the step mash editor and its step dialog: their templates
// over StepMashForm and StepNameForm.

#include "mash/step_mash_window.h"

#include <QPointer>

#include <optional>
#include <string>
#include <utility>

#include "mash/hydrometer_dialog.h"
#include "mash/mash_chart_window.h"
#include "mash/step_mash.h"
#include "mash/step_mash_form.h"
#include "model/file_dialogs.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/list_headings.h"
#include "platform/tab_list_box.h"
#include "shell/program_state.h"
#include "ui_batchstepmashdetail.h"
#include "ui_recipestepmashdetail.h"
#include "ui_stepnamedialog.h"

namespace kettrel {

namespace {

using C = StepMashForm::Ctrl;

// The session's editor works for `session`; the recipe's has none.
std::optional<StepMashSessionValues> SessionValues(ProgramState& state, MashOwner* session)
{
    // The recipe's editor passes a null session and gets no session values. The session's editor
    // gets references to the program state's runnings gravity and wort pH, so its edits land there
    // directly.
    if (session == nullptr)
        return std::nullopt;
    return StepMashSessionValues{state.session.runningsStoppedAt, state.session.wortPh, *session};
}

// The window is the form's ports as well as its dialog. StepMashDialogPorts answers the file
// dialogs, the step dialog and the hydrometer correction over this window; the chart and the
// refractometer are answered below. `form_` receives `*this` as its ports.
class StepMashWindow final : public StepMashPage, private StepMashDialogPorts {
public:
    // The base dialog gets a closing callback that captures `this` before `form_` exists. Members
    // are built in declaration order (`state_`, `refractometer_`, `form_`), so `state_` is ready
    // when `form_` takes the recipe, mash and settings from it.
    StepMashWindow(const WindowContext& context, QWidget* opener, std::function<void()> closed, MashOwner* session,
                   RunningsRefractometer refractometer = {})
        : StepMashPage(context, opener, [this, closed = std::move(closed)](bool) {
              // However the editor ends, the schedule is worked out once
              // more before the document window hears of it.
              form_.Closed();
              // `closed` may be an empty function; the form's last recalculation still runs.
              if (closed)
                  closed();
          }),
          StepMashDialogPorts(static_cast<FormDialog&>(*this)),
          state_(context.state),
          refractometer_(std::move(refractometer)),
          form_(state_.recipe, state_.mash, state_.settingsBlock, state_.liveSettings, context.prompts, *this,
                SessionValues(state_, session))
    {
        // The session's template has the extra runnings gravity, Plato, pH, Hydro Calc and
        // refractometer controls; the recipe's has none of them.
        if (session != nullptr)
            Ui::BatchStepMashDetail().setupUi(this);
        else
            Ui::RecipeStepMashDetail().setupUi(this);
        // The list exists only after `setupUi`; its tab stops are set before the headings are laid
        // over it.
        auto* list = FindControl<TabListBox>(this, C::Steps);
        list->SetTabStops({kMashStepListTabStops.begin(), kMashStepListTabStops.end()});
        headings_.emplace(this, list);
        PaintControl(C::Steps, kIngredientListBoxColours);
        for (const int ctrl : {C::WaterQuarts, C::Water, C::Ratio, C::GrainTemp, C::Start, C::Stop, C::Rest,
                               C::StepTime, C::HeatTemp, C::Thickness, C::Name})
            PaintControl(ctrl, kEditableEntryColours);
        // A double click reaches the form as the EditStep command, the same way a button click
        // would.
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { Command(C::EditStep); });
        // Binding comes last, once every control exists and is painted.
        Bind(form_, session != nullptr ? kSlotStepMashPageSession : kSlotStepMashPageRecipe);
    }

    // The chart goes with its editor; it no longer tells the editor.
    ~StepMashWindow() override { delete chart_.data(); }

    // The document window's notice goes through `Command`, so the form handles it in `Clicked`
    // like any other control.
    void GrainChanged() override { Command(C::GrainChangedNotice); }

private:
    // Each call builds a new chart. Its close callback sends ChartClosedNotice back to the form.
    void OpenChart() override
    {
        chart_ = CreateMashChartWindow(Context(), MashChartKind::RecipeStep, form_.ForSession(), this,
                                       [this] { Command(C::ChartClosedNotice); });
        chart_->show();
    }
    void ShowChart() override { BringMashChartForward(chart_); }
    // An empty refractometer function reports none, which the form uses to disable the button.
    bool RunningsRefractometerAvailable() const override { return static_cast<bool>(refractometer_); }
    // Only a result of 1 (OK) counts as a reading; the refractometer writes the runnings gravity
    // itself.
    bool ReadRunningsByRefractometer() override { return refractometer_(Context().Over(this)) == 1; }

    ProgramState& state_;
    RunningsRefractometer refractometer_;
    StepMashForm form_;
    std::optional<ListWithHeadings> headings_;
    QPointer<QWidget> chart_;
};

}  // namespace

// The recipe's editor has no session, so it gets no runnings fields and no refractometer.
StepMashPage* OpenRecipeStepMashPage(const WindowContext& context, QWidget* opener, std::function<void()> closed)
{
    return new StepMashWindow(context, opener, std::move(closed), nullptr);
}

StepMashPage* OpenSessionStepMashPage(const WindowContext& context, QWidget* opener, MashOwner& session,
                                      std::function<void()> closed, RunningsRefractometer refractometer)
{
    return new StepMashWindow(context, opener, std::move(closed), &session, std::move(refractometer));
}

std::optional<std::string> StepMashDialogPorts::ChooseScheduleToLoad()
{
    return OpenMashScheduleFileDialog(window_.Context().state, window_.Context().prompts);
}

std::optional<std::string> StepMashDialogPorts::ChooseScheduleToSave(const std::string& suggestedName,
                                                                    const std::string& changedSinceRead)
{
    return SaveMashScheduleFileDialog(window_.Context().state, window_.Context().prompts, suggestedName,
                                      changedSinceRead);
}

bool StepMashDialogPorts::EditStep(MashStepDialogValues& values)
{
    // The step dialog returns 1 for OK, and `values` already holds the edits.
    return RunStepNameDialog(window_.Context().Over(&window_), values) == 1;
}

std::optional<float> StepMashDialogPorts::CorrectRunningsGravity(float runningsSg)
{
    return kettrel::CorrectRunningsGravity(window_.Context().Over(&window_), window_.Context().state.hydrometer,
                                           runningsSg);
}

// The dialog and its form live only for this call; the form edits `values` in place, and the
// caller gets the dialog's result.
int RunStepNameDialog(const WindowContext& context, MashStepDialogValues& values)
{
    FormDialog dialog(context);
    Ui::StepNameDialog().setupUi(&dialog);
    StepNameForm form(values, context.state.liveSettings, context.prompts);
    return dialog.Run(form, std::nullopt);
}

}  // namespace kettrel
