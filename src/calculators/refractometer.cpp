#include "calculators/refractometer.h"

#include <cmath>

#include "model/settings.h"

namespace kettrel {

namespace {

float F32(double x) { return static_cast<float>(x); }

// The shift that makes a raw index of this instrument read as a normalised one.
double RiShift(const LiveSettings& live) { return static_cast<double>(live.riWater) - kRiOfWater; }

// Net Zeiss of a normalised index (the sample's index, water reading 1.33299).
double ZeissOfIndex(double n) { return 3485.0 * n * n - 6708.0 * n + 2749.3; }

// Net Brix of a normalised index; needs n >= 1.24101.
double BrixOfIndex(double n) { return (5.90297e6 * std::sqrt(n - 1.24101) - 1.79038e6) * 0.0000717463; }

}  // namespace

float BrixReadingFromTrue(float trueBrix, const LiveSettings& live)
{
    return F32(static_cast<double>(trueBrix) * live.brixFactor + live.brixWaterReading);
}

float TrueBrixFromReading(float rawBrix, const LiveSettings& live)
{
    const float net = F32(static_cast<double>(rawBrix) - live.brixWaterReading);
    if (live.brixFactor == 0.0f)
        return 0.0f;
    // A factor so small that the quotient is no number is no factor either.
    const float trueBrix = F32(static_cast<double>(net) / live.brixFactor);
    return std::isfinite(trueBrix) ? trueBrix : 0.0f;
}

float ZeissFromBrix(float rawBrix, float& rawRi, const LiveSettings& live)
{
    const float net = F32(static_cast<double>(rawBrix) - live.brixWaterReading);
    if (!(net >= 0.002)) {
        rawRi = live.riWater;
        return live.zeissWaterReading;
    }
    const double b = net;
    const float n = F32(1.333 + 0.0014323 * b + 0.0000055752 * b * b);
    rawRi = F32(n + RiShift(live));
    return F32(static_cast<double>(F32(ZeissOfIndex(n))) + live.zeissWaterReading);
}

float ZeissFromRi(float rawRi, const LiveSettings& live)
{
    const float n = F32(rawRi - RiShift(live));
    const double zeiss = n >= kRiOfWater && std::isfinite(n) ? ZeissOfIndex(n) : 0.0;
    return F32(static_cast<double>(F32(zeiss)) + live.zeissWaterReading);
}

float BrixFromZeiss(float rawZeiss, float& rawRi, const LiveSettings& live)
{
    const float z = F32(static_cast<double>(rawZeiss) - live.zeissWaterReading);
    const double underRoot = static_cast<double>(z) + 478.624;
    const float n = underRoot >= 0.0 ? F32((1180.68 * std::sqrt(underRoot) + 67080.0) * 0.0000143472) : 0.0f;
    // Below the curve's domain (or no number at all) the reading counts as water.
    if (!(n >= 1.24101) || !std::isfinite(n)) {
        rawRi = live.riWater;
        return live.brixWaterReading;
    }
    rawRi = F32(n + RiShift(live));
    return F32(static_cast<double>(F32(BrixOfIndex(n))) + live.brixWaterReading);
}

float BrixFromRiReading(float rawRi, const LiveSettings& live)
{
    const float n = F32(rawRi - RiShift(live));
    const double brix = n >= kRiOfWater && std::isfinite(n) ? BrixOfIndex(n) : 0.0;
    return F32(static_cast<double>(F32(brix)) + live.brixWaterReading);
}

float FermentingSgFromZeiss(float originalPlato, float rawZeiss, const LiveSettings& live)
{
    const float z = F32(static_cast<double>(rawZeiss) - live.zeissWaterReading);
    const double p = originalPlato;
    const double zd = z;
    const double numerator = 2.00689e9 * p - 1.83696e9 - 1.34799e9 * zd + 5.7399e6 * p * zd;
    const double denominator = 5.91694e7 * p - 8.86894e9;
    // The denominator is negative on the curve's side of the pole.
    if (!(denominator < 0.0))
        return 0.0f;
    const float q = F32(numerator / denominator);
    const float sg = F32(static_cast<double>(q) / 100.0 + 1.0);
    return std::isfinite(sg) ? sg : 0.0f;
}

float AlcoholAndExtracts(float finalSg, float rawZeiss, float& realExtract, float& originalExtract,
                         const LiveSettings& live)
{
    const double z = F32(static_cast<double>(rawZeiss) - live.zeissWaterReading);
    const double g = F32((static_cast<double>(finalSg) - 1.0) * 100.0);
    realExtract = F32(1.298 * g + 0.251 + 0.1179 * z);
    const float abw = F32(0.323 - 2.774 * g + 0.2691 * z);
    // Checked before the division: its denominator is 0 only for a negative alcohol.
    if (!(abw >= 0.0f) || !std::isfinite(abw)) {
        originalExtract = 0.0f;
        return 0.0f;
    }
    originalExtract = F32((2.0665 * abw + realExtract) * 100.0 / (1.0665 * abw + 100.0));
    return abw;
}

}  // namespace kettrel
