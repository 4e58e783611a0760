/*
 * Tests for the grain-bill gravity estimates: extract and gravity conversions, the sucrose value,
 * the original gravity under each efficiency method, yield type, concentration and by-mass
 * setting, the efficiency split, the gravity-lock rescale and weight totals. The fixture sets up a
 * 5-gallon recipe. Grains replaces the bill and Gravity reruns the update, which fills both the
 * recipe's figures and a GrainBillValues record that the tests then read. Because each Gravity
 * call recomputes from scratch, a test can change a setting and call it again.
 */
#include "model/grain_bill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "base/numeric.h"
#include "model/settings.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MakeGrain;

// Builds a sugar entry with a default potential of 1.046, which is 46 points per pound-gallon; 1
// lb in the fixture's 5 gallons therefore gives the 9.2 points the tests expect.
RecipeGrainEntry Sugar(float weight, float potential = 1.046f)
{
    RecipeGrainEntry e = MakeGrain("Corn Sugar", "US", weight, potential, 0.0f);
    e.malt.type = kMaltTypeSugar;
    return e;
}

// mustMash decides whether the entry counts as mashed: WeightTotals puts a mustMash 1 entry in the
// mashed weight and leaves a mustMash 0 entry out.
RecipeGrainEntry Other(float weight, uint8_t mustMash, float potential)
{
    RecipeGrainEntry e = MakeGrain("Flaked Oats", "US", weight, potential, 1.0f);
    e.malt.type = kMaltTypeOther;
    e.malt.mustMash = mustMash;
    return e;
}

// A 5-gallon recipe at 75 % efficiency, gravities by points with the fixed
// sucrose value, method #1, fine-grind dry-basis yields.
struct GrainBillFixture : ::testing::Test {
    CurrentRecipe recipe;
    GrainBillValues values;
    LiveSettings live;

    GrainBillFixture()
    {
        recipe.batchSize = 5.0f;
        recipe.wortSize = 5.0f;
        recipe.efficiency = 0.75f;
        // The fixed value is what sucroseValueUsed reports unless fgByMass switches to the
        // wort-strength value.
        live.hardSucroseValue = SucrosePointsPerLbGal;
        // At 1.0 the Tinseth gravity equals the original gravity, which ValuesDescribeEachEntry
        // checks.
        live.concentrationFactor = 1.0f;
    }

    void Grains(std::initializer_list<RecipeGrainEntry> entries)
    {
        // Resetting the count first makes each call replace the whole bill, with entries kept in
        // the order given.
        recipe.grainCount = 0;
        for (const RecipeGrainEntry& e : entries)
            InsertGrainEntry(recipe, recipe.grainCount, e);
    }

    float Gravity()
    {
        // Runs over every entry in use and leaves per-entry results in values and recipe.grains.
        UpdateRecipeOriginalGravity(recipe, values, live, recipe.grainCount);
        return recipe.ogPoints;
    }
};

TEST(GrainBillConversions, ExtractAndGravityConvertBothWays)
{
    // ExtractPerGallon takes a specific gravity and gives pounds of extract per gallon, while
    // GravityFromExtract goes the other way and returns points above 1.000, or -1 when no gravity
    // fits.
    EXPECT_EQ(Format("%.4f", ExtractPerGallon(1.050)), "1.0835");
    EXPECT_EQ(Format("%.2f", GravityFromExtract(1.0f)), "46.17");
    EXPECT_EQ(GravityFromExtract(0.0f), 0.0f);
    // More extract than SG 2.0 holds, a negative amount, or no number at all.
    EXPECT_EQ(GravityFromExtract(30.0f), -1.0f);
    EXPECT_EQ(GravityFromExtract(-1.0f), -1.0f);
    EXPECT_EQ(GravityFromExtract(std::numeric_limits<float>::quiet_NaN()), -1.0f);
    // The bisection lands on the gravity whose extract it was given.
    EXPECT_NEAR(ExtractPerGallon(1.0 + GravityFromExtract(2.5f) / 1000.0), 2.5, 0.0005);
}

TEST(GrainBillConversions, SucroseValueFollowsTheWortStrength)
{
    // The value falls as the wort gets stronger: 46.726 with no extract, 46.252 at 8.
    EXPECT_EQ(Format("%.3f", SucroseValue(0.0)), "46.726");
    EXPECT_EQ(Format("%.3f", SucroseValue(8.0)), "46.252");
    const double pounds[] = {3.0, 2.45};
    // 3.0 + 2.45 = 5.45 lb of extract in 5 gallons gives 46.145.
    EXPECT_EQ(Format("%.3f", WortSucroseValue(pounds, 5.0)), "46.145");
    // No volume: the strength of water, not a division by zero.
    EXPECT_EQ(Format("%.3f", WortSucroseValue(pounds, 0.0)), Format("%.3f", WortSucroseValue({}, 5.0)));
}

TEST_F(GrainBillFixture, TenPoundsOfPaleMaltByEitherMethod)
{
    Grains({MakeGrain("Pale", "US", 10.0f, 1.037f)});
    EXPECT_EQ(Format("%.1f", Gravity()), "55.5");  // 46.21 x 0.8007 x 0.75 x 10 / 5
    // Methods 0 and 1 give the same result for this bill.
    live.efficiencyMethod = 1;
    EXPECT_EQ(Format("%.1f", Gravity()), "55.5");
    live.efficiencyMethod = 2;
    EXPECT_EQ(Format("%.1f", Gravity()), "69.3");  // the weight itself, x 0.75
}

TEST_F(GrainBillFixture, SugarIgnoresEfficiencyYieldTypeAndMethod)
{
    Grains({Sugar(1.0f)});
    for (uint8_t method : {0, 2})
        for (uint8_t yieldType : {0, 3})
            for (float efficiency : {0.75f, 0.5f}) {
                live.efficiencyMethod = method;
                live.yieldType = yieldType;
                recipe.efficiency = efficiency;
                // Every one of the eight combinations must give 46 / 5 = 9.2.
                EXPECT_EQ(Format("%.1f", Gravity()), "9.2") << int(method) << " " << int(yieldType) << " " << efficiency;
            }
}

TEST_F(GrainBillFixture, ValuesDescribeEachEntry)
{
    // The third entry's potential of 0.99 is below 1.0, so it adds weight but no extract.
    Grains({MakeGrain("Pale", "US", 10.0f, 1.037f), Sugar(1.0f), MakeGrain("Bad", "US", 2.0f, 0.99f)});
    const float og = Gravity();
    ASSERT_EQ(values.count, 3);
    EXPECT_EQ(Format("%.2f", recipe.grains[0].pointsContribution), "55.50");
    EXPECT_EQ(Format("%.5f", values.gravity[0]), "1.05550");
    EXPECT_EQ(Format("%.3f", values.extractPounds[0]), "6.005");  // 10 x 0.8007 x 0.75
    EXPECT_EQ(Format("%.2f", values.extractTerm[0]), "277.50");   // points x gallons
    // A potential below 1.0 gives nothing under method #1.
    EXPECT_EQ(recipe.grains[2].pointsContribution, 0.0f);
    EXPECT_EQ(values.extractPounds[2], 0.0);
    EXPECT_EQ(values.gravity[2], 1.0);
    // The sugar adds 46 / 46.21 ≈ 0.995 lb of extract to the 6.005 lb from the pale malt.
    EXPECT_NEAR(values.totalExtractPounds, 6.005 + 0.995, 0.001);
    EXPECT_EQ(values.sucroseValueUsed, static_cast<double>(SucrosePointsPerLbGal));
    // 55.5 from the pale malt plus 9.2 from the sugar.
    EXPECT_EQ(Format("%.1f", og), "64.7");
    // The weight includes the entry that contributed nothing: 10 + 1 + 2.
    EXPECT_EQ(recipe.totalGrainWeight, 13.0f);
    EXPECT_EQ(values.tinsethGravityPoints, og);
}

TEST_F(GrainBillFixture, YieldTypesApplyToMashedEntriesOnly)
{
    RecipeGrainEntry pale = MakeGrain("Pale", "US", 10.0f, 1.037f);
    pale.malt.moisture = 4.0f;
    pale.malt.coarseGrindYield = 76.0f;
    Grains({pale, Sugar(1.0f)});
    // Yield percent of the malt for yield types 0..3: fine dry, fine as is,
    // coarse dry, coarse as is.
    const double fine = 36.99994 / 46.21 * 100.0;
    // The fine yield is about 80.07 %, and the as-is types scale the dry figure by 0.96 because of
    // the 4 % moisture.
    const double expectedYield[] = {fine, fine * 0.96, 76.0, 76.0 * 0.96};
    for (uint8_t type = 0; type < 4; ++type) {
        live.yieldType = type;
        Gravity();
        // 2.0 is the 10 lb spread over 5 gallons.
        EXPECT_NEAR(recipe.grains[0].pointsContribution, 46.21 * expectedYield[type] / 100.0 * 0.75 * 2.0, 0.005)
            << int(type);
        EXPECT_EQ(Format("%.1f", recipe.grains[1].pointsContribution), "9.2") << int(type);
    }
}

TEST_F(GrainBillFixture, ConcentrationFactorAndWortSizeScaleTheGravity)
{
    Grains({MakeGrain("Pale", "US", 10.0f, 1.037f)});
    // The result is checked three ways: the Tinseth points are the OG divided by the concentration
    // factor, the per-entry contributions use batch over wort size (5 / 6.5), and the per-entry
    // gravity keeps its batch-size value.
    live.concentrationFactor = 1.3f;
    recipe.wortSize = 6.5f;
    const float og = Gravity();
    EXPECT_NEAR(values.tinsethGravityPoints, og / 1.3f, 0.001f);
    EXPECT_NEAR(RecipeOriginalGravity(recipe, live, recipe.grainCount), og * 5.0f / 6.5f, 0.001f);
    // The estimate writes wort-size contributions and nothing else.
    EXPECT_NEAR(recipe.grains[0].pointsContribution, og * 5.0f / 6.5f, 0.001f);
    EXPECT_EQ(recipe.ogPoints, og);
    EXPECT_EQ(Format("%.5f", values.gravity[0]), "1.05550");
}

TEST_F(GrainBillFixture, GravityByExtractMassMatchesTheExtractInTheWort)
{
    // By mass, the OG must hold exactly the extract weight the bill supplies per gallon.
    live.fgByMass = 1;
    live.concentrationFactor = 1.3f;
    Grains({MakeGrain("Pale", "US", 10.0f, 1.037f), Sugar(1.0f)});
    const float og = Gravity();
    // About 7.0 lb over 5 gallons, or 1.4 lb per gallon.
    const double poundsPerGallon = values.totalExtractPounds / 5.0;
    EXPECT_NEAR(ExtractPerGallon(1.0 + og / 1000.0), poundsPerGallon, 0.0005);
    EXPECT_NEAR(ExtractPerGallon(1.0 + values.tinsethGravityPoints / 1000.0), poundsPerGallon / 1.3, 0.0005);
    // The wort-strength sucrose value of 7 lb of extract in 5 gallons.
    EXPECT_NEAR(values.sucroseValueUsed, 46.1, 0.1);
    EXPECT_NE(values.sucroseValueUsed, static_cast<double>(SucrosePointsPerLbGal));
    EXPECT_NEAR(recipe.grains[0].pointsContribution + recipe.grains[1].pointsContribution, og, 0.5);
}

TEST_F(GrainBillFixture, EmptyBillClearsTheFiguresOfTheLastOne)
{
    Grains({MakeGrain("Pale", "US", 10.0f, 1.037f)});
    Gravity();
    // After the earlier Gravity call, every figure must be cleared again in both modes, not left
    // over from the removed entry.
    RemoveGrainEntry(recipe, 0);
    for (uint8_t byMass : {0, 1}) {
        live.fgByMass = byMass;
        EXPECT_EQ(Gravity(), 0.0f);
        EXPECT_EQ(values.tinsethGravityPoints, 0.0f);
        EXPECT_EQ(values.totalExtractPounds, 0.0f);
        EXPECT_EQ(values.count, 0);
        EXPECT_EQ(values.extractPounds[0], 0.0);
        EXPECT_EQ(recipe.totalGrainWeight, 0.0f);
        EXPECT_EQ(EstimateOriginalGravity(recipe, live, 0), 0.0f);
    }
}

TEST_F(GrainBillFixture, ZeroSizesFromAFileGiveNoGravity)
{
    Grains({MakeGrain("Pale", "US", 10.0f, 1.037f), Sugar(1.0f)});
    recipe.batchSize = 0.0f;
    recipe.wortSize = 0.0f;
    for (uint8_t byMass : {0, 1}) {
        live.fgByMass = byMass;
        // total starts non-zero so that the check proves it is written back as 0.
        float total = 1.0f;
        EXPECT_EQ(Gravity(), 0.0f);
        EXPECT_EQ(values.tinsethGravityPoints, 0.0f);
        EXPECT_TRUE(std::isfinite(values.sucroseValueUsed));
        EXPECT_EQ(recipe.grains[0].pointsContribution, 0.0f);
        EXPECT_EQ(values.gravity[0], 1.0);
        EXPECT_EQ(EstimateOriginalGravity(recipe, live, recipe.grainCount), 0.0f);
        EXPECT_EQ(EfficiencyPotentialPoints(recipe, live, recipe.grainCount, total), 0.0f);
        EXPECT_EQ(total, 0.0f);
    }
}

TEST_F(GrainBillFixture, EfficiencyTermsSplitMashedFromFixedExtract)
{
    Grains({MakeGrain("Pale", "US", 10.0f, 1.037f), Sugar(1.0f)});
    struct Case {
        uint8_t method;
        const char* potential;
        const char* mash;
        const char* fixed;
    };
    // Full extraction: method #1 by each potential, method #2 the weight itself.
    for (const Case& c : {Case{0, "83.2", "74.0", "9.2"}, Case{2, "101.6", "92.4", "9.2"}}) {
        live.efficiencyMethod = c.method;
        float total = 0.0f;
        EXPECT_EQ(Format("%.1f", EfficiencyPotentialPoints(recipe, live, recipe.grainCount, total)), c.potential);
        EXPECT_NEAR(total, std::atof(c.potential) * 5.0, 0.5);
        EXPECT_EQ(Format("%.1f", EfficiencyMashPoints(recipe, live, recipe.grainCount, total)), c.mash);
        EXPECT_EQ(Format("%.1f", EfficiencyFixedPoints(recipe, live, recipe.grainCount, total)), c.fixed);
    }
    // Only mashed grains: no fixed extract, and the out value says so too.
    Grains({MakeGrain("Pale", "US", 10.0f, 1.037f), Other(1.0f, 1, 1.032f)});
    for (uint8_t method : {0, 2}) {
        live.efficiencyMethod = method;
        // Starting at 5 shows the out value is cleared when there is no fixed extract.
        float total = 5.0f;
        EXPECT_EQ(EfficiencyFixedPoints(recipe, live, recipe.grainCount, total), 0.0f);
        EXPECT_EQ(total, 0.0f);
    }
}

TEST_F(GrainBillFixture, IngredientWithoutPotentialTakesNoFixedExtractAway)
{
    live.efficiencyMethod = 2;
    // The unmashed entry has no potential, so the fixed points stay at the sugar's 9.2.
    Grains({Sugar(1.0f), Other(2.0f, 0, 0.0f)});
    float total = 0.0f;
    EXPECT_EQ(Format("%.1f", EfficiencyFixedPoints(recipe, live, recipe.grainCount, total)), "9.2");
}

TEST_F(GrainBillFixture, GravityLockRefitsMashedWeightsOnly)
{
    for (uint8_t method : {0, 2}) {
        live.efficiencyMethod = method;
        Grains({MakeGrain("Pale", "US", 10.0f, 1.037f), Sugar(1.0f), Other(2.0f, 0, 1.030f)});
        recipe.efficiency = 0.75f;
        const float before = Gravity();
        // Rescaling from 0.75 to 0.80 keeps the mashed extract constant: 10 × 0.75 / 0.80 = 9.375
        // lb for the pale malt, while the sugar and the unmashed entry keep their weights.
        values.previousEfficiency = 0.75f;
        recipe.efficiency = 0.80f;
        RescaleGrainsForEfficiency(recipe, values, live, recipe.grainCount);
        EXPECT_EQ(Format("%.3f", recipe.grains[0].weight), "9.375") << int(method);
        EXPECT_EQ(recipe.grains[1].weight, 1.0f);
        EXPECT_EQ(recipe.grains[2].weight, 2.0f);
        for (const RecipeGrainEntry& e : ListInUse(recipe.grains, recipe.grainCount))
            EXPECT_EQ(e.pointsContribution, 0.0f);
        EXPECT_EQ(values.previousEfficiency, 0.80f);
        // The mashed extract, and with it the gravity, stays where it was.
        EXPECT_NEAR(Gravity(), before, 0.001f);
    }
}

TEST_F(GrainBillFixture, GravityLockWithNothingToFitToKeepsTheWeights)
{
    Grains({MakeGrain("Pale", "US", 10.0f, 1.037f), MakeGrain("Bad", "US", 3.0f, 0.99f)});
    // With zero efficiency, and then with one entry whose potential is below 1.0, the weights must
    // come through the rescale unchanged.
    recipe.efficiency = 0.0f;
    RescaleGrainsForEfficiency(recipe, values, live, recipe.grainCount);
    EXPECT_EQ(recipe.grains[0].weight, 10.0f);
    recipe.efficiency = 0.8f;
    RescaleGrainsForEfficiency(recipe, values, live, recipe.grainCount);
    EXPECT_EQ(recipe.grains[1].weight, 3.0f);
}

TEST_F(GrainBillFixture, WeightTotals)
{
    // 10 + 1 + 2 + 0.5 = 13.5 in all, and only the pale malt and the mustMash 1 entry count as
    // mashed, giving 12.0.
    Grains({MakeGrain("Pale", "US", 10.0f), Sugar(1.0f), Other(2.0f, 1, 1.032f), Other(0.5f, 0, 1.0f)});
    TotalGrainWeight(recipe);
    TotalMashGrainWeight(recipe);
    EXPECT_EQ(recipe.totalGrainWeight, 13.5f);
    EXPECT_EQ(recipe.mashedGrainWeight, 12.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
