#pragma once
// The grain-bill arithmetic: yields, extract, gravity and efficiency.

namespace kettrel {

// Gravity points of one pound of sucrose in one US gallon. Percent yields are
// always taken relative to this value.
inline constexpr float SucrosePointsPerLbGal = 46.21f;

// Gravity points per pound per gallon of sucrose in a wort of the given
// strength (degrees Plato).
double SucroseValue(double plato);

}  // namespace kettrel
