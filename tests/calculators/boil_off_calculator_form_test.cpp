// The boil-off calculator without its window: the evaporation rates, the
// three ways to the amount evaporated, the limits of the amounts, field
// enabling by method, Hydro Calc, "Save As Default" and the printout.

#include "calculators/boil_off_calculator_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "calculators/dilution.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "support/recording_print_device.h"
#include "support/saved_calculator_form.h"

namespace kettrel {
namespace {

using testing::FormDriver;
using testing::RecordingPrinterChooser;
using ::testing::IsSupersetOf;
using C = BoilOffCalculatorForm::Ctrl;

TEST(BoilOffRatesTest, RatesOfAMeasuredBoil)
{
    struct Case {
        float start, end;
        int32_t minutes;
        float percent, gallons;
    };
    for (const Case& c : {Case{5.0f, 4.0f, 60, 20.0f, 1.0f}, Case{5.0f, 4.0f, 90, 13.333333f, 0.6666667f},
                          Case{10.0f, 9.0f, 30, 20.0f, 2.0f},
                          // No start volume, a final volume above the start.
                          Case{0.0f, 0.0f, 60, 0.0f, 0.0f}, Case{0.0f, 4.0f, 60, 0.0f, 0.0f},
                          Case{5.0f, 6.0f, 60, 0.0f, 0.0f}, Case{5.0f, 5.0f, 60, 0.0f, 0.0f}}) {
        const BoilOffRate rate = BoilOffRates(c.start, c.end, c.minutes);
        EXPECT_NEAR(rate.percentPerHour, c.percent, 1e-5f) << c.start << " " << c.end << " " << c.minutes;
        EXPECT_NEAR(rate.gallonsPerHour, c.gallons, 1e-6f) << c.start << " " << c.end << " " << c.minutes;
    }
}

using BoilOffCalculatorTest = testing::SavedCalculatorFormTest<BoilOffCalculatorForm, BoilOffState>;

TEST_F(BoilOffCalculatorTest, StartValuesBoilAGallonOffByPercentPerHour)
{
    FormDriver& d = Open();
    ExpectShown({{C::PercentPerHour, " 20.00"},
                 {C::GallonsPerHour, "  1.00"},
                 {C::LitresPerHour, "  3.79"},
                 {C::GallonsPerHourLabel, "GAL Per Hour:"},
                 {C::EvaporatedGallons, "  1.00"},
                 {C::EvaporatedLitres, "  3.79"},
                 {C::GallonsAfter, "  4.00"},
                 {C::LitresAfter, " 15.14"},
                 {C::SgAfter, "1.062"},
                 {C::PlatoAfter, "  15.3"},
                 {C::BoilMinutes, "60"},
                 {C::RateMinutes, "60"},
                 {C::WortGallonsLabel, "Wort Volume Before Boil (GAL):"}});
    EXPECT_TRUE(d.Checked(C::ByPercent));
    EXPECT_FALSE(d.Checked(C::FreeForm));
    EXPECT_FALSE(d.Enabled(C::EvaporatedGallons));
    EXPECT_FALSE(d.Enabled(C::EvaporatedLitresLabel));
    EXPECT_TRUE(d.Enabled(C::BoilMinutes));

    const BoilOffFigures f = ComputeBoilOff(state, LitresOfGallons(5.0f), 0.0f);
    EXPECT_NEAR(f.sgAfter, 1.06241f, 0.000005f);
    EXPECT_FLOAT_EQ(f.gallonsAfter, 4.0f);
}

TEST_F(BoilOffCalculatorTest, VolumePerHourFollowsTheBoilLength)
{
    FormDriver& d = Open();
    d.Click(C::ByVolume);
    EXPECT_EQ(state.evaporationMethod, kEvaporationByVolumePerHour);
    d.Replace(C::BoilMinutes, "90");
    ExpectShown({{C::EvaporatedGallons, "  1.50"}, {C::GallonsAfter, "  3.50"}});
    EXPECT_FLOAT_EQ(state.evaporatedGallons, 1.5f);

    // With a 10-gallon wort the volume per hour stays, the percent would not.
    d.Replace(C::WortGallons, "10");
    EXPECT_EQ(d.Text(C::EvaporatedGallons), "  1.50");
    d.Click(C::ByPercent);
    EXPECT_EQ(d.Text(C::EvaporatedGallons), "  3.00");

    // Minutes of 0 are not taken; the arrows stop at 1.
    d.Replace(C::BoilMinutes, "0");
    d.Leave(C::BoilMinutes);
    EXPECT_EQ(state.boilMinutes, 90);
    EXPECT_EQ(d.Text(C::BoilMinutes), "90");
    d.Replace(C::BoilMinutes, "1");
    d.SpinDown(C::BoilMinutes);
    EXPECT_EQ(state.boilMinutes, 1);
}

TEST_F(BoilOffCalculatorTest, RatesOfNoStartVolumeOrARisingVolumeAreZero)
{
    FormDriver& d = Open();
    d.Replace(C::StartGallons, "0");
    ExpectShown({{C::PercentPerHour, "  0.00"}, {C::GallonsPerHour, "  0.00"}, {C::EvaporatedGallons, "  0.00"},
                 {C::SgAfter, "1.050"}});

    d.Replace(C::StartGallons, "5");
    d.Replace(C::FinalGallons, "6");
    d.Leave(C::FinalGallons);
    EXPECT_EQ(state.rateEndGallons, 5.0f);
    ExpectShown({{C::FinalGallons, "  5.00"}, {C::FinalLitres, " 18.93"}, {C::PercentPerHour, "  0.00"}});

    d.Replace(C::FinalLitres, "30");
    d.Leave(C::FinalLitres);
    EXPECT_EQ(d.Text(C::FinalLitres), " 18.93");
    d.Replace(C::FinalLitres, "15.1412");
    EXPECT_NEAR(state.rateEndGallons, 4.0f, 0.0001f);
    EXPECT_EQ(d.Text(C::PercentPerHour), " 20.00");
}

TEST_F(BoilOffCalculatorTest, FreeFormAmountStopsAtTheWholeWort)
{
    FormDriver& d = Open();
    d.Click(C::FreeForm);
    EXPECT_TRUE(d.Enabled(C::EvaporatedGallons));
    EXPECT_TRUE(d.Enabled(C::EvaporatedLitresLabel));
    d.Replace(C::EvaporatedGallons, "0.5");
    ExpectShown({{C::EvaporatedLitres, "  1.89"}, {C::GallonsAfter, "  4.50"}});

    // The rates no longer change the amount.
    d.Replace(C::FinalGallons, "3");
    EXPECT_EQ(state.evaporatedGallons, 0.5f);
    EXPECT_EQ(d.Text(C::GallonsAfter), "  4.50");

    d.Replace(C::EvaporatedGallons, "7");
    d.Leave(C::EvaporatedGallons);
    EXPECT_EQ(state.evaporatedGallons, 5.0f);
    ExpectShown({{C::EvaporatedGallons, "  5.00"}, {C::GallonsAfter, "  0.00"}, {C::LitresAfter, "  0.00"}});
    d.Replace(C::EvaporatedGallons, "-1");
    d.Leave(C::EvaporatedGallons);
    EXPECT_EQ(state.evaporatedGallons, 0.0f);
    d.SpinUp(C::EvaporatedGallons);
    EXPECT_EQ(state.evaporatedGallons, 0.25f);
}

TEST_F(BoilOffCalculatorTest, ProfessionalModeShowsBarrelsAndHectolitres)
{
    live.professionalMode = 1;
    state.wortGallons = 62.0f;
    FormDriver& d = Open();
    ExpectShown({{C::WortGallons, "  2.00"},
                 {C::WortGallonsLabel, "Wort Volume Before Boil (BBL):"},
                 {C::WortLitresLabel, "Hectoliters:"},
                 {C::GallonsPerHourLabel, "BBL Per Hour:"},
                 {C::GallonsPerHour, "  0.03"}});
    d.Replace(C::StartGallons, "1");
    EXPECT_EQ(state.rateStartGallons, 31.0f);
    EXPECT_THAT(Printed(), IsSupersetOf({"Wort Volume Before Boil (BBL):", "2.00", "Hectoliters:", "SG After Boil:",
                                         "BBL Per Hour:"}));
}

TEST_F(BoilOffCalculatorTest, HydroCalcSaveAndPrint)
{
    FormDriver& d = Open();
    hydrometer.answers = {1.060f};
    d.Click(C::HydroCalc);
    EXPECT_EQ(hydrometer.given, std::vector<float>{1.050f});
    ExpectShown({{C::WortSg, "1.060"}, {C::WortPlato, "  14.7"}});

    d.Click(C::SaveAsDefault);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Current Values Saved As Default!");
    const auto bytes = ReadWholeFile(folder.File("boil.kts"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 29u);
    EXPECT_EQ(*bytes, EncodeBoilOffState(state));
    folders.programFolder = folder.File("gone") + "/";
    d.Click(C::SaveAsDefault);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].icon, MessageIcon::Warning);

    EXPECT_THAT(Printed(),
                IsSupersetOf({"Kettrel Boil Off Calculator", "Wort Boil Off Calculator:",
                              "Wort Volume Before Boil (GAL):", "5.00", "Boil Length In Minutes:", "60",
                              "Amount boiled off calculated using evaporation rate results below.",
                              "Evaporation Rate Calculator:", "% Per Hour:", "20.00", "GAL Per Hour:", "1.00"}));
}

}  // namespace
}  // namespace kettrel
