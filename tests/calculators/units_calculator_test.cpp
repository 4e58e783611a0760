// The units calculator: each group following the value typed into any of its
// fields, the shown rounding, the bounds of typing and of the arrows, Reset,
// the values kept for the run and the printout.

#include "calculators/units_calculator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculators/units_calculator_form.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::RecordingPrinterChooser;
using C = UnitsCalculatorForm::Ctrl;

// Pairs a control with the text it is expected to show.
struct Shown {
    int ctrl;
    const char* text;
};

class UnitsCalculatorTest : public ::testing::Test {
protected:
    // Each call builds a new form over the same state and live settings. Values typed in one
    // opening are therefore seen by the next.
    FormDriver& Open()
    {
        form = std::make_unique<UnitsCalculatorForm>(state, live);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    std::string Text(int ctrl) const { return driver->Text(ctrl); }
    // Each mismatch is reported with its control's number.
    void ExpectShown(std::initializer_list<Shown> expected) const
    {
        for (const Shown& e : expected)
            EXPECT_EQ(Text(e.ctrl), e.text) << e.ctrl;
    }

    LiveSettings live;
    UnitsCalculatorState state;
    std::unique_ptr<UnitsCalculatorForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST(UnitsFigures, BiasedTwoDecimalsCutTowardZero)
{
    const struct {
        float x;
        float rounded;
    } cases[] = {
        {3.7853f, 3.78f},      // litres of a gallon
        {0.037853f, 0.03f},    // hectolitres of a gallon
        {1.0f / 31.0f, 0.03f},  // barrels of a gallon
        {-17.7777f, -17.77f},  // toward zero, not down
        {0.999f, 0.99f},       // below 1 the smaller bias
        {0.9992f, 1.0f},
        {1.998f, 1.99f},       // from 1 the larger one
        {1.9981f, 2.0f},
        {0.0f, 0.0f},
    };
    // From the cases: a bias is added, 0.0009 below 1 and 0.0019 from 1, then the figure is cut
    // toward zero at two decimals. For example, 0.999 + 0.0009 = 0.9999 gives 0.99, while 0.9992 +
    // 0.0009 = 1.0001 gives 1.00. Likewise 1.998 + 0.0019 = 1.9999 gives 1.99, and 1.9981 + 0.0019
    // = 2.0000 gives 2.00.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RoundTo2DecimalsBiased(c.x), c.rounded) << c.x;
    // A figure too large for a whole-number cut keeps its size.
    EXPECT_FLOAT_EQ(RoundTo2DecimalsBiased(3.0e12f), 3.0e12f);
}

TEST(UnitsFigures, MillilitresShowWholeAfterAddingSixTenths)
{
    const struct {
        float x;
        const char* text;
    } cases[] = {
        {29.573f, "30.00"}, {28.41f, "29.00"}, {3785.3f, "3785.00"}, {0.4f, "1.00"},    {0.3f, "0.00"},
        {1.5f, "2.00"},     {0.01f, "0.00"},   {0.0f, "0.00"},       {2957300.0f, "2957300.00"},
    };
    // These figures are shown whole after adding 0.6. 0.4 + 0.6 = 1.0 gives "1.00", but 0.3 + 0.6
    // = 0.9 gives "0.00". 29.573 + 0.6 = 30.173 gives "30.00".
    for (const auto& c : cases)
        EXPECT_EQ(FormatTwoDecimals(c.x), c.text) << c.x;
}

TEST(UnitsFigures, TemperatureScalesFromEachOther)
{
    Temperatures t;
    t.fahrenheit = 212.0f;
    // 212 °F is 100 °C and 373.15 K. Réaumur is 0.8 × Celsius, giving 80. Rankine is Fahrenheit +
    // 459.67, giving 671.67.
    ConvertTemperature(t, TemperatureScale::Fahrenheit);
    EXPECT_FLOAT_EQ(t.celsius, 100.0f);
    EXPECT_FLOAT_EQ(t.kelvin, 373.15f);
    EXPECT_FLOAT_EQ(t.reaumur, 80.0f);
    EXPECT_FLOAT_EQ(t.rankine, 671.67f);

    t.kelvin = 0.0f;
    ConvertTemperature(t, TemperatureScale::Kelvin);
    EXPECT_FLOAT_EQ(t.kelvin, 0.0f);
    EXPECT_FLOAT_EQ(t.celsius, -273.15f);
    // Fahrenheit and Rankine near absolute zero are checked within 1e-3 to allow for float error.
    EXPECT_NEAR(t.fahrenheit, -459.67f, 1e-3f);
    EXPECT_NEAR(t.rankine, 0.0f, 1e-3f);

    t.reaumur = 8.0f;
    ConvertTemperature(t, TemperatureScale::Reaumur);
    EXPECT_FLOAT_EQ(t.reaumur, 8.0f);
    // 8 °Ré is 8 / 0.8 = 10 °C, which is 50 °F.
    EXPECT_FLOAT_EQ(t.fahrenheit, 50.0f);
    EXPECT_FLOAT_EQ(t.celsius, 10.0f);
}

TEST_F(UnitsCalculatorTest, OneUsGallonInEveryUsMeasure)
{
    FormDriver& d = Open();
    d.Replace(C::UsGallons, "1");
    // The typed field keeps "1" as typed. Barrels are 128 / 3968 = 0.032, shown 0.03. Litres are
    // 3.7853, shown 3.78. Millilitres are 3785.3 + 0.6, shown 3785.00. Hectolitres are 0.037853,
    // shown 0.03.
    ExpectShown({{C::UsGallons, "1"},
                 {C::UsOunces, "128.00"},
                 {C::UsCups, "16.00"},
                 {C::UsPints, "8.00"},
                 {C::UsQuarts, "4.00"},
                 {C::UsBarrels, "0.03"},
                 {C::UsLitres, "3.78"},
                 {C::UsMillilitres, "3785.00"},
                 {C::UsHectolitres, "0.03"}});
    // US ounces are the group's stored base.
    EXPECT_FLOAT_EQ(state.us.ounces, 128.0f);
    // Leaving the field keeps its text as typed.
    d.Leave(C::UsGallons);
    EXPECT_EQ(Text(C::UsGallons), "1");

    d.Replace(C::UsOunces, "1");
    // One ounce is 29.573 ml, shown 30.00. Gallons are 1 / 128 = 0.0078, which is 0.0087 with the
    // bias and shows as 0.00. Cups are 0.125, shown 0.12.
    ExpectShown({{C::UsMillilitres, "30.00"}, {C::UsGallons, "0.00"}, {C::UsCups, "0.12"}});
}

// Each field enters its group's base by its own factor, and the group's
// other fields follow from the base (shown cut to two decimals after adding
// 0.0019, or 0.0009 below 1).
TEST_F(UnitsCalculatorTest, EachFieldEntersItsGroupByItsOwnFactor)
{
    FormDriver& d = Open();
    const struct {
        int ctrl;
        const char* typed;
        float* base;
        float expected;
        std::vector<Shown> shown;
    } cases[] = {
        // 2 cups x 8 = 16 oz; / 128 = 0.125 gallon.
        {C::UsCups, "2", &state.us.ounces, 16.0f, {{C::UsOunces, "16.00"}, {C::UsGallons, "0.12"}}},
        {C::UsQuarts, "1", &state.us.ounces, 32.0f, {{C::UsOunces, "32.00"}, {C::UsPints, "2.00"}}},
        // 31 gallons of 128 oz.
        {C::UsBarrels, "1", &state.us.ounces, 3968.0f, {{C::UsOunces, "3968.00"}, {C::UsGallons, "31.00"}}},
        // 33.8148 oz, / 128 = 0.26418 gallon.
        {C::UsLitres, "1", &state.us.ounces, 33.8148f, {{C::UsOunces, "33.81"}, {C::UsGallons, "0.26"}}},
        // The same litre: 0.264178 x 3.7853 = 0.99999, shown 1.00.
        {C::UsMillilitres, "1000", &state.us.ounces, 33.8148f, {{C::UsOunces, "33.81"}, {C::UsLitres, "1.00"}}},
        // 26.418 x 128 oz = 26.418 gallons.
        {C::UsHectolitres, "1", &state.us.ounces, 3381.504f, {{C::UsOunces, "3381.50"}, {C::UsGallons, "26.41"}}},
        // 20 Imperial oz; / 160 = 0.125 Imperial gallon.
        {C::ImperialPints, "1", &state.imperial.ounces, 20.0f,
         {{C::ImperialOunces, "20.00"}, {C::ImperialGallons, "0.12"}}},
        {C::ImperialGallons, "1", &state.imperial.ounces, 160.0f,
         {{C::ImperialOunces, "160.00"}, {C::ImperialUsGallons, "1.20"}}},
        // 1 Imperial oz: 1 / 160 x 4.546 = 0.0284125 l, 28.41 ml shown 29.00.
        {C::ImperialUsOunces, "0.96", &state.imperial.ounces, 1.0f,
         {{C::ImperialOunces, "1.00"}, {C::ImperialMillilitres, "29.00"}}},
        // 160 Imperial oz: 4.546 l.
        {C::ImperialUsGallons, "1.201", &state.imperial.ounces, 160.0f,
         {{C::ImperialOunces, "160.00"}, {C::ImperialLitres, "4.54"}}},
        // 36 Imperial gallons of 160 oz.
        {C::ImperialBarrels, "1", &state.imperial.ounces, 5760.0f,
         {{C::ImperialOunces, "5760.00"}, {C::ImperialGallons, "36.00"}}},
        {C::ImperialMillilitres, "28.41", &state.imperial.ounces, 1.0f, {{C::ImperialOunces, "1.00"}}},
        // 1000 / 28.41 = 35.19887 oz, shown 35.20 after the bias.
        {C::ImperialLitres, "1", &state.imperial.ounces, 35.19887f, {{C::ImperialOunces, "35.20"}}},
        {C::ImperialHectolitres, "1", &state.imperial.ounces, 3519.6f, {{C::ImperialOunces, "3519.60"}}},
        {C::Pounds, "1", &state.weight.ounces, 16.0f, {{C::Ounces, "16.00"}}},
        // 1000 / 28.35 = 35.27337 oz; / 16 = 2.2046 lb.
        {C::Kilograms, "1", &state.weight.ounces, 35.27337f, {{C::Ounces, "35.27"}, {C::Pounds, "2.20"}}},
        // 1 oz is 437.5 grains.
        {C::Grams, "28.35", &state.weight.ounces, 1.0f, {{C::Ounces, "1.00"}, {C::Grains, "437.50"}}},
        {C::Grains, "437.5", &state.weight.ounces, 1.0f, {{C::Ounces, "1.00"}, {C::Grams, "28.35"}}},
    };
    for (const auto& c : cases) {
        // Each case types and then leaves its field. The base is checked within a relative 1e-5.
        d.Replace(c.ctrl, c.typed);
        d.Leave(c.ctrl);
        EXPECT_NEAR(*c.base, c.expected, c.expected * 1e-5f) << c.ctrl;
        for (const Shown& e : c.shown)
            EXPECT_EQ(Text(e.ctrl), e.text) << c.typed << " in " << c.ctrl << ", field " << e.ctrl;
    }
}

TEST_F(UnitsCalculatorTest, ImperialAndWeightGroupsFollowTheirBase)
{
    FormDriver& d = Open();
    d.Replace(C::ImperialOunces, "1");
    // One Imperial ounce is 28.41 ml, and 28.41 + 0.6 shows 29.00. Pints are 1 / 20 = 0.05, which
    // with the bias still shows 0.05.
    ExpectShown({{C::ImperialMillilitres, "29.00"}, {C::ImperialUsOunces, "0.96"}, {C::ImperialPints, "0.05"}});
    d.Replace(C::ImperialGallons, "1");
    ExpectShown({{C::ImperialOunces, "160.00"},
                 {C::ImperialPints, "8.00"},
                 {C::ImperialUsGallons, "1.20"},
                 {C::ImperialUsOunces, "153.60"},
                 {C::ImperialLitres, "4.54"},
                 {C::ImperialMillilitres, "4546.00"},
                 {C::ImperialBarrels, "0.02"},
                 {C::ImperialHectolitres, "0.04"}});
    d.Replace(C::Pounds, "1");
    // One pound is 16 oz. That gives 16 × 28.35 = 453.6 g, 0.4536 kg shown 0.45, and 16 × 437.5 =
    // 7000 grains.
    ExpectShown({{C::Ounces, "16.00"}, {C::Grams, "453.60"}, {C::Kilograms, "0.45"}, {C::Grains, "7000.00"}});
    // The other groups stay as they were.
    ExpectShown({{C::UsOunces, "0.00"}, {C::Fahrenheit, "60.00"}});
}

TEST_F(UnitsCalculatorTest, OpeningShowsTheStartingValues)
{
    Open();
    // The starting values are 60 °F, giving 15.5556 °C shown 15.55 and 288.7056 K shown 288.70.
    // Pressure starts at 1 psi, which is 6.8948 kPa, shown 6.89. The Plato and pressure texts are
    // padded with leading spaces.
    ExpectShown({{C::UsOunces, "0.00"},
                 {C::UsMillilitres, "0.00"},
                 {C::ImperialHectolitres, "0.00"},
                 {C::Grains, "0.00"},
                 {C::Fahrenheit, "60.00"},
                 {C::Celsius, "15.55"},
                 {C::Kelvin, "288.70"},
                 {C::Reaumur, "12.44"},
                 {C::Rankine, "519.67"},
                 {C::Sg, "1.000"},
                 {C::Plato, "  0.0"},
                 {C::Psi, " 1.00"},
                 {C::Kpa, " 6.89"}});
}

TEST_F(UnitsCalculatorTest, ZeroFahrenheitInTheOtherScales)
{
    FormDriver& d = Open();
    d.Replace(C::Fahrenheit, "0");
    // 0 °F is -17.7778 °C, shown -17.77, cut toward zero. It is 255.372 K, shown 255.37, and
    // exactly 459.67 °R.
    ExpectShown({{C::Fahrenheit, "0"},
                 {C::Celsius, "-17.77"},
                 {C::Kelvin, "255.37"},
                 {C::Reaumur, "-14.22"},
                 {C::Rankine, "459.67"}});

    d.Replace(C::Celsius, "100");
    ExpectShown({{C::Fahrenheit, "212.00"}, {C::Kelvin, "373.15"}, {C::Reaumur, "80.00"}, {C::Rankine, "671.67"}});
    // Cut toward zero, as every figure.
    d.Replace(C::Rankine, "0");
    // 0 °R converts to -459.67 °F, shown one hundredth toward zero as -459.66.
    EXPECT_EQ(Text(C::Fahrenheit), "-459.66");
    // A minus sign can be typed in a temperature.
    d.Replace(C::Kelvin, "-5");
    // A value below absolute zero is stored as typed.
    EXPECT_FLOAT_EQ(state.temperature.kelvin, -5.0f);
}

TEST_F(UnitsCalculatorTest, TemperaturesOutOfBoundsAreClamped)
{
    FormDriver& d = Open();
    d.Replace(C::Fahrenheit, "200000");
    d.Leave(C::Fahrenheit);
    // 200,000 °F is clamped to 100,000, and the other scales follow. Celsius is (100000 - 32) /
    // 1.8 = 55537.78, shown 55537.77. Kelvin is 55810.93, shown 55810.92.
    EXPECT_EQ(state.temperature.fahrenheit, 100000.0f);
    EXPECT_FLOAT_EQ(state.temperature.rankine, 100459.67f);
    EXPECT_EQ(Text(C::Rankine), "100459.67");
    EXPECT_EQ(Text(C::Celsius), "55537.77");
    EXPECT_EQ(Text(C::Kelvin), "55810.92");

    d.Replace(C::Celsius, "-100");
    d.Leave(C::Celsius);
    // -100 °C is clamped to -73. Then -73 × 1.8 + 32 = -99.4 °F, shown one hundredth toward zero
    // as -99.39.
    EXPECT_EQ(state.temperature.celsius, -73.0f);
    EXPECT_EQ(Text(C::Fahrenheit), "-99.39");
    d.Replace(C::Kelvin, "30000");
    d.Leave(C::Kelvin);
    // 30,000 K is clamped to 25,000.
    EXPECT_EQ(state.temperature.kelvin, 25000.0f);
}

TEST_F(UnitsCalculatorTest, FluidWeightAndPressureRefuseWhatIsOutOfBounds)
{
    FormDriver& d = Open();
    d.Replace(C::UsGallons, "2");
    d.Leave(C::UsGallons);
    d.Replace(C::UsGallons, "200000");
    d.Leave(C::UsGallons);
    // Unlike temperatures, these values are refused rather than clamped. The previous 2 gallons,
    // 256 oz, stay.
    EXPECT_FLOAT_EQ(state.us.ounces, 256.0f);
    d.Replace(C::Pounds, "-1");
    d.Leave(C::Pounds);
    // A negative weight is refused, so the weight stays 0. Likewise psi 20001 and SG 2.5 below
    // leave their starting 1.
    EXPECT_EQ(state.weight.ounces, 0.0f);
    d.Replace(C::Psi, "20001");
    d.Leave(C::Psi);
    EXPECT_EQ(state.psi, 1.0f);
    d.Replace(C::Sg, "2.5");
    d.Leave(C::Sg);
    EXPECT_EQ(state.sg, 1.0f);
}

TEST_F(UnitsCalculatorTest, GravityAndPressureFollowEachOther)
{
    FormDriver& d = Open();
    d.Replace(C::Sg, "1.048");
    // SG 1.048 is 11.9 °P, shown padded to five characters.
    EXPECT_EQ(Text(C::Plato), " 11.9");
    d.Replace(C::Plato, "10");
    EXPECT_EQ(Text(C::Sg), "1.040");

    d.Replace(C::Psi, "10");
    // 10 psi × 6.8948 = 68.948 kPa, shown 68.95. Going back, 100 kPa gives 14.503 psi, shown
    // 14.50.
    EXPECT_EQ(Text(C::Kpa), " 68.95");
    d.Replace(C::Kpa, "100");
    EXPECT_EQ(Text(C::Psi), " 14.50");
}

TEST_F(UnitsCalculatorTest, ArrowsStepAndStopAtTheBounds)
{
    FormDriver& d = Open();
    d.SpinUp(C::UsGallons);
    // An arrow step from 0 gives 1 gallon. It is shown padded as "  1.00", not in the bare form of
    // a typed value.
    EXPECT_EQ(Text(C::UsGallons), "  1.00");
    EXPECT_EQ(Text(C::UsOunces), "128.00");
    d.SpinDown(C::UsGallons);
    d.SpinDown(C::UsGallons);
    // Two down steps from 1 gallon stop at 0 rather than going negative.
    EXPECT_EQ(state.us.gallons, 0.0f);
    EXPECT_EQ(Text(C::UsQuarts), "0.00");

    d.Replace(C::Psi, "0.5");
    d.Leave(C::Psi);
    d.SpinDown(C::Psi);
    // One down step from 0.5 psi stops at the lower bound, 0, not at -0.5.
    EXPECT_EQ(state.psi, 0.0f);
    EXPECT_EQ(Text(C::Psi), "  0.00");

    d.SpinDown(C::Sg);
    // SG cannot step below 1.000. One up step adds 0.001, which is 0.3 °P.
    EXPECT_EQ(state.sg, 1.0f);
    d.SpinUp(C::Sg);
    EXPECT_FLOAT_EQ(state.sg, 1.001f);
    EXPECT_EQ(Text(C::Plato), "  0.3");

    // Fahrenheit steps down to its arrow bound, not to its typing bound.
    d.Replace(C::Fahrenheit, "-99.5");
    d.Leave(C::Fahrenheit);
    d.SpinDown(C::Fahrenheit);
    // Fahrenheit steps down only as far as its arrow bound, -100. That is -100 + 459.67 = 359.67
    // °R.
    EXPECT_EQ(state.temperature.fahrenheit, -100.0f);
    d.SpinDown(C::Fahrenheit);
    EXPECT_EQ(state.temperature.fahrenheit, -100.0f);
    EXPECT_EQ(Text(C::Rankine), "359.67");
}

TEST_F(UnitsCalculatorTest, ResetClearsAmountsAndLeavesTheGravity)
{
    FormDriver& d = Open();
    d.Replace(C::UsGallons, "3");
    d.Replace(C::ImperialPints, "2");
    d.Replace(C::Kilograms, "5");
    d.Replace(C::Celsius, "20");
    d.Replace(C::Sg, "1.060");
    d.Replace(C::Psi, "12");
    d.Click(C::Reset);

    // Reset zeroes every amount and returns the temperature to 60 °F and the pressure to 1 psi.
    // The gravity is kept: SG 1.060, which is 14.7 °P.
    ExpectShown({{C::UsGallons, "0.00"},
                 {C::UsMillilitres, "0.00"},
                 {C::ImperialPints, "0.00"},
                 {C::ImperialMillilitres, "0.00"},
                 {C::Kilograms, "0.00"},
                 {C::Ounces, "0.00"},
                 {C::Fahrenheit, "60.00"},
                 {C::Celsius, "15.55"},
                 {C::Kelvin, "288.70"},
                 {C::Reaumur, "12.44"},
                 {C::Rankine, "519.67"},
                 {C::Psi, " 1.00"},
                 {C::Kpa, " 6.89"},
                 {C::Sg, "1.060"},
                 {C::Plato, " 14.7"}});
    EXPECT_EQ(state.us.ounces, 0.0f);
    EXPECT_EQ(state.weight.grams, 0.0f);
    EXPECT_EQ(state.psi, 1.0f);
    EXPECT_FLOAT_EQ(state.kpa, 6.8948f);
    EXPECT_FLOAT_EQ(state.sg, 1.06f);
    // Reset does not end the dialog.
    EXPECT_EQ(d.End(), std::nullopt);
}

TEST_F(UnitsCalculatorTest, ValuesLastForTheRunAndTheFrameButtonsAct)
{
    FormDriver& first = Open();
    first.Replace(C::UsLitres, "10");
    first.Replace(C::Reaumur, "20");
    first.Click(C::Help);
    // Help asks for topic 2000. Escape then ends the dialog with 0.
    EXPECT_EQ(first.HelpTopics(), std::vector<int32_t>{2000});
    EXPECT_EQ(first.Escape(), 0);

    FormDriver& second = Open();
    // The values from the first opening are shown again. 10 l / 3.7853 = 2.6418 gallons, shown
    // 2.64. 20 °Ré is 25 °C, which is 77 °F.
    ExpectShown({{C::UsLitres, "10.00"}, {C::UsGallons, "2.64"}, {C::Reaumur, "20.00"}, {C::Fahrenheit, "77.00"}});
    EXPECT_EQ(second.Ok(), 1);
}

TEST_F(UnitsCalculatorTest, PrintsEveryGroupAsStored)
{
    live.sgPrecision = 1;  // four decimals
    live.platoPrecision = 2;  // three decimals
    FormDriver& d = Open();
    d.Replace(C::UsGallons, "1");
    d.Replace(C::ImperialOunces, "1");
    d.Replace(C::Pounds, "2");
    d.Replace(C::Fahrenheit, "0");
    d.Replace(C::Sg, "1.05");
    d.Replace(C::Psi, "12.5");
    d.Click(C::Print);
    // Clicking Print only raises a request. The test then prints through a recording chooser.
    ASSERT_EQ(d.PrintRequests(), 1);

    RecordingPrinterChooser printers;
    PrintState print;
    form->Print(print, printers);
    EXPECT_TRUE(printers.recording.problems.empty());
    ASSERT_EQ(printers.Pages().size(), 1u);
    const std::vector<std::string> texts = printers.Pages()[0].Texts();
    std::string all;
    // Joining the runs with "|" lets each expected row be matched as one substring, in order.
    for (const std::string& t : texts)
        all += t + "|";
    // The printout shows the stored values with its own rounding, not the screen's cut figures.
    // Millilitres show 3785.30, litres 3.79 and Celsius -17.78. SG is printed to four decimals and
    // Plato to three, following the precision settings. Pressure is 12.5 × 6.8948 = 86.185 kPa,
    // printed 86.19.
    for (const char* expected :
         {"Kettrel Measurements And Conversions|", "|US|Imperial|",
          "|Fluid Measurements|Fluid Measurements|Weight Measurements|",
          "|Ounces|128.00|Ounces|1.00|Ounces|32.00|", "|Cups|16.00|Pint|0.05|Pounds|2.00|",
          "|Milliliter|3785.30|Milliliter|28.41|", "|Liter|3.79|Liter|0.03|", "|Barrels|0.03|Barrels|0.00|",
          "|Temperature|Fahrenheit|0.00|Celcius|-17.78|Kelvin|255.37|Reaumur|-14.22|Rankine|459.67|",
          "|Gravity|SG|1.0500|Plato|12.387|", "|Pressure|PSI|12.500|kPa|86.19|"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;

    RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    form->Print(print, cancelled);
    // A cancelled printer dialog produces no document.
    EXPECT_TRUE(cancelled.recording.documents.empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
