// The alcohol calculator without its window: its starting values, each
// gravity and its Plato twin following each other, the results at every
// value taken, the bounds of typing and of the arrows, the refractometer
// button, the values kept for the run and the printout.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calculators/alcohol_calculator_form.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::RecordingPrinterChooser;
using C = AlcoholCalculatorForm::Ctrl;
using Texts = std::vector<std::string>;

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

class AlcoholCalculatorFormTest : public ::testing::Test {
protected:
    FormDriver& Open()
    {
        form = std::make_unique<AlcoholCalculatorForm>(state, live, [this] { ++refractometerOpened; });
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    std::string Shown(int ctrl) const { return Trimmed(driver->Text(ctrl)); }
    // Every figure the window shows, OG to residual extract.
    Texts Shown() const
    {
        Texts shown;
        for (const int ctrl : {C::OriginalSg, C::OriginalPlato, C::FinalSg, C::FinalPlato, C::ByWeight, C::ByVolume,
                               C::ApparentDegree, C::RealDegree, C::ResidualSg, C::ResidualPlato})
            shown.push_back(Shown(ctrl));
        return shown;
    }

    LiveSettings live;
    AlcoholCalculatorState state;
    int refractometerOpened = 0;
    std::unique_ptr<AlcoholCalculatorForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(AlcoholCalculatorFormTest, OpensOnTheStartingGravitiesWithEveryResult)
{
    Open();
    EXPECT_EQ(Shown(), (Texts{"1.050", "12.4", "1.000", "0.0", "5.20", "6.57", "100.00", "82.13", "1.009", "2.3"}));
}

TEST_F(AlcoholCalculatorFormTest, EachEntryUpdatesItsTwinAndEveryResult)
{
    const struct {
        int ctrl;
        const char* typed;
        Texts shown;
    } cases[] = {
        // With OE and AE the Plato of the two gravities: q = 0.22 + 0.001 OE,
        // real extract RE = (q OE + AE) / (1 + q), ABW = (OE - RE) /
        // (2.0665 - 0.010665 OE), ABV = ABW x FG / 0.791, ADF = (OE - AE) /
        // OE, RDF = (OE - RE) / OE / (1 - 0.005161 RE).
        // A final gravity equal to the original: no alcohol, no attenuation
        // (RE = AE = OE = 12.387).
        {C::FinalSg, "1.050", {"1.050", "12.4", "1.050", "12.4", "0.00", "0.00", "0.00", "0.00", "1.050", "12.4"}},
        // OE 14.741, AE 0: q = 0.234741, RE = 3.46030 / 1.234741 = 2.8025;
        // ABW = 11.9385 / 1.90929 = 6.253; ABV 7.91; RDF = 80.99 / 0.98554
        // = 82.18.
        {C::OriginalSg, "1.060", {"1.060", "14.7", "1.000", "0.0", "6.25", "7.91", "100.00", "82.18", "1.011", "2.8"}},
        // 12.0 P is 1.04837; q = 0.232, RE = 2.784 / 1.232 = 2.2597;
        // ABW = 9.7403 / 1.93852 = 5.025; ABV 6.35; RDF = 81.17 / 0.98834
        // = 82.13.
        {C::OriginalPlato, "12.0",
         {"1.048", "12.0", "1.000", "0.0", "5.02", "6.35", "100.00", "82.13", "1.009", "2.3"}},
        // 2.5 P is 1.00977 (AE 2.502); q = 0.232387, RE = (2.87858 +
        // 2.502) / 1.232387 = 4.3660; ABW = 8.0210 / 1.93439 = 4.147;
        // ABV = 4.147 x 1.00977 / 0.791 = 5.29; ADF = 9.885 / 12.387 =
        // 79.80; RDF = 64.75 / 0.97747 = 66.25.
        {C::FinalPlato, "2.5", {"1.050", "12.4", "1.010", "2.5", "4.15", "5.29", "79.80", "66.25", "1.017", "4.4"}},
    };
    for (const auto& c : cases) {
        state = AlcoholCalculatorState{};
        FormDriver& d = Open();
        d.Replace(c.ctrl, c.typed);
        EXPECT_EQ(Shown(), c.shown) << c.ctrl << " " << c.typed;
        d.Leave(c.ctrl);
        EXPECT_EQ(Shown(), c.shown) << c.ctrl << " " << c.typed << " left";
    }
}

TEST_F(AlcoholCalculatorFormTest, ValuesOutOfRangeAreNotTaken)
{
    const struct {
        int ctrl;
        const char* typed;
    } cases[] = {{C::OriginalSg, "2.5"}, {C::FinalSg, "0.99"}, {C::OriginalPlato, "131"}, {C::FinalPlato, "0.5"}};
    for (const auto& c : cases) {
        state = AlcoholCalculatorState{};
        FormDriver& d = Open();
        const Texts before = Shown();
        d.Replace(c.ctrl, c.typed);
        d.Leave(c.ctrl);
        EXPECT_EQ(state.originalSg, 1.050f) << c.typed;
        EXPECT_EQ(state.finalSg, 1.000f) << c.typed;
        EXPECT_EQ(Shown(), before) << c.typed;
    }
    // 130 Plato can be typed.
    FormDriver& d = Open();
    d.Replace(C::OriginalPlato, "130");
    d.Leave(C::OriginalPlato);
    EXPECT_EQ(state.originalPlato, 130.0f);
    EXPECT_EQ(Shown(C::OriginalSg), "1.761");
}

TEST_F(AlcoholCalculatorFormTest, ArrowsStepWithinTheirBounds)
{
    FormDriver& d = Open();
    d.SpinUp(C::OriginalSg);
    EXPECT_EQ(Shown(C::OriginalSg), "1.051");
    EXPECT_EQ(Shown(C::OriginalPlato), "12.6");
    d.Replace(C::FinalSg, "1.0");
    d.Leave(C::FinalSg);
    d.SpinDown(C::FinalSg);
    EXPECT_EQ(state.finalSg, 1.0f);

    // The Plato arrows write two decimals and stop at 100, though 130 can be
    // typed; above 100 they do not step at all.
    d.Replace(C::OriginalPlato, "99.95");
    d.Leave(C::OriginalPlato);
    d.SpinUp(C::OriginalPlato);
    EXPECT_EQ(Shown(C::OriginalPlato), "100.00");
    EXPECT_FLOAT_EQ(state.originalPlato, 100.0f);
    const float sgAtHundred = state.originalSg;
    d.SpinUp(C::OriginalPlato);
    EXPECT_EQ(Shown(C::OriginalPlato), "100.00");
    EXPECT_EQ(state.originalSg, sgAtHundred);
    d.Replace(C::OriginalPlato, "120");
    d.Leave(C::OriginalPlato);
    d.SpinUp(C::OriginalPlato);
    EXPECT_EQ(state.originalPlato, 120.0f);

    d.Replace(C::FinalPlato, "1.05");
    d.Leave(C::FinalPlato);
    d.SpinDown(C::FinalPlato);
    EXPECT_EQ(Shown(C::FinalPlato), "1.00");
    EXPECT_EQ(state.finalPlato, 1.0f);
}

TEST_F(AlcoholCalculatorFormTest, RefractometerHandsOver)
{
    FormDriver& d = Open();
    // A typed value is taken before the calculator closes.
    d.Replace(C::FinalSg, "1.012");
    d.Click(C::Refractometer);
    EXPECT_EQ(refractometerOpened, 1);
    // Closed as Escape closes it: the position is not remembered.
    EXPECT_EQ(d.Ok(), 0);
    EXPECT_EQ(state.finalSg, 1.012f);
}

TEST_F(AlcoholCalculatorFormTest, ValuesLastForTheRunAndTheTwinsAreDerivedAgain)
{
    FormDriver& first = Open();
    first.Replace(C::OriginalPlato, "15.04");
    first.Replace(C::FinalSg, "1.011");
    EXPECT_EQ(first.Ok(), 1);

    Open();
    // The typed Plato gave its gravity, whose Plato is shown again.
    EXPECT_EQ(Shown(C::OriginalSg), "1.061");
    EXPECT_EQ(Shown(C::OriginalPlato), "15.0");
    EXPECT_EQ(Shown(C::FinalSg), "1.011");
}

TEST_F(AlcoholCalculatorFormTest, PrintsBothGravitiesTheResultsAndTheResidualExtract)
{
    live.sgPrecision = 1;
    live.platoPrecision = 2;
    FormDriver& d = Open();
    d.Replace(C::FinalSg, "1.0105");
    d.Click(C::Print);
    ASSERT_EQ(d.PrintRequests(), 1);
    RecordingPrinterChooser printers;
    PrintState print;
    form->Print(print, printers);
    ASSERT_EQ(printers.recording.documents.size(), 1u);
    ASSERT_EQ(printers.recording.documents[0].pages.size(), 1u);
    EXPECT_TRUE(printers.recording.problems.empty());
    // Three Plato decimals on every gravity line alike; a blank run is a
    // blank line.
    const Texts expected = {"Kettrel % Alcohol Calculator", "Page 1", "Measured OG:", "  1.0500", "Plato: 12.387",
                            "Measured FG:", "  1.0105", "Plato: 2.687", "      ", "      ", "% Alcohol By Weight:",
                            "    4.07", "% Alcohol By Volume:", "    5.20", "      ", "% ADF:", "   78.31", "% RDF:",
                            "   65.06", "      ", "Residual Extract SG:", "  1.0178", "Plato: 4.516", "      "};
    EXPECT_EQ(printers.recording.documents[0].pages[0].Texts(), expected);
}

TEST_F(AlcoholCalculatorFormTest, ACancelledPrinterDialogPrintsNothing)
{
    Open();
    RecordingPrinterChooser printers;
    printers.cancel = true;
    PrintState print;
    form->Print(print, printers);
    EXPECT_TRUE(printers.recording.documents.empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
