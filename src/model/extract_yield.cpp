#include "model/extract_yield.h"

#include "model/grain_bill.h"
#include "model/ingredient_records.h"

namespace kettrel {

namespace {

constexpr double kSucrosePoints = SucrosePointsPerLbGal;

}  // namespace

bool IsMashed(uint8_t maltType, uint8_t mustMash)
{
    return maltType == kMaltTypeGrain || (maltType == kMaltTypeOther && mustMash != 0);
}

float YieldPercentToPotential(float yieldPercent)
{
    const double y = yieldPercent > 100.0f ? 100.0 : static_cast<double>(yieldPercent);
    return static_cast<float>(y / 100.0 * kSucrosePoints / 1000.0 + 1.0);
}

float YieldPercentToPoints(float yieldPercent)
{
    const double y = yieldPercent > 100.0f ? 100.0 : static_cast<double>(yieldPercent);
    return static_cast<float>(y / 100.0 * kSucrosePoints);
}

float ExtractYieldPercent(float potential)
{
    // Also refuses a NaN potential.
    if (!(potential > 1.0f))
        return 0.0f;
    const float points = static_cast<float>((static_cast<double>(potential) - 1.0) * 1000.0);
    const double yield = static_cast<double>(points) / kSucrosePoints * 100.0;
    return yield > 100.0 ? 100.0f : static_cast<float>(yield);
}

float AsIsToDryBasis(float yieldPercent, float moisturePercent)
{
    const double dryMatter = 100.0 - static_cast<double>(moisturePercent);
    if (dryMatter == 0.0)
        return 0.0f;
    const double yield = static_cast<double>(yieldPercent) * 100.0 / dryMatter;
    return yield > 100.0 ? 100.0f : static_cast<float>(yield);
}

float DryBasisToAsIs(float yieldPercent, float moisturePercent)
{
    const double yield = static_cast<double>(yieldPercent) / 100.0 * (100.0 - static_cast<double>(moisturePercent));
    return yield > 100.0 ? 100.0f : static_cast<float>(yield);
}

}  // namespace kettrel
