#pragma once
// Shared by the recipe and session file fuzz targets: the bytes of a document
// image that a read may correct, so that everything else can be required to
// write back exactly as it was read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "base/byte_codec.h"
#include "model/document_files.h"

namespace kettrel::fuzz {

// Aborts unless `written` equals `read` byte for byte, leaving out each
// grain's moisture and yields, the simple mash's type, and for a session file
// the tun thermal mass and the recorded volume and OG.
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
    corrected.emplace_back(1852 + lists, 1);
    if (session) {
        corrected.emplace_back(33098 + lists, 4);
        corrected.emplace_back(47958 + lists + 5436, 8);
    }
    std::sort(corrected.begin(), corrected.end());
    std::size_t at = 0;
    for (const auto& [from, length] : corrected) {
        if (from + length > size)
            std::abort();
        if (from > at && std::memcmp(written.data() + at, read + at, from - at) != 0)
            std::abort();
        at = std::max(at, from + length);
    }
    if (at < size && std::memcmp(written.data() + at, read + at, size - at) != 0)
        std::abort();
}

}  // namespace kettrel::fuzz
