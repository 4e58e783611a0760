// The window of the style entry dialog: its template over StyleEntryForm.

#include "databases/entry_dialogs.h"
#include "databases/style_entry_form.h"
#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_styleentrydialog.h"

namespace kettrel {

int RunStyleEntryDialog(const WindowContext& context, StyleRecord& record)
{
    FormDialog dialog(context);
    Ui::StyleEntryDialog().setupUi(&dialog);
    StyleEntryForm form(record, context.state.liveSettings);
    return RunRecordForm(dialog, form, record, kSlotStyleEntryDialog);
}

}  // namespace kettrel
