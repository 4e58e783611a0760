#pragma once
// Hand-made BMP files for the reader's tests: every header field can be set,
// including the ones a damaged or lying file gets wrong.

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_codec.h"

namespace kettrel::testing {

struct BmpBuild {
    uint32_t headerSize = 40;  // 12 for the core header
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bitCount = 8;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    // The colour table as red, green, blue (written blue, green, red, and a
    // fourth zero byte for the 40-byte header).
    std::vector<std::array<uint8_t, 3>> table;
    // Bytes between the colour table and the pixels.
    std::size_t gap = 0;
    // The pixel rows exactly as stored (padding included).
    std::vector<uint8_t> bits;
    // Header fields that differ from the file's true layout.
    std::optional<uint32_t> fileSizeField;
    std::optional<uint32_t> bitsOffsetField;
};

inline std::vector<uint8_t> BuildBmp(const BmpBuild& b)
{
    const bool core = b.headerSize == 12;
    const std::size_t entry = core ? 3 : 4;
    const std::size_t bitsOffset = 14 + b.headerSize + b.table.size() * entry + b.gap;
    const std::size_t fileSize = bitsOffset + b.bits.size();

    std::vector<uint8_t> out;
    ByteWriter w(out);
    w.U8('B');
    w.U8('M');
    w.U32(b.fileSizeField.value_or(static_cast<uint32_t>(fileSize)));
    w.U32(0);
    w.U32(b.bitsOffsetField.value_or(static_cast<uint32_t>(bitsOffset)));
    w.U32(b.headerSize);
    if (core) {
        w.U16(static_cast<uint16_t>(b.width));
        w.U16(static_cast<uint16_t>(b.height));
        w.U16(1);
        w.U16(b.bitCount);
    } else {
        w.I32(b.width);
        w.I32(b.height);
        w.U16(1);
        w.U16(b.bitCount);
        w.U32(b.compression);
        w.U32(static_cast<uint32_t>(b.bits.size()));
        w.U32(2835);
        w.U32(2835);
        w.U32(b.coloursUsed);
        w.U32(0);
        if (b.headerSize > 40)
            w.Zeros(b.headerSize - 40);
    }
    for (const auto& rgb : b.table) {
        w.U8(rgb[2]);
        w.U8(rgb[1]);
        w.U8(rgb[0]);
        if (!core)
            w.U8(0);
    }
    w.Zeros(b.gap);
    out.insert(out.end(), b.bits.begin(), b.bits.end());
    return out;
}

// A grey ramp of n colours: entry i is (i, i, i).
inline std::vector<std::array<uint8_t, 3>> GreyTable(std::size_t n)
{
    std::vector<std::array<uint8_t, 3>> table;
    for (std::size_t i = 0; i < n; ++i)
        table.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)});
    return table;
}

// A whole 8-bit picture of one palette colour, width by height.
inline std::vector<uint8_t> SolidBmp8(int32_t width, int32_t height, std::array<uint8_t, 3> rgb)
{
    BmpBuild b;
    b.width = width;
    b.height = height;
    b.table = GreyTable(256);
    b.table[7] = rgb;
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    b.bits.assign(rowBytes * static_cast<std::size_t>(height), 7);
    return BuildBmp(b);
}

// Writes a test file quickly (no sync to disk); true when it was written.
inline bool WriteTestFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace kettrel::testing
