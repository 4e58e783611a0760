#pragma once
// The hydrometer correction as a modal dialog over another window: its
// opener hands it a gravity and takes the corrected one back. It works on
// the run's HydrometerReading, whose sample temperature (and, but for the
// efficiency page's, gravity) the main window's calculator shares.

#include <cstdint>
#include <optional>

#include "mash/hydrometer_form.h"

namespace kettrel {

struct WindowContext;

// Who opens the dialog: that chooses its variant and the slot its position
// is remembered in.
enum class HydrometerOpener : uint8_t {
    MashRunnings,        // the simple and step mash windows
    FermentationPage,    // the session's fermentation page
    DilutionCalculator,
    BoilOffCalculator,
    EfficiencyPage,      // the session's efficiency page, with gravities of its own
};

// Modal over context.owner on `reading`, started from `sg` (nothing: from
// the last gravity the reading holds) at the calibration temperature; the
// corrected gravity on OK, nothing on Cancel.
std::optional<float> RunHydrometerDialog(const WindowContext& context, HydrometerReading& reading,
                                         HydrometerOpener opener, std::optional<float> sg);

// The mash pages' Hydro Calc: the dialog starts from the runnings gravity
// when there is one (else from the last gravity corrected).
std::optional<float> CorrectRunningsGravity(const WindowContext& context, HydrometerReading& reading,
                                            float runningsSg);

}  // namespace kettrel
