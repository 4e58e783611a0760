#include "databases/hop_entry.h"

#include <gtest/gtest.h>

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(HopEntry, AlphaIsCutDownToHundredths)
{
    struct Case {
        float typed;
        float stored;
    };
    const Case cases[] = {
        {5.555f, 5.55f}, {5.999f, 5.99f}, {6.0f, 6.0f}, {5.9999998f, 6.0f}, {0.0f, 0.0f}, {100.0f, 100.0f},
        {12.3456f, 12.34f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlphaCutToHundredths(c.typed), c.stored) << c.typed;
}

TEST(HopEntry, ViabilityAndFactorFollowEachOther)
{
    EXPECT_EQ(FactorOfViability(kHopViabilityGood), 15.0f);
    EXPECT_EQ(FactorOfViability(kHopViabilityAverage), 25.0f);
    EXPECT_EQ(FactorOfViability(kHopViabilityPoor), 50.0f);
    EXPECT_FALSE(FactorOfViability(0));
    EXPECT_FALSE(FactorOfViability(4));

    struct Typed {
        float factor;
        uint8_t viability;
    };
    const Typed typed[] = {{0.0f, kHopViabilityGood},     {24.99f, kHopViabilityGood},
                           {25.0f, kHopViabilityAverage}, {49.99f, kHopViabilityAverage},
                           {50.0f, kHopViabilityPoor},    {100.0f, kHopViabilityPoor}};
    for (const Typed& t : typed)
        EXPECT_EQ(ViabilityOfTypedFactor(t.factor), t.viability) << t.factor;
}

TEST(HopEntry, SteppingTheFactorChangesTheViabilityOnlyAcrossAThreshold)
{
    constexpr uint8_t kStays = 0;
    struct Case {
        float before;
        float after;
        uint8_t viability;
    };
    const Case cases[] = {
        {49.0f, 50.0f, kHopViabilityPoor},    {50.0f, 49.0f, kHopViabilityAverage},
        {25.0f, 24.0f, kHopViabilityGood},    {14.0f, 15.0f, kHopViabilityGood},
        {15.0f, 14.0f, kStays},               {24.0f, 25.0f, kHopViabilityAverage},
        {15.0f, 16.0f, kStays},               {16.0f, 17.0f, kStays},
        {51.0f, 52.0f, kStays},               {26.0f, 27.0f, kStays},
        {15.0f, 25.0f, kStays},  // the Average rule wants a start above 15
        {10.0f, 60.0f, kHopViabilityPoor},    {60.0f, 10.0f, kHopViabilityAverage},
    };
    for (const Case& c : cases) {
        const std::optional<uint8_t> v = ViabilityAfterFactorStep(c.before, c.after);
        EXPECT_EQ(v.value_or(kStays), c.viability) << c.before << " -> " << c.after;
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
