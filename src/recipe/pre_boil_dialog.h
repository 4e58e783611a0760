#pragma once
// The pre-boil calculator of the current recipe, modal over context.owner
// and placed over it. Its Print button prints the calculation.

namespace kettrel {

struct WindowContext;

// 1 OK, 0 Cancel.
int RunPreBoilDialog(const WindowContext& context);

}  // namespace kettrel
