#pragma once
// The short edit dialogs of one ingredient line: a grain, a hop or an extra
// ingredient of the current recipe (or of the brewing session's recipe).
// Each edits its working copy in `edits` (line_edits.h), which the caller
// fills from the line before and copies back only when the dialog answers 1
// (OK); 0 (Cancel) leaves the copy as it was handed in.
//
// Each opens over context.owner, centred over the window that
// ProgramState.placementOwner names (the caller sets it: 1 the recipe
// window, 3 the session's ingredient page, 9 or 10 the extras pages), and
// remembers its place on OK in the slot of its opener. What each dialog does
// is its form's (grain_edit_form.h, hop_edit_form.h, extra_edit_form.h).

namespace kettrel {

struct WindowContext;
struct IngredientLineEdits;

// "Edit Grain/Extract Amounts" on edits.grainEditEntry.
int RunGrainEditDialog(const WindowContext& context, IngredientLineEdits& edits);
// "Hop Amounts" on edits.hopEditEntry, the copy of line edits.editedHopIndex
// of context.state.recipe.hops; with the HBU and MBU fields when the
// settings show HBU. That line shows the bitterness of the edits while the
// dialog is open and is as before when it ends.
int RunHopEditDialog(const WindowContext& context, IngredientLineEdits& edits);
// "Extra Ingredient Edit" on edits.extraEditEntry.
int RunExtraEditDialog(const WindowContext& context, IngredientLineEdits& edits);

}  // namespace kettrel
