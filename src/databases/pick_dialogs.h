#pragma once
// The six pick dialogs through which the rest of the program chooses a malt,
// a hop, a yeast, a water profile, an extra ingredient or a beer style.
//
// Each runs modal over context.owner, remembers its place in the slot of its
// opener and answers the record picked, or nothing when the user cancelled
// or there was nothing to pick. The style pick also makes the set it picked
// from the current one (PickParts::currentStyleSetIsBjcp). The filters the
// dialogs keep between openings are PickParts::pickDialogs. PickHop is the
// recipe's and the session's hop pick (mode 4); the main window's hop tools
// give theirs a mode of their own. See pick_logic.h for the rules.

#include <functional>
#include <optional>

#include "databases/pick_logic.h"

class QWidget;

namespace kettrel {

struct WindowContext;

// Opens the tool on a hop picked in mode 0, 1 or 3, modal over the hop pick
// dialog, and returns when it closes.
using HopToolRunner = std::function<void(HopPickTool tool, const HopRecord& hop, QWidget* pickDialog)>;

std::optional<MaltRecord> PickMalt(const WindowContext& context, PickOpener opener);
std::optional<HopRecord> PickHop(const WindowContext& context, PickOpener opener);
std::optional<YeastRecord> PickYeast(const WindowContext& context, PickOpener opener);
std::optional<WaterProfileRecord> PickWaterProfile(const WindowContext& context, PickOpener opener);
std::optional<ExtraRecord> PickExtra(const WindowContext& context, PickOpener opener);
std::optional<StyleRecord> PickStyle(const WindowContext& context, PickOpener opener);

// The main window's hop pick for one of its hop tools, in that tool's
// `mode` (kHopPickToHopAgeing, kHopPickToIbuCalculator): over context.owner
// in the main window's colours (the default ones without them). Each hop
// picked goes into the hop tools' entry (the state's hopToolEntry, completed
// by CompleteHopEntry), on which `runTool` opens the tool; the pick stays
// open until Cancel.
using MainHopToolRunner = void (*)(const WindowContext& context, HopPickTool tool, QWidget* pickDialog);
void RunMainWindowHopPick(const WindowContext& context, uint8_t mode, MainHopToolRunner runTool);

}  // namespace kettrel
