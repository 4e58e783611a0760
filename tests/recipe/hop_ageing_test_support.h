#pragma once
// The hop the hop ageing tests age: Cascade at 10 % alpha with a storage
// factor of 35, stored 6 months at 68 F in barrier packaging, 1 ounce.

#include "base/byte_codec.h"
#include "model/recipe_entries.h"

namespace kettrel::testing {

inline RecipeHopEntry CascadeToAge()
{
    RecipeHopEntry entry;
    SetText(entry.hop.name, "Cascade");
    entry.hop.alpha = 10.0f;
    entry.hop.storageFactor = 35.0f;
    entry.ageMonths = 6;
    entry.storageTemp = 68.0f;
    entry.storedIn = kHopStoredBarrier;
    entry.alphaUsed = 10.0f;
    entry.amount = 1.0f;
    return entry;
}

}  // namespace kettrel::testing
