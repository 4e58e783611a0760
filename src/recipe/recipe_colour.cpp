#include "recipe/recipe_colour.h"

#include <cmath>

#include "base/finite_float.h"
#include "model/current_recipe.h"
#include "model/settings.h"

namespace kettrel {

float RecipeColour(const CurrentRecipe& recipe, const LiveSettings& live, int32_t count, float* averageGrainColour)
{
    const std::span<const RecipeGrainEntry> grains = ListInUse(recipe.grains, count);
    // A batch size of 0 (from a file) leaves no volume to colour: no MCU.
    const bool haveVolume = recipe.batchSize > 0.0f;
    float mcu = 0.0f;
    double colourWeight = 0.0;
    double weight = 0.0;
    for (const RecipeGrainEntry& entry : grains) {
        const double term = static_cast<double>(entry.malt.color) * entry.weight;
        if (haveVolume)
            mcu = static_cast<float>(mcu + term / recipe.batchSize);
        colourWeight += term;
        weight += entry.weight;
    }
    if (averageGrainColour != nullptr)
        *averageGrainColour = weight != 0.0 ? F32OrZero(colourWeight / weight) : 0.0f;

    if (mcu == 0.0f || !std::isfinite(mcu))
        return 0.0f;
    const double m = mcu;
    switch (live.colourFormula) {
    case kColourFormulaMorey:
        // A negative MCU (a malt colour below 0 from a file) has no real power.
        return m > 0.0 ? F32OrZero(1.4922 * std::pow(m, 0.6859)) : 0.0f;
    case kColourFormulaMosher:
        return F32OrZero(0.3 * m + 4.7);
    case kColourFormulaDaniels:
        return F32OrZero(0.2 * m + 8.4);
    default:
        return 0.0f;
    }
}

}  // namespace kettrel
