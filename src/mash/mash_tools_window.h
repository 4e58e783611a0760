#pragma once
// The mash tools the main window opens itself.

namespace kettrel {

class WindowRegistry;

// The strike temperature calculator.
void RegisterMashToolWindows(WindowRegistry& registry);

}  // namespace kettrel
