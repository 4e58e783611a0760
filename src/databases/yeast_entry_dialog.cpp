// The window of the yeast entry dialog: its template over YeastEntryForm.

#include "databases/entry_dialogs.h"
#include "databases/yeast_entry_form.h"
#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_yeasttypeentrydialog.h"

namespace kettrel {

int RunYeastEntryDialog(const WindowContext& context, YeastRecord& record)
{
    FormDialog dialog(context);
    Ui::YeastTypeEntryDialog().setupUi(&dialog);
    YeastEntryForm form(record, context.state.liveSettings);
    return RunRecordForm(dialog, form, record, kSlotYeastTypeEntryDialog);
}

}  // namespace kettrel
