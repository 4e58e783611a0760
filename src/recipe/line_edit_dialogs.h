#pragma once
// The short edit dialogs of one ingredient line: a grain, a hop or an extra
// ingredient of the current recipe (or of the brewing session's recipe).
// Each edits a copy of the line it is handed and answers the edited copy on
// OK, nothing on Cancel.
//
// Each opens modal over context.owner (at its remembered place, else centred
// over it) and remembers its place on OK in the slot of its opener: the recipe's windows (the recipe window
// and its extras page) or the session's (the ingredient page and its
// extras page). What each dialog does is its form's (grain_edit_form.h,
// hop_edit_form.h, extra_edit_form.h).

#include <cstdint>
#include <optional>

#include "model/recipe_entries.h"

namespace kettrel {

struct WindowContext;
enum class RecipeFormKind : uint8_t;

// "Edit Grain/Extract Amounts".
std::optional<RecipeGrainEntry> RunGrainEditDialog(const WindowContext& context, RecipeFormKind opener,
                                                   const RecipeGrainEntry& entry);
// "Hop Amounts" on a copy of line `index` of context.state.recipe.hops;
// with the HBU and MBU fields when the settings show HBU. That line shows
// the bitterness of the edits while the dialog is open and is as before
// when it ends.
std::optional<RecipeHopEntry> RunHopEditDialog(const WindowContext& context, RecipeFormKind opener,
                                               const RecipeHopEntry& entry, int32_t index);
// "Extra Ingredient Edit".
std::optional<RecipeExtraEntry> RunExtraEditDialog(const WindowContext& context, RecipeFormKind opener,
                                                   const RecipeExtraEntry& entry);

}  // namespace kettrel
