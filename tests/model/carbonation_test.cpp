// The carbonation arithmetic the calculator and the session's bottling page
// share: residual carbon dioxide, priming sugar and force pressure.

#include "model/carbonation.h"

#include <gtest/gtest.h>

namespace kettrel::KETTREL_UNITY_ID {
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
    // Residual carbon dioxide at 68 F: 0.8614872 volumes (above). Force
    // pressure at 42 F: -16.699 - 0.0101059 x 42 + 0.00116512 x 42^2
    // = -16.699 - 0.4244478 + 2.05527168 = -15.06817612, then
    // + 0.173354 x 42 x V + 4.24267 x V - 0.0684226 x V^2.
    const struct {
        double gallons, fermentationF, volumes, forceF;
        double grams, psi;
    } cases[] = {
        // 15.195 x 5 x (2.5 - 0.8614872) = 124.48601 g;
        // -15.06817612 + 18.20217 + 10.606675 - 0.42764125 = 13.31303 psi.
        {5.0, 68.0, 2.5, 42.0, 124.48601, 13.31303},
        // Twice the beer takes twice the sugar, at the same pressure.
        {10.0, 68.0, 2.5, 42.0, 248.97202, 13.31303},
        // Below the residual level the amount is negative, not limited:
        // 15.195 x 5 x (0.5 - 0.8614872) = -27.46399 g;
        // -15.06817612 + 3.640434 + 2.121335 - 0.01710565 = -9.32351 psi.
        {5.0, 68.0, 0.5, 42.0, -27.46399, -9.32351},
        // No beer, no sugar; at 0 F only the level's terms are left:
        // -16.699 + 10.606675 - 0.42764125 = -6.51997 psi.
        {0.0, 68.0, 2.5, 0.0, 0.0, -6.51997},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(PrimingSugarGrams(c.gallons, c.fermentationF, c.volumes), c.grams, 1e-4) << c.gallons;
        EXPECT_NEAR(ForceCarbonationPsi(c.forceF, c.volumes), c.psi, 1e-4) << c.forceF;
    }
    // 13.31303 psi x 6.8948 = 91.7907 kPa.
    EXPECT_NEAR(13.31303 * kKilopascalsPerPsi, 91.7907, 1e-4);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
