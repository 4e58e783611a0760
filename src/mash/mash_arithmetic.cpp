/*
 * Holds the mash formulas declared in the header. Each one forms its products in double and
 * narrows results through StoreAsFloat, TruncToInt32 or TruncClamped. Undefined figures are then
 * folded into the documented "no result". FiniteOrZero and the explicit zero tests are what keep
 * infinities, NaNs and negative zero out of stored amounts.
 */
#include "mash/mash_arithmetic.h"

#include <cmath>
#include <limits>

#include "base/numeric.h"
#include "model/mash_records.h"
#include "model/settings.h"
#include "model/units.h"

namespace kettrel {

namespace {

// Grain's share in the heat balance of the strike and infusion rules: the
// heat capacity of malt relative to water as these rules fix it.
constexpr double kGrainFactor = 0.2;
// Pounds of water per gallon, used to turn the decoction's gallons of water into pounds for the
// heat balance.
constexpr double kWaterLbPerGallon = 8.3357;
// Constants of the decoction rule.
constexpr double kDecoctionThicknessOffset = 0.315;
constexpr double kDecoctionWaterTerm = 2.07;

// The metric factors are written out in each formula in the order the
// figures were always formed: the products round differently otherwise.

// A stored amount: +0 for no result (0, negative zero, NaN, infinities).
float FiniteOrZero(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

// NaN gives 0, out-of-range values clamp to the int32 limits, and everything else truncates toward
// zero: 149.4 gives 149 and -3.7 gives -3.
int32_t TruncClamped(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

float StoreAsFloat(double value)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax)
        return std::numeric_limits<float>::infinity();
    if (value < -kMax)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::optional<int32_t> StrikeTemperature(int32_t stepStartF, int32_t grainTempF, float ratio, float thermalMass)
{
    // Without water the rule divides by zero; there is no strike temperature.
    if (!(ratio != 0.0f))
        return std::nullopt;
    // The subtraction is done in 64 bits, so extreme int32 inputs cannot overflow.
    const double difference = static_cast<double>(static_cast<int64_t>(stepStartF) - grainTempF);
    // For example, a 152 F step, 70 F grain and a ratio of 1.5 give 0.2 / 1.5 x 82 + 152 = 162.93,
    // which becomes 162.
    std::optional<int32_t> strike = TruncToInt32((kGrainFactor / ratio) * difference + stepStartF);
    if (strike && thermalMass != 0.0f) {
        const double ts = *strike;
        // With a thermal mass of 0.5, 162 + 2 x (0.05 x 162) = 178.2, which becomes 178.
        strike = TruncToInt32(ts + 2 * ((static_cast<double>(thermalMass) / 10) * ts));
    }
    // The result is rejected when the truncation fails or when it falls outside 0 to
    // kMashMaxTempF, whichever stage produced it.
    if (!strike || *strike < 0 || *strike > kMashMaxTempF)
        return std::nullopt;
    return strike;
}

std::optional<float> StrikeTemperatureFractional(float targetF, float grainTempF, float ratio, float thermalMass)
{
    if (!(ratio != 0.0f))
        return std::nullopt;
    const double difference = static_cast<double>(targetF) - grainTempF;
    const std::optional<int32_t> strike = TruncToInt32((kGrainFactor / ratio) * difference + targetF);
    if (!strike)
        return std::nullopt;
    const double ts = *strike;
    // Without thermal mass, the truncated whole degree is returned as is; for the example above,
    // that is 162.0.
    if (thermalMass == 0.0f)
        return static_cast<float>(ts);
    // An overflow here turns into an infinity through StoreAsFloat, which the check below turns
    // into nothing.
    const float corrected = StoreAsFloat(ts + 2 * ts * (static_cast<double>(thermalMass) / 10));
    if (!std::isfinite(corrected))
        return std::nullopt;
    return corrected;
}

float InfusionAmount(float grainLb, float waterQt, int32_t fromF, int32_t toF, int32_t infusionF)
{
    // The difference is tested in 64 bits, so it cannot wrap to zero and slip past this check.
    if (static_cast<int64_t>(infusionF) - toF == 0)
        return 0.0f;
    const float divisor = static_cast<float>(infusionF) - static_cast<float>(toF);
    const double rise = static_cast<double>(static_cast<int64_t>(toF) - fromF);
    // For example, 10 lb of grain in 15 qt raised from 122 to 152 F with water at 200 F gives (2 +
    // 15) x 30 / 48 = 10.625 qt.
    const float amount = StoreAsFloat((kGrainFactor * grainLb + waterQt) * rise / divisor);
    // Cooler water than the target gives a negative quotient: no infusion.
    return amount > 0.0f ? FiniteOrZero(amount) : 0.0f;
}

float DecoctionAmount(float fromF, float toF, float grainLb, float waterGal, float decoctionF, float thickness,
                      const LiveSettings& live)
{
    const double c = live.grainHeatCapacity;
    const float waterLb = StoreAsFloat(waterGal * kWaterLbPerGallon);
    const float waterQt = StoreAsFloat(waterGal * 4.0);

    // An infinite quotient (no grain) counts as a thickness; 0/0 gives a NaN
    // that the divisor test below turns into no result.
    float r = thickness;
    if (r == 0.0f) {
        const float wholeMash = waterQt / grainLb;
        // A quotient of negative zero is stored as +0, and a NaN passes through to the divisor
        // test.
        r = wholeMash != 0.0f ? wholeMash : 0.0f;
    }
    const float k = StoreAsFloat(1.0 / (r + kDecoctionThicknessOffset));
    const float e = StoreAsFloat(static_cast<double>(k) * r * kDecoctionWaterTerm);
    const double divisor = (static_cast<double>(decoctionF) - fromF) * (k * c + e);
    // This test also catches a NaN divisor, since NaN != 0.0 is true and its negation is false.
    if (!(divisor != 0.0))
        return 0.0f;
    const float amount =
        StoreAsFloat((static_cast<double>(toF) - fromF) * (grainLb * c + static_cast<double>(waterLb)) / divisor);
    // A zero amount of either sign comes back as +0.
    return amount != 0.0f ? FiniteOrZero(amount) : 0.0f;
}

float MashVolume(float grainLb, float waterQt, const LiveSettings& live)
{
    if (grainLb == 0.0f || waterQt == 0.0f)
        return 0.0f;
    // For example, 10 lb in 15 qt gives r = 1.5, so the volume is 10 x (factor + 0.5) / 4 gallons.
    const float r = waterQt / grainLb;
    const double k = live.mashVolumeFactor;
    const float gallons = StoreAsFloat(grainLb * (k + (static_cast<double>(r) - 1)) / 4);
    return gallons > 0.0f ? FiniteOrZero(gallons) : 0.0f;
}

float GrainKilograms(float pounds)
{
    return pounds * kGramsPerPoundF / 1000.0f;
}

float WaterLitres(float quarts)
{
    return quarts / 4.0f * 3.7853f;
}

float WaterFromRatio(float grainLb, float ratio)
{
    return StoreAsFloat(static_cast<double>(grainLb) * ratio);
}

float WaterFromRatioMetricSetup(float grainLb, float ratio)
{
    return StoreAsFloat(grainLb * kGramsPerPound / 1000 * (ratio * 2.0888) * 33.8148 / 32);
}

float WaterFromLitresPerKg(float grainLb, float litresPerKg)
{
    return StoreAsFloat(grainLb * kGramsPerPound / 1000 * litresPerKg * 33.8148 / 32);
}

float RatioFromWater(float waterQt, float grainLb)
{
    if (!(waterQt > 0.0f && grainLb > 0.0f))
        return 0.0f;
    return FiniteOrZero(waterQt / grainLb);
}

float WaterFromRatioAtOpening(float grainLb, float ratio, float waterQt)
{
    // This is an exact float comparison: the stored water is kept only when dividing it by the
    // grain gives back exactly this ratio.
    if (RatioFromWater(waterQt, grainLb) == ratio)
        return waterQt;
    return WaterFromRatio(grainLb, ratio);
}

float LitresPerKgFromWater(float waterQt, float grainLb)
{
    if (!(grainLb > 0.0f))
        return 0.0f;
    // Quarts become litres (/4 x 3.7853) and pounds become kilograms (x kGramsPerPound / 1000)
    // before dividing.
    return FiniteOrZero(StoreAsFloat((waterQt / 4.0 * 3.7853) / (grainLb * kGramsPerPound / 1000)));
}

int32_t CelsiusEntryToFahrenheit(float celsius)
{
    const int32_t f = TruncClamped(celsius * 1.8 + 32 + 0.01);
    // For example, -20 C gives -4 F, which becomes 0.
    return f < 0 ? 0 : f;
}

int32_t DesignerCelsiusEntryToFahrenheit(float celsius)
{
    const int32_t f = TruncClamped(celsius * 1.8 + 32);
    return f < 0 ? 0 : f;
}

int32_t FahrenheitToMashCelsius(int32_t fahrenheit)
{
    // Adding 0.5 before truncation rounds non-negative results to the nearest degree: 152 F gives
    // 66.67 + 0.5, which becomes 67.
    return TruncClamped((static_cast<double>(fahrenheit) - 32) / 1.8 + 0.5);
}

}  // namespace kettrel
