// The window of the hop line edit dialog: one of its two templates (with
// the HBU and MBU fields when the settings show HBU) over HopEditForm.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "recipe/hop_edit_form.h"
#include "recipe/line_edit_dialogs.h"
#include "recipe/recipe_form.h"
#include "shell/program_state.h"
#include "ui_hopshorteditdialog.h"
#include "ui_hopshorteditdialog1.h"

namespace kettrel {

std::optional<RecipeHopEntry> RunHopEditDialog(const WindowContext& context, RecipeFormKind opener,
                                               const RecipeHopEntry& entry, int32_t index)
{
    ProgramState& state = context.state;
    const bool withHbu = state.liveSettings.showHbu != 0;
    FormDialog dialog(context);
    if (withHbu)
        Ui::HopShortEditDialog1().setupUi(&dialog);
    else
        Ui::HopShortEditDialog().setupUi(&dialog);
    const IbuRecipeContext bitterness{state.liveSettings, state.grainBillValues, state.ibuCalculatorState,
                                      state.ibuWorkFactors};
    HopEditForm form(entry, state.recipe, index, bitterness, withHbu, context.prompts);
    const bool fromRecipe = opener == RecipeFormKind::RecipeWindow;
    return RunRecordForm(dialog, form, fromRecipe ? kSlotHopShortEditFromRecipe : kSlotHopShortEditOther);
}

}  // namespace kettrel
