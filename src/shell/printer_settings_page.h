#pragma once
// The window of the printer and miscellaneous page of the system settings
// (printer_settings_form.h).

class QWidget;

namespace kettrel {

class ContextHelp;
class Prompts;
struct ProgramState;

// Runs the page modal to its owner: 1 after OK, 0 after Cancel.
int SystemPrePrintDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner);

}  // namespace kettrel
