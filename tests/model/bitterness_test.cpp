/*
 * Checks hop bitterness for a recipe and for the stand-alone calculator under four formulas:
 * Rager, Garetz, Tinseth and generic. The recipe fixture scores one hop at a time through
 * IbuRecipeHop. It uses a context built over the settings, grain bill, calculator state and work
 * factors, and reads both the hop's IBU and the factors the formula left. The calculator fixture
 * runs the weight-to-IBU calculation and its inverse on one state. Cases cover first wort and mash
 * hops, plug and pellet increases, concentrated boils, elevation, bag and filter, totals and
 * zero-size guards.
 */
#include "model/bitterness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/numeric.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MakeHop;

// The four formulas every loop below runs through; an unknown value is tried on its own later.
constexpr uint8_t kFormulas[] = {kIbuFormulaRager, kIbuFormulaGaretz, kIbuFormulaTinseth, kIbuFormulaGeneric};

// A 5-gallon recipe boiled 60 minutes, a Tinseth gravity of 50 points, a
// kettle factor of 1 and the plug and pellet increases off.
struct RecipeBitterness : ::testing::Test {
    CurrentRecipe recipe;
    GrainBillValues grainBill;
    LiveSettings live;
    IbuCalculatorState calculator;
    IbuWorkFactors factors;
    // Declared after the four members it is built from, so they already exist when it is
    // initialised.
    IbuRecipeContext context{live, grainBill, calculator, factors};

    RecipeBitterness()
    {
        recipe.batchSize = 5.0f;
        recipe.wortSize = 5.0f;
        recipe.boilMinutes = 60;
        grainBill.tinsethGravityPoints = 50.0f;
        live.kettleSizeFactor = 1.0f;
        // The increase sizes, 5 % for plugs and 10 % for pellets, only count once
        // plugPelletUtilisation is switched on.
        live.plugUtilisationIncrease = 0.05f;
        live.pelletUtilisationIncrease = 0.1f;
    }

    // The bitterness of one hop by the given formula at the given OG.
    float Ibu(uint8_t formula, const RecipeHopEntry& hop, float sg = 1.050f)
    {
        live.ibuFormula = formula;
        // Clearing the count before inserting makes every call score a single hop at index 0,
        // whatever an earlier call left.
        recipe.hopCount = 0;
        InsertHopEntry(recipe, 0, hop);
        // Besides the hop's IBU this fills factors, which the tests read after the call.
        IbuRecipeHop(recipe, 0, 0, sg, context);
        return recipe.hops[0].ibu;
    }
};

TEST_F(RecipeBitterness, OneOunceOfFivePercentForAnHour)
{
    const RecipeHopEntry hop = MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormWhole);
    EXPECT_EQ(Format("%.2f", Ibu(kIbuFormulaRager, hop)), "22.39");  // 0.300 x 0.05 x 7462 / 5
    // The Rager gravity factor of 0.100 divides by 1.1: 22.39 / 1.1 = 20.35.
    EXPECT_EQ(Format("%.2f", Ibu(kIbuFormulaRager, hop, 1.070f)), "20.35");
    EXPECT_EQ(Format("%.3f", factors.gravityFactor), "0.100");
    EXPECT_EQ(Format("%.1f", Ibu(kIbuFormulaGaretz, hop)), "15.0");  // 20 x 5 x 0.749 / 5
    EXPECT_EQ(Format("%.1f", Ibu(kIbuFormulaGeneric, hop)), "18.0");  // 24 x 5 x 0.7489 / 5
    // Tinseth reads the grain bill's gravity, not the OG passed in.
    EXPECT_EQ(Format("%.2f", Ibu(kIbuFormulaTinseth, hop, 1.090f)), "17.28");
    // 1.65 x 0.000125^0.050 = 1.0528 for the grain bill's 50 points; times (1 - e^-2.4) / 4.15 for
    // the hour this gives the 0.2307 utilisation.
    EXPECT_EQ(Format("%.4f", factors.gravityFactor), "1.0528");
    EXPECT_EQ(Format("%.4f", factors.utilisation), "0.2307");
}

TEST_F(RecipeBitterness, DryHopsBitterOnlyUnderGeneric)
{
    // A minute count of -1 marks a dry hop.
    const RecipeHopEntry dry = MakeHop("Cascade", 1.0f, -1, 5.0f, kHopFormWhole);
    EXPECT_EQ(Ibu(kIbuFormulaRager, dry), 0.0f);
    EXPECT_EQ(Ibu(kIbuFormulaGaretz, dry), 0.0f);
    EXPECT_EQ(Ibu(kIbuFormulaTinseth, dry), 0.0f);
    EXPECT_EQ(Format("%.2f", Ibu(kIbuFormulaGeneric, dry)), "3.74");  // the 5 percent row
}

TEST_F(RecipeBitterness, FirstWortAndMashHopsUseTheFullBoilPlusTheirPercent)
{
    live.firstWortUtilisation = 10;
    live.mashHopUtilisation = -20;
    struct Case {
        int16_t minutes;
        double factor;
    };
    for (const uint8_t formula : kFormulas) {
        const float boil = Ibu(formula, MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormWhole));
        // Minutes beyond the boil that are neither kind are capped at the boil.
        for (const Case c : {Case{61, 1.1}, Case{62, 0.8}, Case{90, 1.0}}) {
            const float ibu = Ibu(formula, MakeHop("Cascade", 1.0f, c.minutes, 5.0f, kHopFormWhole));
            EXPECT_NEAR(ibu, boil * c.factor, 0.001) << int(formula) << " " << c.minutes;
        }
    }
    // A percent of 0 leaves the hop as a full-boil one.
    live.firstWortUtilisation = 0;
    // With first wort at 0 % the 61-minute hop scores the plain hour's 22.39.
    EXPECT_EQ(Format("%.2f", Ibu(kIbuFormulaRager, MakeHop("Cascade", 1.0f, 61, 5.0f, kHopFormWhole))), "22.39");
}

TEST_F(RecipeBitterness, PlugAndPelletIncreasesOnlyWithTheirSwitch)
{
    const RecipeHopEntry whole = MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormWhole);
    const RecipeHopEntry plug = MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormPlug);
    const RecipeHopEntry pellet = MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormPellet);
    for (const uint8_t formula : kFormulas) {
        live.plugPelletUtilisation = 0;
        const float base = Ibu(formula, whole);
        EXPECT_EQ(Ibu(formula, pellet), base) << int(formula);
        EXPECT_EQ(Ibu(formula, plug), base) << int(formula);
        live.plugPelletUtilisation = 1;
        EXPECT_EQ(Ibu(formula, whole), base) << int(formula);
        // Whole hops keep their figure; pellets take the 10 % and plugs the 5 % set in the
        // fixture.
        EXPECT_NEAR(Ibu(formula, pellet), base * 1.1, 0.001) << int(formula);
        EXPECT_NEAR(Ibu(formula, plug), base * 1.05, 0.001) << int(formula);
    }
}

TEST_F(RecipeBitterness, ConcentratedBoilDoublesTheGravityExceptForTinseth)
{
    const RecipeHopEntry hop = MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormWhole);
    // Half the batch boiled doubles the gravity: 1 + 0.050 x 5 / 2.5 = 1.100.
    recipe.wortSize = 2.5f;
    Ibu(kIbuFormulaRager, hop);
    EXPECT_EQ(Format("%.5f", factors.boilGravity), "1.10000");
    // The Rager adjustment then becomes (1.100 - 1.050) / 0.2 = 0.25.
    EXPECT_EQ(Format("%.2f", recipe.hops[0].ibu), "17.91");  // 22.39 / 1.25
    Ibu(kIbuFormulaGaretz, hop);
    EXPECT_EQ(Format("%.5f", factors.boilGravity), "1.10000");
    Ibu(kIbuFormulaGeneric, hop);
    EXPECT_EQ(Format("%.5f", factors.boilGravity), "1.10000");
    // Tinseth still gives 17.28, since it reads the grain bill's points and not the boil gravity.
    EXPECT_EQ(Format("%.2f", Ibu(kIbuFormulaTinseth, hop)), "17.28");
}

TEST_F(RecipeBitterness, GaretzReadsTheCalculatorsHopBagAndFilter)
{
    const RecipeHopEntry hop = MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormWhole);
    calculator.hopBag = 1;
    calculator.filtered = 1;
    // The 14.98 base is divided by 1.01 for the bag and 1.02 for the filter.
    EXPECT_EQ(Format("%.2f", Ibu(kIbuFormulaGaretz, hop)), Format("%.2f", 14.98 / (1.01 * 1.02)));
    // Generic ignores both flags.
    EXPECT_EQ(Format("%.1f", Ibu(kIbuFormulaGeneric, hop)), "18.0");
}

TEST_F(RecipeBitterness, TotalSumsEveryHopAndItsWeight)
{
    live.ibuFormula = kIbuFormulaRager;
    InsertHopEntry(recipe, 0, MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormWhole));
    InsertHopEntry(recipe, 1, MakeHop("Saaz", 0.5f, 60, 5.0f, kHopFormWhole));
    // A negative minute count scores nothing under Rager, yet its 2 oz still count in the weight.
    InsertHopEntry(recipe, 2, MakeHop("Saaz", 2.0f, -3, 3.0f, kHopFormWhole));
    const float total = IbuRecipeTotal(recipe, 0, 1.050f, context);
    EXPECT_EQ(total, recipe.totalIbu);
    // Both 60-minute hops have the same alpha, so 1 + 0.5 oz gives 1.5 times the single-hop
    // 22.386.
    EXPECT_NEAR(total, 22.386 * 1.5, 0.01);
    EXPECT_EQ(recipe.totalHopWeight, 3.5f);

    RemoveHopEntry(recipe, 0);
    RemoveHopEntry(recipe, 0);
    RemoveHopEntry(recipe, 0);
    // An emptied list gives 0 both as the result and in the recipe's stored totals.
    EXPECT_EQ(IbuRecipeTotal(recipe, 0, 1.050f, context), 0.0f);
    EXPECT_EQ(recipe.totalIbu, 0.0f);
    EXPECT_EQ(recipe.totalHopWeight, 0.0f);
}

TEST_F(RecipeBitterness, UnknownFormulaComputesNothing)
{
    RecipeHopEntry hop = MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormWhole);
    hop.ibu = 7.5f;
    // Formula 9 leaves the hop's existing 7.5 in place.
    EXPECT_EQ(Ibu(9, hop), 7.5f);
}

TEST_F(RecipeBitterness, ZeroSizesFromAFileGiveNoBitterness)
{
    const RecipeHopEntry hop = MakeHop("Cascade", 1.0f, 60, 5.0f, kHopFormWhole);
    // A zero batch size gives 0 under every formula.
    recipe.batchSize = 0.0f;
    for (const uint8_t formula : kFormulas)
        EXPECT_EQ(Ibu(formula, hop), 0.0f) << int(formula);
    recipe.batchSize = 5.0f;
    recipe.wortSize = 0.0f;
    // Tinseth is not checked with a zero wort size.
    for (const uint8_t formula : {kIbuFormulaRager, kIbuFormulaGaretz, kIbuFormulaGeneric})
        EXPECT_EQ(Ibu(formula, hop), 0.0f) << int(formula);
}

// The calculator: 1 oz of 5 % alpha boiled 60 minutes in 5 of 5 gallons at 1.050.
struct CalculatorBitterness : ::testing::Test {
    IbuCalculatorState state;
    IbuWorkFactors factors;
    LiveSettings live;

    CalculatorBitterness()
    {
        state.batchSize = 5.0f;
        state.wortBoiled = 5.0f;
        state.wortSg = 1.050f;
        state.boilMinutes = 60;
        state.ounces = 1.0f;
        state.alpha = 5.0f;
        live.kettleSizeFactor = 1.0f;
        live.pelletUtilisationIncrease = 0.1f;
    }

    float IbuOf(uint8_t formula)
    {
        live.ibuFormula = formula;
        // Reads ounces and alpha from state and writes the result into state.ibu, filling factors
        // on the way.
        CalcIbuFromHopWeight(state, factors, live);
        return state.ibu;
    }
    float OuncesFor(uint8_t formula)
    {
        live.ibuFormula = formula;
        // The inverse: reads state.ibu and writes the weight into state.ounces.
        CalcHopWeightForIbu(state, factors, live);
        return state.ounces;
    }
};

TEST_F(CalculatorBitterness, SameFiguresAsTheRecipe)
{
    EXPECT_EQ(Format("%.2f", IbuOf(kIbuFormulaRager)), "22.39");
    EXPECT_EQ(factors.gravityFactor, 1.0f);  // 1 + the adjustment
    EXPECT_EQ(factors.concentration, 1.0f);
    EXPECT_EQ(Format("%.1f", IbuOf(kIbuFormulaGaretz)), "15.0");
    EXPECT_EQ(Format("%.1f", IbuOf(kIbuFormulaGeneric)), "18.0");
    state.wortSg = 1.050f;
    EXPECT_EQ(Format("%.2f", IbuOf(kIbuFormulaTinseth)), "17.28");
}

TEST_F(CalculatorBitterness, GaretzAtElevationWithBagAndFilter)
{
    state.elevation = 5500;
    EXPECT_EQ(Format("%.1f", IbuOf(kIbuFormulaGaretz)), "12.5");
    // 15.0 / 1.20 = 12.5 at 5500.
    EXPECT_EQ(Format("%.2f", factors.elevationFactor), "1.20");
    state.hopBag = 1;
    state.filtered = 1;
    // 12.5 / (1.01 x 1.02) = 12.13, shown as 12.1.
    EXPECT_EQ(Format("%.1f", IbuOf(kIbuFormulaGaretz)), "12.1");
    EXPECT_NEAR(factors.combinedFactor, 1.2 * 1.01 * 1.02, 1e-6);
    // Generic takes the elevation but neither the bag nor the filter.
    EXPECT_NEAR(IbuOf(kIbuFormulaGeneric), 17.97 / 1.2, 0.01);
}

TEST_F(CalculatorBitterness, WeightFormsInvertTheBitternessForms)
{
    for (const uint8_t formula : kFormulas) {
        for (const uint8_t form : {kHopFormWhole, kHopFormPellet}) {
            live.plugPelletUtilisation = 1;
            state.form = form;
            // At 1.070 with pellets on, each formula's bitterness from 1.5 oz is solved back to
            // 1.5 oz within 1e-5 after the weight is cleared.
            state.ounces = 1.5f;
            state.wortSg = 1.070f;
            IbuOf(formula);
            state.ounces = 0.0f;
            EXPECT_NEAR(OuncesFor(formula), 1.5f, 1e-5) << int(formula) << " " << int(form);
        }
    }
}

TEST_F(CalculatorBitterness, PelletIncreaseOnlyWithItsSwitch)
{
    for (const uint8_t formula : kFormulas) {
        state.form = kHopFormPellet;
        live.plugPelletUtilisation = 0;
        const float off = IbuOf(formula);
        live.plugPelletUtilisation = 1;
        // Pellets gain the 10 % increase only when the switch is on.
        EXPECT_NEAR(IbuOf(formula), off * 1.1, 0.001) << int(formula);
    }
}

TEST_F(CalculatorBitterness, FirstWortFlagWinsOverMashHop)
{
    live.firstWortUtilisation = 10;
    live.mashHopUtilisation = -20;
    const float plain = IbuOf(kIbuFormulaRager);
    state.mashHop = 1;
    // A mash hop at -20 % gives 0.8 of the plain figure.
    EXPECT_NEAR(IbuOf(kIbuFormulaRager), plain * 0.8, 0.001);
    state.firstWort = 1;
    // With both flags set the first wort +10 % is used, not the mash hop figure.
    EXPECT_NEAR(IbuOf(kIbuFormulaRager), plain * 1.1, 0.001);
}

TEST_F(CalculatorBitterness, ZeroAlphaGivesNoInfiniteWeight)
{
    state.alpha = 0.0f;
    state.ibu = 30.0f;
    for (const uint8_t formula : kFormulas) {
        // The weight is reset each pass, so a formula that keeps the field shows 2.0 and not a
        // figure left by the previous pass.
        state.ounces = 2.0f;
        const float ounces = OuncesFor(formula);
        EXPECT_TRUE(std::isfinite(ounces)) << int(formula);
        // The table formulas keep the field; Tinseth says 0.
        EXPECT_EQ(ounces, formula == kIbuFormulaTinseth ? 0.0f : 2.0f) << int(formula);
    }
}

TEST_F(CalculatorBitterness, NoBoiledVolumeKeepsTheResultAndShowsNoInfinity)
{
    state.wortBoiled = 0.0f;
    state.ibu = 12.0f;
    for (const uint8_t formula : {kIbuFormulaRager, kIbuFormulaGaretz, kIbuFormulaGeneric}) {
        EXPECT_EQ(IbuOf(formula), 12.0f) << int(formula);
        // Without a boiled volume the result stays at 12 and the concentration shows 0.
        EXPECT_EQ(factors.concentration, 0.0f);
    }
    IbuOf(kIbuFormulaTinseth);
    EXPECT_EQ(factors.concentration, 0.0f);
    EXPECT_TRUE(std::isfinite(state.ibu));
    // A zero batch size divides nothing either.
    state.wortBoiled = 5.0f;
    state.batchSize = 0.0f;
    state.ibu = 12.0f;
    // A zero batch size also leaves 12 under every formula.
    for (const uint8_t formula : kFormulas)
        EXPECT_EQ(IbuOf(formula), 12.0f) << int(formula);
}

TEST_F(CalculatorBitterness, GaretzAndGenericWeightFormsRepairTheSizes)
{
    for (const uint8_t formula : {kIbuFormulaGaretz, kIbuFormulaGeneric}) {
        state.batchSize = 0.0f;
        state.wortBoiled = -2.0f;
        state.ibu = 15.0f;
        OuncesFor(formula);
        // Both sizes are repaired to 1, so the inverse can divide and still give a positive
        // weight.
        EXPECT_EQ(state.batchSize, 1.0f);
        EXPECT_EQ(state.wortBoiled, 1.0f);
        EXPECT_GT(state.ounces, 0.0f);
    }
}

TEST_F(CalculatorBitterness, FactorsAFormulaDoesNotComputeShowZero)
{
    state.elevation = 5500;
    IbuOf(kIbuFormulaGaretz);
    ASSERT_NE(factors.elevationFactor, 0.0f);
    OuncesFor(kIbuFormulaTinseth);
    EXPECT_EQ(factors.concentration, 0.0f);
    // Tinseth's inverse zeroes the concentration and elevation factors left by Garetz.
    EXPECT_EQ(factors.elevationFactor, 0.0f);
    IbuOf(kIbuFormulaTinseth);
    // Tinseth's forward pass sets the concentration to 1.
    EXPECT_EQ(factors.concentration, 1.0f);
    // The combined factor is left as Garetz set it.
    EXPECT_NEAR(factors.combinedFactor, 1.2f, 1e-6);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
