#pragma once
// The window of the colour calibration page (beer_colour_form.h); the
// settings pages open it with RunColourCalibrationPage (settings_pages.h).

#include "shell/beer_colour_form.h"

namespace kettrel {

struct ProgramState;

ColourCalibrationParts ColourCalibrationPartsOf(ProgramState& state);

}  // namespace kettrel
