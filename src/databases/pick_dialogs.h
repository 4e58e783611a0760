#pragma once
// The six pick dialogs through which the rest of the program chooses a malt,
// a hop, a yeast, a water profile, an extra ingredient or a beer style.
//
// The opener sets ProgramState::placementOwner (which window the dialog is
// centred over) and, for hops, pickDialogs.hopPickMode, then runs the dialog
// modal to `owner`. The answer is -1 when nothing was picked; otherwise the
// picked record of the program state holds the choice:
//   malt   pickedMaltRecord          yeast  pickedYeastRecord
//   hop    pickedHopEntry (and pickedHopRecord for a recipe pick)
//   water  pickedWaterProfileRecord  extra  pickDialogs.pickedExtra
//   style  pickedStyleRecord, with currentStyleSetIsBjcp naming its set
// The index answered is the record's place in the dialog's own sorted copy
// of the database (the live water profile table for water), not in the file:
// openers only test it against -1. The hop pick for a recipe (mode 4)
// answers 1. See pick_logic.h for the rules.

#include <cstdint>
#include <functional>

#include "databases/pick_logic.h"

class QWidget;

namespace kettrel {

class ContextHelp;
class Prompts;
class ScreenColourBrushes;
struct ProgramState;
struct WindowContext;

// Opens the hop storage and ageing tool or the bitterness calculator on
// ProgramState::pickedHopEntry, modal over the hop pick dialog, and returns
// when it closes.
using HopToolRunner = std::function<void(HopPickTool tool, QWidget* pickDialog)>;

int32_t MaltChooseDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                             const ScreenColourBrushes& brushes, PickOpener opener, QWidget* owner);
// In modes 0, 1 and 3 the dialog opens a tool through `runTool` and stays
// open until Cancel; without a runner its "Pick" button stays disabled in
// those modes.
int32_t HopChooseDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                            const ScreenColourBrushes& brushes, PickOpener opener, QWidget* owner,
                            HopToolRunner runTool = {});
// The main window's hop pick for one of its hop tools, the pick mode already
// set: over context.owner in the main window's colours (the default ones
// without them); each hop picked goes to `runTool`.
using MainHopToolRunner = void (*)(const WindowContext& context, HopPickTool tool, QWidget* pickDialog);
void RunMainWindowHopPick(const WindowContext& context, MainHopToolRunner runTool);
int32_t YeastPickDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                            const ScreenColourBrushes& brushes, PickOpener opener, QWidget* owner);
int32_t WaterPickDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                            const ScreenColourBrushes& brushes, PickOpener opener, QWidget* owner);
int32_t ExtraPickDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                            const ScreenColourBrushes& brushes, PickOpener opener, QWidget* owner);
int32_t StylePickDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                            const ScreenColourBrushes& brushes, PickOpener opener, QWidget* owner);

}  // namespace kettrel
