#include "databases/hop_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "support/byte_layout.h"

namespace kettrel {
namespace {

using testing::TextField;

EntryFieldText Untouched(std::string shown)
{
    return {shown, shown};
}

EntryFieldText Typed(std::string shown, std::string text)
{
    return {std::move(text), std::move(shown)};
}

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

TEST(HopEntry, OkCutsANewAlphaAndKeepsWhatWasLeftAlone)
{
    HopRecord hop;
    hop.alpha = 5.555f;  // three decimals, as an imported record may have
    hop.beta = 4.125f;
    hop.storageFactor = 33.333f;
    hop.name = TextField<55>("Saaz", 'z');

    HopEntryTexts untouched;
    untouched.alpha = Untouched("5.55");
    untouched.beta = Untouched("4.13");
    untouched.factor = Untouched("33.33");
    untouched.name = Untouched("Saaz");
    HopRecord kept = hop;
    StoreHopEntry(untouched, kept);
    EXPECT_EQ(kept.alpha, 5.555f);
    EXPECT_EQ(kept.beta, 4.125f);
    EXPECT_EQ(kept.storageFactor, 33.333f);
    EXPECT_EQ(kept.name, hop.name);

    HopEntryTexts stepped = untouched;
    stepped.alpha = Untouched("5.80");
    stepped.alphaStepped = true;
    HopRecord spun = hop;
    spun.alpha = 5.805f;  // the arrows stored it at once
    StoreHopEntry(stepped, spun);
    EXPECT_EQ(spun.alpha, 5.8f);

    HopEntryTexts typed = untouched;
    typed.alpha = Typed("5.55", "5.999");
    typed.beta = Typed("4.13", "101");
    typed.myrcene = Typed("0.00", "45.5");
    typed.name = Typed("Saaz", std::string(60, 's'));
    HopRecord changed = hop;
    StoreHopEntry(typed, changed);
    EXPECT_EQ(changed.alpha, 5.99f);
    EXPECT_EQ(changed.beta, 4.125f);
    EXPECT_EQ(changed.myrcene, 45.5f);
    EXPECT_EQ(TextOf(changed.name), std::string(54, 's'));
}

}  // namespace
}  // namespace kettrel
