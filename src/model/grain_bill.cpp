#include "model/grain_bill.h"

namespace kettrel {

double SucroseValue(double plato)
{
    const double p = plato;
    return 46.726 - 0.16683 * p + 0.027607 * p * p - 0.0025471 * p * p * p + 0.00011221 * p * p * p * p
           - 0.0000018845 * p * p * p * p * p;
}

void TotalGrainWeight(CurrentRecipe& recipe)
{
    float total = 0.0f;
    for (const RecipeGrainEntry& entry : ListInUse(recipe.grains, recipe.grainCount))
        total += entry.weight;
    recipe.totalGrainWeight = total;
}

}  // namespace kettrel
