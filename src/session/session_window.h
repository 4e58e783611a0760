#pragma once
// The session window: a modeless top-level window (no owner) over
// SessionForm, made by the main window for New Session and Open Session
// after it has prepared the session. It closes itself when the form ends it
// (OK, Exit, Escape, the close box, the main window's shutdown), and then
// calls `closed`, which tells the main window.

#include <functional>

#include "session/session_form.h"
#include "shell/program_state.h"

class QWidget;

namespace kettrel {

class Clock;
class WindowRegistry;
struct WindowContext;

// The parts of the state the session's logic and its window work on,
// defined here so that the logic tests, which have no windows, use them too.
inline SessionDocumentParts SessionDocumentPartsOf(ProgramState& s)
{
    return SessionDocumentParts{s.recipe,
                                s.recipeSnapshot,
                                s.session,
                                s.sessionSnapshot,
                                s.mash,
                                s.settingsBlock,
                                s.liveSettings,
                                s,
                                s.defaultWaterUsage,
                                s.waterNeededResults};
}

inline SessionFormParts SessionFormPartsOf(ProgramState& s)
{
    return SessionFormParts{SessionDocumentPartsOf(s),
                            s.grainBillValues,
                            s.ibuCalculatorState,
                            s.ibuWorkFactors,
                            s.pickDialogs,
                            s.currentStyleSetIsBjcp,
                            s.sessionSaveAs};
}

// The window, shown by the caller. `context.owner` is ignored: the window
// has no owner. The clock gives a new session its brewing date.
QWidget* CreateSessionWindow(const WindowContext& context, std::function<void()> closed, const Clock& clock);

// New Session and Open Session make the window; its closing sends the main
// window the session's closed notice.
void RegisterSessionWindow(WindowRegistry& registry);

}  // namespace kettrel
