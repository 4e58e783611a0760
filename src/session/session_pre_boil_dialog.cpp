// The window of the session's pre-boil calculator: its template over
// SessionPreBoilForm.

#include "session/session_pre_boil_dialog.h"

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "session/session_pre_boil_form.h"
#include "shell/program_state.h"
#include "ui_batchpreboildialog.h"

namespace kettrel {

int RunSessionPreBoilDialog(const WindowContext& context, QPointer<FormDialog>& open)
{
    ProgramState& state = context.state;
    FormDialog dialog(context);
    Ui::BatchPreBoilDialog().setupUi(&dialog);
    // The mash working copy lets the form's Open bring the mash water totals up to date first.
    SessionPreBoilForm form(state.recipe, state.session, state.waterNeededResults, state.liveSettings,
                            &state.mash.simpleMashWorkingCopy);
    // open is a QPointer, so it turns null when the stack dialog is destroyed on return.
    open = &dialog;
    return dialog.Run(form, kSlotBatchPreBoilDialog);
}

}  // namespace kettrel
