/*
 * Evaluates the carbonation formulas unrounded and unlimited; the priming amount subtracts the
 * residual-CO2 curve, so both take the fermentation temperature.
 */
#include "model/carbonation.h"

namespace kettrel {

double ResidualCo2Volumes(double fermentationTempF)
{
    const double t = fermentationTempF;
    return 3.0378 - 0.050062 * t + 0.00026555 * t * t;
}

double PrimingSugarGrams(double beerGallons, double fermentationTempF, double co2Volumes)
{
    // Example: 5 gallons fermented at 68°F hold about 0.86 volumes, so reaching 2.5 volumes needs
    // 15.195 x 5 x 1.64, about 124.5 g.
    return 15.195 * beerGallons * (co2Volumes - ResidualCo2Volumes(fermentationTempF));
}

double ForceCarbonationPsi(double beerTempF, double co2Volumes)
{
    const double t = beerTempF;
    const double v = co2Volumes;
    return -16.699 - 0.0101059 * t + 0.00116512 * t * t + 0.173354 * t * v + 4.24267 * v - 0.0684226 * v * v;
}

}  // namespace kettrel
