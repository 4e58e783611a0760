// The window of the grain line edit dialog: its template over GrainEditForm.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "recipe/grain_edit_form.h"
#include "recipe/line_edit_dialogs.h"
#include "recipe/recipe_form.h"
#include "shell/program_state.h"
#include "ui_maltshorteditdialog.h"

namespace kettrel {

std::optional<RecipeGrainEntry> RunGrainEditDialog(const WindowContext& context, RecipeFormKind opener,
                                                   const RecipeGrainEntry& entry)
{
    FormDialog dialog(context);
    Ui::MaltShortEditDialog().setupUi(&dialog);
    // The form edits its own copy of entry, so the caller's line is untouched while the dialog
    // runs.
    GrainEditForm form(entry, context.state.liveSettings);
    // Opened from the recipe window, the dialog uses its own placement slot; every other opener
    // shares the second slot.
    const bool fromRecipe = opener == RecipeFormKind::RecipeWindow;
    return RunRecordForm(dialog, form, fromRecipe ? kSlotMaltShortEditFromRecipe : kSlotMaltShortEditOther);
}

}  // namespace kettrel
