#include "water/water_needed.h"

#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "base/numeric.h"
#include "model/current_recipe.h"
#include "shell/program_state.h"
#include "support/byte_layout.h"
#include "support/temp_folder.h"
#include "support/water_usage_examples.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::TempFolder;
using testing::ExampleBrew;
using testing::RecordingReceivers;

struct ShownField {
    int32_t ctrlId;
    std::string text;
};

// Keeps what a computation writes into a window, as the field would show it.
class RecordingWindow : public WaterNeededWindow {
public:
    void ShowFloat(int32_t ctrlId, float value, const char* format) override
    {
        fields.push_back({ctrlId, Format(format, static_cast<double>(value))});
    }
    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> ids;
        for (const auto& f : fields)
            ids.push_back(f.ctrlId);
        return ids;
    }
    std::string Text(int32_t ctrlId) const
    {
        for (const auto& f : fields)
            if (f.ctrlId == ctrlId)
                return f.text;
        return "(not shown)";
    }

    std::vector<ShownField> fields;
};

class WaterNeededTest : public ::testing::Test {
protected:
    WaterNeededTest()
    {
        state.liveSettings.grainAbsorption = 0.2f;
        state.liveSettings.coolingShrinkage = 0.04f;
        state.recipe.recipeType = kRecipeAllGrain;
    }

    void Compute(WaterUsageRecord& record, uint8_t forceGrain = 0, WaterNeededWindow* window = nullptr,
                 uint8_t american = 1, uint8_t showMashWater = 1, uint8_t showRatio = 1)
    {
        ComputeWaterNeeded(Parts(), window, record, american, forceGrain, showMashWater, showRatio, &receivers);
    }

    WaterNeededParts Parts() { return {state.liveSettings, state.waterNeededResults, state.recipe}; }

    ProgramState state;
    RecordingReceivers receivers;
    const WaterNeededResults& results = state.waterNeededResults;
};

TEST_F(WaterNeededTest, WorkedExampleOnTheGrainPath)
{
    WaterUsageRecord record = ExampleBrew();
    Compute(record);

    EXPECT_FLOAT_EQ(results.totalWater, 7.125f);
    EXPECT_FLOAT_EQ(record.spargeIntoMash, 3.5f);
    EXPECT_FLOAT_EQ(results.grainAbsorption, 2.0f);
    EXPECT_FLOAT_EQ(record.grainAbsorption, 2.0f);
    EXPECT_FLOAT_EQ(results.fromMash, 1.125f);
    EXPECT_FLOAT_EQ(results.intoKettle, 4.375f);
    EXPECT_FLOAT_EQ(results.afterBoil, 3.9375f);
    EXPECT_FLOAT_EQ(results.equipmentLosses, 0.5f);
    EXPECT_FLOAT_EQ(results.toChillers, 3.4375f);
    EXPECT_FLOAT_EQ(results.afterCooling, 3.3f);
}

TEST_F(WaterNeededTest, EveryLossAfterTheBoilCounts)
{
    WaterUsageRecord record = ExampleBrew();
    record.hopbackLoss = 0.25f;
    record.chillerLoss = 0.125f;
    record.otherLoss = 0.0625f;
    record.topUpWater = 1.0f;
    Compute(record);

    EXPECT_FLOAT_EQ(results.totalWater, 8.125f);
    EXPECT_FLOAT_EQ(results.intoKettle, 5.375f);
    EXPECT_FLOAT_EQ(results.equipmentLosses, 0.9375f);
    EXPECT_FLOAT_EQ(results.toChillers, results.afterBoil - 0.9375f);
}

TEST_F(WaterNeededTest, EvaporationAsPercentOrVolumePerHour)
{
    struct Case {
        uint8_t asVolume;
        float rate;
        float minutes;
        float afterBoil;  // into the kettle: 4.375
    };
    const Case cases[] = {
        {0, 10.0f, 60.0f, 3.9375f},
        {1, 1.0f, 90.0f, 4.375f - 1.5f},
        {0, 10.0f, 0.0f, 4.375f},  // no boil, no loss, in either mode
        {1, 1.0f, 0.0f, 4.375f},
        {0, 100.0f, 60.0f, 0.0f},  // all boiled away: the later figures go negative
    };
    for (const Case& c : cases) {
        state.liveSettings.evaporationAsVolume = c.asVolume;
        WaterUsageRecord record = ExampleBrew();
        record.evaporationRate = c.rate;
        record.boilMinutes = c.minutes;
        Compute(record);
        EXPECT_FLOAT_EQ(results.afterBoil, c.afterBoil) << int(c.asVolume) << " " << c.rate << " " << c.minutes;
        EXPECT_FLOAT_EQ(results.toChillers, c.afterBoil - 0.5f);
    }
    EXPECT_FLOAT_EQ(results.toChillers, -0.5f);
    EXPECT_FLOAT_EQ(results.afterCooling, -0.48f);
}

TEST_F(WaterNeededTest, ExtractRecipeUsesOnlyTheTopUpWaterAndKeepsTheMashFigures)
{
    // An earlier computation leaves its mash figures behind.
    WaterUsageRecord earlier = ExampleBrew();
    Compute(earlier);

    state.recipe.recipeType = kRecipeExtract;
    WaterUsageRecord record = ExampleBrew();
    record.topUpWater = 5.5f;
    record.spargeIntoMash = 9.0f;
    record.grainAbsorption = 8.0f;
    RecordingWindow window;
    Compute(record, 0, &window);

    EXPECT_FLOAT_EQ(results.totalWater, 5.5f);
    EXPECT_FLOAT_EQ(results.intoKettle, 5.5f);
    EXPECT_FLOAT_EQ(results.afterBoil, 4.95f);
    EXPECT_FLOAT_EQ(results.fromMash, 1.125f);
    EXPECT_FLOAT_EQ(results.grainAbsorption, 2.0f);
    EXPECT_FLOAT_EQ(record.spargeIntoMash, 9.0f);
    EXPECT_FLOAT_EQ(record.grainAbsorption, 8.0f);
    for (int32_t id : {kCtrlSpargeIntoMash, kCtrlGrainAbsorption, kCtrlFromMash, kCtrlMashWater, kCtrlMashRatio})
        EXPECT_EQ(window.Text(id), "  0.00") << id;
    EXPECT_EQ(window.Text(kCtrlTotalWater), "5.50");
}

TEST_F(WaterNeededTest, ExtractRecipeForcedThroughTheGrainPath)
{
    state.recipe.recipeType = kRecipeExtract;
    WaterUsageRecord record = ExampleBrew();
    Compute(record, 1);

    EXPECT_FLOAT_EQ(results.totalWater, 7.125f);
    EXPECT_FLOAT_EQ(record.spargeIntoMash, 3.5f);
    EXPECT_FLOAT_EQ(results.intoKettle, 4.375f);
}

TEST_F(WaterNeededTest, WindowShowsEveryFigureInOrderWithItsFormat)
{
    WaterUsageRecord record = ExampleBrew();
    RecordingWindow window;
    Compute(record, 0, &window);

    const std::vector<int32_t> order = {kCtrlSpargeIntoMash, kCtrlGrainAbsorption, kCtrlFromMash, kCtrlMashWater,
                                        kCtrlMashRatio,      kCtrlTotalWater,      kCtrlIntoKettle, kCtrlAfterBoil,
                                        kCtrlToChillers,     kCtrlAfterCooling};
    EXPECT_EQ(window.Ids(), order);
    EXPECT_EQ(window.Text(kCtrlSpargeIntoMash), "  3.50");
    EXPECT_EQ(window.Text(kCtrlGrainAbsorption), "  2.00");
    EXPECT_EQ(window.Text(kCtrlFromMash), "  1.12");
    EXPECT_EQ(window.Text(kCtrlMashWater), "  3.12");
    EXPECT_EQ(window.Text(kCtrlMashRatio), "  1.25");
    EXPECT_EQ(window.Text(kCtrlTotalWater), "7.12");
    EXPECT_EQ(window.Text(kCtrlIntoKettle), "  4.38");
    EXPECT_EQ(window.Text(kCtrlAfterBoil), "  3.94");
    EXPECT_EQ(window.Text(kCtrlToChillers), "  3.44");
    EXPECT_EQ(window.Text(kCtrlAfterCooling), "  3.30");
}

TEST_F(WaterNeededTest, FieldBeingTypedIsNotRewritten)
{
    WaterUsageRecord record = ExampleBrew();
    RecordingWindow typingMash;
    Compute(record, 1, &typingMash, 1, 0, 1);
    EXPECT_EQ(typingMash.Text(kCtrlMashWater), "(not shown)");
    EXPECT_EQ(typingMash.Text(kCtrlMashRatio), "  1.25");

    RecordingWindow typingRatio;
    Compute(record, 1, &typingRatio, 1, 1, 0);
    EXPECT_EQ(typingRatio.Text(kCtrlMashWater), "  3.12");
    EXPECT_EQ(typingRatio.Text(kCtrlMashRatio), "(not shown)");
    EXPECT_EQ(typingRatio.fields.size(), 9u);
}

TEST_F(WaterNeededTest, MetricAndProfessionalDisplayUnits)
{
    WaterUsageRecord record = ExampleBrew();

    RecordingWindow litres;
    Compute(record, 0, &litres, 0);
    EXPECT_EQ(litres.Text(kCtrlTotalWater), "26.97");      // 7.125 gal
    EXPECT_EQ(litres.Text(kCtrlMashWater), " 11.83");      // 3.125 gal
    EXPECT_EQ(litres.Text(kCtrlMashRatio), "  2.61");      // 11.83 L over 4.536 kg
    EXPECT_EQ(litres.Text(kCtrlAfterCooling), " 12.49");   // 3.3 gal

    state.liveSettings.professionalMode = 1;
    RecordingWindow barrels;
    Compute(record, 0, &barrels, 1);
    EXPECT_EQ(barrels.Text(kCtrlTotalWater), "0.23");
    EXPECT_EQ(barrels.Text(kCtrlMashRatio), "  1.25");  // the stored ratio, unconverted

    RecordingWindow hectolitres;
    Compute(record, 0, &hectolitres, 0);
    EXPECT_EQ(hectolitres.Text(kCtrlTotalWater), "0.27");
    EXPECT_EQ(hectolitres.Text(kCtrlMashRatio), "  2.61");
}

TEST_F(WaterNeededTest, MetricRatioWithoutGrainIsZero)
{
    for (float grain : {0.0f, -0.0f, std::numeric_limits<float>::denorm_min()}) {
        WaterUsageRecord record = ExampleBrew();
        record.grainWeight = grain;
        RecordingWindow window;
        Compute(record, 0, &window, 0);
        EXPECT_EQ(window.Text(kCtrlMashRatio), "  0.00") << grain;
    }
}

TEST_F(WaterNeededTest, ReceiversAreToldAfterEveryComputation)
{
    WaterUsageRecord record = ExampleBrew();
    const std::vector<int32_t> once = {7000, 7002, 7004};

    Compute(record);
    EXPECT_EQ(receivers.notices, once);

    receivers.notices.clear();
    state.recipe.recipeType = kRecipeExtract;
    RecordingWindow window;
    Compute(record, 0, &window);
    EXPECT_EQ(receivers.notices, once);

    // Without receivers there is no one to tell, and nothing else changes.
    const WaterNeededResults before = results;
    ComputeWaterNeeded(Parts(), nullptr, record, 1, 0, 0, 0, nullptr);
    EXPECT_FLOAT_EQ(results.totalWater, before.totalWater);
}

// Where the water runs out before the fermenter, the sentence names the
// stage it runs out at, in the order the water passes them: the grain, the
// lauter tun (after the top-up, which goes into the kettle), the boil, the
// equipment. A stage that a later water makes up for is not blamed. A sparge
// deadspace larger than the sparge is blamed only where its excess alone
// empties the kettle; otherwise the sparge counts as giving nothing. Worked by hand from the example brew (sparge 4 less 0.5 of
// deadspace, 3.125 of mash water, 10 lb of grain holding 0.2 gal each, 0.25
// lost in the lauter tun, a 60-minute boil at 10 % an hour, 0.5 left in the
// kettle), gallons throughout.
TEST_F(WaterNeededTest, TheShortfallSentenceNamesTheStageThatRunsDry)
{
    const std::string sparge = testing::kSpargeShortfall;
    const std::string grain = testing::kGrainShortfall;
    const std::string lauter = testing::kLauterShortfall;
    const std::string boil = testing::kBoilShortfall;
    const std::string losses = testing::kLossesShortfall;
    struct Case {
        const char* what;
        void (*brew)(WaterUsageRecord&);
        std::string sentence;  // empty: wort reaches the fermenter
        uint8_t recipeType = kRecipeAllGrain;
        uint8_t evaporationAsVolume = 0;
    };
    const Case cases[] = {
        // 0.99 + 3.50 - 2.20 = 2.29 leaves the mash; 2.29 - 40 into the kettle.
        {"a thin mash the sparge makes up for, then a lauter tun that keeps 40",
         [](WaterUsageRecord& r) {
             r.spargeAmount = 3.75f;
             r.spargeDeadspace = 0.25f;
             r.grainWeight = 11.0f;
             r.mashWater = 0.99f;
             r.lauterLosses = 40.0f;
         },
         lauter},
        // 2.29 - 0.25 = 2.04 into the kettle, 1.836 after the boil, 1.336 to the chillers.
        {"a thin mash the sparge makes up for",
         [](WaterUsageRecord& r) {
             r.spargeAmount = 3.75f;
             r.spargeDeadspace = 0.25f;
             r.grainWeight = 11.0f;
             r.mashWater = 0.99f;
         },
         ""},
        // 0.99 + 0.75 = 1.74 reaches 2.20 of absorption.
        {"grain over mash and sparge",
         [](WaterUsageRecord& r) {
             r.spargeAmount = 1.0f;
             r.spargeDeadspace = 0.25f;
             r.grainWeight = 11.0f;
             r.mashWater = 0.99f;
         },
         grain},
        // 2 + 0 - 2 = 0 leaves the mash; 0 - 0.25 into the kettle.
        {"grain that takes all the mash, and no more",
         [](WaterUsageRecord& r) {
             r.spargeAmount = 0.5f;
             r.mashWater = 2.0f;
         },
         lauter},
        // 0 - 1.5 = -1.5 from the sparge; 3 - 2 = 1 from the mash; -0.5 into the kettle.
        {"a sparge deadspace over the sparge, nothing lost in the lauter tun",
         [](WaterUsageRecord& r) {
             r.spargeAmount = 0.0f;
             r.spargeDeadspace = 1.5f;
             r.mashWater = 3.0f;
             r.lauterLosses = 0.0f;
         },
         sparge},
        // 1 - 3 = -2 from the sparge; 1.125 from the mash; -1.125 into the kettle, where the
        // mash alone would bring 1.125 - 0.25 = 0.875.
        {"a sparge deadspace of 3 over a sparge of 1",
         [](WaterUsageRecord& r) {
             r.spargeAmount = 1.0f;
             r.spargeDeadspace = 3.0f;
         },
         sparge},
        // 2.25 - 2 = 0.25 from the mash, all of it kept in the lauter tun: the kettle is
        // short by exactly the deadspace's 0.5.
        {"a sparge deadspace whose excess is all the kettle lacks",
         [](WaterUsageRecord& r) {
             r.spargeAmount = 0.0f;
             r.mashWater = 2.25f;
         },
         sparge},
        // 5 - 2 = 3 from the mash; 3 - 0.5 - 6 = -3.5 into the kettle, and still 3 - 6 = -3
        // with no deadspace.
        {"no sparge, its deadspace, and a lauter tun that keeps more than the mash gives",
         [](WaterUsageRecord& r) {
             r.spargeAmount = 0.0f;
             r.mashWater = 5.0f;
             r.lauterLosses = 6.0f;
         },
         lauter},
        // 2.25 - 2 = 0.25 from the mash, less than the deadspace's 0.5 excess; 0.25 - 0.5 - 1
        // = -1.25 into the kettle, short by more than that excess. The sparge gives 0, not
        // -0.5: 0.25 + 0 is left after the grain, so the lauter tun runs dry.
        {"no sparge, its deadspace over what leaves the mash, and a lauter tun that keeps 1",
         [](WaterUsageRecord& r) {
             r.spargeAmount = 0.0f;
             r.mashWater = 2.25f;
             r.lauterLosses = 1.0f;
         },
         lauter},
        // 1.5 - 2 = -0.5 from the mash; -0.5 - 0.5 - 0.25 = -1.25 into the kettle, and still
        // -0.75 with no deadspace.
        {"no sparge, its deadspace, and grain that absorbs more than the mash",
         [](WaterUsageRecord& r) {
             r.spargeAmount = 0.0f;
             r.mashWater = 1.5f;
         },
         grain},
        // 1.125 + 3.5 - 5 + 1 = 0.625 into the kettle, 0.5625 after the boil, 0.0625 to the chillers.
        {"a top-up that makes up for the lauter tun",
         [](WaterUsageRecord& r) {
             r.lauterLosses = 5.0f;
             r.topUpWater = 1.0f;
         },
         ""},
        // 4.375 into the kettle, 4.8125 boiled off: 0.4375 short.
        {"a boil dry by less than a gallon, percent an hour",
         [](WaterUsageRecord& r) { r.evaporationRate = 110.0f; }, boil},
        // 4.375 - 4.5: 0.125 short.
        {"a boil dry by less than a gallon, gallons an hour",
         [](WaterUsageRecord& r) { r.evaporationRate = 4.5f; }, boil, kRecipeAllGrain, 1},
        // 3.9375 after the boil, 4 left in the kettle.
        {"a kettle that keeps a sixteenth of a gallon too much",
         [](WaterUsageRecord& r) { r.kettleDeadspace = 4.0f; }, losses},
        // Only the top-up reaches the kettle: 0.5, 0.45 after the boil, 0.5 kept;
        // the mash that would run dry is not used.
        {"an extract brew",
         [](WaterUsageRecord& r) {
             r.topUpWater = 0.5f;
             r.mashWater = 0.0f;
         },
         losses, kRecipeExtract},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.recipe.recipeType = c.recipeType;
        state.liveSettings.evaporationAsVolume = c.evaporationAsVolume;
        WaterUsageRecord record = ExampleBrew();
        c.brew(record);
        Compute(record);
        const char* sentence = WaterShortfallText(results, c.recipeType != kRecipeExtract);
        EXPECT_EQ(sentence != nullptr ? std::string(sentence) : std::string(), c.sentence);
    }
}

// --- WATER_USAGE.DAT ----------------------------------------------------------

class WaterUsageFileTest : public ::testing::Test {
protected:
    WaterUsageFileTest() { state.programFolder = folder.Path() + "/"; }

    std::string Path() const { return folder.File(kWaterUsageFileName); }
    void Put(const std::vector<uint8_t>& bytes) { ASSERT_TRUE(WriteFileSafely(Path(), bytes)); }

    TempFolder folder;
    ProgramState state;
};

TEST_F(WaterUsageFileTest, RecordIsFifteenFloatsInFileOrder)
{
    WaterUsageRecord r;
    float* fields[] = {&r.spargeAmount,   &r.spargeDeadspace, &r.spargeIntoMash, &r.grainWeight,
                       &r.mashWater,      &r.mashRatio,       &r.grainAbsorption, &r.topUpWater,
                       &r.lauterLosses,   &r.boilMinutes,     &r.evaporationRate, &r.kettleDeadspace,
                       &r.hopbackLoss,    &r.chillerLoss,     &r.otherLoss};
    ByteLayout expected(kWaterUsageSize);
    for (std::size_t i = 0; i < 15; ++i) {
        *fields[i] = 1.5f + static_cast<float>(i);
        expected.F32(4 * i, 1.5f + static_cast<float>(i));
    }
    EXPECT_EQ(EncodeWaterUsage(r), expected.Bytes());
}

TEST_F(WaterUsageFileTest, SaveThenLoadRestoresTheRecordBitForBit)
{
    WaterUsageRecord r = ExampleBrew();
    r.otherLoss = std::bit_cast<float>(0x7FC12345u);  // a NaN with a payload
    r.chillerLoss = -0.0f;
    r.hopbackLoss = std::numeric_limits<float>::denorm_min();
    state.defaultWaterUsage = r;
    ASSERT_TRUE(SaveWaterUsage(state.programFolder, state.defaultWaterUsage));

    ProgramState fresh;
    fresh.programFolder = state.programFolder;
    LoadWaterUsage(fresh.programFolder, fresh.defaultWaterUsage);
    EXPECT_EQ(EncodeWaterUsage(fresh.defaultWaterUsage), EncodeWaterUsage(r));
    EXPECT_EQ(ReadWholeFile(Path()), EncodeWaterUsage(r));
}

TEST_F(WaterUsageFileTest, MissingFileLeavesTheRecordAsItWas)
{
    LoadWaterUsage(state.programFolder, state.defaultWaterUsage);
    EXPECT_EQ(EncodeWaterUsage(state.defaultWaterUsage), std::vector<uint8_t>(kWaterUsageSize, 0));

    state.defaultWaterUsage = ExampleBrew();
    LoadWaterUsage(state.programFolder, state.defaultWaterUsage);
    EXPECT_EQ(EncodeWaterUsage(state.defaultWaterUsage), EncodeWaterUsage(ExampleBrew()));
    EXPECT_FALSE(FileExists(Path()));
}

TEST_F(WaterUsageFileTest, ShortFileFillsOnlyTheBytesItHoldsAndALongOneGivesItsFirstSixty)
{
    WaterUsageRecord stored;
    stored.spargeAmount = 6.0f;
    stored.spargeDeadspace = 0.75f;
    stored.otherLoss = 0.1f;
    const std::vector<uint8_t> image = EncodeWaterUsage(stored);

    // Two whole floats and half of the third.
    Put(testing::Prefix(image, 10));
    state.defaultWaterUsage = ExampleBrew();
    LoadWaterUsage(state.programFolder, state.defaultWaterUsage);
    std::vector<uint8_t> expected = EncodeWaterUsage(ExampleBrew());
    std::copy(image.begin(), image.begin() + 10, expected.begin());
    EXPECT_EQ(EncodeWaterUsage(state.defaultWaterUsage), expected);
    EXPECT_FLOAT_EQ(state.defaultWaterUsage.spargeDeadspace, 0.75f);
    EXPECT_FLOAT_EQ(state.defaultWaterUsage.mashWater, 3.125f);

    std::vector<uint8_t> longer = image;
    longer.resize(200, 0xAB);
    Put(longer);
    LoadWaterUsage(state.programFolder, state.defaultWaterUsage);
    EXPECT_EQ(EncodeWaterUsage(state.defaultWaterUsage), image);

    Put({});
    state.defaultWaterUsage = ExampleBrew();
    LoadWaterUsage(state.programFolder, state.defaultWaterUsage);
    EXPECT_EQ(EncodeWaterUsage(state.defaultWaterUsage), EncodeWaterUsage(ExampleBrew()));
}

TEST_F(WaterUsageFileTest, ReadOnlyFileStillLoads)
{
    state.defaultWaterUsage = ExampleBrew();
    ASSERT_TRUE(SaveWaterUsage(state.programFolder, state.defaultWaterUsage));
    ASSERT_EQ(::chmod(Path().c_str(), 0444), 0);

    ProgramState fresh;
    fresh.programFolder = state.programFolder;
    LoadWaterUsage(fresh.programFolder, fresh.defaultWaterUsage);
    EXPECT_FLOAT_EQ(fresh.defaultWaterUsage.mashWater, 3.125f);
}

TEST_F(WaterUsageFileTest, FailedSaveIsReported)
{
    state.programFolder = folder.Path() + "/no such folder/";
    state.defaultWaterUsage = ExampleBrew();
    EXPECT_FALSE(SaveWaterUsage(state.programFolder, state.defaultWaterUsage));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
