// The window of the pre-boil calculator: its template over PreBoilForm.

#include "recipe/pre_boil_dialog.h"

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "recipe/pre_boil_form.h"
#include "shell/program_state.h"
#include "ui_preboildialog.h"

namespace kettrel {

int RunPreBoilDialog(const WindowContext& context)
{
    ProgramState& state = context.state;
    FormDialog dialog(context);
    Ui::PreBoilDialog().setupUi(&dialog);
    PreBoilForm form(state.recipe, state.liveSettings, state.defaultWaterUsage.evaporationRate);
    return dialog.Run(form, kSlotPreBoilDialog);
}

}  // namespace kettrel
