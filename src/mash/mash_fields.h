#pragma once
// The temperature fields of the mash windows: whole degrees Fahrenheit
// stored, shown in the display unit (Celsius rounded, 0 below freezing) and
// typed Celsius stored by the mash editors' entry rule.

#include <cstdint>

#include "model/form_field.h"

namespace kettrel {

// Typed and spun within 0 to `maxShown` in the unit shown, by steps of 1.
FormField MashTemperatureField(int ctrl, bool fahrenheit, int32_t maxShown, int32_t readLength);

}  // namespace kettrel
