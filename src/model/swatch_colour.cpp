#include "model/swatch_colour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/colour_table.h"
#include "model/settings.h"

namespace kettrel {

namespace {

int64_t Clamp255(int64_t value)
{
    return std::clamp<int64_t>(value, 0, 255);
}

}  // namespace

int32_t ColourBlendWhite(int32_t channel, int32_t alpha)
{
    const float c = static_cast<float>(channel / 255.0);
    const float a = static_cast<float>(alpha / 255.0);
    const float s = static_cast<float>(static_cast<double>(c) * a + (1.0 - a) * 1.0);
    const double result = std::trunc(static_cast<double>(s) * 255.0);
    return static_cast<int32_t>(std::clamp(result, -2147483648.0, 2147483647.0));
}

SwatchLook LiveSwatchLook(const LiveSettings& live)
{
    SwatchLook look;
    look.redOffset = live.colorAdjustment.red;
    look.greenOffset = live.colorAdjustment.green;
    look.blueOffset = live.colorAdjustment.blue;
    look.transparencyMode = live.swatchTransparencyMode;
    look.globalAlpha = live.swatchAlpha;
    look.alphaAdjustment = live.swatchAlphaOffset;
    return look;
}

uint32_t SwatchColour(const ColorRecord& entry, const SwatchLook& look)
{
    int64_t red = int64_t{entry.red} + look.redOffset;
    int64_t green = int64_t{entry.green} + look.greenOffset;
    int64_t blue = int64_t{entry.blue} + look.blueOffset;
    if (look.transparencyMode != kSwatchOpaque) {
        const int64_t alpha = look.transparencyMode == kSwatchEntryAlpha
                                  ? int64_t{entry.alpha} + look.alphaAdjustment
                                  : int64_t{look.globalAlpha};
        const auto a = static_cast<int32_t>(Clamp255(alpha));
        // A sum beyond the 32-bit range blends to the same end of 0..255 as
        // the nearest 32-bit value does.
        const auto blend = [a](int64_t channel) {
            const int64_t pinned = std::clamp<int64_t>(channel, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max());
            return int64_t{ColourBlendWhite(static_cast<int32_t>(pinned), a)};
        };
        red = blend(red);
        green = blend(green);
        blue = blend(blue);
    }
    return static_cast<uint32_t>(Clamp255(red)) | (static_cast<uint32_t>(Clamp255(green)) << 8) |
           (static_cast<uint32_t>(Clamp255(blue)) << 16);
}

uint32_t SwatchColourOfSrm(const ColorTable& table, float srm, const SwatchLook& look)
{
    return SwatchColour(table.entries[static_cast<std::size_t>(ColorTableIndex(srm))], look);
}

SwatchAlphaParts SplitSwatchAlpha(int32_t packed)
{
    return {packed & 255, packed >> 8};
}

int32_t PackSwatchAlpha(int32_t adjustment, int32_t alpha)
{
    return static_cast<int32_t>(static_cast<uint32_t>(adjustment) * 256u + static_cast<uint32_t>(alpha));
}

}  // namespace kettrel
