#pragma once
// The one recipe being edited or brewed.

#include <cstdint>

namespace kettrel {

struct CurrentRecipe {
    // Efficiency method of the recipe: 0 and 1 method #1, 2 method #2 (same
    // scale as LiveSettings.efficiencyMethod).
    uint8_t efficiencyMethod = 0;
    // 1: the recipe is mashed by its step-mash schedule.
    uint8_t useStepMash = 0;
};

}  // namespace kettrel
