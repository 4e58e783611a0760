#pragma once
// The competition dialog (competition_entry_form.h), modal to the window
// that prints: the entry form's asks for the competition's name and style,
// the labels' for the style only.

#include "recipe/competition_entry_form.h"

namespace kettrel {

struct WindowContext;

// Runs the dialog over context.owner on the run's CompetitionEntry: 1 after
// OK (the texts taken), 0 after Cancel or the close box (nothing changed).
int RunCompetitionEntryDialog(const WindowContext& context, CompetitionDialogMode mode);

}  // namespace kettrel
