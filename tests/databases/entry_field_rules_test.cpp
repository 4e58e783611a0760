#include "databases/entry_field_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "base/numeric.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// A field left as the program showed it.
EntryFieldText Untouched(std::string shown)
{
    return {shown, shown};
}

EntryFieldText Typed(std::string shown, std::string text)
{
    return {std::move(text), std::move(shown)};
}

std::string F(const char* format, float value)
{
    return Format(format, static_cast<double>(value));
}

TEST(EntryFieldRules, AnUntouchedTextKeepsItsBytesAndAnEditedOneIsCut)
{
    FixedText<25> catalogue{};
    SetText(catalogue, "WLP001-LONG-NUMBER");
    catalogue[20] = 'x';  // a byte after the terminator
    const FixedText<25> before = catalogue;

    EXPECT_FALSE(StoreEditedText(Untouched("WLP001-LONG-NUMBER"), catalogue, kYeastCatalogLimit));
    EXPECT_EQ(catalogue, before);

    // A short stored text: typing is cut at the limit.
    FixedText<25> shortOne{};
    SetText(shortOne, "1056");
    EXPECT_TRUE(StoreEditedText(Typed("1056", "WLP001XYZ"), shortOne, kYeastCatalogLimit));
    EXPECT_EQ(TextOf(shortOne), "WLP001X");

    // A longer stored text that is edited keeps up to its own length.
    EXPECT_TRUE(StoreEditedText(Typed("WLP001-LONG-NUMBER", "WLP001-LONG-NUMBER2"), catalogue, kYeastCatalogLimit));
    EXPECT_EQ(TextOf(catalogue), "WLP001-LONG-NUMBER");
    EXPECT_EQ(catalogue[20], 'x');
    EXPECT_TRUE(StoreEditedText(Typed("WLP001-LONG-NUMBER", "WLP002"), catalogue, kYeastCatalogLimit));
    EXPECT_EQ(TextOf(catalogue), "WLP002");
}

TEST(EntryFieldRules, YeastTemperatureTwins)
{
    EXPECT_EQ(F("%5.2f", YeastCelsiusOf(212.0f)), "100.00");
    EXPECT_EQ(F("%5.2f", YeastCelsiusOf(65.0f)), "18.33");
    EXPECT_EQ(F("%5.2f", YeastFahrenheitOf(kYeastCelsiusMin)), " 0.01");
    EXPECT_EQ(YeastFahrenheitOf(100.0f), 212.0f);
}

TEST(EntryFieldRules, SpunGravityRangesStayOrdered)
{
    float min = 1.030f;
    float max = 1.030f;
    min = 1.035f;
    OrderRangeAfterMinSpin(min, max);
    EXPECT_EQ(max, 1.035f);
    max = 1.025f;
    OrderRangeAfterMaxSpin(min, max);
    EXPECT_EQ(min, 1.025f);
    // An ordered range is left alone.
    OrderRangeAfterMinSpin(1.010f, max);
    OrderRangeAfterMaxSpin(min, 1.040f);
    EXPECT_EQ(min, 1.025f);
    EXPECT_EQ(max, 1.025f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
