#pragma once
// The working copies that the short edit dialogs of one ingredient line
// edit (line_edit_dialogs.h), and the weight units those dialogs show.
//
// The recipe window and the brewing session's pages share one set: the
// caller copies line i of the recipe's list into the copy (and, for a hop,
// sets editedHopIndex to i), runs the dialog and copies the line back only
// when the dialog answers 1. The copies keep their last values until the
// next edit; nothing else reads them.

#include <cstdint>

#include "model/recipe_entries.h"
#include "model/units.h"

namespace kettrel {

struct IngredientLineEdits {
    RecipeGrainEntry grainEditEntry{};
    RecipeHopEntry hopEditEntry{};
    // The line of CurrentRecipe.hops that hopEditEntry was copied from: the
    // hop dialog computes the bitterness of its edits on that line.
    int32_t editedHopIndex = 0;
    RecipeExtraEntry extraEditEntry{};
};

// The metric weights of the line edit dialogs: 453.6 grams per pound out,
// 28.35 grams per ounce in (not exact inverses, as the rest of the program).
inline float PoundsToKilograms(float pounds)
{
    return static_cast<float>(static_cast<double>(pounds) * kGramsPerPound / 1000.0);
}
inline float KilogramsToPounds(float kilograms)
{
    return static_cast<float>(static_cast<double>(kilograms) * 1000.0 / 28.35 / 16.0);
}
inline float OuncesToGrams(float ounces)
{
    return static_cast<float>(static_cast<double>(ounces) / 16.0 * kGramsPerPound);
}
inline float GramsToOunces(float grams)
{
    return static_cast<float>(static_cast<double>(grams) / 28.35);
}

}  // namespace kettrel
