#pragma once
// The water tools of the main window's menu and launch pad.

namespace kettrel {

class WindowRegistry;

void RegisterWaterToolWindows(WindowRegistry& registry);

}  // namespace kettrel
