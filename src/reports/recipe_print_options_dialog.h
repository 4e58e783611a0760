#pragma once
// The recipe print and export options dialog (RECIPEPREPRINTDIALOG), modal
// over context.owner, on the options it edits.

#include "reports/recipe_print_options_form.h"

namespace kettrel {

struct WindowContext;

// 1 on OK, 0 on Cancel (the options are then as they were).
int RunRecipePrintOptionsDialog(const WindowContext& context, RecipePrintOptions& options, bool mashableGrain);

}  // namespace kettrel
