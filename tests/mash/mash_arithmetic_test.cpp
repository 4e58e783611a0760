#include "mash/mash_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "mash/mash_test_support.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

using testing::MashSettings;

// A stored amount that is no result must be a plain +0, never -0 (shown as
// "-0.00"), an infinity or a NaN.
void ExpectPlainZero(float value, const char* what)
{
    EXPECT_EQ(value, 0.0f) << what;
    EXPECT_FALSE(std::signbit(value)) << what;
}

TEST(StrikeTemperature, FollowsTheRuleWithItsTwoTruncations)
{
    struct Case {
        const char* what;
        int32_t startF, grainF;
        float ratio, thermalMass;
        std::optional<int32_t> strike;
    };
    const Case cases[] = {
        // 0.16 x 84 + 154 = 167.44
        {"10 lb in 12.5 qt", 154, 70, 1.25f, 0.0f, 167},
        // Applied to the truncated 167: 183.7. On 167.44 it would give 184.
        {"thermal mass 0.5", 154, 70, 1.25f, 0.5f, 183},
        {"negative thermal mass lowers it", 154, 70, 1.25f, -0.5f, 150},
        // 0.2 x -100 + 100 = 80; a cooler result truncates toward zero.
        {"grain hotter than the rest", 100, 200, 1.0f, 0.0f, 80},
        {"grain temperature at the rest", 152, 152, 1.5f, 0.0f, 152},
        // Only what the mash temperature fields take, 0 to 221 F: 167 x 1.324
        // is 221.1; 167 x 1.4 = 233.8 and 2 x -100 + 100 are no strike.
        {"the hottest a field takes", 154, 70, 1.25f, 1.62f, 221},
        {"hotter than a field takes", 154, 70, 1.25f, 2.0f, std::nullopt},
        {"below 0 F", 100, 200, 0.1f, 0.0f, std::nullopt},
        // No grain: the ratio is infinite and the water is the rest.
        {"infinite ratio", 152, 70, kInf, 0.0f, 152},
        // No water: no strike temperature rather than a division by zero.
        {"ratio 0", 154, 70, 0.0f, 0.0f, std::nullopt},
        {"ratio 0 with thermal mass", 154, 70, 0.0f, 0.5f, std::nullopt},
        {"ratio not a number", 154, 70, kNaN, 0.0f, std::nullopt},
        {"thermal mass not a number", 154, 70, 1.25f, kNaN, std::nullopt},
        {"out of range", kIntMax, kIntMin, 1e-6f, 0.0f, std::nullopt},
        {"thermal mass out of range", 154, 70, 1.25f, 1e30f, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrikeTemperature(c.startF, c.grainF, c.ratio, c.thermalMass), c.strike) << c.what;
}

TEST(InfusionAmount, QuartsToReachTheTarget)
{
    // 18 x (2 + 10) / 78
    EXPECT_FLOAT_EQ(InfusionAmount(10.0f, 10.0f, 104, 122, 200), 2.7692308f);
    // 14 x (2 + 12.5) / 32, exact in binary
    EXPECT_EQ(InfusionAmount(10.0f, 12.5f, 154, 168, 200), 6.34375f);
    // Without grain only the water is heated: 20 x 10 / 40
    EXPECT_EQ(InfusionAmount(0.0f, 10.0f, 130, 150, 190), 5.0f);
}

TEST(InfusionAmount, NoInfusionIsAPlainZero)
{
    struct Case {
        const char* what;
        float grain, water;
        int32_t from, to, infusion;
    };
    const Case cases[] = {
        {"water at the target", 10, 10, 122, 152, 152},
        {"water cooler than the target", 10, 10, 122, 152, 140},
        {"target below the start", 10, 10, 152, 122, 200},
        {"no rise, water cooler: 0 over a negative divisor", 10, 10, 150, 150, 140},
        {"no grain and no water", 0, 0, 122, 152, 200},
        {"water not a number", 10, kNaN, 122, 152, 200},
        {"result beyond the float range", 3e38f, 3e38f, 0, 100, 101},
        // 16777219 and 16777220 are one apart but the same float.
        {"divisor 0 only as floats", 10, 10, 0, 16777219, 16777220},
    };
    for (const Case& c : cases)
        ExpectPlainZero(InfusionAmount(c.grain, c.water, c.from, c.to, c.infusion), c.what);
}

TEST(DecoctionAmount, QuartsOfMashToPull)
{
    const LiveSettings live = MashSettings();
    // c = 0.4, k = 1 / 1.315, e = k x 2.07, D = 90 x (0.4k + e),
    // numerator 27 x (4 + 25.0071): 4.63 quarts.
    EXPECT_NEAR(DecoctionAmount(122, 149, 10, 3, 212, 1.0f, live), 4.63292f, 1e-5);
    // Thickness 0 takes the whole mash's 12 qt / 10 lb.
    EXPECT_NEAR(DecoctionAmount(122, 149, 10, 3, 212, 0.0f, live), DecoctionAmount(122, 149, 10, 3, 212, 1.2f, live),
                1e-6);
    // Not clamped: boiled mash cooler than the mash gives a negative pull.
    EXPECT_LT(DecoctionAmount(122, 149, 10, 3, 100, 1.0f, live), 0.0f);
    // The heat capacity comes from the settings.
    LiveSettings heavier = live;
    heavier.grainHeatCapacity = 0.5f;
    EXPECT_NE(DecoctionAmount(122, 149, 10, 3, 212, 1.0f, heavier), DecoctionAmount(122, 149, 10, 3, 212, 1.0f, live));
}

TEST(DecoctionAmount, ZeroOrUndefinedDivisorGivesZero)
{
    const LiveSettings live = MashSettings();
    struct Case {
        const char* what;
        float from, to, grain, waterGal, decoction, thickness;
    };
    const Case cases[] = {
        // Infinite ratio, k = 0, e = 0 x inf: the divisor is not a number.
        {"no grain, some water, thickness 0", 122, 149, 0, 3, 212, 0.0f},
        {"no grain, no water, thickness 0", 122, 149, 0, 0, 212, 0.0f},
        {"decoction at the start temperature", 122, 149, 10, 3, 122, 1.0f},
        {"no rise", 149, 149, 10, 3, 212, 1.0f},
        {"no rise, decoction cooler", 149, 149, 10, 3, 100, 1.0f},
        {"water not a number", 122, 149, 10, kNaN, 212, 1.0f},
        {"result beyond the float range", -3e38f, 3e38f, 3e38f, 3e38f, -3e38f + 1e32f, 1.0f},
    };
    for (const Case& c : cases)
        ExpectPlainZero(DecoctionAmount(c.from, c.to, c.grain, c.waterGal, c.decoction, c.thickness, live), c.what);
    // The editors never make a thickness near -0.315; if one arrives the
    // figure is meaningless but finite.
    EXPECT_TRUE(std::isfinite(DecoctionAmount(122, 149, 10, 3, 212, -0.315f, live)));
}

TEST(MashVolume, WaterPlusTheGrainsShare)
{
    const LiveSettings live = MashSettings();
    // (12.5 + 0.32 x 10) / 4
    EXPECT_FLOAT_EQ(MashVolume(10.0f, 12.5f, live), 3.925f);
    LiveSettings bulky = live;
    bulky.mashVolumeFactor = 1.5f;
    EXPECT_FLOAT_EQ(MashVolume(10.0f, 12.5f, bulky), 4.375f);

    ExpectPlainZero(MashVolume(0.0f, 12.5f, live), "no grain");
    ExpectPlainZero(MashVolume(10.0f, 0.0f, live), "no water");
    ExpectPlainZero(MashVolume(10.0f, -20.0f, live), "a negative volume");
    ExpectPlainZero(MashVolume(kNaN, 12.5f, live), "grain not a number");
    ExpectPlainZero(MashVolume(1e-45f, 3e38f, live), "beyond the float range");
}

TEST(MashWaterAndRatio, DerivedFromEachOther)
{
    EXPECT_EQ(WaterFromRatio(10.0f, 1.25f), 12.5f);
    // The metric set-up's factors leave about 1.0012 x the US figure.
    EXPECT_NEAR(WaterFromRatioMetricSetup(10.0f, 1.0f), 10.01214f, 1e-5);
    EXPECT_NEAR(WaterFromLitresPerKg(10.0f, 2.5f), 11.98312f, 1e-5);

    EXPECT_EQ(RatioFromWater(12.5f, 10.0f), 1.25f);
    EXPECT_EQ(RatioFromWater(0.0f, 10.0f), 0.0f);
    EXPECT_EQ(RatioFromWater(12.5f, 0.0f), 0.0f);
    EXPECT_EQ(RatioFromWater(12.5f, -1.0f), 0.0f);
    EXPECT_EQ(RatioFromWater(3e38f, 1e-45f), 0.0f);  // no infinity

    EXPECT_NEAR(LitresPerKgFromWater(12.0f, 10.0f), 2.50351f, 1e-5);
    EXPECT_EQ(LitresPerKgFromWater(12.0f, 0.0f), 0.0f);
    EXPECT_EQ(LitresPerKgFromWater(3e38f, 1e-45f), 0.0f);
}

// The water a mash window opens with for a remembered ratio: the schedule's
// own when the ratio is its own, even where grain x ratio rounds off it;
// else grain x ratio exactly, in every unit system, even for a water only a
// little off the ratio's.
TEST(MashWaterAndRatio, TheWaterAtOpeningFollowsTheRatioAsUsQuartsDo)
{
    struct Case {
        const char* what;
        float grain, ratio, water, opened;
    };
    const Case cases[] = {
        {"the ratio is the water's own", 10.0f, 1.25f, 12.5f, 12.5f},
        {"the water's own ratio, which grain x ratio rounds off", 11.0f, RatioFromWater(13.0f, 11.0f), 13.0f, 13.0f},
        {"the grain raised", 12.0f, 1.25f, 12.5f, 15.0f},
        {"a water close to the ratio's", 10.4f, 1.25f, 12.5f, 13.0f},
        {"the grain lowered, close too", 9.6f, 1.25f, 12.5f, 12.0f},
        {"no water yet", 10.0f, 1.0f, 0.0f, 10.0f},
        {"no grain", 0.0f, 1.25f, 12.5f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaterFromRatioAtOpening(c.grain, c.ratio, c.water), c.opened) << c.what;
}

TEST(MashTemperatures, CelsiusEntryAndDisplay)
{
    struct Entry {
        float celsius;
        int32_t stepEditorF, designerF;
    };
    const Entry entries[] = {
        {65.0f, 149, 149},
        {66.0f, 150, 150},  // 150.8
        {-17.0f, 1, 1},     // 1.4, toward zero
        {-40.0f, 0, 0},     // below 0 is stored as 0
        {kNaN, 0, 0},
        {1e30f, kIntMax, kIntMax},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(CelsiusEntryToFahrenheit(e.celsius), e.stepEditorF) << e.celsius;
        EXPECT_EQ(DesignerCelsiusEntryToFahrenheit(e.celsius), e.designerF) << e.celsius;
    }

    struct Shown {
        int32_t fahrenheit, celsius;
    };
    const Shown shown[] = {{152, 67}, {149, 65}, {212, 100}, {80, 27}, {32, 0}, {28, -1}, {0, -17}};
    for (const Shown& s : shown)
        EXPECT_EQ(FahrenheitToMashCelsius(s.fahrenheit), s.celsius) << s.fahrenheit;
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
