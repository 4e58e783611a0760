// The dough-in strike water calculator: its template over StrikeWaterForm.

#include "mash/strike_water_dialog.h"

#include "mash/strike_water_form.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_watercalcdialog.h"

namespace kettrel {

std::optional<int32_t> RunStrikeWaterDialog(const WindowContext& context)
{
    ProgramState& state = context.state;
    FormDialog dialog(context);
    Ui::WaterCalcDialog().setupUi(&dialog);
    StrikeWaterForm form(state.mash.simpleMashWorkingCopy, state.recipe, state.liveSettings);
    // It opens where its template puts it: over the mash window.
    if (dialog.Run(form, std::nullopt) != 1)
        return std::nullopt;
    return form.Strike();
}

}  // namespace kettrel
