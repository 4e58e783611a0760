/*
 * Checks RecipeColour, which turns the first count grain entries of a recipe into a colour by the
 * formula the live settings select. It can also hand back the weight-averaged grain colour through
 * an optional pointer. The fixture keeps one CurrentRecipe and one LiveSettings: Grain appends an
 * entry at the end, and Colour sets the formula before each call and prints the result, so every
 * expectation is a formatted string. Malt colour units (MCU) are pounds times colour over batch
 * gallons, and the worked numbers use this throughout.
 */
#include "recipe/recipe_colour.h"

#include <gtest/gtest.h>

#include "base/numeric.h"
#include "model/current_recipe.h"
#include "model/settings.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MakeGrain;

struct RecipeColourFixture : ::testing::Test {
    CurrentRecipe recipe;
    LiveSettings live;

    // A 5-gallon batch, so 10 lb of colour-2 malt gives MCU 10 × 2 / 5 = 4.
    RecipeColourFixture() { recipe.batchSize = 5.0f; }

    void Grain(float pounds, float lovibond)
    {
        // Appends at grainCount, so the grains keep the order in which they were added.
        InsertGrainEntry(recipe, recipe.grainCount, MakeGrain("Malt", "US", pounds, 1.037f, lovibond));
    }
    std::string Colour(uint8_t formula, const char* format = "%.2f")
    {
        live.colourFormula = formula;
        // Passes grainCount, so every appended grain counts.
        return Format(format, RecipeColour(recipe, live, recipe.grainCount));
    }
};

TEST_F(RecipeColourFixture, ThreeFormulasFromTheMaltColourUnits)
{
    Grain(10.0f, 2.0f);  // MCU 4
    // Morey 1.4922 × 4^0.6859 = 3.86, Mosher 0.3 × 4 + 4.7 = 5.9, Daniels 0.2 × 4 + 8.4 = 9.2.
    EXPECT_EQ(Colour(kColourFormulaMorey), "3.86");
    EXPECT_EQ(Colour(kColourFormulaMosher, "%.1f"), "5.9");
    EXPECT_EQ(Colour(kColourFormulaDaniels, "%.1f"), "9.2");

    recipe.grains[0].weight = 1.25f;  // MCU 0.5
    // Morey 1.4922 × 0.5^0.6859 = 0.93, Mosher 0.3 × 0.5 + 4.7 = 4.85, Daniels 0.2 × 0.5 + 8.4 =
    // 8.5. At a small MCU the linear formulas are mostly their offset.
    EXPECT_EQ(Colour(kColourFormulaMorey), "0.93");
    EXPECT_EQ(Colour(kColourFormulaMosher), "4.85");
    EXPECT_EQ(Colour(kColourFormulaDaniels, "%.1f"), "8.5");

    // Doubling the batch halves the MCU and leaves the weights alone.
    recipe.grains[0].weight = 10.0f;
    recipe.batchSize = 10.0f;
    // MCU 10 × 2 / 10 = 2, so Mosher gives 0.3 × 2 + 4.7 = 5.3.
    EXPECT_EQ(Colour(kColourFormulaMosher, "%.1f"), "5.3");
    EXPECT_EQ(recipe.grains[0].weight, 10.0f);
}

TEST_F(RecipeColourFixture, NoColourGivesZeroWithEveryFormula)
{
    // Formula codes 0 to 2 cover the three formulas. Each must answer 0.00 for an empty grain
    // list.
    for (uint8_t formula = 0; formula < 3; ++formula)
        EXPECT_EQ(Colour(formula), "0.00") << int(formula);  // no grains
    // Two grains of colour 0 give MCU 0, and the linear formulas must then not fall back to their
    // offsets.
    Grain(10.0f, 0.0f);
    Grain(2.0f, 0.0f);
    for (uint8_t formula = 0; formula < 3; ++formula)
        EXPECT_EQ(Colour(formula), "0.00") << int(formula);  // not 4.7 or 8.4
    recipe.grains[0].malt.color = 40.0f;
    // A batch size of 0 yields 0.00 under every formula, even though the grain now has colour.
    recipe.batchSize = 0.0f;  // from a file
    for (uint8_t formula = 0; formula < 3; ++formula)
        EXPECT_EQ(Colour(formula), "0.00") << int(formula);
    recipe.batchSize = 5.0f;
    // A formula code outside the three also yields 0.00.
    EXPECT_EQ(Colour(3), "0.00");
}

TEST_F(RecipeColourFixture, HandsBackTheWeightAveragedGrainColour)
{
    // Preset to -1, so the check proves the function writes 0 for an empty list rather than
    // leaving the value alone.
    float average = -1.0f;
    RecipeColour(recipe, live, 0, &average);
    EXPECT_EQ(average, 0.0f);
    Grain(2.0f, 40.0f);
    Grain(8.0f, 2.0f);
    live.colourFormula = kColourFormulaMosher;
    const float srm = RecipeColour(recipe, live, recipe.grainCount, &average);
    // (2 × 40 + 8 × 2) / 10 lb = 96 / 10 = 9.60.
    EXPECT_EQ(Format("%.2f", average), "9.60");
    EXPECT_EQ(Format("%.2f", srm), "10.46");  // 0.3 x MCU 19.2 + 4.7
    // Only the first `count` entries count.
    RecipeColour(recipe, live, 1, &average);
    EXPECT_EQ(average, 40.0f);
    // Entries that weigh nothing have no average.
    recipe.grains[0].weight = 0.0f;
    recipe.grains[1].weight = 0.0f;
    RecipeColour(recipe, live, recipe.grainCount, &average);
    // A total weight of zero yields an average of 0 rather than a division result.
    EXPECT_EQ(average, 0.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
