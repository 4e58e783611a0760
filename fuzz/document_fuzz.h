#pragma once
// Shared by the recipe and session file fuzz targets: the bytes of a document
// image that a read may correct, so that everything else can be required to
// write back exactly as it was read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/byte_codec.h"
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
    std::vector<bool> corrected(size, false);
    const auto mark = [&](std::size_t at, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            corrected.at(at + i) = true;
    };
    for (int32_t g = 0; g < recipe.grainCount; ++g) {
        const std::size_t grain = 1157 + hops * kRecipeHopEntrySize + static_cast<std::size_t>(g) * kRecipeGrainEntrySize;
        mark(grain + 175, 4);  // moisture
        mark(grain + 513, 8);  // fine and coarse yields
    }
    mark(1852 + lists, 1);
    if (session) {
        mark(33098 + lists, 4);
        mark(47958 + lists + 5436, 8);
    }
    for (std::size_t i = 0; i < size; ++i)
        if (!corrected[i] && written[i] != read[i])
            std::abort();
}

}  // namespace kettrel::fuzz
