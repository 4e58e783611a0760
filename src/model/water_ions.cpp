/*
 * Turns an alkalinity or a hardness given as calcium carbonate into ion figures, and bisects for
 * the pH at which a water record's bicarbonate balances. The split and hardness functions only
 * compute. WaterPhFromBicarbonate writes its answer into the record's ph as well as returning it,
 * so it needs a record the caller means to change.
 */
#include "model/water_ions.h"

#include <cmath>

namespace kettrel {

namespace {

float F32(double x)
{
    return static_cast<float>(x);
}

}  // namespace

AlkalinitySplit SplitAlkalinityAsCaco3(float ph, float alkalinity)
{
    // r1 and r2 each compare the pH with a fixed exponent. Dividing by d makes the three shares
    // sum to 1. The alkalinity / 50 (100 gives 2) is then scaled by t so that bicarbonate plus
    // twice the carbonate equals it.
    const double r1 = std::pow(10.0, double{ph} - 6.48);
    const double r2 = std::pow(10.0, double{ph} - 10.33);
    const double equivalents = double{alkalinity} / 50.0;
    const double d = 1.0 + r1 + r1 * r2;
    const double carbonDioxideShare = 1.0 / d;
    const double bicarbonateShare = r1 / d;
    const double carbonateShare = r1 * r2 / d;
    const double t = equivalents / (bicarbonateShare + 2.0 * carbonateShare);
    AlkalinitySplit split;
    split.bicarbonate = F32(bicarbonateShare * t * 61.0);
    split.carbonate = F32(carbonateShare * t * 60.0);
    split.carbonDioxide = F32(carbonDioxideShare * t * 44.0);
    return split;
}

float CalciumFromHardness(float hardnessAsCaco3)
{
    return F32(double{hardnessAsCaco3} / 50.0 * 20.0);
}

float MagnesiumFromHardness(float hardnessAsCaco3)
{
    return F32(double{hardnessAsCaco3} / 50.0 * 12.1);
}

float WaterPhFromBicarbonate(WaterProfileRecord& water)
{
    constexpr double kStart = 7.0;
    constexpr double kHighest = 8.35;
    constexpr int kMostEvaluations = 200;
    constexpr double kBalanced = 1e-10;

    // NaN never compares equal to 0, so it needs its own test; it then gets the 7.0 answer at once
    // instead of going through the bisection.
    if (water.bicarbonate == 0.0f || std::isnan(water.bicarbonate)) {
        water.ph = F32(kStart);
        return water.ph;
    }
    // Moles per litre.
    const float c = F32(double{water.bicarbonate} / 61017.1);
    double ph = kStart;
    double low = kStart;
    double high = kHighest;
    // The search runs between 7.0 and 8.35. A surplus of acids (balance >= 0) puts the answer
    // higher, so low moves up to ph and ph moves to the midpoint with high; a deficit moves high
    // down instead. The test against 1e-10 comes after the step, so the pH stored is the next
    // midpoint. Each term is rounded to float as it is formed, so the loop may run all 200
    // evaluations.
    for (int evaluation = 1; evaluation <= kMostEvaluations; ++evaluation) {
        const float a = F32(std::pow(10.0, ph - 6.38));
        const float b = F32(std::pow(10.0, ph - 10.32));
        const float carbonicAcid = F32(double{c} / (1.0 + double{a} + double{a} * double{b}));
        const float bicarbonate = F32(double{a} * double{carbonicAcid});
        const float carbonate = F32(double{b} * double{bicarbonate});
        const float acids = F32(std::pow(10.0, -ph) + double{c});
        const float bases =
            F32(std::pow(10.0, ph - 14.0) + double{bicarbonate} + 2.0 * double{carbonate});
        const double balance = double{acids} - double{bases};
        if (balance >= 0.0) {
            low = ph;
            ph = ph + (high - ph) / 2.0;
        } else {
            high = ph;
            ph = ph - (ph - low) / 2.0;
        }
        if (std::fabs(balance) <= kBalanced)
            break;
    }
    water.ph = F32(ph);
    return water.ph;
}

}  // namespace kettrel
