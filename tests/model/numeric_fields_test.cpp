#include "model/numeric_fields.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "model/gravity.h"
#include "model/settings.h"
#include "support/german_locale.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

EditField Field(const std::string& text, int caret = -1)
{
    return EditField{text, caret < 0 ? static_cast<int>(text.size()) : caret, false};
}

LiveSettings Precision(uint8_t sg, uint8_t plato)
{
    LiveSettings live;
    live.sgPrecision = sg;
    live.platoPrecision = plato;
    return live;
}

TEST(ReadFloatField, TakesTypedValuesWithinBoundsThatDiffer)
{
    struct Case {
        const char* text;
        float min, max, value;
        int32_t length;
        bool changed;
        float after;
    };
    const Case cases[] = {
        {"1.050", 1.0f, 2.0f, 1.040f, 10, true, 1.05f},
        {"1.040", 1.0f, 2.0f, 1.040f, 10, false, 1.040f},  // the same value
        {"2.5", 1.0f, 2.0f, 1.040f, 10, false, 1.040f},    // out of range: not taken
        {"", 1.0f, 2.0f, 1.040f, 10, false, 1.040f},       // empty reads 0, below min
        {"", 0.0f, 2.0f, 1.040f, 10, true, 0.0f},          // ... taken when 0 is allowed
        {" ", 0.0f, 2.0f, 1.040f, 10, true, 0.0f},         // a lone blank reads 0
        {"1.2.3", 0.0f, 2.0f, 1.040f, 10, true, 1.2f},     // the conversion stops at the second point
        {" 1.5", 0.0f, 2.0f, 1.040f, 10, true, 1.5f},      // leading blank skipped
        {"1.0555", 0.0f, 2.0f, 1.040f, 3, true, 1.05f},    // length 3 reads four characters
        {"1.05x", 0.0f, 2.0f, 1.040f, 3, true, 1.05f},     // a refused character beyond them is not seen
        {"2", 1.0f, 2.0f, 1.040f, 10, true, 2.0f},         // the bounds themselves are allowed
    };
    for (const Case& c : cases) {
        EditField field = Field(c.text);
        float value = c.value;
        EXPECT_EQ(ReadFloatField(field, value, c.min, c.max, c.length), c.changed) << '"' << c.text << '"';
        EXPECT_EQ(value, c.after) << '"' << c.text << '"';
        EXPECT_EQ(field.text, c.text) << "a read that accepts or ignores a value leaves the text alone";
        EXPECT_FALSE(field.rewritten);
    }
}

TEST(ReadFloatField, RepairsARefusedCharacterAndKeepsTheCaret)
{
    struct Case {
        const char* text;
        int caret;
        const char* repaired;
        int caretAfter;
    };
    const Case cases[] = {
        {"1.05a", 5, "1.05", 4},  // cut before the character, caret at the end of what is left
        {"1.0a5", 4, "1.0", 3},   // what follows the character goes too
        {"1.x5", 1, "1.", 1},     // a caret inside the kept text stays where it was
        {"a1.05", 1, "1.04", 1},  // first character: the old value with two decimals
        {"-3", 1, "1.04", 1},     // no minus sign in an unsigned field
        {"1,05", 2, "1", 1},      // a decimal comma is refused like any letter
    };
    for (const Case& c : cases) {
        EditField field = Field(c.text, c.caret);
        float value = 1.04f;
        EXPECT_FALSE(ReadFloatField(field, value, 0.0f, 2.0f, 10)) << c.text;
        EXPECT_EQ(value, 1.04f) << c.text;
        EXPECT_TRUE(field.rewritten) << c.text;
        EXPECT_EQ(field.text, c.repaired) << c.text;
        EXPECT_EQ(field.caret, c.caretAfter) << c.text;
    }
}

TEST(ReadSignedFloatField, AcceptsMinusClampsAndLeavesTheTypedText)
{
    struct Case {
        const char* text;
        float value;
        bool changed;
        float after;
    };
    const Case cases[] = {
        {"-3", 1.04f, true, -3.0f},
        {"15", 1.04f, true, 10.0f},    // clamped to max
        {"-15", 1.04f, true, -10.0f},  // clamped to min
        {"12", 10.0f, false, 10.0f},   // clamped onto the value it already has
        {"", 1.04f, false, 1.04f},     // an empty field changes nothing
        {"-", 1.04f, true, 0.0f},      // a lone minus reads 0
    };
    for (const Case& c : cases) {
        EditField field = Field(c.text);
        float value = c.value;
        EXPECT_EQ(ReadSignedFloatField(field, value, -10.0f, 10.0f, 10), c.changed) << c.text;
        EXPECT_EQ(value, c.after) << c.text;
        EXPECT_EQ(field.text, c.text);
        EXPECT_FALSE(field.rewritten);
    }
    EditField letters = Field("5x");
    float value = 1.0f;
    EXPECT_FALSE(ReadSignedFloatField(letters, value, -10.0f, 10.0f, 10));
    EXPECT_EQ(letters.text, "5");
}

TEST(ReadSgField, ReadsMoreCharactersByPrecisionAndRoundsToFiveDecimals)
{
    // Length 4 reads five characters at precision 0, seven at precision 2.
    EditField field = Field("1.04567");
    float value = 1.0f;
    EXPECT_TRUE(ReadSgField(field, value, 1.0f, 2.0f, 4, Precision(0, 0)));
    EXPECT_EQ(value, RoundToDecimals(1.045f, 5));

    field = Field("1.04567x");
    value = 1.0f;
    EXPECT_TRUE(ReadSgField(field, value, 1.0f, 2.0f, 4, Precision(2, 0)));
    EXPECT_EQ(value, RoundToDecimals(1.04567f, 5));
    EXPECT_FALSE(field.rewritten) << "the x lies beyond the characters read";

    // The value is rounded even when nothing was taken.
    field = Field("x");
    value = 1.234567f;
    EXPECT_FALSE(ReadSgField(field, value, 1.0f, 2.0f, 4, Precision(1, 0)));
    EXPECT_EQ(value, RoundToDecimals(1.234567f, 5));
    EXPECT_EQ(field.text, "1.23");

    field = Field("12.34567");
    value = 0.0f;
    EXPECT_TRUE(ReadPlatoField(field, value, 0.0f, 40.0f, 6, Precision(0, 1)));
    EXPECT_EQ(value, RoundToDecimals(12.34567f, 3));
}

TEST(ReadIntField, TakesLeadingDigitsWithinBounds)
{
    struct Case {
        const char* text;
        int32_t value;
        bool changed;
        int32_t after;
    };
    const Case cases[] = {
        {"12", 5, true, 12},     {"  7x", 5, true, 7}, {"150", 5, false, 5},
        {"abc", 5, true, 0},     {"-1", 5, false, 5},  {"5", 5, false, 5},
        {"99999999999", 5, false, 5},  // beyond 32 bits: no wrap into range
    };
    for (const Case& c : cases) {
        EditField field = Field(c.text);
        int32_t value = c.value;
        EXPECT_EQ(ReadIntField(field, value, 0, 100, 20), c.changed) << c.text;
        EXPECT_EQ(value, c.after) << c.text;
        EXPECT_FALSE(field.rewritten);
    }
}

TEST(ReadTemperatureField, HandsBackTheShownUnitAndClampsWithARewrite)
{
    struct Case {
        bool fahrenheit;
        const char* text;
        bool changed;
        int32_t after;
        const char* textAfter;
    };
    // The caller's value is 152 F, shown as 67 C.
    const Case cases[] = {
        {false, "120", true, 105, "105"}, {false, "67", false, 152, "67"}, {false, "80", true, 80, "80"},
        {false, "-5", true, 0, "0"},      {true, "152", false, 152, "152"}, {true, "300", true, 221, "221"},
        {true, "150", true, 150, "150"},  {true, "221", true, 221, "221"},
    };
    for (const Case& c : cases) {
        EditField field = Field(c.text);
        int32_t value = 152;
        EXPECT_EQ(ReadTemperatureField(field, c.fahrenheit, value, 5), c.changed) << c.text;
        EXPECT_EQ(value, c.after) << c.text;
        EXPECT_EQ(field.text, c.textAfter) << c.text;
    }
    EXPECT_EQ(FahrenheitToShownCelsius(152), 67);
    EXPECT_EQ(FahrenheitToShownCelsius(0), -17);
    EXPECT_EQ(FahrenheitToShownCelsius(212), 100);
}

TEST(SetField, ShowsValuesWithTheCallersFormatOrThePrecision)
{
    EditField field;
    SetFieldFloat(field, 12.34f, "%4.1f");
    EXPECT_EQ(field.text, "12.3");
    EXPECT_TRUE(field.rewritten);
    EXPECT_EQ(field.caret, 4);
    SetFieldFloat(field, 12.34f, "%0.1f %%");
    EXPECT_EQ(field.text, "12.3 %");
    SetFieldInt(field, 42, "%5d");
    EXPECT_EQ(field.text, "   42");

    struct Case {
        uint8_t precision;
        int32_t width;
        const char* sg;     // 1.0495
        const char* plato;  // 12.34567, rounded to 12.345 before it is shown
    };
    const Case cases[] = {
        {0, 0, "1.049", "12.3"},
        {1, 6, "1.0495", " 12.35"},
        {2, 8, " 1.04950", "  12.345"},
        {7, 0, "1.049", "12.3"},  // a precision outside 0..2 counts as 0
    };
    for (const Case& c : cases) {
        const LiveSettings live = Precision(c.precision, c.precision);
        SetFieldSg(field, 1.0495f, c.width, live);
        EXPECT_EQ(field.text, c.sg) << int(c.precision);
        SetFieldPlato(field, 12.34567f, c.width, live);
        EXPECT_EQ(field.text, c.plato) << int(c.precision);
    }

    // A width beyond the 256-character buffer is cut, not grown without end.
    SetFieldSg(field, 1.05f, std::numeric_limits<int32_t>::max(), Precision(0, 0));
    EXPECT_EQ(field.text.size(), 255u);
}

TEST(SetField, RefusesAFormatThatDoesNotFitTheValue)
{
    EditField field;
    for (const char* format : {"%d", "%s", "%*.1f", "%0.1f %0.1f", "no conversion", "%Lf"})
        EXPECT_THROW(SetFieldFloat(field, 1.0f, format), std::invalid_argument) << format;
    EXPECT_THROW(SetFieldInt(field, 1, "%f"), std::invalid_argument);
}

TEST(SpinFields, StepAndShowWithinTheBounds)
{
    // 1.0495 + 0.001 at four decimals shows 1.0505 and stores it rounded.
    EditField field = Field("1.0495");
    float sg = 1.0495f;
    EXPECT_TRUE(SpinSgField(field, sg, 1.0f, 1.2f, 0.001f, 6, kSpinUp, Precision(1, 0)));
    EXPECT_EQ(field.text, "1.0505");
    EXPECT_EQ(sg, RoundToDecimals(1.0495f + 0.001f, 5));

    // At a bound the arrow toward it does nothing.
    field = Field("2.0");
    float value = 2.0f;
    EXPECT_FALSE(SpinFloatField(field, value, 1.0f, 2.0f, 0.5f, 10, kSpinUp, "%0.1f"));
    EXPECT_FALSE(field.rewritten);
    field = Field("1.0");
    value = 1.0f;
    EXPECT_FALSE(SpinFloatField(field, value, 1.0f, 2.0f, 0.5f, 10, kSpinDown, "%0.1f"));
    EXPECT_EQ(value, 1.0f);

    // A step that would pass the bound stops on it.
    field = Field("1.1");
    value = 1.1f;
    EXPECT_TRUE(SpinFloatField(field, value, 1.0f, 2.0f, 0.25f, 10, kSpinDown, "%0.2f"));
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(field.text, "1.00");
    EXPECT_FALSE(SpinFloatField(field, value, 1.0f, 2.0f, 0.25f, 10, kSpinDown, "%0.2f"));

    // A typed value is taken first, then stepped; one out of range is ignored.
    field = Field("1.5");
    value = 1.1f;
    EXPECT_TRUE(SpinFloatField(field, value, 1.0f, 2.0f, 0.25f, 10, kSpinUp, "%0.2f"));
    EXPECT_EQ(value, 1.75f);
    field = Field("7");
    value = 1.1f;
    EXPECT_TRUE(SpinFloatField(field, value, 1.0f, 2.0f, 0.25f, 10, kSpinUp, "%0.2f"));
    EXPECT_EQ(field.text, "1.35");

    // Another scroll code only reads.
    field = Field("1.5");
    value = 1.1f;
    EXPECT_TRUE(SpinFloatField(field, value, 1.0f, 2.0f, 0.25f, 10, 5, "%0.2f"));
    EXPECT_EQ(value, 1.5f);
    EXPECT_FALSE(field.rewritten);

    // Plato: width 4 at precision 1 reads 8 characters and stores 3 decimals.
    field = Field("12.34");
    value = 12.34f;
    EXPECT_TRUE(SpinPlatoField(field, value, 0.0f, 40.0f, 0.1f, 4, kSpinDown, Precision(0, 1)));
    EXPECT_EQ(field.text, "12.24");
    EXPECT_EQ(value, RoundToDecimals(12.34f - 0.1f, 3));
}

TEST(SpinFields, IntegerAndTemperatureSteps)
{
    EditField field = Field("5");
    int32_t value = 5;
    EXPECT_TRUE(SpinIntField(field, value, 0, 10, 3, 5, kSpinUp, "%d"));
    EXPECT_EQ(value, 8);
    EXPECT_TRUE(SpinIntField(field, value, 0, 10, 3, 5, kSpinUp, "%d"));
    EXPECT_EQ(value, 10);
    EXPECT_EQ(field.text, "10");
    EXPECT_FALSE(SpinIntField(field, value, 0, 10, 3, 5, kSpinUp, "%d"));

    // Near the ends of the 32-bit range a step cannot wrap around.
    const int32_t top = std::numeric_limits<int32_t>::max();
    value = top - 1;
    field = Field(std::to_string(top - 1));
    EXPECT_TRUE(SpinIntField(field, value, 0, top, 10, 20, kSpinUp, "%d"));
    EXPECT_EQ(value, top);

    // 212 F shows as 100 C; up hands back 101 C. At 105 C nothing moves and the
    // caller's Fahrenheit value is left as it was.
    field = Field("100");
    value = 212;
    EXPECT_TRUE(SpinTemperatureField(field, false, value, 1, 5, kSpinUp, "%d"));
    EXPECT_EQ(value, 101);
    EXPECT_EQ(field.text, "101");
    field = Field("105");
    value = 221;  // 105 C
    EXPECT_FALSE(SpinTemperatureField(field, false, value, 1, 5, kSpinUp, "%d"));
    EXPECT_EQ(value, 221);
    field = Field("220");
    value = 220;
    EXPECT_TRUE(SpinTemperatureField(field, true, value, 5, 5, kSpinUp, "%3d"));
    EXPECT_EQ(value, 221);
    EXPECT_EQ(field.text, "221");
}

TEST(NumericFields, BehaveTheSameInAGermanLocale)
{
    testing::GermanLocale german;
    if (!german.Active())
        GTEST_SKIP() << testing::GermanLocale::kMissing;
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << "the locale really uses a decimal comma";

    EditField field = Field("1.050");
    float value = 1.040f;
    EXPECT_TRUE(ReadFloatField(field, value, 1.0f, 2.0f, 10));
    EXPECT_EQ(value, 1.05f);

    field = Field("1.05a");
    EXPECT_FALSE(ReadFloatField(field, value, 1.0f, 2.0f, 10));
    EXPECT_EQ(field.text, "1.05");
    field = Field("a1.05", 1);
    value = 1.04f;
    EXPECT_FALSE(ReadFloatField(field, value, 1.0f, 2.0f, 10));
    EXPECT_EQ(field.text, "1.04");

    field = Field("1.0495");
    float sg = 1.0495f;
    EXPECT_TRUE(SpinSgField(field, sg, 1.0f, 1.2f, 0.001f, 6, kSpinUp, Precision(1, 0)));
    EXPECT_EQ(field.text, "1.0505");

    SetFieldPlato(field, 12.3459f, 0, Precision(0, 2));
    EXPECT_EQ(field.text, "12.346");
    SetFieldFloat(field, 0.5f, "%0.2f");
    EXPECT_EQ(field.text, "0.50");

    field = Field("15");
    value = 0.0f;
    EXPECT_TRUE(ReadSignedFloatField(field, value, -10.0f, 10.0f, 10));
    EXPECT_EQ(value, 10.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
