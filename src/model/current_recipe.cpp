/*
 * Keeps the three 25-slot ingredient lists of the edited recipe packed and in order, resets a
 * recipe to a new document, and compares stored records for the change test. The insert and remove
 * helpers work on any list with its count and clamp that count to 0..25 through ListInUse before
 * shifting, so a count out of range cannot index past the array. NewRecipe clears the lists of
 * both the recipe and the snapshot, then sets defaults from the settings block and live settings.
 * It resets the step mash before putting the tun's thermal mass on it. The comparators test texts
 * with TextsEqual and floats with SameFigure, and ignore every field they do not name.
 */
#include "model/current_recipe.h"

#include <algorithm>
#include <cstring>

#include "base/finite_float.h"
#include "model/grain_bill.h"
#include "model/settings.h"

namespace kettrel {

namespace {

// Insert and remove over one fixed list and its count.
template <class Entry, std::size_t N>
bool InsertEntry(std::array<Entry, N>& list, int32_t& count, int32_t position, const Entry& entry)
{
    // n is the clamped count: a count of 30 gives 25, so the insert is refused, and a negative
    // count gives 0.
    const int32_t n = static_cast<int32_t>(ListInUse(list, count).size());
    // A position equal to n appends. A full list is refused before any entry moves, so a refusal
    // leaves the list untouched.
    if (n >= static_cast<int32_t>(N) || position < 0 || position > n)
        return false;
    // The copy runs from the end backwards so each entry is copied before it is overwritten. For
    // example, with n = 3 and position 1: slot 3 takes slot 2, slot 2 takes slot 1, and then slot
    // 1 takes the new entry.
    for (int32_t i = n; i > position; --i)
        list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i - 1)];
    list[static_cast<std::size_t>(position)] = entry;
    // The count is rewritten from the clamped n, so a count that was out of range becomes a valid
    // one after a successful insert.
    count = n + 1;
    return true;
}

template <class Entry, std::size_t N>
bool RemoveEntry(std::array<Entry, N>& list, int32_t& count, int32_t position)
{
    // Clamped the same way as in InsertEntry. An empty list, or a negative count, refuses every
    // position.
    const int32_t n = static_cast<int32_t>(ListInUse(list, count).size());
    if (position < 0 || position >= n)
        return false;
    // The copy runs forwards over the gap. For example, with n = 3 and position 0: slot 0 takes
    // slot 1, slot 1 takes slot 2, and slot 2 is then cleared.
    for (int32_t i = position; i + 1 < n; ++i)
        list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i + 1)];
    // The freed slot is reset to a default entry, so the slots past the count never hold an entry
    // that was removed.
    list[static_cast<std::size_t>(n - 1)] = Entry{};
    count = n - 1;
    return true;
}

}  // namespace

// Each of the six wrappers binds one list of the recipe to its own count field.
bool InsertHopEntry(CurrentRecipe& recipe, int32_t position, const RecipeHopEntry& entry)
{
    return InsertEntry(recipe.hops, recipe.hopCount, position, entry);
}

bool InsertGrainEntry(CurrentRecipe& recipe, int32_t position, const RecipeGrainEntry& entry)
{
    return InsertEntry(recipe.grains, recipe.grainCount, position, entry);
}

bool InsertExtraEntry(CurrentRecipe& recipe, int32_t position, const RecipeExtraEntry& entry)
{
    return InsertEntry(recipe.extras, recipe.extraCount, position, entry);
}

bool RemoveHopEntry(CurrentRecipe& recipe, int32_t position)
{
    return RemoveEntry(recipe.hops, recipe.hopCount, position);
}

bool RemoveGrainEntry(CurrentRecipe& recipe, int32_t position)
{
    return RemoveEntry(recipe.grains, recipe.grainCount, position);
}

bool RemoveExtraEntry(CurrentRecipe& recipe, int32_t position)
{
    return RemoveEntry(recipe.extras, recipe.extraCount, position);
}

void NewRecipe(CurrentRecipe& recipe, RecipeSnapshot& snapshot, const SettingsBlock& block,
               const LiveSettings& live)
{
    // Every slot is cleared, not only the ones in use, and the snapshot's lists are cleared along
    // with the recipe's.
    recipe.hops.fill(RecipeHopEntry{});
    recipe.grains.fill(RecipeGrainEntry{});
    recipe.extras.fill(RecipeExtraEntry{});
    snapshot.hops.fill(RecipeHopEntry{});
    snapshot.grains.fill(RecipeGrainEntry{});
    snapshot.extras.fill(RecipeExtraEntry{});

    recipe.style = StyleRecord{};
    recipe.yeast = YeastRecord{};
    recipe.yeastReserved.fill(0);
    recipe.water = WaterProfileRecord{};
    recipe.simpleMash = SimpleMashRecord{};
    recipe.notes.fill('\0');
    recipe.awards.fill('\0');
    // Cleared whole, not just cut at the first byte, so nothing of the last
    // document reaches the next file.
    recipe.name.fill('\0');
    recipe.reservedText.fill('\0');

    // The derived totals start at zero because all the lists they come from are now empty.
    recipe.ogPoints = 0.0f;
    recipe.totalIbu = 0.0f;
    recipe.totalGrainWeight = 0.0f;
    recipe.totalHopWeight = 0.0f;
    recipe.hopCount = 0;
    recipe.grainCount = 0;
    recipe.extraCount = 0;

    // This must come after the simple-mash record is cleared above, or the clearing would undo it.
    recipe.simpleMash.mashType = SimpleMashType::SingleStep;
    recipe.recipeType = kRecipeAllGrain;

    // The sizes come from the settings block, so a new document opens at the user's default wort
    // and batch size.
    recipe.wortSize = block.defaultWortSize;
    recipe.batchSize = block.defaultBatchSize;
    recipe.efficiency = 0.85f;
    recipe.boilMinutes = 60;
    recipe.targetIbu = 35;

    // The mash is reset with the recipe's mashed-grain weight and the live default grain
    // temperature. The tun's thermal mass is put on after the reset, so it is the value the new
    // document holds.
    ResetRecipeMash(recipe.mash, recipe.mashedGrainWeight, live.defaultGrainTemp);
    recipe.mash.thermalMass = block.tunThermalMass;

    // Without this, a ratio remembered from the last document would carry into the new document's
    // mash water.
    recipe.mashWaterRatio = 0.0f;
}

bool HopEntriesEqual(const RecipeHopEntry& a, const RecipeHopEntry& b)
{
    // Compares the hop's form, name, alpha and beta, and the entry's alpha used, stored-in, amount
    // and boil minutes. Other fields of the hop record do not count as a change.
    return HopForm(a.hop) == HopForm(b.hop) && TextsEqual(a.hop.name, b.hop.name) &&
           SameFigure(a.hop.alpha, b.hop.alpha) && SameFigure(a.hop.beta, b.hop.beta) &&
           SameFigure(a.alphaUsed, b.alphaUsed) && a.storedIn == b.storedIn && SameFigure(a.amount, b.amount) &&
           a.boilMinutes == b.boilMinutes;
}

bool GrainEntriesEqual(const RecipeGrainEntry& a, const RecipeGrainEntry& b)
{
    // Only the malt's name, potential and colour and the entry's weight count here.
    return TextsEqual(a.malt.name, b.malt.name) && SameFigure(a.malt.potential, b.malt.potential) &&
           SameFigure(a.malt.color, b.malt.color) && SameFigure(a.weight, b.weight);
}

bool ExtraEntriesEqual(const RecipeExtraEntry& a, const RecipeExtraEntry& b)
{
    // The two reserved fields are compared as well, so a change to them alone marks the recipe
    // changed.
    return TextsEqual(a.extra.name, b.extra.name) && a.extra.time == b.extra.time && SameFigure(a.amount, b.amount) &&
           a.reserved1 == b.reserved1 && a.reserved2 == b.reserved2;
}

bool RecipeStylesEqual(const StyleRecord& a, const StyleRecord& b)
{
    // Only the first character of the subcategory letter is compared.
    return TextsEqual(a.categoryName, b.categoryName) && TextsEqual(a.styleName, b.styleName) && a.type == b.type &&
           a.categoryNumber == b.categoryNumber && a.subCategoryLetter[0] == b.subCategoryLetter[0];
}

bool RecipeYeastsEqual(const YeastRecord& a, const YeastRecord& b)
{
    // Attenuation and flocculation are compared with ==, not with SameFigure.
    return TextsEqual(a.name, b.name) && TextsEqual(a.lab, b.lab) && TextsEqual(a.catalogNumber, b.catalogNumber) &&
           a.attenuationLow == b.attenuationLow && a.attenuationHigh == b.attenuationHigh &&
           a.flocculation == b.flocculation;
}

bool DocumentWaterProfilesEqual(const WaterProfileRecord& a, const WaterProfileRecord& b)
{
    // Calcium, magnesium, sodium, carbonate, sulfate, chloride and bicarbonate are all compared,
    // together with the name.
    return TextsEqual(a.name, b.name) && SameFigure(a.calcium, b.calcium) && SameFigure(a.magnesium, b.magnesium) &&
           SameFigure(a.sodium, b.sodium) && SameFigure(a.carbonate, b.carbonate) &&
           SameFigure(a.sulfate, b.sulfate) && SameFigure(a.chloride, b.chloride) &&
           SameFigure(a.bicarbonate, b.bicarbonate);
}

bool SimpleMashRecordsEqual(const SimpleMashRecord& a, const SimpleMashRecord& b)
{
    // Each rest is equal when both its temperature and its minutes match.
    const auto restsEqual = [](const SimpleMashRest& x, const SimpleMashRest& y) {
        return x.temperatureF == y.temperatureF && x.minutes == y.minutes;
    };
    // All seven rests, the type, the dough-in water and the reserved field must match.
    return a.mashType == b.mashType && restsEqual(a.doughIn, b.doughIn) && restsEqual(a.acidRest, b.acidRest) &&
           restsEqual(a.proteinRest, b.proteinRest) && restsEqual(a.intermediateRest, b.intermediateRest) &&
           restsEqual(a.saccharificationRest, b.saccharificationRest) && restsEqual(a.mashOut, b.mashOut) &&
           restsEqual(a.sparge, b.sparge) && SameFigure(a.doughInWater, b.doughInWater) && a.reserved == b.reserved;
}

bool MashStepRecordsEqual(const MashStepRecord& a, const MashStepRecord& b)
{
    // Colours are 0x00BBGGRR words; the fourth byte is not part of the colour.
    constexpr uint32_t kRgb = 0x00FFFFFFu;
    // Both colours are masked before they are compared, so 0x01336699 and 0x00336699 count as the
    // same colour.
    return TextsEqual(a.name, b.name) && a.heatType == b.heatType && a.startTemp == b.startTemp &&
           a.stopTemp == b.stopTemp && a.restMinutes == b.restMinutes && a.stepMinutes == b.stepMinutes &&
           (a.rampColour & kRgb) == (b.rampColour & kRgb) && (a.restColour & kRgb) == (b.restColour & kRgb);
}

}  // namespace kettrel
