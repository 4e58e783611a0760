/*
 * Checks the recipe being edited against its snapshot: NewRecipe, inserting and removing list
 * entries, RecipeUnchanged, and taking, copying and restoring the snapshot. SampleRecipe gives a
 * filled recipe whose hops, grains and extras are out of canonical order. A test takes a snapshot
 * of it, makes an edit, and expects RecipeUnchanged to report whether that edit matters. ListBytes
 * turns list slots into their encoded bytes so whole lists can be compared, cleared slots
 * included, and the name helpers give the order of the entries in use.
 */
#include "model/current_recipe.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "mash/mash_state.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "recipe/recipe_snapshot.h"
#include "support/byte_layout.h"
#include "support/recipe_builders.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::EncodeToBytes;
using testing::MakeExtra;
using testing::MakeGrain;
using testing::MakeHop;
using testing::TextField;

// The snapshot operations with a throw-away mash state: these tests look at
// the recipe and its snapshot only.
void TakeSnapshot(CurrentRecipe& r, RecipeSnapshot& snapshot)
{
    // Each call gets a fresh MashState and spikes, so nothing links a take to a later restore
    // except the snapshot itself.
    MashState mash;
    SimpleMashInfusionSpikes spikes;
    TakeRecipeSnapshot(r, snapshot, mash, spikes, LiveSettings{}, RecipeMashOwner());
}

void RestoreSnapshot(CurrentRecipe& r, const RecipeSnapshot& snapshot)
{
    MashState mash;
    SimpleMashInfusionSpikes spikes;
    RestoreRecipeFromSnapshot(r, snapshot, mash, spikes, LiveSettings{}, RecipeMashOwner());
}

// A filled-in recipe, entries deliberately not in canonical order.
CurrentRecipe SampleRecipe()
{
    // Grain weights 1, 10 and 1 sum to the total grain weight of 12 that a snapshot later
    // computes. The two Cascade additions differ only in boil time.
    CurrentRecipe r;
    SetText(r.name, "Harvest Pale");
    r.wortSize = 6.5f;
    r.batchSize = 5.0f;
    r.ogPoints = 52.0f;
    r.totalIbu = 38.0f;
    r.efficiency = 0.85f;
    r.boilMinutes = 60;
    r.targetIbu = 35;
    SetText(r.style.styleName, "American Pale Ale");
    r.style.categoryNumber = 10;
    SetText(r.style.subCategoryLetter, "A");
    SetText(r.yeast.name, "American Ale");
    r.yeast.attenuationLow = 73;
    SetText(r.water.name, "Burton");
    r.water.calcium = 295.0f;
    r.simpleMash.mashType = SimpleMashType::SingleStep;
    r.simpleMash.saccharificationRest = {152, 60};
    r.simpleMash.doughInWater = 12.5f;
    SetText(r.notes, "Dry hop warm.");
    SetText(r.awards, "Second place");

    // Each insert uses the current count as its index, so the hops are appended in this order:
    // Saaz, Cascade at 5, Cascade at 60.
    EXPECT_TRUE(InsertHopEntry(r, 0, MakeHop("Saaz", 0.5f, 15, 3.5f, kHopFormWhole)));
    EXPECT_TRUE(InsertHopEntry(r, 1, MakeHop("Cascade", 1.0f, 5, 5.5f, kHopFormPellet)));
    EXPECT_TRUE(InsertHopEntry(r, 2, MakeHop("Cascade", 1.0f, 60, 5.5f, kHopFormPellet)));
    EXPECT_TRUE(InsertGrainEntry(r, 0, MakeGrain("Munich", "DE", 1.0f, 1.035f, 9.0f)));
    EXPECT_TRUE(InsertGrainEntry(r, 1, MakeGrain("Pale Malt", "US", 10.0f, 1.037f, 2.0f)));
    EXPECT_TRUE(InsertGrainEntry(r, 2, MakeGrain("Crystal 60", "UK", 1.0f, 1.034f, 60.0f)));
    EXPECT_TRUE(InsertExtraEntry(r, 0, MakeExtra("Irish Moss", kExtraTypeFining, 15, kExtraTimeMinutes, kExtraMeasureTeaspoon, 1.0f)));
    EXPECT_TRUE(InsertExtraEntry(r, 1, MakeExtra("Coriander", kExtraTypeSpice, 5, kExtraTimeMinutes, kExtraMeasureOunces, 0.5f)));
    EXPECT_TRUE(InsertExtraEntry(r, 2, MakeExtra("Orange Peel", kExtraTypeSpice, 5, kExtraTimeMinutes, kExtraMeasureOunces, 0.75f)));

    // There are two steps, so slots from index 2 keep their defaults. This matters when
    // RecipeUnchanged is asked about a slot past the count.
    r.mash.stepCount = 2;
    r.mash.grainTemp = 68;
    r.mash.thermalMass = 0.3f;
    SetText(r.mash.name, "Two step");
    for (int i = 0; i < 2; ++i) {
        MashStepRecord& s = r.mash.steps[static_cast<std::size_t>(i)];
        SetText(s.name, i == 0 ? "Protein" : "Saccharification");
        s.startTemp = i == 0 ? 122 : 152;
        s.stopTemp = s.startTemp;
        s.restMinutes = 30;
        s.rampColour = kDefaultMashRampColour;
        s.restColour = kDefaultMashRestColour;
    }
    r.useStepMash = 1;
    r.efficiencyMethod = 0;
    return r;
}

// Encodes the first count slots, using the encoder for the list's entry type, which is picked at
// compile time. With a count of 25 every slot is included, so a cleared slot and a default entry
// give the same bytes.
template <class List>
std::vector<uint8_t> ListBytes(const List& list, int32_t count)
{
    std::vector<uint8_t> bytes;
    ByteWriter w(bytes);
    for (const auto& e : ListInUse(list, count)) {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, RecipeHopEntry>)
            EncodeRecipeHopEntry(e, w);
        else if constexpr (std::is_same_v<std::decay_t<decltype(e)>, RecipeGrainEntry>)
            EncodeRecipeGrainEntry(e, w);
        else
            EncodeRecipeExtraEntry(e, w);
    }
    return bytes;
}

// Each name is joined to its boil minutes so the two Cascade additions can be told apart.
std::vector<std::string> HopNames(const RecipeHopList& list, int32_t count)
{
    std::vector<std::string> out;
    for (const RecipeHopEntry& e : ListInUse(list, count))
        out.push_back(std::string(TextOf(e.hop.name)) + "@" + std::to_string(e.boilMinutes));
    return out;
}

std::vector<std::string> GrainNames(const RecipeGrainList& list, int32_t count)
{
    std::vector<std::string> out;
    for (const RecipeGrainEntry& e : ListInUse(list, count))
        out.emplace_back(TextOf(e.malt.name));
    return out;
}

std::vector<std::string> ExtraNames(const RecipeExtraList& list, int32_t count)
{
    std::vector<std::string> out;
    for (const RecipeExtraEntry& e : ListInUse(list, count))
        out.emplace_back(TextOf(e.extra.name));
    return out;
}

TEST(NewRecipe, GivesTheDefaultsAndKeepsTheMethodAndStepMashFlag)
{
    // The defaults come from the settings block and the live settings. The recipe is filled first
    // so that any field NewRecipe keeps still shows its old value.
    SettingsBlock block;
    block.defaultWortSize = 6.5f;
    block.defaultBatchSize = 5.5f;
    block.tunThermalMass = 0.3f;
    LiveSettings live;
    // 70.8 is truncated to a grain temperature of 70.
    live.defaultGrainTemp = 70.8f;
    CurrentRecipe r = SampleRecipe();
    // These fields get values no default gives, to show which of them NewRecipe keeps.
    r.efficiencyMethod = 2;
    r.useStepMash = 1;
    r.filePath = "recipes/pale.rec";
    r.documentOpenedFromFile = 1;
    r.mashWaterRatio = 1.25f;
    r.totalHopWeight = 1.5f;
    // The name is built from "Old" and a filler character. The whole-field check below then shows
    // that every byte is cleared, not just the text.
    r.name = TextField<85>("Old", 'q');
    RecipeSnapshot snapshot;
    TakeSnapshot(r, snapshot);

    NewRecipe(r, snapshot, block, live);

    EXPECT_EQ(r.wortSize, 6.5f);
    EXPECT_EQ(r.batchSize, 5.5f);
    EXPECT_EQ(r.efficiency, 0.85f);
    EXPECT_EQ(r.boilMinutes, 60);
    EXPECT_EQ(r.targetIbu, 35);
    EXPECT_EQ(r.recipeType, kRecipeAllGrain);
    EXPECT_EQ(r.simpleMash.mashType, SimpleMashType::SingleStep);
    // The sample's saccharification rest was 152; its temperature now reads 0, so the simple mash
    // is cleared as well.
    EXPECT_EQ(r.simpleMash.saccharificationRest.temperatureF, 0);
    EXPECT_EQ(r.hopCount + r.grainCount + r.extraCount, 0);
    EXPECT_EQ(r.ogPoints + r.totalIbu + r.totalGrainWeight + r.totalHopWeight + r.mashWaterRatio, 0.0f);
    EXPECT_EQ(r.mash.stepCount, 0);
    EXPECT_EQ(r.mash.grainTemp, 70);
    EXPECT_EQ(r.mash.thermalMass, 0.3f);
    EXPECT_EQ(r.mash.steps[0].rampColour, kDefaultMashRampColour);
    // The mashed grain weight is a fixed 10 even though no grain is left.
    EXPECT_EQ(r.mashedGrainWeight, 10.0f);
    EXPECT_EQ(r.name, FixedText<85>{});  // whole field, so nothing old reaches a file
    EXPECT_EQ(TextOf(r.notes), "");
    EXPECT_EQ(TextOf(r.style.styleName), "");
    EXPECT_EQ(TextOf(r.water.name), "");

    // NewRecipe keeps the efficiency method, the step-mash flag, the file path and the
    // opened-from-file flag.
    EXPECT_EQ(r.efficiencyMethod, 2);
    EXPECT_EQ(r.useStepMash, 1);
    EXPECT_EQ(r.filePath, "recipes/pale.rec");
    EXPECT_EQ(r.documentOpenedFromFile, 1);

    // Every list slot is cleared, the recipe's and the snapshot's; the
    // snapshot's other fields stay until the next snapshot.
    EXPECT_EQ(ListBytes(r.hops, 25), ListBytes(RecipeHopList{}, 25));
    EXPECT_EQ(ListBytes(snapshot.grains, 25), ListBytes(RecipeGrainList{}, 25));
    EXPECT_EQ(ListBytes(snapshot.extras, 25), ListBytes(RecipeExtraList{}, 25));
    // The snapshot's name and hop count still describe the old recipe.
    EXPECT_EQ(TextOf(snapshot.name), "Old");
    EXPECT_EQ(snapshot.hopCount, 3);
}

TEST(RecipeLists, InsertPlacesTheEntryAndRefusesA26th)
{
    CurrentRecipe r;
    // Index 1 is past the end of an empty list. An index equal to the count appends.
    EXPECT_FALSE(InsertGrainEntry(r, 1, MakeGrain("A", "", 1, 1.037f, 2)));  // past the end
    EXPECT_TRUE(InsertGrainEntry(r, 0, MakeGrain("A", "", 1, 1.037f, 2)));
    EXPECT_TRUE(InsertGrainEntry(r, 1, MakeGrain("C", "", 1, 1.037f, 2)));
    // Inserting at 1 moves C down one slot.
    EXPECT_TRUE(InsertGrainEntry(r, 1, MakeGrain("B", "", 1, 1.037f, 2)));
    EXPECT_EQ(GrainNames(r.grains, r.grainCount), (std::vector<std::string>{"A", "B", "C"}));

    while (r.grainCount < kRecipeListCapacity)
        ASSERT_TRUE(InsertGrainEntry(r, r.grainCount, MakeGrain("Z", "", 1, 1.037f, 2)));
    const auto before = ListBytes(r.grains, 25);
    // With all 25 slots used, any index is refused and the list's bytes stay the same.
    EXPECT_FALSE(InsertGrainEntry(r, 0, MakeGrain("Extra", "", 1, 1.037f, 2)));
    EXPECT_FALSE(InsertGrainEntry(r, 25, MakeGrain("Extra", "", 1, 1.037f, 2)));
    EXPECT_EQ(r.grainCount, 25);
    EXPECT_EQ(ListBytes(r.grains, 25), before);

    // Hops and extras have the same 25-entry limit.
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(InsertHopEntry(r, 0, MakeHop("H", 1, 60, 5, 0)));
    EXPECT_FALSE(InsertHopEntry(r, 0, MakeHop("H", 1, 60, 5, 0)));
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(InsertExtraEntry(r, 0, MakeExtra("X", 0, 1, 1, 0, 1)));
    EXPECT_FALSE(InsertExtraEntry(r, 0, MakeExtra("X", 0, 1, 1, 0, 1)));
}

TEST(RecipeLists, RemoveClosesTheGapAndClearsTheFreedSlot)
{
    CurrentRecipe r = SampleRecipe();
    // Index 3 equals the count and -1 is below zero, so both are refused.
    EXPECT_FALSE(RemoveHopEntry(r, 3));
    EXPECT_FALSE(RemoveHopEntry(r, -1));
    // Removing Saaz moves the two Cascades up one slot.
    EXPECT_TRUE(RemoveHopEntry(r, 0));
    EXPECT_EQ(HopNames(r.hops, r.hopCount), (std::vector<std::string>{"Cascade@5", "Cascade@60"}));
    EXPECT_EQ(ListBytes(r.hops, 3).size(), 3 * kRecipeHopEntrySize);
    // The freed third slot encodes exactly as a default entry.
    EXPECT_EQ(EncodeToBytes(r.hops[2], EncodeRecipeHopEntry), EncodeToBytes(RecipeHopEntry{}, EncodeRecipeHopEntry));
    // This removes the last grain (Crystal 60) and the middle extra (Coriander).
    EXPECT_TRUE(RemoveGrainEntry(r, 2));
    EXPECT_TRUE(RemoveExtraEntry(r, 1));
    EXPECT_EQ(GrainNames(r.grains, r.grainCount), (std::vector<std::string>{"Munich", "Pale Malt"}));
    EXPECT_EQ(ExtraNames(r.extras, r.extraCount), (std::vector<std::string>{"Irish Moss", "Orange Peel"}));
}

// One edit for the table below. It holds a label for failures, the change to make after the
// snapshot, and whether RecipeUnchanged should still report unchanged.
struct EditCase {
    const char* what;
    std::function<void(CurrentRecipe&)> edit;
    bool unchanged;
};

TEST(RecipeUnchanged, TellsWhichEditsCount)
{
    // Taken together, the cases show which fields count. Ignored: derived OG, IBU and points
    // contribution, working fields, bytes past a text's NUL, hop age and viability, grain origin,
    // extra type, style ranges, water pH, recalculated step values, a step colour's fourth byte
    // and step slots past the count. Counted: the name, compared case-sensitively, plus reserved
    // words and the simple mash's last byte.
    const std::vector<EditCase> cases = {
        {"nothing", [](CurrentRecipe&) {}, true},
        {"efficiency 0.85 -> 0.8501", [](CurrentRecipe& r) { r.efficiency = 0.8501f; }, false},
        {"derived OG and IBU", [](CurrentRecipe& r) { r.ogPoints = 60; r.totalIbu = 12; }, true},
        {"efficiency method and working fields",
         [](CurrentRecipe& r) { r.efficiencyMethod = 2; r.mashWaterRatio = 1.5f; r.totalHopWeight = 9; r.mashedGrainWeight = 3; },
         true},
        {"bytes after the name's NUL", [](CurrentRecipe& r) { r.name[40] = 'x'; }, true},
        {"name in another case", [](CurrentRecipe& r) { r.name[0] = 'h'; }, false},
        {"wort size", [](CurrentRecipe& r) { r.wortSize = 7; }, false},
        {"boil", [](CurrentRecipe& r) { r.boilMinutes = 90; }, false},
        {"target IBU", [](CurrentRecipe& r) { r.targetIbu = 40; }, false},
        {"recipe type", [](CurrentRecipe& r) { r.recipeType = kRecipeExtract; }, false},
        {"hop age and storage temperature", [](CurrentRecipe& r) { r.hops[1].ageMonths = 9; r.hops[1].storageTemp = 68; }, true},
        {"hop IBU and stock", [](CurrentRecipe& r) { r.hops[1].ibu = 12; r.hops[1].hop.stock = 3; }, true},
        {"hop stored in", [](CurrentRecipe& r) { r.hops[1].storedIn = kHopStoredNoSeal; }, false},
        {"hop alpha used", [](CurrentRecipe& r) { r.hops[1].alphaUsed = 5.0f; }, false},
        {"hop database beta", [](CurrentRecipe& r) { r.hops[1].hop.beta = 4.5f; }, false},
        {"hop form", [](CurrentRecipe& r) { SetHopForm(r.hops[0].hop, kHopFormPlug); }, false},
        {"hop viability", [](CurrentRecipe& r) { SetHopViability(r.hops[0].hop, kHopViabilityPoor); }, true},
        {"grain origin", [](CurrentRecipe& r) { SetText(r.grains[0].malt.origin, "BE"); }, true},
        {"grain points contribution", [](CurrentRecipe& r) { r.grains[0].pointsContribution = 8; }, true},
        {"grain colour", [](CurrentRecipe& r) { r.grains[0].malt.color = 10; }, false},
        {"grain weight", [](CurrentRecipe& r) { r.grains[0].weight = 1.25f; }, false},
        {"extra type", [](CurrentRecipe& r) { r.extras[1].extra.type = kExtraTypeHerb; }, true},
        {"extra time", [](CurrentRecipe& r) { r.extras[1].extra.time = 10; }, false},
        {"extra reserved word", [](CurrentRecipe& r) { r.extras[1].reserved2[3] = 1; }, false},
        {"style ranges", [](CurrentRecipe& r) { r.style.ibuMax = 50; }, true},
        {"style second letter byte", [](CurrentRecipe& r) { r.style.subCategoryLetter[2] = 'x'; }, true},
        {"style letter", [](CurrentRecipe& r) { r.style.subCategoryLetter[0] = 'B'; }, false},
        {"yeast stock and reserved bytes", [](CurrentRecipe& r) { r.yeast.stock = 2; r.yeastReserved[0] = 7; }, true},
        {"yeast flocculation", [](CurrentRecipe& r) { r.yeast.flocculation = kYeastFlocculationLow; }, false},
        {"water pH", [](CurrentRecipe& r) { r.water.ph = 7.5f; }, true},
        {"water carbonate", [](CurrentRecipe& r) { r.water.carbonate = 1; }, false},
        {"simple mash last byte", [](CurrentRecipe& r) { r.simpleMash.reserved = 1; }, false},
        {"simple mash dough-in water", [](CurrentRecipe& r) { r.simpleMash.doughInWater = 13; }, false},
        {"notes", [](CurrentRecipe& r) { SetText(r.notes, "Dry hop cold."); }, false},
        {"reserved text", [](CurrentRecipe& r) { SetText(r.reservedText, "x"); }, false},
        {"recalculated step values", [](CurrentRecipe& r) { r.mash.steps[0].heatTemp = 170; r.mash.steps[1].amount = 3; r.mash.steps[1].ratio = 1.5f; }, true},
        {"fourth byte of a step colour", [](CurrentRecipe& r) { r.mash.steps[0].restColour |= 0x01000000u; }, true},
        {"step colour", [](CurrentRecipe& r) { r.mash.steps[0].rampColour = 0x0000FF00u; }, false},
        {"step rest minutes", [](CurrentRecipe& r) { r.mash.steps[1].restMinutes = 45; }, false},
        {"a step slot past the step count", [](CurrentRecipe& r) { r.mash.steps[2].restMinutes = 45; }, true},
        {"step-mash dough-in water", [](CurrentRecipe& r) { r.mash.doughInWater = 14; r.mash.doughInGallons = 3.5f; }, true},
        {"step count", [](CurrentRecipe& r) { r.mash.stepCount = 1; }, false},
        {"thermal mass", [](CurrentRecipe& r) { r.mash.thermalMass = 0.31f; }, false},
        {"schedule name", [](CurrentRecipe& r) { SetText(r.mash.name, "Other"); }, false},
        {"step-mash flag 1 -> 2", [](CurrentRecipe& r) { r.useStepMash = 2; }, false},
    };
    // Each case gets a fresh recipe and snapshot, so one edit never carries into the next.
    for (const EditCase& c : cases) {
        CurrentRecipe r = SampleRecipe();
        RecipeSnapshot snapshot;
        TakeSnapshot(r, snapshot);
        c.edit(r);
        EXPECT_EQ(RecipeUnchanged(r, snapshot, LiveSettings{}), c.unchanged) << c.what;
    }
}

// A figure that is not a number equals nothing, not even itself: compared as
// it would be written, an untouched recipe holding one is unchanged, and a
// number put in its place is a change.
TEST(RecipeUnchanged, AFigureThatIsNotANumberEqualsItsUntouchedCopy)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CurrentRecipe r = SampleRecipe();
    // -nan has the sign bit set, so its byte pattern differs from nan.
    r.wortSize = nan;
    r.efficiency = -nan;
    r.hops[1].hop.alpha = nan;
    r.hops[2].amount = nan;
    r.grains[1].weight = nan;
    r.extras[0].amount = nan;
    r.water.calcium = nan;
    r.simpleMash.doughInWater = nan;
    r.mash.thermalMass = nan;
    RecipeSnapshot snapshot;
    TakeSnapshot(r, snapshot);
    // Each figure is compared as its stored bytes, so an untouched not-a-number still matches.
    EXPECT_TRUE(RecipeUnchanged(r, snapshot, LiveSettings{}));

    r.hops[1].hop.alpha = 5.5f;
    EXPECT_FALSE(RecipeUnchanged(r, snapshot, LiveSettings{}));
    r.hops[1].hop.alpha = nan;
    // efficiency held -nan, and nan differs from it in the sign bit, so the bytes no longer match.
    r.efficiency = nan;  // not a number still, but other bytes
    EXPECT_FALSE(RecipeUnchanged(r, snapshot, LiveSettings{}));
}

TEST(RecipeUnchanged, SameEntriesInAnotherOrderAreUnchangedAndTheRecipeStaysAsItWas)
{
    CurrentRecipe r = SampleRecipe();
    RecipeSnapshot snapshot;
    TakeSnapshot(r, snapshot);
    std::swap(r.hops[0], r.hops[2]);
    std::swap(r.grains[0], r.grains[1]);
    std::swap(r.extras[0], r.extras[2]);
    // The entries' bytes after the swap are kept to show that the comparison leaves the recipe's
    // own order alone.
    const auto hops = ListBytes(r.hops, 25);
    const auto grains = ListBytes(r.grains, 25);
    const auto extras = ListBytes(r.extras, 25);

    EXPECT_TRUE(RecipeUnchanged(r, snapshot, LiveSettings{}));

    EXPECT_EQ(ListBytes(r.hops, 25), hops);
    EXPECT_EQ(ListBytes(r.grains, 25), grains);
    EXPECT_EQ(ListBytes(r.extras, 25), extras);
    // The snapshot is left in the canonical order: hops by name, then alpha,
    // amount and boil largest first; grains heaviest first, then by name;
    // extras by name.
    EXPECT_EQ(HopNames(snapshot.hops, 3), (std::vector<std::string>{"Cascade@60", "Cascade@5", "Saaz@15"}));
    EXPECT_EQ(GrainNames(snapshot.grains, 3), (std::vector<std::string>{"Pale Malt", "Crystal 60", "Munich"}));
    EXPECT_EQ(ExtraNames(snapshot.extras, 3), (std::vector<std::string>{"Coriander", "Irish Moss", "Orange Peel"}));

    // A restore then brings the entries back in that order.
    RestoreSnapshot(r, snapshot);
    EXPECT_EQ(HopNames(r.hops, r.hopCount), (std::vector<std::string>{"Cascade@60", "Cascade@5", "Saaz@15"}));
    EXPECT_EQ(GrainNames(r.grains, r.grainCount), (std::vector<std::string>{"Pale Malt", "Crystal 60", "Munich"}));
}

TEST(RecipeUnchanged, EntriesAlikeInEverySortKeyMatchInEitherOrder)
{
    // Two hops equal in name (but for case), form, alpha used, amount and
    // boil, differing in a compared field the order does not look at, and
    // two grains equal in weight, name, origin and shown potential but not in
    // colour: swapped, they are still the same recipe.
    CurrentRecipe r;
    RecipeHopEntry a = MakeHop("Cascade", 1.0f, 60, 5.5f, kHopFormPellet);
    RecipeHopEntry b = MakeHop("cascade", 1.0f, 60, 5.5f, kHopFormPellet);
    b.hop.beta = 7.0f;
    // Inserted at 0 and then 1, so the snapshot starts with a before b.
    InsertHopEntry(r, 0, a);
    InsertHopEntry(r, 1, b);
    InsertGrainEntry(r, 0, MakeGrain("Crystal", "UK", 1.0f, 1.034f, 40.0f));
    InsertGrainEntry(r, 1, MakeGrain("Crystal", "UK", 1.0f, 1.034f, 60.0f));
    RecipeSnapshot snapshot;
    TakeSnapshot(r, snapshot);
    std::swap(r.hops[0], r.hops[1]);
    std::swap(r.grains[0], r.grains[1]);
    EXPECT_TRUE(RecipeUnchanged(r, snapshot, LiveSettings{}));

    // The pairing still needs a partner for every entry.
    r.hops[0] = a;
    r.hops[1] = a;
    EXPECT_FALSE(RecipeUnchanged(r, snapshot, LiveSettings{}));
}

TEST(RecipeSnapshot, CopyKeepsTheStepMashOfTheLastSnapshot)
{
    CurrentRecipe r = SampleRecipe();
    RecipeSnapshot snapshot;
    TakeSnapshot(r, snapshot);
    // The step mash, the flag, the simple mash and a grain are edited, and then the recipe is
    // copied rather than snapshotted in full.
    r.mash.stepCount = 1;
    r.useStepMash = 0;
    r.simpleMash.doughInWater = 20.0f;
    r.grains[1].weight = 12.0f;
    CopyRecipeToSnapshot(r, snapshot);

    // The copy recomputes the total grain weight: 1 + 12 + 1 = 14.
    EXPECT_EQ(r.totalGrainWeight, 14.0f);
    EXPECT_EQ(snapshot.grains[1].weight, 12.0f);
    EXPECT_EQ(snapshot.simpleMash.doughInWater, 20.0f);
    // The step count and step-mash flag stay as the last TakeSnapshot left them, not the edited 1
    // and 0.
    EXPECT_EQ(snapshot.mash.stepCount, 2);
    EXPECT_EQ(snapshot.useStepMash, 1);
}

TEST(RecipeSnapshot, RestoreTakesBackTheRecipeButNotItsMashes)
{
    CurrentRecipe r = SampleRecipe();
    RecipeSnapshot snapshot;
    TakeSnapshot(r, snapshot);
    // Taking the snapshot fills in the total grain weight: 1 + 10 + 1 = 12.
    EXPECT_EQ(r.totalGrainWeight, 12.0f);

    SetText(r.name, "Changed");
    r.efficiency = 0.7f;
    InsertGrainEntry(r, 0, MakeGrain("Wheat", "DE", 4.0f, 1.038f, 3.0f));
    r.yeastReserved[4] = 9;
    r.simpleMash.doughInWater = 20.0f;
    r.mash.thermalMass = 0.9f;
    r.useStepMash = 0;
    r.totalGrainWeight = 99.0f;
    RestoreSnapshot(r, snapshot);

    // The name, efficiency, grain list and reserved bytes come back, and the inserted Wheat is
    // gone. The total is worked out again as 12 rather than kept at 99.
    EXPECT_EQ(TextOf(r.name), "Harvest Pale");
    EXPECT_EQ(r.efficiency, 0.85f);
    EXPECT_EQ(r.grainCount, 3);
    EXPECT_EQ(GrainNames(r.grains, r.grainCount), (std::vector<std::string>{"Munich", "Pale Malt", "Crystal 60"}));
    EXPECT_EQ(r.yeastReserved[4], 0);
    EXPECT_EQ(r.totalGrainWeight, 12.0f);
    // The simple mash, thermal mass and step-mash flag keep their edited values.
    EXPECT_EQ(r.simpleMash.doughInWater, 20.0f);
    EXPECT_EQ(r.mash.thermalMass, 0.9f);
    EXPECT_EQ(r.useStepMash, 0);
}

TEST(RecipeSnapshot, CountsOutsideTheSlotsNeverReachPastThem)
{
    // Counts as a damaged file could leave them: every copy and comparison
    // keeps to the 25 list slots and 50 step slots.
    CurrentRecipe r = SampleRecipe();
    // These counts are above the 25 slots, below zero, and 70 steps against 50 slots.
    r.hopCount = 40;
    r.grainCount = -3;
    r.extraCount = 26;
    r.mash.stepCount = 70;
    RecipeSnapshot snapshot;
    TakeSnapshot(r, snapshot);
    // A count below zero sums no grain, so the total is 0.
    EXPECT_EQ(r.totalGrainWeight, 0.0f);
    EXPECT_TRUE(RecipeUnchanged(r, snapshot, LiveSettings{}));
    // Slot 49 is the last of the 50 step slots, and it is compared because a step count of 70
    // reaches it.
    r.mash.steps[49].restMinutes = 1;
    EXPECT_FALSE(RecipeUnchanged(r, snapshot, LiveSettings{}));
    RestoreSnapshot(r, snapshot);
    // The restored count is the stored 40, not a clamped value.
    EXPECT_EQ(r.hopCount, 40);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
