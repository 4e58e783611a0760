#include "model/gravity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kettrel::KETTREL_UNITY_ID {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(RoundToDecimals, RoundsUpOnlyFromPointEightyEightOfTheLastUnit)
{
    struct Case {
        float x;
        uint8_t n;
        float expected;
    };
    const Case cases[] = {
        {1.0458f, 3, 1.045f},     // not round-half-up
        {1.0459f, 3, 1.046f},
        {1.05f, 3, 1.05f},        // 1.04999995 in f32: the nudge carries it back
        {-1.2345f, 2, -1.23f},    // negatives move toward zero
        {-1.2399f, 2, -1.23f},
        {12.38749f, 1, 12.3f},
        {1.23489f, 4, 1.2349f},   // 0.89 of a unit past 1.2348
        {1.234860f, 4, 1.2348f},
        {1.0000049f, 5, 1.00000f},
        {1.0000089f, 5, 1.00001f},
        {0.1234567f, 6, 0.123456f},
        {21474836.0f, 2, 21474836.0f},  // 2147483600: still fits 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToDecimals(c.x, c.n), c.expected) << c.x << " to " << int(c.n);
}

TEST(RoundToDecimals, ReturnsTheInputForOtherDecimalCounts)
{
    for (uint8_t n : {0, 7, 8, 255})
        EXPECT_EQ(RoundToDecimals(1.23456789f, n), 1.23456789f) << int(n);
}

TEST(RoundToDecimals, ReturnsTheInputWhenTheScaledValueDoesNotFit32Bits)
{
    EXPECT_EQ(RoundToDecimals(30000000.0f, 2), 30000000.0f);
    EXPECT_EQ(RoundToDecimals(-30000000.0f, 2), -30000000.0f);
    EXPECT_EQ(RoundToDecimals(kInf, 3), kInf);
    EXPECT_EQ(RoundToDecimals(-kInf, 3), -kInf);
    EXPECT_TRUE(std::isnan(RoundToDecimals(kNaN, 3)));
}

TEST(TruncateTo5Decimals, CutsAfterAddingTheCarry)
{
    EXPECT_EQ(TruncateTo5Decimals(1.049999f), 1.05);  // the added 0.000009 carries it over
    EXPECT_EQ(TruncateTo5Decimals(1.04999f), 1.04999);
    EXPECT_EQ(TruncateTo5Decimals(55.499995f), 55.5);
    EXPECT_EQ(TruncateTo5Decimals(55.50049f), 55.50049);
    EXPECT_EQ(TruncateTo5Decimals(-2.5f), -2.49999);  // toward zero after the carry
    EXPECT_EQ(TruncateTo5Decimals(0.0f), 0.0);
}

TEST(TruncateTo5Decimals, ReturnsTheInputWhenTheScaledValueDoesNotFit32Bits)
{
    EXPECT_EQ(TruncateTo5Decimals(100000.0f), 100000.0);
    EXPECT_EQ(TruncateTo5Decimals(-kInf), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(TruncateTo5Decimals(kNaN)));
}

TEST(SgToPlato, UsesTheLowCubicUpToTheBoundaryAndTheHighCubicAbove)
{
    struct Case {
        float sg;
        float plato;
    };
    const Case cases[] = {
        {1.000f, 0.0f},      // the low cubic gives -0.003: clamped
        {0.990f, 0.0f},
        {1.050f, 12.387f},
        {1.080f, 19.331f},   // the boundary belongs to the low range
        {1.080001f, 19.331f},  // rounded to 1.08000 first
        {1.0801f, 19.353f},  // high cubic
        {1.100f, 23.758f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SgToPlato(c.sg), c.plato) << c.sg;
}

TEST(SgToPlato, NeverGivesLessThanZeroNorANaN)
{
    EXPECT_EQ(SgToPlato(kNaN), 0.0f);
    EXPECT_EQ(SgToPlato(-kInf), 0.0f);
    EXPECT_EQ(SgToPlato(-5.0f), 0.0f);
}

// A grain bill of tonnes in a few gallons works out a gravity of hundreds;
// its degrees are those of the highest gravity a field takes, 171.6, not
// the cubic's billions.
TEST(SgToPlato, AGravityBeyondEveryFieldGivesTheHighestFieldsDegrees)
{
    const float highest = SgToPlato(2.0f);
    EXPECT_NEAR(highest, 171.65f, 0.01f);
    for (const float sg : {2.00001f, 880.0f, 3.4e38f, kInf})
        EXPECT_EQ(SgToPlato(sg), highest) << sg;
}

TEST(PlatoToSg, UsesTheClosedFormUpToTheBoundaryAndTheSolverAbove)
{
    struct Case {
        float plato;
        float sg;
    };
    const Case cases[] = {
        {0.0f, 1.00002f},  // the fit does not pass through 1.000
        {12.387f, 1.05f},
        {19.331f, 1.08f},
        {20.0f, 1.08298f},
        {-1.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatoToSg(c.plato), c.sg) << c.plato;
}

TEST(PlatoToSg, NeverGivesLessThanOneNorANaN)
{
    EXPECT_EQ(PlatoToSg(kNaN), 1.0f);
    EXPECT_EQ(PlatoToSg(-kInf), 1.0f);
    EXPECT_EQ(PlatoToSg(-500.0f), 1.0f);
}

TEST(PlatoToSg, InvertsSgToPlatoAcrossBothRanges)
{
    for (int points = 1; points <= 130; ++points) {
        const float sg = static_cast<float>(1.0 + points / 1000.0);
        EXPECT_NEAR(PlatoToSg(SgToPlato(sg)), sg, 0.00003) << sg;
    }
}

TEST(SolveCubic, FindsTheRealRoot)
{
    EXPECT_NEAR(SolveCubic(0.0, -2.0, 1.0, 0.0, 1.0), 1.0, 1e-12);   // x^3 + x - 2 = 0
    EXPECT_NEAR(SolveCubic(16.0, 0.0, 0.0, 0.0, 2.0), 2.0, 1e-12);   // 2x^3 = 16
    EXPECT_NEAR(SolveCubic(-8.0, 0.0, 0.0, 0.0, 1.0), -2.0, 1e-12);  // negative cube root kept
    // The high-range Plato cubic solved for its own value at 1.1.
    const double x = 1.1;
    const double plato = 112.53669 * x * x * x - 532.38466 * x * x + 980.81714 * x - 560.74186;
    EXPECT_NEAR(SolveCubic(plato, -560.74186, 980.81714, -532.38466, 112.53669), 1.1, 1e-9);
}

TEST(SgToPlatoRaw, IsTheLowCubicWithoutRoundingOrClamping)
{
    EXPECT_NEAR(SgToPlatoRaw(1.0f), -0.003, 1e-6);
    EXPECT_NEAR(SgToPlatoRaw(1.050f), 12.387636, 1e-6);  // SgToPlato cuts this to 12.387
    EXPECT_NEAR(SgToPlatoRaw(1.100f), 23.768892, 1e-6);  // low cubic past 1.08 (SgToPlato: 23.758)
}

TEST(GravitiesEqual, MatchesWithinLessThanOnePoint)
{
    struct Case {
        float a;
        float b;
        bool equal;
    };
    const Case cases[] = {
        {1.0504f, 1.0512f, true},  // 0.8 points apart
        {1.050f, 1.051f, false},   // exactly one point apart
        {1.051f, 1.050f, false},
        {1.037f, 1.037f, true},
        {1.0370f, 1.03794f, true},
        {0.990f, 0.9905f, true},
        {kNaN, 1.050f, false},
        {1.050f, kNaN, false},
        {kInf, kInf, false},
        {1.0e7f, 1.0e7f, false},  // tenths of a point beyond 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(GravitiesEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(FloatsNear, IsTrueBelowPointNinetyNine)
{
    EXPECT_TRUE(FloatsNear(1.0f, 1.98f));
    EXPECT_TRUE(FloatsNear(1.98f, 1.0f));
    EXPECT_FALSE(FloatsNear(1.0f, 1.99f));
    EXPECT_FALSE(FloatsNear(-1.0f, 1.0f));
    EXPECT_FALSE(FloatsNear(kNaN, kNaN));
}

TEST(Nibbles, PackAndMerge)
{
    EXPECT_EQ(PackNibbles(3, 2), 0x23);
    EXPECT_EQ(PackNibbles(0x1F, 0xF2), 0x2F);  // extra bits of either half are dropped
    EXPECT_EQ(MergeNibbles(0x2F, 0x01), 0x21);
    EXPECT_EQ(MergeNibbles(0xA5, 0xFC), 0xAC);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
