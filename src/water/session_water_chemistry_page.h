#pragma once
// The session's water profile page: a modeless top-level window (no owner)
// over SessionWaterChemistryForm, made by the session window, which keeps it
// and brings it forward on a second request. However it closes, it calls
// `closed` once (true after OK); its chart window goes with it.

#include <cstdint>
#include <functional>

class QWidget;

namespace kettrel {

struct ProgramState;
struct SessionWaterChemistryParts;
struct WindowContext;

// The parts of the state the page works on.
SessionWaterChemistryParts SessionWaterChemistryPartsOf(ProgramState& state);

// Placed over `opener` and shown by the caller.
QWidget* CreateSessionWaterChemistryPage(const WindowContext& context, QWidget* opener,
                                         std::function<void(bool ok)> closed);

// The recipe's water was picked again: the page shows it as the target.
void ShowSessionRecipeWater(QWidget* page);
// The session's water was computed again: the page's salt totals window,
// when open, shows the new volumes.
void NotifySessionWaterChemistryPage(QWidget* page, int32_t notice);

}  // namespace kettrel
