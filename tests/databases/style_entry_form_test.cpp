#include "databases/style_entry_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numeric.h"
#include "databases/database_tables.h"
#include "model/units.h"
#include "support/byte_layout.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::EncodeToBytes;
using testing::FormDriver;
using Ctrl = StyleEntryForm::Ctrl;

std::vector<uint8_t> Bytes(const StyleRecord& style)
{
    return EncodeToBytes(style, EncodeStyleRecord);
}

class StyleEntryFormTest : public ::testing::Test {
protected:
    StyleEntryFormTest()
    {
        SetText(style.categoryName, "Pale Ale");
        SetText(style.styleName, "American Pale Ale");
        style.categoryName[30] = 'r';
        style.type = kStyleTypeAle;
        style.categoryNumber = 7;
        style.subCategoryLetter = {'b', '\0', 'z'};
        style.ogMin = 1.030f;
        style.ogMax = 1.030f;
        style.fgMin = 1.0104f;
        style.fgMax = 1.015f;
        style.alcoholMin = 4.5f;
        style.alcoholMax = 6.2f;
        style.ibuMin = 20.0f;
        style.ibuMax = 40.0f;
        style.colorMin = 3.456f;
        style.colorMax = 14.0f;
        SetText(style.examples, "Sierra Nevada\r\nAnchor");
    }

    LiveSettings live;
    StyleRecord style;
};

TEST_F(StyleEntryFormTest, TitleAndColourLabelFollowTheSettings)
{
    live.styleSetIsBjcp = 1;
    live.colourUnit = 2;
    {
        StyleEntryForm form(style, live);
        FormDriver d(form);
        EXPECT_EQ(d.Title(), "BJCP Style Entry");
        EXPECT_EQ(d.Text(Ctrl::ColorLabel), "Color (EBC)");
    }
    live.styleSetIsBjcp = 0;
    live.colourUnit = 0;
    StyleEntryForm form(style, live);
    FormDriver d(form);
    EXPECT_EQ(d.Title(), "AHA Style Entry");
    EXPECT_EQ(d.Text(Ctrl::ColorLabel), "Color (SRM)");
}

TEST_F(StyleEntryFormTest, ShowsTheStyleAndOkWithoutAnEditChangesNoByteInEveryColourUnit)
{
    style.type = kStyleTypeSake;  // no button for it
    style.ogMin = 1.0449f;
    for (const uint8_t unit : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        live.colourUnit = unit;
        StyleEntryForm form(style, live);
        FormDriver d(form);
        EXPECT_EQ(d.Text(Ctrl::CategoryNumber), "07");
        EXPECT_EQ(d.Text(Ctrl::Letter), "b");
        EXPECT_EQ(d.Text(Ctrl::CategoryName), "Pale Ale");
        EXPECT_EQ(d.Text(Ctrl::OgMin), "1.045");
        EXPECT_EQ(d.Text(Ctrl::FgMin), "1.010");
        EXPECT_EQ(d.Text(Ctrl::AlcoholMax), "6.20");
        if (unit == 0) {
            EXPECT_EQ(d.Text(Ctrl::ColorMin), "3.46");
        }
        EXPECT_EQ(d.Text(Ctrl::Examples), "Sierra Nevada\r\nAnchor");
        for (const int ctrl : {Ctrl::Ale, Ctrl::Lager, Ctrl::Cider, Ctrl::Mead, Ctrl::Mixed})
            EXPECT_FALSE(d.Checked(ctrl)) << ctrl;
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(Bytes(form.Record()), Bytes(style)) << int{unit};
    }
}

TEST_F(StyleEntryFormTest, SpunGravitiesKeepTheirRangesOrderedAndTypedOnesDoNot)
{
    StyleEntryForm form(style, live);
    FormDriver d(form);
    d.SpinUp(Ctrl::OgMin);
    EXPECT_EQ(d.Text(Ctrl::OgMin), "1.035");
    EXPECT_EQ(d.Text(Ctrl::OgMax), "1.035");
    d.Replace(Ctrl::FgMax, "1.012");
    d.SpinDown(Ctrl::FgMax);
    EXPECT_EQ(d.Text(Ctrl::FgMax), "1.007");
    EXPECT_EQ(d.Text(Ctrl::FgMin), "1.007");
    // Typed values are not ordered.
    d.Replace(Ctrl::OgMax, "1.020");
    EXPECT_EQ(d.Ok(), 1);
    const StyleRecord& stored = form.Record();
    EXPECT_EQ(stored.ogMin, 1.030f + 0.005f);
    EXPECT_EQ(stored.ogMax, 1.020f);
    EXPECT_EQ(stored.fgMax, 1.012f - 0.005f);
    EXPECT_EQ(stored.fgMin, stored.fgMax);
}

TEST_F(StyleEntryFormTest, TypeCategoryLetterAndColoursAreStoredOnOk)
{
    live.colourUnit = 1;
    const float shownMax = ColorToDisplay(14.0f, live);
    StyleEntryForm form(style, live);
    FormDriver d(form);
    d.Click(Ctrl::Mixed);
    d.Replace(Ctrl::CategoryNumber, "12");
    d.Backspace(Ctrl::Letter);
    // Spun up and back: the stored colour stays exact.
    d.SpinUp(Ctrl::ColorMin);
    d.SpinDown(Ctrl::ColorMin);
    d.SpinUp(Ctrl::ColorMax);
    d.Replace(Ctrl::AlcoholMin, "150");  // out of range: not taken
    EXPECT_EQ(d.Ok(), 1);
    const StyleRecord& stored = form.Record();
    EXPECT_EQ(stored.type, kStyleTypeMixed);
    EXPECT_EQ(stored.categoryNumber, 12);
    EXPECT_EQ(stored.subCategoryLetter, (FixedText<3>{'\0', '\0', 'z'}));
    EXPECT_EQ(stored.colorMin, 3.456f);
    EXPECT_EQ(stored.colorMax,
              DisplayToColor(std::stof(Format("%4.2f", static_cast<double>(shownMax) + 1.0)), live));
    EXPECT_EQ(stored.alcoholMin, 4.5f);
}

TEST_F(StyleEntryFormTest, ColoursAreStoredOnlyWhenMovedFromTheValueShown)
{
    live.colourUnit = 1;  // EBC
    {
        StyleEntryForm form(style, live);
        FormDriver d(form);
        d.Replace(Ctrl::ColorMin, d.Text(Ctrl::ColorMin));  // the value shown, typed again
        d.Replace(Ctrl::ColorMax, "3000");                  // out of range: not taken
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(form.Record().colorMin, 3.456f);
        EXPECT_EQ(form.Record().colorMax, 14.0f);
    }
    StyleEntryForm form(style, live);
    FormDriver d(form);
    d.Replace(Ctrl::ColorMax, "40");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().colorMax, DisplayToColor(40.0f, live));
}

TEST_F(StyleEntryFormTest, CategoryLetterAndBounds)
{
    style.subCategoryLetter = {'b', '\0', 'q'};
    style.ogMin = 1.0449f;
    {
        StyleEntryForm form(style, live);
        FormDriver d(form);
        d.Backspace(Ctrl::Letter);
        d.Replace(Ctrl::OgMin, "2.5");
        d.Replace(Ctrl::FgMax, "1.020");
        d.Replace(Ctrl::IbuMax, "100");
        d.Replace(Ctrl::CategoryNumber, "51");
        EXPECT_EQ(d.Ok(), 1);
        const StyleRecord& stored = form.Record();
        EXPECT_EQ(stored.subCategoryLetter, (FixedText<3>{'\0', '\0', 'q'}));
        EXPECT_EQ(stored.ogMin, 1.0449f);
        EXPECT_EQ(stored.fgMax, 1.02f);
        EXPECT_EQ(stored.ibuMax, 100.0f);
        EXPECT_EQ(stored.categoryNumber, 7);
    }
    StyleEntryForm form(style, live);
    FormDriver d(form);
    d.Replace(Ctrl::Letter, "cd");  // one letter
    d.Replace(Ctrl::CategoryNumber, "12");
    EXPECT_EQ(d.Text(Ctrl::Letter), "c");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().subCategoryLetter, (FixedText<3>{'c', '\0', 'q'}));
    EXPECT_EQ(form.Record().categoryNumber, 12);
}

TEST_F(StyleEntryFormTest, ANewStyleSpinsItsCategoryToOne)
{
    style = StyleRecord{};
    StyleEntryForm form(style, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::CategoryNumber), "00");
    d.SpinDown(Ctrl::CategoryNumber);
    EXPECT_EQ(d.Text(Ctrl::CategoryNumber), "01");
    d.Click(kEntryHelpButton);
    EXPECT_EQ(d.HelpTopics(), (std::vector<int32_t>{8011}));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().categoryNumber, 1);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
