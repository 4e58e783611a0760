/*
 * Computes a water chemistry work's ion records from salt amounts and the user's own water, tells
 * whether the work changed since a snapshot, and reads and writes the work file. Salt amounts
 * become per-salt contribution records through kSaltFactorTable; SumWaterAdditions totals them and
 * then recomputes yoursPlusAdditions, and ComputeWaterDifference compares the target with the
 * diluted own water. SnapshotWaterWork records the stored values that WaterWorkModified compares
 * against later. Encoding and decoding share one field order, and decoding fills temporaries that
 * are copied out only once ValuesTaken accepts them.
 */
#include "water/water_work.h"

#include <cmath>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "model/settings.h"

namespace kettrel {

namespace {

// Two records count as equal when every summed ion differs by at most this amount.
constexpr float kEqualWithin = 0.009f;
constexpr float kPhMax = kWaterTotalsPhMax;

bool Within(float value, float low, float high)
{
    // Also false for a value that is not a number.
    return value >= low && value <= high;
}

// True only when every summed ion is finite; one NaN or infinity refuses the whole file.
bool IonsAreNumbers(const WaterProfileRecord& water)
{
    for (const WaterIon ion : kSummedWaterIons) {
        if (!std::isfinite(water.*ion))
            return false;
    }
    return true;
}

// The twelve records in file order.
template <class Work, class Visit>
void EachFileRecord(Work& work, Visit visit)
{
    // Contributions in array order, then target, own water, difference, totals and own water plus
    // additions; encoding and decoding both go through this, so their orders cannot drift apart.
    for (auto& contribution : work.saltContributions)
        visit(contribution);
    visit(work.target);
    visit(work.yourWater);
    visit(work.difference);
    visit(work.totals);
    visit(work.yoursPlusAdditions);
}

// Checks decoded values before any is kept: salt amounts within 0 to kSaltAmountMax, gallons
// within 0 to kWaterWorkMaxGallons, quarts up to four times that, dilution within 0 to 1, totals
// pH within 0 to kPhMax, a grams byte of 0 or 1, and finite ions in every record.
bool ValuesTaken(const WaterChemistry& work, const WaterWorkVolumes& volumes, uint8_t showGrams)
{
    for (const float amount : work.saltAmounts) {
        if (!Within(amount, 0.0f, kSaltAmountMax))
            return false;
    }
    if (!Within(volumes.mashGallons, 0.0f, kWaterWorkMaxGallons) ||
        !Within(volumes.spargeGallons, 0.0f, kWaterWorkMaxGallons) ||
        !Within(volumes.mashQuarts, 0.0f, kWaterWorkMaxGallons * 4.0f) ||
        !Within(volumes.spargeQuarts, 0.0f, kWaterWorkMaxGallons * 4.0f))
        return false;
    if (!Within(work.dilution, 0.0f, 1.0f) || !Within(work.totals.ph, 0.0f, kPhMax) || showGrams > 1)
        return false;
    bool numbers = true;
    // Once one record fails, the && skips IonsAreNumbers for the rest, though every record is
    // still visited.
    EachFileRecord(work, [&](const WaterProfileRecord& water) { numbers = numbers && IonsAreNumbers(water); });
    return numbers;
}

}  // namespace

// Linear search by slot; null when no entry has that slot.
const SaltFactors* SaltFactorsOf(int slot)
{
    for (const SaltFactors& salt : kSaltFactorTable) {
        if (salt.slot == slot)
            return &salt;
    }
    return nullptr;
}

// Writes only the salt's two ions; the contribution's other ions keep their values. With
// firstFactor 61.5 and an amount of 2, firstIon becomes 123. A slot with no factors changes
// nothing.
void ComputeSaltContribution(WaterChemistry& work, int slot)
{
    const SaltFactors* salt = SaltFactorsOf(slot);
    if (salt == nullptr)
        return;
    // The slot is used directly as the index into both arrays.
    const float amount = work.saltAmounts[static_cast<std::size_t>(slot)];
    WaterProfileRecord& contribution = work.saltContributions[static_cast<std::size_t>(slot)];
    contribution.*salt->firstIon = salt->firstFactor * amount;
    contribution.*salt->secondIon = salt->secondFactor * amount;
}

void ComputeSaltContributions(WaterChemistry& work)
{
    for (const SaltFactors& salt : kSaltFactorTable)
        ComputeSaltContribution(work, salt.slot);
}

void SumWaterAdditions(WaterChemistry& work)
{
    const auto& c = work.saltContributions;
    for (const WaterIon ion : kSummedWaterIons) {
        // The order of the additions is that of the saved sums, to the last bit.
        work.totals.*ion = c[kSaltGypsum].*ion + c[kSaltEpsom].*ion + c[kSaltCanning].*ion +
                           c[kSaltReserved].*ion + c[kSaltCalciumChloride].*ion + c[kSaltChalk].*ion +
                           c[kSaltBakingSoda].*ion;
    }
    // Recomputed here so yoursPlusAdditions matches the totals just summed.
    ComputeYoursPlusAdditions(work);
}

// Each summed ion is totals plus own water times (1 - dilution), worked in double: totals 50, own
// 100, dilution 0.25 gives 50 + 75 = 125.
void ComputeYoursPlusAdditions(WaterChemistry& work)
{
    for (const WaterIon ion : kSummedWaterIons) {
        work.yoursPlusAdditions.*ion =
            static_cast<float>(double{work.totals.*ion} + double{work.yourWater.*ion} * (1.0 - work.dilution));
    }
}

// The own-water term of the sum above, on its own: own 100 at dilution 0.25 gives 75.
float DilutedOwnIon(const WaterChemistry& work, WaterIon ion)
{
    return static_cast<float>(double{work.yourWater.*ion} * (1.0 - work.dilution));
}

// Only the shown ions: target minus diluted own water, so target 150, own 100, dilution 0.5 gives
// 100.
void ComputeWaterDifference(WaterChemistry& work)
{
    for (const WaterIon ion : kShownWaterIons) {
        work.difference.*ion = static_cast<float>(double{work.target.*ion} -
                                                  double{work.yourWater.*ion} * (1.0 - work.dilution));
    }
}

// Clears only the stored salt slots' contributions and the gallon volumes; the quarts, showGrams
// and the snapshot keep their values, so WaterWorkModified compares the cleared work with the old
// snapshot.
void ClearWaterWork(WaterWorkState& state)
{
    state.filePath.clear();
    WaterChemistry& work = state.work;
    for (const int slot : kStoredSaltSlots)
        work.saltContributions[static_cast<std::size_t>(slot)] = WaterProfileRecord{};
    work.yourWater = WaterProfileRecord{};
    work.target = WaterProfileRecord{};
    work.difference = WaterProfileRecord{};
    work.totals = WaterProfileRecord{};
    work.yoursPlusAdditions = WaterProfileRecord{};
    work.dilution = 0.0f;
    work.saltAmounts.fill(0.0f);
    state.volumes.mashGallons = 0.0f;
    state.volumes.spargeGallons = 0.0f;
}

// Packs the stored slots densely: snapshot index i holds slot kStoredSaltSlots[i].
void SnapshotWaterWork(WaterWorkState& state)
{
    WaterWorkSnapshot& snap = state.snapshot;
    const WaterChemistry& work = state.work;
    for (std::size_t i = 0; i < kStoredSaltSlots.size(); ++i)
        snap.saltContributions[i] = work.saltContributions[static_cast<std::size_t>(kStoredSaltSlots[i])];
    snap.yourWater = work.yourWater;
    snap.target = work.target;
    snap.dilution = work.dilution;
    snap.saltAmounts = work.saltAmounts;
    snap.mashGallons = state.volumes.mashGallons;
    snap.spargeGallons = state.volumes.spargeGallons;
    snap.ph = work.totals.ph;
}

bool WaterRecordsEqualByValue(const WaterProfileRecord& a, const WaterProfileRecord& b)
{
    for (const WaterIon ion : kSummedWaterIons) {
        // Written as !(<=) so a NaN difference counts as unequal.
        if (!(std::fabs(a.*ion - b.*ion) <= kEqualWithin))
            return false;
    }
    return true;
}

// Records are compared within kEqualWithin, while dilution, salt amounts, gallons and pH must
// match exactly; difference, totals, yoursPlusAdditions and the quarts are not compared.
bool WaterWorkModified(const WaterWorkState& state)
{
    const WaterWorkSnapshot& snap = state.snapshot;
    const WaterChemistry& work = state.work;
    for (std::size_t i = 0; i < kStoredSaltSlots.size(); ++i) {
        if (!WaterRecordsEqualByValue(work.saltContributions[static_cast<std::size_t>(kStoredSaltSlots[i])],
                                      snap.saltContributions[i]))
            return true;
    }
    if (!WaterRecordsEqualByValue(work.yourWater, snap.yourWater) ||
        !WaterRecordsEqualByValue(work.target, snap.target))
        return true;
    return work.dilution != snap.dilution || work.saltAmounts != snap.saltAmounts ||
           state.volumes.mashGallons != snap.mashGallons || state.volumes.spargeGallons != snap.spargeGallons ||
           work.totals.ph != snap.ph;
}

std::vector<uint8_t> EncodeWaterWorkFile(const WaterChemistry& work, const WaterWorkVolumes& volumes,
                                         uint8_t showGrams)
{
    std::vector<uint8_t> bytes;
    // The layout mirrors DecodeWaterWorkFile field by field, so a change here needs the same
    // change there and in kWaterWorkFileSize.
    bytes.reserve(kWaterWorkFileSize);
    ByteWriter out(bytes);
    for (const float amount : work.saltAmounts)
        out.F32(amount);
    out.F32(volumes.mashGallons);
    out.F32(volumes.mashQuarts);
    out.F32(volumes.spargeGallons);
    out.F32(volumes.spargeQuarts);
    EachFileRecord(work, [&](const WaterProfileRecord& water) { EncodeWaterProfileRecord(water, out); });
    out.U8(showGrams);
    out.F32(work.dilution);
    return bytes;
}

bool DecodeWaterWorkFile(std::span<const uint8_t> bytes, WaterChemistry& work, WaterWorkVolumes& volumes,
                         uint8_t& showGrams)
{
    // Only a file of exactly the expected size is read; anything shorter or longer is refused
    // before decoding.
    if (bytes.size() != kWaterWorkFileSize)
        return false;
    ByteReader in(bytes);
    // Decoded into locals, so a refused file leaves work, volumes and showGrams untouched.
    WaterChemistry read;
    WaterWorkVolumes readVolumes;
    for (float& amount : read.saltAmounts)
        amount = in.F32();
    readVolumes.mashGallons = in.F32();
    readVolumes.mashQuarts = in.F32();
    readVolumes.spargeGallons = in.F32();
    readVolumes.spargeQuarts = in.F32();
    EachFileRecord(read, [&](WaterProfileRecord& water) { water = DecodeWaterProfileRecord(in); });
    const uint8_t readGrams = in.U8();
    read.dilution = in.F32();
    if (!ValuesTaken(read, readVolumes, readGrams))
        return false;
    work = read;
    volumes = readVolumes;
    showGrams = readGrams;
    return true;
}

namespace {

// NotOpened when the file cannot be read, Refused when decoding rejects it; on success the grams
// byte from the file is replaced by the settings, US fluid units giving ounces (0) and otherwise
// grams (1).
WaterWorkRead LoadWork(const std::string& path, WaterChemistry& work, WaterWorkVolumes& volumes, uint8_t& showGrams,
                       const LiveSettings& live, FileVersion& version)
{
    const auto bytes = ReadWholeFile(path, kWaterWorkFileSize, version);
    if (!bytes)
        return WaterWorkRead::NotOpened;
    if (!DecodeWaterWorkFile(*bytes, work, volumes, showGrams))
        return WaterWorkRead::Refused;
    showGrams = live.usFluidUnits != 0 ? 0 : 1;
    return WaterWorkRead::Read;
}

}  // namespace

WaterWorkRead LoadWaterWork(const std::string& path, WaterWorkState& state, const LiveSettings& live,
                            FileVersion& version)
{
    return LoadWork(path, state.work, state.volumes, state.showGrams, live, version);
}

WaterWorkRead LoadSessionWaterWork(const std::string& path, WaterChemistry& work, uint8_t& showGrams,
                                   const LiveSettings& live, FileVersion& version)
{
    // The file's volumes are decoded into this local and then dropped, so the session's own water
    // volumes are left as they were.
    WaterWorkVolumes dropped;
    return LoadWork(path, work, dropped, showGrams, live, version);
}

FileSave SaveSessionWaterWork(const std::string& path, const WaterChemistry& work, const WaterWorkVolumes& volumes,
                              uint8_t showGrams, const FileVersion* expected, FileVersion* written)
{
    // Encodes the work and volumes and writes them with WriteFileSafely, passing `expected` and
    // `written` through.
    return WriteFileSafely(path, EncodeWaterWorkFile(work, volumes, showGrams), expected, written);
}

FileSave SaveWaterWork(const std::string& path, const WaterWorkState& state, const FileVersion* expected,
                       FileVersion* written)
{
    // The tool's save is the session's save applied to the state's own work, volumes and grams
    // choice.
    return SaveSessionWaterWork(path, state.work, state.volumes, state.showGrams, expected, written);
}

}  // namespace kettrel
