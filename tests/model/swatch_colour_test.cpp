/*
 * Tests how a colour table entry becomes a swatch colour word. ColourBlendWhite blends one channel
 * toward white by an alpha. SwatchColour adds a SwatchLook's channel offsets, then uses no alpha,
 * the global alpha, or the entry's own alpha shifted by an adjustment, and clamps each channel to
 * 0..255. SplitSwatchAlpha and PackSwatchAlpha convert the packed stored alpha, and LiveSwatchLook
 * builds the look from live settings filled by ApplySettingsBlock.
 */
#include "model/swatch_colour.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/colour_table.h"
#include "model/current_recipe.h"
#include "model/settings.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

// Red goes in the low byte, green next and blue in bits 16 to 23: the order the swatch results are
// compared in.
constexpr uint32_t Word(uint32_t red, uint32_t green, uint32_t blue)
{
    return red | (green << 8) | (blue << 16);
}

ColorRecord Entry(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    ColorRecord entry;
    entry.red = red;
    entry.green = green;
    entry.blue = blue;
    entry.alpha = alpha;
    return entry;
}

TEST(ColourBlendWhite, SinglePrecisionStepsDecideTheTruncation)
{
    struct Case {
        int32_t channel, alpha, expected;
    };
    // Expected values follow the single-precision steps, so channel 100 at alpha 128 gives 177 and
    // channel 0 gives 126 rather than a rounded midpoint; alpha 0 gives 255.
    for (const Case c : {Case{200, 255, 200}, Case{200, 0, 255}, Case{255, 128, 255}, Case{100, 128, 177},
                         Case{0, 128, 126}, Case{0, 255, 0}, Case{255, 0, 255}}) {
        EXPECT_EQ(ColourBlendWhite(c.channel, c.alpha), c.expected) << c.channel << " at alpha " << c.alpha;
    }
    // At alpha 255, every channel comes back unchanged.
    for (int32_t channel = 0; channel <= 255; ++channel)
        EXPECT_EQ(ColourBlendWhite(channel, 255), channel);
}

TEST(ColourBlendWhite, ArgumentsOutsideTheChannelRangeDoNotOverflow)
{
    // The callers clamp the result; it only has to stay on the right side.
    EXPECT_GT(ColourBlendWhite(std::numeric_limits<int32_t>::max(), 255), 255);
    EXPECT_LT(ColourBlendWhite(std::numeric_limits<int32_t>::min(), 255), 0);
    EXPECT_GT(ColourBlendWhite(std::numeric_limits<int32_t>::max(), 128), 255);
}

TEST(SwatchColour, OpaqueAddsTheOffsetsAndKeepsEachChannelInRange)
{
    SwatchLook look;
    look.redOffset = 10;
    look.greenOffset = -20;
    look.blueOffset = 5;
    // 250 + 10 clamps to 255, 15 - 20 clamps to 0, and 100 + 5 gives 105.
    EXPECT_EQ(SwatchColour(Entry(250, 15, 100, 0), look), Word(255, 0, 105));
    // The entry's alpha means nothing without transparency.
    EXPECT_EQ(SwatchColour(Entry(100, 100, 100, 0), SwatchLook{}), Word(100, 100, 100));
}

TEST(SwatchColour, GlobalAlphaBlendsEveryChannelTowardWhite)
{
    ColorTable table;
    InitBuiltinColorTable(table.entries);
    SwatchLook look;
    look.transparencyMode = kSwatchGlobalAlpha;
    look.globalAlpha = 128;
    look.alphaAdjustment = -100;  // only the per-entry mode uses it
    // The assertions pin the built-in entry for 2.0 SRM, so the expected blend is computed from
    // known channels.
    const ColorRecord& twoSrm = table.entries[static_cast<std::size_t>(ColorTableIndex(2.0f))];
    ASSERT_EQ(twoSrm.red, 248);
    ASSERT_EQ(twoSrm.green, 247);
    ASSERT_EQ(twoSrm.blue, 83);
    EXPECT_EQ(SwatchColourOfSrm(table, 2.0f, look),
              Word(ColourBlendWhite(248, 128), ColourBlendWhite(247, 128), ColourBlendWhite(83, 128)));
    // A global alpha beyond 255 counts as 255; one below 0 as 0 (white).
    look.globalAlpha = 400;
    EXPECT_EQ(SwatchColour(Entry(10, 20, 30, 0), look), Word(10, 20, 30));
    look.globalAlpha = -5;
    EXPECT_EQ(SwatchColour(Entry(10, 20, 30, 255), look), Word(255, 255, 255));
    // Any mode other than none and per-entry takes the global alpha.
    look.transparencyMode = 7;
    look.globalAlpha = 0;
    EXPECT_EQ(SwatchColour(Entry(10, 20, 30, 255), look), Word(255, 255, 255));
}

TEST(SwatchColour, PerEntryAlphaIsShiftedByTheAdjustment)
{
    SwatchLook look;
    look.transparencyMode = kSwatchEntryAlpha;
    look.globalAlpha = 1;  // only the global mode uses it
    look.alphaAdjustment = -100;
    // Entry alpha plus adjustment is clamped. 100 - 100 = 0 and 60 - 100 < 0 both give white, 228
    // - 100 = 128 matches a blend at 128, and 230 + 50 clamps to 255, which is opaque.
    EXPECT_EQ(SwatchColour(Entry(10, 20, 30, 100), look), Word(255, 255, 255));
    EXPECT_EQ(SwatchColour(Entry(10, 20, 30, 60), look), Word(255, 255, 255));
    EXPECT_EQ(SwatchColour(Entry(100, 100, 100, 228), look),
              Word(ColourBlendWhite(100, 128), ColourBlendWhite(100, 128), ColourBlendWhite(100, 128)));
    look.alphaAdjustment = 50;
    EXPECT_EQ(SwatchColour(Entry(100, 0, 200, 230), look), Word(100, 0, 200));
}

TEST(SwatchColour, EntriesFromDamagedFilesStayWithinRange)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    SwatchLook look;
    look.redOffset = 100;
    look.greenOffset = -100;
    look.blueOffset = 100;
    look.transparencyMode = kSwatchEntryAlpha;
    look.alphaAdjustment = 100;
    // Extreme channels plus offsets, and an extreme alpha plus the adjustment, clamp without
    // overflow. The opaque case ignores alpha, so blue is 0 + 100.
    EXPECT_EQ(SwatchColour(Entry(kMax, kMin, kMax, kMax), look), Word(255, 0, 255));
    look.transparencyMode = kSwatchOpaque;
    EXPECT_EQ(SwatchColour(Entry(kMax, kMin, 0, kMin), look), Word(255, 0, 100));
}

TEST(SwatchAlpha, PacksTheGlobalAlphaAndTheSignedAdjustment)
{
    struct Case {
        int32_t packed, alpha, adjustment;
    };
    // Packed = adjustment * 256 + alpha, so -56 = -1 * 256 + 200 gives (200, -1). Packing each
    // split reproduces the original value.
    for (const Case c : {Case{0x1C8, 200, 1}, Case{255, 255, 0}, Case{-56, 200, -1}, Case{-100 * 256 + 1, 1, -100},
                         Case{100 * 256 + 255, 255, 100}}) {
        const SwatchAlphaParts parts = SplitSwatchAlpha(c.packed);
        EXPECT_EQ(parts.alpha, c.alpha) << c.packed;
        EXPECT_EQ(parts.adjustment, c.adjustment) << c.packed;
        EXPECT_EQ(PackSwatchAlpha(parts.adjustment, parts.alpha), c.packed);
    }
}

TEST(SwatchLook, TheLiveSettingsGiveEverySwatchTheCommittedCalibration)
{
    SettingsBlock block;
    DefaultSystemSettings(block);
    block.swatchRedOffset = 7;
    block.swatchGreenOffset = -8;
    block.swatchBlueOffset = 9;
    block.swatchTransparencyMode = kSwatchEntryAlpha;
    // The packed value must come back through the block and live settings as alpha 180 and
    // adjustment -3.
    block.swatchAlpha = PackSwatchAlpha(-3, 180);
    LiveSettings live;
    CurrentRecipe recipe;
    ApplySettingsBlock(block, live, recipe, false);
    const SwatchLook look = LiveSwatchLook(live);
    EXPECT_EQ(look.redOffset, 7);
    EXPECT_EQ(look.greenOffset, -8);
    EXPECT_EQ(look.blueOffset, 9);
    EXPECT_EQ(look.transparencyMode, kSwatchEntryAlpha);
    EXPECT_EQ(look.globalAlpha, 180);
    EXPECT_EQ(look.alphaAdjustment, -3);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
