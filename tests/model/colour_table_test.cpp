/*
 * Checks the colour table: how an SRM value picks one of 400 entries a tenth of an SRM apart, the
 * values InitBuiltinColorTable computes, and the binary colour file of three 255-byte text fields
 * followed by 400 packed 33-byte records. Files are written with WriteColorFile or EncodeColorFile
 * and read back with ReadColorFile, and short, damaged and missing files are traced byte by byte.
 * LoadColorTable is checked to read kt_lovrgb.ldt from a folder, or to fall back to the built-in
 * values with one warning. ReadColorText and ReadColorTextLines are checked on text files with one
 * entry per line, and ScriptedPrompts records the messages they raise instead of showing them.
 */
#include "model/colour_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "support/byte_layout.h"
#include "support/colour_entries.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::ExpectColour;
using testing::ExpectSameColours;
using testing::MarkFillers;
using testing::NumberedEntries;
using testing::ScriptedPrompts;
using testing::TempFolder;

// Checks the value the readers leave in an entry they got no data for: SRM 40, black and fully
// opaque. The trace names the entry when a check fails.
void ExpectMissingEntry(const ColorRecord& r, int index)
{
    SCOPED_TRACE("entry " + std::to_string(index));
    ExpectColour(r, 40.0f, 0, 0, 0, 255);
}

// Each character becomes one byte and no terminator is added, so the file sizes below match the
// text exactly.
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// --- the entry of a colour --------------------------------------------------------

TEST(ColorTableIndexTest, MapsColoursToTheLowerEntry)
{
    // The cases fit index = srm × 10 − 1, truncated and held to 0..399. For example, 5.09 gives
    // 49.9 and so 49, while 5.1 gives 50. Values below 0.2, negative infinity and not-a-number of
    // either sign all give 0. Anything from 40 up, infinity included, gives 399.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float srm;
        int32_t index;
    } cases[] = {
        {0.0f, 0},   {-1.0f, 0},    {-inf, 0},      {0.1f, 0},     {0.15f, 0},    {0.2f, 1},
        {5.0f, 49},  {5.05f, 49},   {5.09f, 49},    {5.1f, 50},    {39.95f, 398}, {40.0f, 399},
        {40.01f, 399}, {1000.0f, 399}, {inf, 399},  {nan, 0},      {-nan, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorTableIndex(c.srm), c.index) << "srm " << c.srm;
}

// The position is rounded to single precision before it is truncated:
// 0.7 (held as 0.69999999) is entry 6 only through that rounding, while 11.9
// (held as 11.8999996) stays just below entry 118.
TEST(ColorTableIndexTest, PositionIsRoundedToSinglePrecision)
{
    // ColorEntrySrm(i) gives the single-precision (i + 1) / 10, so entry 118 is 11.9f. Yet 11.9f
    // maps back to 117, so an entry's own SRM does not lead back to that entry in every case.
    EXPECT_EQ(ColorTableIndex(0.7f), 6);
    EXPECT_EQ(ColorTableIndex(11.9f), 117);
    EXPECT_EQ(ColorTableIndex(12.0f), 119);
    EXPECT_EQ(ColorEntrySrm(0), 0.1f);
    EXPECT_EQ(ColorEntrySrm(49), 5.0f);
    EXPECT_EQ(ColorEntrySrm(118), 11.9f);
    EXPECT_EQ(ColorEntrySrm(399), 40.0f);
}

// --- built-in values ------------------------------------------------------------

TEST(BuiltinColorTableTest, HoldsTheGivenColoursAndOpacities)
{
    // MarkFillers puts marker values into the filler fields first, so the loop at the end can show
    // that InitBuiltinColorTable leaves them alone.
    ColorEntries entries{};
    MarkFillers(entries);
    InitBuiltinColorTable(entries);

    // Entry 10n − 1 holds n SRM, so these rows are the colours at each whole SRM up to 23, plus
    // 0.1, 0.5 and 40.
    const struct {
        int index;
        float srm;
        int32_t red, green, blue, alpha;
    } rows[] = {
        {0, 0.1f, 248, 248, 230, 33},     {4, 0.5f, 247, 249, 180, 45},    {9, 1.0f, 243, 249, 147, 60},
        {19, 2.0f, 248, 247, 83, 90},     {29, 3.0f, 246, 245, 19, 127},   {39, 4.0f, 236, 230, 26, 140},
        {49, 5.0f, 224, 208, 27, 165},    {59, 6.0f, 213, 188, 38, 170},   {69, 7.0f, 201, 167, 50, 175},
        {79, 8.0f, 191, 146, 59, 180},    {89, 9.0f, 190, 140, 58, 202},   {99, 10.0f, 191, 129, 58, 205},
        {109, 11.0f, 190, 124, 55, 207},  {119, 12.0f, 191, 113, 56, 210}, {129, 13.0f, 188, 103, 51, 226},
        {139, 14.0f, 178, 96, 51, 227},   {149, 15.0f, 165, 89, 54, 228},  {159, 16.0f, 152, 83, 54, 230},
        {169, 17.0f, 141, 76, 50, 240},   {179, 18.0f, 124, 69, 45, 241},  {189, 19.0f, 107, 58, 30, 241},
        {199, 20.0f, 93, 52, 26, 242},    {209, 21.0f, 78, 42, 12, 243},   {219, 22.0f, 74, 39, 39, 243},
        {229, 23.0f, 54, 31, 27, 244},    {399, 40.0f, 3, 4, 3, 255},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("entry " + std::to_string(row.index));
        ExpectColour(entries[static_cast<std::size_t>(row.index)], row.srm, row.red, row.green, row.blue, row.alpha);
    }

    // Where the opacity changes its slope, and the one entry below the curve.
    const struct {
        int index;
        int32_t alpha;
    } alphas[] = {{19, 90}, {20, 116}, {40, 160}, {80, 200}, {102, 205}, {103, 205}, {104, 206},
                  {120, 225}, {160, 240}, {239, 245}, {240, 249}, {398, 254}};
    for (const auto& a : alphas)
        EXPECT_EQ(entries[static_cast<std::size_t>(a.index)].alpha, a.alpha) << "entry " << a.index;

    // Every SRM equals (i + 1) / 10 worked in double and then rounded to float. The four fillers
    // still hold their markers -7, 7, -7.5 and 77, so initialisation writes only SRM, colour and
    // opacity.
    for (int i = 0; i < kColorEntryCount; ++i) {
        const ColorRecord& r = entries[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.srm, static_cast<float>((i + 1) / 10.0)) << "entry " << i;
        EXPECT_EQ(r.filler8, -7);
        EXPECT_EQ(r.filler16, 7);
        EXPECT_EQ(r.filler21, -7.5f);
        EXPECT_EQ(r.filler29, 77);
    }
}

TEST(BuiltinColorTableTest, DarkColoursStandInPlateaus)
{
    // No filler markers are set here, because only the colour channels are looked at.
    ColorEntries entries{};
    InitBuiltinColorTable(entries);
    // First and last colour in tenths of an SRM, and the colour.
    const struct {
        int from, to;
        int32_t red, green, blue;
    } plateaus[] = {
        {240, 255, 38, 23, 22}, {257, 272, 25, 16, 15}, {273, 286, 18, 13, 12}, {289, 304, 16, 11, 10},
        {307, 319, 14, 9, 8},   {321, 336, 12, 9, 7},   {339, 352, 8, 7, 7},    {353, 366, 7, 6, 6},
        {370, 384, 4, 5, 4},    {387, 400, 3, 4, 3},
    };
    // The numbers are tenths of an SRM, so tenth n is entry n − 1. The first plateau covers
    // entries 239 to 254, all coloured 38, 23, 22.
    for (const auto& p : plateaus) {
        for (int n = p.from; n <= p.to; ++n) {
            const ColorRecord& r = entries[static_cast<std::size_t>(n - 1)];
            SCOPED_TRACE("srm tenths " + std::to_string(n));
            EXPECT_EQ(r.red, p.red);
            EXPECT_EQ(r.green, p.green);
            EXPECT_EQ(r.blue, p.blue);
        }
    }
}

// Between two given colours every entry stays within them: no jumps outside
// the curve from the light end to the dark one.
TEST(BuiltinColorTableTest, EntriesBetweenGivenColoursStayBetweenThem)
{
    ColorEntries entries{};
    InitBuiltinColorTable(entries);
    // These are tenths of an SRM whose colours are fixed points of the table: the whole SRMs, 0.1
    // and 0.5, and both ends of each dark plateau.
    const int given[] = {1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160,
                         170, 180, 190, 200, 210, 220, 230, 240, 255, 257, 272, 273, 286, 289, 304, 307,
                         319, 321, 336, 339, 352, 353, 366, 370, 384, 387, 400};
    // The loop walks consecutive pairs and checks the entries strictly between them, such as tenth
    // 256 between the plateau ending at 255 and the one starting at 257.
    for (std::size_t g = 0; g + 1 < std::size(given); ++g) {
        const ColorRecord& lo = entries[static_cast<std::size_t>(given[g] - 1)];
        const ColorRecord& hi = entries[static_cast<std::size_t>(given[g + 1] - 1)];
        for (int n = given[g] + 1; n < given[g + 1]; ++n) {
            const ColorRecord& r = entries[static_cast<std::size_t>(n - 1)];
            SCOPED_TRACE("srm tenths " + std::to_string(n));
            // The bounds use min and max per channel, so the check holds whether a channel rises
            // or falls across the gap.
            EXPECT_GE(r.red, std::min(lo.red, hi.red));
            EXPECT_LE(r.red, std::max(lo.red, hi.red));
            EXPECT_GE(r.green, std::min(lo.green, hi.green));
            EXPECT_LE(r.green, std::max(lo.green, hi.green));
            EXPECT_GE(r.blue, std::min(lo.blue, hi.blue));
            EXPECT_LE(r.blue, std::max(lo.blue, hi.blue));
        }
    }
}

// --- colour files ----------------------------------------------------------------

class ColorFileTest : public ::testing::Test {
protected:
    // Writes raw bytes into the test's folder through WriteFileSafely, for inputs the colour
    // writer would not make itself.
    void Put(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(WriteFileSafely(folder.File(name), bytes));
    }

    // Each test gets a fresh temporary folder. prompts records each message box the code asks for
    // instead of showing it.
    TempFolder folder;
    ScriptedPrompts prompts;
};

TEST_F(ColorFileTest, WrittenFileHasItsLayoutAndReadsBack)
{
    ColorEntries written = NumberedEntries();
    const std::string path = folder.File("table.ldt");
    // The writer puts its filler values into written as it goes. That is why the expected bytes
    // below are built from written rather than from a fresh table.
    ASSERT_TRUE(WriteColorFile(path, "Brewer Bob", "2.5", "kept", written));

    const auto bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes.has_value());
    // The size is 765 bytes of text plus 400 records of 33 bytes: 765 + 13200 = 13965.
    ASSERT_EQ(bytes->size(), 13965u);

    // The texts and the first and last record, byte for byte; the fillers
    // are whatever the writer put into the table.
    ByteLayout layout(kColorFileSize);
    // Each text sits at the start of its 255-byte field, and the rest of the field is NUL.
    layout.Text(0, 255, "Brewer Bob", '\0').Text(255, 255, "2.5", '\0').Text(510, 255, "kept", '\0');
    for (const std::size_t i : {std::size_t{0}, std::size_t{399}}) {
        const ColorRecord& r = written[i];
        // Record i starts at 765 + 33i, so record 399 starts at 13932 and ends at the file's last
        // byte. Inside a record, srm is at 0, red at 4, a filler at 8, green at 12 and the single
        // byte 0xFF at 16. Blue follows at 17, a float filler at 21, alpha at 25 and a filler at
        // 29, packed without alignment.
        const std::size_t at = 765 + 33 * i;
        layout.F32(at, r.srm).I32(at + 4, r.red).I32(at + 8, r.filler8).I32(at + 12, r.green);
        layout.U8(at + 16, 0xFF).I32(at + 17, r.blue).F32(at + 21, r.filler21).I32(at + 25, r.alpha);
        layout.I32(at + 29, r.filler29);
        EXPECT_TRUE(std::equal(bytes->begin() + static_cast<std::ptrdiff_t>(at),
                               bytes->begin() + static_cast<std::ptrdiff_t>(at + 33),
                               layout.Bytes().begin() + static_cast<std::ptrdiff_t>(at)))
            << "record " << i;
    }
    EXPECT_TRUE(std::equal(bytes->begin(), bytes->begin() + 765, layout.Bytes().begin()));
    // In every record the byte at 16 is 0xFF and the writer has set filler16 to 255. The other
    // fillers are whole numbers from 0 to 32767.
    for (std::size_t i = 0; i < 400; ++i) {
        const ColorRecord& r = written[i];
        EXPECT_EQ((*bytes)[765 + 33 * i + 16], 0xFF) << "record " << i;
        EXPECT_EQ(r.filler16, 255);
        EXPECT_GE(r.filler8, 0);
        EXPECT_LE(r.filler8, 32767);
        EXPECT_EQ(r.filler21, std::trunc(r.filler21));
        EXPECT_GE(r.filler21, 0.0f);
        EXPECT_LE(r.filler21, 32767.0f);
        EXPECT_GE(r.filler29, 0);
        EXPECT_LE(r.filler29, 32767);
    }

    ColorFileTexts texts;
    ColorEntries read{};
    ASSERT_TRUE(ReadColorFile(path, texts, read));
    EXPECT_EQ(TextOf(texts.author), "Brewer Bob");
    EXPECT_EQ(TextOf(texts.version), "2.5");
    EXPECT_EQ(TextOf(texts.spare), "kept");
    // The colours read back match the numbered table, and the texts come back without their
    // padding.
    ExpectSameColours(read, NumberedEntries());
}

TEST_F(ColorFileTest, FillersComeFromTheSeed)
{
    ColorEntries a = NumberedEntries();
    ColorEntries b = NumberedEntries();
    // Encoding equal tables with the same last argument gives identical bytes. With 2 instead of 1
    // the size stays the same but the bytes differ.
    const auto first = EncodeColorFile("", "", "", a, 1);
    const auto again = EncodeColorFile("", "", "", b, 1);
    EXPECT_EQ(first, again);
    const auto other = EncodeColorFile("", "", "", b, 2);
    ASSERT_EQ(other.size(), first.size());
    EXPECT_NE(other, first);
    // Only the fillers differ.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < 400; ++i) {
        const std::size_t at = 765 + 33 * i;
        // b was last encoded with 2 and a with 1, and each encoding wrote its fillers into its own
        // table. Comparing the two therefore counts the records whose fillers changed.
        differing += a[i].filler8 != b[i].filler8 || a[i].filler21 != b[i].filler21 ||
                     a[i].filler29 != b[i].filler29;
        // Offsets 0, 4, 12, 16, 17 and 25 hold srm, red, green, the marker byte, blue and alpha.
        // Each is four bytes except the one at 16, and all must be equal under either seed.
        for (const std::size_t off : {0u, 4u, 12u, 16u, 17u, 25u})
            for (std::size_t k = 0; k < (off == 16 ? 1u : 4u); ++k)
                ASSERT_EQ(first[at + off + k], other[at + off + k]) << "record " << i << " offset " << off;
    }
    // More than 300 of the 400 records must differ, so the fillers vary with the seed across most
    // records.
    EXPECT_GT(differing, 300u);
}

TEST_F(ColorFileTest, LongTextsAreCutToTheirField)
{
    ColorEntries entries{};
    // Each field keeps at most 254 characters plus a NUL. So 300 'a' become 254, 254 'v' fit whole
    // and 255 's' lose one. Bytes 254, 509 and 764 are the last byte of each field.
    const std::string author(300, 'a');
    const std::string version(254, 'v');
    const auto bytes = EncodeColorFile(author, version, std::string(255, 's'), entries, 3);
    ASSERT_EQ(bytes.size(), kColorFileSize);
    Put("long.ldt", bytes);

    ColorFileTexts texts;
    ASSERT_TRUE(ReadColorFile(folder.File("long.ldt"), texts, entries));
    EXPECT_EQ(TextOf(texts.author), std::string(254, 'a'));
    EXPECT_EQ(TextOf(texts.version), version);
    EXPECT_EQ(TextOf(texts.spare), std::string(254, 's'));
    EXPECT_EQ(bytes[254], 0);
    EXPECT_EQ(bytes[509], 0);
    EXPECT_EQ(bytes[764], 0);
}

TEST_F(ColorFileTest, ShortFilesGiveBlackForTheMissingRecords)
{
    ColorEntries source = NumberedEntries();
    // One complete file is cut to different lengths below. NumberedEntries gives entry i red i and
    // alpha 2000 + i.
    const auto whole = EncodeColorFile("Ann", "1.0", "", source, 9);

    // Texts only: every entry is the default, the fillers stay as they were.
    {
        Put("texts.ldt", std::vector<uint8_t>(whole.begin(), whole.begin() + 765));
        ColorFileTexts texts;
        // The entries start with numbered colours and marked fillers. The reader sets every colour
        // field to the missing value but leaves the fillers as they were.
        ColorEntries entries = NumberedEntries();
        MarkFillers(entries);
        ASSERT_TRUE(ReadColorFile(folder.File("texts.ldt"), texts, entries));
        EXPECT_EQ(TextOf(texts.author), "Ann");
        EXPECT_EQ(TextOf(texts.version), "1.0");
        for (int i = 0; i < 400; ++i) {
            ExpectMissingEntry(entries[static_cast<std::size_t>(i)], i);
            EXPECT_EQ(entries[static_cast<std::size_t>(i)].filler8, -7);
            EXPECT_EQ(entries[static_cast<std::size_t>(i)].filler21, -7.5f);
        }
    }
    // Cut inside record 10: the ten whole records are read.
    {
        // 765 + 330 + 20 bytes holds ten whole records and 20 bytes of the eleventh. That partial
        // record is dropped like all the records after it.
        Put("cut.ldt", std::vector<uint8_t>(whole.begin(), whole.begin() + 765 + 33 * 10 + 20));
        ColorFileTexts texts;
        ColorEntries entries{};
        ASSERT_TRUE(ReadColorFile(folder.File("cut.ldt"), texts, entries));
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(entries[static_cast<std::size_t>(i)].red, i);
            EXPECT_EQ(entries[static_cast<std::size_t>(i)].alpha, 2000 + i);
        }
        for (int i = 10; i < 400; ++i)
            ExpectMissingEntry(entries[static_cast<std::size_t>(i)], i);
    }
    // Cut inside the version text: what was read is taken, the rest of the
    // field keeps what it held.
    {
        // The file is 300 bytes of 'x' with a NUL at 10, so the author field ends at that NUL. The
        // version field starts at byte 255, so only its first 45 bytes exist. They overwrite 45 of
        // the 100 'o's, and with no NUL read the text runs on into the 55 kept 'o's. The spare
        // field is not reached.
        std::vector<uint8_t> head(300, 'x');
        head[10] = 0;
        Put("head.ldt", head);
        ColorFileTexts texts;
        SetText(texts.version, std::string(100, 'o'));
        SetText(texts.spare, "old spare");
        ColorEntries entries{};
        ASSERT_TRUE(ReadColorFile(folder.File("head.ldt"), texts, entries));
        EXPECT_EQ(TextOf(texts.author), "xxxxxxxxxx");
        EXPECT_EQ(TextOf(texts.version), std::string(45, 'x') + std::string(55, 'o'));
        EXPECT_EQ(TextOf(texts.spare), "old spare");
        ExpectMissingEntry(entries[0], 0);
        ExpectMissingEntry(entries[399], 399);
    }
}

TEST_F(ColorFileTest, DamagedFilesAreReadWithoutTrust)
{
    // Texts without a terminator end inside their field; values out of any
    // range are kept as they are; bytes past the file's size are ignored.
    std::vector<uint8_t> bytes(kColorFileSize + 100, 0xFF);
    Put("garbage.ldt", bytes);
    ColorFileTexts texts;
    ColorEntries entries{};
    ASSERT_TRUE(ReadColorFile(folder.File("garbage.ldt"), texts, entries));
    // With no NUL in a field, the text stops at 254 characters. Four 0xFF bytes read as a
    // not-a-number float for srm and as -1 for each integer field. ColorTableIndex still turns
    // that srm into entry 0.
    EXPECT_EQ(TextOf(texts.author).size(), 254u);
    EXPECT_EQ(TextOf(texts.spare).size(), 254u);
    EXPECT_TRUE(std::isnan(entries[0].srm));
    EXPECT_EQ(entries[0].red, -1);
    EXPECT_EQ(entries[399].alpha, -1);
    EXPECT_EQ(ColorTableIndex(entries[0].srm), 0);
}

TEST_F(ColorFileTest, MissingFileChangesNothing)
{
    ColorFileTexts texts;
    SetText(texts.author, "mine");
    ColorEntries entries = NumberedEntries();
    // A missing file and a folder given as the path both fail, and both leave the texts and
    // entries just as they were passed in.
    EXPECT_FALSE(ReadColorFile(folder.File("none.ldt"), texts, entries));
    EXPECT_FALSE(ReadColorFile(folder.Path(), texts, entries));
    EXPECT_EQ(TextOf(texts.author), "mine");
    ExpectSameColours(entries, NumberedEntries());
}

TEST_F(ColorFileTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    ColorEntries entries = NumberedEntries();
    // A path under a missing folder fails, and so does a folder given as the path.
    EXPECT_FALSE(WriteColorFile(folder.File("no/such/folder/t.ldt"), "", "", "", entries));
    EXPECT_FALSE(WriteColorFile(folder.Path(), "", "", "", entries));

    const std::string path = folder.File("good.ldt");
    ASSERT_TRUE(WriteColorFile(path, "good", "", "", entries));
    const auto before = ReadWholeFile(path);
    // good.ldt is made read-only, so the next write fails and must leave the file's bytes as they
    // were.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_FALSE(WriteColorFile(path, "new", "", "", entries));
    EXPECT_EQ(ReadWholeFile(path), before);
}

// --- the live table ----------------------------------------------------------------

TEST_F(ColorFileTest, LoadColorTableReadsTheDefaultColourFile)
{
    ColorTable table;
    ColorEntries entries = NumberedEntries();
    // This is the file name the loader looks for in the folder it is given.
    ASSERT_TRUE(WriteColorFile(folder.File("kt_lovrgb.ldt"), "Kettrel", "1.0", "x", entries));

    // A successful load asks for no message and takes both the texts and the entries from the
    // file.
    LoadColorTable(folder.Path() + "/", table, prompts);

    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(TextOf(table.texts.author), "Kettrel");
    EXPECT_EQ(TextOf(table.texts.spare), "x");
    ExpectSameColours(table.entries, NumberedEntries());
}

TEST_F(ColorFileTest, LoadColorTableWithoutAFileTakesTheBuiltInValues)
{
    ColorTable table;
    SetText(table.texts.author, "Kettrel");
    SetText(table.texts.version, "1.0");
    table.entries = NumberedEntries();

    LoadColorTable(folder.Path() + "/", table, prompts);

    // Without the file, one warning with only an OK button is shown. The entries become the
    // built-in values, and the texts stay as they were.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Could not read kt_lovrgb.ldt file!");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel Error");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    ColorEntries builtin{};
    InitBuiltinColorTable(builtin);
    ExpectSameColours(table.entries, builtin);
    EXPECT_EQ(TextOf(table.texts.author), "Kettrel");
    EXPECT_EQ(TextOf(table.texts.version), "1.0");
}

// --- colour text files ----------------------------------------------------------

std::string ColourLines(int count, const char* lineEnd)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i + 1) + ".5 \t" + std::to_string(i % 256) + " " + std::to_string(i / 2) + "\t\t" +
                std::to_string(-i) + "  " + std::to_string(i + 7) + lineEnd;
    return text;
}

TEST_F(ColorFileTest, ColourTextFileFillsEveryEntry)
{
    // Both line ends must give the same entries. With CR LF the CR follows alpha and must not
    // spoil it.
    for (const char* lineEnd : {"\n", "\r\n"}) {
        SCOPED_TRACE(lineEnd[0] == '\r' ? "CR LF" : "LF");
        Put("colours.txt", Bytes(ColourLines(400, lineEnd)));
        ColorEntries entries{};
        // All 400 entries are found, so the read succeeds and shows no message.
        ASSERT_TRUE(ReadColorText(folder.File("colours.txt"), entries, prompts));
        EXPECT_TRUE(prompts.messages.empty());
        // Entry 399 has red 143, which shows the wrap at 256. Entry 255 is the last before the
        // wrap.
        for (int i : {0, 1, 255, 399})
            ExpectColour(entries[static_cast<std::size_t>(i)], static_cast<float>(i + 1) + 0.5f, i % 256, i / 2, -i,
                         i + 7);
    }
}

TEST_F(ColorFileTest, ShortColourTextFileKeepsWhatItHadAndSaysSo)
{
    // Ten lines are too few for 400 entries, so the read fails with one warning.
    Put("ten.txt", Bytes(ColourLines(10, "\n")));
    ColorEntries entries = NumberedEntries();
    EXPECT_FALSE(ReadColorText(folder.File("ten.txt"), entries, prompts));

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "There was an error reading the file!");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel Error");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    // The ten lines read stay in the table. Every later entry is set to the missing value rather
    // than kept from the numbered table.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(entries[static_cast<std::size_t>(i)].red, i);
        EXPECT_EQ(entries[static_cast<std::size_t>(i)].alpha, i + 7);
    }
    for (int i = 10; i < 400; ++i)
        ExpectMissingEntry(entries[static_cast<std::size_t>(i)], i);
}

TEST_F(ColorFileTest, MissingColourTextFileLeavesTheTable)
{
    ColorEntries entries = NumberedEntries();
    // Unlike a short file, a missing file or a folder changes no entry, though each attempt still
    // shows its own warning.
    EXPECT_FALSE(ReadColorText(folder.File("none.txt"), entries, prompts));
    EXPECT_FALSE(ReadColorText(folder.Path(), entries, prompts));
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "There was an error reading the file!");
    EXPECT_EQ(prompts.messages[1].text, "There was an error reading the file!");
    ExpectSameColours(entries, NumberedEntries());
}

// Fields a line lacks keep the values of the line before; a line that is no
// number at all repeats the line before whole. Before the first line they
// are zero.
TEST(ColorTextLinesTest, MissingNumbersKeepTheLineBefore)
{
    std::string text =
        "2.5 10\n"             // entry 0: srm and red, the rest zero
        "3.5 20 30 40 50\n"    // entry 1: whole
        "4.5 21 x 99 99\n"     // entry 2: green on is from entry 1
        "\n"                   // entry 3: all from entry 2
        "+5.25 -1 +2 3,4 5\n"  // entry 4: stops at the comma
        "nan 99999999999 -99999999999 1 2\n"
        "1e99 1 1 1 1\n"
        "-1e-99 0 0 0 0\n";
    // Filler lines bring the count to 400 so the read succeeds.
    for (int i = 8; i < 400; ++i)
        text += "1 1 1 1 1\n";
    std::istringstream in(text);
    ColorEntries entries = NumberedEntries();
    // The entries start numbered, yet entry 0's missing fields come out zero. The carried values
    // therefore start at zero, not from the table.
    ASSERT_TRUE(ReadColorTextLines(in, entries));

    const struct {
        float srm;
        int32_t red, green, blue, alpha;
    } want[] = {
        {2.5f, 10, 0, 0, 0},    {3.5f, 20, 30, 40, 50}, {4.5f, 21, 30, 40, 50},
        {4.5f, 21, 30, 40, 50}, {5.25f, -1, 2, 3, 50},
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        ExpectColour(entries[i], want[i].srm, want[i].red, want[i].green, want[i].blue, want[i].alpha);
    }
    // "nan" reads as not-a-number, and integers out of range are held at the int32 limits. 1e99
    // overflows float to infinity, and -1e-99 underflows to negative zero.
    EXPECT_TRUE(std::isnan(entries[5].srm));
    EXPECT_EQ(entries[5].red, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(entries[5].green, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(entries[6].srm, std::numeric_limits<float>::infinity());
    EXPECT_EQ(entries[7].srm, 0.0f);
    EXPECT_TRUE(std::signbit(entries[7].srm));
}

// Lines are read 130 characters at a time: the rest of a longer line is the
// next entry's line. A line feed after the last line makes no further line.
TEST(ColorTextLinesTest, LongLinesAreSplitAndTheFinalLineFeedEndsTheFile)
{
    // "1 2 3 4 5" and 121 spaces fill the first 130 characters, so "6 7 8 9 10" becomes entry 1.
    // The 397 filler lines make entries 2 to 398, which leaves entry 399 missing and makes the
    // read fail.
    std::string text = "1 2 3 4 5" + std::string(121, ' ') + "6 7 8 9 10\n";
    for (int i = 2; i < 399; ++i)
        text += "1 1 1 1 1\n";
    std::istringstream in(text);
    ColorEntries entries{};
    EXPECT_FALSE(ReadColorTextLines(in, entries));
    EXPECT_EQ(entries[0].red, 2);
    EXPECT_EQ(entries[1].srm, 6.0f);
    EXPECT_EQ(entries[1].alpha, 10);
    EXPECT_EQ(entries[398].red, 1);
    ExpectMissingEntry(entries[399], 399);

    // One more line completes the 400. Its trailing line feed adds no empty 401st line, so the
    // read succeeds.
    std::istringstream full(text + "2 2 2 2 2\n");
    EXPECT_TRUE(ReadColorTextLines(full, entries));
    EXPECT_EQ(entries[399].red, 2);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
