#pragma once
// The weight units the short edit dialogs of one ingredient line show
// (line_edit_dialogs.h).

#include "model/units.h"

namespace kettrel {

// The metric weights of the line edit dialogs: 453.6 grams per pound out,
// 28.35 grams per ounce in (not exact inverses, as the rest of the program).
inline float PoundsToKilograms(float pounds)
{
    return static_cast<float>(static_cast<double>(pounds) * kGramsPerPound / 1000.0);
}
inline float KilogramsToPounds(float kilograms)
{
    return static_cast<float>(static_cast<double>(kilograms) * 1000.0 / 28.35 / 16.0);
}
inline float OuncesToGrams(float ounces)
{
    return static_cast<float>(static_cast<double>(ounces) / 16.0 * kGramsPerPound);
}
inline float GramsToOunces(float grams)
{
    return static_cast<float>(static_cast<double>(grams) / 28.35);
}

}  // namespace kettrel
