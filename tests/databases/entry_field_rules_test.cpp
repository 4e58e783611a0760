#include "databases/entry_field_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/numeric.h"
#include "model/settings.h"
#include "model/units.h"
#include "support/byte_layout.h"

namespace kettrel {
namespace {

using testing::EncodeToBytes;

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

TEST(EntryFieldRules, ShownFieldValueReadsWhatTheReadersRead)
{
    EXPECT_EQ(ShownFieldValue(" 3.46"), 3.46f);
    EXPECT_EQ(ShownFieldValue("-17.77"), -17.77f);
    EXPECT_EQ(ShownFieldValue("1.2.3"), 1.2f);
    EXPECT_TRUE(std::isnan(ShownFieldValue("")));
    EXPECT_TRUE(std::isnan(ShownFieldValue("nan")));
}

TEST(EntryFieldRules, ANumberIsStoredOnlyWhenTheTypedValueDiffersFromTheShownOne)
{
    struct Case {
        const char* what;
        EntryFieldText field;
        float expected;
    };
    const float stored = 3.456f;
    const Case cases[] = {
        {"untouched keeps every digit", Untouched("3.46"), stored},
        {"the same value typed otherwise", Typed("3.46", "3.460"), stored},
        {"a new value", Typed("3.46", "4.5"), 4.5f},
        {"empty reads 0", Typed("3.46", ""), 0.0f},
        {"above the bound", Typed("3.46", "101"), stored},
        {"a refused character", Typed("3.46", "x5"), stored},
        {"a minus sign", Typed("3.46", "-2"), stored},
    };
    for (const Case& c : cases) {
        float value = stored;
        StoreEditedFloat(c.field, value, 0.0f, 100.0f);
        EXPECT_EQ(value, c.expected) << c.what;
    }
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

    EXPECT_EQ(EntryTextLimit("WLP001-LONG-NUMBER", kYeastCatalogLimit), 18u);
    EXPECT_EQ(EntryTextLimit("1056", kYeastCatalogLimit), kYeastCatalogLimit);
}

TEST(EntryFieldRules, YeastTemperatureTwins)
{
    EXPECT_EQ(F("%5.2f", YeastCelsiusOf(212.0f)), "100.00");
    EXPECT_EQ(F("%5.2f", YeastCelsiusOf(65.0f)), "18.33");
    EXPECT_EQ(F("%5.2f", YeastFahrenheitOf(kYeastCelsiusMin)), " 0.01");
    EXPECT_EQ(YeastFahrenheitOf(100.0f), 212.0f);
}

YeastEntryTexts ShownYeast(const YeastRecord& yeast)
{
    YeastEntryTexts t;
    t.name = Untouched(std::string(TextOf(yeast.name)));
    t.lab = Untouched(std::string(TextOf(yeast.lab)));
    t.catalogNumber = Untouched(std::string(TextOf(yeast.catalogNumber)));
    t.flavors = Untouched(std::string(TextOf(yeast.flavors)));
    t.comment = Untouched(std::string(TextOf(yeast.comment)));
    t.fahrenheit = Untouched(F("%5.2f", yeast.optimumTemp));
    t.attenuationHigh = Format("%3d", yeast.attenuationHigh);
    t.attenuationLow = Format("%3d", yeast.attenuationLow);
    return t;
}

YeastRecord SampleYeast()
{
    YeastRecord yeast;
    SetText(yeast.name, "A yeast whose name is longer than the field takes");
    SetText(yeast.lab, "Lab");
    SetText(yeast.catalogNumber, "1056");
    yeast.optimumTemp = 66.666f;
    yeast.attenuationLow = 73;
    yeast.attenuationHigh = 77;
    yeast.stock = 2.5f;
    yeast.comment[100] = 'z';
    return yeast;
}

TEST(EntryFieldRules, YeastOkWithoutEditsLeavesTheRecordByteForByte)
{
    YeastRecord yeast = SampleYeast();
    const auto before = EncodeToBytes(yeast, EncodeYeastRecord);
    StoreYeastEntry(ShownYeast(yeast), yeast);
    EXPECT_EQ(EncodeToBytes(yeast, EncodeYeastRecord), before);
}

TEST(EntryFieldRules, YeastOkTakesEditsWithinTheirBounds)
{
    YeastRecord yeast = SampleYeast();
    YeastEntryTexts t = ShownYeast(yeast);
    t.catalogNumber.text = "WLP001-EXTRA";
    t.attenuationHigh = "101";
    t.attenuationLow = " 70";
    // Typed live up to 212; OK itself takes only up to 200 and keeps it.
    yeast.optimumTemp = 212.0f;
    t.fahrenheit.text = "212";
    StoreYeastEntry(t, yeast);
    EXPECT_EQ(TextOf(yeast.catalogNumber), "WLP001-");
    EXPECT_EQ(yeast.attenuationHigh, 77);
    EXPECT_EQ(yeast.attenuationLow, 70);
    EXPECT_EQ(yeast.optimumTemp, 212.0f);

    t = ShownYeast(yeast);
    t.fahrenheit.text = "68";
    StoreYeastEntry(t, yeast);
    EXPECT_EQ(yeast.optimumTemp, 68.0f);
}

WaterProfileEntryTexts ShownWater(const WaterProfileRecord& water)
{
    WaterProfileEntryTexts t;
    t.name = Untouched(std::string(TextOf(water.name)));
    t.knownFor = Untouched(std::string(TextOf(water.knownFor)));
    t.calcium = Untouched(F("%4.1f", water.calcium));
    t.magnesium = Untouched(F("%4.1f", water.magnesium));
    t.sodium = Untouched(F("%4.1f", water.sodium));
    t.sulfate = Untouched(F("%4.1f", water.sulfate));
    t.chloride = Untouched(F("%4.1f", water.chloride));
    t.bicarbonate = Untouched(F("%4.1f", water.bicarbonate));
    t.ph = Untouched(F("%4.2f", water.ph));
    return t;
}

TEST(EntryFieldRules, WaterOkKeepsUntouchedFiguresAndTakesAPhUpTo2000)
{
    WaterProfileRecord water;
    SetText(water.name, "Burton");
    water.calcium = 352.25f;
    water.bicarbonate = 121.886f;
    water.ph = 8.237f;
    water.carbonate = 7.0f;
    water.reserved2 = 1.5f;
    const auto before = EncodeToBytes(water, EncodeWaterProfileRecord);
    StoreWaterProfileEntry(ShownWater(water), water);
    EXPECT_EQ(EncodeToBytes(water, EncodeWaterProfileRecord), before);

    WaterProfileEntryTexts t = ShownWater(water);
    t.ph.text = "25";
    t.sodium.text = "2000.5";
    t.chloride.text = "12";
    StoreWaterProfileEntry(t, water);
    EXPECT_EQ(water.ph, 25.0f);
    EXPECT_EQ(water.sodium, 0.0f);
    EXPECT_EQ(water.chloride, 12.0f);
    EXPECT_EQ(water.calcium, 352.25f);
    EXPECT_EQ(water.carbonate, 7.0f);
    EXPECT_EQ(water.reserved2, 1.5f);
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

StyleColourField ShownColour(float srm, const LiveSettings& live)
{
    StyleColourField c;
    c.working = c.workingAtOpening = ColorToDisplay(srm, live);
    c.text = c.shownAtOpening = F("%4.2f", c.working);
    return c;
}

StyleEntryTexts ShownStyle(const StyleRecord& style, const LiveSettings& live)
{
    StyleEntryTexts t;
    t.categoryNumber = Format("%02d", style.categoryNumber);
    t.subCategoryLetter = Untouched(std::string(TextOf(style.subCategoryLetter).substr(0, 1)));
    t.categoryName = Untouched(std::string(TextOf(style.categoryName)));
    t.styleName = Untouched(std::string(TextOf(style.styleName)));
    t.ogMin = Untouched(F("%5.3f", style.ogMin));
    t.ogMax = Untouched(F("%5.3f", style.ogMax));
    t.fgMin = Untouched(F("%5.3f", style.fgMin));
    t.fgMax = Untouched(F("%5.3f", style.fgMax));
    t.alcoholMin = Untouched(F("%4.2f", style.alcoholMin));
    t.alcoholMax = Untouched(F("%4.2f", style.alcoholMax));
    t.ibuMin = Untouched(F("%4.2f", style.ibuMin));
    t.ibuMax = Untouched(F("%4.2f", style.ibuMax));
    t.colorMin = ShownColour(style.colorMin, live);
    t.colorMax = ShownColour(style.colorMax, live);
    t.colorNote = Untouched(std::string(TextOf(style.colorNote)));
    t.maltNote = Untouched(std::string(TextOf(style.maltNote)));
    t.hopNote = Untouched(std::string(TextOf(style.hopNote)));
    t.yeastNote = Untouched(std::string(TextOf(style.yeastNote)));
    t.examples = Untouched(std::string(TextOf(style.examples)));
    return t;
}

StyleRecord SampleStyle()
{
    StyleRecord style;
    SetText(style.categoryName, "Pale Ale");
    SetText(style.styleName, "American Pale Ale");
    style.categoryNumber = 7;
    style.subCategoryLetter = {'b', '\0', 'q'};
    style.ogMin = 1.0449f;
    style.ogMax = 1.06f;
    style.fgMin = 1.01f;
    style.fgMax = 1.015f;
    style.alcoholMin = 4.5f;
    style.alcoholMax = 6.2f;
    style.ibuMin = 30.0f;
    style.ibuMax = 45.0f;
    style.colorMin = 3.456f;
    style.colorMax = 14.0f;
    return style;
}

TEST(EntryFieldRules, StyleOkWithoutEditsLeavesTheRecordByteForByteInEveryColourUnit)
{
    for (uint8_t unit : {0, 1, 2}) {
        LiveSettings live;
        live.colourUnit = unit;
        StyleRecord style = SampleStyle();
        const auto before = EncodeToBytes(style, EncodeStyleRecord);
        StoreStyleEntry(ShownStyle(style, live), live, style);
        EXPECT_EQ(EncodeToBytes(style, EncodeStyleRecord), before) << int{unit};
    }
}

TEST(EntryFieldRules, StyleColoursAreStoredOnlyWhenMovedFromTheShownValue)
{
    LiveSettings live;
    live.colourUnit = 1;  // EBC
    StyleRecord style = SampleStyle();
    StyleEntryTexts t = ShownStyle(style, live);

    // Spun up and back down: the shown value again, the stored colour stays exact.
    t.colorMin.working = ShownFieldValue(t.colorMin.shownAtOpening);
    // Typed out of range: not taken, the stored colour stays.
    t.colorMax.text = "3000";
    StoreStyleEntry(t, live, style);
    EXPECT_EQ(style.colorMin, 3.456f);
    EXPECT_EQ(style.colorMax, 14.0f);

    // Spun one step up: what the field shows goes back to SRM.
    t = ShownStyle(style, live);
    t.colorMin.working += 1.0f;
    t.colorMin.text = F("%4.2f", t.colorMin.working);
    // Typed: stored back in SRM.
    t.colorMax.text = "40";
    StoreStyleEntry(t, live, style);
    EXPECT_EQ(style.colorMin, DisplayToColor(ShownFieldValue(t.colorMin.text), live));
    EXPECT_EQ(style.colorMax, DisplayToColor(40.0f, live));
}

TEST(EntryFieldRules, StyleCategoryLetterAndBounds)
{
    LiveSettings live;
    StyleRecord style = SampleStyle();
    StyleEntryTexts t = ShownStyle(style, live);
    EXPECT_EQ(t.categoryNumber, "07");
    t.subCategoryLetter.text = "";
    t.ogMin.text = "2.5";
    t.fgMax.text = "1.020";
    t.ibuMax.text = "100";
    t.categoryNumber = "51";
    StoreStyleEntry(t, live, style);
    EXPECT_EQ(style.subCategoryLetter, (FixedText<3>{'\0', '\0', 'q'}));
    EXPECT_EQ(style.ogMin, 1.0449f);
    EXPECT_EQ(style.fgMax, 1.02f);
    EXPECT_EQ(style.ibuMax, 100.0f);
    EXPECT_EQ(style.categoryNumber, 7);

    t = ShownStyle(style, live);
    t.subCategoryLetter.text = "c";
    t.categoryNumber = "12";
    StoreStyleEntry(t, live, style);
    EXPECT_EQ(style.subCategoryLetter, (FixedText<3>{'c', '\0', 'q'}));
    EXPECT_EQ(style.categoryNumber, 12);
}

}  // namespace
}  // namespace kettrel
