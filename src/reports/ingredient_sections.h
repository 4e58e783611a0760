#pragma once
// The ingredient part of every recipe and session report, whatever it is
// written to: each list section when its list has entries, the yeast always,
// the water profile by its option. `Sections` is a section writer (text,
// printed or HTML) with Grains, Hops, Extras, Yeast and Water.

#include "model/current_recipe.h"

namespace kettrel {

template <class Sections>
void WriteIngredientSections(Sections& sections, const CurrentRecipe& recipe, bool water)
{
    if (recipe.grainCount > 0)
        sections.Grains();
    if (recipe.hopCount > 0)
        sections.Hops();
    if (recipe.extraCount > 0)
        sections.Extras();
    sections.Yeast();
    if (water)
        sections.Water();
}

}  // namespace kettrel
