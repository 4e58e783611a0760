#pragma once
// One entry of the beer-colour table.

#include <cstddef>
#include <cstdint>

#include "base/field_codec.h"

namespace kettrel {

// The colour a beer of `srm` shows on screen, and the opacity with which that
// colour is laid over white (255 the colour itself, 0 white). The components
// are kept as 32-bit signed values because the files hold them so and the
// readers take them as they come; the editors keep them within 0 to 255.
//
// The fillers mean nothing. They are kept because the colour file stores the
// record whole, fillers included, and its writer fills them in the table it
// writes; readers of colour files leave them as they were.
struct ColorRecord {
    float srm = 0.0f;
    int32_t red = 0;
    int32_t filler8 = 0;
    int32_t green = 0;
    uint8_t filler16 = 0;
    int32_t blue = 0;
    float filler21 = 0.0f;
    int32_t alpha = 0;
    int32_t filler29 = 0;
};

// The record's fields in file order, for FieldEncoder, FieldDecoder and FieldSizer.
template <class Io, class Record>
constexpr void ColorRecordFields(Io& io, Record& r)
{
    io(r.srm);
    io(r.red);
    io(r.filler8);
    io(r.green);
    io(r.filler16);
    io(r.blue);
    io(r.filler21);
    io(r.alpha);
    io(r.filler29);
}

// Size of one ColorRecord in a colour file, fillers included.
inline constexpr std::size_t kColorRecordFileSize = 33;

static_assert(FieldsSize<ColorRecord>([](auto& io, auto& r) { ColorRecordFields(io, r); }) ==
              kColorRecordFileSize);

}  // namespace kettrel
