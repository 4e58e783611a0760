#pragma once
// The window of the competition form details page of the system settings
// (competition_settings_form.h).

class QWidget;

namespace kettrel {

class ContextHelp;
class Prompts;
struct ProgramState;

// Runs the page modal to its owner: 1 after OK, 0 after Cancel.
int SystemCompDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner);

}  // namespace kettrel
