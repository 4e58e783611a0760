#pragma once
// Shared by the recipe and session file fuzz targets: the bytes of a document
// image that a read may correct, so that everything else can be required to
// write back exactly as it was read.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "base/byte_codec.h"
#include "model/document_files.h"

namespace kettrel::fuzz {

// Whether the byte at `at` lies in four bytes that were read as a float that
// is not a number (or is infinite) and are written as 0, as a read takes it.
inline bool InFigureReadAsZero(const std::vector<uint8_t>& written, const uint8_t* read, size_t at)
{
    for (size_t from = at >= 3 ? at - 3 : 0; from <= at && from + 4 <= written.size(); ++from) {
        float figure = 0.0f;
        std::memcpy(&figure, read + from, 4);
        if (!std::isfinite(figure) && written[from] == 0 && written[from + 1] == 0 && written[from + 2] == 0 &&
            written[from + 3] == 0)
            return true;
    }
    return false;
}

// Aborts unless `written` equals `read` byte for byte, leaving out each
// grain's moisture and yields, the simple mash's type, the figures a read
// holds to their windows' ranges (HeldFigureBytes), the figures that were not numbers,
// and for a session file the tun thermal mass and the recorded volume and OG.
inline void RequireSameDocumentBytes(const std::vector<uint8_t>& written, const uint8_t* read, size_t size,
                                     const CurrentRecipe& recipe, bool session)
{
    if (written.size() != size)
        std::abort();
    const std::size_t hops = static_cast<std::size_t>(recipe.hopCount);
    const std::size_t lists = DocumentListBytes(recipe.hopCount, recipe.grainCount, recipe.extraCount);
    // The corrected byte ranges (offset, length), compared around.
    std::vector<std::pair<std::size_t, std::size_t>> corrected;
    for (int32_t g = 0; g < recipe.grainCount; ++g) {
        const std::size_t grain = 1157 + hops * kRecipeHopEntrySize + static_cast<std::size_t>(g) * kRecipeGrainEntrySize;
        corrected.emplace_back(grain + 175, 4);  // moisture
        corrected.emplace_back(grain + 513, 8);  // fine and coarse yields
    }
    corrected.emplace_back(1852 + lists, 1);  // simple mash type
    for (const auto& held : HeldFigureBytes(recipe.hopCount, recipe.grainCount, recipe.extraCount, session))
        corrected.push_back(held);
    if (session) {
        corrected.emplace_back(33090 + lists + 8, 4);  // tun thermal mass
        corrected.emplace_back(47958 + lists + 5436, 8);
    }
    std::sort(corrected.begin(), corrected.end());
    // Compares [from, to) byte by byte where it differs at all.
    const auto requireSame = [&](std::size_t from, std::size_t to) {
        if (from >= to || std::memcmp(written.data() + from, read + from, to - from) == 0)
            return;
        for (std::size_t i = from; i < to; ++i)
            if (written[i] != read[i] && !InFigureReadAsZero(written, read, i))
                std::abort();
    };
    std::size_t at = 0;
    for (const auto& [from, length] : corrected) {
        if (from + length > size)
            std::abort();
        requireSame(at, from);
        at = std::max(at, from + length);
    }
    requireSame(at, size);
}

}  // namespace kettrel::fuzz
