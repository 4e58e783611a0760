#pragma once
// The numeric core under all brewing arithmetic: the display rounding, the
// extract truncation, specific gravity <-> degrees Plato, gravity matching and
// the nibble packing of the file writers. Pure functions, no state.
//
// Intermediate arithmetic is double; every f32 result is rounded to single
// precision where noted, because those steps decide which way a last decimal
// falls.

#include <cstdint>

namespace kettrel {

// The most any gravity field takes (the mash and fermentation pages'
// runnings and measured gravities among them).
inline constexpr float kGravityFieldMax = 2.0f;

// x rounded to n decimals (n = 1..6); any other n returns x. Rounds up only
// when the remainder is at least 0.88 of the last unit; negatives move toward
// zero. A value whose scaled form does not fit 32 bits is returned unchanged.
float RoundToDecimals(float x, uint8_t n);

// x cut to 5 decimals after adding 0.000009 (so 1.049999 becomes 1.05). A value
// whose scaled form does not fit 32 bits is returned unchanged.
double TruncateTo5Decimals(float x);

// Degrees Plato of a specific gravity, 3 decimals, never below 0; a
// gravity above what a gravity field takes counts as the highest it takes.
float SgToPlato(float sg);

// Specific gravity of a Plato value, 5 decimals, never below 1.0.
float PlatoToSg(float plato);

// The real root x of c3 x^3 + c2 x^2 + c1 x + c0 = target (Cardano).
double SolveCubic(double target, double c0, double c1, double c2, double c3);

// The low-range Plato cubic evaluated as it is: no rounding, clamping or
// range switch.
float SgToPlatoRaw(float sg);

// True when two gravities are less than one gravity point apart, compared in
// rounded tenths of a point. False when either is not a usable number.
bool GravitiesEqual(float a, float b);

// abs(a - b) < 0.99.
bool FloatsNear(float a, float b);

// low in bits 0-3, high in bits 4-7.
uint8_t PackNibbles(uint8_t low, uint8_t high);

// Bits 4-7 of a with bits 0-3 of b.
uint8_t MergeNibbles(uint8_t a, uint8_t b);

}  // namespace kettrel
