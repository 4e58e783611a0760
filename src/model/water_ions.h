#pragma once
// The ion arithmetic of water profiles: an alkalinity or a hardness given as
// calcium carbonate turned into the ion it stands for, and the pH at which a
// profile's bicarbonate is in carbonate balance.

#include "model/ingredient_records.h"

namespace kettrel {

// The carbonate species an alkalinity (ppm as CaCO3) amounts to at a pH, in
// ppm each. The water profile takes only the bicarbonate.
struct AlkalinitySplit {
    float carbonDioxide = 0;
    float bicarbonate = 0;
    float carbonate = 0;
};
AlkalinitySplit SplitAlkalinityAsCaco3(float ph, float alkalinity);

// Calcium (hardness / 50 x 20) and magnesium (hardness / 50 x 12.1) in ppm of
// a hardness in ppm as CaCO3.
float CalciumFromHardness(float hardnessAsCaco3);
float MagnesiumFromHardness(float hardnessAsCaco3);

// The pH (7.0 to 8.35) at which the record's bicarbonate is in balance,
// found by bisection; stored in the record's pH and handed back. A
// bicarbonate of 0 (or not a number) gives 7.0 at once.
float WaterPhFromBicarbonate(WaterProfileRecord& water);

}  // namespace kettrel
