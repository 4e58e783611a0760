#pragma once
// The colour spectrum utility (COLORUTILITYDIALOG): its template, with the
// File menu above it, over ColourUtilityForm.

#include "shell/colour_utility_form.h"

namespace kettrel {

struct ProgramState;
struct WindowContext;

// The utility's parts of the state.
ColourUtilityParts ColourUtilityPartsOf(ProgramState& state);

// Runs the utility over context.owner: 1 when closed with OK, 0 with Cancel.
int RunColourUtilityDialog(const WindowContext& context);

}  // namespace kettrel
