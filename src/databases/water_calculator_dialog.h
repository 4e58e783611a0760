#pragma once
// The windows of the three small calculators of the water profile entry
// dialog (water_calculator_form.h), modal to their owner and centred over
// it. Each answers true after OK, with the figures it hands back.

#include "databases/water_calculator_form.h"

namespace kettrel {

struct WindowContext;

// On OK `bicarbonate` and `ph` take the values of the calculator.
bool RunAlkalinityCalculator(const WindowContext& context, float& bicarbonate, float& ph);
// On OK `ionPpm` takes the calcium or magnesium of the calculator.
bool RunHardnessCalculator(const WindowContext& context, HardnessIon ion, float& ionPpm);

}  // namespace kettrel
