/*
 * Checks how the grain, hop and extra lists sort by column. Each *ColumnSort call sorts its column
 * in the direction stored for it in the direction table, then flips that direction and resets
 * every other column to 0; a list of fewer than two entries changes nothing. SortGrains, SortHops
 * and SortExtras take the direction directly. Ties fall through a fixed chain of further keys,
 * which keep their direction-0 order whichever way the column runs. Grain sorts in the extract
 * view read and move the GrainBillValues with their entries, but only when the context points to
 * them; the last test checks every hop column against one stable sort on its chain.
 */
#include "recipe/ingredient_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MakeExtra;
using testing::MakeGrain;
using testing::MakeHop;


// Maps each entry through the accessor and turns the stored text into a std::string, so whole
// orders compare as one vector.
template <class Entry, class Text>
std::vector<std::string> NamesOf(const std::vector<Entry>& list, Text text)
{
    std::vector<std::string> out;
    for (const Entry& e : list)
        out.emplace_back(TextOf(text(e)));
    return out;
}
std::vector<std::string> Names(const std::vector<RecipeHopEntry>& list)
{
    return NamesOf(list, [](const RecipeHopEntry& e) { return e.hop.name; });
}
std::vector<std::string> Names(const std::vector<RecipeExtraEntry>& list)
{
    return NamesOf(list, [](const RecipeExtraEntry& e) { return e.extra.name; });
}
std::vector<std::string> Names(const std::vector<RecipeGrainEntry>& list)
{
    return NamesOf(list, [](const RecipeGrainEntry& e) { return e.malt.name; });
}
using Strings = std::vector<std::string>;

// ---------------------------------------------------------------- grains

TEST(GrainColumnSort, WeightHeaviestFirstThenNameOriginAndPotential)
{
    LiveSettings live;
    // A null values pointer makes this context sort the entries alone.
    const GrainSortContext context{live, kGrainListPotentialView, 0.0f, nullptr};
    // The four 1-lb grains tie on weight and fall to the name, case ignored, then the origin, then
    // the potential.
    std::vector<RecipeGrainEntry> grains = {MakeGrain("Munich", "DE", 1.0f), MakeGrain("crystal", "UK", 1.0f, 1.035f),
                                            MakeGrain("Pale", "US", 10.0f), MakeGrain("Crystal", "BE", 1.0f),
                                            MakeGrain("Crystal", "UK", 1.0f, 1.033f)};
    GrainSortDirections dirs;
    ASSERT_TRUE(GrainColumnSort(dirs, GrainSortKey::Weight, grains, context));
    // Pale is heaviest; the three crystals tie on name, BE precedes UK, then 1.033 precedes 1.035;
    // Munich follows by name.
    EXPECT_EQ(Names(grains), (Strings{"Pale", "Crystal", "Crystal", "crystal", "Munich"}));
    EXPECT_EQ(TextOf(grains[1].malt.origin), "BE");
    EXPECT_EQ(grains[2].malt.potential, 1.033f);  // within name and origin, smallest potential first
    EXPECT_EQ(dirs[GrainSortKey::Weight], 1);

    // The second click runs lightest first, but the crystals keep their direction-0 order among
    // themselves.
    ASSERT_TRUE(GrainColumnSort(dirs, GrainSortKey::Weight, grains, context));
    EXPECT_EQ(Names(grains), (Strings{"Crystal", "Crystal", "crystal", "Munich", "Pale"}));

    // A click on another column sorts it at direction 0, smallest potential first, and resets
    // Weight to 0.
    ASSERT_TRUE(GrainColumnSort(dirs, GrainSortKey::Gravity, grains, context));
    EXPECT_EQ(dirs[GrainSortKey::Weight], 0);
    EXPECT_EQ(grains.front().malt.potential, 1.033f);
    EXPECT_EQ(grains.back().malt.potential, 1.037f);
    EXPECT_EQ(Names(grains), (Strings{"Crystal", "crystal", "Crystal", "Munich", "Pale"}));
}

TEST(GrainColumnSort, ColourSortsByTheColourShown)
{
    // Under the traditional EBC rule 0.3 and 0.4 SRM both show as 0, so
    // they tie and go by name.
    LiveSettings live;
    // Colour unit 2 is the traditional EBC rule the comment above describes; direction 0 puts the
    // smallest colour first, so Roast at 500 SRM ends last.
    live.colourUnit = 2;
    const GrainSortContext context{live, kGrainListPotentialView, 0.0f, nullptr};
    std::vector<RecipeGrainEntry> grains = {MakeGrain("Roast", "", 1, 1.025f, 500.0f), MakeGrain("Sugar B", "", 1, 1.046f, 0.3f),
                                            MakeGrain("Sugar A", "", 1, 1.046f, 0.4f)};
    SortGrains(grains, GrainSortKey::Colour, 0, context);
    EXPECT_EQ(Names(grains), (Strings{"Sugar A", "Sugar B", "Roast"}));
    live.colourUnit = 0;
    // In SRM 0.3 precedes 0.4, so Sugar B now comes first.
    SortGrains(grains, GrainSortKey::Colour, 0, context);
    EXPECT_EQ(Names(grains), (Strings{"Sugar B", "Sugar A", "Roast"}));
}

// Three grains alike but for their potential, with per-grain values that do
// not follow the potential: which order the gravity key gives shows where it
// read from.
struct ExtractViewFixture {
    LiveSettings live;
    std::vector<RecipeGrainEntry> grains = {MakeGrain("Crystal", "UK", 1, 1.030f), MakeGrain("Crystal", "UK", 1, 1.035f),
                                            MakeGrain("Crystal", "UK", 1, 1.040f)};
    GrainBillValues values;
    ExtractViewFixture()
    {
        // The gravities run 1.009, 1.003, 1.006 against potentials 1.030, 1.035, 1.040, and the
        // pounds (10, 11, 12) and terms (20, 21, 22) tag each grain's original position.
        const double gravity[] = {1.009, 1.003, 1.006};
        for (std::size_t i = 0; i < 3; ++i) {
            values.gravity[i] = gravity[i];
            values.extractPounds[i] = 10.0 + static_cast<double>(i);
            values.extractTerm[i] = 20.0 + static_cast<double>(i);
        }
        values.count = 3;
    }
    std::vector<float> Potentials() const
    {
        std::vector<float> out;
        for (const auto& g : grains)
            out.push_back(g.malt.potential);
        return out;
    }
};

TEST(GrainColumnSort, ValuesOfTheCurrentListMoveWithTheirEntries)
{
    ExtractViewFixture f;
    const GrainSortContext extractView{f.live, kGrainListExtractView, 0.0f, &f.values};
    // The extract view with values sorts by values.gravity: 1.003, 1.006, 1.009 gives potentials
    // 1.035, 1.040, 1.030, and the pounds and terms move along, so slot 0 now holds 11.0 and slot
    // 2 holds 10.0.
    SortGrains(f.grains, GrainSortKey::Gravity, 0, extractView);
    EXPECT_EQ(f.Potentials(), (std::vector<float>{1.035f, 1.040f, 1.030f}));
    EXPECT_EQ(f.values.gravity[0], 1.003);
    EXPECT_EQ(f.values.extractPounds[0], 11.0);
    EXPECT_EQ(f.values.extractTerm[0], 21.0);
    EXPECT_EQ(f.values.extractPounds[2], 10.0);

    // In the potential view the key is the entry's own; the values still follow.
    const GrainSortContext potentialView{f.live, kGrainListPotentialView, 0.0f, &f.values};
    // Direction 1 in the potential view puts the largest potential first; 1.040 brings its gravity
    // 1.006 into slot 0, and the terms 21 and 20 follow their grains.
    SortGrains(f.grains, GrainSortKey::Gravity, 1, potentialView);
    EXPECT_EQ(f.Potentials(), (std::vector<float>{1.040f, 1.035f, 1.030f}));
    EXPECT_EQ(f.values.gravity[0], 1.006);
    EXPECT_EQ(f.values.extractTerm[1], 21.0);
    EXPECT_EQ(f.values.extractTerm[2], 20.0);
}

TEST(GrainColumnSort, ACopyNeverMovesOrReadsTheCurrentValues)
{
    ExtractViewFixture f;
    const GrainBillValues before = f.values;
    // Without a values pointer the key falls back to each entry's potential, and the values stay
    // as they were.
    const GrainSortContext copy{f.live, kGrainListExtractView, 0.0f, nullptr};
    SortGrains(f.grains, GrainSortKey::Gravity, 1, copy);
    // Sorted by the entries' own potential, though the view is the extract view.
    EXPECT_EQ(f.Potentials(), (std::vector<float>{1.040f, 1.035f, 1.030f}));
    EXPECT_EQ(f.values.gravity, before.gravity);
    EXPECT_EQ(f.values.extractPounds, before.extractPounds);
    EXPECT_EQ(f.values.extractTerm, before.extractTerm);
}

// ------------------------------------------------------------------ hops

TEST(HopColumnSort, AmountLargestFirstThenReversedWithTiesByBoilThenName)
{
    // Cascade's 2 oz leads; the three 1-oz hops tie and go by boil, largest first (60, 60, 30),
    // and the two 60-minute hops then by name.
    std::vector<RecipeHopEntry> hops = {MakeHop("Tettnang", 1.0f, 60), MakeHop("Cascade", 2.0f, 10),
                                        MakeHop("Zeus", 1.0f, 30), MakeHop("Amarillo", 1.0f, 60)};
    HopSortDirections dirs;
    ASSERT_TRUE(HopColumnSort(dirs, HopSortKey::Amount, hops, kHopBitternessIbuView));
    EXPECT_EQ(Names(hops), (Strings{"Cascade", "Amarillo", "Tettnang", "Zeus"}));
    EXPECT_EQ(dirs[HopSortKey::Amount], 1);

    // The second click reverses the column's own key only; the ties keep
    // their direction-0 order.
    ASSERT_TRUE(HopColumnSort(dirs, HopSortKey::Amount, hops, kHopBitternessIbuView));
    EXPECT_EQ(Names(hops), (Strings{"Amarillo", "Tettnang", "Zeus", "Cascade"}));
    EXPECT_EQ(dirs[HopSortKey::Amount], 0);
}

TEST(HopColumnSort, BoilPutsMashAndFirstWortHopsFirstAndDryHopsLast)
{
    // In a 60-minute boil, 62 is a mash hop, 61 a first-wort hop.
    std::vector<RecipeHopEntry> hops = {MakeHop("Dry", 1, -3), MakeHop("Boil15", 1, 15), MakeHop("Mash", 1, 62),
                                        MakeHop("Boil60", 1, 60), MakeHop("Fwh", 1, 61)};
    HopSortDirections dirs;
    HopColumnSort(dirs, HopSortKey::Boil, hops, kHopBitternessIbuView);
    EXPECT_EQ(Names(hops), (Strings{"Mash", "Fwh", "Boil60", "Boil15", "Dry"}));
}

TEST(HopColumnSort, IbuKeyIsAWholeNumberAndFollowsTheView)
{
    // The IBU key is truncated: 10.9 and 10.1 both count as 10 and tie, so Amarillo precedes Zeus
    // by name.
    std::vector<RecipeHopEntry> hops = {MakeHop("Zeus", 1, 60, 5.0f, kHopFormPellet, 10.9f),
                                        MakeHop("Amarillo", 1, 60, 5.0f, kHopFormPellet, 10.1f),
                                        MakeHop("Magnum", 1, 60, 5.0f, kHopFormPellet, 30.0f)};
    SortHops(hops, HopSortKey::Ibu, 0, kHopBitternessIbuView);
    EXPECT_EQ(Names(hops), (Strings{"Magnum", "Amarillo", "Zeus"}));

    // In the HBU view the key is alpha x ounces, whatever the IBU.
    std::vector<RecipeHopEntry> hbu = {MakeHop("Small", 1.0f, 60, 5.0f, kHopFormPellet, 50.0f),
                                       MakeHop("Large", 2.0f, 60, 3.0f, kHopFormPellet, 10.0f)};
    SortHops(hbu, HopSortKey::Ibu, 0, kHopBitternessHbuView);
    EXPECT_EQ(Names(hbu), (Strings{"Large", "Small"}));
    SortHops(hbu, HopSortKey::Ibu, 0, kHopBitternessIbuView);
    EXPECT_EQ(Names(hbu), (Strings{"Small", "Large"}));
}

TEST(HopColumnSort, NamesDifferingInCaseTieAndGoByTheNextKey)
{
    // The three names tie with case ignored; CASCADE's form sorts first, then Cascade's 7 % alpha
    // precedes cascade's 5 %.
    std::vector<RecipeHopEntry> hops = {MakeHop("cascade", 1, 60, 5.0f), MakeHop("Cascade", 1, 60, 7.0f),
                                        MakeHop("CASCADE", 1, 60, 7.0f, kHopFormWhole)};
    SortHops(hops, HopSortKey::Name, 0, kHopBitternessIbuView);
    // Form smallest first, then alpha largest first.
    EXPECT_EQ(Names(hops), (Strings{"CASCADE", "Cascade", "cascade"}));
}

TEST(HopColumnSort, FewerThanTwoEntriesChangeNothingNotEvenTheDirection)
{
    HopSortDirections dirs;
    dirs[HopSortKey::Name] = 1;
    dirs[HopSortKey::Boil] = 1;
    std::vector<RecipeHopEntry> one = {MakeHop("Saaz", 1, 60)};
    // One entry or an empty span returns false and leaves every direction as it was.
    EXPECT_FALSE(HopColumnSort(dirs, HopSortKey::Boil, one, kHopBitternessIbuView));
    EXPECT_FALSE(HopColumnSort(dirs, HopSortKey::Boil, std::span<RecipeHopEntry>(), kHopBitternessIbuView));
    EXPECT_EQ(dirs[HopSortKey::Boil], 1);
    EXPECT_EQ(dirs[HopSortKey::Name], 1);

    // A click on a longer list starts every other column again at direction 0.
    std::vector<RecipeHopEntry> two = {MakeHop("A", 1, 60), MakeHop("B", 2, 60)};
    // The stored 1 sorts Boil ascending; both hops boil 60 minutes, so the amount, largest first,
    // puts B before A.
    EXPECT_TRUE(HopColumnSort(dirs, HopSortKey::Boil, two, kHopBitternessIbuView));
    EXPECT_EQ(dirs[HopSortKey::Boil], 0);  // it was 1: sorted ascending, then flipped
    EXPECT_EQ(dirs[HopSortKey::Name], 0);
    EXPECT_EQ(Names(two), (Strings{"B", "A"}));  // boil tie, then amount largest first
}

TEST(HopColumnSort, AKeyThatComparesWithNothingHoldsItsEntryInPlace)
{
    // Comparisons with NaN are false both ways, so N keeps first place while the others sort by
    // amount, largest first.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<RecipeHopEntry> hops = {MakeHop("N", nan, 60), MakeHop("C", 3, 60), MakeHop("A", 1, 60), MakeHop("B", 2, 60)};
    SortHops(hops, HopSortKey::Amount, 0, kHopBitternessIbuView);
    EXPECT_EQ(Names(hops), (Strings{"N", "C", "B", "A"}));
    // With direction 1, smallest first, B's 1e30 and C's infinity go last in that order, A and N
    // precede them by name, and truncation keeps these keys as floats.
    hops[1].ibu = std::numeric_limits<float>::infinity();
    hops[2].ibu = 1e30f;
    SortHops(hops, HopSortKey::Ibu, 1, kHopBitternessIbuView);  // no overflowing conversion
    EXPECT_EQ(Names(hops), (Strings{"A", "N", "B", "C"}));
}

// ---------------------------------------------------------------- extras

// A day counts 1440 minutes: one day is longer than 120 minutes, which a day
// taken as its number alone, or as an hour, would not be.
TEST(ExtraColumnSort, TimeCountsDaysAsMinutes)
{
    // 2 days is 2880 minutes against 90, so with the largest first Fermenter leads.
    std::vector<RecipeExtraEntry> extras = {MakeExtra("Boil", kExtraTypeSpice, 90, kExtraTimeMinutes, 0, 1),
                                            MakeExtra("Fermenter", kExtraTypeSpice, 2, kExtraTimeDays, 0, 1)};
    SortExtras(extras, ExtraSortKey::Time, 0);
    EXPECT_EQ(Names(extras), (Strings{"Fermenter", "Boil"}));

    // 1 day is 1440 minutes, beyond 120 and 60.
    std::vector<RecipeExtraEntry> dayAndHours = {MakeExtra("Day", kExtraTypeSpice, 1, kExtraTimeDays, 0, 1),
                                                 MakeExtra("Hours", kExtraTypeSpice, 120, kExtraTimeMinutes, 0, 1),
                                                 MakeExtra("Hour", kExtraTypeSpice, 60, kExtraTimeMinutes, 0, 1)};
    ExtraSortDirections dirs;
    ASSERT_TRUE(ExtraColumnSort(dirs, ExtraSortKey::Time, dayAndHours));  // first click: longest first
    EXPECT_EQ(Names(dayAndHours), (Strings{"Day", "Hours", "Hour"}));
    ASSERT_TRUE(ExtraColumnSort(dirs, ExtraSortKey::Time, dayAndHours));  // second click: shortest first
    EXPECT_EQ(Names(dayAndHours), (Strings{"Hour", "Hours", "Day"}));
}

TEST(ExtraColumnSort, AmountsCompareOnOneScaleAcrossMeasures)
{
    std::vector<RecipeExtraEntry> extras = {
        MakeExtra("Units", kExtraTypeOther, 0, 1, kExtraMeasureUnits, 1.0f),
        MakeExtra("Cup", kExtraTypeOther, 0, 1, kExtraMeasureCup, 1.0f),
        MakeExtra("Ounces", kExtraTypeOther, 0, 1, kExtraMeasureOunces, 8.0f),
        MakeExtra("Teaspoons", kExtraTypeOther, 0, 1, kExtraMeasureTeaspoon, 16.0f),
        MakeExtra("Pounds", kExtraTypeOther, 0, 1, kExtraMeasurePounds, 0.5f),
        MakeExtra("Grams", kExtraTypeOther, 0, 1, kExtraMeasureGrams, 453.6f),
        MakeExtra("Tablespoons", kExtraTypeOther, 0, 1, kExtraMeasureTablespoon, 1.0f),
    };
    // All seven share time 0 and type Other, so the amount, on its common scale, and then the name
    // decide.
    SortExtras(extras, ExtraSortKey::Amount, 0);
    // 453.6 g = 2; then 8 oz, 0.5 lb and 1 unit all 1, by name; then 1 cup
    // and 16 tsp both 0.5, by name; then 1 tbsp.
    EXPECT_EQ(Names(extras), (Strings{"Grams", "Ounces", "Pounds", "Units", "Cup", "Teaspoons", "Tablespoons"}));
}

TEST(ExtraColumnSort, TypesSortByTheirNamesAndReverse)
{
    std::vector<RecipeExtraEntry> extras;
    // Each name is its type code, so the order of the names shows the order of the types.
    for (uint8_t type = 0; type <= 5; ++type)
        extras.push_back(MakeExtra(std::to_string(type).c_str(), type, 0, 1, 0, 1));
    ExtraSortDirections dirs;
    ExtraColumnSort(dirs, ExtraSortKey::Type, extras);
    // Coffee, Fining, Fruit, Herb, Other, Spice.
    EXPECT_EQ(Names(extras), (Strings{"2", "4", "1", "5", "3", "0"}));
    // The second click reverses the order of the type names.
    ExtraColumnSort(dirs, ExtraSortKey::Type, extras);
    EXPECT_EQ(Names(extras), (Strings{"0", "3", "5", "1", "4", "2"}));
}

TEST(ExtraColumnSort, TheLastStageComparesAmountsOnlyWithinEqualTimeNameAndType)
{
    std::vector<RecipeExtraEntry> extras = {
        MakeExtra("Peel", kExtraTypeSpice, 5, 1, kExtraMeasureOunces, 1.0f),
        MakeExtra("Peel", kExtraTypeFruit, 5, 1, kExtraMeasureOunces, 3.0f),
        MakeExtra("Peel", kExtraTypeSpice, 5, 1, kExtraMeasureOunces, 2.0f),
        MakeExtra("peel", kExtraTypeSpice, 5, 1, kExtraMeasureOunces, 4.0f),
    };
    // The four tie on time and on name, case ignored; the type then puts Fruit first, and within
    // Spice the amount runs largest first: 4, 2, 1.
    SortExtras(extras, ExtraSortKey::Time, 0);
    std::vector<float> amounts;
    for (const auto& e : extras)
        amounts.push_back(e.amount);
    // Fruit before Spice; within the Spice group (names equal but for case)
    // largest amount first.
    EXPECT_EQ(amounts, (std::vector<float>{3.0f, 4.0f, 2.0f, 1.0f}));
}

// The stage passes give the order of one stable sort on the column's keys
// (the column's key in its direction, the others in their direction-0
// order). Checked on random lists with few distinct values, so that long
// chains of ties occur.
template <class Entry, class Key>
using KeyLess = bool (*)(const Entry&, const Entry&, Key, bool reversed);

// A reference comparator: largestFirst XOR reversed picks the comparison. Amount, boil, alpha and
// truncated IBU run largest first; form and the lowercased name run smallest first; a key outside
// the switch compares equal.
bool HopLess(const RecipeHopEntry& a, const RecipeHopEntry& b, HopSortKey key, bool reversed)
{
    auto lt = [&](auto x, auto y, bool largestFirst) { return (largestFirst != reversed) ? y < x : x < y; };
    switch (key) {
    case HopSortKey::Amount: return lt(a.amount, b.amount, true);
    case HopSortKey::Boil: return lt(a.boilMinutes, b.boilMinutes, true);
    case HopSortKey::Alpha: return lt(a.alphaUsed, b.alphaUsed, true);
    case HopSortKey::Ibu: return lt(std::trunc(a.ibu), std::trunc(b.ibu), true);
    case HopSortKey::Form: return lt(HopForm(a.hop), HopForm(b.hop), false);
    case HopSortKey::Name: {
        std::string x(TextOf(a.hop.name)), y(TextOf(b.hop.name));
        for (auto& c : x) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (auto& c : y) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lt(x, y, false);
    }
    }
    return false;
}

TEST(HopColumnSort, EveryColumnGivesTheOrderOfOneStableSortOnItsKeys)
{
    using K = HopSortKey;
    // Each column's chain starts with its own key and lists its tie-breakers in order.
    const std::vector<std::pair<K, std::vector<K>>> chains = {
        {K::Boil, {K::Boil, K::Amount, K::Name, K::Form, K::Alpha}},
        {K::Amount, {K::Amount, K::Boil, K::Name, K::Form, K::Alpha}},
        {K::Ibu, {K::Ibu, K::Name, K::Form, K::Alpha, K::Amount, K::Boil}},
        {K::Alpha, {K::Alpha, K::Name, K::Form, K::Amount, K::Boil}},
        {K::Name, {K::Name, K::Form, K::Alpha, K::Amount, K::Boil}},
        {K::Form, {K::Form, K::Name, K::Alpha, K::Amount, K::Boil}},
    };
    // The fixed seed makes the random lists repeatable.
    std::mt19937 rng(7);
    const char* names[] = {"Saaz", "saaz", "Cascade", "Zeus"};
    for (int round = 0; round < 200; ++round) {
        std::vector<RecipeHopEntry> hops;
        // From 2 to 25 entries per round.
        const int n = 2 + static_cast<int>(rng() % 24);
        for (int i = 0; i < n; ++i) {
            // Only a few values per field (amounts 0 to 1 oz, boil -5, 25 or 55, alpha 4 or 5,
            // three forms, IBU from 10 to 11.5, truncated to 10 or 11), so long chains of ties
            // occur.
            RecipeHopEntry e = MakeHop(names[rng() % 4], 0.5f * static_cast<float>(rng() % 3),
                                   static_cast<int16_t>(static_cast<int>(rng() % 3) * 30 - 5),
                                   4.0f + static_cast<float>(rng() % 2), static_cast<uint8_t>(rng() % 3),
                                   10.0f + 0.5f * static_cast<float>(rng() % 4));
            // storageTemp tags each entry's original position; HopLess never compares it, so it
            // cannot affect either sort.
            e.storageTemp = static_cast<float>(i);  // identity of the entry
            hops.push_back(e);
        }
        for (const auto& [column, keys] : chains) {
            for (uint8_t direction : {0, 1}) {
                std::vector<RecipeHopEntry> got = hops;
                std::vector<RecipeHopEntry> want = hops;
                SortHops(got, column, direction, kHopBitternessIbuView);
                // A lexicographic comparison over the chain, reversing only the first key when the
                // direction is 1; stable_sort keeps fully tied entries in their original order.
                std::stable_sort(want.begin(), want.end(), [&, &keys = keys](const auto& a, const auto& b) {
                    for (std::size_t k = 0; k < keys.size(); ++k) {
                        const bool reversed = k == 0 && direction != 0;
                        if (HopLess(a, b, keys[k], reversed))
                            return true;
                        if (HopLess(b, a, keys[k], reversed))
                            return false;
                    }
                    return false;
                });
                // The tags must match position by position; ASSERT stops at the first difference
                // and names the column, direction and index.
                for (std::size_t i = 0; i < got.size(); ++i)
                    ASSERT_EQ(got[i].storageTemp, want[i].storageTemp)
                        << "column " << static_cast<int>(column) << " direction " << int(direction) << " at " << i;
            }
        }
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
