// The competition dialog: its two templates over CompetitionEntryForm.

#include "recipe/competition_entry_dialog.h"

#include "platform/form_dialog.h"
#include "platform/window_context.h"
#include "shell/program_state.h"
#include "ui_comp_preprintdialog.h"
#include "ui_comp_preprintdialog2.h"

namespace kettrel {

int RunCompetitionEntryDialog(const WindowContext& context, CompetitionDialogMode mode)
{
    FormDialog dialog(context);
    // The mode picks the template: EntryForm's has the name and style boxes, the labels' has the
    // style box only.
    if (mode == CompetitionDialogMode::EntryForm)
        Ui::Comp_PrePrintDialog().setupUi(&dialog);
    else
        Ui::Comp_PrePrintDialog2().setupUi(&dialog);
    CompetitionEntryForm form(context.state.competitionEntry, mode, context.state.liveSettings);
    // Only Accepted gives 1. Any other result gives 0, and the entry is then left as it was.
    return dialog.Run(form, std::nullopt) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
