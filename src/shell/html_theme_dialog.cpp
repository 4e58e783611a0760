// The HTML theme dialog: its template over HtmlThemeForm.

#include "shell/html_theme_dialog.h"

#include "platform/form_dialog.h"
#include "shell/html_theme_form.h"
#include "shell/program_state.h"
#include "ui_htmldialog.h"

namespace kettrel {

// Runs the dialog as modal over context and returns what dialog.Run returns for the form; the
// result comes from HtmlThemeForm's Ok or Cancel.
int RunHtmlThemeDialog(const WindowContext& context)
{
    FormDialog dialog(context);
    Ui::HtmlThemeDialog().setupUi(&dialog);
    ProgramState& state = context.state;
    // The form edits state.currentHtmlTheme in place through its reference, and state is passed
    // where the form takes its ProgramFolders.
    HtmlThemeForm form(state.currentHtmlTheme, state, context.prompts, state.liveSettings);
    return dialog.Run(form, std::nullopt);
}

}  // namespace kettrel
