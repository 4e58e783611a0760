/*
 * Checks ExtraEditForm, the dialog for one extra-ingredient line, through FormDriver, which types,
 * pastes, spins, leaves fields and presses OK. Each test builds an entry with MakeExtra, opens the
 * form over it, edits, and then reads form.Record(). Bytes encodes an entry with
 * EncodeRecipeExtraEntry, so an unedited record can be compared whole with its source, including
 * fields the form never shows.
 */
#include "recipe/extra_edit_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/settings.h"
#include "support/byte_layout.h"
#include "support/form_driver.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::EncodeToBytes;
using testing::FormDriver;
using testing::MakeExtra;
using Ctrl = ExtraEditForm::Ctrl;

// A byte comparison, rather than a field comparison, catches any change to fields the form leaves
// hidden, such as reserved1, and any rounding of shown figures.
std::vector<uint8_t> Bytes(const RecipeExtraEntry& entry)
{
    return EncodeToBytes(entry, EncodeRecipeExtraEntry);
}

TEST(ExtraEditForm, ShowsTheLineInItsUnitsAndOkWithoutAnEditKeepsEveryByte)
{
    const LiveSettings live;
    struct Case {
        uint8_t measure;
        uint8_t timeUnit;
        const char* measureLabel;
        const char* timeLabel;
    };
    // Time unit 0 labels as "Day(s)" and 1 as "Minutes". The last case, measure 9 and time unit 7,
    // gives empty labels, and OK still returns every byte.
    const Case cases[] = {{kExtraMeasureOunces, 1, "Ounces", "Minutes"},
                          {kExtraMeasureGrams, 0, "Grams", "Day(s)"},
                          {kExtraMeasurePounds, 1, "Lbs.", "Minutes"},
                          {kExtraMeasureTeaspoon, 1, "Teaspoons", "Minutes"},
                          {kExtraMeasureUnits, 0, "Units", "Day(s)"},
                          {9, 7, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.measure});
        RecipeExtraEntry entry = MakeExtra("Irish Moss", 4, 15, c.timeUnit, c.measure, 1.2345f);
        // Non-zero reserved bytes let the byte comparison prove the form carries them through
        // unchanged.
        entry.reserved1 = {1, 2, 3, 4};
        ExtraEditForm form(entry, live);
        FormDriver d(form);
        EXPECT_EQ(d.Text(Ctrl::Name), "Irish Moss");
        // The amount is shown with two decimals, so 1.2345 reads " 1.23". OK still keeps 1.2345,
        // because an untouched field is not written back from its text.
        EXPECT_EQ(d.Text(Ctrl::Amount), " 1.23");
        EXPECT_EQ(d.Text(Ctrl::Time), " 15");
        EXPECT_EQ(d.Text(Ctrl::MeasureLabel), c.measureLabel);
        EXPECT_EQ(d.Text(Ctrl::TimeUnitLabel), c.timeLabel);
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(Bytes(form.Record()), Bytes(entry));
    }
}

TEST(ExtraEditForm, AmountAndTimeAreTypedAndSteppedWithinTheirBounds)
{
    const LiveSettings live;
    const RecipeExtraEntry entry = MakeExtra("Coriander", 0, 5, 1, kExtraMeasureOunces, 0.03f);
    ExtraEditForm form(entry, live);
    FormDriver d(form);
    // The amount steps by 0.05 and clamps at 0: 0.03 down gives 0.00, not -0.02.
    d.SpinDown(Ctrl::Amount);  // 0.05 down stops at 0
    EXPECT_EQ(form.Record().amount, 0.0f);
    EXPECT_EQ(d.Text(Ctrl::Amount), " 0.00");
    d.SpinUp(Ctrl::Amount);
    EXPECT_EQ(d.Text(Ctrl::Amount), " 0.05");

    // A figure above the limit is refused when the field is left, and the text reverts to the last
    // accepted amount.
    d.Replace(Ctrl::Amount, "2500");  // above 2000: refused
    d.Leave(Ctrl::Amount);
    EXPECT_EQ(d.Text(Ctrl::Amount), " 0.05");
    // A comma is read as the decimal point, and the value reaches the record without leaving the
    // field.
    d.Replace(Ctrl::Amount, "1,5");
    EXPECT_EQ(form.Record().amount, 1.5f);

    // Time is capped at 1000: 1001 is refused on leaving and the time stays 5, while 1000 itself
    // is taken at OK.
    d.Replace(Ctrl::Time, "1001");
    d.Leave(Ctrl::Time);
    EXPECT_EQ(form.Record().extra.time, 5);
    d.SpinUp(Ctrl::Time);
    EXPECT_EQ(d.Text(Ctrl::Time), "  6");
    d.Replace(Ctrl::Time, "1000");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().extra.time, 1000);
    EXPECT_EQ(form.Record().amount, 1.5f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
