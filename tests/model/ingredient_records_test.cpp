/*
 * Tests how the six fixed-size ingredient records turn into bytes and back. Each record type's
 * encoder, decoder and byte size are bundled into a Codec type, so one set of typed tests can
 * check the properties all codecs share: zero bytes for a fresh record, a bit-exact round trip of
 * any input, and safe handling of short input. The layout tests then fill every field with a known
 * value and compare the encoded bytes with a ByteLayout built from explicit offsets. The last
 * tests cover text truncation and the hop byte that packs form and viability into two four-bit
 * halves.
 */
#include "model/ingredient_records.h"

#include <gtest/gtest.h>

#include <string>

#include "support/byte_layout.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::EncodeToBytes;
using testing::PatternBytes;
using testing::Prefix;
using testing::TextField;

// ---- Properties every record codec shares -------------------------------

template <typename R, std::size_t N, void (*Enc)(const R&, ByteWriter&), R (*Dec)(ByteReader&)>
struct Codec {
    using Record = R;
    // The record's exact byte count, which is also how many bytes the decoder must take from a
    // longer input.
    static constexpr std::size_t kSize = N;
    // The encoder and decoder are template arguments, so typed tests call them statically without
    // any codec object.
    static void Encode(const R& r, ByteWriter& w) { Enc(r, w); }
    static R Decode(ByteReader& r) { return Dec(r); }
};

using MaltCodec = Codec<MaltRecord, 521, EncodeMaltRecord, DecodeMaltRecord>;
using HopCodec = Codec<HopRecord, 614, EncodeHopRecord, DecodeHopRecord>;
using YeastCodec = Codec<YeastRecord, 468, EncodeYeastRecord, DecodeYeastRecord>;
using WaterCodec = Codec<WaterProfileRecord, 222, EncodeWaterProfileRecord, DecodeWaterProfileRecord>;
using ExtraCodec = Codec<ExtraRecord, 577, EncodeExtraRecord, DecodeExtraRecord>;
using StyleCodec = Codec<StyleRecord, 1031, EncodeStyleRecord, DecodeStyleRecord>;

// Ties the sizes written here to the header's constants, so a layout change must update both
// places or the build fails.
static_assert(kMaltRecordSize == MaltCodec::kSize && kHopRecordSize == HopCodec::kSize &&
              kYeastRecordSize == YeastCodec::kSize && kWaterProfileRecordSize == WaterCodec::kSize &&
              kExtraRecordSize == ExtraCodec::kSize && kStyleRecordSize == StyleCodec::kSize);

template <typename C>
class RecordCodec : public ::testing::Test {};
using AllRecords = ::testing::Types<MaltCodec, HopCodec, YeastCodec, WaterCodec, ExtraCodec, StyleCodec>;
// Gives each typed instance a readable suffix; i is the position in AllRecords, so these names
// must stay in the same order as that list.
struct RecordNames {
    template <typename C>
    static std::string GetName(int i)
    {
        static const char* const names[] = {"Malt", "Hop", "Yeast", "WaterProfile", "Extra", "Style"};
        return names[i];
    }
};
TYPED_TEST_SUITE(RecordCodec, AllRecords, RecordNames);

// Passes only if value-initialising a record zeroes every field, text padding included.
TYPED_TEST(RecordCodec, ANewRecordIsAllZeroBytes)
{
    const typename TypeParam::Record fresh{};
    EXPECT_EQ(EncodeToBytes(fresh, TypeParam::Encode), std::vector<uint8_t>(TypeParam::kSize, 0));
}

// Whatever a file holds (bytes after terminators, texts without one, values
// outside the enumerations, NaN patterns) comes back unchanged, and the
// decoder takes exactly one record from a longer input.
TYPED_TEST(RecordCodec, AnyBytesRoundTripExactly)
{
    // Nine bytes longer than a record, so a decoder that reads too far shows up as a wrong offset.
    // The 0xFF input makes every float a NaN pattern and leaves every text without a terminator.
    std::vector<std::vector<uint8_t>> inputs{std::vector<uint8_t>(TypeParam::kSize + 9, 0xFF)};
    for (uint32_t seed = 1; seed <= 4; ++seed)
        inputs.push_back(PatternBytes(TypeParam::kSize + 9, seed));
    for (const auto& input : inputs) {
        ByteReader reader(input);
        const auto record = TypeParam::Decode(reader);
        // Exactly one record has been taken.
        EXPECT_EQ(reader.Offset(), TypeParam::kSize);
        // A bit-exact match means the decoder must not trim texts, canonicalise NaNs or clamp
        // enumeration bytes.
        EXPECT_EQ(EncodeToBytes(record, TypeParam::Encode), Prefix(input, TypeParam::kSize));
    }
}

TYPED_TEST(RecordCodec, ShortInputIsNotReadPastItsEnd)
{
    // One byte short of a full record, so only the final field is incomplete.
    const std::vector<uint8_t> input(TypeParam::kSize - 1, 0xAB);
    ByteReader reader(input);
    const auto record = TypeParam::Decode(reader);
    // The reader is drained, not left with an error offset beyond its data.
    EXPECT_EQ(reader.Remaining(), 0u);
    const auto bytes = EncodeToBytes(record, TypeParam::Encode);
    // A short read still yields a full-size record when encoded again.
    ASSERT_EQ(bytes.size(), TypeParam::kSize);
    EXPECT_EQ(bytes.front(), 0xAB);
    EXPECT_EQ(bytes.back(), 0);  // the field cut short reads as zeros
}

// ---- Layouts: every field at its offset ----------------------------------

TEST(MaltRecordLayout, FieldsSitAtTheirOffsets)
{
    // Each text field gets its own fill character, so a field written at the wrong offset or with
    // the wrong length shows up as mismatched bytes.
    MaltRecord m;
    m.name = TextField<55>("Pale Ale Malt", 'n');
    m.supplier = TextField<55>("Briess", 's');
    m.origin = TextField<55>("US", 'o');
    // Enumerations are stored as one byte; this one is expected as 4 at offset 165.
    m.type = kMaltTypeOther;
    m.mustMash = 1;
    m.potential = 1.036f;
    m.color = 3.5f;
    m.moisture = 4.0f;
    m.maxInBatch = 100.0f;
    m.diastaticPower = 140.0f;
    m.protein = 11.75f;
    m.tsn = 4.5f;
    m.useFor = TextField<155>("Base malt", 'u');
    m.comment = TextField<155>("", 'c');
    // A negative reserved value checks that the float is copied bit for bit, not treated as a
    // count.
    m.reserved = -7.25f;
    m.stock = 55.5f;
    m.fineGrindYield = 80.5f;
    m.coarseGrindYield = 79.0f;

    // The malt layout has three 55-byte texts (0 to 164), two bytes at 165 and 166, seven floats
    // from 167, two 155-byte texts from 195, and four floats from 505 to 520, which adds up to 521
    // bytes.
    ByteLayout want(521);
    want.Text(0, 55, "Pale Ale Malt", 'n').Text(55, 55, "Briess", 's').Text(110, 55, "US", 'o');
    // Floats start at odd offsets, so the codec has no alignment padding.
    want.U8(165, 4).U8(166, 1).F32(167, 1.036f).F32(171, 3.5f).F32(175, 4.0f).F32(179, 100.0f);
    want.F32(183, 140.0f).F32(187, 11.75f).F32(191, 4.5f);
    want.Text(195, 155, "Base malt", 'u').Text(350, 155, "", 'c');
    want.F32(505, -7.25f).F32(509, 55.5f).F32(513, 80.5f).F32(517, 79.0f);
    EXPECT_EQ(EncodeToBytes(m, EncodeMaltRecord), want.Bytes());

    // Decodes the expected bytes and spot-checks one text and two floats.
    ByteReader reader(want.Bytes());
    const MaltRecord back = DecodeMaltRecord(reader);
    EXPECT_EQ(TextOf(back.origin), "US");
    EXPECT_EQ(back.potential, 1.036f);
    EXPECT_EQ(back.coarseGrindYield, 79.0f);
}

TEST(HopRecordLayout, FieldsSitAtTheirOffsets)
{
    HopRecord h;
    h.name = TextField<55>("Cascade", 'n');
    h.alpha = 5.5f;
    h.beta = 6.0f;
    h.noble = 1;
    h.cohumulone = 35.0f;
    h.myrcene = 50.0f;
    h.humulene = 12.0f;
    h.caryophyllene = 4.25f;
    h.type = kHopTypeBoth;
    // The packed form and viability byte is set raw here; its halves are tested below.
    h.viabilityAndForm = 0x21;
    h.storageFactor = 49.0f;
    h.tastes = TextField<155>("Citrus", 't');
    h.origin = TextField<55>("US", 'o');
    h.bestFor = TextField<155>("Pale ales", 'b');
    h.substitutes = TextField<155>("Centennial", 's');
    h.reserved = 3.0f;
    h.stock = 16.0f;

    // The hop layout has the name, two floats, the noble byte at 63, four oil floats from 64, the
    // type and the packed byte at 80 and 81, the storage factor at 82, four texts from 86, and two
    // floats ending at 614.
    ByteLayout want(614);
    want.Text(0, 55, "Cascade", 'n').F32(55, 5.5f).F32(59, 6.0f).U8(63, 1);
    want.F32(64, 35.0f).F32(68, 50.0f).F32(72, 12.0f).F32(76, 4.25f);
    want.U8(80, 3).U8(81, 0x21).F32(82, 49.0f);
    want.Text(86, 155, "Citrus", 't').Text(241, 55, "US", 'o');
    want.Text(296, 155, "Pale ales", 'b').Text(451, 155, "Centennial", 's');
    want.F32(606, 3.0f).F32(610, 16.0f);
    EXPECT_EQ(EncodeToBytes(h, EncodeHopRecord), want.Bytes());
}

TEST(YeastRecordLayout, FieldsSitAtTheirOffsets)
{
    YeastRecord y;
    y.name = TextField<55>("American Ale", 'n');
    y.lab = TextField<55>("Wyeast", 'l');
    y.catalogNumber = TextField<25>("1056", '#');
    y.type = kYeastTypeLager;
    y.package = kYeastPackageAgar;
    y.flavors = TextField<155>("Clean", 'f');
    y.comment = TextField<159>("Versatile", 'c');
    y.stock = 2.0f;
    y.attenuationLow = 73;
    // A negative attenuation shows that these 32-bit integers are written as signed values.
    y.attenuationHigh = -77;
    y.optimumTemp = 68.0f;
    y.flocculation = kYeastFlocculationLow;

    // Yeast's comment field is 159 bytes, not 155, which puts the stock at 451 and the
    // flocculation byte last, at 467.
    ByteLayout want(468);
    want.Text(0, 55, "American Ale", 'n').Text(55, 55, "Wyeast", 'l').Text(110, 25, "1056", '#');
    want.U8(135, 1).U8(136, 2).Text(137, 155, "Clean", 'f').Text(292, 159, "Versatile", 'c');
    want.F32(451, 2.0f).I32(455, 73).I32(459, -77).F32(463, 68.0f).U8(467, 2);
    EXPECT_EQ(EncodeToBytes(y, EncodeYeastRecord), want.Bytes());
}

TEST(WaterProfileRecordLayout, FieldsSitAtTheirOffsets)
{
    // The water profile name is 27 bytes, shorter than the other records' 55.
    WaterProfileRecord w;
    w.name = TextField<27>("Burton", 'n');
    w.calcium = 295.0f;
    w.magnesium = 45.0f;
    w.sodium = 55.0f;
    w.carbonate = 1.5f;
    w.sulfate = 725.0f;
    w.chloride = 25.0f;
    w.bicarbonate = 300.0f;
    w.ph = 7.25f;
    w.knownFor = TextField<155>("Pale ales", 'k');
    w.reserved1 = 9.0f;
    w.reserved2 = -9.0f;

    ByteLayout want(222);
    want.Text(0, 27, "Burton", 'n').F32(27, 295.0f).F32(31, 45.0f).F32(35, 55.0f).F32(39, 1.5f);
    want.F32(43, 725.0f).F32(47, 25.0f).F32(51, 300.0f).F32(55, 7.25f);
    want.Text(59, 155, "Pale ales", 'k').F32(214, 9.0f).F32(218, -9.0f);
    EXPECT_EQ(EncodeToBytes(w, EncodeWaterProfileRecord), want.Bytes());
}

TEST(ExtraRecordLayout, FieldsSitAtTheirOffsets)
{
    ExtraRecord e;
    e.name = TextField<55>("Irish Moss", 'n');
    e.type = kExtraTypeFining;
    e.time = 15;
    e.process = kExtraProcessBoil;
    e.timeUnit = kExtraTimeMinutes;
    e.measure = kExtraMeasureTeaspoon;
    e.stock = 12.5f;
    e.useIn = TextField<255>("Clarity", 'u');
    e.comment = TextField<255>("Rehydrate", 'c');

    ByteLayout want(577);
    // The time is a 32-bit integer at offset 56, straight after the type byte. It is followed by
    // three one-byte codes for process, time unit and measure.
    want.Text(0, 55, "Irish Moss", 'n').U8(55, 4).I32(56, 15).U8(60, 0).U8(61, 1).U8(62, 3);
    want.F32(63, 12.5f).Text(67, 255, "Clarity", 'u').Text(322, 255, "Rehydrate", 'c');
    EXPECT_EQ(EncodeToBytes(e, EncodeExtraRecord), want.Bytes());
}

TEST(StyleRecordLayout, FieldsSitAtTheirOffsets)
{
    StyleRecord s;
    s.categoryName = TextField<55>("Pale Ale", 'c');
    s.styleName = TextField<55>("American Pale Ale", 's');
    s.type = kStyleTypeMixed;
    s.ogMin = 1.045f;
    s.ogMax = 1.060f;
    s.fgMin = 1.010f;
    s.fgMax = 1.015f;
    s.alcoholMin = 4.5f;
    s.alcoholMax = 6.2f;
    s.ibuMin = 30.0f;
    s.ibuMax = 50.0f;
    s.colorMin = 5.0f;
    s.colorMax = 10.0f;
    s.colorNote = TextField<155>("Gold", '1');
    s.maltNote = TextField<155>("Clean", '2');
    s.hopNote = TextField<155>("Citrus", '3');
    s.yeastNote = TextField<155>("Neutral", '4');
    s.examples = TextField<255>("Many", '5');
    s.categoryNumber = 10;
    // The three-byte sub-category holds one letter, its terminator and one fill byte, and that
    // last byte must survive encoding.
    s.subCategoryLetter = TextField<3>("A", '\x07');  // third byte carried as is

    ByteLayout want(1031);
    want.Text(0, 55, "Pale Ale", 'c').Text(55, 55, "American Pale Ale", 's').U8(110, 5);
    want.F32(111, 1.045f).F32(115, 1.060f).F32(119, 1.010f).F32(123, 1.015f);
    want.F32(127, 4.5f).F32(131, 6.2f).F32(135, 30.0f).F32(139, 50.0f).F32(143, 5.0f).F32(147, 10.0f);
    want.Text(151, 155, "Gold", '1').Text(306, 155, "Clean", '2').Text(461, 155, "Citrus", '3');
    want.Text(616, 155, "Neutral", '4').Text(771, 255, "Many", '5');
    // The 16-bit category number sits at 1026, and the 3-byte letter field closes the record at
    // 1031.
    want.I16(1026, 10).Text(1028, 3, "A", '\x07');
    EXPECT_EQ(EncodeToBytes(s, EncodeStyleRecord), want.Bytes());
}

// A text as long as its field allows keeps its terminator in the field's
// last byte and reads back whole, without running into the next field.
TEST(RecordTexts, TextFillingItsFieldReadsBackWhole)
{
    // 54 characters is the most a 55-byte field holds, since one byte is kept for the terminator;
    // SetText drops the excess.
    const std::string longest(54, 'M');
    MaltRecord m;
    SetText(m.name, longest + "overflow");
    m.supplier = TextField<55>("Next", 'x');
    const auto bytes = EncodeToBytes(m, EncodeMaltRecord);
    // Byte 54 holds the terminator and byte 55 starts the supplier, so the text cannot run into
    // the next field.
    EXPECT_EQ(bytes[54], 0);
    EXPECT_EQ(bytes[55], 'N');
    ByteReader reader(bytes);
    const MaltRecord back = DecodeMaltRecord(reader);
    EXPECT_EQ(TextOf(back.name), longest);
    EXPECT_EQ(TextOf(back.supplier), "Next");

    YeastRecord y;
    // Thirty characters into the 25-byte catalog number (offsets 110 to 134) keeps 24 of them,
    // with the terminator at 134.
    SetText(y.catalogNumber, std::string(30, '9'));
    const auto yeastBytes = EncodeToBytes(y, EncodeYeastRecord);
    EXPECT_EQ(yeastBytes[134], 0);
    ByteReader yeastReader(yeastBytes);
    EXPECT_EQ(TextOf(DecodeYeastRecord(yeastReader).catalogNumber), std::string(24, '9'));
}

// ---- The hop's packed form and viability byte ----------------------------

TEST(HopViabilityAndForm, HighBitsAreFormLowBitsViability)
{
    struct Case {
        uint8_t byte;
        uint8_t form;
        uint8_t viability;
    };
    // The high four bits are the form and the low four are the viability: 0x21 is form 2 and
    // viability 1, and 0x13 is form 1 and viability 3.
    const Case cases[] = {
        {0x21, kHopFormPellet, kHopViabilityGood},
        {0x00, kHopFormWhole, 0},  // whole, no viability chosen
        {0x13, kHopFormPlug, kHopViabilityPoor},
        {0x7F, 7, 15},  // outside the lists: kept, not cut
    };
    for (const Case& c : cases) {
        HopRecord hop;
        hop.viabilityAndForm = c.byte;
        EXPECT_EQ(HopForm(hop), c.form) << int(c.byte);
        EXPECT_EQ(HopViability(hop), c.viability) << int(c.byte);
    }
}

TEST(HopViabilityAndForm, SettingOneHalfKeepsTheOther)
{
    HopRecord hop;
    hop.viabilityAndForm = 0x21;
    // The form goes into the high half and the viability low half stays: 0x21 becomes 0x01.
    SetHopForm(hop, kHopFormWhole);
    EXPECT_EQ(hop.viabilityAndForm, 0x01);
    SetHopViability(hop, kHopViabilityAverage);
    EXPECT_EQ(hop.viabilityAndForm, 0x02);
    // Only the low four bits of the value are used: 0x12 stores form 2 next to viability 2, giving
    // 0x22.
    SetHopForm(hop, 0x12);  // only four bits of the value fit
    EXPECT_EQ(hop.viabilityAndForm, 0x22);
    // 0xF3 keeps only 3, and the form stays 2.
    SetHopViability(hop, 0xF3);
    EXPECT_EQ(hop.viabilityAndForm, 0x23);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
