// The stand-alone strike temperature calculator without its window: its
// starting values, each field following the others in both unit systems,
// the limits of typing and spinning, professional mode, the values kept for
// the whole run and its printout.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mash/mash_test_support.h"
#include "mash/strike_calculator_form.h"
#include "output/print_state.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::MashSettings;
using testing::RecordingPrinterChooser;
using C = StrikeCalculatorForm::Ctrl;

// Drops only leading spaces, so field text padded on the left compares against plain figures;
// empty or all-space text gives an empty string.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

class StrikeCalculatorFormTest : public ::testing::Test {
protected:
    // An 80 F grain temperature gives the 75-degree gap (155 - 80) that the strike figures in
    // these tests are worked from.
    StrikeCalculatorFormTest() { live.defaultGrainTemp = 80.0f; }

    // A window opening over the values of the run.
    FormDriver& Open()
    {
        // Each call builds a fresh form over the same state, lastMashVolume and live members, so
        // values the form wrote into state carry into the next window. The driver is rebuilt after
        // the form because it is bound to that form.
        form = std::make_unique<StrikeCalculatorForm>(state, lastMashVolume, live);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    // Needs Open to have run first, since it reads through the driver.
    std::string Shown(int ctrl) const { return Trimmed(driver->Text(ctrl)); }

    LiveSettings live = MashSettings();
    StrikeCalculatorState state;
    // The form writes the mash volume in gallons here; it stays 0 until a window opens.
    float lastMashVolume = 0.0f;
    std::unique_ptr<StrikeCalculatorForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(StrikeCalculatorFormTest, StartingValuesInBothUnitSystems)
{
    Open();
    const struct {
        int ctrl;
        const char* text;
    } expected[] = {
        {C::ThermalMass, "0.000"}, {C::GrainPounds, "10.00"},  {C::GrainKilograms, "4.54"},
        {C::Water, "12.00"},       {C::WaterLitres, "11.36"},  {C::WaterUnitLabel, "Qts"},
        {C::Ratio, "1.20"},        {C::RatioMetric, "2.50"},   {C::TargetTempF, "155.00"},
        {C::TargetTempC, "68.33"}, {C::GrainTempF, "80.00"},   {C::GrainTempC, "26.67"},
        // (0.2 / 1.2) x 75 + 155 = 167.5, truncated.
        {C::StrikeTempF, "167.00"}, {C::StrikeTempC, "75.00"}, {C::MashGallons, "3.80"},
        {C::MashLitres, "14.38"},
    };
    // Streaming the control id makes a failing row name its field.
    for (const auto& e : expected)
        EXPECT_EQ(Shown(e.ctrl), e.text) << e.ctrl;
    // The mash gallons shown, (12 + 0.32 x 10) / 4 = 3.8, are also handed back through
    // lastMashVolume.
    EXPECT_FLOAT_EQ(lastMashVolume, 3.8f);
}

// Each input, typed over the start values (10 lb, 12 qt, 155 F wanted,
// grain at 80 F): the other unit, the ratio, the strike water and the mash
// volume follow. Strike = (0.2 / ratio) x (wanted - grain) + wanted, cut to
// whole degrees; volume = (qt + 0.32 lb) / 4 gallons.
TEST_F(StrikeCalculatorFormTest, EachInputMovesTheFiguresThatFollowIt)
{
    const struct {
        int ctrl;
        const char* typed;
        std::vector<std::pair<int, const char*>> shown;
    } cases[] = {
        // 12 x 0.4536 = 5.44 kg; ratio 1.00: 0.2 x 75 + 155 = 170 F (76.67 C);
        // 11.356 l / 5.4432 kg = 2.09; (12 + 3.84) / 4 = 3.96 gal, 14.99 l.
        {C::GrainPounds, "12",
         {{C::GrainKilograms, "5.44"}, {C::Ratio, "1.00"}, {C::RatioMetric, "2.09"}, {C::StrikeTempF, "170.00"},
          {C::StrikeTempC, "76.67"}, {C::MashGallons, "3.96"}, {C::MashLitres, "14.99"}}},
        // 5 x 1000 / 28.35 / 16 = 11.023 lb; ratio 1.0886: 13.78 + 155 =
        // 168.78, 168 F; (12 + 3.527) / 4 = 3.88 gal.
        {C::GrainKilograms, "5",
         {{C::GrainPounds, "11.02"}, {C::Ratio, "1.09"}, {C::StrikeTempF, "168.00"}, {C::MashGallons, "3.88"}}},
        // 15 / 4 x 3.7853 = 14.19 l; ratio 1.5: 10 + 155 = 165 F;
        // 14.195 / 4.536 = 3.13 l/kg; (15 + 3.2) / 4 = 4.55 gal.
        {C::Water, "15",
         {{C::WaterLitres, "14.19"}, {C::Ratio, "1.50"}, {C::RatioMetric, "3.13"}, {C::StrikeTempF, "165.00"},
          {C::StrikeTempC, "73.89"}, {C::MashGallons, "4.55"}}},
        // 20 qt: 18.93 l; 0.1 x 75 + 155 = 162.5, 162 F; (20 + 3.2) / 4.
        {C::Ratio, "2",
         {{C::Water, "20.00"}, {C::WaterLitres, "18.93"}, {C::StrikeTempF, "162.00"}, {C::MashGallons, "5.80"}}},
        // 4.536 kg x 3 = 13.608 l, x 33.8148 / 32 = 14.38 qt, ratio 1.438:
        // 10.43 + 155, 165 F; (14.38 + 3.2) / 4 = 4.39 gal.
        {C::RatioMetric, "3",
         {{C::WaterLitres, "13.61"}, {C::Water, "14.38"}, {C::Ratio, "1.44"}, {C::StrikeTempF, "165.00"},
          {C::MashGallons, "4.39"}}},
        // 65.56 C; (0.2 / 1.2) x 70 + 150 = 161.67, 161 F, 71.67 C.
        {C::TargetTempF, "150", {{C::TargetTempC, "65.56"}, {C::StrikeTempF, "161.00"}, {C::StrikeTempC, "71.67"}}},
        // 65 x 1.8 + 32 = 149 F; (0.2 / 1.2) x 69 + 149 = 160.5, 160 F.
        {C::TargetTempC, "65", {{C::TargetTempF, "149.00"}, {C::StrikeTempF, "160.00"}}},
        // 15.56 C; (0.2 / 1.2) x 95 + 155 = 170.83, 170 F.
        {C::GrainTempF, "60", {{C::GrainTempC, "15.56"}, {C::StrikeTempF, "170.00"}}},
        // 68 F; (0.2 / 1.2) x 87 + 155 = 169.5, 169 F.
        {C::GrainTempC, "20", {{C::GrainTempF, "68.00"}, {C::StrikeTempF, "169.00"}}},
        // 167 + 2 x 167 x 0.05 = 183.70 F, 84.28 C.
        {C::ThermalMass, "0.5", {{C::StrikeTempF, "183.70"}, {C::StrikeTempC, "84.28"}}},
    };
    for (const auto& c : cases) {
        // State is reset before each window so every case starts from the default figures;
        // otherwise the value typed in one case would carry into the next, because the form keeps
        // its values in state.
        state = StrikeCalculatorState{};
        Open();
        driver->Replace(c.ctrl, c.typed);
        for (const auto& [ctrl, text] : c.shown)
            EXPECT_EQ(Shown(ctrl), text) << c.typed << " in " << c.ctrl << ", field " << ctrl;
    }
}

TEST_F(StrikeCalculatorFormTest, ThermalMassCorrectsTheTruncatedFigureWithoutTruncatingAgain)
{
    FormDriver& d = Open();
    d.Replace(C::ThermalMass, "0.5");
    // The typed thermal mass lands in state as given.
    EXPECT_EQ(state.thermalMass, 0.5f);
    // 167 + 2 x 167 x 0.05.
    EXPECT_EQ(Shown(C::StrikeTempF), "183.70");
    // (183.70 - 32) / 1.8 = 84.28, so the Celsius strike is converted from the corrected figure,
    // not from 167.
    EXPECT_EQ(Shown(C::StrikeTempC), "84.28");
}

TEST_F(StrikeCalculatorFormTest, TemperaturesAreFractionalAndFollowEachOther)
{
    FormDriver& d = Open();
    d.Replace(C::TargetTempF, "152.5");
    EXPECT_EQ(state.targetTempF, 152.5f);
    // (152.5 - 32) / 1.8 = 66.94, with the typed fraction carried through.
    EXPECT_EQ(Shown(C::TargetTempC), "66.94");
    // (0.2 / 1.2) x 72.5 + 152.5 = 164.58.
    EXPECT_EQ(Shown(C::StrikeTempF), "164.00");

    d.Replace(C::GrainTempC, "20");
    EXPECT_EQ(Shown(C::GrainTempF), "68.00");
    // (0.2 / 1.2) x 84.5 + 152.5 = 166.58.
    EXPECT_EQ(Shown(C::StrikeTempF), "166.00");

    // Beyond its range a typed value is not taken.
    d.Replace(C::TargetTempF, "250");
    // While the out-of-range text is still in the field, state holds 25, not 250.
    EXPECT_EQ(state.targetTempF, 25.0f);
    // Leaving the field puts back 152.5, the last value accepted.
    d.Leave(C::TargetTempF);
    EXPECT_EQ(state.targetTempF, 152.5f);

    // Stepped down to 0, a Fahrenheit field comes back to 1.
    d.Replace(C::GrainTempF, "0.5");
    d.Leave(C::GrainTempF);
    d.SpinDown(C::GrainTempF);
    EXPECT_EQ(state.grainTempF, 1.0f);
    EXPECT_EQ(Shown(C::GrainTempF), "1.00");
    // (1 - 32) / 1.8 = -17.22: the Celsius field follows the corrected Fahrenheit value.
    EXPECT_EQ(Shown(C::GrainTempC), "-17.22");
}

TEST_F(StrikeCalculatorFormTest, GrainWaterAndRatioFollowEachOther)
{
    FormDriver& d = Open();
    d.Replace(C::GrainKilograms, "5");
    EXPECT_EQ(Shown(C::GrainPounds), "11.02");
    EXPECT_EQ(Shown(C::Ratio), "1.09");
    // 12 qt is 11.36 l, and 11.36 / 5 kg = 2.27 l/kg.
    EXPECT_EQ(Shown(C::RatioMetric), "2.27");

    d.Replace(C::Ratio, "1.5");
    // 11.02 lb x 1.5.
    EXPECT_EQ(Shown(C::Water), "16.53");
    EXPECT_EQ(Shown(C::WaterLitres), "15.65");
    // 15.65 l / 5 kg = 3.13 l/kg.
    EXPECT_EQ(Shown(C::RatioMetric), "3.13");
    // (0.2 / 1.5) x 75 + 155.
    EXPECT_EQ(Shown(C::StrikeTempF), "165.00");

    d.Replace(C::RatioMetric, "2");
    // 5 kg x 2 l/kg = 10 l, which is 10.57 qt and a ratio of 10.57 / 11.02 = 0.96.
    EXPECT_EQ(Shown(C::WaterLitres), "10.00");
    EXPECT_EQ(Shown(C::Water), "10.57");
    EXPECT_EQ(Shown(C::Ratio), "0.96");

    d.Replace(C::WaterLitres, "20");
    EXPECT_EQ(Shown(C::Water), "21.13");
    EXPECT_EQ(Shown(C::Ratio), "1.92");
    // 20 l is 21.13 qt, giving a ratio of 21.13 / 11.02 = 1.92 and a volume of (21.13 + 0.32 x
    // 11.02) / 4 gallons.
    EXPECT_EQ(Shown(C::MashGallons), "6.17");
}

TEST_F(StrikeCalculatorFormTest, RatioHasAFloorOfFiveHundredths)
{
    FormDriver& d = Open();
    d.Replace(C::Ratio, "0.04");
    d.Leave(C::Ratio);
    // 0.04 is refused; leaving the field puts back 1.2 and the water it implies.
    EXPECT_EQ(state.ratio, 1.2f);
    EXPECT_EQ(Shown(C::Ratio), "1.20");
    EXPECT_EQ(Shown(C::Water), "12.00");

    d.Replace(C::Ratio, "0.3");
    d.Leave(C::Ratio);
    // Spinning down from 0.3 stops at the 0.05 floor rather than going below it.
    d.SpinDown(C::Ratio);
    EXPECT_EQ(Shown(C::Ratio), "0.05");
    // 10 lb x 0.05 = 0.50 qt: the water follows the ratio.
    EXPECT_EQ(Shown(C::Water), "0.50");
}

TEST_F(StrikeCalculatorFormTest, WithoutGrainEveryRatioAndTheVolumeAreZero)
{
    FormDriver& d = Open();
    d.Replace(C::GrainPounds, "");
    d.Leave(C::GrainPounds);
    // An empty field reads as no grain.
    EXPECT_EQ(state.grainPounds, 0.0f);
    for (const int ctrl : {C::GrainKilograms, C::Ratio, C::RatioMetric, C::MashGallons, C::MashLitres})
        EXPECT_EQ(Shown(ctrl), "0.00") << ctrl;
    // Every ratio divides by the grain, so with none they show 0.00. The volume is 0 too, though
    // the water alone would give 12 / 4 = 3 gallons.
    EXPECT_EQ(Shown(C::StrikeTempF), "N/A");
    EXPECT_EQ(Shown(C::StrikeTempC), "N/A");
    // The zero volume is also what the run keeps.
    EXPECT_EQ(lastMashVolume, 0.0f);

    // With grain again the ratio follows the water kept.
    d.Replace(C::GrainPounds, "8");
    d.Leave(C::GrainPounds);
    // The 12 qt kept while the grain was 0 gives 12 / 8 = 1.50.
    EXPECT_EQ(Shown(C::Ratio), "1.50");
}

TEST_F(StrikeCalculatorFormTest, ProfessionalWaterIsInGallons)
{
    live.professionalMode = 1;
    FormDriver& d = Open();
    EXPECT_EQ(Shown(C::Water), "300.00");
    EXPECT_EQ(Shown(C::WaterUnitLabel), "Gal");
    EXPECT_EQ(Shown(C::GrainPounds), "1200.00");
    // State holds quarts even in this mode: the 300 gallons shown are 1200 qt stored.
    EXPECT_EQ(state.waterQuarts, 1200.0f);
    d.Replace(C::Water, "100");
    d.Leave(C::Water);
    // 100 gallons typed are stored as 100 x 4 = 400 qt.
    EXPECT_EQ(state.waterQuarts, 400.0f);
    d.SpinUp(C::Water);
    // One spin step adds a quart to state, not a gallon.
    EXPECT_EQ(state.waterQuarts, 401.0f);
}

TEST_F(StrikeCalculatorFormTest, ValuesLastForTheRunAndTheThermalMassFollowsTheSettings)
{
    FormDriver& first = Open();
    first.Replace(C::GrainPounds, "12");
    first.Replace(C::GrainTempF, "70");
    EXPECT_EQ(first.Ok(), 1);

    // A new default grain temperature does not override the 70 F kept in state.
    live.defaultGrainTemp = 60.0f;
    live.professionalMode = 1;
    Open();
    EXPECT_EQ(Shown(C::GrainPounds), "12.00");
    EXPECT_EQ(Shown(C::GrainTempF), "70.00");
    // Professional mode shows the 12 qt kept in state as 12 / 4 = 3.00 gallons.
    EXPECT_EQ(Shown(C::Water), "3.00");

    auto program = std::make_unique<ProgramState>();
    program->mash.strikeCalculator.thermalMass = 0.7f;
    program->settingsBlock.tunThermalMass = 0.25f;
    // Committing settings copies tunThermalMass over the strike calculator's thermal mass.
    CommitSystemSettings(SystemSettingsPartsOf(*program), false);
    EXPECT_EQ(program->mash.strikeCalculator.thermalMass, 0.25f);
    program->mash.strikeCalculator.thermalMass = 0.7f;
    // Applying settings makes the same copy, so both paths leave 0.25.
    ApplySystemSettings(SystemSettingsPartsOf(*program), false);
    EXPECT_EQ(program->mash.strikeCalculator.thermalMass, 0.25f);
}

TEST_F(StrikeCalculatorFormTest, PrintsTheStandAloneCalculation)
{
    FormDriver& d = Open();
    d.Replace(C::TargetTempF, "152.5");
    // Clicking Print only records a request through the driver; the printout itself comes from
    // form->Print below.
    d.Click(C::Print);
    ASSERT_EQ(d.PrintRequests(), 1);
    EXPECT_EQ(d.Escape(), 0);
    RecordingPrinterChooser printers;
    PrintState print;
    // Writes through the chooser's recording device, whose log the checks below search.
    form->Print(print, printers);
    const std::string log = printers.recording.Log();
    // 164.00 is (0.2 / 1.2) x 72.5 + 152.5 = 164.58 cut to whole degrees. 80.00, 10.00, 12.00 and
    // 3.80 are the starting grain temperature, pounds, quarts and gallons.
    for (const char* text : {"Kettrel - Dough In Strike Water Calculation", "152.50", "66.94", "164.00", "80.00",
                             "10.00", "12.00", "3.80"})
        EXPECT_NE(log.find(text), std::string::npos) << text;
    // The brewing session heading does not appear in this stand-alone printout.
    EXPECT_EQ(log.find("Brewing Session"), std::string::npos);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
