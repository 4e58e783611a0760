/*
 * Checks the water-chemistry helpers. They split an alkalinity given as CaCO3 into bicarbonate,
 * carbonate and carbon dioxide, derive calcium and magnesium from hardness, and estimate pH from
 * bicarbonate. WaterPhFromBicarbonate is checked both for what it returns and for what it writes
 * into the record's ph.
 */
#include "model/water_ions.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/numeric.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// Rounds to two decimals, so the expectations pin the printed figure and ignore float noise below
// 0.005.
std::string Shown(float value)
{
    return Format("%0.2f", static_cast<double>(value));
}

TEST(SplitAlkalinityAsCaco3, HundredPpmAtPhSevenIsMostlyBicarbonate)
{
    const AlkalinitySplit split = SplitAlkalinityAsCaco3(7.0f, 100.0f);
    EXPECT_EQ(Shown(split.bicarbonate), "121.89");
    EXPECT_EQ(Shown(split.carbonate), "0.06");
    EXPECT_EQ(Shown(split.carbonDioxide), "26.55");
}

TEST(SplitAlkalinityAsCaco3, LowPhLeavesAllAlkalinityAsBicarbonateAndNoneGivesNothing)
{
    // At low pH, 100 as CaCO3 all becomes bicarbonate: 122.00, a factor of 1.22.
    EXPECT_EQ(Shown(SplitAlkalinityAsCaco3(4.0f, 100.0f).bicarbonate), "122.00");
    // A new profile's pH of 0 hands the calculator the same figure.
    EXPECT_EQ(Shown(SplitAlkalinityAsCaco3(0.0f, 100.0f).bicarbonate), "122.00");
    // Zero alkalinity gives exact zeros in all three parts, not tiny residues.
    const AlkalinitySplit none = SplitAlkalinityAsCaco3(7.0f, 0.0f);
    EXPECT_EQ(none.bicarbonate, 0.0f);
    EXPECT_EQ(none.carbonate, 0.0f);
    EXPECT_EQ(none.carbonDioxide, 0.0f);
}

TEST(HardnessAsCaco3, CalciumAndMagnesiumOfAHundredPpm)
{
    EXPECT_EQ(Shown(CalciumFromHardness(100.0f)), "40.00");
    EXPECT_EQ(Shown(MagnesiumFromHardness(100.0f)), "24.20");
    // No cap applies: 5000 of hardness still gives 0.4 times as much, 2000.00.
    EXPECT_EQ(Shown(CalciumFromHardness(5000.0f)), "2000.00");
    EXPECT_EQ(CalciumFromHardness(0.0f), 0.0f);
}

TEST(WaterPhFromBicarbonate, NoBicarbonateGivesSevenAndStoresIt)
{
    // NaN is treated like zero, and the stale 5.5 is overwritten with 7 in both cases.
    for (const float none : {0.0f, std::numeric_limits<float>::quiet_NaN()}) {
        WaterProfileRecord water;
        water.bicarbonate = none;
        water.ph = 5.5f;
        EXPECT_EQ(WaterPhFromBicarbonate(water), 7.0f);
        EXPECT_EQ(water.ph, 7.0f);
    }
}

TEST(WaterPhFromBicarbonate, RisesWithBicarbonateWithinItsBounds)
{
    struct Case {
        float bicarbonate;
        float near;
    };
    const Case cases[] = {{1.0f, 7.78f}, {10.0f, 8.17f}, {50.0f, 8.30f}, {100.0f, 8.32f}, {2000.0f, 8.35f}};
    float previous = 7.0f;
    for (const Case& c : cases) {
        WaterProfileRecord water;
        water.bicarbonate = c.bicarbonate;
        const float ph = WaterPhFromBicarbonate(water);
        EXPECT_EQ(water.ph, ph);
        EXPECT_NEAR(ph, c.near, 0.01) << c.bicarbonate;
        // Each case must beat the one before, starting from 7, so the curve rises strictly while
        // never passing 8.35, even at 2000.
        EXPECT_GT(ph, previous) << c.bicarbonate;
        EXPECT_LE(ph, 8.35f) << c.bicarbonate;
        previous = ph;
    }
}

TEST(WaterPhFromBicarbonate, NegativeBicarbonateEndsAtSeven)
{
    WaterProfileRecord water;
    water.bicarbonate = -5.0f;
    EXPECT_EQ(WaterPhFromBicarbonate(water), 7.0f);
    EXPECT_EQ(water.ph, 7.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
