/*
 * Checks the byte codec: fixed-size fields written and read back lowest byte first, reads past the
 * end giving zeros instead of overrunning, and fixed text fields bounded by their size.
 */
#include "base/byte_codec.h"

#include <gtest/gtest.h>

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(ByteCodec, RoundTripsLittleEndianFields)
{
    std::vector<uint8_t> bytes;
    ByteWriter w(bytes);
    w.U8(0xAB);
    w.I16(-2);
    w.I32(0x12345678);
    w.F32(1.5f);
    w.F64(-0.25);
    // Sizes 1+2+4+4+8 give 19 bytes; -2 as I16 puts 0xFE at offset 1, and the I32 fills offsets 3
    // to 6.
    EXPECT_EQ(bytes.size(), 19u);
    EXPECT_EQ(bytes[1], 0xFE);
    EXPECT_EQ(bytes[3], 0x78);  // lowest byte first
    EXPECT_EQ(bytes[6], 0x12);

    ByteReader r(bytes);
    EXPECT_EQ(r.U8(), 0xAB);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.I32(), 0x12345678);
    EXPECT_EQ(r.F32(), 1.5f);
    EXPECT_EQ(r.F64(), -0.25);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteCodec, ReadingPastTheEndGivesZerosNotAnOverrun)
{
    const std::vector<uint8_t> bytes{1, 2};
    ByteReader r(bytes);
    // Only two bytes remain, so the four-byte read yields 0 and still uses them up.
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.Remaining(), 0u);
    FixedText<12> text;
    text.fill('x');
    r.Bytes(text);
    EXPECT_EQ(text[0], '\0');
}

TEST(FixedText, KeepsBytesAfterTheTerminatorAndBoundsTheText)
{
    FixedText<8> field;
    field.fill('z');
    EXPECT_EQ(TextOf(field), "zzzzzzzz");  // no NUL: bounded by the field
    SetText(field, "ab");
    EXPECT_EQ(TextOf(field), "ab");
    EXPECT_EQ(field[3], 'z');
    SetText(field, "a long text");
    // Eleven characters set into an eight-byte field keep only seven.
    EXPECT_EQ(TextOf(field), "a long ");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
