#pragma once
// What the pick dialogs keep between openings: each database's list filter.
// Openers reset the filters before they open a pick. Where a hop chosen in
// the hop pick goes is the opener's to say each time (its mode, below).

#include <cstdint>

namespace kettrel {

// HopPickMode: where the hop chosen in the hop pick goes.
inline constexpr uint8_t kHopPickToHopAgeing = 0;
inline constexpr uint8_t kHopPickToHopAgeingToo = 1;  // acts as 0
inline constexpr uint8_t kHopPickCopyOnly = 2;
inline constexpr uint8_t kHopPickToIbuCalculator = 3;
inline constexpr uint8_t kHopPickToDocument = 4;  // the recipe or the session

// The "All" choice of every type or form filter.
inline constexpr int32_t kPickFilterAll = 1;

struct PickDialogState {
    int32_t maltPickTypeFilter = kPickFilterAll;  // 1 All, 2 Grain, 3 Extract, 4 Sugar, 5 Other
    uint8_t maltPickInStockOnly = 0;
    int32_t hopPickFormFilter = kPickFilterAll;  // 1 All, 2 Whole, 3 Plug, 4 Pellet
    uint8_t hopPickInStockOnly = 0;
    int32_t yeastPickTypeFilter = kPickFilterAll;  // 1 All, 2 Ale, 3 Lager, 4 Wine, 5 Champagne
    uint8_t yeastPickInStockOnly = 0;
    int32_t extraPickTypeFilter = kPickFilterAll;  // 1 All, 2 Spice, 3 Fruit, 4 Coffee, 5 Fining, 6 Other, 7 Herb
    uint8_t extraPickInStockOnly = 0;

    // A recipe or session window that opens starts every list unfiltered:
    // all types, in stock or not.
    void ResetFilters()
    {
        maltPickTypeFilter = kPickFilterAll;
        maltPickInStockOnly = 0;
        hopPickFormFilter = kPickFilterAll;
        hopPickInStockOnly = 0;
        extraPickTypeFilter = kPickFilterAll;
        extraPickInStockOnly = 0;
        yeastPickTypeFilter = kPickFilterAll;
        yeastPickInStockOnly = 0;
    }
};

}  // namespace kettrel
