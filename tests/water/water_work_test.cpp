#include "water/water_work.h"

#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/settings.h"
#include "support/byte_layout.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::TempFolder;

// A water whose every field is set, bytes after the name's NUL included, so
// that a byte that goes astray shows.
WaterProfileRecord Water(const char* name, float base)
{
    WaterProfileRecord water;
    water.name.fill('~');
    SetText(water.name, name);
    water.calcium = base + 1.0f;
    water.magnesium = base + 2.0f;
    water.sodium = base + 3.0f;
    water.carbonate = base + 4.0f;
    water.sulfate = base + 5.0f;
    water.chloride = base + 6.0f;
    water.bicarbonate = base + 7.0f;
    water.ph = 7.5f;
    water.knownFor.fill('k');
    water.reserved1 = base + 0.25f;
    water.reserved2 = base + 0.5f;
    return water;
}

TEST(WaterChemistry, EachSaltAddsItsTwoIonsAndTheTotalsAddThemUp)
{
    struct Case {
        int slot;
        WaterIon first;
        float firstPpm;
        WaterIon second;
        float secondPpm;
    };
    const Case cases[] = {
        {kSaltGypsum, &WaterProfileRecord::calcium, 61.5f, &WaterProfileRecord::sulfate, 147.4f},
        {kSaltEpsom, &WaterProfileRecord::magnesium, 26.1f, &WaterProfileRecord::sulfate, 103.0f},
        {kSaltCanning, &WaterProfileRecord::sodium, 103.9f, &WaterProfileRecord::chloride, 160.3f},
        {kSaltBakingSoda, &WaterProfileRecord::sodium, 72.0f, &WaterProfileRecord::bicarbonate, 189.0f},
        {kSaltCalciumChloride, &WaterProfileRecord::calcium, 72.0f, &WaterProfileRecord::chloride, 127.4f},
        {kSaltChalk, &WaterProfileRecord::calcium, 105.8f, &WaterProfileRecord::bicarbonate, 158.4f},
    };
    for (const Case& c : cases) {
        WaterChemistry work;
        // The contribution's other fields are never written.
        work.saltContributions[c.slot] = Water("kept", 1000.0f);
        work.saltAmounts[c.slot] = 2.0f;
        ComputeSaltContribution(work, c.slot);
        const WaterProfileRecord& added = work.saltContributions[c.slot];
        EXPECT_EQ(added.*c.first, 2.0f * c.firstPpm) << c.slot;
        EXPECT_EQ(added.*c.second, 2.0f * c.secondPpm) << c.slot;
        EXPECT_EQ(TextOf(added.name), "kept");
        EXPECT_EQ(added.carbonate, 1004.0f);
        EXPECT_EQ(added.ph, 7.5f);
    }

    // Gypsum 1.00 and calcium chloride 0.50: the totals add the calcium and
    // keep the other salts' sulfate and chloride.
    WaterChemistry work;
    work.saltAmounts[kSaltGypsum] = 1.0f;
    work.saltAmounts[kSaltCalciumChloride] = 0.5f;
    work.totals.ph = 5.4f;
    ComputeSaltContributions(work);
    SumWaterAdditions(work);
    EXPECT_EQ(work.saltContributions[kSaltGypsum].calcium, 61.5f);
    EXPECT_EQ(work.saltContributions[kSaltGypsum].sulfate, 147.4f);
    EXPECT_EQ(work.totals.calcium, 61.5f + 36.0f);
    EXPECT_EQ(work.totals.sulfate, 147.4f);
    EXPECT_EQ(work.totals.chloride, 63.7f);
    EXPECT_EQ(work.totals.magnesium, 0.0f);
    EXPECT_EQ(work.totals.ph, 5.4f);
    // No own water: yours plus additions are the totals.
    EXPECT_EQ(work.yoursPlusAdditions.calcium, work.totals.calcium);
}

TEST(WaterChemistry, TheReservedSlotCountsInTheTotalsWithoutAnyAmount)
{
    WaterChemistry work;
    work.saltContributions[kSaltReserved] = Water("reserved", 10.0f);
    work.saltAmounts[kSaltReserved] = 3.0f;
    ComputeSaltContributions(work);
    // No salt writes the reserved record.
    EXPECT_EQ(work.saltContributions[kSaltReserved].calcium, 11.0f);
    SumWaterAdditions(work);
    EXPECT_EQ(work.totals.calcium, 11.0f);
    EXPECT_EQ(work.totals.carbonate, 14.0f);
    EXPECT_EQ(work.totals.bicarbonate, 17.0f);
}

TEST(WaterChemistry, DilutionThinsTheOwnWaterInTheSumsAndTheDifference)
{
    WaterChemistry work;
    work.target = Water("Burton", 100.0f);
    work.yourWater = Water("Tap", 40.0f);
    work.saltAmounts[kSaltGypsum] = 1.0f;
    ComputeSaltContributions(work);

    // Without dilution the own water's carbonate reaches yours plus
    // additions but never the difference.
    work.difference.carbonate = -9.0f;
    SumWaterAdditions(work);
    ComputeWaterDifference(work);
    EXPECT_EQ(work.yoursPlusAdditions.calcium, 61.5f + 41.0f);
    EXPECT_EQ(work.yoursPlusAdditions.carbonate, 44.0f);
    EXPECT_EQ(work.difference.calcium, 101.0f - 41.0f);
    EXPECT_EQ(work.difference.carbonate, -9.0f);

    work.dilution = 0.5f;
    EXPECT_EQ(DilutedOwnIon(work, &WaterProfileRecord::sulfate), 22.5f);

    // Dilution 1.0: nothing of the own water is left.
    work.dilution = 1.0f;
    SumWaterAdditions(work);
    ComputeWaterDifference(work);
    for (const WaterIon ion : kSummedWaterIons)
        EXPECT_EQ(work.yoursPlusAdditions.*ion, work.totals.*ion);
    for (const WaterIon ion : kShownWaterIons) {
        EXPECT_EQ(DilutedOwnIon(work, ion), 0.0f);
        EXPECT_EQ(work.difference.*ion, work.target.*ion);
    }
}

// A work with every field of the file set to a value of its own.
WaterWorkState FullWork()
{
    WaterWorkState s;
    for (int slot = 0; slot < kSaltSlots; ++slot) {
        s.work.saltAmounts[slot] = 0.25f * static_cast<float>(slot + 1);
        s.work.saltContributions[slot] = Water("salt", 10.0f * static_cast<float>(slot + 1));
    }
    s.work.target = Water("Pilsen", 200.0f);
    s.work.yourWater = Water("Tap", 300.0f);
    s.work.difference = Water("diff", 400.0f);
    s.work.totals = Water("sum", 500.0f);
    s.work.totals.ph = 8.12f;
    s.work.yoursPlusAdditions = Water("plus", 600.0f);
    s.work.dilution = 0.3f;
    s.volumes = {5.5f, 22.0f, 4.25f, 17.0f};
    s.showGrams = 1;
    return s;
}

TEST(WaterWorkFile, HoldsEveryFieldAtItsOffset)
{
    const WaterWorkState s = FullWork();
    const std::vector<uint8_t> bytes = EncodeWaterWorkFile(s.work, s.volumes, s.showGrams);
    ASSERT_EQ(bytes.size(), 2713u);

    ByteLayout expected(2713);
    for (int slot = 0; slot < kSaltSlots; ++slot)
        expected.F32(4u * static_cast<std::size_t>(slot), s.work.saltAmounts[slot]);
    expected.F32(28, 5.5f).F32(32, 22.0f).F32(36, 4.25f).F32(40, 17.0f);
    const WaterProfileRecord* records[] = {&s.work.saltContributions[0], &s.work.saltContributions[1],
                                           &s.work.saltContributions[2], &s.work.saltContributions[3],
                                           &s.work.saltContributions[4], &s.work.saltContributions[5],
                                           &s.work.saltContributions[6], &s.work.target,
                                           &s.work.yourWater,            &s.work.difference,
                                           &s.work.totals,               &s.work.yoursPlusAdditions};
    for (std::size_t i = 0; i < 12; ++i) {
        std::vector<uint8_t> record;
        ByteWriter out(record);
        EncodeWaterProfileRecord(*records[i], out);
        expected.Raw(44 + 222 * i, record);
    }
    expected.U8(2708, 1).F32(2709, 0.3f);
    EXPECT_EQ(bytes, expected.Bytes());
    // The target's name and calcium where the table puts them.
    EXPECT_EQ(bytes[1598], 'P');
    EXPECT_EQ(std::bit_cast<float>(uint32_t{bytes[1625]} | uint32_t{bytes[1626]} << 8 |
                                   uint32_t{bytes[1627]} << 16 | uint32_t{bytes[1628]} << 24),
              201.0f);
}

TEST(WaterWorkFile, ASavedWorkLoadsBackWholeButForTheGramsChoice)
{
    FileVersion version;
    TempFolder folder;
    const std::string path = folder.File("burton.wtr");
    const WaterWorkState saved = FullWork();
    ASSERT_EQ(SaveWaterWork(path, saved, nullptr, nullptr), FileSave::Saved);
    ASSERT_EQ(ReadWholeFile(path)->size(), kWaterWorkFileSize);

    for (const uint8_t usFluid : {uint8_t{1}, uint8_t{0}}) {
        LiveSettings live;
        live.usFluidUnits = usFluid;
        WaterWorkState loaded;
        loaded.showGrams = 1 - usFluid;
        loaded.filePath = "before.wtr";
        ASSERT_EQ(LoadWaterWork(path, loaded, live, version), WaterWorkRead::Read);
        // Grams for metric fluid units, ounces for US: the stored byte goes.
        EXPECT_EQ(loaded.showGrams, usFluid != 0 ? 0 : 1);
        loaded.showGrams = saved.showGrams;
        // Every other field, the reserved slot and the bytes after the
        // names included, comes back byte for byte.
        EXPECT_EQ(EncodeWaterWorkFile(loaded.work, loaded.volumes, loaded.showGrams),
                  EncodeWaterWorkFile(saved.work, saved.volumes, saved.showGrams));
        EXPECT_EQ(loaded.work.saltContributions[kSaltReserved].reserved2, 50.5f);
        EXPECT_EQ(loaded.work.saltAmounts[kSaltReserved], 1.25f);
        // The caller names the file.
        EXPECT_EQ(loaded.filePath, "before.wtr");
    }
}

TEST(WaterWorkFile, RefusesAFileOfAnotherLengthOrWithValuesOutOfTheirFields)
{
    FileVersion version;
    TempFolder folder;
    const WaterWorkState good = FullWork();
    const std::vector<uint8_t> bytes = EncodeWaterWorkFile(good.work, good.volumes, good.showGrams);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    auto withFloat = [&](std::size_t offset, float value) {
        ByteLayout layout(bytes.size());
        layout.Raw(0, bytes).F32(offset, value);
        return layout.Bytes();
    };
    std::vector<uint8_t> oneShort(bytes.begin(), bytes.end() - 1);
    std::vector<uint8_t> oneLong = bytes;
    oneLong.push_back(0);
    std::vector<uint8_t> gramsByte = bytes;
    gramsByte[2708] = 2;
    const Case cases[] = {
        {"empty", {}},
        {"one byte short", oneShort},
        {"one byte long", oneLong},
        {"salt above 200", withFloat(0, 200.5f)},
        {"negative salt", withFloat(24, -0.01f)},
        {"reserved amount not a number", withFloat(16, nan)},
        {"negative mash gallons", withFloat(28, -1.0f)},
        {"sparge quarts infinite", withFloat(40, inf)},
        {"mash gallons beyond 5000 barrels", withFloat(28, 155001.0f)},
        {"dilution above 1", withFloat(2709, 1.01f)},
        {"dilution not a number", withFloat(2709, nan)},
        {"pH above 14", withFloat(2264 + 55, 14.5f)},
        {"target calcium not a number", withFloat(1598 + 27, nan)},
        {"reserved record carbonate infinite", withFloat(932 + 39, -inf)},
        {"grams byte neither 0 nor 1", gramsByte},
    };
    LiveSettings live;
    for (const Case& c : cases) {
        const std::string path = folder.File("bad.wtr");
        ASSERT_TRUE(WriteFileSafely(path, c.file)) << c.what;
        WaterWorkState open = FullWork();
        open.showGrams = 0;
        const std::vector<uint8_t> before = EncodeWaterWorkFile(open.work, open.volumes, open.showGrams);
        EXPECT_EQ(LoadWaterWork(path, open, live, version), WaterWorkRead::Refused) << c.what;
        EXPECT_EQ(EncodeWaterWorkFile(open.work, open.volumes, open.showGrams), before) << c.what;
    }

    // The bounds themselves are taken.
    WaterWorkState edge = FullWork();
    edge.work.saltAmounts = {200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    edge.work.dilution = 1.0f;
    edge.work.totals.ph = 14.0f;
    edge.work.yourWater.calcium = -5.0f;
    edge.volumes = {155000.0f, 620000.0f, 0.0f, 0.0f};
    ASSERT_EQ(SaveWaterWork(folder.File("edge.wtr"), edge, nullptr, nullptr), FileSave::Saved);
    WaterWorkState loaded;
    EXPECT_EQ(LoadWaterWork(folder.File("edge.wtr"), loaded, live, version), WaterWorkRead::Read);
    EXPECT_EQ(loaded.work.yourWater.calcium, -5.0f);

    EXPECT_EQ(LoadWaterWork(folder.File("missing.wtr"), loaded, live, version), WaterWorkRead::NotOpened);
}

TEST(WaterWorkFile, AFailedSaveLeavesTheOlderFile)
{
    TempFolder folder;
    const std::string path = folder.File("kept.wtr");
    const WaterWorkState first = FullWork();
    ASSERT_EQ(SaveWaterWork(path, first, nullptr, nullptr), FileSave::Saved);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    WaterWorkState second = FullWork();
    second.work.saltAmounts[kSaltChalk] = 9.0f;
    EXPECT_EQ(SaveWaterWork(path, second, nullptr, nullptr), FileSave::NotWritten);
    EXPECT_EQ(*ReadWholeFile(path), EncodeWaterWorkFile(first.work, first.volumes, first.showGrams));
    EXPECT_EQ(SaveWaterWork(folder.File("no/such/folder.wtr"), second, nullptr, nullptr), FileSave::NotWritten);
}

TEST(WaterWorkChangeTest, WatersCountWithinATolerance_EverythingElseExactly)
{
    WaterWorkState s = FullWork();
    SnapshotWaterWork(s);
    EXPECT_FALSE(WaterWorkModified(s));

    struct Case {
        const char* what;
        void (*change)(WaterWorkState&);
        bool modified;
    };
    const Case cases[] = {
        {"own water, each ion within 0.009",
         [](WaterWorkState& w) {
             for (const WaterIon ion : kSummedWaterIons)
                 w.work.yourWater.*ion += 0.008f;
             SetText(w.work.yourWater.name, "Another tap");
             w.work.yourWater.ph = 6.0f;
         },
         false},
        {"own water, one ion beyond 0.009",
         [](WaterWorkState& w) { w.work.yourWater.carbonate += 0.02f; }, true},
        {"target, one ion beyond 0.009", [](WaterWorkState& w) { w.work.target.chloride -= 0.02f; }, true},
        {"target, same values, other name", [](WaterWorkState& w) { SetText(w.work.target.name, "Same"); },
         false},
        {"a salt's contribution", [](WaterWorkState& w) { w.work.saltContributions[kSaltChalk].calcium = 1.0f; },
         true},
        {"any salt amount, however small",
         [](WaterWorkState& w) { w.work.saltAmounts[kSaltEpsom] += 0.0001f; }, true},
        {"the reserved amount", [](WaterWorkState& w) { w.work.saltAmounts[kSaltReserved] = 0.0f; }, true},
        {"the dilution", [](WaterWorkState& w) { w.work.dilution = 0.31f; }, true},
        {"the mash gallons", [](WaterWorkState& w) { w.volumes.mashGallons = 6.0f; }, true},
        {"the sparge gallons", [](WaterWorkState& w) { w.volumes.spargeGallons = 6.0f; }, true},
        {"the pH", [](WaterWorkState& w) { w.work.totals.ph = 8.0f; }, true},
        {"what is not compared",
         [](WaterWorkState& w) {
             w.work.saltContributions[kSaltReserved].calcium = 77.0f;
             w.work.difference.calcium = 77.0f;
             w.work.totals.calcium = 77.0f;
             w.work.yoursPlusAdditions.calcium = 77.0f;
             w.volumes.mashQuarts = 77.0f;
             w.volumes.spargeQuarts = 77.0f;
             w.showGrams = 0;
             w.filePath = "other.wtr";
         },
         false},
    };
    for (const Case& c : cases) {
        WaterWorkState changed = s;
        c.change(changed);
        EXPECT_EQ(WaterWorkModified(changed), c.modified) << c.what;
    }
}

TEST(WaterWorkChangeTest, ClearingKeepsTheReservedRecordTheQuartsAndTheGramsChoice)
{
    WaterWorkState s = FullWork();
    s.filePath = "old.wtr";
    ClearWaterWork(s);
    EXPECT_TRUE(s.filePath.empty());
    for (int slot = 0; slot < kSaltSlots; ++slot) {
        EXPECT_EQ(s.work.saltAmounts[slot], 0.0f);
        if (slot != kSaltReserved) {
            EXPECT_EQ(s.work.saltContributions[slot].calcium, 0.0f) << slot;
        }
    }
    EXPECT_EQ(s.work.saltContributions[kSaltReserved].calcium, 51.0f);
    EXPECT_EQ(s.work.target.calcium, 0.0f);
    EXPECT_EQ(s.work.totals.ph, 0.0f);
    EXPECT_EQ(s.work.dilution, 0.0f);
    EXPECT_EQ(s.volumes.mashGallons, 0.0f);
    EXPECT_EQ(s.volumes.spargeGallons, 0.0f);
    EXPECT_EQ(s.volumes.mashQuarts, 22.0f);
    EXPECT_EQ(s.volumes.spargeQuarts, 17.0f);
    EXPECT_EQ(s.showGrams, 1);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
