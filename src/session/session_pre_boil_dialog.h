#pragma once
// The session's pre-boil calculator, modal over context.owner and placed
// over it (the caller brings the session's mash water totals up to date
// first). Its Print button prints the calculation.

#include <QPointer>

namespace kettrel {

class FormDialog;
struct WindowContext;

// `open` names the dialog while it runs, so that the opener can pass on the
// water-needed computation's notice (FormDialog::Command with it), on which
// it shows everything again. 1 OK, 0 Cancel.
int RunSessionPreBoilDialog(const WindowContext& context, QPointer<FormDialog>& open);

}  // namespace kettrel
