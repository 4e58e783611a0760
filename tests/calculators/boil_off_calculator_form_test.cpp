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

namespace kettrel::KETTREL_UNITY_ID {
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

// Each input, typed over the start values (5 gallons of 1.050 boiled 60
// minutes at the rate of 5 gallons boiling down to 4 in 60 minutes, 20 % an
// hour): its other unit, the rates, the amount evaporated and the wort after
// the boil follow. The gravity after is the extract E = M x P / 100 of the
// wort (M = V x 3.7853 x 0.998203 x SG kg) over M less the water boiled off
// (3.7785 kg a gallon); 5 gallons of 1.050: M = 19.837, E = 2.4572.
TEST_F(BoilOffCalculatorTest, EachInputMovesTheFiguresThatFollowIt)
{
    ExpectEachTypingShows({
        // 20 % of 10 gallons: 2 off, 8 left; 37.853 - 7.5706 = 30.28 l;
        // M = 39.674, E = 4.9144; 491.44 / (39.674 - 7.557) = 15.302 P.
        {C::WortGallons, "10",
         {{C::WortLitres, " 37.85"}, {C::EvaporatedGallons, "  2.00"}, {C::EvaporatedLitres, "  7.57"},
          {C::GallonsAfter, "  8.00"}, {C::LitresAfter, " 30.28"}, {C::SgAfter, "1.062"}, {C::PlatoAfter, "  15.3"}}},
        // 37.85 x 33.8148 / 128 = 9.99914 gallons, 1.99983 of them off.
        {C::WortLitres, "37.85",
         {{C::WortGallons, " 10.00"}, {C::EvaporatedGallons, "  2.00"}, {C::GallonsAfter, "  8.00"},
          {C::SgAfter, "1.062"}}},
        // 14.741 P; M = 20.026, E = 2.9520; 295.20 / (20.026 - 3.7785) =
        // 18.169 P, 1.075.
        {C::WortSg, "1.060", {{C::WortPlato, "  14.7"}, {C::SgAfter, "1.075"}, {C::PlatoAfter, "  18.2"}}},
        // 15 P is 1.06111: 18.5 P after, 1.076.
        {C::WortPlato, "15", {{C::WortSg, "1.061"}, {C::SgAfter, "1.076"}, {C::PlatoAfter, "  18.5"}}},
        // 90 / 60 x 20 % of 5 = 1.5 gallons off, 3.5 left, 18.9265 -
        // 5.6780 = 13.25 l; 245.72 / (19.837 - 5.6677) = 17.342 P, 1.071.
        {C::BoilMinutes, "90",
         {{C::EvaporatedGallons, "  1.50"}, {C::EvaporatedLitres, "  5.68"}, {C::GallonsAfter, "  3.50"},
          {C::LitresAfter, " 13.25"}, {C::SgAfter, "1.071"}, {C::PlatoAfter, "  17.3"}}},
        // (10 - 4) / 10 x 100 = 60 % and 6 gallons an hour (22.71 l): 3 of
        // the 5 gallons off; 245.72 / (19.837 - 11.3355) = 28.903 P.
        {C::StartGallons, "10",
         {{C::StartLitres, " 37.85"}, {C::PercentPerHour, " 60.00"}, {C::GallonsPerHour, "  6.00"},
          {C::LitresPerHour, " 22.71"}, {C::EvaporatedGallons, "  3.00"}, {C::GallonsAfter, "  2.00"},
          {C::SgAfter, "1.124"}, {C::PlatoAfter, "  28.9"}}},
        // (5 - 4.5) / 5 = 10 %, 0.5 gallon (1.89 l) an hour; 245.72 /
        // (19.837 - 1.8892) = 13.691 P.
        {C::FinalGallons, "4.5",
         {{C::FinalLitres, " 17.03"}, {C::PercentPerHour, " 10.00"}, {C::GallonsPerHour, "  0.50"},
          {C::LitresPerHour, "  1.89"}, {C::EvaporatedGallons, "  0.50"}, {C::GallonsAfter, "  4.50"},
          {C::SgAfter, "1.056"}, {C::PlatoAfter, "  13.7"}}},
        // A gallon in 30 minutes: 40 %, 2 gallons an hour; 2 of 5 off;
        // 245.72 / (19.837 - 7.557) = 20.010 P.
        {C::RateMinutes, "30",
         {{C::PercentPerHour, " 40.00"}, {C::GallonsPerHour, "  2.00"}, {C::EvaporatedGallons, "  2.00"},
          {C::GallonsAfter, "  3.00"}, {C::SgAfter, "1.083"}, {C::PlatoAfter, "  20.0"}}},
    });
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
}  // namespace kettrel::KETTREL_UNITY_ID
