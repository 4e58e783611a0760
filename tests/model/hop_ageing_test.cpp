// The alpha acid a hop keeps in storage, the temperature factors and the
// chart's axis ranges.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "base/numeric.h"
#include "model/hop_ageing.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

struct StorageCase {
    const char* what;
    int16_t months;
    float storageFactor;
    float tempC;
    float multiplier;
    const char* shown;  // "%4.2f" of the alpha left from 10 %
};

TEST(HopAlphaAfterStorage, TenPercentHopsAfterStorage)
{
    const StorageCase cases[] = {
        {"6 months at 20 C unsealed", 6, 35.0f, 20.0f, 1.0f, "6.50"},
        {"airtight", 6, 35.0f, 20.0f, 0.75f, "7.24"},
        {"vacuum", 6, 35.0f, 20.0f, 0.5f, "8.06"},
        {"12 months airtight", 12, 35.0f, 20.0f, 0.75f, "5.24"},
        {"at 5 C", 6, 35.0f, 5.0f, 1.0f, "8.06"},
        {"at -10 C", 6, 35.0f, -10.0f, 1.0f, "8.98"},
        {"no months", 0, 35.0f, 20.0f, 1.0f, "10.00"},
        {"factor 100", 6, 100.0f, 20.0f, 1.0f, "0.01"},
        {"factor above 100", 6, 250.0f, 20.0f, 1.0f, "0.01"},
        {"20.9 C is 20 C", 6, 35.0f, 20.9f, 1.0f, "6.50"},
    };
    for (const StorageCase& c : cases) {
        const float left = HopAlphaAfterStorage(10.0f, c.months, c.storageFactor, c.tempC, c.multiplier);
        EXPECT_EQ(Format("%4.2f", left), c.shown) << c.what;
    }
    // 35 C doubles the rate: 10 x 0.65^2 = 4.225 exactly, the half-way point
    // between 4.22 and 4.23.
    EXPECT_NEAR(HopAlphaAfterStorage(10.0f, 6, 35.0f, 35.0f, 1.0f), 4.225f, 2e-6f);
    // Six months unsealed at 20 C leaves 100 % - the storage factor.
    EXPECT_NEAR(HopAlphaAfterStorage(8.0f, 6, 20.0f, 20.0f, 1.0f), 6.4f, 1e-5f);
    // Never negative, whatever the inputs.
    EXPECT_EQ(HopAlphaAfterStorage(-5.0f, 6, 35.0f, 20.0f, 1.0f), 0.0f);
    EXPECT_EQ(HopAlphaAfterStorage(10.0f, 32767, 100.0f, 35.0f, 1.0f), 0.0f);
}

TEST(HopAlphaAfterStorage, TemperatureFactorsByWholeDegreesHeldAtTheEnds)
{
    EXPECT_EQ(HopTemperatureFactor(20.0f), 1.0f);
    EXPECT_EQ(HopTemperatureFactor(20.9f), 1.0f);
    EXPECT_EQ(HopTemperatureFactor(21.0f), 1.0672f);
    EXPECT_EQ(HopTemperatureFactor(5.0f), 0.5f);
    EXPECT_EQ(HopTemperatureFactor(-10.0f), 0.25f);
    EXPECT_EQ(HopTemperatureFactor(-25.0f), 0.125f);
    // Cut toward zero: -0.5 C is 0 C.
    EXPECT_EQ(HopTemperatureFactor(-0.5f), 0.397f);
    EXPECT_EQ(HopTemperatureFactor(-30.0f), 0.099f);
    EXPECT_EQ(HopTemperatureFactor(-40.0f), 0.099f);
    EXPECT_EQ(HopTemperatureFactor(35.0f), 2.0f);
    EXPECT_EQ(HopTemperatureFactor(80.0f), 2.0f);
}

TEST(HopAlphaAfterStorage, PackagingMultipliers)
{
    EXPECT_EQ(HopStorageMultiplier(1), 1.0f);
    EXPECT_EQ(HopStorageMultiplier(2), 0.75f);
    EXPECT_EQ(HopStorageMultiplier(3), 0.5f);
    EXPECT_FALSE(HopStorageMultiplier(0));
    EXPECT_FALSE(HopStorageMultiplier(4));
}

TEST(HopAlphaAfterStorage, ChartRanges)
{
    const std::pair<int32_t, float> months[] = {{0, 12.0f},  {12, 12.0f}, {13, 24.0f}, {30, 36.0f},
                                                {48, 48.0f}, {49, 60.0f}, {60, 60.0f}};
    for (const auto& [age, range] : months)
        EXPECT_EQ(HopMonthRange(age), range) << age;
    EXPECT_EQ(HopAlphaTop(16.9f), 17.0f);
    EXPECT_EQ(HopAlphaTop(17.0f), 18.0f);
    EXPECT_EQ(HopAlphaTop(0.0f), 1.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
