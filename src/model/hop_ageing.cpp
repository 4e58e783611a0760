/*
 * Works out how much alpha acid a stored hop keeps, as an exponential decay whose six-month loss
 * at 20 C, unsealed, equals the hop's storage factor. The temperature table and the packaging
 * multiplier scale the rate of that decay, and two chart helpers size the axes the result is drawn
 * on.
 */
#include "model/hop_ageing.h"

#include <array>
#include <cmath>

#include "base/numeric.h"

namespace kettrel {

namespace {

// Entry i belongs to 35 - i degrees C. From 20 C down the rate halves every
// 15 degrees (rounded to 3 decimals); above 20 C it rises in near-even steps
// to twice the 20 C rate.
constexpr std::array<float, 66> kTemperatureFactors = {
    2.0f, 1.933f, 1.866f, 1.8f, 1.733f, 1.666f, 1.6f, 1.533f, 1.467f, 1.4f, 1.333f,
    1.267f, 1.2f, 1.133f, 1.0672f, 1.000f, 0.955f, 0.912f, 0.871f, 0.831f, 0.794f, 0.758f,
    0.724f, 0.691f, 0.660f, 0.630f, 0.602f, 0.574f, 0.548f, 0.524f, 0.500f, 0.477f, 0.456f,
    0.435f, 0.416f, 0.397f, 0.379f, 0.362f, 0.345f, 0.330f, 0.315f, 0.301f, 0.287f, 0.274f,
    0.262f, 0.250f, 0.239f, 0.228f, 0.218f, 0.208f, 0.198f, 0.189f, 0.181f, 0.173f, 0.165f,
    0.157f, 0.150f, 0.144f, 0.137f, 0.131f, 0.125f, 0.119f, 0.114f, 0.109f, 0.104f, 0.099f,
};

}  // namespace

std::optional<float> HopStorageMultiplier(uint8_t storedIn)
{
    switch (storedIn) {
    case 1: return 1.0f;
    case 2: return 0.75f;
    case 3: return 0.5f;
    default: return std::nullopt;
    }
}

float HopTemperatureFactor(float tempC)
{
    // A temperature that is no number counts as the warmest.
    const double whole = std::isnan(tempC) ? 35.0 : std::trunc(static_cast<double>(tempC));
    // The index is 35 minus the whole degrees: 20 C gives entry 15 (1.000), -30 C gives entry 65,
    // and a NaN, taken as 35, gives entry 0 (2.0).
    const double index = 65.0 - (whole + 30.0);
    const int i = index < 0.0 ? 0 : index > 65.0 ? 65 : static_cast<int>(index);
    return kTemperatureFactors[static_cast<std::size_t>(i)];
}

float HopAlphaAfterStorage(float startAlpha, int16_t months, float storageFactor, float tempC,
                           float storageMultiplier)
{
    const float days = static_cast<float>(months) * 30.0f;
    const float factor = HopTemperatureFactor(tempC);
    float remainder = 100.0f - storageFactor;
    remainder = remainder > 0.0f ? remainder / 100.0f : 0.001f;
    // k is -ln(remainder)/180 per day, so 180 days at factor 1 leave exactly the remainder; a
    // storage factor of 25 gives k*180 = ln(1/0.75), and 8 % alpha falls to 6 %.
    const auto k = static_cast<float>((std::log(5.0 / remainder) - std::log(5.0)) / 180.0);
    const float x = k * factor * storageMultiplier * days;
    const double grows = std::exp(static_cast<double>(x));
    // A negative month count can drive the exponential to 0, and the division below would then be
    // by zero.
    if (grows == 0.0 || std::isnan(grows))
        return 0.0f;
    const auto left = static_cast<float>(startAlpha * (1.0 / grows));
    return left > 0.0f ? left : 0.0f;
}

float HopMonthRange(int32_t months)
{
    // Rounds the age up to a whole year, with 60 at most; an age of 0 or below gives 12.
    if (months <= 12)
        return 12.0f;
    if (months <= 24)
        return 24.0f;
    if (months <= 36)
        return 36.0f;
    if (months <= 48)
        return 48.0f;
    return 60.0f;
}

float HopAlphaTop(float startAlpha)
{
    const std::optional<int32_t> whole = TruncToInt32(startAlpha);
    return static_cast<float>(whole.value_or(0)) + 1.0f;
}

}  // namespace kettrel
