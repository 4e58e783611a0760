#pragma once
// Helpers for tests of fixed-layout records: an expected byte image built
// field by field at written-out offsets, filler patterns, and text fields that
// carry bytes after their terminator.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/byte_codec.h"

namespace kettrel::testing {

// A record's expected bytes, all zero until fields are put at their offsets.
class ByteLayout {
public:
    explicit ByteLayout(std::size_t size) : bytes_(size, 0) {}

    ByteLayout& U8(std::size_t offset, uint8_t v) { return Put(offset, &v, 1); }
    ByteLayout& I16(std::size_t offset, int16_t v) { return Le(offset, static_cast<uint16_t>(v), 2); }
    ByteLayout& I32(std::size_t offset, int32_t v) { return Le(offset, static_cast<uint32_t>(v), 4); }
    ByteLayout& U32(std::size_t offset, uint32_t v) { return Le(offset, v, 4); }
    ByteLayout& F32(std::size_t offset, float v) { return Le(offset, std::bit_cast<uint32_t>(v), 4); }
    // A text field of `width` bytes: the text, its NUL, then `filler` to the end.
    ByteLayout& Text(std::size_t offset, std::size_t width, std::string_view text, char filler)
    {
        if (text.size() >= width)
            throw std::out_of_range("text does not fit its field");
        Put(offset, text.data(), text.size());
        U8(offset + text.size(), 0);
        for (std::size_t i = offset + text.size() + 1; i < offset + width; ++i)
            U8(i, static_cast<uint8_t>(filler));
        return *this;
    }
    ByteLayout& Raw(std::size_t offset, const std::vector<uint8_t>& raw) { return Put(offset, raw.data(), raw.size()); }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    ByteLayout& Le(std::size_t offset, uint32_t v, std::size_t n)
    {
        uint8_t b[4];
        for (std::size_t i = 0; i < n; ++i)
            b[i] = static_cast<uint8_t>(v >> (8 * i));
        return Put(offset, b, n);
    }
    ByteLayout& Put(std::size_t offset, const void* src, std::size_t n)
    {
        if (offset + n > bytes_.size())
            throw std::out_of_range("field past the end of the record");
        const auto* p = static_cast<const uint8_t*>(src);
        for (std::size_t i = 0; i < n; ++i)
            bytes_[offset + i] = p[i];
        return *this;
    }

    std::vector<uint8_t> bytes_;
};

// The same text field as ByteLayout::Text builds: text, NUL, filler.
template <std::size_t N>
FixedText<N> TextField(std::string_view text, char filler)
{
    FixedText<N> field;
    field.fill(filler);
    SetText(field, text);
    return field;
}

// Reproducible pseudo-random bytes: text fields get bytes after (or no)
// terminator, floats now and then NaN or denormal patterns.
inline std::vector<uint8_t> PatternBytes(std::size_t n, uint32_t seed)
{
    std::vector<uint8_t> out(n);
    uint32_t x = seed * 2654435761u + 1;
    for (auto& b : out) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(x >> 24);
    }
    return out;
}

// Keeps any four bytes of a buffer from forming a float that is not a number
// or is infinite, which the document readers take as 0: no byte keeps seven
// one bits below its top bit, so no float's exponent is all ones.
inline void KeepFloatsFinite(std::vector<uint8_t>& bytes)
{
    for (uint8_t& b : bytes)
        if ((b & 0x7F) == 0x7F)
            b ^= 1;
}

// The first `size` bytes of a buffer.
inline std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, std::size_t size)
{
    if (size > bytes.size())
        throw std::out_of_range("prefix longer than the buffer");
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
}

// Runs an encoder of the form Encode(record, ByteWriter&) into a fresh buffer.
template <typename Record, typename Encoder>
std::vector<uint8_t> EncodeToBytes(const Record& record, Encoder encode)
{
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    encode(record, writer);
    return bytes;
}

}  // namespace kettrel::testing
