#pragma once
// The contribution of one grain line ("Individual Malt Gravity/Color
// Contribution"), modal over context.owner at its template's place.

#include <cstdint>

namespace kettrel {

struct WindowContext;

// Line `index` of the current recipe's grain bill; 1 OK, 0 Cancel.
int RunGrainDetailDialog(const WindowContext& context, int32_t index);

}  // namespace kettrel
