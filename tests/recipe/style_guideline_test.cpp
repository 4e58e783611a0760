/*
 * Tests how a StyleRecord becomes the text of the style guideline row. StyleShow fills every box
 * and picks the checked beer-type radio, StyleClear blanks the row, StyleGuidelineFieldText
 * returns one box's text from the style, and IsStyleGuidelineControl tells the guideline edits
 * apart from other controls. Each call reads LiveSettings, whose sgPrecision and colourUnit change
 * how gravities and colours are formatted.
 */
#include "recipe/style_guideline.h"

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "model/settings.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// The shared style every test starts from; its ibuMax of 35.4 shows that IBU boxes round to whole
// numbers, giving "35".
StyleRecord AmericanPaleAle()
{
    StyleRecord style;
    SetText(style.categoryName, "Pale American Ale");
    SetText(style.styleName, "American Pale Ale");
    style.type = kStyleTypeAle;
    style.ogMin = 1.04f;
    style.ogMax = 1.06f;
    style.ibuMin = 20.0f;
    style.ibuMax = 35.4f;
    style.colorMin = 10.0f;
    style.colorMax = 20.0f;
    return style;
}

TEST(StyleGuideline, ShowFillsTheRowFromTheStyle)
{
    LiveSettings live;
    live.sgPrecision = 2;  // the guideline gravities keep 3 decimals all the same
    StyleRecord style = AmericanPaleAle();
    StyleGuidelineTexts texts = StyleShow(style, live);
    EXPECT_EQ(texts.guideSet, "AHA");
    EXPECT_EQ(texts.category, "Pale American Ale");
    EXPECT_EQ(texts.name, "American Pale Ale");
    EXPECT_EQ(texts.ogMin, "1.040");
    EXPECT_EQ(texts.ogMax, "1.060");
    EXPECT_EQ(texts.ibuMin, "20");
    EXPECT_EQ(texts.ibuMax, "35");
    EXPECT_EQ(texts.colourMin, "10");
    EXPECT_EQ(texts.colourMax, "20");
    EXPECT_EQ(texts.checkedRadio, kStyleAleRadioId);
    EXPECT_EQ(texts.TextOf(kStyleOgMinId), "1.040");
    // A control id that is not in the row reads as an empty string rather than failing.
    EXPECT_EQ(texts.TextOf(8017), "");

    // Setting the record's style-set flag to 1 switches the guide set text from "AHA" to "BJCP".
    SetStyleSetFlag(style, 1);
    EXPECT_EQ(StyleShow(style, live).guideSet, "BJCP");
    // The flag is the record's last byte: the letter before it is untouched.
    EXPECT_EQ(style.subCategoryLetter[0], '\0');
}

// The boxes are converted from the record's values, not copied: colourUnit 1 turns 10 to 20 into
// 20 to 39, and colourUnit 2 turns them into 25 to 52.
TEST(StyleGuideline, ColourRangeInTheColourUnit)
{
    LiveSettings live;
    const StyleRecord style = AmericanPaleAle();
    live.colourUnit = 1;
    StyleGuidelineTexts texts = StyleShow(style, live);
    EXPECT_EQ(texts.colourMin, "20");
    EXPECT_EQ(texts.colourMax, "39");
    live.colourUnit = 2;
    texts = StyleShow(style, live);
    EXPECT_EQ(texts.colourMin, "25");
    EXPECT_EQ(texts.colourMax, "52");
}

// Sake and out-of-range type bytes such as 6 and 255 leave every radio unchecked, which reads as
// 0.
TEST(StyleGuideline, OneRadioPerBeerType)
{
    const LiveSettings live;
    StyleRecord style = AmericanPaleAle();
    const struct {
        uint8_t type;
        int radio;
    } cases[] = {
        {kStyleTypeAle, kStyleAleRadioId},     {kStyleTypeLager, kStyleLagerRadioId},
        {kStyleTypeCider, kStyleCiderRadioId}, {kStyleTypeMead, kStyleMeadRadioId},
        {kStyleTypeSake, 0},                   {kStyleTypeMixed, kStyleMixedRadioId},
        {6, 0},                                {255, 0},
    };
    for (const auto& c : cases) {
        style.type = c.type;
        EXPECT_EQ(StyleShow(style, live).checkedRadio, c.radio) << int(c.type);
    }
}

TEST(StyleGuideline, ClearEmptiesTheRow)
{
    LiveSettings live;
    StyleGuidelineTexts texts = StyleClear(live);
    EXPECT_EQ(texts.guideSet, "");
    EXPECT_EQ(texts.category, "");
    EXPECT_EQ(texts.name, "");
    EXPECT_EQ(texts.ogMin, "0.000");
    EXPECT_EQ(texts.ogMax, "0.000");
    for (const int ctrl : {kStyleIbuMinId, kStyleIbuMaxId, kStyleColourMinId, kStyleColourMaxId})
        EXPECT_EQ(texts.TextOf(ctrl), "0.00") << ctrl;
    EXPECT_EQ(texts.checkedRadio, 0);
    // Unlike StyleShow, which always keeps three decimals, a cleared gravity follows sgPrecision:
    // 2 gives "0.00000".
    live.sgPrecision = 2;
    EXPECT_EQ(StyleClear(live).ogMin, "0.00000");
}

// colourUnit 1 is set so that the colour boxes come back converted (20 and 39), just as StyleShow
// shows them.
TEST(StyleGuideline, TypedTextIsPutBackFromTheStyle)
{
    LiveSettings live;
    live.colourUnit = 1;
    const StyleRecord style = AmericanPaleAle();
    const struct {
        int ctrl;
        const char* text;
    } boxes[] = {
        {kStyleCategoryId, "Pale American Ale"}, {kStyleNameId, "American Pale Ale"},
        {kStyleOgMinId, "1.040"},                {kStyleOgMaxId, "1.060"},
        {kStyleIbuMinId, "20"},                  {kStyleIbuMaxId, "35"},
        {kStyleColourMinId, "20"},               {kStyleColourMaxId, "39"},
    };
    // Each editable box must yield a value equal to what StyleShow puts there, so text the user
    // typed is replaced by the style's.
    for (const auto& box : boxes) {
        const auto text = StyleGuidelineFieldText(box.ctrl, style, live);
        ASSERT_TRUE(text.has_value()) << box.ctrl;
        EXPECT_EQ(*text, box.text) << box.ctrl;
    }
    // The "Guidelines" box, the radios and any other control are left alone.
    for (const int ctrl : {kStyleGuideSetId, kStyleAleRadioId, 8017, 8028, 0, -1})
        EXPECT_FALSE(StyleGuidelineFieldText(ctrl, style, live).has_value()) << ctrl;
}

TEST(StyleGuideline, GuidelineColoursForTheNineEditsOnly)
{
    // Every id in kStyleGuidelineEditIds must count as a guideline edit, and the other form ids
    // below must not.
    for (const int ctrl : kStyleGuidelineEditIds)
        EXPECT_TRUE(IsStyleGuidelineControl(ctrl)) << ctrl;
    for (const int ctrl : {8017, 8052, 8016, 8037, 8041, 8051, 8028, 8044})
        EXPECT_FALSE(IsStyleGuidelineControl(ctrl)) << ctrl;
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
