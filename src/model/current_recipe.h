#pragma once
// The one recipe being edited or brewed, the reference copy that tells whether
// it changed since it was last loaded or saved (recipe/recipe_snapshot.h takes
// and compares it), and the record comparators of the change test.
//
// The three ingredient lists are fixed blocks of 25 slots inside the records,
// so a new document never allocates; the first count slots are in use, in the
// order the user sees. Counts read from files are meant to be checked by the
// readers, but every loop here still keeps to the 25 slots.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "base/byte_codec.h"
#include "base/field_codec.h"
#include "base/file_io.h"
#include "model/ingredient_records.h"
#include "model/mash_records.h"
#include "model/recipe_entries.h"
#include "model/units.h"

namespace kettrel {

struct LiveSettings;
struct MashState;
struct SettingsBlock;

inline constexpr int32_t kRecipeListCapacity = 25;

// The batch and wort size fields take up to this in the unit shown; stored
// as US gallons, the widest is the barrel's 31 gallons.
inline constexpr float kRecipeSizeShownMax = 100000.0f;
inline constexpr Held<float> kRecipeGallonsHeld{0.0f, WidestGallons(kRecipeSizeShownMax)};

// CurrentRecipe.recipeType
inline constexpr uint8_t kRecipeAllGrain = 0;
inline constexpr uint8_t kRecipePartialMash = 1;
inline constexpr uint8_t kRecipeExtract = 2;  // nothing is mashed

using RecipeHopList = std::array<RecipeHopEntry, kRecipeListCapacity>;
using RecipeGrainList = std::array<RecipeGrainEntry, kRecipeListCapacity>;
using RecipeExtraList = std::array<RecipeExtraEntry, kRecipeListCapacity>;

struct CurrentRecipe {
    // Stored fields, in the order of the recipe file. Units are the internal ones.
    FixedText<85> name{};
    int32_t hopCount = 0;
    int32_t grainCount = 0;
    int32_t extraCount = 0;
    float wortSize = 0;    // US gallons, boil size
    float batchSize = 0;   // US gallons, final size
    float ogPoints = 0;    // derived from the grain bill
    float totalIbu = 0;    // derived from the hops
    float efficiency = 0;  // brewhouse efficiency, a fraction
    int32_t boilMinutes = 0;  // 0 to kMaxBoilMinutes
    // Middle of the picked style's IBU range; stored only, no formula reads it.
    int32_t targetIbu = 0;
    uint8_t recipeType = kRecipeAllGrain;
    StyleRecord style{};
    RecipeHopList hops{};
    RecipeGrainList grains{};
    RecipeExtraList extras{};
    YeastRecord yeast{};
    RecipeYeastReserved yeastReserved{};  // never used; carried from the file
    WaterProfileRecord water{};           // the brewing water
    SimpleMashRecord simpleMash{};
    FixedText<4028> notes{};
    FixedText<4028> awards{};
    FixedText<255> reservedText{};  // stored, copied and compared; never shown
    RecipeMash mash{};              // the step-mash schedule
    // Efficiency method of the recipe: 0 and 1 method #1, 2 (or 3) method #2
    // (same scale as LiveSettings.efficiencyMethod).
    uint8_t efficiencyMethod = 0;
    // Non-zero: the recipe is mashed by its step-mash schedule. Test it for
    // non-zero, never for 1.
    uint8_t useStepMash = 0;

    // Working fields, not stored.
    float totalGrainWeight = 0;   // pounds, all grain entries
    float mashedGrainWeight = 0;  // pounds, the entries that are mashed
    float totalHopWeight = 0;     // ounces
    // Quarts of mash water per pound of mashed grain the mash-water derivation
    // remembers; 0 makes the next derivation compute it again.
    float mashWaterRatio = 0;

    // The open document's file, empty for a new document.
    std::string filePath;
    // The version of its file the recipe was read from or last saved to.
    FileVersion fileVersion;
    // 1 when the document was read from a file, 0 when it was made new.
    int16_t documentOpenedFromFile = 0;
};

// The recipe as it was at the last load or save, for the change test and for
// the Cancel of the session's ingredient page. The snapshot keeps only the
// stored part of the step mash (count, grain temperature, thermal mass, the
// steps in use, name); its dough-in water is not kept.
struct RecipeSnapshot {
    FixedText<85> name{};
    int32_t hopCount = 0;
    int32_t grainCount = 0;
    int32_t extraCount = 0;
    float wortSize = 0;
    float batchSize = 0;
    float ogPoints = 0;
    float totalIbu = 0;
    float efficiency = 0;
    int32_t boilMinutes = 0;
    int32_t targetIbu = 0;
    uint8_t recipeType = 0;
    StyleRecord style{};
    YeastRecord yeast{};
    RecipeYeastReserved yeastReserved{};
    WaterProfileRecord water{};
    SimpleMashRecord simpleMash{};
    RecipeHopList hops{};
    RecipeGrainList grains{};
    RecipeExtraList extras{};
    FixedText<4028> notes{};
    FixedText<4028> awards{};
    FixedText<255> reservedText{};
    RecipeMash mash{};
    uint8_t useStepMash = 0;
};

// The slots of a list that are in use: the count kept within 0..capacity.
template <class Entry, std::size_t N>
std::span<Entry> ListInUse(std::array<Entry, N>& list, int32_t count)
{
    const int32_t n = count < 0 ? 0 : (count > static_cast<int32_t>(N) ? static_cast<int32_t>(N) : count);
    return std::span<Entry>(list.data(), static_cast<std::size_t>(n));
}
template <class Entry, std::size_t N>
std::span<const Entry> ListInUse(const std::array<Entry, N>& list, int32_t count)
{
    const int32_t n = count < 0 ? 0 : (count > static_cast<int32_t>(N) ? static_cast<int32_t>(N) : count);
    return std::span<const Entry>(list.data(), static_cast<std::size_t>(n));
}

// The list adders and removers. An insert puts the entry at `position`
// (0..count; count appends), moving the entries from there one place down, and
// is refused (false, nothing changes) when the list already holds 25 entries
// or the position is outside the list. A remove closes the gap and clears the
// freed slot; a position outside the list is refused.
bool InsertHopEntry(CurrentRecipe& recipe, int32_t position, const RecipeHopEntry& entry);
bool InsertGrainEntry(CurrentRecipe& recipe, int32_t position, const RecipeGrainEntry& entry);
bool InsertExtraEntry(CurrentRecipe& recipe, int32_t position, const RecipeExtraEntry& entry);
bool RemoveHopEntry(CurrentRecipe& recipe, int32_t position);
bool RemoveGrainEntry(CurrentRecipe& recipe, int32_t position);
bool RemoveExtraEntry(CurrentRecipe& recipe, int32_t position);

// Resets the recipe to a new, empty one: all list slots of the recipe and of
// the snapshot cleared, texts and records zeroed, the sizes from the settings
// block, efficiency 0.85, 60 minutes of boil, target 35 IBU, all grain, simple
// mash type "single step", a reset step mash with the settings' tun thermal
// mass. Efficiency method, step-mash flag, file path and opened-from-file flag
// keep their values, and so do the snapshot's fields other than its lists.
void NewRecipe(CurrentRecipe& recipe, RecipeSnapshot& snapshot, const SettingsBlock& block,
               const LiveSettings& live);

// The record comparators of the change test: each compares only the fields
// that matter to the user, strings exactly up to their NUL, floats exactly.
bool HopEntriesEqual(const RecipeHopEntry& a, const RecipeHopEntry& b);
bool GrainEntriesEqual(const RecipeGrainEntry& a, const RecipeGrainEntry& b);
bool ExtraEntriesEqual(const RecipeExtraEntry& a, const RecipeExtraEntry& b);
bool RecipeStylesEqual(const StyleRecord& a, const StyleRecord& b);
bool RecipeYeastsEqual(const YeastRecord& a, const YeastRecord& b);
bool DocumentWaterProfilesEqual(const WaterProfileRecord& a, const WaterProfileRecord& b);
bool SimpleMashRecordsEqual(const SimpleMashRecord& a, const SimpleMashRecord& b);
bool MashStepRecordsEqual(const MashStepRecord& a, const MashStepRecord& b);

}  // namespace kettrel
