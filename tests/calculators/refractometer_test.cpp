/*
 * These tests cover the refractometer conversions between raw Brix, Zeiss immersion readings and
 * refractive index, along with true Brix from a wort reading, gravity during fermentation, alcohol
 * and extracts, and the search for the raw reading that hits a target. Every test starts from the
 * fixture's fixed calibration and either changes one setting or checks a round trip. Most results
 * are compared as text at the decimals the windows show, so rounding must match the display as
 * well as the arithmetic.
 */
#include "calculators/refractometer.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/numeric.h"
#include "model/gravity.h"
#include "model/settings.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// Figures are compared as the windows show them.
std::string Shown(float value, int decimals)
{
    // The precision is passed through `*`, so Shown(9.9985f, 2) gives "10.00" while Shown(9.9985f,
    // 4) keeps "9.9985".
    return Format("%.*f", decimals, static_cast<double>(value));
}

// Expected strings below depend on these values. For example, the Zeiss water reading 14.5 is what
// gets subtracted to give net Zeiss, and the factor 1.04 divides wort readings.
LiveSettings DefaultCalibration()
{
    LiveSettings live;
    live.brixFactor = 1.04f;
    live.zeissWaterReading = 14.5f;
    live.brixWaterReading = 0.0f;
    live.riWater = 1.33299f;
    return live;
}

class RefractometerTest : public ::testing::Test {
protected:
    // Each test gets its own copy, so settings changed in one test never reach another.
    LiveSettings live = DefaultCalibration();
};

TEST_F(RefractometerTest, BrixZeissAndIndexConvertIntoOneAnother)
{
    float ri = 0;
    const float zeiss = ZeissFromBrix(10.0f, ri, live);
    EXPECT_EQ(Shown(zeiss, 2), "53.70");
    // The net Zeiss is the reading minus the water reading: 53.70 - 14.5 = 39.20.
    EXPECT_EQ(Shown(zeiss - live.zeissWaterReading, 2), "39.20");
    EXPECT_EQ(Shown(ri, 5), "1.34788");
    EXPECT_EQ(Shown(ZeissFromRi(ri, live), 2), "53.70");

    float riBack = 0;
    const float brix = BrixFromZeiss(53.70f, riBack, live);
    // The round trip through Zeiss is not exact, but the error stays below the shown precision.
    EXPECT_EQ(Shown(brix, 4), "9.9985");
    EXPECT_EQ(Shown(brix, 2), "10.00");
    EXPECT_EQ(Shown(riBack, 5), "1.34788");
    EXPECT_EQ(Shown(BrixFromRiReading(ri, live), 2), "10.00");
}

TEST_F(RefractometerTest, ScalesAgreeToAThousandthOfABrixOverTheWortRange)
{
    // An integer counter gives exact tenths from 0.1 to 30.0, without the drift that adding 0.1f
    // repeatedly would build up.
    for (int tenths = 1; tenths <= 300; ++tenths) {
        const float brix = static_cast<float>(tenths) / 10.0f;
        float ri = 0;
        float riBack = 0;
        const float zeiss = ZeissFromBrix(brix, ri, live);
        // The index path is allowed a looser tolerance than the Zeiss path.
        EXPECT_NEAR(BrixFromZeiss(zeiss, riBack, live), brix, 0.0011) << brix;
        EXPECT_NEAR(BrixFromRiReading(ri, live), brix, 0.002) << brix;
        EXPECT_NEAR(ZeissFromRi(ri, live), zeiss, 0.01) << brix;
    }
}

TEST_F(RefractometerTest, WaterAndTheEdgesOfTheCurves)
{
    // A net Brix below 0.002 reads as water, exactly.
    float ri = 0;
    // A net Brix of 0.001 falls under the 0.002 threshold, so the result is exactly the water
    // reading and the index comes back as riWater.
    EXPECT_EQ(ZeissFromBrix(0.001f, ri, live), 14.5f);
    EXPECT_EQ(ri, 1.33299f);
    EXPECT_EQ(ZeissFromBrix(-3.0f, ri, live), 14.5f);
    EXPECT_EQ(ZeissFromBrix(std::numeric_limits<float>::quiet_NaN(), ri, live), 14.5f);

    // At water's own index the fitted curves are slightly off zero.
    EXPECT_EQ(Shown(ZeissFromRi(1.33299f, live), 2), "14.47");
    // Water's own index maps to a net Brix just below zero, and it is not clamped.
    EXPECT_EQ(Shown(BrixFromRiReading(1.33299f, live), 2), "-0.01");
    EXPECT_EQ(Shown(BrixFromRiReading(1.3331f, live), 2), "0.07");
    // Below it they give water.
    EXPECT_EQ(ZeissFromRi(1.2f, live), 14.5f);
    EXPECT_EQ(BrixFromRiReading(1.2f, live), 0.0f);

    // The Zeiss curve has no guard at water: about +0.0006 Brix.
    const float brix = BrixFromZeiss(14.5f, ri, live);
    // The result is checked against a range rather than a single value, because a net Zeiss of
    // zero still gives a small positive Brix.
    EXPECT_GT(brix, 0.0003f);
    EXPECT_LT(brix, 0.0009f);
    EXPECT_EQ(Shown(ri, 5), "1.33300");
}

TEST_F(RefractometerTest, ZeissBelowTheCurvesDomainReadsAsWaterNotANumber)
{
    // A NaN input, like the far negative readings, comes back as 0 Brix with the index at water.
    for (float raw : {-200.0f, -500.0f, -1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        float ri = 0;
        const float brix = BrixFromZeiss(raw, ri, live);
        EXPECT_EQ(brix, 0.0f) << raw;
        EXPECT_EQ(ri, 1.33299f) << raw;
    }
    // Just inside the domain there is still a (very negative) reading.
    float ri = 0;
    // At -190 the curve still returns a finite value, so the cut-off lies between -190 and -200.
    EXPECT_TRUE(std::isfinite(BrixFromZeiss(-190.0f, ri, live)));
}

TEST_F(RefractometerTest, TrueBrixOfAWortReading)
{
    // True Brix is the reading divided by the factor: 12.48 / 1.04 = 12.000 and 5.00 / 1.04 =
    // 4.808.
    EXPECT_EQ(Shown(TrueBrixFromReading(12.48f, live), 3), "12.000");
    EXPECT_EQ(Shown(TrueBrixFromReading(5.00f, live), 3), "4.808");
    EXPECT_EQ(Shown(BrixReadingFromTrue(12.0f, live), 2), "12.48");
    EXPECT_EQ(Shown(PlatoToSg(TrueBrixFromReading(12.48f, live)), 5), Shown(PlatoToSg(12.0f), 5));

    live.brixWaterReading = 0.5f;
    // The Brix water reading is added after scaling: 12.0 × 1.04 + 0.5 = 12.98.
    EXPECT_EQ(Shown(BrixReadingFromTrue(12.0f, live), 2), "12.98");
    EXPECT_EQ(Shown(TrueBrixFromReading(12.98f, live), 3), "12.000");

    // A zero, negative zero or subnormal factor yields 0 instead of an infinite or huge quotient.
    for (float factor : {0.0f, -0.0f, std::numeric_limits<float>::denorm_min()}) {
        live.brixFactor = factor;
        EXPECT_EQ(TrueBrixFromReading(12.48f, live), 0.0f) << factor;
        EXPECT_EQ(TrueBrixFromReading(0.0f, live), 0.0f) << factor;
    }
}

TEST_F(RefractometerTest, BrixWaterReadingShiftsBrixResultsAndNetInputs)
{
    float ri = 0;
    // These baselines are taken with a Brix water reading of 0, before the shift below.
    const float fromZeiss = BrixFromZeiss(45.5f, ri, live);
    const float fromRi = BrixFromRiReading(1.345f, live);
    const float zeissOf8 = ZeissFromBrix(8.0f, ri, live);
    const float zeissOf7 = ZeissFromBrix(7.0f, ri, live);

    live.brixWaterReading = 1.0f;
    EXPECT_FLOAT_EQ(BrixFromZeiss(45.5f, ri, live), fromZeiss + 1.0f);
    EXPECT_FLOAT_EQ(BrixFromRiReading(1.345f, live), fromRi + 1.0f);
    // The same raw Brix is one degree less sugar now.
    EXPECT_EQ(ZeissFromBrix(8.0f, ri, live), zeissOf7);
    // This confirms the two baselines differ, so the equality above proves the input shift rather
    // than matching by chance.
    EXPECT_LT(zeissOf7, zeissOf8);
}

TEST_F(RefractometerTest, InstrumentWaterReadingsShiftTheirScales)
{
    float ri = 0;
    const float zeiss = ZeissFromBrix(8.0f, ri, live);
    const float index = ri;

    live.zeissWaterReading = 15.0f;
    live.riWater = 1.33309f;
    // Raising the Zeiss water reading by 0.5 and riWater by 0.0001 moves the outputs by the same
    // offsets, and the inverse conversions still recover 8 Brix.
    EXPECT_NEAR(ZeissFromBrix(8.0f, ri, live), zeiss + 0.5f, 1e-4);
    EXPECT_NEAR(ri, index + 0.0001f, 1e-6);
    float riBack = 0;
    EXPECT_NEAR(BrixFromZeiss(zeiss + 0.5f, riBack, live), 8.0f, 0.0011);
    EXPECT_NEAR(BrixFromRiReading(index + 0.0001f, live), 8.0f, 0.002);
}

TEST_F(RefractometerTest, GravityDuringFermentation)
{
    float ri = 0;
    const float zeiss = ZeissFromBrix(8.0f, ri, live);
    EXPECT_EQ(Shown(zeiss, 2), "45.50");
    // The first argument is the original extract in Plato, and the second is the current Zeiss
    // reading of 45.50 (8 Brix).
    EXPECT_EQ(Shown(FermentingSgFromZeiss(12.0f, zeiss, live), 5), "1.02133");
}

TEST_F(RefractometerTest, GravityAtOrBeyondThePoleOfTheCurveIsNoGravity)
{
    // The curve's pole lies near 149.89 degrees Plato.
    for (float plato : {149.9f, 150.0f, 300.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(FermentingSgFromZeiss(plato, 45.5f, live), 0.0f) << plato;
    // At 100 Plato, below the pole, the result is an ordinary finite gravity.
    EXPECT_TRUE(std::isfinite(FermentingSgFromZeiss(100.0f, 45.5f, live)));
}

TEST_F(RefractometerTest, AlcoholAndExtractsOfFinishedBeer)
{
    float ri = 0;
    const float zeiss = ZeissFromBrix(8.0f, ri, live);
    float real = 0;
    float original = 0;
    // Alcohol by weight is the return value, while real and original extract come back through the
    // reference arguments.
    const float abw = AlcoholAndExtracts(1.012f, zeiss, real, original, live);
    EXPECT_EQ(Shown(abw, 2), "5.34");
    EXPECT_EQ(Shown(real, 3), "5.463");
    EXPECT_EQ(Shown(original, 3), "15.603");
}

TEST_F(RefractometerTest, NegativeAlcoholGivesNoneAndNoOriginalExtract)
{
    float ri = 0;
    const float zeiss = ZeissFromBrix(2.0f, ri, live);
    // The -1 starting values show that the call overwrites both outputs, even when it returns 0.
    float real = -1;
    float original = -1;
    // A heavy final gravity with a thin reading.
    EXPECT_EQ(AlcoholAndExtracts(1.030f, zeiss, real, original, live), 0.0f);
    EXPECT_EQ(original, 0.0f);
    EXPECT_EQ(Shown(real, 3), "5.027");  // 1.298 x 3 + 0.251 + 0.1179 x net Zeiss
}

// --- reading search ----------------------------------------------------------

TEST_F(RefractometerTest, SearchSettlesOnTheReadingNearestTheTarget)
{
    std::vector<float> calls;
    // Each raw Brix the search tries is recorded, so the tests can check its order and count.
    const auto identity = [&](float rawBrix) {
        calls.push_back(rawBrix);
        return rawBrix;
    };
    const float found = RefractReadingSearch(5.0f, 0.0f, identity);
    EXPECT_NEAR(found, 5.0f, 0.0011);
    EXPECT_EQ(calls.back(), found);  // the caller's values belong to the result
    // The search's first try is its starting reading.
    EXPECT_EQ(calls.front(), 0.0f);
    EXPECT_LT(calls.size(), 5100u);

    // It starts from the Brix water reading.
    calls.clear();
    // Starting one Brix closer to the target lowers the allowed call count by 1000.
    EXPECT_NEAR(RefractReadingSearch(5.0f, 1.0f, identity), 5.0f, 0.0011);
    EXPECT_EQ(calls.front(), 1.0f);
    EXPECT_LT(calls.size(), 4100u);
}

TEST_F(RefractometerTest, SearchFindsTheReadingOfASessionsGravities)
{
    // The reading of a beer from 1.060 that finished at 1.012.
    const float finalSg = PlatoToSg(SgToPlato(1.012f));
    const float target = SgToPlato(1.060f);
    float originalExtract = 0;
    float zeiss = 0;
    // The lambda keeps the Zeiss reading and original extract from its most recent call, which the
    // final check ties to the found reading.
    const float found = RefractReadingSearch(target, live.brixWaterReading, [&](float rawBrix) {
        float ri = 0;
        float real = 0;
        zeiss = ZeissFromBrix(rawBrix, ri, live);
        AlcoholAndExtracts(finalSg, zeiss, real, originalExtract, live);
        return originalExtract;
    });
    // A result other than 8 shows the search did not end on its fallback.
    EXPECT_NE(found, 8.0f);
    EXPECT_LE(std::fabs(originalExtract - target), 0.005f);
    float ri = 0;
    EXPECT_EQ(zeiss, ZeissFromBrix(found, ri, live));
}

TEST_F(RefractometerTest, UnmeetableTargetEndsAtRawBrixEight)
{
    int calls = 0;
    float last = 0;
    // No raw Brix reaching upward from 0.5 maps to -50 under the identity function, so the search
    // cannot meet the target.
    const float found = RefractReadingSearch(-50.0f, 0.5f, [&](float rawBrix) {
        ++calls;
        last = rawBrix;
        return rawBrix;
    });
    EXPECT_EQ(found, 8.0f);
    EXPECT_EQ(last, 8.0f);
    // The search uses up its full number of tries, then returns raw Brix 8 as its last call.
    EXPECT_EQ(calls, 100001);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
