// The window of the extra-ingredient line edit dialog: its template over
// ExtraEditForm.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "recipe/extra_edit_form.h"
#include "recipe/line_edit_dialogs.h"
#include "recipe/line_edits.h"
#include "shell/program_state.h"
#include "ui_extrashorteditdialog.h"

namespace kettrel {

int RunExtraEditDialog(const WindowContext& context, IngredientLineEdits& edits)
{
    ProgramState& state = context.state;
    FormDialog dialog(context);
    Ui::ExtraShortEditDialog().setupUi(&dialog);
    ExtraEditForm form(edits.extraEditEntry, state.liveSettings);
    const std::size_t slot = state.placementOwner == 9 ? kSlotExtraShortEditFromParent : kSlotExtraShortEditOther;
    return RunRecordForm(dialog, form, edits.extraEditEntry, slot);
}

}  // namespace kettrel
