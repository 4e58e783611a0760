/*
 * Tests the 363-byte theme record that styles HTML output: its byte layout, saving and loading
 * theme files, the built-in presets, and the fallbacks used when a file is missing, short or holds
 * an odd font size. Most tests start from PatternThemeBytes so that every field is non-zero. They
 * then compare whole records through EncodeHtmlThemeRecord, so any byte left unwritten or wrongly
 * overwritten shows up. Themes reach the HTML writer through PrepareHtmlThemeColors, which turns
 * each colour word into the "#rrggbb" strings of htmlStyle, and several tests check the result
 * there as well.
 */
#include "output/html_theme.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <span>
#include <unistd.h>

#include "base/canvas.h"
#include "base/file_io.h"
#include "base/numeric.h"
#include "output/html_writer.h"
#include "support/byte_layout.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::PatternBytes;
using testing::TempFolder;

// Byte offset of fontSize in the record, after the 255-byte name, twelve four-byte colours, 28
// reserved bytes and three four-byte integers: 255 + 48 + 28 + 12 = 343.
constexpr std::size_t kFontSizeOffset = 343;

void PutFontSize(std::vector<uint8_t>& bytes, int32_t size)
{
    // The size is written little-endian, one byte at a time. The cast keeps the two's-complement
    // bits of a negative size, so -1 is stored as four 0xff bytes, and at() throws if the vector
    // is shorter than 347 bytes.
    const auto u = static_cast<uint32_t>(size);
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(kFontSizeOffset + i) = static_cast<uint8_t>(u >> (8 * i));
}

// Every byte set, with a font size a theme file may hold.
std::vector<uint8_t> PatternThemeBytes(uint32_t seed, std::size_t size = kHtmlThemeRecordSize)
{
    std::vector<uint8_t> bytes = PatternBytes(size, seed);
    // 1 + seed % 6 stays within 1 to 6, sizes that a load keeps as stored, so the clamping tested
    // further down does not disturb the round-trip tests.
    PutFontSize(bytes, static_cast<int32_t>(1 + seed % 6));
    return bytes;
}

HtmlThemeRecord PatternTheme(uint32_t seed)
{
    HtmlThemeRecord theme;
    // Overlaying full-size bytes onto a default record sets every field from the pattern.
    OverlayHtmlThemeRecord(theme, PatternThemeBytes(seed));
    return theme;
}

TEST(HtmlTheme, FieldsSitAtTheirOffsets)
{
    HtmlThemeRecord t;
    t.name = testing::TextField<255>("Amber", 'x');
    // Each colour repeats a single byte equal to its place in declaration order, so a field
    // written at the wrong offset shows up in the byte comparison.
    t.spareColour = 0x01010101;
    t.bodyText = 0x02020202;
    t.headingBackground = 0x03030303;
    t.columnHeadingBackground = 0x04040404;
    t.fieldBackground = 0x05050505;
    t.descriptorBackground = 0x06060606;
    t.bodyBackground = 0x07070707;
    t.headingText = 0x08080808;
    t.columnHeadingText = 0x09090909;
    t.fieldText = 0x0a0a0a0a;
    t.descriptorText = 0x0b0b0b0b;
    t.borderColour = 0x0c0c0c0c;
    t.reserved303.fill(0xd3);
    t.cellSpacing = -1;
    t.cellPadding = 2;
    t.tableBorder = 1;
    t.fontSize = 2;
    t.reserved347.fill(0xe7);

    ByteLayout expected(kHtmlThemeRecordSize);
    expected.Text(0, 255, "Amber", 'x');
    for (uint32_t i = 0; i < 12; ++i)
        expected.U32(255 + 4 * i, 0x01010101u * (i + 1));
    for (std::size_t i = 303; i < 331; ++i)
        expected.U8(i, 0xd3);
    // cellSpacing, cellPadding, tableBorder and fontSize take four bytes each; the -1 checks that
    // a signed value is written with its sign bits.
    expected.I32(331, -1).I32(335, 2).I32(339, 1).I32(343, 2);
    for (std::size_t i = 347; i < 363; ++i)
        expected.U8(i, 0xe7);
    EXPECT_EQ(EncodeHtmlThemeRecord(t), expected.Bytes());
}

TEST(HtmlTheme, SavedAndLoadedThemeKeepsAll363Bytes)
{
    TempFolder folder;
    for (uint32_t seed : {1u, 2u, 3u}) {
        const std::vector<uint8_t> bytes = PatternThemeBytes(seed);
        HtmlThemeRecord original;
        OverlayHtmlThemeRecord(original, bytes);
        const std::string path = folder.File("theme.ktc");
        ASSERT_TRUE(SaveHtmlThemeFile(path, original));
        // The saved file is exactly the record's bytes, with nothing before or after them.
        EXPECT_EQ(ReadWholeFile(path), bytes);

        // Loading into a record built from another pattern shows that every one of the 363 bytes
        // comes from the file.
        HtmlThemeRecord loaded = PatternTheme(seed + 100);
        LoadHtmlThemeFile(path, loaded);
        EXPECT_EQ(EncodeHtmlThemeRecord(loaded), bytes);
    }
}

TEST(HtmlTheme, DefaultThemeFileRoundTripsInTheProgramFolder)
{
    TempFolder folder;
    const HtmlThemeRecord original = PatternTheme(9);
    ASSERT_TRUE(SaveDefaultHtmlTheme(folder.Path(), kDefaultHtmlThemeFileName, original));
    // kDefaultHtmlThemeFileName names KetHTML.ktc inside the given folder.
    EXPECT_TRUE(FileExists(folder.File("KetHTML.ktc")));
    HtmlThemeRecord loaded;
    LoadDefaultHtmlTheme(folder.Path(), kDefaultHtmlThemeFileName, loaded);
    EXPECT_EQ(EncodeHtmlThemeRecord(loaded), EncodeHtmlThemeRecord(original));
}

TEST(HtmlTheme, MissingDefaultThemeFileGivesTheMintTheme)
{
    TempFolder folder;
    HtmlThemeRecord theme;  // all zero, as at start-up
    LoadDefaultHtmlTheme(folder.Path(), kDefaultHtmlThemeFileName, theme);

    EXPECT_EQ(TextOf(theme.name), "Kettrel Default - Mint");
    EXPECT_EQ(theme.bodyBackground, RgbWord(255, 255, 255));
    EXPECT_EQ(theme.spareColour, RgbWord(255, 255, 255));
    // Unlike the grey fallback for a chosen file, the Mint fallback also sets the text and border
    // colours, here all black.
    EXPECT_EQ(theme.bodyText, 0u);
    EXPECT_EQ(theme.headingBackground, RgbWord(0x7e, 0x9a, 0x85));
    EXPECT_EQ(theme.columnHeadingBackground, RgbWord(0xa3, 0xb8, 0xa8));
    EXPECT_EQ(theme.descriptorBackground, RgbWord(0xce, 0xd9, 0xd0));
    EXPECT_EQ(theme.fieldBackground, RgbWord(0xee, 0xee, 0xee));
    EXPECT_EQ(theme.headingText, 0u);
    EXPECT_EQ(theme.columnHeadingText, 0u);
    EXPECT_EQ(theme.fieldText, 0u);
    EXPECT_EQ(theme.descriptorText, 0u);
    EXPECT_EQ(theme.borderColour, 0u);
    EXPECT_EQ(theme.cellSpacing, 0);
    EXPECT_EQ(theme.cellPadding, 2);
    EXPECT_EQ(theme.tableBorder, 1);
    EXPECT_EQ(theme.fontSize, 1);

    HtmlWriter w;
    w.PrepareHtmlThemeColors(theme);
    // Colour words print as lower-case hex in red, green, blue order, so RgbWord(0x7e, 0x9a, 0x85)
    // becomes "#7e9a85".
    EXPECT_EQ(w.htmlStyle.headingBackground, "#7e9a85");
    EXPECT_EQ(w.htmlStyle.bodyBackground, "#ffffff");
    EXPECT_EQ(w.htmlStyle.bodyText, "#000000");
}

TEST(HtmlTheme, BuiltInThemesLeaveTheReservedBytesAsTheyWere)
{
    TempFolder folder;
    const HtmlThemeRecord before = PatternTheme(4);
    HtmlThemeRecord theme = before;
    // A missing file under any name still yields the built-in theme, and the reserved fields must
    // survive that.
    LoadDefaultHtmlTheme(folder.Path(), "missing.ktc", theme);
    EXPECT_EQ(theme.reserved303, before.reserved303);
    EXPECT_EQ(theme.reserved347, before.reserved347);
    // The name's bytes after its terminator stay too.
    const auto after = EncodeHtmlThemeRecord(theme);
    const auto old = EncodeHtmlThemeRecord(before);
    // "Kettrel Default - Mint" has 22 characters, so with its terminator the preset writes bytes 0
    // to 22, and bytes 23 to 254 must still match the pattern.
    const std::size_t nameEnd = std::string("Kettrel Default - Mint").size() + 1;
    EXPECT_TRUE(std::equal(after.begin() + nameEnd, after.begin() + 255, old.begin() + nameEnd));
}

TEST(HtmlTheme, MissingThemeFileGivesTheGreyThemeKeepingCellTextColours)
{
    HtmlThemeRecord theme = PatternTheme(5);
    const HtmlThemeRecord before = theme;
    // A missing chosen file gives the plain grey theme rather than Mint, and the five text and
    // border colours keep what the record already held.
    LoadHtmlThemeFile("/nonexistent/folder/theme.ktc", theme);
    EXPECT_EQ(TextOf(theme.name), "Kettrel Default");
    EXPECT_EQ(theme.bodyBackground, RgbWord(255, 255, 255));
    EXPECT_EQ(theme.spareColour, RgbWord(255, 255, 255));
    EXPECT_EQ(theme.bodyText, 0u);
    EXPECT_EQ(theme.headingBackground, RgbWord(0x80, 0x80, 0x80));
    EXPECT_EQ(theme.columnHeadingBackground, RgbWord(0x80, 0x80, 0x80));
    EXPECT_EQ(theme.descriptorBackground, RgbWord(0x80, 0x80, 0x80));
    EXPECT_EQ(theme.fieldBackground, RgbWord(0xc8, 0xc8, 0xc8));
    EXPECT_EQ(theme.cellSpacing, 0);
    EXPECT_EQ(theme.cellPadding, 2);
    EXPECT_EQ(theme.tableBorder, 1);
    EXPECT_EQ(theme.fontSize, 1);
    EXPECT_EQ(theme.headingText, before.headingText);
    EXPECT_EQ(theme.columnHeadingText, before.columnHeadingText);
    EXPECT_EQ(theme.fieldText, before.fieldText);
    EXPECT_EQ(theme.descriptorText, before.descriptorText);
    EXPECT_EQ(theme.borderColour, before.borderColour);
}

TEST(HtmlTheme, ShortFileFillsTheRecordFromItsStartAndLongFileGivesItsFirstRecord)
{
    TempFolder folder;
    const std::string path = folder.File("short.ktc");
    const std::vector<uint8_t> bytes = PatternThemeBytes(6, 400);

    // Only 10 bytes are written, so the load should replace bytes 0 to 9 and leave the rest of
    // theme as it was.
    ASSERT_TRUE(WriteFileSafely(path, std::span<const uint8_t>(bytes.data(), 10)));
    HtmlThemeRecord theme = PatternTheme(7);
    std::vector<uint8_t> expected = EncodeHtmlThemeRecord(theme);
    std::copy(bytes.begin(), bytes.begin() + 10, expected.begin());
    LoadHtmlThemeFile(path, theme);
    EXPECT_EQ(EncodeHtmlThemeRecord(theme), expected);

    ASSERT_TRUE(WriteFileSafely(path, bytes));
    // The 37 bytes past 363 are ignored.
    LoadHtmlThemeFile(path, theme);
    EXPECT_EQ(EncodeHtmlThemeRecord(theme), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 363));

    // An empty file is read (nothing to fill) rather than replaced by a built-in theme.
    ASSERT_TRUE(WriteFileSafely(path, std::span<const uint8_t>()));
    const HtmlThemeRecord kept = theme;
    LoadHtmlThemeFile(path, theme);
    EXPECT_EQ(EncodeHtmlThemeRecord(theme), EncodeHtmlThemeRecord(kept));
}

TEST(HtmlTheme, FontSizeIsReadWithinWhatHtmlAllows)
{
    // Headings are one size up, so 6 is the largest base size whose pages
    // use only the sizes 1 to 7.
    struct Case {
        int32_t stored;
        int32_t read;
    } cases[] = {{1, 1}, {2, 2}, {6, 6}, {7, 6}, {100, 6}, {2147483647, 6}, {0, 1}, {-1, 1}, {INT32_MIN, 1}};
    TempFolder folder;
    const std::string path = folder.File("odd.ktc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::vector<uint8_t> bytes = PatternThemeBytes(11);
        PutFontSize(bytes, c.stored);
        ASSERT_TRUE(WriteFileSafely(path, bytes));
        // The same bytes go to both the chosen file and the default-named file, so each case
        // checks both loading routes.
        ASSERT_TRUE(WriteFileSafely(folder.File(kDefaultHtmlThemeFileName), bytes));

        HtmlThemeRecord chosen;
        LoadHtmlThemeFile(path, chosen);
        EXPECT_EQ(chosen.fontSize, c.read);
        HtmlThemeRecord byDefault;
        LoadDefaultHtmlTheme(folder.Path(), kDefaultHtmlThemeFileName, byDefault);
        EXPECT_EQ(byDefault.fontSize, c.read);
        // Nothing else of the file is changed.
        PutFontSize(bytes, c.read);
        // Once the stored size is replaced by the clamped one, the loaded record must equal the
        // file byte for byte.
        EXPECT_EQ(EncodeHtmlThemeRecord(chosen), bytes);

        HtmlWriter w;
        w.PrepareHtmlThemeColors(chosen);
        w.WriteHtmlBodyStart();
        // The heading cell and the font tag opened at 1 must produce SIZE equal to the read size
        // plus one, and neither 0 nor 8 may appear anywhere on the page.
        w.BeginHtmlHeadingCell(550, "LEFT", w.htmlStyle.headingBackground, w.htmlStyle.headingText);
        w.EndHtmlBoldCell();
        w.WriteHtmlFontOpen(1);
        EXPECT_NE(w.Page().find(Format("<FONT SIZE=\"%d\"", c.read + 1)), std::string::npos);
        for (int32_t size : {0, 8})
            EXPECT_EQ(w.Page().find(Format("<FONT SIZE=\"%d\"", size)), std::string::npos);
    }

    // A short file leaves the size it does not reach as it was: zero in the
    // record at start-up, which is no size either.
    ASSERT_TRUE(WriteFileSafely(path, std::span<const uint8_t>(PatternThemeBytes(12).data(), 20)));
    HtmlThemeRecord fresh;
    LoadHtmlThemeFile(path, fresh);
    // The clamp therefore runs even when the file stops short of fontSize, turning the untouched
    // zero into 1.
    EXPECT_EQ(fresh.fontSize, 1);
}

TEST(HtmlTheme, ReadOnlyThemeFileIsRead)
{
    TempFolder folder;
    const std::string path = folder.File("shipped.ktc");
    HtmlThemeRecord redEye;
    ApplyHtmlThemePreset(redEye, HtmlThemePreset::RedEye);
    ASSERT_TRUE(SaveHtmlThemeFile(path, redEye));
    // Only read bits are left and no write bit, so the load must open the file for reading alone.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    HtmlThemeRecord theme;
    LoadHtmlThemeFile(path, theme);
    EXPECT_EQ(TextOf(theme.name), "Kettrel Default - Red Eye");
}

TEST(HtmlTheme, UnwritableThemeFileIsReportedAsNotSaved)
{
    TempFolder folder;
    // A path inside a folder that does not exist cannot be written, and both save routes return
    // false.
    EXPECT_FALSE(SaveHtmlThemeFile(folder.File("missing/theme.ktc"), HtmlThemeRecord{}));
    EXPECT_FALSE(SaveDefaultHtmlTheme(folder.File("missing"), kDefaultHtmlThemeFileName, HtmlThemeRecord{}));
}

TEST(HtmlTheme, PresetsAsTheHtmlWriterSeesThem)
{
    struct Case {
        HtmlThemePreset preset;
        const char* name;
        // body bg, heading bg, column heading bg, descriptor bg, field bg,
        // heading text, column heading text, descriptor text, field text
        const char* colours[9];
    } cases[] = {
        {HtmlThemePreset::Mint, "Kettrel Default - Mint",
         {"#ffffff", "#7e9a85", "#a3b8a8", "#ced9d0", "#eeeeee", "#000000", "#000000", "#000000", "#000000"}},
        {HtmlThemePreset::GreyGhost, "Kettrel Default - Grey Ghost",
         {"#c0c0c0", "#c0c0c0", "#b4b4b4", "#737373", "#5a585a", "#000000", "#000000", "#ffffff", "#ffffff"}},
        {HtmlThemePreset::Wheat, "Kettrel Default - Wheat",
         {"#ffffff", "#cec126", "#e2cb23", "#efe392", "#f4efc6", "#000000", "#000000", "#000000", "#000000"}},
        {HtmlThemePreset::TheBlues, "Kettrel Default - The Blues",
         {"#ffffff", "#0080c0", "#8080c0", "#cee7ff", "#8ac5ff", "#ffffff", "#ffffff", "#000000", "#000000"}},
        {HtmlThemePreset::RedEye, "Kettrel Default - Red Eye",
         {"#ffffff", "#800000", "#ff0000", "#804040", "#9f0000", "#ffffff", "#000000", "#ffffff", "#ffff00"}},
        {HtmlThemePreset::BlackAndWhite, "Kettrel Default - Black And White",
         {"#ffffff", "#000000", "#c0c0c0", "#ffffff", "#ffffff", "#ffffff", "#000000", "#000000", "#000000"}},
    };
    for (const Case& c : cases) {
        // Start from a theme with every field set, so the preset's resets show.
        HtmlThemeRecord theme = PatternTheme(8);
        ApplyHtmlThemePreset(theme, c.preset);
        HtmlWriter w;
        w.PrepareHtmlThemeColors(theme);
        const HtmlStyle& s = w.htmlStyle;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextOf(theme.name), c.name);
        // Each preset copies the body background into spareColour.
        EXPECT_EQ(theme.spareColour, theme.bodyBackground);
        EXPECT_EQ(s.bodyBackground, c.colours[0]);
        EXPECT_EQ(s.headingBackground, c.colours[1]);
        EXPECT_EQ(s.columnHeadingBackground, c.colours[2]);
        EXPECT_EQ(s.descriptorBackground, c.colours[3]);
        EXPECT_EQ(s.fieldBackground, c.colours[4]);
        EXPECT_EQ(s.headingText, c.colours[5]);
        EXPECT_EQ(s.columnHeadingText, c.colours[6]);
        EXPECT_EQ(s.descriptorText, c.colours[7]);
        EXPECT_EQ(s.fieldText, c.colours[8]);
        // Besides the nine listed colours, every preset resets body text and border to black, and
        // spacing, padding, table border and font size to 0, 2, 1 and 1, whatever the pattern had
        // set.
        EXPECT_EQ(s.bodyText, "#000000");
        EXPECT_EQ(s.borderColour, "#000000");
        EXPECT_EQ(s.cellSpacing, 0);
        EXPECT_EQ(s.cellPadding, 2);
        EXPECT_EQ(s.tableBorder, 1);
        EXPECT_EQ(s.fontSize, 1);
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
