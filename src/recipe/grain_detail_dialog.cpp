// The window of the grain detail dialog: its template over GrainDetailForm.

#include "recipe/grain_detail_dialog.h"

#include "platform/form_dialog.h"
#include "recipe/grain_detail_form.h"
#include "shell/program_state.h"
#include "ui_grainlistdetail.h"

namespace kettrel {

int RunGrainDetailDialog(const WindowContext& context, int32_t index)
{
    ProgramState& state = context.state;
    FormDialog dialog(context);
    Ui::GrainListDetail().setupUi(&dialog);
    GrainDetailForm form(state.recipe, state.grainBillValues, state.liveSettings, index, state.recipe.grainCount);
    return dialog.Run(form, std::nullopt, false);
}

}  // namespace kettrel
