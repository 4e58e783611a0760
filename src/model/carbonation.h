#pragma once
// Carbonating a beer: how much priming sugar brings it to a level of
// dissolved carbon dioxide by natural carbonation, and which gauge pressure
// does it by force carbonation. The carbonation calculator and the session's
// bottling page both work with these; each keeps its own rounding and its
// own ounce divisor (the session 28.35, the calculator 28.3495), so the
// functions hand back unrounded grams and psi in double precision for the
// caller to store as it stores.
//
// Volumes of CO2 are the volumes of gas at standard conditions held in one
// volume of beer; temperatures are degrees Fahrenheit, beer in US gallons.

namespace kettrel {

// One pound per square inch in kilopascals, as the program converts it.
inline constexpr double kKilopascalsPerPsi = 6.8948;

// The carbon dioxide a beer still holds when it finished fermenting at
// `fermentationTempF`: 3.0378 - 0.050062 T + 0.00026555 T^2.
double ResidualCo2Volumes(double fermentationTempF);

// Grams of corn sugar that bring `beerGallons` of beer, fermented at
// `fermentationTempF`, to `co2Volumes`: 15.195 x gallons x (volumes -
// residual). Not limited: a level below the residual gives a negative amount,
// which tells the brewer the beer already holds more. Dry malt extract is
// this amount times the brewer's DME scalar.
double PrimingSugarGrams(double beerGallons, double fermentationTempF, double co2Volumes);

// The gauge pressure (psi) that holds `co2Volumes` in a beer kept at
// `beerTempF` while it is force carbonated. Not limited either: cold beer at
// a low level gives a negative figure.
double ForceCarbonationPsi(double beerTempF, double co2Volumes);

}  // namespace kettrel
