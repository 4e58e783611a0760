#pragma once
// One entry of the beer-colour table.

#include <cstddef>
#include <cstdint>

namespace kettrel {

// The colour a beer of `srm` shows on screen, and the opacity with which that
// colour is laid over white (255 the colour itself, 0 white). The components
// are kept as 32-bit signed values because the files hold them so and the
// readers take them as they come; the editors keep them within 0 to 255.
//
// On disk the record is 33 bytes with three meaningless fillers between the
// fields; they are never kept in memory (readers skip them, writers make them).
struct ColorRecord {
    float srm = 0.0f;
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    int32_t alpha = 0;
};

// Size of one ColorRecord in a colour file, fillers included.
inline constexpr std::size_t kColorRecordFileSize = 33;

}  // namespace kettrel
