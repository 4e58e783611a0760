/*
 * Tests BMP reading, decoding and writing. BuildBmp assembles file bytes from a BmpBuild
 * description, and Put writes them to a temporary folder. LoadBmpFile reads them into a BmpHolder
 * while reporting any errors through ScriptedPrompts, which records the messages. DecodeBmpPixels
 * turns a holder into a top-row-first RGB image. Error cases pin the exact sequence of messages:
 * the header reader's own message, then the loader's. BmpFilePicture adds per-path caching of both
 * pictures and failures. EncodeBmp8 is checked by round-tripping its output through the loader.
 */
#include "output/bmp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/file_io.h"
#include "support/bmp_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::BmpBuild;
using testing::BuildBmp;
using testing::GreyTable;
using testing::ScriptedPrompts;
using testing::TempFolder;

// One recorded message reduced to the parts the tests compare; the buttons are checked separately
// in ShownOf.
struct Shown {
    std::string text;
    std::string caption;
    MessageIcon icon;
    bool operator==(const Shown&) const = default;
};

// Also asserts that every message offered only an OK button, so no test passes with a question
// box.
std::vector<Shown> ShownOf(const ScriptedPrompts& prompts)
{
    std::vector<Shown> shown;
    for (const auto& m : prompts.messages) {
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
        shown.push_back({m.text, m.caption, m.icon});
    }
    return shown;
}

// Writes the bytes under name in the folder and returns the full path; a failed write fails the
// test but still returns the path.
std::string Put(const TempFolder& tmp, const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = tmp.File(name);
    EXPECT_TRUE(testing::WriteTestFile(path, bytes));
    return path;
}

// Top row first, as red, green, blue per pixel.
std::vector<uint8_t> Rgb(std::initializer_list<std::array<uint8_t, 3>> pixels)
{
    std::vector<uint8_t> out;
    for (const auto& p : pixels)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The loader's own warning, which follows the header reader's message whenever the headers fail.
const Shown kCouldNotReadInfo{"Could not read info", "File Error", MessageIcon::Warning};

TEST(BmpFile, EightBitPictureWithFullTable)
{
    TempFolder tmp;
    BmpBuild b;
    b.width = 3;
    b.height = 2;
    b.table = GreyTable(256);
    b.table[1] = {255, 0, 0};
    b.table[2] = {0, 0, 255};
    // Bottom row first; rows padded to four bytes.
    b.bits = {2, 2, 1, 0, /* top: */ 1, 0, 2, 0};
    // Rows are stored bottom-first, so decoding lists 1,0,2 (red, black, blue) before 2,2,1 (blue,
    // blue, red).
    const std::string path = Put(tmp, "pic8.bmp", BuildBmp(b));

    ScriptedPrompts prompts;
    const auto holder = LoadBmpFile(prompts, path);
    ASSERT_TRUE(holder);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(holder->width, 3);
    EXPECT_EQ(holder->height, 2);
    EXPECT_EQ(holder->bitCount, 8);
    EXPECT_EQ(holder->coreHeader, 0);
    // imageSize rounds each row of 3 up to 8 bytes, times 2 rows: 16. This is not the
    // 4-byte-padded size of the stored rows.
    EXPECT_EQ(holder->imageSize, (3 + 7) / 8 * 8 * 2);
    // The holder keeps everything after the 14-byte file header.
    EXPECT_EQ(holder->data.size(), BuildBmp(b).size() - 14);
    EXPECT_EQ(holder->paletteVersion, 0x300);
    ASSERT_EQ(holder->palette.size(), 256u);
    EXPECT_EQ(holder->palette[1], (BmpPaletteEntry{255, 0, 0, kPaletteNoCollapse}));
    // bitsOffset counts from the end of the file header, not from the start of the file.
    EXPECT_EQ(holder->bitsOffset, 40u + 1024u) << "the pixels follow the 256 four-byte entries";

    const RgbImage image = DecodeBmpPixels(*holder);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, Rgb({{255, 0, 0}, {0, 0, 0}, {0, 0, 255}, {0, 0, 255}, {0, 0, 255}, {255, 0, 0}}));
}

TEST(BmpFile, FourBitPictureHasItsPixelsSixtyFourBytesAfterTheHeader)
{
    TempFolder tmp;
    BmpBuild b;
    b.width = 3;
    b.height = 1;
    b.bitCount = 4;
    b.table = GreyTable(16);
    b.table[15] = {10, 20, 30};
    b.bits = {0xF1, 0x20, 0, 0};  // pixels 15, 1, 2: high nibble first
    ScriptedPrompts prompts;
    const auto holder = LoadBmpFile(prompts, Put(tmp, "pic4.bmp", BuildBmp(b)));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->palette.size(), 16u);
    // A 16-entry table of four-byte entries puts the pixels at 40 + 64.
    EXPECT_EQ(holder->bitsOffset, 40u + 64u);
    EXPECT_EQ(DecodeBmpPixels(*holder).pixels, Rgb({{10, 20, 30}, {1, 1, 1}, {2, 2, 2}}));
}

// Every bit count, bottom-up and top-down, and the core header.
TEST(BmpFile, DecodesEveryUncompressedLayout)
{
    struct Case {
        const char* name;
        BmpBuild build;
        std::vector<uint8_t> expected;
    };
    BmpBuild one;
    one.width = 10;
    one.height = 1;
    one.bitCount = 1;
    one.table = {{0, 0, 0}, {255, 255, 255}};
    // Ten pixels, most significant bit first: 1,0,1,0,0,0,0,0 then 0,1, padded to four bytes.
    one.bits = {0b10100000, 0b01000000, 0, 0};
    BmpBuild rgb24;
    rgb24.width = 2;
    rgb24.height = 2;
    rgb24.bitCount = 24;
    // Stored blue, green, red: bytes 1,2,3 decode as red 3, green 2, blue 1.
    rgb24.bits = {/* bottom */ 1, 2, 3, 4, 5, 6, 0, 0, /* top */ 7, 8, 9, 10, 11, 12, 0, 0};
    BmpBuild topDown = rgb24;
    // A negative height means the first stored row is the top one.
    topDown.height = -2;
    BmpBuild rgb32;
    rgb32.width = 1;
    rgb32.height = 1;
    rgb32.bitCount = 32;
    // The fourth byte, 99, is ignored; 30,20,10 is blue, green, red.
    rgb32.bits = {30, 20, 10, 99};
    BmpBuild rgb16;
    rgb16.width = 1;
    rgb16.height = 1;
    rgb16.bitCount = 16;
    rgb16.bits = {0x1F, 0x7C, 0, 0};  // 0x7C1F: red 31, green 0, blue 31
    BmpBuild core;
    // A 12-byte core header, with the table found right after it.
    core.headerSize = 12;
    core.width = 2;
    core.height = 1;
    core.bitCount = 8;
    core.table = GreyTable(256);
    core.table[3] = {1, 2, 3};
    core.bits = {3, 0, 0, 0};
    BmpBuild fewColours;  // an 8-bit file that stores only the two colours it uses
    fewColours.width = 2;
    fewColours.height = 1;
    // Only two entries are stored, so the pixels start after an 8-byte table.
    fewColours.coloursUsed = 2;
    fewColours.table = {{9, 9, 9}, {200, 100, 50}};
    fewColours.bits = {1, 0, 0, 0};
    BmpBuild longHeader = fewColours;  // a later, longer information header
    // The expected pixels are the same as for the 40-byte header, so the table is found after the
    // header whatever that header's size.
    longHeader.headerSize = 124;

    const std::vector<Case> cases = {
        {"1 bit", one, Rgb({{255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0},
                            {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}})},
        {"24 bit bottom-up", rgb24, Rgb({{9, 8, 7}, {12, 11, 10}, {3, 2, 1}, {6, 5, 4}})},
        {"24 bit top-down", topDown, Rgb({{3, 2, 1}, {6, 5, 4}, {9, 8, 7}, {12, 11, 10}})},
        {"32 bit", rgb32, Rgb({{10, 20, 30}})},
        {"16 bit", rgb16, Rgb({{255, 0, 255}})},
        {"core header", core, Rgb({{1, 2, 3}, {0, 0, 0}})},
        {"colours used", fewColours, Rgb({{200, 100, 50}, {9, 9, 9}})},
        {"124-byte header", longHeader, Rgb({{200, 100, 50}, {9, 9, 9}})},
    };
    TempFolder tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        const auto holder = LoadBmpFile(prompts, Put(tmp, "p.bmp", BuildBmp(c.build)));
        ASSERT_TRUE(holder);
        EXPECT_TRUE(prompts.messages.empty());
        // Each case must load without any message before its pixels are compared.
        EXPECT_EQ(DecodeBmpPixels(*holder).pixels, c.expected);
    }
}

TEST(BmpFile, CoreHeaderTableHasThreeByteEntries)
{
    TempFolder tmp;
    BmpBuild b;
    b.headerSize = 12;
    b.width = 1;
    b.height = 1;
    b.bitCount = 4;
    b.table = GreyTable(16);
    b.bits = {0, 0, 0, 0};
    ScriptedPrompts prompts;
    const auto holder = LoadBmpFile(prompts, Put(tmp, "core.bmp", BuildBmp(b)));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->coreHeader, 1);
    // Core-header tables use three bytes per entry: 12 + 16 × 3 = 60.
    EXPECT_EQ(holder->bitsOffset, 12u + 16u * 3u);
}

// A held picture marks its palette entries as not to be collapsed when it has
// the 40-byte header; a picture drawn straight from its file does so for the
// core header instead.
TEST(BmpFile, PaletteFlagsByHeaderAndPurpose)
{
    TempFolder tmp;
    BmpBuild info;
    info.width = info.height = 1;
    info.table = GreyTable(256);
    info.bits = {0, 0, 0, 0};
    BmpBuild core = info;
    core.headerSize = 12;
    const std::string infoPath = Put(tmp, "info.bmp", BuildBmp(info));
    const std::string corePath = Put(tmp, "core.bmp", BuildBmp(core));
    ScriptedPrompts prompts;
    // Without a purpose argument, a 40-byte header gives the no-collapse flag and a core header
    // gives none. DrawOnce reverses both.
    EXPECT_EQ(LoadBmpFile(prompts, infoPath)->palette[0].flags, kPaletteNoCollapse);
    EXPECT_EQ(LoadBmpFile(prompts, corePath)->palette[0].flags, 0);
    EXPECT_EQ(LoadBmpFile(prompts, infoPath, BmpLoadPurpose::DrawOnce)->palette[0].flags, 0);
    EXPECT_EQ(LoadBmpFile(prompts, corePath, BmpLoadPurpose::DrawOnce)->palette[0].flags, kPaletteNoCollapse);
}

TEST(BmpFile, HeaderReaderKeepsThePathInUpperCaseButOpensItAsGiven)
{
    TempFolder tmp;
    const std::string path = Put(tmp, "art_small.bmp", testing::SolidBmp8(65, 65, {1, 2, 3}));
    ScriptedPrompts prompts;
    BmpHolder holder;
    // ReadBmpInfo returns 1 on success. The file on disk is lower case, so opening by the
    // upper-cased path would fail where names are case-sensitive.
    ASSERT_EQ(ReadBmpInfo(prompts, holder, path), 1);
    EXPECT_NE(holder.path.find("ART_SMALL.BMP"), std::string::npos);
    EXPECT_EQ(holder.width, 65);
    // 65 rounds up to 9 × 8 = 72 bytes per row, times 65 rows.
    EXPECT_EQ(holder.imageSize, 9 * 8 * 65);
    EXPECT_TRUE(holder.data.empty()) << "only the headers are read";
}

TEST(BmpFile, MissingFileGivesTwoMessages)
{
    TempFolder tmp;
    ScriptedPrompts prompts;
    EXPECT_FALSE(LoadBmpFile(prompts, tmp.File("none.bmp")));
    // A missing file gives "Fail1" with no icon, followed by the loader's warning.
    EXPECT_EQ(ShownOf(prompts), (std::vector<Shown>{{"Fail1", "Error", MessageIcon::None}, kCouldNotReadInfo}));

    // A folder of that name is no picture either.
    ASSERT_TRUE(std::filesystem::create_directory(tmp.File("folder.bmp")));
    ScriptedPrompts again;
    // A folder named like the picture takes the same path as a missing file.
    EXPECT_FALSE(LoadBmpFile(again, tmp.File("folder.bmp")));
    EXPECT_EQ(ShownOf(again), (std::vector<Shown>{{"Fail1", "Error", MessageIcon::None}, kCouldNotReadInfo}));
}

// Files whose headers cannot be read or used: the header reader's message,
// then the loader's.
TEST(BmpFile, UnreadableOrUnusableHeaders)
{
    const std::vector<uint8_t> good = testing::SolidBmp8(4, 4, {1, 2, 3});
    // Overwrites four bytes at a file offset, little-endian, in a copy of the good file. Offset 14
    // is the header size, 18 the width, 22 the height, 28 the bit count and 30 the compression, as
    // in the standard 40-byte header.
    auto withU32 = [&good](std::size_t at, uint32_t v) {
        std::vector<uint8_t> bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return bytes;
    };
    auto withU16 = [&good](std::size_t at, uint16_t v) {
        std::vector<uint8_t> bytes = good;
        bytes[at] = static_cast<uint8_t>(v);
        bytes[at + 1] = static_cast<uint8_t>(v >> 8);
        return bytes;
    };
    // Changing only the first byte breaks the "BM" signature.
    std::vector<uint8_t> notBm = good;
    notBm[0] = 'P';
    BmpBuild core;
    core.headerSize = 12;
    core.table = GreyTable(256);
    core.bits = {0, 0, 0, 0};
    std::vector<uint8_t> shortCore = BuildBmp(core);
    // Cut to 10 of the 12 core-header bytes.
    shortCore.resize(14 + 10);
    BmpBuild core16 = core;
    core16.bitCount = 16;
    // A core header with 16 bits per pixel and no table is rejected with Fail4 rather than read.
    core16.table.clear();
    BmpBuild huge;  // each side within the limit, but not their product
    huge.width = kBmpMaxSide;
    huge.height = kBmpMaxSide;

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* first;
    };
    // Fail2 is used under the 14-byte file header and Fail3 for a bad signature. Fail4 is used for
    // core-header problems. Fail5 is used for 40-byte header problems: an unknown size, a bit
    // count such as 0 or 2, compression, a zero or negative width, a zero or most-negative height,
    // and sizes beyond kBmpMaxSide or its square.
    const std::vector<Case> cases = {
        {"empty", {}, "Fail2"},
        {"short file header", std::vector<uint8_t>(good.begin(), good.begin() + 13), "Fail2"},
        {"not BM", notBm, "Fail3"},
        {"no header size", std::vector<uint8_t>(good.begin(), good.begin() + 16), "Fail5"},
        {"short 40-byte header", std::vector<uint8_t>(good.begin(), good.begin() + 14 + 39), "Fail5"},
        {"short core header", shortCore, "Fail4"},
        {"header size 20", withU32(14, 20), "Fail5"},
        {"bit count 2", withU16(28, 2), "Fail5"},
        {"bit count 0", withU16(28, 0), "Fail5"},
        {"core header with 16 bits", BuildBmp(core16), "Fail4"},
        {"run-length compressed", withU32(30, 1), "Fail5"},
        {"bit fields", withU32(30, 3), "Fail5"},
        {"width 0", withU32(18, 0), "Fail5"},
        {"negative width", withU32(18, static_cast<uint32_t>(-4)), "Fail5"},
        {"height 0", withU32(22, 0), "Fail5"},
        {"most negative height", withU32(22, 0x80000000u), "Fail5"},
        {"width beyond the limit", withU32(18, kBmpMaxSide + 1), "Fail5"},
        {"too many pixels", BuildBmp(huge), "Fail5"},
    };
    TempFolder tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Put(tmp, "bad.bmp", c.bytes);
        ScriptedPrompts prompts;
        EXPECT_FALSE(LoadBmpFile(prompts, path));
        const MessageIcon icon = MessageIcon::Warning;
        // Every bad header gives exactly two messages, both with OK only.
        EXPECT_EQ(ShownOf(prompts), (std::vector<Shown>{{c.first, "Error", icon}, kCouldNotReadInfo}));
        BmpHolder holder;
        ScriptedPrompts direct;
        // Called alone, the header reader returns 0 and emits one message, so the second message
        // above comes from the loader.
        EXPECT_EQ(ReadBmpInfo(direct, holder, path), 0);
        EXPECT_EQ(direct.messages.size(), 1u);
    }
}

// Files whose headers are fine but whose bytes do not hold what the headers
// promise: one message with the recorded size, no picture, nothing read past
// the data (the sanitizer build watches).
TEST(BmpFile, TruncatedAndLyingFiles)
{
    BmpBuild b;
    b.width = 5;
    b.height = 3;
    b.table = GreyTable(256);
    b.bits.assign(8 * 3, 1);
    const std::vector<uint8_t> good = BuildBmp(b);
    // The recorded size is the file-size field minus the 14-byte file header; for an honest file
    // that is its length minus 14.
    const int32_t n = static_cast<int32_t>(good.size()) - 14;

    BmpBuild shortRows = b;  // the size field tells the truth about too few rows
    shortRows.bits.resize(8 * 2);
    BmpBuild shortTable = b;  // a 256-colour picture with a 16-entry table and no pixels
    shortTable.table.resize(16);
    shortTable.bits.clear();
    BmpBuild hugeHeader = b;  // an information header longer than the file
    hugeHeader.headerSize = 100000;
    hugeHeader.bits.clear();
    hugeHeader.table.clear();
    BmpBuild wide24;  // a 24-bit picture whose rows do not fit
    wide24.width = 1000;
    wide24.height = 1000;
    wide24.bitCount = 24;
    wide24.bits.assign(3000, 0);
    BmpBuild pastEnd = b;  // the file's pixel offset points past its end
    // bitsOffsetField counts from the start of the file, unlike the holder's bitsOffset.
    pastEnd.bitsOffsetField = static_cast<uint32_t>(good.size() + 100);
    BmpBuild offsetPastRows = b;  // a gap of 8 bytes leaves too few bytes for the rows
    // good.size() - 24 is where the three 8-byte rows begin. Adding 8 leaves room for only two
    // rows.
    offsetPastRows.bitsOffsetField = static_cast<uint32_t>(good.size() - 8 * 3 + 8);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t size;  // the size in the message
    };
    // The size field is read as a signed 32-bit value before 14 is subtracted. A field of 3
    // reports -11, and 0xFFFFFFFF, read as -1, reports -15. A field smaller than the rows need is
    // rejected even though the file holds them.
    const std::vector<Case> cases = {
        {"truncated after the headers", std::vector<uint8_t>(good.begin(), good.begin() + 14 + 40 + 1024), n},
        {"truncated by one byte", std::vector<uint8_t>(good.begin(), good.end() - 1), n},
        {"size field beyond the file", BuildBmp([&] { auto c = b; c.fileSizeField = 1u << 30; return c; }()),
         (1 << 30) - 14},
        {"size field too small for the rows", BuildBmp([&] { auto c = b; c.fileSizeField = 14 + 40 + 1024 + 8; return c; }()),
         40 + 1024 + 8},
        {"size field below the file header", BuildBmp([&] { auto c = b; c.fileSizeField = 3; return c; }()), -11},
        {"size field at the 32-bit limit", BuildBmp([&] { auto c = b; c.fileSizeField = 0xFFFFFFFFu; return c; }()),
         -15},
        {"too few rows", BuildBmp(shortRows), static_cast<int32_t>(BuildBmp(shortRows).size()) - 14},
        {"colour table cut short", BuildBmp(shortTable), static_cast<int32_t>(BuildBmp(shortTable).size()) - 14},
        {"header and table longer than the file", BuildBmp(hugeHeader), static_cast<int32_t>(BuildBmp(hugeHeader).size()) - 14},
        {"24-bit rows do not fit", BuildBmp(wide24), static_cast<int32_t>(BuildBmp(wide24).size()) - 14},
        {"pixel offset past the rows", BuildBmp(offsetPastRows), n},
    };
    TempFolder tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        EXPECT_FALSE(LoadBmpFile(prompts, Put(tmp, "lie.bmp", c.bytes)));
        // A single message, with no icon, carries the size in its caption; no loader warning
        // follows.
        EXPECT_EQ(ShownOf(prompts),
                  (std::vector<Shown>{{"1Error reading the file", "Size = " + std::to_string(c.size), MessageIcon::None}}));
    }
    // A pixel offset past the end is not believed: the rows follow the table.
    ScriptedPrompts prompts;
    // An offset past the end of the file is not treated as an error; it falls back to the position
    // right after the table.
    const auto holder = LoadBmpFile(prompts, Put(tmp, "past.bmp", BuildBmp(pastEnd)));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->bitsOffset, 40u + 1024u);
}

TEST(BmpFile, PixelOffsetOfTheFileHeader)
{
    TempFolder tmp;
    BmpBuild b;
    b.width = 1;
    b.height = 1;
    b.table = GreyTable(256);
    b.table[5] = {50, 60, 70};
    // The six bytes are honoured: the pixel offset lands past the table and the gap, and index 5
    // is read from there.
    b.gap = 6;  // some writers leave room between the table and the pixels
    b.bits = {5, 0, 0, 0};
    ScriptedPrompts prompts;
    auto holder = LoadBmpFile(prompts, Put(tmp, "gap.bmp", BuildBmp(b)));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->bitsOffset, 40u + 1024u + 6u);
    EXPECT_EQ(DecodeBmpPixels(*holder).pixels, Rgb({{50, 60, 70}}));

    // An offset that points into the colour table is not believed.
    b.gap = 0;
    // This field points 10 bytes into the information header, inside the table's span.
    b.bitsOffsetField = 14 + 40 + 10;
    holder = LoadBmpFile(prompts, Put(tmp, "inside.bmp", BuildBmp(b)));
    ASSERT_TRUE(holder);
    // The offset falls back to the end of the table, silently, with no message.
    EXPECT_EQ(holder->bitsOffset, 40u + 1024u);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(BmpFile, IndexBeyondTheColourTableIsBlack)
{
    TempFolder tmp;
    BmpBuild b;
    b.width = 2;
    b.height = 1;
    b.coloursUsed = 2;
    b.table = {{1, 1, 1}, {2, 2, 2}};
    // Index 200 lies past a two-entry table and decodes as black instead of reading beyond it.
    b.bits = {1, 200, 0, 0};
    ScriptedPrompts prompts;
    const auto holder = LoadBmpFile(prompts, Put(tmp, "idx.bmp", BuildBmp(b)));
    ASSERT_TRUE(holder);
    EXPECT_EQ(DecodeBmpPixels(*holder).pixels, Rgb({{2, 2, 2}, {0, 0, 0}}));
}

TEST(BmpFile, FreeBmpEmptiesTheHolder)
{
    TempFolder tmp;
    ScriptedPrompts prompts;
    auto holder = LoadBmpFile(prompts, Put(tmp, "f.bmp", testing::SolidBmp8(2, 2, {1, 2, 3})));
    ASSERT_TRUE(holder);
    // FreeBmp empties the holder; decoding a default holder gives no pixels rather than failing.
    FreeBmp(holder);
    EXPECT_FALSE(holder);
    EXPECT_TRUE(DecodeBmpPixels(BmpHolder{}).pixels.empty());
}

// A picture drawn at every repaint is read once, and a file that fails is
// reported once, not at every repaint.
TEST(BmpFilePicture, LoadsAndReportsOncePerPath)
{
    TempFolder tmp;
    const std::string good = Put(tmp, "good.bmp", testing::SolidBmp8(3, 3, {9, 8, 7}));
    ScriptedPrompts prompts;
    BmpFilePicture picture;

    // Three repaints on a missing file produce only one pair of messages.
    for (int repaint = 0; repaint < 3; ++repaint)
        EXPECT_EQ(picture.Load(prompts, tmp.File("missing.bmp")), nullptr);
    EXPECT_EQ(ShownOf(prompts), (std::vector<Shown>{{"Fail1", "Error", MessageIcon::None}, kCouldNotReadInfo}));

    const BmpHolder* first = picture.Load(prompts, good);
    ASSERT_NE(first, nullptr);
    // Load reads the file as drawn straight from it, so a 40-byte header leaves the flags at 0.
    EXPECT_EQ(first->palette[7].flags, 0) << "drawn straight from its file";
    ASSERT_EQ(picture.Pixels().pixels.size(), 3u * 3u * 3u);
    EXPECT_EQ(picture.Pixels().pixels[0], 9);
    ASSERT_TRUE(std::filesystem::remove(good));
    // The result is cached by path: with the file deleted, the same pointer comes back.
    EXPECT_EQ(picture.Load(prompts, good), first) << "kept, not read again";
    EXPECT_EQ(prompts.messages.size(), 2u);

    picture.Forget();
    EXPECT_EQ(picture.Load(prompts, good), nullptr);
    // Forget drops both the picture and the remembered failure. The next Load reads the deleted
    // file, reports two more messages, and leaves Pixels empty.
    EXPECT_EQ(prompts.messages.size(), 4u) << "after Forget the next request loads and reports again";
    EXPECT_TRUE(picture.Pixels().pixels.empty());
}

TEST(BmpEncode, FewColoursSurviveExactly)
{
    RgbImage image;
    image.width = 5;
    image.height = 3;
    for (int i = 0; i < 15; ++i) {
        // Fifteen distinct colours, well under 256, so the palette can hold each one exactly.
        const uint8_t v = static_cast<uint8_t>(i * 17);
        image.pixels.insert(image.pixels.end(), {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(i % 3)});
    }
    const std::vector<uint8_t> bytes = EncodeBmp8(image);
    // A 5-pixel row takes 8 bytes once padded, times 3 rows, after the two headers and a full
    // 256-entry table.
    EXPECT_EQ(bytes.size(), 14u + 40u + 1024u + 8u * 3u);
    // Encoding twice must give identical bytes.
    EXPECT_EQ(bytes, EncodeBmp8(image)) << "the same image gives the same bytes";

    TempFolder tmp;
    ScriptedPrompts prompts;
    const auto holder = LoadBmpFile(prompts, Put(tmp, "enc.bmp", bytes));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->bitCount, 8);
    EXPECT_EQ(holder->bitsOffset, 40u + 1024u);
    const RgbImage back = DecodeBmpPixels(*holder);
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    // Every channel survives the round trip unchanged.
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST(BmpEncode, ManyColoursAreReducedToCloseOnes)
{
    // A smooth 64 x 64 gradient with 4096 distinct colours.
    RgbImage image;
    image.width = 64;
    image.height = 64;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            image.pixels.insert(image.pixels.end(),
                                {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), static_cast<uint8_t>(128)});
    }
    TempFolder tmp;
    ScriptedPrompts prompts;
    // 4096 distinct colours must be reduced to the 256 entries that EncodeBmp8 writes.
    const auto holder = LoadBmpFile(prompts, Put(tmp, "grad.bmp", EncodeBmp8(image)));
    ASSERT_TRUE(holder);
    const RgbImage back = DecodeBmpPixels(*holder);
    ASSERT_EQ(back.pixels.size(), image.pixels.size());
    // worst is the largest difference of any single channel across all pixels.
    int worst = 0;
    for (std::size_t i = 0; i < back.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(back.pixels[i]) - int(image.pixels[i])));
    EXPECT_LE(worst, 16) << "256 colours cover a two-channel gradient closely";
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
