// The IBU calculator without its window: what an opening sets afresh and what
// carries over, the figures of each formula through the form, the formula
// choice and its restoring on closing, the volume rule, professional units,
// bittering units, the hop ageing hand-over and the printout.

#include "calculators/ibu_calculator_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using testing::RecordingPrinterChooser;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::Contains;
using C = IbuCalculatorForm::Ctrl;
using F = IbuFormulaForm::Ctrl;

// The windows the calculator opens, played by forms driven here.
class ScriptedPorts final : public IbuCalculatorPorts {
public:
    explicit ScriptedPorts(LiveSettings& live) : live_(live) {}

    // The formula dialog's button clicked, then OK (1) or Cancel (2).
    int formulaChoice = F::Generic;
    int formulaEnd = F::Ok;
    // The ageing dialog's answer: the alpha left on OK, none for Cancel
    // (after which the dialog had changed the entry).
    std::optional<float> alphaLeft;
    int formulaRuns = 0;

    bool ChooseFormula() override
    {
        ++formulaRuns;
        IbuFormulaForm form(live_);
        FormDriver d(form);
        EXPECT_TRUE(d.Checked(F::Rager + live_.ibuFormula));
        d.Click(formulaChoice);
        // A choice takes effect at once.
        EXPECT_EQ(live_.ibuFormula, formulaChoice - F::Rager);
        return (formulaEnd == F::Ok ? d.Ok() : d.Cancel()) == 1;
    }
    bool FigureTimeLoss(RecipeHopEntry& entry) override
    {
        if (!alphaLeft) {
            entry.hop.alpha = 99.0f;
            entry.alphaUsed = 98.0f;
            return false;
        }
        entry.alphaUsed = *alphaLeft;
        return true;
    }

private:
    LiveSettings& live_;
};

class IbuCalculatorTest : public ::testing::Test {
protected:
    IbuCalculatorTest()
    {
        live.usFluidUnits = 1;
        live.kettleSizeFactor = 1.0f;
        live.defaultBatchSize = 5.0f;
        live.defaultWortSize = 5.0f;
        live.hopIncrement = 0.25f;
        live.plugPelletUtilisation = 1;
        live.pelletUtilisationIncrease = 0.1f;
        SetText(hop.hop.name, "Cascade");
        hop.hop.alpha = 5.0f;
        hop.alphaUsed = 5.0f;
        SetHopForm(hop.hop, kHopFormWhole);
    }

    // The calculator opening for the hop, as the pick opens it.
    FormDriver& Open()
    {
        driver.reset();
        form = std::make_unique<IbuCalculatorForm>(hop, state, factors, live, ports);
        driver = std::make_unique<FormDriver>(*form);
        return *driver;
    }
    std::vector<std::string> Printed()
    {
        RecordingPrinterChooser printers;
        PrintState print;
        form->Print(print, printers);
        EXPECT_EQ(printers.Pages().size(), 1u);
        EXPECT_TRUE(printers.recording.problems.empty());
        return printers.Pages().empty() ? std::vector<std::string>() : printers.Pages()[0].Texts();
    }

    LiveSettings live;
    IbuCalculatorState state;
    IbuWorkFactors factors;
    RecipeHopEntry hop;
    ScriptedPorts ports{live};
    std::unique_ptr<IbuCalculatorForm> form;
    std::unique_ptr<FormDriver> driver;
};

TEST_F(IbuCalculatorTest, OpensOnTheHopWithTheRunsStartValues)
{
    FormDriver& d = Open();
    EXPECT_EQ(d.Title(), "Hop IBU Calculator");
    // 1 oz of 5 % boiled 60 minutes in 5 of 5 gallons at 1.040 (Rager).
    for (const auto& [ctrl, text] : std::vector<std::pair<int, std::string>>{
             {C::Name, "Cascade"},         {C::StartAlpha, "5.00"},   {C::AdjustedAlpha, "5.00"},
             {C::Weight, "1.00"},          {C::Grams, "28.35"},       {C::WeightLabel, "Ounces of Hops"},
             {C::GramsLabel, "Grams of Hops"}, {C::WortUnit, "(Gal)"}, {C::BatchUnit, "(Gal)"},
             {C::WortBoiled, " 5.0"},      {C::BatchSize, " 5.0"},    {C::BoilMinutes, "  60"},
             {C::Ibu, "22.39"},            {C::Concentration, " 1.0"}, {C::GravityFactor, " 1.0"},
             {C::Utilisation, "0.30"},     {C::WortSgLabel, "Wort SG:"}})
        EXPECT_EQ(d.Text(ctrl), text) << ctrl;
    EXPECT_THAT(d.Text(C::WortSg), ::testing::HasSubstr("1.040"));
    EXPECT_TRUE(d.Checked(C::Whole));
    EXPECT_TRUE(d.Enabled(C::Pellet));
    EXPECT_FALSE(d.Checked(C::FirstWortHop));
    EXPECT_EQ(state.savedFormulaId, kIbuFormulaRager);

    // The form radios work only with the plug and pellet setting.
    live.plugPelletUtilisation = 0;
    FormDriver& off = Open();
    EXPECT_FALSE(off.Enabled(C::Pellet));
    off.Click(C::Pellet);
    EXPECT_EQ(state.form, kHopFormPellet);
    EXPECT_EQ(off.Text(C::Ibu), "22.39");
}

// Each input, typed over the opening (Rager: 1 oz of 5 % alpha boiled 60
// minutes in 5 of 5 gallons at 1.040, U = 0.300, 0.3 x 0.05 x 7462 / 5 =
// 22.39 IBU): the figures that follow it. IBU = oz x U x alpha / 100 x 7462
// / (batch x (1 + GA)), with the boil gravity G = 1 + (SG - 1) x batch /
// wort and GA = (G - 1.05) / 0.2 above 1.05.
TEST_F(IbuCalculatorTest, EachInputMovesTheFiguresThatFollowIt)
{
    const struct {
        int ctrl;
        const char* typed;
        std::vector<std::pair<int, std::string>> shown;
    } cases[] = {
        // Twice the hops: 44.77 IBU; 2 x 28.35 = 56.70 g.
        {C::Weight, "2", {{C::Grams, "56.70"}, {C::Ibu, "44.77"}}},
        // 56.7 / 28.35 = 2 oz.
        {C::Grams, "56.7", {{C::Weight, "2.00"}, {C::Ibu, "44.77"}}},
        // 5 x 30 / (0.3 x 0.05 x 7462) = 1.3401 oz, x 28.35 = 37.99 g.
        {C::Ibu, "30", {{C::Weight, "1.34"}, {C::Grams, "37.99"}}},
        // Twice the alpha, twice the bitterness.
        {C::StartAlpha, "10", {{C::AdjustedAlpha, "10.00"}, {C::Ibu, "44.77"}}},
        // G 1.070: GA = 0.02 / 0.2 = 0.1; 22.386 / 1.1 = 20.35.
        {C::WortSg, "1.070", {{C::GravityFactor, " 1.1"}, {C::Ibu, "20.35"}}},
        // 30 minutes: U 0.153; 0.153 x 0.05 x 7462 / 5 = 11.42.
        {C::BoilMinutes, "30", {{C::Utilisation, "0.15"}, {C::Ibu, "11.42"}}},
        // 2 of 5 gallons boiled: R = 2.5, G = 1.100, GA = 0.25;
        // 22.386 / 1.25 = 17.91.
        {C::WortBoiled, "2", {{C::Concentration, " 2.5"}, {C::Ibu, "17.91"}}},
        // An 8-gallon batch from 5 boiled: R = 1.6, G = 1.064, GA = 0.07;
        // 111.93 / (8 x 1.07) = 13.08.
        {C::BatchSize, "8", {{C::Concentration, " 1.6"}, {C::GravityFactor, " 1.1"}, {C::Ibu, "13.08"}}},
    };
    for (const auto& c : cases) {
        state = IbuCalculatorState{};
        hop.hop.alpha = 5.0f;
        hop.alphaUsed = 5.0f;
        FormDriver& d = Open();
        d.Replace(c.ctrl, c.typed);
        for (const auto& [ctrl, text] : c.shown)
            EXPECT_EQ(d.Text(ctrl), text) << c.typed << " in " << c.ctrl << ", field " << ctrl;
    }
}

TEST_F(IbuCalculatorTest, EachFormulaGivesItsFiguresAndItsFields)
{
    // 1 oz of 5 % alpha boiled 60 minutes in 5 of 5 gallons at 1.040, then
    // 2 oz of pellets (utilisation x 1.1) boiled 45 minutes at 1.080.
    struct Case {
        uint8_t formula;
        bool bagAndFilter;
        bool concentration;
        const char* sgLabel;
        const char* opening;
        const char* typed;
    };
    for (const Case c : {
             // 0.300 x 0.05 x 7462 / 5 = 22.39; 45 minutes 0.269 x 1.1 =
             // 0.2959, GA = (1.080 - 1.05) / 0.2 = 0.15: 2 x 0.2959 x 0.05
             // x 7462 / (5 x 1.15) = 38.40.
             Case{kIbuFormulaRager, false, true, "Wort SG:", "22.39", "38.40"},
             // 20 x 5 x 0.749 / 5 = 14.98; 18 x 1.1 = 19.8 %, GF = 1.15:
             // 2 x 19.8 x 5 x 0.749 / (5 x 1.15) = 25.79.
             Case{kIbuFormulaGaretz, true, true, "Wort SG:", "14.98", "25.79"},
             // BF = 1.65 x 0.000125^0.04 = 1.15176, U = (1 - e^-2.4) / 4.15
             // x BF = 0.25235, 0.05 x 7490 / 5 x U = 18.90; at 1.080 BF =
             // 0.80396, U = (1 - e^-1.8) / 4.15 x BF x 1.1 = 0.17787,
             // 2 x 0.05 x 7490 / 5 x U = 26.65.
             Case{kIbuFormulaTinseth, false, false, "Average Wort SG:", "18.90", "26.65"},
             // 24 x 5 x 0.7489 / 5 = 17.97; 22 x 1.1 = 24.2 %:
             // 2 x 24.2 x 5 x 0.7489 / (5 x 1.15) = 31.52.
             Case{kIbuFormulaGeneric, false, true, "Wort SG:", "17.97", "31.52"}}) {
        live.ibuFormula = c.formula;
        FormDriver& d = Open();
        SCOPED_TRACE(int(c.formula));
        EXPECT_EQ(d.Text(C::Ibu), c.opening);
        EXPECT_EQ(d.Enabled(C::BeerFiltered), c.bagAndFilter);
        EXPECT_EQ(d.Enabled(C::HopBag), c.bagAndFilter);
        EXPECT_EQ(d.Enabled(C::Concentration), c.concentration);
        EXPECT_EQ(d.Enabled(C::ConcentrationLabel), c.concentration);
        EXPECT_EQ(d.Text(C::WortSgLabel), c.sgLabel);
        // A gravity, a boil time, a pellet and a weight typed follow.
        d.Replace(C::WortSg, "1.080");
        d.Leave(C::WortSg);
        d.Replace(C::BoilMinutes, "45");
        d.Leave(C::BoilMinutes);
        d.Click(C::Pellet);
        d.Replace(C::Weight, "2");
        d.Leave(C::Weight);
        EXPECT_EQ(d.Text(C::Grams), "56.70");
        EXPECT_EQ(d.Text(C::Ibu), c.typed);
        // The bitterness typed gives the weight back.
        const std::string twoOunces = d.Text(C::Ibu);
        d.Replace(C::Ibu, "1");
        d.Leave(C::Ibu);
        d.Replace(C::Ibu, twoOunces);
        d.Leave(C::Ibu);
        EXPECT_EQ(d.Text(C::Weight), "2.00");
        d.Escape();
        state = IbuCalculatorState();
    }
}

TEST_F(IbuCalculatorTest, CalculationTypeIsUndoneOnEveryClosing)
{
    // Generic chosen: the bag and the filter go, its figures come.
    FormDriver& d = Open();
    EXPECT_TRUE(d.Enabled(C::Concentration));
    d.Click(C::CalculationType);
    EXPECT_EQ(live.ibuFormula, kIbuFormulaGeneric);
    EXPECT_FALSE(d.Enabled(C::BeerFiltered));
    EXPECT_FALSE(d.Enabled(C::HopBag));
    EXPECT_EQ(d.Text(C::Ibu), "17.97");  // 24 x 5 x 0.7489 / 5
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(live.ibuFormula, kIbuFormulaRager);
    EXPECT_EQ(state.ounces, 0.0f);

    // Tinseth chosen and closed with Escape.
    ports.formulaChoice = F::Tinseth;
    FormDriver& escaped = Open();
    escaped.Click(C::CalculationType);
    EXPECT_EQ(escaped.Text(C::WortSgLabel), "Average Wort SG:");
    EXPECT_FALSE(escaped.Enabled(C::Concentration));
    EXPECT_EQ(escaped.Escape(), 0);
    EXPECT_EQ(live.ibuFormula, kIbuFormulaRager);

    // The choice cancelled: the formula and the window stay as they were.
    ports.formulaChoice = F::Garetz;
    ports.formulaEnd = F::Cancel;
    FormDriver& cancelled = Open();
    cancelled.Click(C::CalculationType);
    EXPECT_EQ(live.ibuFormula, kIbuFormulaRager);
    EXPECT_FALSE(cancelled.Enabled(C::BeerFiltered));
    EXPECT_EQ(cancelled.Text(C::Ibu), "22.39");
    EXPECT_EQ(ports.formulaRuns, 3);
}

TEST_F(IbuCalculatorTest, TheFormulaDialogsOwnButtons)
{
    live.ibuFormula = kIbuFormulaTinseth;
    IbuFormulaForm formula(live);
    FormDriver d(formula);
    EXPECT_EQ(d.Title(), "Type of Hop IBU Calculation Used");
    EXPECT_TRUE(d.Checked(F::Tinseth));
    EXPECT_FALSE(d.Checked(F::Rager));
    d.Click(F::Help);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{70081});
    d.Click(F::Garetz);
    EXPECT_TRUE(d.Checked(F::Garetz));
    EXPECT_FALSE(d.Checked(F::Tinseth));
    d.Click(F::OkCommand);
    EXPECT_EQ(live.ibuFormula, kIbuFormulaGaretz);
}

TEST_F(IbuCalculatorTest, TheWortBoiledNeverExceedsTheBatch)
{
    FormDriver& d = Open();
    d.Replace(C::WortBoiled, "6");
    d.Leave(C::WortBoiled);
    EXPECT_EQ(d.Text(C::BatchSize), "6.00");
    EXPECT_EQ(state.batchSize, 6.0f);
    d.Replace(C::BatchSize, "4");
    d.Leave(C::BatchSize);
    EXPECT_EQ(d.Text(C::WortBoiled), "4.00");
    EXPECT_EQ(state.wortBoiled, 4.0f);
    // The arrows keep the rule and stop at 1.
    d.SpinUp(C::WortBoiled);
    EXPECT_EQ(d.Text(C::BatchSize), "4.50");
    for (int i = 0; i < 10; ++i)
        d.SpinDown(C::BatchSize);
    EXPECT_EQ(state.batchSize, 1.0f);
    EXPECT_EQ(state.wortBoiled, 1.0f);
    // Text that is no volume is not taken.
    d.Replace(C::BatchSize, "0.5");
    d.Leave(C::BatchSize);
    EXPECT_EQ(state.batchSize, 1.0f);
    EXPECT_EQ(d.Text(C::Ibu), "111.93");  // 0.3 x 0.05 x 7462 / 1
}

TEST_F(IbuCalculatorTest, ProfessionalModeWeighsInPoundsAndKilograms)
{
    live.professionalMode = 1;
    live.usFluidUnits = 0;
    live.defaultBatchSize = 310.0f;
    live.defaultWortSize = 310.0f;
    FormDriver& d = Open();
    EXPECT_EQ(state.ounces, 16.0f);
    EXPECT_EQ(d.Text(C::Weight), "1.00");
    EXPECT_EQ(d.Text(C::Grams), "0.45");
    EXPECT_EQ(d.Text(C::WeightLabel), "Pounds of Hops");
    EXPECT_EQ(d.Text(C::GramsLabel), "Kilograms of Hops");
    EXPECT_EQ(d.Text(C::WortUnit), "(hL)");
    // 310 gallons are 11.73 hectolitres.
    EXPECT_EQ(d.Text(C::BatchSize), "11.7");
    d.SpinUp(C::Weight);  // a quarter ounce in pounds
    EXPECT_FLOAT_EQ(state.ounces, 16.25f);
    d.Replace(C::Grams, "1");
    d.Leave(C::Grams);
    EXPECT_NEAR(state.ounces, 1000 / 28.35, 1e-3);
    EXPECT_EQ(d.Text(C::Weight), "2.20");
}

TEST_F(IbuCalculatorTest, BitteringUnitsStandForAWeightAtTheStartAlpha)
{
    live.showHbu = 1;
    FormDriver& d = Open();
    EXPECT_EQ(d.Text(C::Hbu), "5.00");
    EXPECT_EQ(d.Text(C::Mbu), "141.75");
    // An MBU typed: the IBU is that of the weight it stands for.
    d.Replace(C::Mbu, "283.5");
    d.Leave(C::Mbu);
    EXPECT_EQ(d.Text(C::Grams), "56.70");
    EXPECT_EQ(d.Text(C::Weight), "2.00");
    EXPECT_EQ(d.Text(C::Hbu), "10.00");
    EXPECT_EQ(d.Text(C::Ibu), "44.77");
    d.Replace(C::Hbu, "2.5");
    d.Leave(C::Hbu);
    EXPECT_EQ(d.Text(C::Weight), "0.50");
    EXPECT_EQ(d.Text(C::Mbu), "70.88");
    // With no alpha no weight gives them: the weight stays.
    d.Replace(C::StartAlpha, "0");
    d.Leave(C::StartAlpha);
    EXPECT_EQ(d.Text(C::Ibu), "0.00");
    d.Replace(C::Hbu, "7");
    d.Leave(C::Hbu);
    EXPECT_EQ(d.Text(C::Weight), "0.50");
}

TEST_F(IbuCalculatorTest, TheStartAlphaAndTheTimeLossSetTheAdjustedAlpha)
{
    FormDriver& d = Open();
    d.Replace(C::StartAlpha, "10");
    d.Leave(C::StartAlpha);
    EXPECT_EQ(d.Text(C::AdjustedAlpha), "10.00");
    EXPECT_EQ(d.Text(C::Ibu), "44.77");
    ports.alphaLeft = 7.5f;
    d.Click(C::FigureTimeLoss);
    EXPECT_EQ(d.Text(C::AdjustedAlpha), "7.50");
    EXPECT_EQ(d.Text(C::StartAlpha), "10.00");
    EXPECT_EQ(d.Text(C::Ibu), "33.58");
    // Cancelled: both alphas as they were.
    ports.alphaLeft.reset();
    d.Click(C::FigureTimeLoss);
    EXPECT_EQ(hop.hop.alpha, 10.0f);
    EXPECT_EQ(hop.alphaUsed, 7.5f);
    EXPECT_EQ(d.Text(C::Ibu), "33.58");
}

TEST_F(IbuCalculatorTest, FlagsGravityAndBoilCarryOverWeightAndVolumesDoNot)
{
    live.ibuFormula = kIbuFormulaGaretz;
    live.showHbu = 1;  // the template with the mash hop box
    FormDriver& d = Open();
    d.Click(C::HopBag);
    d.Click(C::BeerFiltered);
    d.Click(C::FirstWortHop);
    d.Click(C::MashHop);  // clears the first wort hop
    EXPECT_FALSE(d.Checked(C::FirstWortHop));
    EXPECT_EQ(state.firstWort, 0);
    d.Replace(C::WortSg, "1.060");
    d.Leave(C::WortSg);
    d.Replace(C::BoilMinutes, "30");
    d.Leave(C::BoilMinutes);
    d.Replace(C::Weight, "3");
    d.Leave(C::Weight);
    d.Replace(C::WortBoiled, "3");
    d.Leave(C::WortBoiled);
    const std::string ibu = d.Text(C::Ibu);
    EXPECT_EQ(d.Ok(), 1);

    FormDriver& again = Open();
    EXPECT_TRUE(again.Checked(C::HopBag));
    EXPECT_TRUE(again.Checked(C::BeerFiltered));
    EXPECT_TRUE(again.Checked(C::MashHop));
    EXPECT_EQ(again.Text(C::BoilMinutes), "  30");
    EXPECT_EQ(again.Text(C::Weight), "1.00");
    EXPECT_EQ(again.Text(C::WortBoiled), " 5.0");
    EXPECT_NE(again.Text(C::Ibu), ibu);
    // 30 minutes 11 %; G 1.060: GF = 0.01 / 0.2 + 1 = 1.05, x 1.01 bag
    // x 1.02 filter = 1.08171; 11 x 5 x 0.749 / (5 x 1.08171) = 7.62.
    EXPECT_EQ(again.Text(C::Ibu), "7.62");
}

TEST_F(IbuCalculatorTest, ThePrintoutNamesTheFormulaAndTheHopsUse)
{
    live.firstWortUtilisation = 10;
    live.showHbu = 1;
    FormDriver& d = Open();
    d.Click(C::FirstWortHop);
    d.Click(C::Print);
    EXPECT_EQ(d.PrintRequests(), 1);
    const std::vector<std::string> rager = Printed();
    EXPECT_THAT(rager, IsSupersetOf({"Kettrel IBU Calculator", "Name :", "Cascade", "Ounces Hops Used:", "1.00",
                                     "Grams Hops Used:", "28.35", "Alpha:", "5.00", "Adjusted Alpha:",
                                     "Batch Size(Gal):", "Wort Size(Gal):", "Concentration Factor:", "Wort SG:",
                                     "1.040", "Gravity Factor:", "Boil Time :", "60", "Utilization Factor :",
                                     "Hop IBU Formula Used:", "Rager", "Used as First Wort Hop",
                                     "FWH Utilization Increase Setting: 10%", "HBU's:  5.00", "MBU's:  141.75"}));
    EXPECT_THAT(rager, Contains(::testing::StartsWith("The IBU Level obtained will be approx. ")));
    EXPECT_THAT(rager, Not(Contains("Beer Filtered :")));

    // Generic prints as Daniels; Garetz prints the bag and the filter; metric
    // professional volumes in hectolitres; a negative mash-hop setting is a
    // decrease.
    d.Escape();
    live.ibuFormula = kIbuFormulaGeneric;
    live.professionalMode = 1;
    live.usFluidUnits = 0;
    live.mashHopUtilisation = -20;
    live.showHbu = 0;
    FormDriver& generic = Open();
    generic.Click(C::MashHop);
    EXPECT_THAT(Printed(), IsSupersetOf({"Hop IBU Formula Used:", "Daniels", "Batch Size(hL):", "0.19",
                                         "Pounds Hops Used:", "Kilograms Hops Used:", "0.45", "Used as Mash Hop",
                                         "MH Utilization Decrease Setting: -20%"}));
    generic.Escape();
    live.ibuFormula = kIbuFormulaGaretz;
    live.mashHopUtilisation = 15;
    Open();
    EXPECT_THAT(Printed(), IsSupersetOf({"Beer Filtered :", "No", "Hop Bags Used :", "Garetz",
                                         "MH Utilization Increase Setting: 15%"}));
    live.ibuFormula = kIbuFormulaTinseth;
    Open();
    EXPECT_THAT(Printed(), IsSupersetOf({"Wort Size(hL):", "Av. Wort SG:", "Tinseth"}));

    RecordingPrinterChooser cancelled;
    cancelled.cancel = true;
    PrintState print;
    EXPECT_EQ(PrintIbuCalculator(print, cancelled, state, factors, hop, live), 0);
    EXPECT_TRUE(cancelled.Pages().empty());
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
