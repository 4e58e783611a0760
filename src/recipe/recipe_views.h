#pragma once
// What the recipe window keeps for the whole run, beyond one opening of the
// window: how its lists show (the session's ingredient page and the reports
// show them the same way) and whether the last save was a Save As.

#include <cstdint>

#include "recipe/ingredient_sort.h"

namespace kettrel {

struct RecipeWindowShared {
    // The grain list's value column: potential or actual extract; chosen
    // anew each time the window opens.
    uint8_t grainListView = kGrainListPotentialView;
    // The hop list's bitterness column: IBU, or HBU/MBU.
    uint8_t hopBitternessView = kHopBitternessIbuView;
    // 1 when the last of Save and Save As was Save As: the saves that follow
    // the save question then ask for the file too.
    uint8_t recipeSaveAs = 0;
};

}  // namespace kettrel
