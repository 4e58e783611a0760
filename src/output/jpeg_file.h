#pragma once
// JPEG files: charts are written as baseline JFIF files from 24-bit pixels,
// and the colour strip is read back into a caller's buffer. The codec is
// libjpeg; a damaged file or a codec error never ends the program, it only
// makes the operation fail.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/canvas.h"

namespace kettrel {

enum class JpegWriteResult {
    Ok,
    // The codec could not be set up.
    SetupFailed,
    // The image could not be encoded or the file could not be written.
    WriteFailed,
};

// The image as a baseline JFIF file: three components, every component at
// full resolution (no chroma subsampling), at the given quality (libjpeg's
// scale; values outside 1 to 100 are taken as the nearest end).
std::optional<std::vector<uint8_t>> EncodeJpeg(const RgbImage& image, int32_t quality,
                                               JpegWriteResult* failure = nullptr);

// Encodes the image and writes the file, replacing an older one only when
// the whole file was written.
JpegWriteResult WriteJpegFile(const std::string& path, const RgbImage& image, int32_t quality);

// Decodes the JPEG file into the buffer as 3 bytes per pixel in the order
// blue, green, red, rows top to bottom without gaps, at the file's own size.
// The buffer is taken to hold width x height x channels bytes (and never more
// than its span). False, with no message, when the file cannot be read, is
// not a grey or colour JPEG, does not fit the buffer, or is damaged; the
// buffer is then left as it was.
bool LoadJpegImage(const std::string& path, int32_t width, int32_t height, int32_t channels,
                   std::span<uint8_t> buffer);

// A decoded image at the file's own size: 3 bytes per pixel in the order
// blue, green, red, rows top to bottom without gaps.
struct BgrImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;
};

// Decodes the JPEG file as LoadJpegImage does, for callers that must know
// the image's size to make sense of its pixels. Nothing when the file cannot
// be read or decoded, or when its pixels would take more than maxBytes.
std::optional<BgrImage> LoadJpegImageWithSize(const std::string& path, std::size_t maxBytes);

}  // namespace kettrel
