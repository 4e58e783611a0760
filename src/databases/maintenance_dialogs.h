#pragma once
// The six database maintenance dialogs, in which the user keeps the malt,
// hop, yeast, water profile, extra ingredient and style databases. The main
// window runs them modally from its Databases menu and launch pad
// (RunMaintenanceDialog in maintenance_dialog.h). See maintenance_logic.h for
// the rules.

namespace kettrel {

class WindowRegistry;

// The six Databases commands of the main window (menu items and launch-pad
// pictures) open these dialogs over it, in its list colours.
void RegisterDatabaseWindows(WindowRegistry& registry);

}  // namespace kettrel
