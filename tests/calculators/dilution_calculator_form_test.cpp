// The dilution calculator without its window: the mass balance of both
// parts, the two units of each volume and gravity following each other,
// the floors of the arrows, professional mode, Hydro Calc, "Save As
// Default" and the printout.

#include "calculators/dilution_calculator_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "calculators/dilution.h"
#include "model/gravity.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "support/recording_print_device.h"
#include "support/saved_calculator_form.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::RecordingPrinterChooser;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using C = DilutionCalculatorForm::Ctrl;

// Hands back the gravities of its script and notes what it was given.

TEST(DilutionTest, MassBalanceOfWaterAndOfTwoWorts)
{
    struct Case {
        float sg, gallons, waterGallons, want;
    };
    // 1.050 is Plato 12.388; a gallon of water brings it to 10.406.
    for (const Case& c : {Case{1.050f, 5.0f, 1.0f, 1.04171f}, Case{1.050f, 5.0f, 0.0f, 1.050f},
                          Case{1.050f, 0.0f, 0.0f, 1.050f}, Case{1.0f, 5.0f, 1.0f, PlatoToSg(0.0f)},
                          // Taking a gallon away, as a boil does.
                          Case{1.050f, 5.0f, -1.0f, 1.06241f}})
        EXPECT_NEAR(DiluteWithWater(c.sg, c.gallons, c.waterGallons), c.want, 0.000005f)
            << c.sg << " " << c.gallons << " " << c.waterGallons;

    // SgToPlato rounds to 12.387 and 10.405.
    EXPECT_NEAR(SgToPlato(1.050f), 12.388f, 0.0015f);
    EXPECT_NEAR(SgToPlato(DiluteWithWater(1.050f, 5.0f, 1.0f)), 10.406f, 0.0015f);
    EXPECT_EQ(BlendWorts(1.050f, 1.0f, 5.0f, 1.0f), DiluteWithWater(1.050f, 5.0f, 1.0f));
    // No wort at all is Plato 0, which shows as 1.000.
    EXPECT_EQ(BlendWorts(1.050f, 1.060f, 0.0f, 0.0f), PlatoToSg(0.0f));
    EXPECT_NEAR(PlatoToSg(0.0f), 1.0f, 0.00005f);
    EXPECT_NEAR(BlendWorts(1.040f, 1.060f, 1.0f, 1.0f), 1.04995f, 0.0001f);
    EXPECT_EQ(BlendWorts(1.050f, 1.080f, 2.0f, 0.0f), DiluteWithWater(1.050f, 2.0f, 0.0f));
}

using DilutionCalculatorTest = testing::SavedCalculatorFormTest<DilutionCalculatorForm, DilutionState>;

TEST_F(DilutionCalculatorTest, StartValuesDiluteAndBlendAlike)
{
    Open();
    ExpectShown({{C::WortGallons, "  5.00"},
                 {C::WortGallonsLabel, "Wort Volume Before Dilution (GAL):"},
                 {C::WortLitres, " 18.93"},
                 {C::WortLitresLabel, "Liters:"},
                 {C::WortSg, "1.050"},
                 {C::WortPlato, "  12.4"},
                 {C::WaterGallons, "  1.00"},
                 {C::WaterLitres, "  3.79"},
                 {C::TotalGallons, "  6.00"},
                 {C::TotalLitres, " 22.71"},
                 {C::DilutedSg, "1.042"},
                 {C::DilutedPlato, "  10.4"},
                 {C::SecondSg, "1.000"},
                 {C::SecondPlato, "   0.0"},
                 {C::BlendGallons, "  6.00"},
                 {C::BlendSg, "1.042"},
                 {C::BlendPlato, "  10.4"}});
}

// Each input, typed over the start values (5 gallons of 1.050 and a gallon
// of water; 5 gallons of 1.050 blended with a gallon of 1.000): its other
// unit, the totals and the gravity after follow. A wort of V gallons and
// gravity SG weighs M = V x 3.7853 x 0.998203 x SG kg and holds E = M x P /
// 100 of extract (P its Plato, 12.387 for 1.050); a gallon of water weighs
// 3.7785 kg.
TEST_F(DilutionCalculatorTest, EachInputMovesTheFiguresThatFollowIt)
{
    ExpectEachTypingShows({
        // M = 39.674, E = 4.9144; 491.44 / (39.674 + 3.7785) = 11.310 P,
        // SG 1.045; 10 + 1 gallons, 37.853 + 3.7853 = 41.64 l.
        {C::WortGallons, "10",
         {{C::WortLitres, " 37.85"}, {C::TotalGallons, " 11.00"}, {C::TotalLitres, " 41.64"},
          {C::DilutedSg, "1.045"}, {C::DilutedPlato, "  11.3"}}},
        // 37.85 x 33.8148 / 128 = 9.99914 gallons: as above.
        {C::WortLitres, "37.85", {{C::WortGallons, " 10.00"}, {C::TotalGallons, " 11.00"}, {C::DilutedSg, "1.045"}}},
        // 14.741 P; M = 20.026, E = 2.9520; 295.20 / 23.8045 = 12.401 P.
        {C::WortSg, "1.060", {{C::WortPlato, "  14.7"}, {C::DilutedSg, "1.050"}, {C::DilutedPlato, "  12.4"}}},
        // 15 P is 1.06111; M = 20.047, E = 3.0071; 300.71 / 23.8255 =
        // 12.621 P, 1.051.
        {C::WortPlato, "15", {{C::WortSg, "1.061"}, {C::DilutedSg, "1.051"}, {C::DilutedPlato, "  12.6"}}},
        // 245.72 / (19.837 + 7.557) = 8.970 P, 1.036; 5 + 2 gallons,
        // 18.9265 + 7.5706 = 26.50 l.
        {C::WaterGallons, "2",
         {{C::WaterLitres, "  7.57"}, {C::TotalGallons, "  7.00"}, {C::TotalLitres, " 26.50"},
          {C::DilutedSg, "1.036"}, {C::DilutedPlato, "   9.0"}}},
        // 7.57 x 33.8148 / 128 = 1.99983 gallons: as above.
        {C::WaterLitres, "7.57", {{C::WaterGallons, "  2.00"}, {C::DilutedSg, "1.036"}}},
        // A blend of 10 gallons of 1.050 and one of water is the dilution
        // of the first row.
        {C::FirstGallons, "10",
         {{C::FirstLitres, " 37.85"}, {C::BlendGallons, " 11.00"}, {C::BlendSg, "1.045"}, {C::BlendPlato, "  11.3"}}},
        // Second wort 1.060: E2 = 4.0052 x 14.741 / 100 = 0.59041;
        // 100 x (2.45722 + 0.59041) / (19.8371 + 4.0052) = 12.782 P, 1.052.
        {C::SecondSg, "1.060", {{C::SecondPlato, "  14.7"}, {C::BlendSg, "1.052"}, {C::BlendPlato, "  12.8"}}},
        // Three gallons of water: 245.72 / (19.8371 + 11.3355) = 7.883 P.
        {C::SecondGallons, "3",
         {{C::SecondLitres, " 11.36"}, {C::BlendGallons, "  8.00"}, {C::BlendSg, "1.031"}, {C::BlendPlato, "   7.9"}}},
    });
}

TEST_F(DilutionCalculatorTest, VolumesAndGravitiesFollowTheirOtherUnit)
{
    FormDriver& d = Open();
    d.Replace(C::WaterLitres, "3.7853");
    EXPECT_NEAR(state.waterGallons, 1.0f, 0.00001f);
    ExpectShown({{C::WaterGallons, "  1.00"}, {C::DilutedSg, "1.042"}});

    d.Replace(C::WaterGallons, "0");
    ExpectShown({{C::WaterLitres, "  0.00"}, {C::TotalGallons, "  5.00"}, {C::DilutedSg, "1.050"}});

    // A minus sign is put back to no water at all.
    d.Replace(C::WaterGallons, "-2");
    d.Leave(C::WaterGallons);
    EXPECT_EQ(state.waterGallons, 0.0f);
    EXPECT_EQ(d.Text(C::WaterGallons), "  0.00");

    d.Replace(C::WortPlato, "20");
    EXPECT_NEAR(state.wortSg, 1.083f, 0.0005f);
    EXPECT_EQ(d.Text(C::WortSg), "1.083");

    d.Replace(C::FirstGallons, "0");
    d.Replace(C::SecondGallons, "0");
    ExpectShown({{C::BlendGallons, "  0.00"}, {C::BlendSg, "1.000"}, {C::BlendPlato, "   0.0"}});
    d.Replace(C::SecondLitres, "37.853");
    EXPECT_NEAR(state.secondWortGallons, 10.0f, 0.0001f);
    d.Replace(C::SecondSg, "1.060");
    ExpectShown({{C::SecondPlato, "  14.7"}, {C::BlendSg, "1.060"}});
}

TEST_F(DilutionCalculatorTest, ArrowsStopAtTheirFloors)
{
    FormDriver& d = Open();
    d.Replace(C::WortGallons, "0.1");
    d.Leave(C::WortGallons);
    d.SpinDown(C::WortGallons);
    EXPECT_EQ(state.wortGallons, 0.0f);
    ExpectShown({{C::WortGallons, "  0.00"}, {C::WortLitres, "  0.00"}});

    d.Replace(C::FirstSg, "1.0005");
    d.Leave(C::FirstSg);
    d.SpinDown(C::FirstSg);
    d.SpinDown(C::FirstSg);
    EXPECT_EQ(state.firstWortSg, 1.0f);
    d.SpinUp(C::WaterGallons);
    EXPECT_EQ(state.waterGallons, 1.25f);
    // Each pair steps its own field only.
    EXPECT_EQ(state.wortGallons, 0.0f);
}

TEST_F(DilutionCalculatorTest, ProfessionalModeShowsBarrelsAndHectolitres)
{
    live.professionalMode = 1;
    FormDriver& d = Open();
    ExpectShown({{C::WortGallons, "  0.16"},
                 {C::WortGallonsLabel, "Wort Volume Before Dilution (BBL):"},
                 {C::WortLitres, "  0.19"},
                 {C::WortLitresLabel, "Hectoliters:"},
                 {C::TotalGallonsLabel, "Total Volume (BBL):"}});
    d.Replace(C::WaterGallons, "1");
    EXPECT_EQ(state.waterGallons, 31.0f);
    d.Replace(C::WaterLitres, "1");
    EXPECT_NEAR(state.waterGallons, 26.418f, 0.001f);
}

TEST_F(DilutionCalculatorTest, HydroCalcTakesTheCorrectedGravityOfItsRow)
{
    FormDriver& d = Open();
    hydrometer.answers = {1.0559f, std::nullopt, 0.998f};
    d.Click(C::FirstHydroCalc);
    EXPECT_EQ(state.firstWortSg, 1.0559f);
    ExpectShown({{C::FirstSg, "1.056"}, {C::FirstPlato, "  13.8"}});
    EXPECT_NE(d.Text(C::BlendSg), "1.042");

    d.Click(C::WortHydroCalc);
    EXPECT_EQ(state.wortSg, 1.050f);
    // Below what the field takes: the lowest it takes.
    d.Click(C::SecondHydroCalc);
    EXPECT_EQ(state.secondWortSg, 1.0f);
    EXPECT_THAT(hydrometer.given, ElementsAre(1.050f, 1.050f, 1.0f));
}

TEST_F(DilutionCalculatorTest, SaveAsDefaultWritesTheFileOrSaysItCouldNot)
{
    FormDriver& d = Open();
    d.Replace(C::WortGallons, "7");
    d.Click(C::SaveAsDefault);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Current Values Saved As Default!");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Information);
    const auto bytes = ReadWholeFile(folder.File("dilute.kts"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, EncodeDilutionState(state));
    EXPECT_EQ(bytes->size(), 28u);

    folders.programFolder = folder.File("gone") + "/";
    d.Click(C::SaveAsDefault);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_NE(prompts.messages[1].text.find("could not be saved"), std::string::npos);
    EXPECT_EQ(prompts.messages[1].icon, MessageIcon::Warning);
}

TEST_F(DilutionCalculatorTest, PrintoutNamesBothParts)
{
    Open();
    EXPECT_THAT(Printed(), IsSupersetOf({"Kettrel Generic Dilution Calculator", "Wort Diluted With Water:",
                                         "Wort Volume Before Dilution (GAL):", "SG After Dilution:", "1.042",
                                         "10.4", "Wort Diluted With Wort:", "SG Second Wort:", "1.000"}));
    live.professionalMode = 1;
    live.sgPrecision = 2;
    EXPECT_THAT(Printed(), IsSupersetOf({"Wort Volume Before Dilution (BBL):", "0.16", "Hectoliters:", "0.19",
                                         "1.04171"}));

    RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    PrintState print;
    EXPECT_EQ(PrintDilution(print, cancelled, state, LitresOf(state), live), 0);
    EXPECT_TRUE(cancelled.Pages().empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
