/*
 * These tests fix the byte layouts of the recipe entries that wrap a catalogue record: the
 * 635-byte hop entry, the 529-byte grain entry, the 589-byte extra entry, and a yeast record
 * followed by five reserved bytes (473). Each expected layout starts with the wrapped record's own
 * encoding and then packs the entry fields after it with no padding. Round trips over pattern
 * bytes, all-zero defaults and decoding from input that ends too soon are checked as well.
 */
#include "model/recipe_entries.h"

#include <gtest/gtest.h>

#include <bit>

#include "support/byte_layout.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::EncodeToBytes;
using testing::PatternBytes;
using testing::Prefix;
using testing::TextField;

TEST(RecipeHopEntryLayout, EntryFieldsFollowTheHopRecord)
{
    RecipeHopEntry e;
    e.hop.name = TextField<55>("Saaz", 'z');
    e.hop.viabilityAndForm = 0x21;
    e.ageMonths = 12;
    e.storageTemp = 20.0f;
    e.alphaUsed = 3.25f;
    e.storedIn = kHopStoredBarrierVacuum;
    e.amount = 1.5f;
    e.boilMinutes = -5;  // dry hop
    e.ibu = 22.5f;

    // The hop record takes 614 bytes. After it come a 16-bit integer, two floats, one byte, a
    // float, a 16-bit integer and a float: 614 + 2 + 4 + 4 + 1 + 4 + 2 + 4 = 635.
    const auto bytes = EncodeToBytes(e, EncodeRecipeHopEntry);
    ASSERT_EQ(bytes.size(), 635u);
    ByteLayout want(635);
    want.Raw(0, EncodeToBytes(e.hop, EncodeHopRecord));
    // kHopStoredBarrierVacuum is the byte 3 at offset 624, which leaves the amount unaligned at
    // 625.
    want.I16(614, 12).F32(616, 20.0f).F32(620, 3.25f).U8(624, 3).F32(625, 1.5f).I16(629, -5).F32(631, 22.5f);
    EXPECT_EQ(bytes, want.Bytes());
    // The amount as the file carries it.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 625, bytes.begin() + 629), (std::vector<uint8_t>{0x00, 0x00, 0xC0, 0x3F}));
}

TEST(RecipeGrainEntryLayout, WeightAndPointsFollowTheMaltRecord)
{
    RecipeGrainEntry e;
    e.malt.name = TextField<55>("Munich", 'm');
    e.malt.coarseGrindYield = 77.0f;
    e.weight = 9.5f;
    e.pointsContribution = 31.25f;

    // A 521-byte malt record plus two floats gives 529.
    ByteLayout want(529);
    want.Raw(0, EncodeToBytes(e.malt, EncodeMaltRecord));
    want.F32(521, 9.5f).F32(525, 31.25f);
    EXPECT_EQ(EncodeToBytes(e, EncodeRecipeGrainEntry), want.Bytes());
}

TEST(RecipeExtraEntryLayout, AmountAndReservedWordsFollowTheExtraRecord)
{
    RecipeExtraEntry e;
    e.extra.name = TextField<55>("Coriander", 'c');
    e.extra.comment = TextField<255>("Crushed", 'k');
    e.amount = 0.75f;
    e.reserved1 = {1, 2, 3, 4};
    e.reserved2 = {0xFF, 0, 0xEE, 0};

    // A 577-byte extra record, plus a float and two 4-byte reserved words, gives 589. The reserved
    // bytes are written exactly as held, zeros included.
    ByteLayout want(589);
    want.Raw(0, EncodeToBytes(e.extra, EncodeExtraRecord));
    want.F32(577, 0.75f).Raw(581, {1, 2, 3, 4}).Raw(585, {0xFF, 0, 0xEE, 0});
    EXPECT_EQ(EncodeToBytes(e, EncodeRecipeExtraEntry), want.Bytes());
}

TEST(RecipeYeastLayout, FiveReservedBytesFollowTheYeastRecord)
{
    YeastRecord yeast;
    yeast.name = TextField<55>("Kolsch", 'k');
    yeast.flocculation = kYeastFlocculationMedium;
    // The five reserved bytes are passed beside the YeastRecord rather than inside it, and they
    // follow its 468 bytes directly.
    const RecipeYeastReserved reserved{9, 8, 7, 6, 5};
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    EncodeRecipeYeast(yeast, reserved, writer);

    ByteLayout want(473);
    want.Raw(0, EncodeToBytes(yeast, EncodeYeastRecord)).Raw(468, {9, 8, 7, 6, 5});
    EXPECT_EQ(bytes, want.Bytes());
}

// Entries read from recipe and session files come back byte for byte,
// including the copied record's bytes after its texts' terminators and the
// reserved words, and each decoder takes exactly its entry from a longer run.
TEST(RecipeEntryCodecs, AnyBytesRoundTripExactly)
{
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        // 640 bytes is more than the largest entry (635), so every decoder must stop at its own
        // size.
        const auto input = PatternBytes(640, seed);
        {
            ByteReader r(input);
            const RecipeHopEntry e = DecodeRecipeHopEntry(r);
            EXPECT_EQ(r.Offset(), kRecipeHopEntrySize);
            EXPECT_EQ(EncodeToBytes(e, EncodeRecipeHopEntry), Prefix(input, kRecipeHopEntrySize));
        }
        {
            ByteReader r(input);
            const RecipeGrainEntry e = DecodeRecipeGrainEntry(r);
            EXPECT_EQ(r.Offset(), kRecipeGrainEntrySize);
            EXPECT_EQ(EncodeToBytes(e, EncodeRecipeGrainEntry), Prefix(input, kRecipeGrainEntrySize));
        }
        {
            ByteReader r(input);
            const RecipeExtraEntry e = DecodeRecipeExtraEntry(r);
            EXPECT_EQ(r.Offset(), kRecipeExtraEntrySize);
            EXPECT_EQ(EncodeToBytes(e, EncodeRecipeExtraEntry), Prefix(input, kRecipeExtraEntrySize));
        }
        {
            ByteReader r(input);
            YeastRecord yeast;
            RecipeYeastReserved reserved{};
            // DecodeRecipeYeast fills both the record and the reserved bytes through its reference
            // parameters.
            DecodeRecipeYeast(r, yeast, reserved);
            EXPECT_EQ(r.Offset(), kRecipeYeastSize);
            std::vector<uint8_t> bytes;
            ByteWriter w(bytes);
            EncodeRecipeYeast(yeast, reserved, w);
            EXPECT_EQ(bytes, Prefix(input, kRecipeYeastSize));
        }
    }
}

TEST(RecipeEntryCodecs, NewEntriesAreAllZeroBytes)
{
    // Default-constructed entries encode to all zero bytes, including the wrapped records.
    EXPECT_EQ(EncodeToBytes(RecipeHopEntry{}, EncodeRecipeHopEntry), std::vector<uint8_t>(635, 0));
    EXPECT_EQ(EncodeToBytes(RecipeGrainEntry{}, EncodeRecipeGrainEntry), std::vector<uint8_t>(529, 0));
    EXPECT_EQ(EncodeToBytes(RecipeExtraEntry{}, EncodeRecipeExtraEntry), std::vector<uint8_t>(589, 0));
}

// An entry cut short by the end of its file is read with zeros for the
// missing part, never past the end.
TEST(RecipeEntryCodecs, ShortInputIsNotReadPastItsEnd)
{
    // 630 bytes is five short of 635. ibu at 631 is missing altogether. boilMinutes at 629–630 has
    // only one byte present and still reads 0, so a partly present field is zeroed, not half
    // filled.
    const std::vector<uint8_t> input(630, 0x11);
    ByteReader r(input);
    const RecipeHopEntry e = DecodeRecipeHopEntry(r);
    EXPECT_EQ(r.Remaining(), 0u);
    // The stock value lies inside the complete hop record, so it still reads the 0x11 pattern.
    EXPECT_EQ(e.hop.stock, std::bit_cast<float>(0x11111111u));
    EXPECT_EQ(e.ibu, 0.0f);
    EXPECT_EQ(e.boilMinutes, 0);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
