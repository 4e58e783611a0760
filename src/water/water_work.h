#pragma once
// The water chemistry work: which brewing salts, in grams per US gallon, bring
// the brewer's own water close to a target water. The water profile tool keeps
// one work for the whole run (WaterWorkState), the session keeps its own copy
// (CurrentSession.waterWork); both are the same record, WaterChemistry, and
// the same arithmetic. A work is kept in a water work file (*.wtr) of exactly
// kWaterWorkFileSize bytes.
//
// Ions are ppm, salts grams per US gallon, volumes US gallons and quarts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "model/current_session.h"

namespace kettrel {

struct LiveSettings;

// Salts, their ions, the waters and the sums of one work (the salt slots are
// kSaltGypsum to kSaltChalk, in file order).
using WaterChemistry = SessionWaterWorkState;

using WaterIon = float WaterProfileRecord::*;

// The six ions the windows show and chart, in their order, and the seven the
// sums carry (the six and the carbonate that no window shows).
inline constexpr std::array<WaterIon, 6> kShownWaterIons = {
    &WaterProfileRecord::calcium,  &WaterProfileRecord::magnesium, &WaterProfileRecord::sodium,
    &WaterProfileRecord::sulfate,  &WaterProfileRecord::chloride,  &WaterProfileRecord::bicarbonate};
inline constexpr std::array<WaterIon, 7> kSummedWaterIons = {
    &WaterProfileRecord::calcium,   &WaterProfileRecord::magnesium, &WaterProfileRecord::sodium,
    &WaterProfileRecord::carbonate, &WaterProfileRecord::sulfate,   &WaterProfileRecord::chloride,
    &WaterProfileRecord::bicarbonate};

// The two ions one gram of a salt adds to one US gallon, in ppm.
struct SaltFactors {
    int slot;
    WaterIon firstIon;
    float firstFactor;
    WaterIon secondIon;
    float secondFactor;
};
inline constexpr std::array<SaltFactors, 6> kSaltFactorTable = {{
    {kSaltGypsum, &WaterProfileRecord::calcium, 61.5f, &WaterProfileRecord::sulfate, 147.4f},
    {kSaltEpsom, &WaterProfileRecord::magnesium, 26.1f, &WaterProfileRecord::sulfate, 103.0f},
    {kSaltCanning, &WaterProfileRecord::sodium, 103.9f, &WaterProfileRecord::chloride, 160.3f},
    {kSaltCalciumChloride, &WaterProfileRecord::calcium, 72.0f, &WaterProfileRecord::chloride, 127.4f},
    {kSaltBakingSoda, &WaterProfileRecord::sodium, 72.0f, &WaterProfileRecord::bicarbonate, 189.0f},
    {kSaltChalk, &WaterProfileRecord::calcium, 105.8f, &WaterProfileRecord::bicarbonate, 158.4f},
}};
static_assert([] {
    for (const SaltFactors& salt : kSaltFactorTable) {
        if (salt.firstFactor > kSaltFactorMaxPpm || salt.secondFactor > kSaltFactorMaxPpm)
            return false;
    }
    return true;
}());

// The factors of a salt slot; nullptr for the reserved slot.
const SaltFactors* SaltFactorsOf(int slot);

// The salt's two ions in its contribution record become factor x amount;
// nothing else of the record changes. The reserved slot is left alone.
void ComputeSaltContribution(WaterChemistry& work, int slot);
// Every salt's contribution from its amount.
void ComputeSaltContributions(WaterChemistry& work);
// The seven ions of `totals` (the sum of all seven contribution records, the
// reserved one included) and of `yoursPlusAdditions` (totals plus the diluted
// own water). The pH of `totals` is left.
void SumWaterAdditions(WaterChemistry& work);
// The seven ions of `yoursPlusAdditions` alone, from the totals as they stand.
void ComputeYoursPlusAdditions(WaterChemistry& work);
// An ion of the own water after the ion-free dilution.
float DilutedOwnIon(const WaterChemistry& work, WaterIon ion);
// The six shown ions of `difference`: target less the diluted own water.
void ComputeWaterDifference(WaterChemistry& work);

// ---- The water profile tool's work ------------------------------------------

// The mash and sparge water of the totals window, kept with quarts = gallons x 4.
struct WaterWorkVolumes {
    float mashGallons = 0;
    float mashQuarts = 0;
    float spargeGallons = 0;
    float spargeQuarts = 0;
};

// What the change test compares: the six salts' contributions (in
// kStoredSaltSlots order), the own and target waters, the dilution, the
// seven amounts, the gallons and the pH.
struct WaterWorkSnapshot {
    std::array<WaterProfileRecord, kStoredSaltSlots.size()> saltContributions{};
    WaterProfileRecord yourWater{};
    WaterProfileRecord target{};
    float dilution = 0;
    std::array<float, kSaltSlots> saltAmounts{};
    float mashGallons = 0;
    float spargeGallons = 0;
    float ph = 0;
};

struct WaterWorkState {
    WaterChemistry work;
    WaterWorkVolumes volumes;
    // The totals windows show grams (1) or ounces (0); shared with the session.
    uint8_t showGrams = 0;
    // The water work file last saved or loaded; empty when none.
    std::string filePath;
    WaterWorkSnapshot snapshot;
};

// A fresh work as the tool opens it: no file, no waters, salts, sums,
// dilution or gallons. The reserved slot's record, the quarts and the grams
// choice stay as they were.
void ClearWaterWork(WaterWorkState& state);

void SnapshotWaterWork(WaterWorkState& state);
// The seven ions of the two records each within 0.009; nothing else counts.
bool WaterRecordsEqualByValue(const WaterProfileRecord& a, const WaterProfileRecord& b);
// The work differs from its snapshot.
bool WaterWorkModified(const WaterWorkState& state);

// ---- Water work files ---------------------------------------------------------

inline constexpr std::size_t kWaterWorkFileSize = 2713;

std::vector<uint8_t> EncodeWaterWorkFile(const WaterChemistry& work, const WaterWorkVolumes& volumes,
                                         uint8_t showGrams);
// Takes a file of exactly kWaterWorkFileSize bytes whose amounts, volumes,
// dilution, pH and grams byte lie within what the windows take and whose ions
// are numbers. False, with nothing changed, for any other.
bool DecodeWaterWorkFile(std::span<const uint8_t> bytes, WaterChemistry& work, WaterWorkVolumes& volumes,
                         uint8_t& showGrams);

enum class WaterWorkRead : uint8_t { Read, NotOpened, Refused };
// Reads the file into the tool's work, with the version of the file read;
// the grams choice then follows the fluid units setting (grams for metric).
// Unless the answer is Read, the work is untouched.
WaterWorkRead LoadWaterWork(const std::string& path, WaterWorkState& state, const LiveSettings& live,
                            FileVersion& version);
// Replaces the file with the work (WriteFileSafely: with `expected`, only
// over that version of a file a window read; with `written`, the version
// written); unless it is Saved, any older file is unchanged.
FileSave SaveWaterWork(const std::string& path, const WaterWorkState& state, const FileVersion* expected,
                       FileVersion* written);

// The session's work in the same files: a load takes the salts, the records,
// the dilution and the grams choice (which then follows the fluid units
// setting) and drops the file's volumes; a save writes the session's mash
// and sparge water as the volumes.
WaterWorkRead LoadSessionWaterWork(const std::string& path, WaterChemistry& work, uint8_t& showGrams,
                                   const LiveSettings& live, FileVersion& version);
FileSave SaveSessionWaterWork(const std::string& path, const WaterChemistry& work, const WaterWorkVolumes& volumes,
                              uint8_t showGrams, const FileVersion* expected, FileVersion* written);

}  // namespace kettrel
