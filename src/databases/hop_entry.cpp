#include "databases/hop_entry.h"

#include <cmath>

#include "base/finite_float.h"
#include "model/ingredient_records.h"

namespace kettrel {

float AlphaCutToHundredths(float alpha)
{
    const double hundredths = std::trunc((static_cast<double>(alpha) + 0.0009) * 100.0);
    return F32OrZero(hundredths / 100.0);
}

std::optional<float> FactorOfViability(uint8_t viability)
{
    switch (viability) {
    case kHopViabilityGood: return 15.0f;
    case kHopViabilityAverage: return 25.0f;
    case kHopViabilityPoor: return 50.0f;
    default: return std::nullopt;
    }
}

uint8_t ViabilityOfTypedFactor(float factor)
{
    if (factor >= 50.0f)
        return kHopViabilityPoor;
    if (factor >= 25.0f)
        return kHopViabilityAverage;
    return kHopViabilityGood;
}

std::optional<uint8_t> ViabilityAfterFactorStep(float before, float after)
{
    if (before < 50.0f && after >= 50.0f)
        return kHopViabilityPoor;
    if (before < 25.0f && before > 15.0f && after >= 25.0f)
        return kHopViabilityAverage;
    if (before < 15.0f && after >= 15.0f)
        return kHopViabilityGood;
    if (before >= 50.0f && after < 50.0f)
        return kHopViabilityAverage;
    if (before >= 25.0f && before < 50.0f && after < 25.0f)
        return kHopViabilityGood;
    return std::nullopt;
}

}  // namespace kettrel
