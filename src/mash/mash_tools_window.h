#pragma once
// The mash tools the main window opens itself.

namespace kettrel {

class WindowRegistry;

// The strike temperature calculator and the mash designer.
void RegisterMashToolWindows(WindowRegistry& registry);

}  // namespace kettrel
