/*
 * Unit tests pin down the simple mash arithmetic with no window involved. They cover how
 * RecalcSimpleMashInfusions decides which of the four infusion spikes exist and how many quarts
 * each adds, the mash volume it reports for a recipe or a session, the rest the strike water must
 * reach, and how the working copy loads from and commits to its record. They also check which rest
 * and spike controls are enabled. Each spike is worked from the mash water the earlier spikes
 * left, so the expected numbers chain one into the next. ExampleState and Spikes build the inputs,
 * and RecipeMashOwner and CountingSessionOwner stand for the two kinds of owner.
 */
#include "mash/simple_mash.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "mash/mash_arithmetic.h"
#include "mash/mash_test_support.h"
#include "model/current_recipe.h"
#include "model/settings.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::CountingSessionOwner;
using testing::MashSettings;

// The worked example: a multi-step mash of 10 lb in 10 qt with an acid rest
// at 104 F and a protein rest at 122 F, saccharification at 152 F.
MashState ExampleState()
{
    // Intermediate and mash-out rests stay out of use here, so in multi-step the third spike
    // starts from the protein rest.
    MashState state;
    SimpleMashSchedule& s = state.simpleMashWorkingCopy;
    s.mashType = SimpleMashType::MultiStep;
    s.acidRest = {104, 15};
    s.proteinRest = {122, 20};
    s.saccharificationRest = {152, 60};
    return state;
}

SimpleMashInfusionSpikes Spikes(std::array<int32_t, 4> temperatures, uint8_t on = 1)
{
    // Only the on flag and the water temperatures are set; tests that check whether stale amounts
    // are cleared or kept fill spikeQuarts afterwards.
    SimpleMashInfusionSpikes spikes;
    spikes.spikesOn = on;
    spikes.spikeTemperatureF = temperatures;
    return spikes;
}

TEST(RecalcSimpleMashInfusions, EachSpikeStartsFromTheLastRestInUse)
{
    MashState state = ExampleState();
    SimpleMashInfusionSpikes spikes = Spikes({200, 0, 200, 0});
    // Non-zero presets show that spikes with no water temperature come back as 0 rather than
    // keeping 9.
    spikes.spikeQuarts = {9, 9, 9, 9};
    // The two floats are the dough-in water in quarts and then the grain in pounds, as the
    // grainless call further down shows.
    const SimpleMashInfusionResult result =
        RecalcSimpleMashInfusions(state, spikes, SimpleMashType::MultiStep, 10.0f, 10.0f,
                                  MashSettings(), RecipeMashOwner());

    // 18 x (2 + 10) / 78; then from the protein rest, the intermediate being
    // out of use, in the water the first spike added: 30 x (2 + 12.77) / 48.
    EXPECT_NEAR(spikes.spikeQuarts[0], 2.76923f, 1e-5);
    EXPECT_EQ(spikes.spikeQuarts[1], 0.0f);
    EXPECT_NEAR(spikes.spikeQuarts[2], 9.23077f, 1e-5);
    // The third spike equals InfusionAmount on 10 lb and the 12.77 qt the first spike left,
    // raising 122 F to 152 F with 200 F water, bit for bit.
    EXPECT_EQ(spikes.spikeQuarts[2], InfusionAmount(10.0f, 10.0f + spikes.spikeQuarts[0], 122, 152, 200));
    EXPECT_EQ(spikes.spikeQuarts[3], 0.0f);
    EXPECT_NEAR(result.addedQuarts, 12.0f, 1e-5);
    // 10 qt of dough-in water plus the 2.77 and 9.23 qt added.
    EXPECT_NEAR(result.mashWaterQuarts, 22.0f, 1e-5);
    // The recipe's volume is that of the dough-in water: (10 + 3.2) / 4.
    EXPECT_FLOAT_EQ(result.mashVolumeGallons, 3.3f);
    // The reported volume is also stored in the state as lastMashVolume.
    EXPECT_EQ(state.lastMashVolume, result.mashVolumeGallons);
}

TEST(RecalcSimpleMashInfusions, WhichSpikesExist)
{
    const LiveSettings live = MashSettings();
    const SimpleMashRest off{};
    struct Case {
        const char* what;
        SimpleMashRest acid, protein, intermediate, sacch, mashOut;
        std::array<int32_t, 4> temperatures;
        std::array<bool, 4> computed;
    };
    // A spike is computed only when its water temperature is set, the rest it heats is in use
    // (temperature and minutes both non-zero) and an earlier rest is in use; otherwise the 7 qt
    // preset must come back as 0.
    const Case cases[] = {
        {"every rest", {104, 15}, {122, 20}, {140, 15}, {152, 60}, {168, 10}, {200, 200, 200, 200},
         {true, true, true, true}},
        {"no water temperature", {104, 15}, {122, 20}, {140, 15}, {152, 60}, {168, 10}, {0, 200, 0, 200},
         {false, true, false, true}},
        // Acid and protein not both in use: spike 2 alone, from the protein rest.
        {"spike 2 only", off, {122, 20}, {140, 15}, off, off, {200, 200, 200, 200}, {false, true, false, false}},
        {"a rest with minutes but no temperature is not in use", {104, 15}, {0, 20}, off, {152, 60}, off,
         {200, 200, 200, 200}, {false, false, true, false}},
        {"nothing before saccharification", off, off, off, {152, 60}, {168, 10}, {200, 200, 200, 200},
         {false, false, false, true}},
        {"saccharification alone", off, off, off, {152, 60}, off, {200, 200, 200, 200},
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        MashState state;
        SimpleMashSchedule& s = state.simpleMashWorkingCopy;
        s.acidRest = c.acid;
        s.proteinRest = c.protein;
        s.intermediateRest = c.intermediate;
        s.saccharificationRest = c.sacch;
        s.mashOut = c.mashOut;
        SimpleMashInfusionSpikes spikes = Spikes(c.temperatures);
        spikes.spikeQuarts = {7, 7, 7, 7};
        const SimpleMashInfusionResult result =
            RecalcSimpleMashInfusions(state, spikes, SimpleMashType::MultiStep, 10.0f, 10.0f, live, RecipeMashOwner());
        float water = 10.0f;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(spikes.spikeQuarts[i] > 0.0f, c.computed[i]) << c.what << " spike " << i + 1;
            water += spikes.spikeQuarts[i];
        }
        // The mash water is the 10 qt dough-in plus every computed amount, so an uncomputed spike
        // must add nothing.
        EXPECT_EQ(result.mashWaterQuarts, water) << c.what;
    }

    // Spike 2 from the protein rest: 18 x 12 / 60.
    MashState state;
    state.simpleMashWorkingCopy.proteinRest = {122, 20};
    state.simpleMashWorkingCopy.intermediateRest = {140, 15};
    SimpleMashInfusionSpikes spikes = Spikes({0, 200, 0, 0});
    const SimpleMashInfusionResult result =
        RecalcSimpleMashInfusions(state, spikes, SimpleMashType::MultiStep, 10.0f, 10.0f, live, RecipeMashOwner());
    EXPECT_FLOAT_EQ(spikes.spikeQuarts[1], 3.6f);
    EXPECT_EQ(result.mashWaterQuarts, 10.0f + spikes.spikeQuarts[1]);
}

TEST(RecalcSimpleMashInfusions, WaterNotHotterThanTheRestAddsNothing)
{
    // 122 is exactly the protein rest the first spike heats to, where the divisor (spike minus
    // rest) would be zero; 110 and 1 lie below it, where the amount would turn negative; each must
    // give 0.
    for (const int32_t spike : {122, 110, 1}) {
        MashState state = ExampleState();
        SimpleMashInfusionSpikes spikes = Spikes({spike, 0, 0, 0});
        RecalcSimpleMashInfusions(state, spikes, SimpleMashType::MultiStep, 10.0f, 10.0f,
                                  MashSettings(), RecipeMashOwner());
        EXPECT_EQ(spikes.spikeQuarts[0], 0.0f) << spike;
    }
}

TEST(RecalcSimpleMashInfusions, SingleStepHasOnlyTheMashOutSpike)
{
    MashState state = ExampleState();
    state.simpleMashWorkingCopy.mashType = SimpleMashType::SingleStep;
    state.simpleMashWorkingCopy.mashOut = {168, 10};
    SimpleMashInfusionSpikes spikes = Spikes({200, 200, 200, 200});
    // Presets show that single step writes only the fourth spike and keeps the other three, unlike
    // multi-step, which zeroes the spikes it does not compute.
    spikes.spikeQuarts = {1.5f, 2.5f, 3.5f, 9.0f};
    const SimpleMashInfusionResult result =
        RecalcSimpleMashInfusions(state, spikes, SimpleMashType::SingleStep, 10.0f, 10.0f,
                                  MashSettings(), RecipeMashOwner());

    // From saccharification in the dough-in water alone: 16 x 12 / 32.
    EXPECT_EQ(spikes.spikeQuarts[3], 6.0f);
    EXPECT_EQ(spikes.spikeQuarts[0], 1.5f);  // left as they were
    EXPECT_EQ(spikes.spikeQuarts[1], 2.5f);
    EXPECT_EQ(spikes.spikeQuarts[2], 3.5f);
    EXPECT_EQ(result.addedQuarts, 6.0f);
    // Only the fourth spike counts toward the water, 10 + 6, whatever the first three still hold.
    EXPECT_EQ(result.mashWaterQuarts, 16.0f);

    // Without mash-out, or without its water temperature, no spike.
    state.simpleMashWorkingCopy.mashOut = {168, 0};
    RecalcSimpleMashInfusions(state, spikes, SimpleMashType::SingleStep, 10.0f, 10.0f,
                              MashSettings(), RecipeMashOwner());
    EXPECT_EQ(spikes.spikeQuarts[3], 0.0f);
    state.simpleMashWorkingCopy.mashOut = {168, 10};
    spikes.spikeTemperatureF[3] = 0;
    RecalcSimpleMashInfusions(state, spikes, SimpleMashType::SingleStep, 10.0f, 10.0f,
                              MashSettings(), RecipeMashOwner());
    EXPECT_EQ(spikes.spikeQuarts[3], 0.0f);
}

TEST(RecalcSimpleMashInfusions, TheVolumeFollowsTheOwnerAndTheHeating)
{
    const LiveSettings live = MashSettings();
    struct Case {
        const char* what;
        uint8_t ownerIsRecipe, spikesOn;
        float volume;
        int sessionCalls;
    };
    // A recipe's volume uses the dough-in water even with spikes on; a session's uses the water
    // after the spikes only while spikesOn is set; the session owner is called once per
    // recalculation and the recipe path never calls it.
    const Case cases[] = {
        {"recipe: the dough-in water", 1, 1, (10.0f + 3.2f) / 4, 0},
        {"session heated by infusion: the water after the spikes", 0, 1, (22.0f + 3.2f) / 4, 1},
        {"session heated directly: the dough-in water", 0, 0, (10.0f + 3.2f) / 4, 1},
    };
    for (const Case& c : cases) {
        MashState state = ExampleState();
        CountingSessionOwner session;
        MashOwner& owner = c.ownerIsRecipe != 0 ? RecipeMashOwner() : session;
        SimpleMashInfusionSpikes spikes = Spikes({200, 0, 200, 0}, c.spikesOn);
        const SimpleMashInfusionResult result =
            RecalcSimpleMashInfusions(state, spikes, SimpleMashType::MultiStep, 10.0f, 10.0f, live, owner);
        EXPECT_NEAR(result.mashVolumeGallons, c.volume, 1e-5) << c.what;
        EXPECT_EQ(state.lastMashVolume, result.mashVolumeGallons) << c.what;
        EXPECT_EQ(session.calls, c.sessionCalls) << c.what;
        EXPECT_NEAR(spikes.spikeQuarts[2], 9.23077f, 1e-5) << c.what;  // computed whether on or not
    }

    // No grain: the amounts heat the water alone and there is no volume.
    MashState state = ExampleState();
    // A stale 4 gallons shows that a grainless mash clears lastMashVolume instead of keeping it.
    state.lastMashVolume = 4.0f;
    SimpleMashInfusionSpikes spikes = Spikes({200, 0, 0, 0});
    const SimpleMashInfusionResult result =
        RecalcSimpleMashInfusions(state, spikes, SimpleMashType::MultiStep, 10.0f, 0.0f, live, RecipeMashOwner());
    // With 0 lb the grain term drops out: 18 x 10 / 78 = 2.31 qt.
    EXPECT_FLOAT_EQ(spikes.spikeQuarts[0], 18.0f * 10 / 78);
    EXPECT_EQ(result.mashVolumeGallons, 0.0f);
    EXPECT_EQ(state.lastMashVolume, 0.0f);
}

TEST(FirstSimpleMashRestTemp, TheRestTheDoughInWaterMustReach)
{
    SimpleMashSchedule s;
    s.mashType = SimpleMashType::MultiStep;
    s.doughIn = {100, 10};  // never considered
    // With no rest in use the first rest defaults to 155 F.
    EXPECT_EQ(FirstSimpleMashRestTemp(s), 155.0f);
    // Zero minutes keeps the acid rest out of use despite its temperature, so the protein rest
    // comes first.
    s.acidRest = {95, 0};
    s.proteinRest = {122, 20};
    EXPECT_EQ(FirstSimpleMashRestTemp(s), 122.0f);
    s.saccharificationRest = {152, 60};
    // The earliest rest in use wins, so adding the later saccharification rest changes nothing.
    EXPECT_EQ(FirstSimpleMashRestTemp(s), 122.0f);
    s.mashType = SimpleMashType::SingleStep;  // the optional rests do not count
    EXPECT_EQ(FirstSimpleMashRestTemp(s), 152.0f);
    // Partial mash counts the optional rests as multi-step does: with protein cleared and acid
    // still at 0 minutes, the intermediate rest at 140 F is first.
    s.mashType = SimpleMashType::PartialMash;
    s.proteinRest = {};
    s.intermediateRest = {140, 10};
    EXPECT_EQ(FirstSimpleMashRestTemp(s), 140.0f);
}

TEST(SimpleMashWorkingCopy, LoadsAndCommitsWithTheSharedDoughInWater)
{
    SimpleMashRecord record;
    record.mashType = SimpleMashType::MultiStep;
    record.proteinRest = {122, 20};
    record.sparge = {170, 45};
    record.doughInWater = 12.5f;
    // A non-zero reserved byte checks that loading copies the whole record into the working copy,
    // not only the rests.
    record.reserved = 0xA5;
    MashState state;
    RecipeMash mash;
    LoadSimpleMashWorkingCopy(record, state, mash);
    EXPECT_EQ(state.simpleMashWorkingCopy.proteinRest.temperatureF, 122);
    EXPECT_EQ(state.simpleMashWorkingCopy.reserved, 0xA5);
    EXPECT_EQ(mash.doughInWater, 12.5f);
    // Gallons are derived on load as quarts / 4: 12.5 / 4 = 3.125.
    EXPECT_EQ(mash.doughInGallons, 3.125f);

    // The step mash's editor changes the water; the commit carries it over.
    mash.doughInWater = 14.0f;
    state.simpleMashWorkingCopy.saccharificationRest = {152, 60};
    SimpleMashRecord committed;
    // The commit takes the rests from the working copy and the dough-in water from the RecipeMash,
    // so the record gets 14 qt, not the 12.5 it loaded.
    CommitSimpleMashWorkingCopy(state, mash, committed);
    SimpleMashRecord expected = record;
    expected.saccharificationRest = {152, 60};
    expected.doughInWater = 14.0f;
    EXPECT_TRUE(SimpleMashRecordsEqual(committed, expected));
}

TEST(SimpleMashControls, RestsAndSpikesEnabled)
{
    SimpleMashInfusionSpikes on = Spikes({0, 0, 0, 0}, 1);
    SimpleMashInfusionSpikes off = Spikes({0, 0, 0, 0}, 0);

    // With false the optional rests are disabled, and with spikes on only the fourth spike and the
    // totals stay enabled.
    SimpleMashRestControls c = EnableSimpleMashRestControls(false, on);
    EXPECT_FALSE(c.optionalRests);
    EXPECT_EQ(c.spikes, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_TRUE(c.spikeTotals);
    c = EnableSimpleMashRestControls(true, on);
    EXPECT_TRUE(c.optionalRests);
    EXPECT_EQ(c.spikes, (std::array<bool, 4>{true, true, true, true}));
    // With spikes off, every spike and the totals are disabled even when the optional rests are
    // enabled.
    c = EnableSimpleMashRestControls(true, off);
    EXPECT_TRUE(c.optionalRests);
    EXPECT_EQ(c.spikes, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(c.spikeTotals);

    using Enabled = std::array<std::optional<bool>, 4>;
    SimpleMashSchedule s;
    s.mashType = SimpleMashType::MultiStep;
    s.proteinRest = {122, 20};
    s.intermediateRest = {140, 15};
    s.mashOut = {168, 10};
    // Spike 2 (protein to intermediate) and spike 4 (mash-out in use) are enabled; spikes 1 and 3
    // are disabled because neither acid nor saccharification is in use.
    EXPECT_EQ(EnableInfusionSpikeControls(s, on), (Enabled{false, true, false, true}));
    // nullopt leaves a control as it is, so with spikes off no spike control is touched.
    EXPECT_EQ(EnableInfusionSpikeControls(s, off), Enabled{});  // nothing changes
    s.mashType = SimpleMashType::SingleStep;
    // Single step touches only the fourth spike, and enables it only once saccharification is in
    // use.
    EXPECT_EQ(EnableInfusionSpikeControls(s, on), (Enabled{std::nullopt, std::nullopt, std::nullopt, false}));
    s.saccharificationRest = {152, 60};
    EXPECT_EQ(EnableInfusionSpikeControls(s, on), (Enabled{std::nullopt, std::nullopt, std::nullopt, true}));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
