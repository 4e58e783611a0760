#pragma once
// The recipe outputs' Print / Export command with its dialogs: the print
// options dialog over the calling window, then the output chosen.

#include <cstdint>

namespace kettrel {

struct WindowContext;

// Runs the command over context.owner; origin 0 from the recipe window, 1
// from the session's recipe page.
void RunRecipePrintOrExport(const WindowContext& context, uint8_t origin);

}  // namespace kettrel
