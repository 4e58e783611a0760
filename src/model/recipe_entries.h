#pragma once
// The entries of the recipe's three ingredient lists and the recipe's yeast.
// Each entry is a copy of the database record taken when the ingredient was
// added, followed by the recipe's own figures; recipe and session files store
// the entries byte for byte, so the layouts are fixed like the records'.

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/byte_codec.h"
#include "model/ingredient_records.h"

namespace kettrel {

inline constexpr std::size_t kRecipeHopEntrySize = 635;
inline constexpr std::size_t kRecipeGrainEntrySize = 529;
inline constexpr std::size_t kRecipeExtraEntrySize = 589;

// Storage kinds of RecipeHopEntry.storedIn.
inline constexpr uint8_t kHopStoredNoSeal = 1;
inline constexpr uint8_t kHopStoredBarrier = 2;
inline constexpr uint8_t kHopStoredBarrierVacuum = 3;

struct RecipeHopEntry {
    HopRecord hop{};
    int16_t ageMonths = 0;    // input of the hop ageing tools
    float storageTemp = 0;    // degrees F
    float alphaUsed = 0;      // percent used for the bitterness
    uint8_t storedIn = 0;
    float amount = 0;         // ounces
    // Minutes of boil. Negative: dry hop; recipe boil + 1: first wort hop;
    // recipe boil + 2: mash hop.
    int16_t boilMinutes = 0;
    float ibu = 0;
};

struct RecipeGrainEntry {
    MaltRecord malt{};
    float weight = 0;              // pounds
    float pointsContribution = 0;  // gravity points the entry gives
};

struct RecipeExtraEntry {
    ExtraRecord extra{};
    float amount = 0;  // in the unit that extra.measure names
    // No role: zero in the entries we make, carried unchanged from files.
    std::array<uint8_t, 4> reserved1{};
    std::array<uint8_t, 4> reserved2{};
};

// The longest boil the recipe window takes, in minutes.
inline constexpr int32_t kMaxBoilMinutes = 500;
// A hop's time as the hop line edit takes it: a dry hop (-5) up to twice the
// longest boil, which holds the first-wort and mash-hop codes (boil + 1, + 2).
inline constexpr int16_t kDryHopMinutes = -5;
inline constexpr int32_t kHopAgeMonthsMax = 60;
inline constexpr float kHopAlphaMax = 100.0f;
inline constexpr float kRecipeExtraAmountMax = 2000.0f;  // in the extra's own measure
// The weight fields of the hop and grain line dialogs take up to these in
// the unit shown (the hop's ounces or grams, its pounds or kilograms; the
// grain's pounds or kilograms). Stored, the widest is the kilograms' field:
// kilograms go back as kg x 1000 / 28.35 / 16 pounds, as the dialogs do.
inline constexpr float kHopOuncesShownMax = 160000.0f;
inline constexpr float kHopPoundsShownMax = 100000.0f;
inline constexpr float kGrainWeightShownMax = 100000.0f;
constexpr float WidestPounds(float shownMax)
{
    return static_cast<float>(static_cast<double>(shownMax) * 1000.0 / 28.35 / 16.0);
}
inline constexpr Held<float> kHopOuncesHeld{0.0f, WidestPounds(kHopPoundsShownMax) * 16.0f};
inline constexpr Held<float> kGrainPoundsHeld{0.0f, WidestPounds(kGrainWeightShownMax)};
inline constexpr Held<int16_t> kHopTimeHeld{kDryHopMinutes, static_cast<int16_t>(2 * kMaxBoilMinutes)};
inline constexpr Held<int16_t> kHopAgeHeld{0, static_cast<int16_t>(kHopAgeMonthsMax)};
// The hop ageing dialog's storage temperature: its Fahrenheit field takes
// -21 to 95 F, its Celsius field -30 to 35 C, stored as C x 1.8 + 32 F.
inline constexpr float kHopStorageTempMinF = -21.0f;
inline constexpr float kHopStorageTempMaxF = 95.0f;
inline constexpr float kHopStorageTempMinC = -30.0f;
inline constexpr float kHopStorageTempMaxC = 35.0f;
constexpr float HopStorageFahrenheit(float celsius) { return celsius * 1.8f + 32.0f; }
inline constexpr Held<float> kHopStorageTempHeld{
    HopStorageFahrenheit(kHopStorageTempMinC) < kHopStorageTempMinF ? HopStorageFahrenheit(kHopStorageTempMinC)
                                                                    : kHopStorageTempMinF,
    HopStorageFahrenheit(kHopStorageTempMaxC) > kHopStorageTempMaxF ? HopStorageFahrenheit(kHopStorageTempMaxC)
                                                                    : kHopStorageTempMaxF};

// Each entry's fields in file order: its database record followed by the
// recipe's own figures. Recipe and session files visit them in place.
inline constexpr auto kRecipeHopEntryFields = [](auto& io, auto& e) {
    kHopRecordFields(io, e.hop);
    io(e.ageMonths, kHopAgeHeld);
    io(e.storageTemp, kHopStorageTempHeld);
    io(e.alphaUsed, Held<float>{0.0f, kHopAlphaMax});
    io(e.storedIn);
    io(e.amount, kHopOuncesHeld);
    io(e.boilMinutes, kHopTimeHeld);
    // Worked out again by the bitterness total when the recipe or session
    // window opens, before the hop list shows it.
    io(e.ibu, kAsStored);
};

inline constexpr auto kRecipeGrainEntryFields = [](auto& io, auto& e) {
    kMaltRecordFields(io, e.malt);
    io(e.weight, kGrainPoundsHeld);
    // Worked out again by the gravity of the grain bill when the recipe or
    // session window opens, before the grain list shows it.
    io(e.pointsContribution, kAsStored);
};

inline constexpr auto kRecipeExtraEntryFields = [](auto& io, auto& e) {
    kExtraRecordFields(io, e.extra);
    io(e.amount, Held<float>{0.0f, kRecipeExtraAmountMax});
    io(e.reserved1);
    io(e.reserved2);
};

void EncodeRecipeHopEntry(const RecipeHopEntry& entry, ByteWriter& out);
RecipeHopEntry DecodeRecipeHopEntry(ByteReader& in);
void EncodeRecipeGrainEntry(const RecipeGrainEntry& entry, ByteWriter& out);
RecipeGrainEntry DecodeRecipeGrainEntry(ByteReader& in);
void EncodeRecipeExtraEntry(const RecipeExtraEntry& entry, ByteWriter& out);
RecipeExtraEntry DecodeRecipeExtraEntry(ByteReader& in);

// The recipe keeps its yeast as a YeastRecord followed by five bytes that
// nothing uses but every copy and file carries.
inline constexpr std::size_t kRecipeYeastReservedSize = 5;
inline constexpr std::size_t kRecipeYeastSize = kYeastRecordSize + kRecipeYeastReservedSize;
static_assert(kRecipeYeastSize == 473);
using RecipeYeastReserved = std::array<uint8_t, kRecipeYeastReservedSize>;

void EncodeRecipeYeast(const YeastRecord& yeast, const RecipeYeastReserved& reserved, ByteWriter& out);
void DecodeRecipeYeast(ByteReader& in, YeastRecord& yeast, RecipeYeastReserved& reserved);

}  // namespace kettrel
