#pragma once
// The dough-in strike water calculator, modal over the simple mash window of
// a brewing session.

#include <cstdint>
#include <optional>

namespace kettrel {

struct WindowContext;

// The strike temperature (degrees F) after OK; nothing after Cancel, or when
// the schedule has no dough-in water to compute one for.
std::optional<int32_t> RunStrikeWaterDialog(const WindowContext& context);

}  // namespace kettrel
