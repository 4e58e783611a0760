#pragma once
// Little-endian field-by-field codec for the fixed-layout records of our files.
// Records are ordinary structs in memory; each has an explicit encode/decode
// over these two classes, so no file layout ever depends on struct packing.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kettrel {

// A fixed-size text field. The bytes after the terminating NUL are kept as read
// so that a read followed by a write reproduces the file exactly.
template <std::size_t N>
using FixedText = std::array<char, N>;

// The text of a field, bounded by the field: a field without a NUL yields all N bytes.
template <std::size_t N>
std::string_view TextOf(const FixedText<N>& field)
{
    const void* nul = std::memchr(field.data(), 0, N);
    const std::size_t len = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field.data()) : N;
    return std::string_view(field.data(), len);
}

// Two fields hold the same text (what follows the NUL does not count).
template <std::size_t N>
bool TextsEqual(const FixedText<N>& a, const FixedText<N>& b)
{
    return TextOf(a) == TextOf(b);
}

// Stores text into a field, cut to N - 1 bytes and NUL-terminated. The bytes
// after the terminator are left as they were.
template <std::size_t N>
void SetText(FixedText<N>& field, std::string_view text)
{
    static_assert(N > 0);
    const std::size_t len = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(field.data(), text.data(), len);
    field[len] = '\0';
}

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    uint8_t U8()
    {
        uint8_t b[1];
        Read(b, 1);
        return b[0];
    }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint16_t U16()
    {
        uint8_t p[2];
        Read(p, 2);
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32()
    {
        uint8_t p[4];
        Read(p, 4);
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    double F64()
    {
        const uint64_t lo = U32();
        const uint64_t hi = U32();
        return std::bit_cast<double>(lo | (hi << 32));
    }
    template <std::size_t N>
    void Bytes(std::array<char, N>& out) { Read(out.data(), N); }
    template <std::size_t N>
    void Bytes(std::array<uint8_t, N>& out) { Read(out.data(), N); }
    void Skip(std::size_t n) { pos_ += n < Remaining() ? n : Remaining(); }

private:
    // Callers check the size of a record before decoding it; reading past the
    // end is a programming error, answered with zero bytes rather than an overrun.
    void Read(void* dst, std::size_t n)
    {
        if (n > Remaining()) {
            std::memset(dst, 0, n);
            pos_ = bytes_.size();
            return;
        }
        std::memcpy(dst, bytes_.data() + pos_, n);
        pos_ += n;
    }

    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
};

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    std::size_t Offset() const { return out_.size(); }

    void U8(uint8_t v) { out_.push_back(v); }
    void I8(int8_t v) { U8(static_cast<uint8_t>(v)); }
    void U16(uint16_t v)
    {
        out_.push_back(static_cast<uint8_t>(v));
        out_.push_back(static_cast<uint8_t>(v >> 8));
    }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
    void F64(double v)
    {
        const uint64_t bits = std::bit_cast<uint64_t>(v);
        U32(static_cast<uint32_t>(bits));
        U32(static_cast<uint32_t>(bits >> 32));
    }
    // Taken as bytes: one block copy rather than a loop converting each
    // character (which the sanitizer build runs slowly, text by text).
    template <std::size_t N>
    void Bytes(const std::array<char, N>& in)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(in.data());
        out_.insert(out_.end(), bytes, bytes + N);
    }
    template <std::size_t N>
    void Bytes(const std::array<uint8_t, N>& in) { out_.insert(out_.end(), in.begin(), in.end()); }
    void Zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }

private:
    std::vector<uint8_t>& out_;
};

}  // namespace kettrel
