/*
 * Checks how the 1580-byte settings block moves between raw bytes, defaults, live settings and the
 * settings file. EncodeSettingsBlock, DecodeSettingsBlock and OverlaySettingsBlock are tested for
 * field offsets and for an exact round trip of arbitrary bytes. DefaultSystemSettings is compared
 * with a byte image built field by field. ApplySystemSettings repairs stored values into
 * LiveSettings, writes most repairs back into the block and resets the tools' working copies.
 * CommitSystemSettings repairs less, can save, and writes the file from the block as it stood
 * before its own repairs.
 */
#include "model/settings.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/byte_layout.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ByteLayout;
using testing::PatternBytes;
using testing::TempFolder;

// Several repairs treat a stored NaN like zero, yet the block can keep the NaN when only the live
// copy is repaired.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Reads four bytes at offset as a little-endian unsigned value, so FF FF 00 00 gives 0x0000FFFF;
// offset + 3 must lie inside bytes.
uint32_t U32At(const std::vector<uint8_t>& bytes, std::size_t offset)
{
    return static_cast<uint32_t>(bytes[offset]) | (static_cast<uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<uint32_t>(bytes[offset + 2]) << 16) | (static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

// Sets one field of each kind and compares the encoding with a layout written from offsets alone.
// Every byte not named here must encode as zero, so a default SettingsBlock encodes as zeros
// everywhere else.
TEST(SettingsBlockCodec, PlacesEveryKindOfFieldAtItsOffset)
{
    SettingsBlock b;
    SetText(b.brewerName, "Ann");
    SetText(b.assistantBrewerName, "Bob");
    b.reserved510[0] = 0x51;
    // Index 764 lands at byte 1274, so this reserved run covers 510 to 1274 and ends just before
    // the byte field at 1275.
    b.reserved510[764] = 0x52;
    b.ibuFormula = 3;
    b.usFluidUnits = 7;
    b.noPrinterHelpBitmaps = 9;
    // These two reserved bytes at 1298 and 1299 sit between the last byte field and the first
    // 32-bit field at 1300.
    b.reserved1298 = {0x11, 0x22};
    b.firstWortUtilisation = -100;
    b.sucroseFieldLocked = 1;
    b.jpgQuality = 85;
    b.reserved1368 = 0x01020304;
    b.swatchAlpha = 0x1C8;
    b.defaultEfficiency = 0.85f;
    b.defaultBatchSize = 5.5f;
    b.riWater = 1.33299f;
    b.mashVolumeFactor = 1.32f;
    // Colour pairs are split in the image: text i sits at 1500 + 4i and background i at 1540 + 4i,
    // so pair 6 lands at 1524 and 1564.
    b.screenColours[0] = {0x0000FFFF, 0x00800000};
    b.screenColours[6] = {0x00ABCDEF, 0x00123456};
    // This reserved run lies between the two colour arrays, so its index 11 is byte 1539, just
    // before the first background at 1540.
    b.reserved1528[11] = 0x61;
    b.reserved1568[0] = 0x62;

    // The layout starts with every byte zero and sets only the listed ones; each name fills its
    // own 255-byte field.
    const auto expected = ByteLayout(kSettingsBlockSize)
                              .Text(0, 255, "Ann", '\0')
                              .Text(255, 255, "Bob", '\0')
                              .U8(510, 0x51)
                              .U8(1274, 0x52)
                              .U8(1275, 3)
                              .U8(1280, 7)
                              .U8(1297, 9)
                              .U8(1298, 0x11)
                              .U8(1299, 0x22)
                              .I32(1300, -100)
                              .I32(1324, 1)
                              .I32(1344, 85)
                              .I32(1368, 0x01020304)
                              .I32(1396, 0x1C8)
                              .F32(1400, 0.85f)
                              .F32(1424, 5.5f)
                              .F32(1472, 1.33299f)
                              .F32(1496, 1.32f)
                              .U32(1500, 0x0000FFFF)
                              .U32(1524, 0x00ABCDEF)
                              .U8(1539, 0x61)
                              .U32(1540, 0x00800000)
                              .U32(1564, 0x00123456)
                              .U8(1568, 0x62)
                              .Bytes();
    EXPECT_EQ(EncodeSettingsBlock(b), expected);
}

TEST(SettingsBlockCodec, KeepsEveryByteOfAnyBlock)
{
    // Names without a terminator, bytes after it, NaN patterns and reserved
    // bytes all come back as they were read.
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        // Each seed gives a different pattern. Decoding and then encoding must give back every
        // byte, because the codec itself normalises no field.
        const auto bytes = PatternBytes(kSettingsBlockSize, seed);
        // The fixed-extent span needs the vector to hold exactly kSettingsBlockSize bytes.
        const SettingsBlock b = DecodeSettingsBlock(std::span<const uint8_t, kSettingsBlockSize>(bytes));
        EXPECT_EQ(EncodeSettingsBlock(b), bytes) << "seed " << seed;
    }
}

TEST(SettingsBlockCodec, OverlayReplacesOnlyTheBytesGiven)
{
    SettingsBlock b;
    b.jpgQuality = 77;
    b.brewerName.fill('z');
    // Ten bytes replace brewerName[0] to [9] only: byte 10 keeps its 'z' and jpgQuality, far away
    // at offset 1344, keeps 77.
    const std::vector<uint8_t> head(10, 'a');
    OverlaySettingsBlock(b, head);
    EXPECT_EQ(std::string(b.brewerName.data(), 11), "aaaaaaaaaaz");
    EXPECT_EQ(b.jpgQuality, 77);

    // More bytes than a block: the block's worth is taken.
    const auto longer = PatternBytes(kSettingsBlockSize + 100, 9);
    // Of the 1680 pattern bytes only the first 1580 are taken, so the block then encodes to
    // exactly that prefix.
    OverlaySettingsBlock(b, longer);
    EXPECT_EQ(EncodeSettingsBlock(b), std::vector<uint8_t>(longer.begin(), longer.begin() + kSettingsBlockSize));
}

// The image that DefaultSystemSettings makes of a block whose bytes are all `fill`.
std::vector<uint8_t> DefaultImageOver(uint8_t fill)
{
    // Every byte starts as fill, so any byte DefaultSystemSettings does not write still reads as
    // fill and the gaps noted below show up in the comparison.
    ByteLayout layout(kSettingsBlockSize);
    for (std::size_t i = 0; i < kSettingsBlockSize; ++i)
        layout.U8(i, fill);
    // From 1275 on, the single-byte fields get their defaults; everything before 1275, names and
    // reserved bytes included, keeps fill.
    layout.U8(1275, 0).U8(1276, 0).U8(1277, 0).U8(1278, 0).U8(1279, 1).U8(1280, 1);
    // 1281 artwork theme, 1285 to 1288 keep their bytes
    layout.U8(1282, 1).U8(1283, 1).U8(1284, 0).U8(1289, 1).U8(1290, 0).U8(1291, 0).U8(1292, 1).U8(1293, 0);
    // 1294 to 1297 keep their bytes
    layout.U8(1298, 0).U8(1299, 0);
    // 32-bit defaults from 1300. Byte 1344 becomes 100 and byte 1396 becomes 255: the jpgQuality
    // and swatchAlpha values the apply repairs also produce.
    layout.I32(1300, 10).I32(1304, 0).I32(1308, 0).I32(1312, 0).I32(1316, 0).I32(1320, 0);
    // 1324 sucrose lock keeps its bytes
    layout.I32(1328, 0).I32(1332, 0).I32(1336, 0).I32(1340, 0).I32(1344, 100).I32(1348, 1).I32(1352, 0);
    layout.I32(1356, 0).I32(1360, 0).I32(1364, 0).I32(1368, 1).I32(1372, 400).I32(1376, 1);
    layout.I32(1380, 650).I32(1384, 1000).I32(1388, 1500).I32(1392, 1).I32(1396, 255);
    // Float defaults start at 1400; 1472 receives 1.33299, the same riWater value placed there in
    // the offset test.
    layout.F32(1400, 0.85f).F32(1404, 0.0f).F32(1408, 60.0f).F32(1412, 0.5f).F32(1416, 0.25f);
    layout.F32(1420, 1.0f).F32(1424, 5.0f).F32(1428, 5.0f).F32(1432, 1.0f).F32(1436, 1.3f);
    layout.F32(1440, 60.0f).F32(1444, 0.2f).F32(1448, 0.02f).F32(1452, 0.1f).F32(1456, 0.04f);
    layout.F32(1460, 1.04f).F32(1464, 14.5f).F32(1468, 0.0f).F32(1472, 1.33299f).F32(1476, 1.0f);
    layout.F32(1480, 46.21f).F32(1484, 8.0f).F32(1488, 80.0f).F32(1492, 2.0f);
    // 1496 mash-volume factor keeps its bytes
    const uint32_t yellow = 0x0000FFFF, navy = 0x00800000, white = 0x00FFFFFF, darkGreen = 0x00006400,
                   maroon = 0x00000080, grey = 0x00646464, darkRed = 0x00000050;
    // Text colour i goes to 1500 + 4i and background i to 1540 + 4i. For example, pair 0 is yellow
    // on navy and pair 2 is white on maroon.
    const uint32_t text[7] = {yellow, yellow, white, white, yellow, maroon, white};
    const uint32_t back[7] = {navy, darkGreen, maroon, grey, darkRed, white, navy};
    for (std::size_t i = 0; i < 7; ++i) {
        layout.U32(1500 + 4 * i, text[i]);
        layout.U32(1540 + 4 * i, back[i]);
    }
    return layout.Bytes();
}

TEST(DefaultSystemSettings, WritesTheDefaultsAndKeepsTheOtherFields)
{
    // A block decoded from 0xAB bytes shows both what the defaults write and what they leave,
    // because untouched bytes still read 0xAB.
    const std::vector<uint8_t> filled(kSettingsBlockSize, 0xAB);
    SettingsBlock b = DecodeSettingsBlock(std::span<const uint8_t, kSettingsBlockSize>(filled));
    DefaultSystemSettings(b);
    const auto image = EncodeSettingsBlock(b);
    EXPECT_EQ(image, DefaultImageOver(0xAB));
    // Spot checks written out by hand, independent of the table above.
    EXPECT_EQ(image[1281], 0xAB);
    // Little-endian check of the first text colour: its two top bytes are zero.
    EXPECT_EQ(U32At(image, 1500), 0x0000FFFFu);  // FF FF 00 00
    EXPECT_EQ(U32At(image, 1540), 0x00800000u);  // 00 00 80 00
}

TEST(DefaultSystemSettings, MainSettingsFileOfANewFolderIsTheDefaultsOverZeros)
{
    // A new folder's main file is the defaults written over a zero block. Every byte the defaults
    // skip is therefore zero, and the size is exactly one block.
    const auto bytes = DefaultMainSettingsBytes();
    ASSERT_EQ(bytes.size(), kSettingsBlockSize);
    EXPECT_EQ(bytes, DefaultImageOver(0));
}

// Each test gets its own ProgramState. block and live are references into it, so a test sets
// stored values through block and reads results through live after applying.
class ApplyTest : public ::testing::Test {
protected:
    ProgramState state;
    SettingsBlock& block = state.settingsBlock;
    LiveSettings& live = state.liveSettings;
};

TEST_F(ApplyTest, AllZeroBlockGetsEveryRepair)
{
    // An untouched ProgramState holds an all-zero block, so every repair fires; passing true also
    // copies the screen colours.
    ApplySystemSettings(SystemSettingsPartsOf(state), true);

    EXPECT_EQ(live.jpgQuality, 100);
    EXPECT_EQ(live.spikeLineThickness, 1);
    EXPECT_FLOAT_EQ(live.grainHeatCapacity, 0.4f);
    EXPECT_FLOAT_EQ(live.decoctionThickRatio, 0.65f);
    EXPECT_FLOAT_EQ(live.decoctionMediumRatio, 1.0f);
    EXPECT_FLOAT_EQ(live.decoctionThinRatio, 1.5f);
    EXPECT_EQ(live.swatchAlpha, 255);
    EXPECT_EQ(live.swatchAlphaOffset, 0);
    EXPECT_EQ(live.grainIncrement, 1.0f);
    EXPECT_EQ(live.hopIncrement, 1.0f);
    EXPECT_EQ(live.kettleSizeFactor, 1.0f);
    EXPECT_EQ(live.defaultBatchSize, 5.0f);
    EXPECT_EQ(live.defaultWortSize, 5.0f);
    EXPECT_EQ(live.printScale, 1.0f);
    EXPECT_EQ(live.concentrationFactor, 1.0f);
    EXPECT_EQ(live.grainAbsorption, 0.2f);
    EXPECT_EQ(live.hardSucroseValue, 46.21f);
    EXPECT_EQ(live.sucrosePlato, 8.0f);
    EXPECT_EQ(live.mashVolumeFactor, 1.32f);
    EXPECT_EQ(live.colourFileText, "System Not Using");
    EXPECT_EQ(live.colourTableSourceText, "kt_lovrgb.ldt");
    EXPECT_EQ(live.efficiencyMethod, 0);
    EXPECT_EQ(live.printerHelpBitmaps, 1);
    // The variable sucrose value is derived rather than copied, so only its closeness to 46.21 is
    // checked.
    EXPECT_NEAR(live.variableSucroseValue, 46.21f, 0.5f);

    // The repairs go back into the block, except the sucrose values.
    EXPECT_EQ(block.jpgQuality, 100);
    // Write-back keeps the stored units: 400 here is 0.4 in live, and decoction ratios 650, 1000
    // and 1500 are 0.65, 1.0 and 1.5. The sucrose fields stay 0 in the block while live gets 46.21
    // and 8.0.
    EXPECT_EQ(block.spikeLineThickness, 1);
    EXPECT_EQ(block.grainHeatCapacity, 400);
    EXPECT_EQ(block.decoctionThickRatio, 650);
    EXPECT_EQ(block.decoctionMediumRatio, 1000);
    EXPECT_EQ(block.decoctionThinRatio, 1500);
    EXPECT_EQ(block.swatchAlpha, 255);
    EXPECT_EQ(block.grainIncrement, 1.0f);
    EXPECT_EQ(block.defaultWortSize, 5.0f);
    EXPECT_EQ(block.printScale, 1.0f);
    EXPECT_EQ(block.grainAbsorption, 0.2f);
    EXPECT_EQ(block.mashVolumeFactor, 1.32f);
    EXPECT_EQ(block.hardSucroseValue, 0.0f);
    EXPECT_EQ(block.sucrosePlato, 0.0f);
}

TEST_F(ApplyTest, SizeRepairsTakeNegativesAndNotANumber)
{
    // Negative, zero, NaN and -0.0 values all fail the size checks. The hard sucrose value is
    // repaired in live only, so the block keeps its NaN.
    block.defaultBatchSize = -3.0f;
    block.defaultWortSize = 0.0f;
    block.printScale = kNaN;
    block.hopIncrement = -0.0f;
    block.hardSucroseValue = kNaN;
    ApplySystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(live.defaultBatchSize, 5.0f);
    EXPECT_EQ(live.defaultWortSize, 5.0f);
    EXPECT_EQ(block.defaultWortSize, 5.0f);
    EXPECT_EQ(live.printScale, 1.0f);
    EXPECT_EQ(block.printScale, 1.0f);
    EXPECT_EQ(live.hopIncrement, 1.0f);
    EXPECT_EQ(live.hardSucroseValue, 46.21f);
    EXPECT_TRUE(std::isnan(block.hardSucroseValue));

    // A wort size of 0 follows a valid batch size.
    block.defaultBatchSize = 10.0f;
    // With a valid batch size of 10, the zero wort size takes 10 rather than the fixed 5.
    block.defaultWortSize = 0.0f;
    ApplySystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(live.defaultWortSize, 10.0f);
}

TEST_F(ApplyTest, JpegQualityRepairs)
{
    // 0 becomes 100; any other value below 20, negatives included, becomes 20; 20 and above, such
    // as 150, are kept. Block and live always end with the same value.
    const struct { int32_t stored, repaired; } cases[] = {
        {0, 100}, {5, 20}, {-7, 20}, {19, 20}, {20, 20}, {150, 150},
    };
    for (const auto& c : cases) {
        block.jpgQuality = c.stored;
        ApplySystemSettings(SystemSettingsPartsOf(state), false);
        EXPECT_EQ(block.jpgQuality, c.repaired) << c.stored;
        EXPECT_EQ(live.jpgQuality, c.repaired) << c.stored;
    }
}

TEST_F(ApplyTest, SwatchAlphaSplitsIntoAlphaAndSignedOffset)
{
    // The low byte is the alpha and the rest, shifted arithmetically, is the signed offset. 0x1C8
    // = 1 * 256 + 200 gives (200, 1), -256 gives (0, -1) and -1 gives (255, -1). A stored 0 is
    // first repaired to 255, giving (255, 0).
    const struct { int32_t stored, alpha, offset; } cases[] = {
        {0x1C8, 200, 1}, {0, 255, 0}, {-256, 0, -1}, {-1, 255, -1}, {0x7FFFFFFF, 255, 0x7FFFFF},
    };
    for (const auto& c : cases) {
        block.swatchAlpha = c.stored;
        ApplySystemSettings(SystemSettingsPartsOf(state), false);
        EXPECT_EQ(live.swatchAlpha, c.alpha) << c.stored;
        EXPECT_EQ(live.swatchAlphaOffset, c.offset) << c.stored;
    }
}

TEST_F(ApplyTest, EfficiencyMethodFromSettingAndVariant)
{
    // Only low bytes count. A setting whose low byte is 1 gives method 2; otherwise a variant
    // whose low byte is 1 gives 1; anything else gives 0. 256 has low byte 0 and 257 has low byte
    // 1.
    const struct { int32_t setting, variant; uint8_t method; } cases[] = {
        {1, 1, 2}, {1, 0, 2}, {0, 1, 1}, {0, 2, 0}, {0, 0, 0},
        {256, 0, 0},  // only the low byte of a choice is live
        {0, 257, 1},
    };
    for (const auto& c : cases) {
        block.efficiencyMethodSetting = c.setting;
        block.efficiencyMethodVariant = c.variant;
        ApplySystemSettings(SystemSettingsPartsOf(state), false);
        EXPECT_EQ(live.efficiencyMethod, c.method) << c.setting << "," << c.variant;
    }
}

// Live fields are narrower than the stored 32-bit values. 0x12345 keeps its low 16 bits, 0x2345;
// 0x102 and 0x101 keep only their low byte; -100 fits unchanged. Mode 0x101 therefore reads as
// mode 1 for the colour-file text.
TEST_F(ApplyTest, LiveCopiesKeepTheirWidths)
{
    block.firstWortUtilisation = 0x12345;
    block.mashHopUtilisation = -100;
    block.sgPrecision = 0x102;
    block.swatchTransparencyMode = 0x101;
    block.grainHeatCapacity = 375;
    ApplySystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(live.firstWortUtilisation, 0x2345);
    EXPECT_EQ(live.mashHopUtilisation, -100);
    EXPECT_EQ(live.sgPrecision, 2);
    EXPECT_EQ(live.swatchTransparencyMode, 1);
    EXPECT_EQ(live.colourFileText, "Global Setting");
    // The heat capacity is divided by 1000 in double and then narrowed to float, so the
    // expectation repeats that order to compare exactly.
    EXPECT_EQ(live.grainHeatCapacity, static_cast<float>(375 / 1000.0));
}

// Only 0 and NaN count as missing here: -1 passes through unchanged, and a repair to 1.32 reaches
// both live and block.
TEST_F(ApplyTest, MashVolumeFactorRepairedOnlyWhenZeroOrNotANumber)
{
    const struct { float stored, live; } cases[] = {{-1.0f, -1.0f}, {0.0f, 1.32f}, {kNaN, 1.32f}, {2.5f, 2.5f}};
    for (const auto& c : cases) {
        block.mashVolumeFactor = c.stored;
        ApplySystemSettings(SystemSettingsPartsOf(state), false);
        EXPECT_EQ(live.mashVolumeFactor, c.live);
        EXPECT_EQ(block.mashVolumeFactor, c.live);
    }
}

// After the defaults, colour pair 2 in the block is white on maroon. false leaves the live pair as
// set; true replaces it from the block.
TEST_F(ApplyTest, ScreenColoursAreCopiedOnlyOnRequest)
{
    DefaultSystemSettings(block);
    live.screenColours[2] = {0x010203, 0x040506};
    ApplySystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(live.screenColours[2].text, 0x010203u);
    EXPECT_EQ(live.screenColours[2].background, 0x040506u);
    ApplySystemSettings(SystemSettingsPartsOf(state), true);
    EXPECT_EQ(live.screenColours[2].text, 0x00FFFFFFu);
    EXPECT_EQ(live.screenColours[2].background, 0x00000080u);
}

// Apply copies the unit choices into each tool: usFluidUnits 0 gives waterNeededUsFluid 0 and
// showGrams 1, and the stored 38 replaces the hop tool's 70. A nonzero noPrinterHelpBitmaps turns
// printerHelpBitmaps off, and the theme becomes both the chosen theme and the one in effect.
TEST_F(ApplyTest, ResetsTheToolsWorkingCopies)
{
    block.usFluidUnits = 0;
    block.fahrenheit = 1;
    block.stepMashByDefault = 1;
    block.hopStorageTemp = 38.0f;
    block.artworkTheme = 3;
    block.noPrinterHelpBitmaps = 1;
    state.hopToolEntry.storageTemp = 70.0f;
    ApplySystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(state.mashUnitSwitches.designerUsFluid, 0);
    EXPECT_EQ(state.mashUnitSwitches.designerFahrenheit, 1);
    EXPECT_EQ(state.mashUnitSwitches.stepMashChartFahrenheit, 1);
    EXPECT_EQ(state.mashUnitSwitches.simpleMashChartFahrenheit, 1);
    EXPECT_EQ(state.waterUnitSwitches.waterNeededUsFluid, 0);
    EXPECT_EQ(state.waterWork.showGrams, 1);
    EXPECT_EQ(state.recipe.useStepMash, 1);
    EXPECT_EQ(state.hopToolEntry.storageTemp, 38.0f);
    EXPECT_EQ(live.artworkTheme, 3);
    EXPECT_EQ(live.artworkThemeInEffect, 3);
    EXPECT_EQ(live.printerHelpBitmaps, 0);

    // Switching to US fluid units flips both water switches on the next apply.
    block.usFluidUnits = 1;
    ApplySystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(state.waterUnitSwitches.waterNeededUsFluid, 1);
    EXPECT_EQ(state.waterWork.showGrams, 0);
}

TEST_F(ApplyTest, ColourFileTextNamesTheTransparencyMode)
{
    // The low byte of the mode picks the text: 1 names the global setting, 2 the colour table
    // file, and 0, 3 or other values say the system is not using one. Commit adds a "File - "
    // prefix in the file case, and 0x202 behaves as 2.
    const struct { int32_t mode; const char* afterApply; const char* afterCommit; } cases[] = {
        {0, "System Not Using", "System Not Using"},
        {1, "Global Setting", "Global Setting"},
        {2, "kt_lovrgb.ldt", "File - kt_lovrgb.ldt"},
        {3, "System Not Using", "System Not Using"},
        {0x202, "kt_lovrgb.ldt", "File - kt_lovrgb.ldt"},
    };
    for (const auto& c : cases) {
        block.swatchTransparencyMode = c.mode;
        ApplySystemSettings(SystemSettingsPartsOf(state), false);
        EXPECT_EQ(live.colourFileText, c.afterApply) << c.mode;
        CommitSystemSettings(SystemSettingsPartsOf(state), false);
        EXPECT_EQ(live.colourFileText, c.afterCommit) << c.mode;
    }
}

// The file keeps the stored 0 for jpgQuality at 1344 and for swatchAlpha at 1396, even though
// memory afterwards holds 100 and 255, so the write happens before the commit's repairs. Live pair
// 4 sits at 1500 + 16 and 1540 + 16. The competition file is written alongside at 2295 bytes.
TEST(CommitSystemSettings, SaveWritesTheBlockBeforeItsRepairs)
{
    TempFolder folder;
    ProgramState state;
    state.programFolder = folder.Path() + "/";
    // The main file is only written after a successful read, so the flag is set here.
    state.mainSettingsReadOk = true;
    state.settingsBlock.jpgQuality = 0;
    state.settingsBlock.swatchAlpha = 0;
    state.liveSettings.screenColours[4] = {0x00112233, 0x00445566};

    EXPECT_TRUE(CommitSystemSettings(SystemSettingsPartsOf(state), true));

    const auto file = ReadWholeFile(folder.File("KetMSys.DAT"));
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->size(), kSettingsBlockSize);
    EXPECT_EQ(U32At(*file, 1344), 0u);
    EXPECT_EQ(U32At(*file, 1396), 0u);
    // The live colours reach the block before it is written.
    EXPECT_EQ(U32At(*file, 1500 + 16), 0x00112233u);
    EXPECT_EQ(U32At(*file, 1540 + 16), 0x00445566u);
    EXPECT_EQ(state.settingsBlock.jpgQuality, 100);
    EXPECT_EQ(state.liveSettings.jpgQuality, 100);
    EXPECT_EQ(state.settingsBlock.swatchAlpha, 255);

    const auto competition = ReadWholeFile(folder.File("KetCSys.DAT"));
    ASSERT_TRUE(competition.has_value());
    EXPECT_EQ(competition->size(), 2295u);
}

TEST(CommitSystemSettings, WithoutSaveWritesNothingAndAFailedSaveIsReported)
{
    TempFolder folder;
    ProgramState state;
    state.programFolder = folder.Path() + "/";
    state.mainSettingsReadOk = true;
    // Without a save request, commit returns true and creates neither file.
    EXPECT_TRUE(CommitSystemSettings(SystemSettingsPartsOf(state), false));
    EXPECT_FALSE(FileExists(folder.File("KetMSys.DAT")));
    EXPECT_FALSE(FileExists(folder.File("KetCSys.DAT")));

    // A folder that cannot be written: committed in memory, save reported failed.
    state.programFolder = folder.Path() + "/missing/";
    state.settingsBlock.jpgQuality = 0;
    EXPECT_FALSE(CommitSystemSettings(SystemSettingsPartsOf(state), true));
    EXPECT_EQ(state.liveSettings.jpgQuality, 100);
}

// Commit records a new theme but keeps the theme in effect from the last apply, here 1. It skips
// the size, increment and concentration repairs, yet repairs the sucrose values in live only and
// the mash volume factor in both. It passes the print scale, hop storage temperature and step mash
// on to their users, but leaves the tools' unit switches and water work alone.
TEST(CommitSystemSettings, DiffersFromApplyWhereTheWindowsRelyOnIt)
{
    ProgramState state;
    SettingsBlock& block = state.settingsBlock;
    DefaultSystemSettings(block);
    block.artworkTheme = 1;
    ApplySystemSettings(SystemSettingsPartsOf(state), true);
    // These tool values are set after the apply so that the commit's effect on them, or lack of
    // it, shows.
    state.mashUnitSwitches.designerUsFluid = 0;  // a tool's own choice
    state.waterWork.showGrams = 1;
    state.hopToolEntry.storageTemp = 10.0f;

    // What the pages might leave behind.
    block.artworkTheme = 4;
    block.defaultBatchSize = 0.0f;
    block.grainIncrement = -1.0f;
    block.printScale = 0.5f;
    block.concentrationFactor = 0.0f;
    block.hardSucroseValue = 0.0f;
    block.sucrosePlato = -2.0f;
    block.mashVolumeFactor = 0.0f;
    block.hopStorageTemp = 45.0f;
    block.stepMashByDefault = 1;
    block.usFluidUnits = 0;

    CommitSystemSettings(SystemSettingsPartsOf(state), false);
    const LiveSettings& live = state.liveSettings;
    EXPECT_EQ(live.artworkTheme, 4);
    EXPECT_EQ(live.artworkThemeInEffect, 1);
    EXPECT_EQ(live.defaultBatchSize, 0.0f);
    EXPECT_EQ(block.defaultBatchSize, 0.0f);
    EXPECT_EQ(live.grainIncrement, -1.0f);
    EXPECT_EQ(live.printScale, 0.5f);
    EXPECT_EQ(state.printState.printScale, 0.5f);
    EXPECT_EQ(live.concentrationFactor, 0.0f);
    EXPECT_EQ(live.hardSucroseValue, 46.21f);
    EXPECT_EQ(live.sucrosePlato, 8.0f);
    EXPECT_EQ(block.hardSucroseValue, 0.0f);
    EXPECT_EQ(live.mashVolumeFactor, 1.32f);
    EXPECT_EQ(block.mashVolumeFactor, 1.32f);
    EXPECT_EQ(state.hopToolEntry.storageTemp, 45.0f);
    EXPECT_EQ(state.recipe.useStepMash, 1);
    EXPECT_EQ(live.usFluidUnits, 0);
    EXPECT_EQ(state.mashUnitSwitches.designerUsFluid, 0);
    EXPECT_EQ(state.mashUnitSwitches.designerFahrenheit, 1);
    EXPECT_EQ(state.waterUnitSwitches.waterNeededUsFluid, 1);
    EXPECT_EQ(state.waterWork.showGrams, 1);

    // The next apply makes the repairs that the commit left out.
    ApplySystemSettings(SystemSettingsPartsOf(state), false);
    // Theme 4 now takes effect, and usFluidUnits 0 resets the water switch to 0 while showGrams
    // stays 1.
    EXPECT_EQ(live.defaultBatchSize, 5.0f);
    EXPECT_EQ(live.grainIncrement, 1.0f);
    EXPECT_EQ(live.concentrationFactor, 1.0f);
    EXPECT_EQ(live.artworkThemeInEffect, 4);
    EXPECT_EQ(state.waterWork.showGrams, 1);
    EXPECT_EQ(state.waterUnitSwitches.waterNeededUsFluid, 0);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
