#pragma once
// The water-needed windows over WaterNeededForm: the tool, a modeless
// top-level window (no owner) that the main window opens and keeps, and the
// session's page, which the session window makes and keeps.

#include <functional>

class QWidget;

namespace kettrel {

class WaterNeededReceivers;
struct ProgramState;
struct WaterNeededFormParts;
struct WaterNeededParts;
struct WindowContext;

// The parts of the state a water-needed computation and its windows use.
WaterNeededParts WaterNeededPartsOf(ProgramState& state);
WaterNeededFormParts WaterNeededFormPartsOf(ProgramState& state);

// The tool. OK remembers where it stood; OK, Cancel, Escape and the close
// box close it, and then `closed` is called once.
QWidget* CreateWaterNeededWindow(const WindowContext& context, std::function<void()> closed);

// The session page, placed over `opener` and shown by the caller. Its
// computations and its closing are told to `receivers`; however it closes,
// `closed` is called once, true after OK.
QWidget* CreateSessionWaterNeededPage(const WindowContext& context, QWidget* opener, WaterNeededReceivers& receivers,
                                      std::function<void(bool ok)> closed);
// The session's mash or recipe changed: the page computes and shows its
// record again.
void RefreshSessionWaterNeededPage(QWidget* page);

}  // namespace kettrel
