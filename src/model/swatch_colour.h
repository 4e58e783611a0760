#pragma once
// The screen colour of a beer-colour swatch. Every swatch of the program
// computes it the same way: the colour-table entry plus the red, green and
// blue offsets of the swatch calibration, then, by the transparency mode,
// either the colour as it is, or the colour laid over white with the global
// alpha, or with the entry's own alpha shifted by the global adjustment; each
// channel is finally kept within 0 to 255.

#include <cstdint>

#include "model/colour_record.h"

namespace kettrel {

struct ColorTable;
struct LiveSettings;

// SettingsBlock.swatchTransparencyMode
inline constexpr int32_t kSwatchOpaque = 0;
inline constexpr int32_t kSwatchGlobalAlpha = 1;
inline constexpr int32_t kSwatchEntryAlpha = 2;

// One channel seen through the opacity `alpha` over white: 255 x (c/255 x
// a/255 + (1 - a/255)) truncated, with c/255, a/255 and the sum each rounded
// to single precision. Alpha 255 gives the channel, alpha 0 gives 255. The
// arguments are not clamped; a result beyond the 32-bit range is pinned to it.
int32_t ColourBlendWhite(int32_t channel, int32_t alpha);

// How swatches are coloured: the calibration offsets and the transparency.
struct SwatchLook {
    int32_t redOffset = 0;
    int32_t greenOffset = 0;
    int32_t blueOffset = 0;
    // kSwatchOpaque, kSwatchEntryAlpha, or any other value for the global alpha.
    int32_t transparencyMode = kSwatchOpaque;
    int32_t globalAlpha = 255;
    // Added to the entry's alpha in kSwatchEntryAlpha mode.
    int32_t alphaAdjustment = 0;
};

// The look the live settings give every swatch of the program.
SwatchLook LiveSwatchLook(const LiveSettings& live);

// The swatch colour of one table entry as a colour word 0x00BBGGRR. Entries
// read from files may hold any values; the sums are taken without overflow.
uint32_t SwatchColour(const ColorRecord& entry, const SwatchLook& look);
// The same for the entry of a beer colour in SRM (ColorTableIndex).
uint32_t SwatchColourOfSrm(const ColorTable& table, float srm, const SwatchLook& look);

// SettingsBlock.swatchAlpha holds the global alpha in its low 8 bits and the
// global adjustment in the rest (shifted down with its sign kept).
struct SwatchAlphaParts {
    int32_t alpha = 0;
    int32_t adjustment = 0;
};
SwatchAlphaParts SplitSwatchAlpha(int32_t packed);
// adjustment x 256 + alpha, wrapping as the 32-bit field does.
int32_t PackSwatchAlpha(int32_t adjustment, int32_t alpha);

}  // namespace kettrel
