#pragma once
// Refractometer arithmetic: readings on the Brix, Zeiss (immersion
// refractometer) and refractive-index scales converted into one another, a
// wort reading into true extract, and a reading of fermenting or finished beer
// into gravity, alcohol and extracts.
//
// Every instrument reads pure water as its calibration value; a reading less
// that value is its net value. The calibration is the live settings' four
// values: brixFactor (net Brix of wort over its true extract), and the water
// readings zeissWaterReading, brixWaterReading and riWater. A refractive index
// is normalised by shifting it so that water reads kRiOfWater.
//
// The conversions are fitted curves and deliberately keep 32-bit rounding at
// fixed steps (the reading search below compares at that precision), so their
// last digits depend on it. Outside the curves' domains they answer the water
// values (or 0 for a gravity) instead of a value that is not a number.

#include <cmath>
#include <cstdint>

namespace kettrel {

struct LiveSettings;

// Refractive index of pure water, and the default RI calibration value.
inline constexpr double kRiOfWater = 1.33299;

// Raw Brix reading of wort whose true extract is trueBrix (degrees Plato).
float BrixReadingFromTrue(float trueBrix, const LiveSettings& live);
// True extract (degrees Plato) of wort giving a raw Brix reading; 0 when the
// correction factor is 0.
float TrueBrixFromReading(float rawBrix, const LiveSettings& live);

// Raw Zeiss reading of a raw Brix reading; rawRi receives the raw index. A net
// Brix below 0.002 reads as water.
float ZeissFromBrix(float rawBrix, float& rawRi, const LiveSettings& live);
// Raw Zeiss reading of a raw index; an index below water's reads as water.
float ZeissFromRi(float rawRi, const LiveSettings& live);
// Raw Brix reading of a raw Zeiss reading; rawRi receives the raw index. A net
// Zeiss too low for the curve (about -208) reads as water.
float BrixFromZeiss(float rawZeiss, float& rawRi, const LiveSettings& live);
// Raw Brix reading of a raw index; an index below water's gives net Brix 0.
float BrixFromRiReading(float rawRi, const LiveSettings& live);

// Specific gravity of fermenting wort of original extract originalPlato from
// its raw Zeiss reading. The curve has a pole near 149.9 degrees Plato; an
// original extract at or beyond it gives 0 (no gravity).
float FermentingSgFromZeiss(float originalPlato, float rawZeiss, const LiveSettings& live);

// Alcohol by weight (percent) of finished beer from its hydrometer final
// gravity and its raw Zeiss reading, with the real extract and the original
// extract (degrees Plato). A negative or meaningless alcohol gives 0 and an
// original extract of 0; the real extract is kept.
float AlcoholAndExtracts(float finalSg, float rawZeiss, float& realExtract, float& originalExtract,
                         const LiveSettings& live);

// The reading search: finds, by steps of 0.001 from the Brix water reading,
// the raw Brix reading whose Plato figure comes closest to a target.
//
// rule(rawBrix) computes the caller's dependent values at a raw Brix reading
// and returns the Plato figure to compare with the target. The search stops
// one step before the difference starts to grow inside a band of 0.005
// degrees, and makes the rule's last call at the reading it returns, so the
// caller's values belong to that reading. A target not met within 100000
// steps gives the raw Brix 8.0 itself. The reading is kept as a 32-bit float
// after every step; the steps accumulate its rounding.
template <class Rule>
float RefractReadingSearch(float target, float brixWaterReading, Rule&& rule)
{
    constexpr int32_t kMaxSteps = 100000;
    constexpr double kBand = 0.005;
    constexpr double kStep = 0.001;

    float rawBrix = brixWaterReading;
    float previous = 0.0f;
    bool inside = false;
    bool stop = false;
    for (int32_t steps = 0; !stop && steps < kMaxSteps; ++steps) {
        const float v = rule(rawBrix);
        const float d = static_cast<float>(std::fabs(static_cast<double>(target) - v));
        if (d <= kBand) {
            if (inside && d > previous) {
                rawBrix = static_cast<float>(rawBrix - kStep);
                rule(rawBrix);
                stop = true;
            } else {
                rawBrix = static_cast<float>(rawBrix + kStep);
            }
            previous = d;
            inside = true;
        } else {
            rawBrix = static_cast<float>(rawBrix + kStep);
        }
    }
    if (!stop) {
        rawBrix = 8.0f;
        rule(rawBrix);
    }
    return rawBrix;
}

}  // namespace kettrel
