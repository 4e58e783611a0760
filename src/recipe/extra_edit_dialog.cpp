// The window of the extra-ingredient line edit dialog: its template over
// ExtraEditForm.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "recipe/extra_edit_form.h"
#include "recipe/line_edit_dialogs.h"
#include "recipe/recipe_form.h"
#include "shell/program_state.h"
#include "ui_extrashorteditdialog.h"

namespace kettrel {

std::optional<RecipeExtraEntry> RunExtraEditDialog(const WindowContext& context, RecipeFormKind opener,
                                                   const RecipeExtraEntry& entry)
{
    FormDialog dialog(context);
    // The template goes onto the dialog before the form is run on it.
    Ui::ExtraShortEditDialog().setupUi(&dialog);
    // The form edits its own copy of `entry`, so the caller's line is never written here.
    ExtraEditForm form(entry, context.state.liveSettings);
    // Only the recipe window's page gets kSlotExtraShortEditFromRecipe. Every other opener, the
    // session page included, shares kSlotExtraShortEditOther.
    const bool fromRecipe = opener == RecipeFormKind::RecipeWindow;
    return RunRecordForm(dialog, form, fromRecipe ? kSlotExtraShortEditFromRecipe : kSlotExtraShortEditOther);
}

}  // namespace kettrel
