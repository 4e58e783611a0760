#pragma once
// The six database maintenance dialogs, in which the user keeps the malt,
// hop, yeast, water profile, extra ingredient and style databases. The main
// window runs them modally from its Databases menu and launch pad; each ends
// with 0 (the hop dialog with -1), which the opener ignores. See
// maintenance_logic.h for the rules.

#include <cstdint>

class QWidget;

namespace kettrel {

class ContextHelp;
class Prompts;
class ScreenColourBrushes;
class WindowRegistry;
struct ProgramState;

// The six Databases commands of the main window (menu items and launch-pad
// pictures) open these dialogs over it, in its list colours.
void RegisterDatabaseWindows(WindowRegistry& registry);

int32_t MaltsTypeDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                            const ScreenColourBrushes& brushes, QWidget* owner);
int32_t HopTypeDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                          const ScreenColourBrushes& brushes, QWidget* owner);
int32_t YeastTypeDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                            const ScreenColourBrushes& brushes, QWidget* owner);
int32_t WaterTypeDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                            const ScreenColourBrushes& brushes, QWidget* owner);
int32_t ExtraTypeDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                            const ScreenColourBrushes& brushes, QWidget* owner);
int32_t StyleTypeDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                            const ScreenColourBrushes& brushes, QWidget* owner);

}  // namespace kettrel
