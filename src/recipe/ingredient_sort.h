#pragma once
// Sorting the recipe's grain, hop and extra lists by their column buttons.
//
// A column sorts by a chain of keys: its own key first, in the column's stored
// direction, then further keys that break ties, each in its direction-0
// order. Entries equal in every key keep their relative order. The chains are
// run as separate stable passes, one per key, each moving an entry only
// within the group of entries equal in the keys before it, so a key of a
// damaged entry that compares with nothing (a NaN) holds its entry in place
// instead of upsetting the sort.
//
// The same sorts bring copies of the lists into one canonical order for the
// recipe change test; only a sort of the current grain list moves the
// per-grain values of the grain bill along with the entries.

#include <array>
#include <cstdint>
#include <span>

#include "model/recipe_entries.h"

namespace kettrel {

struct GrainBillValues;
struct LiveSettings;

// The sortable keys of each list, in the order of their stored directions.
// Each column button sorts by one of them (both "Lbs." and "%" by weight).
enum class GrainSortKey : uint8_t { Weight, Colour, Gravity, Name, Origin };
enum class HopSortKey : uint8_t { Amount, Form, Alpha, Ibu, Boil, Name };
enum class ExtraSortKey : uint8_t { Name, Type, Amount, Time };

// The stored direction of each key of one list (0 or 1), 0 when the window
// that owns them opens. A sort with direction 0 puts texts A to Z, weights,
// amounts, times, alpha, boil and IBU largest first, and colour, gravity and
// hop form smallest first; any other direction reverses the column's own key.
template <class Key, int N>
struct SortDirections {
    std::array<uint8_t, N> values{};
    uint8_t& operator[](Key key) { return values[static_cast<std::size_t>(key)]; }
    uint8_t operator[](Key key) const { return values[static_cast<std::size_t>(key)]; }
};
using GrainSortDirections = SortDirections<GrainSortKey, 5>;
using HopSortDirections = SortDirections<HopSortKey, 6>;
using ExtraSortDirections = SortDirections<ExtraSortKey, 4>;

// The recipe window's grain-list view: the gravity column shows the entry's
// potential, or its actual extract contribution.
inline constexpr uint8_t kGrainListExtractView = 0;
inline constexpr uint8_t kGrainListPotentialView = 1;
// The recipe window's hop-list view: IBU, or HBU/MBU.
inline constexpr uint8_t kHopBitternessHbuView = 0;
inline constexpr uint8_t kHopBitternessIbuView = 1;

// What the grain keys read besides the entries.
struct GrainSortContext {
    const LiveSettings& live;  // colour, potential and extract units, yield type, grain units
    uint8_t grainListView = kGrainListPotentialView;
    float ogPoints = 0.0f;  // the recipe's, for the extract shown in degrees Plato
    // The per-grain values of the current grain list: they move with every
    // swap and give the gravity key in the extract view. Null when sorting any
    // other list (a snapshot or a copy): nothing follows the swaps then, and
    // the gravity key is always the entry's own potential.
    GrainBillValues* values = nullptr;
};

// Sorts the list by the column of `key`: the column's key in `direction`,
// the tie keys of its chain in direction 0.
void SortGrains(std::span<RecipeGrainEntry> entries, GrainSortKey key, uint8_t direction,
                const GrainSortContext& context);
// hopBitternessView: with the HBU view the IBU key is alpha x amount.
void SortHops(std::span<RecipeHopEntry> entries, HopSortKey key, uint8_t direction, uint8_t hopBitternessView);
void SortExtras(std::span<RecipeExtraEntry> entries, ExtraSortKey key, uint8_t direction);

// The column button command, without the refill of the list box: with fewer
// than two entries nothing happens and false is returned (the stored direction
// stays). Otherwise the other keys' stored directions become 0, the list is
// sorted with the key's stored direction, the stored direction flips (0 to 1,
// anything else to 0) and true is returned: the caller refills the list and
// selects the same row again.
bool GrainColumnSort(GrainSortDirections& directions, GrainSortKey key, std::span<RecipeGrainEntry> entries,
                     const GrainSortContext& context);
bool HopColumnSort(HopSortDirections& directions, HopSortKey key, std::span<RecipeHopEntry> entries,
                   uint8_t hopBitternessView);
bool ExtraColumnSort(ExtraSortDirections& directions, ExtraSortKey key, std::span<RecipeExtraEntry> entries);

}  // namespace kettrel
