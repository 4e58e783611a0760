/*
 * These tests pin the byte layout of three mash records: the 62-byte simple record, the 292-byte
 * step record and the 14867-byte stored part of a recipe mash with its fifty step slots. Each
 * record is decoded from a ByteReader and written back through EncodeToBytes with its encoder. The
 * expected bytes are built by hand with ByteLayout, so a moved or resized field fails at its
 * offset. The later tests check that ResetRecipeMash restores defaults, that SumRecipeMashInfusion
 * adds only the infusion steps in use, and the rule behind SimpleMashRestInUse.
 */
#include "model/mash_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mash/step_mash.h"
#include "support/byte_layout.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::EncodeToBytes;
using testing::PatternBytes;
using testing::Prefix;
using testing::TextField;

// ---- Layouts --------------------------------------------------------------

TEST(SimpleMashRecordLayout, FieldsSitAtTheirOffsets)
{
    // Each rest is two 32-bit integers, written in the order given in braces, so the seven rests
    // fill offsets 1 through 56.
    SimpleMashRecord m;
    m.mashType = SimpleMashType::MultiStep;
    m.doughIn = {100, 5};
    m.acidRest = {95, 10};
    m.proteinRest = {122, 20};
    m.intermediateRest = {140, 15};
    m.saccharificationRest = {152, 60};
    m.mashOut = {168, 10};
    m.sparge = {170, 45};
    m.doughInWater = 12.5f;
    m.reserved = 0xA5;

    // The size is 1 type byte, plus 7 rests × 2 × 4 bytes (56), plus a 4-byte float and 1 reserved
    // byte, which makes 62.
    ByteLayout want(62);
    // MultiStep encodes as byte 3. There is no padding after it, so the first rest starts at
    // offset 1 and every later integer sits unaligned.
    want.U8(0, 3).I32(1, 100).I32(5, 5).I32(9, 95).I32(13, 10).I32(17, 122).I32(21, 20);
    want.I32(25, 140).I32(29, 15).I32(33, 152).I32(37, 60).I32(41, 168).I32(45, 10);
    want.I32(49, 170).I32(53, 45).F32(57, 12.5f).U8(61, 0xA5);
    EXPECT_EQ(EncodeToBytes(m, EncodeSimpleMashRecord), want.Bytes());
}

TEST(MashStepRecordLayout, FieldsSitAtTheirOffsets)
{
    MashStepRecord s;
    // The name is built with the same text and character in the record and in the expected layout,
    // so all 255 name bytes are compared, not just the part up to the terminator.
    s.name = TextField<255>("Protein Rest", 'p');
    // kMashHeatDecoction is the byte 2 at offset 255, the same heat type that counts as no
    // infusion in the SumRecipeMashInfusion cases.
    s.heatType = kMashHeatDecoction;
    s.startTemp = 122;
    s.stopTemp = 120;
    s.heatTemp = 212;
    s.restMinutes = 20;
    s.stepMinutes = 8;
    s.ratio = 1.25f;
    s.amount = 4.5f;
    s.rampColour = 0x010000FF;  // the fourth byte travels too
    // The default rest colour is written as the 32-bit value 65535 at offset 288.
    s.restColour = kDefaultMashRestColour;

    // The size is 255 name bytes, plus 1 heat byte, five 32-bit integers (20), two floats (8) and
    // two colours (8), which makes 292.
    ByteLayout want(292);
    want.Text(0, 255, "Protein Rest", 'p').U8(255, 2).I32(256, 122).I32(260, 120).I32(264, 212);
    want.I32(268, 20).I32(272, 8).F32(276, 1.25f).F32(280, 4.5f).U32(284, 0x010000FF).U32(288, 65535);
    EXPECT_EQ(EncodeToBytes(s, EncodeMashStepRecord), want.Bytes());
}

TEST(RecipeMashLayout, StoredFieldsInFileOrder)
{
    // The stored size is 3 × 4 header bytes, plus 50 slots × 292 (14600), plus a 255-byte name.
    // The name starts at 12 + 14600 = 14612, and the total is 14867.
    RecipeMash m;
    m.stepCount = 2;
    m.grainTemp = 68;
    m.thermalMass = 0.5f;
    m.steps[0].amount = 12.0f;
    m.steps[49].restColour = 0xABCDEF;
    m.name = TextField<255>("Two step", 'q');
    m.doughInWater = 99.0f;  // not stored
    // doughInGallons is also absent from the expected bytes; only the header, the slots and the
    // name are written.
    m.doughInGallons = 24.75f;

    const auto bytes = EncodeToBytes(m, EncodeRecipeMash);
    ASSERT_EQ(bytes.size(), 14867u);
    ByteLayout want(14867);
    want.I32(0, 2).I32(4, 68).F32(8, 0.5f);
    // All 50 slots are written whatever stepCount says, so slot 49's colour must appear at 12 +
    // 292 × 49.
    for (std::size_t i = 0; i < 50; ++i)
        want.Raw(12 + 292 * i, EncodeToBytes(m.steps[i], EncodeMashStepRecord));
    want.Text(14612, 255, "Two step", 'q');
    EXPECT_EQ(bytes, want.Bytes());
    EXPECT_EQ(bytes[12 + 280 + 3], 0x41);  // 12.0f = 00 00 40 41 in the first slot's amount
}

// ---- Round trips --------------------------------------------------------

TEST(MashRecordCodecs, AnyBytesRoundTripExactly)
{
    // The input is five bytes longer than the largest record, so each decoder has to stop at its
    // own size rather than at the end of the input.
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        const auto input = PatternBytes(kRecipeMashStoredSize + 5, seed);
        {
            ByteReader r(input);
            const SimpleMashRecord m = DecodeSimpleMashRecord(r);
            EXPECT_EQ(r.Offset(), kSimpleMashRecordSize);
            // Any pattern must come back unchanged, including the mash type and reserved bytes, so
            // neither is checked or normalised on the way through.
            EXPECT_EQ(EncodeToBytes(m, EncodeSimpleMashRecord), Prefix(input, kSimpleMashRecordSize));
        }
        {
            ByteReader r(input);
            const MashStepRecord s = DecodeMashStepRecord(r);
            EXPECT_EQ(r.Offset(), kMashStepRecordSize);
            EXPECT_EQ(EncodeToBytes(s, EncodeMashStepRecord), Prefix(input, kMashStepRecordSize));
        }
        {
            // Unused slots and whatever step count the file holds come back too.
            ByteReader r(input);
            RecipeMash m;
            DecodeRecipeMash(r, m);
            EXPECT_EQ(r.Offset(), kRecipeMashStoredSize);
            EXPECT_EQ(EncodeToBytes(m, EncodeRecipeMash), Prefix(input, kRecipeMashStoredSize));
        }
    }
    // Default-constructed records encode to all zero bytes.
    EXPECT_EQ(EncodeToBytes(SimpleMashRecord{}, EncodeSimpleMashRecord), std::vector<uint8_t>(62, 0));
    EXPECT_EQ(EncodeToBytes(MashStepRecord{}, EncodeMashStepRecord), std::vector<uint8_t>(292, 0));
}

// DecodeRecipeMash fills a caller-owned RecipeMash and overwrites only the stored fields, so the
// target's own water values must survive the decode.
TEST(MashRecordCodecs, DecodingRecipeMashKeepsTheUnstoredWater)
{
    RecipeMash source;
    source.stepCount = 1;
    source.doughInWater = 1.0f;
    source.doughInGallons = 0.25f;
    const auto bytes = EncodeToBytes(source, EncodeRecipeMash);

    RecipeMash target;
    target.doughInWater = 14.0f;
    target.doughInGallons = 3.5f;
    ByteReader r(bytes);
    DecodeRecipeMash(r, target);
    EXPECT_EQ(target.stepCount, 1);
    EXPECT_EQ(target.doughInWater, 14.0f);
    EXPECT_EQ(target.doughInGallons, 3.5f);
}

TEST(MashRecordCodecs, ShortInputIsNotReadPastItsEnd)
{
    // 14767 bytes end 155 bytes into the 255-byte name, after the header and all slots have been
    // read from 0x22 bytes.
    const std::vector<uint8_t> input(kRecipeMashStoredSize - 100, 0x22);
    ByteReader r(input);
    RecipeMash m;
    DecodeRecipeMash(r, m);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(m.stepCount, 0x22222222);
    EXPECT_EQ(m.name[0], '\0');  // cut off: zeros, not bytes from beyond the input
}

// ---- ResetRecipeMash -----------------------------------------------------

RecipeMash DirtyMash()
{
    // Every stored field gets seed-7 pattern bytes, and the two unstored water fields get
    // non-default values, so the reset below has to clear each of them.
    const auto bytes = PatternBytes(kRecipeMashStoredSize, 7);
    ByteReader r(bytes);
    RecipeMash m;
    DecodeRecipeMash(r, m);
    m.doughInWater = 3.0f;
    m.doughInGallons = 0.75f;
    return m;
}

TEST(ResetRecipeMash, ClearsEverythingToTheNewScheduleDefaults)
{
    RecipeMash m = DirtyMash();
    float mashedGrain = 3.25f;
    // ResetRecipeMash also writes the caller's mashed-grain value through the reference; 80.9 is
    // the grain temperature setting.
    ResetRecipeMash(m, mashedGrain, 80.9f);

    EXPECT_EQ(m.stepCount, 0);
    EXPECT_EQ(mashedGrain, 10.0f);
    EXPECT_EQ(m.doughInWater, 10.0f);
    // Here doughInGallons comes out as a quarter of doughInWater: 10 becomes 2.5.
    EXPECT_EQ(m.doughInGallons, 2.5f);
    EXPECT_EQ(m.grainTemp, 80);
    EXPECT_EQ(m.thermalMass, 0.0f);
    EXPECT_EQ(m.name, FixedText<255>{});  // all 255 bytes, not just the first

    // A fresh step is the default record with rampColour 255 and restColour 65535. Every one of
    // the 50 slots must match it byte for byte.
    MashStepRecord fresh;
    fresh.rampColour = 255;
    fresh.restColour = 65535;
    const auto freshBytes = EncodeToBytes(fresh, EncodeMashStepRecord);
    for (const MashStepRecord& step : m.steps)
        ASSERT_EQ(EncodeToBytes(step, EncodeMashStepRecord), freshBytes);
}

TEST(ResetRecipeMash, GrainTemperatureIsTheSettingTruncated)
{
    struct Case {
        float setting;
        int32_t grainTemp;
    };
    // 3e9 is beyond the int32_t maximum of about 2.1e9, so like NaN and infinity it cannot be
    // truncated into range.
    const Case cases[] = {
        {80.9f, 80},
        {152.0f, 152},
        {-21.5f, -21},  // toward zero
        // Only a damaged settings file holds these; the fresh setting stands in.
        {std::numeric_limits<float>::quiet_NaN(), 80},
        {std::numeric_limits<float>::infinity(), 80},
        {3e9f, 80},
    };
    for (const Case& c : cases) {
        RecipeMash m;
        float grain = 0;
        ResetRecipeMash(m, grain, c.setting);
        EXPECT_EQ(m.grainTemp, c.grainTemp) << c.setting;
    }
}

// ---- SumRecipeMashInfusion ----------------------------------------------

MashStepRecord Step(uint8_t heatType, float amount)
{
    MashStepRecord s;
    s.heatType = heatType;
    s.amount = amount;
    return s;
}

// Only heat type 0 adds its amount. The first step follows the same rule, and a zero or negative
// step count sums nothing.
TEST(SumRecipeMashInfusion, AddsTheInfusionsOfTheStepsInUse)
{
    struct Case {
        const char* what;
        int32_t stepCount;
        std::vector<MashStepRecord> steps;
        float quarts;
    };
    const Case cases[] = {
        {"dough-in and one infusion", 2, {Step(0, 12.0f), Step(0, 4.5f)}, 16.5f},
        {"decoction and direct heat add nothing", 4,
         {Step(0, 12.0f), Step(2, 6.0f), Step(1, 3.0f), Step(0, 4.5f)}, 16.5f},
        {"a first step that is not an infusion is left out", 2, {Step(2, 12.0f), Step(0, 4.5f)}, 4.5f},
        {"slots past the step count are not in use", 1, {Step(0, 12.0f), Step(0, 4.5f)}, 12.0f},
        {"no steps", 0, {Step(0, 12.0f)}, 0.0f},
        {"negative count", -3, {Step(0, 12.0f)}, 0.0f},
        // In 32-bit steps 2^24 + 1 rounds back to 2^24 each time; a sum in
        // double would end at 2^24 + 2.
        {"float steps", 3, {Step(0, 16777216.0f), Step(0, 1.0f), Step(0, 1.0f)}, 16777216.0f},
    };
    for (const Case& c : cases) {
        RecipeMash m;
        m.stepCount = c.stepCount;
        // Slots past the ones each case lists stay default records.
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            m.steps[i] = c.steps[i];
        EXPECT_EQ(SumRecipeMashInfusion(m), c.quarts) << c.what;
    }
}

// The count is capped at the 50 slots, so both 51 and the int32_t maximum sum 50 × 1.0 without
// indexing past the array.
TEST(SumRecipeMashInfusion, StepCountBeyondTheSlotsStopsAtTheLastSlot)
{
    RecipeMash m;
    for (MashStepRecord& step : m.steps)
        step = Step(0, 1.0f);
    m.stepCount = 51;  // only a damaged file holds this
    EXPECT_EQ(SumRecipeMashInfusion(m), 50.0f);
    m.stepCount = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(SumRecipeMashInfusion(m), 50.0f);
}

TEST(SimpleMashRest, InUseOnlyWithTemperatureAndMinutes)
{
    // Both members must be non-zero; a zero in either one means the rest is unused.
    EXPECT_TRUE(SimpleMashRestInUse({152, 60}));
    EXPECT_FALSE(SimpleMashRestInUse({152, 0}));
    EXPECT_FALSE(SimpleMashRestInUse({0, 60}));
    EXPECT_TRUE(SimpleMashRestInUse({-5, -1}));  // any non-zero pair counts
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
