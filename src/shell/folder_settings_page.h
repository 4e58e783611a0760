#pragma once
// The windows of the default file folders page of the system settings and of
// its notice about folder tracking (folder_settings_form.h).

class QWidget;

namespace kettrel {

class ContextHelp;
class Prompts;
class ScreenColourBrushes;
struct ProgramState;

// Runs the page modal to its owner: 1 after OK, 0 after Cancel.
int SystemFileDirsProc(ProgramState& state, Prompts& prompts, ContextHelp* help, const ScreenColourBrushes& brushes,
                       QWidget* owner);

// The notice shown when folder tracking is switched on: 1 after OK (which
// writes the reminder flags when its box was ticked), 0 after Escape.
int FileDirNagDialogProc(ProgramState& state, Prompts& prompts, QWidget* owner);

}  // namespace kettrel
