#include "model/form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/settings.h"
#include "support/form_driver.h"
#include "support/german_locale.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;

// A small window: a percentage stored as a fraction, a factor with a floor
// above its lowest typed value, a plain figure whose double follows it as
// typed, a signed temperature, a colour shown with fewer decimals than it
// has, and a name.
class SampleForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Shrinkage = 10;
        static constexpr int Factor = 11;
        static constexpr int Figure = 12;
        static constexpr int Double = 13;
        static constexpr int Temp = 14;
        static constexpr int Colour = 15;
        static constexpr int Name = 16;
        static constexpr int Button = 20;
    };

    explicit SampleForm(const LiveSettings& live) : Form(live, Frame{1, 2, 3, 777, 4})
    {
        AddField(NumberField(Ctrl::Shrinkage, 1.0f, 100.0f, 1.0f, "%5.0f")
                     .Converted([](float f) { return f * 100.0f; }, [](float p) { return p / 100.0f; }),
                 shrinkage);
        AddField(NumberField(Ctrl::Factor, 0.5f, 2.0f, 0.05f, "%0.2f").Floor(1.0f, "%6.2f"), factor);
        AddField(NumberField(Ctrl::Figure, 0.0f, 100.0f, 0.25f, "%6.2f"), figure);
        AddField(NumberField(Ctrl::Double, 0.0f, 1000.0f, 1.0f, "%6.2f"), doubled);
        AddField(SignedNumberField(Ctrl::Temp, -30.0f, 100.0f, 1.0f, "%6.2f"), temp);
        AddField(NumberField(Ctrl::Colour, 0.0f, 2500.0f, 1.0f, "%0.2f"), colour);
        AddText(TextField(Ctrl::Name, 8));
    }

    FormUpdate Open() override
    {
        FormUpdate update;
        for (const int ctrl : {Ctrl::Shrinkage, Ctrl::Factor, Ctrl::Figure, Ctrl::Double, Ctrl::Temp, Ctrl::Colour})
            ShowField(ctrl, update);
        PutText(Ctrl::Name, "Ale", update);
        return update;
    }

    FormUpdate Clicked(int ctrl) override
    {
        FormUpdate update;
        if (ctrl == Ctrl::Button) {
            ++clicks;
            figureAtClick = figure;
        }
        return update;
    }

    FormUpdate Ok() override
    {
        name = Text(Ctrl::Name);
        return Form::Ok();
    }

    float shrinkage = 0.08f;
    float factor = 1.2f;
    float figure = 2.0f;
    float doubled = 4.0f;
    float temp = 20.0f;
    float colour = 3.456f;
    std::string name;
    int clicks = 0;
    float figureAtClick = 0.0f;
    int changes = 0;

protected:
    void Changed(int ctrl, Cause, float, FormUpdate& update) override
    {
        ++changes;
        if (ctrl == Ctrl::Figure) {
            doubled = figure * 2.0f;
            ShowField(Ctrl::Double, update);
            // Asking to show the field typed in does nothing to it.
            ShowField(Ctrl::Figure, update);
        }
    }
};

using Ctrl = SampleForm::Ctrl;

TEST(FormField, ReadsTypedTextsAsTheFieldReadsThem)
{
    const LiveSettings live;
    const FormField number = NumberField(1, 0.0f, 100.0f, 1.0f, "%0.2f");
    const FormField whole = IntegerField(1, 0, 100, 1, "%d");
    const FormField signedWhole = IntegerField(1, -100, 100, 5, "%d");
    const FormField temp = SignedNumberField(1, -30.0f, 100.0f, 1.0f, "%0.2f");
    // Reads four characters.
    const FormField minutes = IntegerField(1, 0, 500, 1, "%d").ReadLength(3);
    struct Case {
        const FormField* field;
        const char* text;
        std::optional<float> read;      // on leaving
        std::optional<float> complete;  // while typing
        bool stands;                    // left, it stays as typed
    };
    const Case cases[] = {
        {&number, "1.5", 1.5f, 1.5f, true},
        {&number, "6,5", 6.5f, 6.5f, true},  // a decimal comma
        {&number, "1.", 1.0f, 1.0f, true},
        {&number, "", 0.0f, std::nullopt, false},  // empty reads as 0 on leaving only
        {&number, "1.2.3", 1.2f, std::nullopt, false},
        {&number, "1 50", 1.0f, std::nullopt, false},
        {&number, "150", 150.0f, std::nullopt, true},  // beyond the bounds
        {&number, "-3", std::nullopt, std::nullopt, false},
        {&number, "1.5a", std::nullopt, std::nullopt, false},
        {&whole, "12", 12.0f, 12.0f, true},
        {&whole, " 12 ", 12.0f, 12.0f, true},
        {&whole, "", 0.0f, std::nullopt, false},  // as a decimal field
        // A character no whole number has refuses the text, as a letter a
        // decimal field's: the digits before it are not the value.
        {&whole, "7O", std::nullopt, std::nullopt, false},
        {&whole, "ab", std::nullopt, std::nullopt, false},
        {&whole, "12.5", std::nullopt, std::nullopt, false},
        {&whole, "12,5", std::nullopt, std::nullopt, false},
        {&whole, "-5", std::nullopt, std::nullopt, false},
        {&whole, "-", std::nullopt, std::nullopt, false},
        {&whole, "7 8", 7.0f, std::nullopt, false},
        {&signedWhole, "-5", -5.0f, -5.0f, true},
        {&signedWhole, "-", 0.0f, std::nullopt, false},  // as a signed decimal field
        {&signedWhole, "5-", 5.0f, std::nullopt, false},
        {&signedWhole, "-5x", std::nullopt, std::nullopt, false},
        {&temp, "-", 0.0f, std::nullopt, false},  // the reader converts what it takes
        {&temp, "- 5", 0.0f, std::nullopt, false},
        {&temp, "-20", -20.0f, -20.0f, true},
        {&temp, "-40", -40.0f, std::nullopt, true},
        {&temp, "", std::nullopt, std::nullopt, false},
        // What follows the characters read is never looked at.
        {&minutes, "0045", 45.0f, 45.0f, true},
        {&minutes, "00450", 45.0f, 45.0f, false},
        {&minutes, "0045abc", 45.0f, std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadTypedText(*c.field, c.text, live), c.read) << c.text;
        EXPECT_EQ(CompleteTypedValue(*c.field, c.text, live), c.complete) << c.text;
        EXPECT_EQ(TypedTextStands(*c.field, c.text, live), c.stands) << c.text;
    }

    LiveSettings precise;
    precise.sgPrecision = 1;
    precise.platoPrecision = 2;
    EXPECT_EQ(FieldText(GravityField(1, 0.0f, 2.0f, 0.001f, 6), 1.04567f, precise), "1.0457");
    EXPECT_EQ(FieldText(PlatoField(1, 0.0f, 30.0f, 0.1f, 6), 12.3459f, precise), "12.346");
    EXPECT_EQ(FieldText(whole, 7.0f, live, "%02d"), "07");
    EXPECT_EQ(WholeOf(7.0f), 7);
    EXPECT_EQ(WholeOf(3e9f), 2147483647);
    EXPECT_EQ(WholeOf(-3e9f), -2147483647 - 1);
    EXPECT_EQ(WholeOf(std::nanf("")), 0);
    EXPECT_EQ(ShownFieldValue(" 3.46"), 3.46f);
    EXPECT_EQ(ShownFieldValue("-17.77"), -17.77f);
    EXPECT_TRUE(std::isnan(ShownFieldValue("")));
    EXPECT_TRUE(std::isnan(ShownFieldValue("N/A")));
}

TEST(Form, WhatLeavingTakesFromATypedText)
{
    struct Case {
        const char* what;
        const char* typed;
        float expected;
    };
    const Case cases[] = {
        {"the shown value typed otherwise keeps every digit", "3.460", 3.456f},
        {"a new value", "4.5", 4.5f},
        {"empty reads 0", "", 0.0f},
        {"above the bound", "2600", 3.456f},
        {"a refused character", "x5", 3.456f},
        {"a minus sign", "-2", 3.456f},
    };
    const LiveSettings live;
    for (const Case& c : cases) {
        SampleForm form(live);
        FormDriver d(form);
        d.Replace(Ctrl::Colour, "9");
        d.Replace(Ctrl::Colour, c.typed);
        d.Leave(Ctrl::Colour);
        EXPECT_EQ(form.colour, c.expected) << c.what;
    }
}

TEST(Form, AValueOutOfRangeTypedKeyByKeyIsRefusedOnLeavingNotCutShort)
{
    const LiveSettings live;
    SampleForm form(live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::Shrinkage), "    8");

    d.Replace(Ctrl::Shrinkage, "15");
    EXPECT_EQ(form.shrinkage, 0.15f);  // a complete value is taken as typed
    d.Type(Ctrl::Shrinkage, "0");
    EXPECT_EQ(d.Text(Ctrl::Shrinkage), "150");
    EXPECT_EQ(form.shrinkage, 0.15f);
    d.Leave(Ctrl::Shrinkage);
    EXPECT_EQ(form.shrinkage, 0.08f);  // the value from before the typing
    EXPECT_EQ(d.Text(Ctrl::Shrinkage), "    8");

    // 100 is the most it takes.
    d.Replace(Ctrl::Shrinkage, "100");
    d.Leave(Ctrl::Shrinkage);
    EXPECT_EQ(form.shrinkage, 1.0f);
    EXPECT_EQ(d.Text(Ctrl::Shrinkage), "100");
}

TEST(Form, AFloorHoldsAtOnceButTheTextWaitsForTheLeaving)
{
    const LiveSettings live;
    SampleForm form(live);
    FormDriver d(form);
    d.Replace(Ctrl::Factor, "0.95");
    EXPECT_EQ(d.Text(Ctrl::Factor), "0.95");
    EXPECT_EQ(form.factor, 1.0f);
    d.Leave(Ctrl::Factor);
    EXPECT_EQ(d.Text(Ctrl::Factor), "  1.00");
    EXPECT_EQ(form.factor, 1.0f);

    d.Replace(Ctrl::Factor, "1.5");
    d.Leave(Ctrl::Factor);
    EXPECT_EQ(form.factor, 1.5f);
    EXPECT_EQ(d.Text(Ctrl::Factor), "1.5");  // a text that stands for its value stays
}

TEST(Form, ADecimalCommaIsAPoint)
{
    testing::GermanLocale german;  // where a comma is what the user types
    const LiveSettings live;
    SampleForm form(live);
    FormDriver d(form);
    d.Replace(Ctrl::Figure, "6,5");
    EXPECT_EQ(form.figure, 6.5f);
    EXPECT_EQ(d.Text(Ctrl::Figure), "6,5");
    EXPECT_EQ(d.Text(Ctrl::Double), " 13.00");
    d.Leave(Ctrl::Figure);
    EXPECT_EQ(d.Text(Ctrl::Figure), "  6.50");
    EXPECT_EQ(form.figure, 6.5f);
}

TEST(Form, LiveResultsFollowEveryCompleteValueAndTheFieldTypedInIsNeverRewritten)
{
    const LiveSettings live;
    SampleForm form(live);
    FormDriver d(form);
    d.Replace(Ctrl::Figure, "12.");
    EXPECT_EQ(d.Text(Ctrl::Figure), "12.");
    EXPECT_EQ(d.Text(Ctrl::Double), " 24.00");
    d.Type(Ctrl::Figure, "x");  // no value: nothing follows, nothing is repaired
    EXPECT_EQ(d.Text(Ctrl::Figure), "12.x");
    EXPECT_EQ(d.Text(Ctrl::Double), " 24.00");
    EXPECT_EQ(d.Typing(), Ctrl::Figure);

    // Another control acts: the field is left first, the refused text undone.
    d.Click(Ctrl::Button);
    EXPECT_EQ(form.figureAtClick, 2.0f);
    EXPECT_EQ(d.Text(Ctrl::Figure), "  2.00");
    EXPECT_EQ(d.Text(Ctrl::Double), "  4.00");
    EXPECT_FALSE(d.Typing());

    // A minus sign in an unsigned field stays until the field is left.
    d.Replace(Ctrl::Figure, "-");
    EXPECT_EQ(d.Text(Ctrl::Figure), "-");
    d.Leave(Ctrl::Figure);
    EXPECT_EQ(d.Text(Ctrl::Figure), "  2.00");
}

TEST(Form, ASignedFieldPutsAValueBackIntoItsBoundsOnLeaving)
{
    const LiveSettings live;
    SampleForm form(live);
    FormDriver d(form);
    d.Replace(Ctrl::Temp, "-40");
    EXPECT_EQ(form.temp, -4.0f);  // "-4" was a value; "-40" is beyond -30
    d.Leave(Ctrl::Temp);
    EXPECT_EQ(form.temp, -30.0f);
    EXPECT_EQ(d.Text(Ctrl::Temp), "-30.00");
}

TEST(Form, AValueTypedAsShownKeepsTheStoredDigits)
{
    const LiveSettings live;
    SampleForm form(live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::Colour), "3.46");
    d.Replace(Ctrl::Colour, "3.46");
    d.Leave(Ctrl::Colour);
    EXPECT_EQ(form.colour, 3.456f);
    d.Replace(Ctrl::Colour, "3.47");
    EXPECT_EQ(form.colour, 3.47f);
    d.Backspace(Ctrl::Colour);
    d.Type(Ctrl::Colour, "6");
    EXPECT_EQ(form.colour, 3.456f);
}

// A typed value is compared with the text the field held when the typing
// began, not with the text the program last put there.
TEST(Form, ARetypedValueComparesWithTheTextTheTypingBeganOn)
{
    const LiveSettings live;
    SampleForm form(live);
    FormDriver d(form);
    d.Replace(Ctrl::Colour, "9");
    d.Leave(Ctrl::Colour);
    d.Replace(Ctrl::Colour, "3.46");
    EXPECT_EQ(form.colour, 3.46f);  // not the 3.456 that "3.46" showed before the 9
    d.Leave(Ctrl::Colour);
    EXPECT_EQ(form.colour, 3.46f);

    // A comma is shown again as a point: the program's text once more.
    d.Replace(Ctrl::Colour, "3,456");
    d.Leave(Ctrl::Colour);
    EXPECT_EQ(d.Text(Ctrl::Colour), "3.46");
    d.Replace(Ctrl::Colour, "3.46");
    d.Leave(Ctrl::Colour);
    EXPECT_EQ(form.colour, 3.456f);

    // The figure's change asks to show the figure while it is typed in; the
    // field never held that text.
    d.Replace(Ctrl::Figure, "2.004");
    d.Leave(Ctrl::Figure);
    EXPECT_EQ(d.Text(Ctrl::Figure), "2.004");
    d.Replace(Ctrl::Figure, "2.00");
    d.Leave(Ctrl::Figure);
    EXPECT_EQ(form.figure, 2.0f);
    EXPECT_EQ(d.Text(Ctrl::Double), "  4.00");
}

TEST(Form, ASpinOfTheFieldTypedInStepsFromTheValueBeforeTheTyping)
{
    const LiveSettings live;
    SampleForm form(live);
    FormDriver d(form);
    d.Replace(Ctrl::Shrinkage, "150");  // 15 on the way; beyond what the arrows take
    d.SpinDown(Ctrl::Shrinkage);
    EXPECT_FLOAT_EQ(form.shrinkage, 0.07f);
    EXPECT_EQ(d.Text(Ctrl::Shrinkage), "    7");
    EXPECT_FALSE(d.Typing());

    // At the bound nothing steps, and the refused text is put back; so is
    // a text the value was read from but that is not one number.
    d.Replace(Ctrl::Shrinkage, "100");
    d.Leave(Ctrl::Shrinkage);
    for (const char* typed : {"150", "100 5"}) {
        d.Replace(Ctrl::Shrinkage, typed);
        d.SpinUp(Ctrl::Shrinkage);
        EXPECT_EQ(form.shrinkage, 1.0f) << typed;
        EXPECT_EQ(d.Text(Ctrl::Shrinkage), "  100") << typed;
    }

    d.Replace(Ctrl::Figure, "99.9");
    d.SpinUp(Ctrl::Figure);
    EXPECT_EQ(form.figure, 100.0f);
    EXPECT_EQ(d.Text(Ctrl::Figure), "100.00");
    EXPECT_EQ(d.Text(Ctrl::Double), "200.00");
}

TEST(Form, FrameButtonsAndTheEnd)
{
    const LiveSettings live;
    SampleForm form(live);
    FormDriver d(form);
    d.Click(3);
    d.Click(4);
    EXPECT_EQ(d.HelpTopics(), (std::vector<int32_t>{777}));
    EXPECT_EQ(d.PrintRequests(), 1);
    d.Type(Ctrl::Name, "s brewed");  // eight characters at most
    EXPECT_EQ(d.Text(Ctrl::Name), "Ales bre");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.name, "Ales bre");
    // Nothing passes once the form has ended the window.
    const int changes = form.changes;
    d.Replace(Ctrl::Figure, "5");
    d.Click(Ctrl::Button);
    EXPECT_EQ(form.changes, changes);
    EXPECT_EQ(form.clicks, 0);
}

TEST(Form, EscapeCancelsWithoutTakingTheFieldTypedIn)
{
    const LiveSettings live;
    SampleForm form(live);
    FormDriver d(form);
    d.Replace(Ctrl::Factor, "3");
    EXPECT_EQ(d.Escape(), 0);
    EXPECT_EQ(d.Text(Ctrl::Factor), "3");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
