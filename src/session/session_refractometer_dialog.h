#pragma once
// The session's refractometer reading dialogs: modal over the window that
// opens them (context.owner), each filling one recorded value of
// state.session (see session/session_refractometer.h for what each fills).
//
//     if (RunSessionRefractometerDialog(context.Over(this), SessionRefractometerDialog::FinishingGravity) == 1)
//         ...  // the page shows the session's values again
//
// The caller refreshes its own fields after the dialog returns, OK or
// Cancel; on Cancel nothing was written.
//
// The fermentation page's two dialogs (FinishingGravity, Alcohol) read and
// write the measured gravities in degrees Plato: while the finishing-gravity
// dialog runs, session.measuredFg holds degrees Plato, and while the alcohol
// dialog runs, session.measuredOg and session.measuredFg both do. This
// function puts them into Plato before the dialog and back into specific
// gravities after it, OK or Cancel, so the caller passes and gets back
// specific gravities and must not convert them itself. Meanwhile the session
// keeps the gravities aside (MeasuredOgSg, MeasuredFgSg), which is what a
// session save made while the dialog is open writes.

#include "session/session_refractometer.h"

namespace kettrel {

struct WindowContext;

// 1 after OK, 0 after Cancel, Escape or the close box.
int RunSessionRefractometerDialog(const WindowContext& context, SessionRefractometerDialog kind);

}  // namespace kettrel
