#include "output/colour_strip.h"

#include <cstddef>
#include <cstdint>

#include "base/prompts.h"
#include "output/jpeg_file.h"

namespace kettrel {

namespace {

// Generous for a strip of 1120 by 5 pixels, small enough that a file which
// claims a huge image is refused before its pixels are allocated.
constexpr std::size_t kMaxStripImageBytes = std::size_t{16} << 20;

}  // namespace

bool ReadColorJpg(const std::string& path, ColorEntries& entries, Prompts& prompts)
{
    const auto image = LoadJpegImageWithSize(path, kMaxStripImageBytes);
    // A narrower image has no pixel for the darkest entries.
    if (!image || image->width < kColorStripWidth || image->height < 1) {
        prompts.Message("Could not read JPG file!", "Kettrel Error", MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    for (int32_t i = 0; i < kColorEntryCount; ++i) {
        const auto x = static_cast<std::size_t>(static_cast<double>(i) / 400.0 * kColorStripWidth);
        const uint8_t* pixel = image->pixels.data() + x * 3;
        ColorRecord r{};
        r.blue = pixel[0];
        r.green = pixel[1];
        r.red = pixel[2];
        r.alpha = 255;
        r.srm = static_cast<float>(static_cast<double>(i) / 400.0 * 40.0 + 0.1);
        entries[static_cast<std::size_t>(i)] = r;
    }
    return true;
}

}  // namespace kettrel
