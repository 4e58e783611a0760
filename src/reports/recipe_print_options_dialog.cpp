// The window of the recipe print options: its template over RecipePrintOptionsForm.

#include "reports/recipe_print_options_dialog.h"

#include "platform/form_dialog.h"
#include "shell/html_theme_dialog.h"
#include "shell/program_state.h"
#include "ui_recipepreprintdialog.h"

namespace kettrel {

int RunRecipePrintOptionsDialog(const WindowContext& context, RecipePrintOptions& options, bool mashableGrain)
{
    FormDialog dialog(context);
    Ui::RecipePrePrintDialog().setupUi(&dialog);
    RecipePrintOptionsForm form(options, mashableGrain, context.state.programFolder, context.prompts,
                                context.state.liveSettings);
    // The themes dialog opens over this options dialog, not over the calling window, so it stacks
    // modally above it.
    form.SetHtmlThemesRunner([&context, &dialog] { RunHtmlThemeDialog(context.Over(&dialog)); });
    // Returns the dialog's result, 1 on OK or 0 on Cancel.
    return dialog.Run(form, std::nullopt);
}

}  // namespace kettrel
