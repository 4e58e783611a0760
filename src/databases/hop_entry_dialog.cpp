// The window of the hop entry dialog: its template over HopEntryForm.

#include "databases/entry_dialogs.h"
#include "databases/hop_entry_form.h"
#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_hoptypeentrydialog.h"

namespace kettrel {

int RunHopEntryDialog(const WindowContext& context, HopRecord& record)
{
    FormDialog dialog(context);
    Ui::HopTypeEntryDialog().setupUi(&dialog);
    HopEntryForm form(record, context.state.liveSettings);
    return RunRecordForm(dialog, form, record, kSlotHopTypeEntryDialog);
}

}  // namespace kettrel
