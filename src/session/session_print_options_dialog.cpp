// The session's print and export options: its template over
// SessionPrintOptionsForm.

#include "session/session_print_options_dialog.h"

#include <utility>

#include "platform/form_dialog.h"
#include "platform/window_context.h"
#include "session/session_print_options_form.h"
#include "shell/program_state.h"
#include "ui_batchpreprintdialog.h"

namespace kettrel {

int RunSessionPrintOptionsDialog(const WindowContext& context, const ReportOutputsAvailable& available)
{
    FormDialog dialog(context);
    Ui::BatchPrePrintDialog().setupUi(&dialog);
    ProgramState& state = context.state;
    std::function<void()> themes;
    if (context.openHtmlThemes)
        themes = [&context, &dialog] { context.openHtmlThemes(context.Over(&dialog)); };
    SessionPrintOptionsForm form(state.sessionPrintOptions, state.recipe, state.programFolder, state.liveSettings,
                                 context.prompts, available, std::move(themes));
    return dialog.Run(form, std::nullopt) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
