#pragma once
// A JPEG colour strip of one grey, as wide as the colour tools read.

#include <cstdint>
#include <string>

#include "model/colour_table.h"
#include "output/jpeg_file.h"

namespace kettrel::testing {

inline JpegWriteResult WriteGreyColourStrip(const std::string& path, uint8_t grey)
{
    RgbImage image;
    image.width = kColorStripWidth;
    image.height = 5;
    image.pixels.assign(static_cast<std::size_t>(image.width) * 5 * 3, grey);
    return WriteJpegFile(path, image, 100);
}

}  // namespace kettrel::testing
