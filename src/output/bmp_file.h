#pragma once
// Windows BMP picture files: the launch-pad buttons, their backgrounds and
// the about-box logo are kept as such files in the program's "art" folder.
//
// The reader trusts nothing in a file: the headers, the colour table and
// every pixel row must lie inside the bytes that were read, or the file is
// refused with a message and no picture. Uncompressed pictures of 1, 4, 8,
// 16, 24 and 32 bits per pixel are read, bottom-up or top-down.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/canvas.h"
#include "base/prompts.h"

namespace kettrel {

inline constexpr std::size_t kBmpFileHeaderSize = 14;
inline constexpr uint32_t kBmpCoreHeaderSize = 12;
inline constexpr uint32_t kBmpInfoHeaderSize = 40;

// The largest picture read: far beyond any artwork, small enough that a
// lying header cannot make the program decode gigabytes.
inline constexpr int32_t kBmpMaxSide = 16384;
inline constexpr int64_t kBmpMaxPixels = int64_t{64} << 20;

inline constexpr uint16_t kBmpPaletteVersion = 0x300;
inline constexpr uint8_t kPaletteNoCollapse = 4;

// One palette colour: red, green, blue (the file stores blue, green, red)
// and the palette flags.
struct BmpPaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
    bool operator==(const BmpPaletteEntry&) const = default;
};

// One loaded picture. ReadBmpInfo fills the header fields; LoadBmpFile also
// the data, the palette and the place of the pixels.
struct BmpHolder {
    // The path as given, in upper case; only kept, never opened (file names
    // are case-sensitive here).
    std::string path;
    int32_t width = 0;
    // Negative for a picture whose rows are stored top to bottom.
    int32_t height = 0;
    int32_t bitCount = 0;
    // 1 for the 12-byte core information header, 0 for the 40-byte header
    // (or a longer one, of which the first 40 bytes are read).
    int32_t coreHeader = 0;
    // ((width + 7) / 8) x bit count x height, kept for reference.
    int32_t imageSize = 0;
    uint32_t headerSize = 0;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    // The file's own offset of the pixel data, from its file header.
    uint32_t fileBitsOffset = 0;

    // The file's bytes after its 14-byte file header: the information header
    // first, then the colour table, then (at bitsOffset) the pixel rows.
    std::vector<uint8_t> data;
    uint16_t paletteVersion = kBmpPaletteVersion;
    std::vector<BmpPaletteEntry> palette;
    std::size_t bitsOffset = 0;

    // Bytes per stored row: rows are padded to four bytes.
    std::size_t RowBytes() const;
    std::size_t Rows() const;
    // The pixel rows inside the data (empty before a load).
    std::span<const uint8_t> Bits() const;
};

// Which palette flags a load gives its entries: a held picture marks the
// entries of a 40-byte-header file as not to be collapsed, a picture drawn
// straight from its file does the same for a core-header file.
enum class BmpLoadPurpose { Hold, DrawOnce };

// Reads the file and information headers into the holder. 1 when they were
// read and describe a picture this reader can draw, else 0 after the
// message: "Fail1" (the file cannot be opened), "Fail2" (short file header),
// "Fail3" (not "BM"), "Fail4" or "Fail5" (a short or unusable core or
// 40-byte information header), each with the caption "Error".
int ReadBmpInfo(Prompts& prompts, BmpHolder& holder, const std::string& path);

// The whole picture with its palette, or nothing after the messages of
// ReadBmpInfo and then one of "Could not read info", "Error Reading FIle",
// "Error Reading FIle Header", "Error Allocating Memory" or "1Error reading
// the file" (caption "Size = n": the file does not hold the n bytes that its
// header promises, or those bytes do not hold the colour table and pixel
// rows that its information header describes).
std::unique_ptr<BmpHolder> LoadBmpFile(Prompts& prompts, const std::string& path,
                                       BmpLoadPurpose purpose = BmpLoadPurpose::Hold);

// Releases a loaded picture; the holder is empty afterwards.
void FreeBmp(std::unique_ptr<BmpHolder>& holder);

// The pixels of a loaded picture, top row first, in the colours of its
// colour table; an index beyond the table is black. Empty for a holder that
// was not loaded.
RgbImage DecodeBmpPixels(const BmpHolder& holder);

// A picture file shown at every repaint (a background, a logo). The file is
// loaded at the first request for a path and kept: repaints neither read it
// again nor repeat a failure's messages. A request for another path loads
// that one; Forget makes the next request load again.
class BmpFilePicture {
public:
    // The picture of the path, or nullptr when it did not load (reported
    // once, when it was first asked for).
    const BmpHolder* Load(Prompts& prompts, const std::string& path);
    // The picture last loaded, without loading anything, and its pixels
    // (decoded once, when it was loaded; empty when it did not load).
    const BmpHolder* Picture() const { return picture_.get(); }
    const RgbImage& Pixels() const { return pixels_; }
    const std::string& Path() const { return path_; }
    bool Tried() const { return tried_; }
    void Forget();

private:
    std::string path_;
    bool tried_ = false;
    std::unique_ptr<BmpHolder> picture_;
    RgbImage pixels_;
};

// An uncompressed 8-bit BMP file of the image (40-byte header, 256-entry
// colour table, rows bottom-up). Images with at most 256 colours keep them
// exactly; others are reduced to 256 by median cut. Same image, same bytes.
std::vector<uint8_t> EncodeBmp8(const RgbImage& image);

}  // namespace kettrel
