#pragma once
// The session's pre-boil calculator, modal over context.owner, placed by the
// window ProgramState.placementOwner names (the caller sets it), over the
// session's mash as its windows have it. Its Print button prints the
// calculation.

#include <QPointer>

namespace kettrel {

class FormDialog;
struct WindowContext;

// `open` names the dialog while it runs, so that the opener can pass on the
// water-needed computation's notice (FormDialog::Command with it), on which
// it shows everything again. 1 OK, 0 Cancel.
int RunSessionPreBoilDialog(const WindowContext& context, QPointer<FormDialog>& open);

}  // namespace kettrel
