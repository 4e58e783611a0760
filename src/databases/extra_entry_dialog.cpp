// The window of the extra entry dialog: its template over ExtraEntryForm.

#include "databases/entry_dialogs.h"
#include "databases/extra_entry_form.h"
#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_extraentrydialog.h"

namespace kettrel {

int RunExtraEntryDialog(const WindowContext& context, ExtraRecord& record)
{
    FormDialog dialog(context);
    Ui::ExtraEntryDialog().setupUi(&dialog);
    ExtraEntryForm form(record, context.state.liveSettings);
    return RunRecordForm(dialog, form, record, kSlotExtraEntryDialog);
}

}  // namespace kettrel
