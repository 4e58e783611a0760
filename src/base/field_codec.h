#pragma once
// Field visitors over ByteReader and ByteWriter, so that a record's field list
// is written once and serves both its encoder and its decoder:
//
//   template <class Io, class R> void Fields(Io& io, R& r) { io(r.a); io(r.b); }
//
// called with a FieldEncoder over a const record or a FieldDecoder over a
// mutable one. Both also work over a writer or reader the caller already has,
// so a record's codec can append to a larger file or take its bytes from one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "base/byte_codec.h"
#include "base/finite_float.h"

namespace kettrel {

// The range a document's figure is held to when the document is read: what
// the window field that edits it takes, in the stored unit (the widest over
// the unit systems), and the value a new document holds. A field list names
// it beside the field, `io(r.days, kDaysHeld)`; only a HoldingFieldDecoder
// applies it, every other visitor reads and writes the field as it is.
template <class T>
struct Held {
    T min;
    T max;
};

// A figure no window edits (derived, reserved, carried): read as stored.
struct AsStored {};
inline constexpr AsStored kAsStored{};

class FieldEncoder {
public:
    explicit FieldEncoder(std::vector<uint8_t>& out) : w_(out) {}
    // A ByteWriter only refers to its vector, so the copy appends where `out` does.
    explicit FieldEncoder(ByteWriter& out) : w_(out) {}

    void operator()(const uint8_t& v) { w_.U8(v); }
    void operator()(const int16_t& v) { w_.I16(v); }
    void operator()(const int32_t& v) { w_.I32(v); }
    void operator()(const uint32_t& v) { w_.U32(v); }
    void operator()(const float& v) { w_.F32(v); }
    template <std::size_t N>
    void operator()(const std::array<char, N>& v) { w_.Bytes(v); }
    template <std::size_t N>
    void operator()(const std::array<uint8_t, N>& v) { w_.Bytes(v); }
    template <class T, class Range>
    void operator()(const T& v, const Range&) { (*this)(v); }

    std::size_t Offset() const { return w_.Offset(); }

private:
    ByteWriter w_;
};

class FieldDecoder {
public:
    explicit FieldDecoder(std::span<const uint8_t> bytes) : own_(bytes), r_(own_) {}
    // Reads on from where `in` stands and leaves it after the last field.
    explicit FieldDecoder(ByteReader& in) : own_(std::span<const uint8_t>()), r_(in) {}
    // r_ may refer to own_, which a copy must not share.
    FieldDecoder(const FieldDecoder&) = delete;
    FieldDecoder& operator=(const FieldDecoder&) = delete;

    void operator()(uint8_t& v) { v = r_.U8(); }
    void operator()(int16_t& v) { v = r_.I16(); }
    void operator()(int32_t& v) { v = r_.I32(); }
    void operator()(uint32_t& v) { v = r_.U32(); }
    void operator()(float& v) { v = r_.F32(); }
    template <std::size_t N>
    void operator()(std::array<char, N>& v) { r_.Bytes(v); }
    template <std::size_t N>
    void operator()(std::array<uint8_t, N>& v) { r_.Bytes(v); }
    template <class T, class Range>
    void operator()(T& v, const Range&) { (*this)(v); }

    std::size_t Offset() const { return r_.Offset(); }

private:
    ByteReader own_;  // the reader over bytes given to the constructor
    ByteReader& r_;
};

// A decoder for records whose figures are shown, computed with and compared:
// a float that is not a number or is infinite (which no window can make)
// reads as 0, as in a cleared record.
class FiniteFieldDecoder : public FieldDecoder {
public:
    using FieldDecoder::FieldDecoder;
    using FieldDecoder::operator();
    void operator()(float& v)
    {
        FieldDecoder::operator()(v);
        v = F32OrZero(v);
    }
    template <class T, class Range>
    void operator()(T& v, const Range&) { (*this)(v); }
};

// The decoder of documents: every whole number and float of a field list
// must name its range (Held) or say it is read as stored (kAsStored), so a
// field added to a document cannot miss its range. A figure outside its
// range is put at the nearer end; a float that is not a number reads as 0,
// put into the range.
class HoldingFieldDecoder : public FiniteFieldDecoder {
public:
    using FiniteFieldDecoder::FiniteFieldDecoder;
    using FiniteFieldDecoder::operator();
    void operator()(int16_t&) = delete;
    void operator()(int32_t&) = delete;
    void operator()(float&) = delete;

    template <class T>
    void operator()(T& v, Held<T> range)
    {
        FiniteFieldDecoder::operator()(v);
        v = v < range.min ? range.min : (v > range.max ? range.max : v);
    }
    template <class T>
    void operator()(T& v, AsStored)
    {
        FiniteFieldDecoder::operator()(v);
    }
};

// Counts the bytes of a field list, for a static check of each record's size:
//   static_assert(FieldsSize<Record>(fieldList) == kRecordSize);
class FieldSizer {
public:
    constexpr void operator()(const uint8_t&) { size += 1; }
    constexpr void operator()(const int16_t&) { size += 2; }
    constexpr void operator()(const int32_t&) { size += 4; }
    constexpr void operator()(const uint32_t&) { size += 4; }
    constexpr void operator()(const float&) { size += 4; }
    template <std::size_t N>
    constexpr void operator()(const std::array<char, N>&) { size += N; }
    template <std::size_t N>
    constexpr void operator()(const std::array<uint8_t, N>&) { size += N; }
    template <class T, class Range>
    constexpr void operator()(const T& v, const Range&) { (*this)(v); }

    std::size_t size = 0;
};

template <class Record, class FieldList>
constexpr std::size_t FieldsSize(FieldList fields)
{
    const Record record{};
    FieldSizer sizer;
    fields(sizer, record);
    return sizer.size;
}

// Encodes a record with its field list.
template <class Record, class FieldList>
std::vector<uint8_t> EncodeFields(const Record& record, std::size_t size, FieldList fields)
{
    std::vector<uint8_t> out;
    out.reserve(size);
    FieldEncoder io(out);
    fields(io, record);
    return out;
}

// Appends a record to a larger file with its field list.
template <class Record, class FieldList>
void WriteFields(const Record& record, ByteWriter& out, FieldList fields)
{
    FieldEncoder io(out);
    fields(io, record);
}

// Reads a record from a larger file with its field list; the caller has
// checked that the reader holds the record's bytes.
template <class Record, class FieldList>
Record ReadFields(ByteReader& in, FieldList fields)
{
    Record record;
    FieldDecoder io(in);
    fields(io, record);
    return record;
}

// Replaces the first bytes.size() bytes of the record's image (at most its
// size) and keeps the rest, as reading a short file into the record does.
template <class Record, class FieldList>
void OverlayFields(Record& record, std::size_t size, std::span<const uint8_t> bytes, FieldList fields)
{
    std::vector<uint8_t> image = EncodeFields(record, size, fields);
    const std::size_t n = bytes.size() < size ? bytes.size() : size;
    if (n > 0)
        std::memcpy(image.data(), bytes.data(), n);
    FieldDecoder io(image);
    fields(io, record);
}

}  // namespace kettrel
