// The IBU calculator: one of two templates over IbuCalculatorForm, and the
// "HOPFORMULATYPEDIALOG" template over IbuFormulaForm.

#include "calculators/ibu_calculator_window.h"

#include "calculators/ibu_calculator_form.h"
#include "databases/pick_dialogs.h"
#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "platform/window_registry.h"
#include "recipe/hop_ageing_dialog.h"
#include "shell/program_state.h"
#include "ui_hopformulatypedialog.h"
#include "ui_hopibufromwieghtdialog.h"
#include "ui_hopibufromwieghtdialog1.h"

namespace kettrel {

namespace {

class IbuCalculatorDialog final : public FormDialog, private IbuCalculatorPorts {
public:
    IbuCalculatorDialog(const WindowContext& context, RecipeHopEntry& hop)
        : FormDialog(context),
          form_(hop, context.state.ibuCalculatorState, context.state.ibuWorkFactors, context.state.liveSettings,
                *this)
    {
        // The HBU and MBU fields and the mash hop box come with the setting
        // that shows bittering units.
        if (context.state.liveSettings.showHbu != 0)
            Ui::HopIbuFromWieghtDialog().setupUi(this);
        else
            Ui::HopIbuFromWieghtDialog1().setupUi(this);
    }

    IbuCalculatorForm& Form() { return form_; }

private:
    bool ChooseFormula() override { return RunIbuFormulaDialog(Context().Over(this)) == 1; }
    bool FigureTimeLoss(RecipeHopEntry& entry) override
    {
        return RunHopAgeingDialog(Context().Over(this), entry) == 1;
    }

    IbuCalculatorForm form_;
};

}  // namespace

int RunIbuCalculator(const WindowContext& context, RecipeHopEntry& hop)
{
    IbuCalculatorDialog dialog(context, hop);
    return dialog.Run(dialog.Form(), kSlotHopIbuFromWeightDialog);
}

int RunIbuFormulaDialog(const WindowContext& context)
{
    FormDialog dialog(context);
    Ui::HopFormulaTypeDialog().setupUi(&dialog);
    IbuFormulaForm form(context.state.liveSettings);
    // Placed where the window system puts a dialog over its owner.
    return dialog.Run(form, std::nullopt, false);
}

void RunIbuCalculatorOverPick(const WindowContext& context, HopPickTool tool, QWidget* pickDialog)
{
    if (tool != HopPickTool::IbuCalculator)
        return;
    RunIbuCalculator(context.Over(pickDialog), context.state.hopToolEntry);
}

void RegisterIbuCalculatorWindows(WindowRegistry& registry)
{
    registry.SetModalDialogRunner(MainModal::HopPick, [](const WindowContext& context) {
        RunMainWindowHopPick(context, kHopPickToIbuCalculator, RunIbuCalculatorOverPick);
    });
}

}  // namespace kettrel
