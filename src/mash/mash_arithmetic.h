#pragma once
// The mash arithmetic every mash tool shares: strike water temperature,
// infusion and decoction amounts, mash volume, the water and ratio derived
// from each other, and the temperature conversions of the mash editors.
//
// Stored units: whole degrees Fahrenheit, pounds of grain, quarts of water,
// US gallons of mash, quarts per pound. Intermediate products are formed in
// double precision; results are single precision where the records keep
// single precision, since those roundings decide the last digit shown.
//
// None of these returns an infinity or a NaN: where the inputs leave no
// meaningful figure (no water, no grain, a zero divisor) the result is the
// documented "no result" (nothing, or 0).

#include <cstdint>
#include <optional>

namespace kettrel {

struct LiveSettings;

// A double stored as the single-precision value the records keep. A finite
// value beyond the float range becomes an infinity of its sign (a plain
// conversion would be undefined), which the callers then treat as no result.
float StoreAsFloat(double value);

// Strike (dough-in) water temperature for a first rest at stepStartF with the
// grain at grainTempF, `ratio` quarts of water per pound of grain, and the tun
// thermal-mass correction Ts x (1 + thermalMass / 5), truncated after each of
// the two stages. Nothing when there is no strike water to speak of (a ratio
// of 0 or one that is not a number), and nothing for a figure outside the 0
// to kMashMaxTempF (221 F) that every mash temperature field and file reader
// takes: water that hot cannot be poured, and a figure stored beyond it would
// read back as another.
std::optional<int32_t> StrikeTemperature(int32_t stepStartF, int32_t grainTempF, float ratio, float thermalMass);
// The stand-alone calculator's form of the same rule on fractional degrees:
// truncated toward zero once, before the thermal-mass correction, which
// stays fractional. Nothing in the same cases.
std::optional<float> StrikeTemperatureFractional(float targetF, float grainTempF, float ratio, float thermalMass);

// Quarts of water at infusionF that raise a mash of grainLb pounds in waterQt
// quarts from fromF to toF. 0 when the water is at the target temperature,
// when the water is cooler than the target (a negative quotient), and when
// the inputs give no finite figure.
float InfusionAmount(float grainLb, float waterQt, int32_t fromF, int32_t toF, int32_t infusionF);

// Quarts of mash to pull, boil at decoctionF and return to raise the mash
// from fromF to toF. `thickness` is the pulled mash's quarts per pound; 0
// takes the whole mash's. Not clamped: a decoction temperature below fromF
// gives a negative amount. 0 when the divisor is 0 or not a number, and when
// the inputs give no finite figure.
float DecoctionAmount(float fromF, float toF, float grainLb, float waterGal, float decoctionF, float thickness,
                      const LiveSettings& live);

// US gallons of mash: the water plus (mashVolumeFactor - 1) quarts for each
// pound of grain, over 4. 0 without grain or without water, for a negative
// volume, and when the inputs give no finite figure.
float MashVolume(float grainLb, float waterQt, const LiveSettings& live);

// ---- Water and ratio (quarts, pounds) ----------------------------------------

// Water for a ratio in quarts per pound, US units.
float WaterFromRatio(float grainLb, float ratio);
// The same as the mash designer sets a schedule up with metric units (the
// ratio still in quarts per pound): its factors do not cancel, giving about
// 1.0012 x the US figure.
float WaterFromRatioMetricSetup(float grainLb, float ratio);
// Water for a ratio typed in litres per kilogram.
float WaterFromLitresPerKg(float grainLb, float litresPerKg);
// Quarts per pound; 0 unless both are above 0.
float RatioFromWater(float waterQt, float grainLb);
// The dough-in water a mash window opens with for a remembered ratio in
// quarts per pound: the water the schedule holds when the ratio is that
// water's own (RatioFromWater gives it back; grain x ratio may round off
// it); otherwise grain x ratio in every unit system. The ratio is quarts per
// pound whatever the window shows, and no file keeps it: the metric set-up
// rule's 1.0012 would add to the water at each opening after the grain
// changed, with nothing to take it back.
float WaterFromRatioAtOpening(float grainLb, float ratio, float waterQt);
// Litres per kilogram; 0 unless the grain is above 0.
float LitresPerKgFromWater(float waterQt, float grainLb);

// ---- The strike water calculators' conversions, unrounded ------------------------

// Pounds x 453.6 / 1000.
float GrainKilograms(float pounds);
// Quarts / 4 x 3.7853.
float WaterLitres(float quarts);

// ---- Temperatures in the mash editors ------------------------------------------

// A temperature entered in Celsius in the step mash editor and the simple
// mash schedule, stored in whole degrees Fahrenheit (the 0.01 lifts values
// such as 65 C = 149 F over float error); below 0 it becomes 0.
int32_t CelsiusEntryToFahrenheit(float celsius);
// The mash designer's form, without the 0.01.
int32_t DesignerCelsiusEntryToFahrenheit(float celsius);
// Stored Fahrenheit shown in whole degrees Celsius, rounded; may be negative
// (the field displays show 0 for that, the step list the value itself).
int32_t FahrenheitToMashCelsius(int32_t fahrenheit);

}  // namespace kettrel
