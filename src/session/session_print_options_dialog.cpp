// The session's print and export options: its template over
// SessionPrintOptionsForm.

#include "session/session_print_options_dialog.h"

#include "platform/form_dialog.h"
#include "platform/window_context.h"
#include "session/session_print_options_form.h"
#include "shell/html_theme_dialog.h"
#include "shell/program_state.h"
#include "ui_batchpreprintdialog.h"

namespace kettrel {

// Builds the form from the run's program state, binds it to the dialog's widgets and gives 1 only
// for Accepted; every other ending gives 0, though the options already hold every click.
int RunSessionPrintOptionsDialog(const WindowContext& context)
{
    FormDialog dialog(context);
    Ui::BatchPrePrintDialog().setupUi(&dialog);
    ProgramState& state = context.state;
    // The theme callback opens the HTML theme dialog with this dialog as its owner.
    SessionPrintOptionsForm form(state.sessionPrintOptions, state.recipe, state.programFolder, state.liveSettings,
                                 context.prompts, [&context, &dialog] { RunHtmlThemeDialog(context.Over(&dialog)); });
    return dialog.Run(form, std::nullopt) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
