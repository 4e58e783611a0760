// The window of the malt entry dialog: its template over MaltEntryForm.

#include "databases/entry_dialogs.h"
#include "databases/malt_entry_form.h"
#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_malttypeentrydialog.h"

namespace kettrel {

int RunMaltEntryDialog(const WindowContext& context, MaltRecord& record)
{
    FormDialog dialog(context);
    Ui::MaltTypeEntryDialog().setupUi(&dialog);
    MaltEntryForm form(record, context.state.liveSettings);
    return RunRecordForm(dialog, form, record, kSlotMaltTypeEntryDialog);
}

}  // namespace kettrel
