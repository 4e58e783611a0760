#pragma once
// Alcohol and attenuation from an original and a final gravity (SG). The
// extracts are degrees Plato by SgToPlato. Every operation answers 0 at once,
// and leaves an out value untouched, when either gravity argument is exactly 0.

namespace kettrel {

// Percent alcohol by weight. Not clamped: a final gravity above the original
// gives a negative value.
float AlcoholByWeight(float og, float fg);

// Percent alcohol by volume = ABW x FG / 0.791; not clamped.
float AlcoholByVolume(float alcoholByWeight, float fg);

// Percent, never below 0; 0 when the original extract is 0.
float ApparentDegreeOfFermentation(float og, float fg);

// Percent, never below 0; 0 when the original extract is 0.
float RealDegreeOfFermentation(float og, float fg);

// As RealDegreeOfFermentation with the real extract (Plato) given, for a real
// extract derived from refractometer readings.
float RealDegreeFromExtract(float og, float fg, float realExtract);

// As RealDegreeOfFermentation; also hands back the real extract (before the
// result is clamped, and also when the original extract is 0).
float RealDegreeAndExtract(float og, float fg, float& realExtract);

}  // namespace kettrel
