#pragma once
// The colour estimate of the finished beer from the grain bill, in SRM, by the
// colour formula of the settings (0 Morey, 1 Mosher, 2 Daniels).

#include <cstdint>

namespace kettrel {

struct CurrentRecipe;
struct LiveSettings;

// LiveSettings.colourFormula
inline constexpr uint8_t kColourFormulaMorey = 0;
inline constexpr uint8_t kColourFormulaMosher = 1;
inline constexpr uint8_t kColourFormulaDaniels = 2;

// The estimated colour in SRM of the first `count` grain entries in the batch
// size (never converted to the display unit). Malt colour units are summed
// term by term; a bill without colour (no entries, all colours 0, or no batch
// size) gives 0 with every formula, and so does a formula outside 0..2.
// With `averageGrainColour`, also hands back the weight-averaged colour of
// the entries (0 when they weigh nothing).
float RecipeColour(const CurrentRecipe& recipe, const LiveSettings& live, int32_t count,
                   float* averageGrainColour = nullptr);

}  // namespace kettrel
