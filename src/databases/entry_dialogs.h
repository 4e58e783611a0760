#pragma once
// The entry dialogs of the six databases and the stock dialogs of the four
// that keep stock. The maintenance dialogs open them on a copy of a record
// (a fresh one for New) and take the record back into their table only when
// the dialog answers 1 (OK); 0 (Cancel) leaves the record as it was handed in.
//
// `help` answers the Help buttons (none: they do nothing); `prompts` asks for
// the printer or PDF file of the Print buttons and the stock dialogs'
// question. `owner` is the window the dialog is modal to.

class QWidget;

namespace kettrel {

class ContextHelp;
class Prompts;
struct ProgramState;
struct MaltRecord;
struct HopRecord;
struct ExtraRecord;
struct YeastRecord;
struct WaterProfileRecord;
struct StyleRecord;

// ---- Malts, hops and extras
int RunMaltEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner, MaltRecord& record);
int RunHopEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner, HopRecord& record);
int RunExtraEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                        ExtraRecord& record);

// ---- Yeasts, water profiles and styles
int RunYeastEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                        YeastRecord& record);
int RunWaterProfileEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                               WaterProfileRecord& record);
// Titled by the style set in use.
int RunStyleEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner,
                        StyleRecord& record);

// ---- Stock: the amount in stock, shown and changed in the units of the settings
int RunMaltInventoryDialog(ProgramState& state, Prompts& prompts, QWidget* owner, MaltRecord& record);
int RunHopInventoryDialog(ProgramState& state, Prompts& prompts, QWidget* owner, HopRecord& record);
int RunExtraInventoryDialog(ProgramState& state, Prompts& prompts, QWidget* owner, ExtraRecord& record);
int RunYeastInventoryDialog(ProgramState& state, Prompts& prompts, QWidget* owner, YeastRecord& record);

}  // namespace kettrel
