#pragma once
// The recipe's yeast and water page: a modeless top-level window (no owner)
// over YeastWaterPageForm, made by the recipe window, which keeps it and
// brings it forward on a second request. It closes itself on OK, Cancel,
// Escape and the close box, then calls `closed` once (true after OK).

#include <functional>

#include "recipe/recipe_form.h"

class QWidget;

namespace kettrel {

struct WindowContext;

// The page, placed over `opener` and shown by the caller.
// The recipe window's page, or with `owner` the brewing session's ingredient
// page's, which tells `waterChanged` when the recipe's water changed.
QWidget* CreateYeastWaterPage(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed,
                              RecipeFormKind owner = RecipeFormKind::RecipeWindow,
                              std::function<void()> waterChanged = {});

}  // namespace kettrel
