#pragma once
// The hydrometer correction as a modal dialog over another window, which
// hands it a gravity in HydrometerReading and takes the corrected one back.

#include <optional>

#include "mash/hydrometer_form.h"

namespace kettrel {

struct WindowContext;

// Modal over context.owner; 1 (OK: the reading's corrected gravity is the
// answer) or 0. The position slot follows the variant and, for the general
// variant, the caller's placement code (the dilution and boil-off
// calculators have slots of their own).
int RunHydrometerDialog(const WindowContext& context, HydrometerVariant variant);

// The mash pages' Hydro Calc: the dialog starts from the runnings gravity
// when there is one (else from the last gravity corrected); the corrected
// gravity, or nothing when cancelled.
std::optional<float> CorrectRunningsGravity(const WindowContext& context, float runningsSg);

}  // namespace kettrel
