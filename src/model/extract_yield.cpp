/*
 * Converts between an ingredient's extract potential, its gravity points and its percent yield
 * against sucrose's points per pound per gallon, and between as-is and dry-basis yields. The
 * conversions work in double and cap the yields they take or return at 100. The only exception is
 * RecomputeMaltYields' branch for a malt with no yields yet. RecomputeMaltYields uses
 * ExtractYieldPercent to bring a loaded malt's fine and coarse yields back in line with its
 * potential.
 */
#include "model/extract_yield.h"

#include <cmath>

#include "base/finite_float.h"
#include "model/grain_bill.h"
#include "model/ingredient_records.h"

namespace kettrel {

namespace {

constexpr double kSucrosePoints = SucrosePointsPerLbGal;

}  // namespace

bool IsMashed(uint8_t maltType, uint8_t mustMash)
{
    // A grain is always mashed, an "other" ingredient only when mustMash is nonzero, and every
    // other malt type never.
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
    // The points pass through float before the division, so the yield is taken from the
    // float-rounded points; it is then their share of sucrose's points, capped at 100.
    const float points = static_cast<float>((static_cast<double>(potential) - 1.0) * 1000.0);
    const double yield = static_cast<double>(points) / kSucrosePoints * 100.0;
    return yield > 100.0 ? 100.0f : static_cast<float>(yield);
}

float AsIsToDryBasis(float yieldPercent, float moisturePercent)
{
    // Example: an as-is yield of 76 at 5 percent moisture gives 76 x 100 / 95 = 80 dry basis.
    const double dryMatter = 100.0 - static_cast<double>(moisturePercent);
    if (dryMatter == 0.0)
        return 0.0f;
    const double yield = static_cast<double>(yieldPercent) * 100.0 / dryMatter;
    return yield > 100.0 ? 100.0f : static_cast<float>(yield);
}

float DryBasisToAsIs(float yieldPercent, float moisturePercent)
{
    // The reverse of AsIsToDryBasis: 80 dry basis at 5 percent moisture gives 80 / 100 x 95 = 76.
    // It only multiplies, so no moisture needs a guard.
    const double yield = static_cast<double>(yieldPercent) / 100.0 * (100.0 - static_cast<double>(moisturePercent));
    return yield > 100.0 ? 100.0f : static_cast<float>(yield);
}

void RecomputeMaltYields(MaltRecord& malt)
{
    // A coarse yield of exactly 0 marks a malt whose yields were never set.
    if (malt.coarseGrindYield == 0.0f) {
        malt.moisture = 4.0f;
        // Deliberately not capped at 100: a malt without yields gets the
        // plain share of sucrose's points.
        const double fine = (static_cast<double>(malt.potential) - 1.0) * 1000.0 /
                            static_cast<double>(SucrosePointsPerLbGal) * 100.0;
        // A potential from a damaged file can be anything: no infinities.
        malt.fineGrindYield = F32OrZero(fine);
        malt.coarseGrindYield = F32OrZero(static_cast<double>(malt.fineGrindYield) - 1.5);
        return;
    }
    // The gap is taken before the fine yield is overwritten. Example: fine 80 and coarse 78.5 give
    // 1.5, so a new fine yield of 79 makes the coarse yield 77.5.
    const double difference =
        std::fabs(static_cast<double>(malt.fineGrindYield) - static_cast<double>(malt.coarseGrindYield));
    malt.fineGrindYield = ExtractYieldPercent(malt.potential);
    malt.coarseGrindYield = F32OrZero(static_cast<double>(malt.fineGrindYield) - difference);
}

}  // namespace kettrel
