#pragma once
// The window of the screen colours, bitmaps and artwork page of the system
// settings (colour_settings_form.h).

class QWidget;

namespace kettrel {

class ContextHelp;
class Prompts;
class ScreenColourBrushes;
struct ProgramState;

// Runs the page modal to its owner: 1 after OK, 0 after Cancel. The
// program's brushes follow the colours chosen.
int SystemColorDefaultDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                                 ScreenColourBrushes& brushes, QWidget* owner);

}  // namespace kettrel
