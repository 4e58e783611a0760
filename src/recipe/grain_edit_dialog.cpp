// The window of the grain line edit dialog: its template over GrainEditForm.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "recipe/grain_edit_form.h"
#include "recipe/line_edit_dialogs.h"
#include "recipe/line_edits.h"
#include "shell/program_state.h"
#include "ui_maltshorteditdialog.h"

namespace kettrel {

int RunGrainEditDialog(const WindowContext& context, IngredientLineEdits& edits)
{
    ProgramState& state = context.state;
    FormDialog dialog(context);
    Ui::MaltShortEditDialog().setupUi(&dialog);
    GrainEditForm form(edits.grainEditEntry, state.liveSettings);
    const std::size_t slot = state.placementOwner == 1 ? kSlotMaltShortEditFromRecipe : kSlotMaltShortEditOther;
    return RunRecordForm(dialog, form, edits.grainEditEntry, slot);
}

}  // namespace kettrel
