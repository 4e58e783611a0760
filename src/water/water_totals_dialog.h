#pragma once
// The salt totals windows over WaterTotalsForm, modal to the window that
// opens them: the water profile tool's "Water Totals" and the session water
// page's "Brewing Session Water and Salt Totals".

#include <QPointer>

namespace kettrel {

class FormDialog;
struct ProgramState;
struct SessionWaterTotalsParts;
struct WindowContext;

// The parts of the state the session's window works on.
SessionWaterTotalsParts SessionWaterTotalsPartsOf(ProgramState& state);

// The tool's window over its work; the form's end (1 OK, 0 Cancel).
int RunWaterTotalsDialog(const WindowContext& context);
// The session's window. While it runs, `open` holds it, so that the
// session's water computations can tell it (NotifyWaterTotalsDialog).
int RunSessionWaterTotalsDialog(const WindowContext& context, QPointer<FormDialog>& open);
// The session's water was computed again: the open window follows it.
void NotifyWaterTotalsDialog(FormDialog* dialog);

}  // namespace kettrel
