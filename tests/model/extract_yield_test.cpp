/*
 * Checks the conversion between gravity potential and percent yield, where 46.21 points is 100 %
 * and results are capped there, plus the moisture correction and which malt types count as mashed.
 */
#include "model/extract_yield.h"

#include <gtest/gtest.h>

#include "model/ingredient_records.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(ExtractYield, PotentialAndPercentYieldConvertBothWaysAndCapAtSucrose)
{
    EXPECT_NEAR(ExtractYieldPercent(1.037f), 80.07f, 0.001f);  // 37 / 46.21
    EXPECT_EQ(ExtractYieldPercent(1.0f), 0.0f);
    EXPECT_EQ(ExtractYieldPercent(0.98f), 0.0f);
    EXPECT_EQ(ExtractYieldPercent(1.050f), 100.0f);  // 50 points exceed a pound of sucrose

    // 80 % of 46.21 points is 36.968, so 1.036968; 120 % is capped at 100 %, so 1.04621.
    EXPECT_FLOAT_EQ(YieldPercentToPotential(80.0f), 1.036968f);
    EXPECT_FLOAT_EQ(YieldPercentToPotential(120.0f), 1.04621f);
    EXPECT_FLOAT_EQ(YieldPercentToPoints(50.0f), 23.105f);
    EXPECT_FLOAT_EQ(YieldPercentToPoints(150.0f), 46.21f);
}

TEST(ExtractYield, MoistureCorrectionIsCappedAndSafeForWaterOnly)
{
    // 76.8 / (1 - 0.04) = 80; the reverse multiplies by 0.96.
    EXPECT_NEAR(AsIsToDryBasis(76.8f, 4.0f), 80.0f, 1e-4f);
    EXPECT_NEAR(DryBasisToAsIs(80.0f, 4.0f), 76.8f, 1e-4f);
    // 99 / 0.90 = 110, capped at 100.
    EXPECT_EQ(AsIsToDryBasis(99.0f, 10.0f), 100.0f);
    // A damaged record claiming 100 % moisture has no dry basis: no infinity or NaN.
    EXPECT_EQ(AsIsToDryBasis(50.0f, 100.0f), 0.0f);
    EXPECT_EQ(AsIsToDryBasis(0.0f, 100.0f), 0.0f);
    EXPECT_EQ(DryBasisToAsIs(80.0f, 100.0f), 0.0f);
}

TEST(ExtractYield, OnlyGrainsAndMustMashOthersAreMashed)
{
    // Grains are mashed whatever the flag; Other only with flag 1.
    EXPECT_TRUE(IsMashed(kMaltTypeGrain, 0));
    EXPECT_TRUE(IsMashed(kMaltTypeGrain, 1));
    EXPECT_TRUE(IsMashed(kMaltTypeOther, 1));
    EXPECT_FALSE(IsMashed(kMaltTypeOther, 0));
    EXPECT_FALSE(IsMashed(kMaltTypeExtract, 1));  // for extracts the byte means liquid
    EXPECT_FALSE(IsMashed(kMaltTypeSugar, 1));
    EXPECT_FALSE(IsMashed(0, 1));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
