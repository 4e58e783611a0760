// The carbonation arithmetic the calculator and the session's bottling page
// share: residual carbon dioxide, priming sugar and force pressure.

#include "model/carbonation.h"

#include <gtest/gtest.h>

namespace kettrel {
namespace {

TEST(Carbonation, ResidualCarbonDioxideFallsWithTheFermentationTemperature)
{
    // 3.0378 - 3.404216 + 1.2279032.
    EXPECT_NEAR(ResidualCo2Volumes(68.0), 0.8614872, 1e-9);
    EXPECT_NEAR(ResidualCo2Volumes(0.0), 3.0378, 1e-12);
    EXPECT_GT(ResidualCo2Volumes(50.0), ResidualCo2Volumes(75.0));
}

TEST(Carbonation, PrimingSugarAndForcePressure)
{
    const struct {
        double gallons, fermentationF, volumes, forceF;
        double grams, psi;
    } cases[] = {
        // 15.195 x 5 x 1.6385128; the pressure 13.31 psi.
        {5.0, 68.0, 2.5, 42.0, 124.48601, 13.31303},
        // Twice the beer takes twice the sugar, at the same pressure.
        {10.0, 68.0, 2.5, 42.0, 248.97202, 13.31303},
        // Below the residual level the amount is negative, not limited.
        {5.0, 68.0, 0.5, 42.0, -27.46399, -9.32351},
        // No beer, no sugar.
        {0.0, 68.0, 2.5, 0.0, 0.0, -6.51997},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(PrimingSugarGrams(c.gallons, c.fermentationF, c.volumes), c.grams, 1e-4) << c.gallons;
        EXPECT_NEAR(ForceCarbonationPsi(c.forceF, c.volumes), c.psi, 1e-4) << c.forceF;
    }
    EXPECT_NEAR(ForceCarbonationPsi(42.0, 2.5) * kKilopascalsPerPsi, 91.7907, 1e-4);
}

}  // namespace
}  // namespace kettrel
