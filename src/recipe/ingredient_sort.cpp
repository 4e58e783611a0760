/*
 * Sorts the recipe's grain, hop and extra lists in place by a clicked column. Each column key maps
 * to a chain of keys, and RunChain runs one stable stage per key. A later stage swaps only
 * neighbours that tie on every earlier key, and only the first stage takes the column's direction.
 * The ColumnSort entry points reset the other columns' directions, sort by the clicked column's
 * stored direction, then flip it, so the next click on that column reverses the order. A grain
 * sort also swaps the per-grain computed values with their entries, so slot i stays with entry i.
 */
#include "recipe/ingredient_sort.h"

#include <cmath>
#include <compare>
#include <string_view>
#include <utility>

#include "base/text_encoding.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/units.h"

namespace kettrel {

namespace {

// One stable pass of the chain: `key` orders neighbours that are equal in all
// `ties`. Passes over the whole list count - 1 times with no early exit;
// neighbours swap only when strictly misordered, so equal entries keep their
// order, and a key that compares unordered (NaN) never moves its entry.
//   compare(key, i, j): the key of entry i against that of entry j;
//   swap(j): exchanges entries j and j + 1.
template <class Key, class Compare, class Swap>
void RunStage(int count, Key key, bool ascending, std::span<const Key> ties, Compare& compare, Swap& swap)
{
    // Each stage is a bubble sort: count - 1 passes, each over every neighbouring pair. A count of
    // 4 gives 3 passes over pairs (0,1), (1,2) and (2,3). A count of 0 or 1 does no pass.
    for (int pass = 1; pass < count; ++pass) {
        for (int j = 0; j + 1 < count; ++j) {
            // The next entry is compared against the current one, and a swap happens only when the
            // next one belongs first. An unordered result makes both < 0 and > 0 false, so a NaN
            // key never causes a swap.
            const std::partial_ordering order = compare(key, j + 1, j);
            const bool nextFirst = ascending ? order < 0 : order > 0;
            if (!nextFirst)
                continue;
            bool tied = true;
            for (const Key tie : ties) {
                // A partial_ordering of less, greater or unordered is != 0. An unordered earlier
                // key therefore counts as not tied, and this stage leaves the pair alone.
                if (compare(tie, j + 1, j) != 0) {
                    tied = false;
                    break;
                }
            }
            if (tied)
                swap(j);
        }
    }
}

// A column's keys in the order of its stages; the first `length` count.
template <class Key, std::size_t N>
struct KeyChain {
    // The array is always filled to N, padding with repeats. Only the first `length` keys are run.
    std::array<Key, N> keys;
    std::size_t length;
};

// Runs a column's chain: the first key in `direction`, every later key in
// direction 0 within the keys before it.
template <class Key, std::size_t N, class Compare, class Swap>
void RunChain(int count, const KeyChain<Key, N>& chain, uint8_t direction, bool (*largestFirstAtZero)(Key),
              Compare& compare, Swap& swap)
{
    // Stage 0 gets an empty tie span, so it orders the whole list by the first key. For example,
    // grain Weight with direction 0 puts the heaviest first and direction 1 the lightest. Names
    // then order A to Z among equal weights, whatever the direction.
    for (std::size_t stage = 0; stage < chain.length; ++stage) {
        const Key key = chain.keys[stage];
        bool ascending = !largestFirstAtZero(key);
        if (stage == 0 && direction != 0)
            ascending = !ascending;
        RunStage(count, key, ascending, std::span<const Key>(chain.keys.data(), stage), compare, swap);
    }
}

// ---------------------------------------------------------------- grains

using GrainChain = KeyChain<GrainSortKey, 4>;

// A key outside the enum gives a one-stage chain of itself. CompareGrains answers unordered for
// such a key, so nothing moves.
GrainChain GrainChainOf(GrainSortKey key)
{
    using K = GrainSortKey;
    switch (key) {
    case K::Weight: return {{K::Weight, K::Name, K::Origin, K::Gravity}, 4};
    case K::Colour: return {{K::Colour, K::Name, K::Origin, K::Gravity}, 4};
    case K::Name: return {{K::Name, K::Origin, K::Gravity, K::Gravity}, 3};
    case K::Origin: return {{K::Origin, K::Name, K::Gravity, K::Gravity}, 3};
    case K::Gravity: return {{K::Gravity, K::Name, K::Origin, K::Origin}, 3};
    }
    return {{key, key, key, key}, 1};
}

// Only weight defaults to heaviest first. Colour, name, origin and gravity start in ascending
// order.
bool GrainLargestFirst(GrainSortKey key)
{
    return key == GrainSortKey::Weight;
}

// The key is the value the grain list shows. In the extract view it is the grain's share computed
// from the per-grain slots. Without values it falls back to the potential, even in the extract
// view.
float GrainGravityKey(const GrainSortContext& context, std::span<const RecipeGrainEntry> entries, int i)
{
    const RecipeGrainEntry& e = entries[static_cast<std::size_t>(i)];
    if (context.values != nullptr && context.grainListView == kGrainListExtractView) {
        const auto k = static_cast<std::size_t>(i);
        return PotentialToYieldDisplay(static_cast<float>(context.values->gravity[k]),
                                       static_cast<float>(context.values->extractPounds[k]), context.ogPoints,
                                       context.values->totalExtractPounds, context.live);
    }
    return PotentialToGravityDisplayRefr(e.malt.potential, e.malt.moisture, e.malt.coarseGrindYield, e.malt.type,
                                         e.malt.mustMash, context.live);
}

// Float keys compared with <=> give unordered for NaN, which RunStage treats as no swap and no
// tie.
std::partial_ordering CompareGrains(const GrainSortContext& context, std::span<const RecipeGrainEntry> entries,
                                    GrainSortKey key, int i, int j)
{
    const RecipeGrainEntry& a = entries[static_cast<std::size_t>(i)];
    const RecipeGrainEntry& b = entries[static_cast<std::size_t>(j)];
    switch (key) {
    case GrainSortKey::Weight: return a.weight <=> b.weight;
    case GrainSortKey::Colour:
        return ColorToDisplay(a.malt.color, context.live) <=> ColorToDisplay(b.malt.color, context.live);
    case GrainSortKey::Gravity: return GrainGravityKey(context, entries, i) <=> GrainGravityKey(context, entries, j);
    case GrainSortKey::Name: return CompareAsciiFolded(TextOf(a.malt.name), TextOf(b.malt.name));
    case GrainSortKey::Origin: return CompareAsciiFolded(TextOf(a.malt.origin), TextOf(b.malt.origin));
    }
    // The result for an unknown key is unordered, so it neither swaps nor ties.
    return std::partial_ordering::unordered;
}

// ---------------------------------------------------------------- hops

using HopChain = KeyChain<HopSortKey, 6>;

// Only the IBU chain uses all 6 stages. The others run 5 stages, with the sixth slot as padding.
HopChain HopChainOf(HopSortKey key)
{
    using K = HopSortKey;
    switch (key) {
    case K::Boil: return {{K::Boil, K::Amount, K::Name, K::Form, K::Alpha, K::Alpha}, 5};
    case K::Amount: return {{K::Amount, K::Boil, K::Name, K::Form, K::Alpha, K::Alpha}, 5};
    case K::Ibu: return {{K::Ibu, K::Name, K::Form, K::Alpha, K::Amount, K::Boil}, 6};
    case K::Alpha: return {{K::Alpha, K::Name, K::Form, K::Amount, K::Boil, K::Boil}, 5};
    case K::Name: return {{K::Name, K::Form, K::Alpha, K::Amount, K::Boil, K::Boil}, 5};
    case K::Form: return {{K::Form, K::Name, K::Alpha, K::Amount, K::Boil, K::Boil}, 5};
    }
    return {{key, key, key, key, key, key}, 1};
}

// Every numeric hop column starts largest first. Name and form start in ascending order.
bool HopLargestFirst(HopSortKey key)
{
    return key != HopSortKey::Name && key != HopSortKey::Form;
}

// The IBU column's whole number: the entry's IBU, or in the HBU view alpha x
// ounces, cut toward zero. Kept as a double so that a value from a damaged
// file cannot overflow a conversion.
double HopIbuKey(const RecipeHopEntry& e, uint8_t hopBitternessView)
{
    // For example, IBUs 12.7 and 12.2 both come to 12 and tie, so the next stage (Name) orders
    // them. In a non-IBU view, alpha 5.5 x 2 oz gives 11.0, which is 11.
    if (hopBitternessView == kHopBitternessIbuView)
        return std::trunc(static_cast<double>(e.ibu));
    return std::trunc(static_cast<double>(e.alphaUsed) * static_cast<double>(e.amount));
}

std::partial_ordering CompareHops(uint8_t hopBitternessView, std::span<const RecipeHopEntry> entries,
                                  HopSortKey key, int i, int j)
{
    const RecipeHopEntry& a = entries[static_cast<std::size_t>(i)];
    const RecipeHopEntry& b = entries[static_cast<std::size_t>(j)];
    switch (key) {
    case HopSortKey::Amount: return a.amount <=> b.amount;
    case HopSortKey::Form: return HopForm(a.hop) <=> HopForm(b.hop);
    case HopSortKey::Alpha: return a.alphaUsed <=> b.alphaUsed;
    case HopSortKey::Ibu: return HopIbuKey(a, hopBitternessView) <=> HopIbuKey(b, hopBitternessView);
    // A dry hop's negative time sorts below every boil time. FW and MH, stored as boil + 1 and
    // boil + 2, sort above them.
    case HopSortKey::Boil: return a.boilMinutes <=> b.boilMinutes;
    case HopSortKey::Name: return CompareAsciiFolded(TextOf(a.hop.name), TextOf(b.hop.name));
    }
    return std::partial_ordering::unordered;
}

// ---------------------------------------------------------------- extras

using ExtraChain = KeyChain<ExtraSortKey, 4>;

ExtraChain ExtraChainOf(ExtraSortKey key)
{
    using K = ExtraSortKey;
    switch (key) {
    // Every extra chain runs all 4 keys, each column's own key first and then the rest.
    case K::Name: return {{K::Name, K::Type, K::Time, K::Amount}, 4};
    case K::Type: return {{K::Type, K::Name, K::Time, K::Amount}, 4};
    case K::Time: return {{K::Time, K::Name, K::Type, K::Amount}, 4};
    case K::Amount: return {{K::Amount, K::Name, K::Type, K::Time}, 4};
    }
    return {{key, key, key, key}, 1};
}

bool ExtraLargestFirst(ExtraSortKey key)
{
    // Time and amount start largest first. Name and type start in ascending order.
    return key == ExtraSortKey::Time || key == ExtraSortKey::Amount;
}

// The type sorts by its name, so Coffee comes before Fining.
std::string_view ExtraTypeText(uint8_t type)
{
    static constexpr std::string_view kNames[] = {"Spice", "Fruit", "Coffee", "Other", "Fining", "Herb"};
    return type < std::size(kNames) ? kNames[type] : std::string_view();
}

// Minutes, a day counting 1440; wide enough that no stored time overflows.
int64_t ExtraMinutes(const ExtraRecord& extra)
{
    // A day counts as 1440 minutes, so 2 days (2880 minutes) sorts above 90 minutes. Any unit
    // other than days is taken as minutes.
    return extra.timeUnit == kExtraTimeDays ? static_cast<int64_t>(extra.time) * 1440 : extra.time;
}

// Amounts in their own measures on one comparable scale (8 oz, half a pound
// and one unit all come to 1).
float ExtraAmountScale(const RecipeExtraEntry& e)
{
    // The scale counts half-pounds. For example, 8 oz gives 8 x 2 / 16 = 1, 16 Tbsp gives 1 and 2
    // cups give 1. A unit or unknown measure compares by its raw amount.
    const double amount = e.amount;
    switch (e.extra.measure) {
    case kExtraMeasureOunces: return static_cast<float>(amount * 2 / 16);
    case kExtraMeasureGrams: return static_cast<float>(amount * 2 / kGramsPerPound);
    case kExtraMeasurePounds: return static_cast<float>(amount * 2);
    case kExtraMeasureTeaspoon: return static_cast<float>(amount * 2 / 64);
    case kExtraMeasureTablespoon: return static_cast<float>(amount * 2 / 32);
    case kExtraMeasureCup: return static_cast<float>(amount * 2 / 4);
    default: return e.amount;
    }
}

std::partial_ordering CompareExtras(std::span<const RecipeExtraEntry> entries, ExtraSortKey key, int i, int j)
{
    const RecipeExtraEntry& a = entries[static_cast<std::size_t>(i)];
    const RecipeExtraEntry& b = entries[static_cast<std::size_t>(j)];
    switch (key) {
    case ExtraSortKey::Name: return CompareAsciiFolded(TextOf(a.extra.name), TextOf(b.extra.name));
    case ExtraSortKey::Type: return CompareAsciiFolded(ExtraTypeText(a.extra.type), ExtraTypeText(b.extra.type));
    case ExtraSortKey::Amount: return ExtraAmountScale(a) <=> ExtraAmountScale(b);
    case ExtraSortKey::Time: return ExtraMinutes(a.extra) <=> ExtraMinutes(b.extra);
    }
    return std::partial_ordering::unordered;
}

template <class Directions, class Key>
void FlipDirection(Directions& directions, Key key)
{
    // A stored 0 becomes 1 and any other value becomes 0.
    directions[key] = directions[key] == 0 ? 1 : 0;
}

template <class Directions, class Key>
void ClearOtherDirections(Directions& directions, Key key)
{
    // The other columns are set back to 0, so each starts in its default direction on its next
    // click.
    for (std::size_t k = 0; k < directions.values.size(); ++k)
        if (k != static_cast<std::size_t>(key))
            directions.values[k] = 0;
}

}  // namespace

void SortGrains(std::span<RecipeGrainEntry> entries, GrainSortKey key, uint8_t direction,
                const GrainSortContext& context)
{
    // The per-grain values have one slot per possible entry; a longer list
    // cannot be the current one.
    GrainBillValues* values = entries.size() <= kRecipeListCapacity ? context.values : nullptr;
    // A copy is made so that the compare lambda sees the values pointer cleared for a list over
    // capacity.
    const GrainSortContext effective{context.live, context.grainListView, context.ogPoints, values};
    const int count = static_cast<int>(entries.size());
    auto compare = [&](GrainSortKey k, int i, int j) { return CompareGrains(effective, entries, k, i, j); };
    auto swap = [&](int j) {
        const auto a = static_cast<std::size_t>(j);
        std::swap(entries[a], entries[a + 1]);
        // These three per-grain arrays move with their entry. The extract-view gravity key and the
        // later value column then read the right grain's slot.
        if (values != nullptr) {
            std::swap(values->gravity[a], values->gravity[a + 1]);
            std::swap(values->extractPounds[a], values->extractPounds[a + 1]);
            std::swap(values->extractTerm[a], values->extractTerm[a + 1]);
        }
    };
    // The compare lambda reads `entries` live, so each comparison sees the swaps already made in
    // this stage.
    RunChain(count, GrainChainOf(key), direction, &GrainLargestFirst, compare, swap);
}

void SortHops(std::span<RecipeHopEntry> entries, HopSortKey key, uint8_t direction, uint8_t hopBitternessView)
{
    const int count = static_cast<int>(entries.size());
    auto compare = [&](HopSortKey k, int i, int j) { return CompareHops(hopBitternessView, entries, k, i, j); };
    auto swap = [&](int j) {
        const auto a = static_cast<std::size_t>(j);
        std::swap(entries[a], entries[a + 1]);
    };
    RunChain(count, HopChainOf(key), direction, &HopLargestFirst, compare, swap);
}

void SortExtras(std::span<RecipeExtraEntry> entries, ExtraSortKey key, uint8_t direction)
{
    const int count = static_cast<int>(entries.size());
    auto compare = [&](ExtraSortKey k, int i, int j) { return CompareExtras(entries, k, i, j); };
    auto swap = [&](int j) {
        const auto a = static_cast<std::size_t>(j);
        std::swap(entries[a], entries[a + 1]);
    };
    RunChain(count, ExtraChainOf(key), direction, &ExtraLargestFirst, compare, swap);
}

bool GrainColumnSort(GrainSortDirections& directions, GrainSortKey key, std::span<RecipeGrainEntry> entries,
                     const GrainSortContext& context)
{
    // With fewer than two entries the directions are left untouched and false is returned.
    if (entries.size() < 2)
        return false;
    ClearOtherDirections(directions, key);
    // The sort uses the stored direction, and the flip comes after it. For example, the first
    // click on Weight stores 0, sorts heaviest first and stores 1. The next click sorts lightest
    // first and stores 0 again.
    SortGrains(entries, key, directions[key], context);
    FlipDirection(directions, key);
    return true;
}

bool HopColumnSort(HopSortDirections& directions, HopSortKey key, std::span<RecipeHopEntry> entries,
                   uint8_t hopBitternessView)
{
    if (entries.size() < 2)
        return false;
    ClearOtherDirections(directions, key);
    // This follows the grain order: the sort runs by the stored direction, then that direction is
    // flipped for the next click.
    SortHops(entries, key, directions[key], hopBitternessView);
    FlipDirection(directions, key);
    return true;
}

bool ExtraColumnSort(ExtraSortDirections& directions, ExtraSortKey key, std::span<RecipeExtraEntry> entries)
{
    if (entries.size() < 2)
        return false;
    ClearOtherDirections(directions, key);
    // This follows the grain order: the sort runs by the stored direction, then that direction is
    // flipped for the next click.
    SortExtras(entries, key, directions[key]);
    FlipDirection(directions, key);
    return true;
}

}  // namespace kettrel
