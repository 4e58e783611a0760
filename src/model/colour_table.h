#pragma once
// The beer-colour table: 400 entries, one per tenth of an SRM from 0.1 to
// 40.0, that turn a beer colour into the screen colour and opacity of a
// swatch. It comes from the colour file "kt_lovrgb.ldt" in the program folder
// or from the built-in values; the colour tools also read it from colour text
// files and from JPEG colour strips, and write it as colour files.
//
// Colour file (13,965 bytes, little-endian, no header): three 255-byte texts
// (author, version, spare), each NUL-terminated and NUL-padded, then the 400
// records of 33 bytes (see ColorRecord), entry 0 first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_codec.h"
#include "model/colour_record.h"

namespace kettrel {

class Prompts;

inline constexpr int32_t kColorEntryCount = 400;
// The colour of the last entry; darker colours share it.
inline constexpr float kColorTableMaxSrm = 40.0f;

inline constexpr std::size_t kColorFileTextSize = 255;
// The longest text a colour file holds: its field keeps one byte for the NUL.
inline constexpr std::size_t kColorFileTextMax = kColorFileTextSize - 1;
inline constexpr std::size_t kColorFileTextsSize = 3 * kColorFileTextSize;
inline constexpr std::size_t kColorFileSize =
    kColorFileTextsSize + static_cast<std::size_t>(kColorEntryCount) * kColorRecordFileSize;
static_assert(kColorFileSize == 13965);

inline constexpr const char* kDefaultColorFileName = "kt_lovrgb.ldt";

// Colour strips are read from JPEG files at least this wide; the first row
// runs from 0.1 SRM at the left edge to 40 SRM at the right.
inline constexpr int32_t kColorStripWidth = 1120;

using ColorEntries = std::array<ColorRecord, kColorEntryCount>;

// The texts that came with the table from its colour file. Each ends at its
// first NUL; the last byte of each field is always NUL.
struct ColorFileTexts {
    FixedText<kColorFileTextSize> author{};
    FixedText<kColorFileTextSize> version{};
    FixedText<kColorFileTextSize> spare{};
};

struct ColorTable {
    ColorEntries entries{};
    // Changed only by LoadColorTable.
    ColorFileTexts texts{};
};

// The built-in srm, red, green, blue and alpha of every entry; the fillers
// are left as they were.
void InitBuiltinColorTable(ColorEntries& entries);

// The entry for a colour in SRM, 0 to 399: a colour between two entries takes
// the lower one, everything below 0.2 entry 0 and everything from 40.0 up
// entry 399. A value that is not a number gives 0.
int32_t ColorTableIndex(float value);

// The colour the entry stands for, (index + 1) / 400 x 40 SRM.
float ColorEntrySrm(int32_t index);

// Fills the table from "kt_lovrgb.ldt" in the program folder. When that file
// cannot be read, says so ("Could not read kt_lovrgb.ldt file!") and takes
// the built-in values; the texts then keep what they held.
void LoadColorTable(const std::string& programFolder, ColorTable& table, Prompts& prompts);

// The bytes of a colour file. Texts longer than 254 bytes are cut to 254.
// The fillers of every record are set in `entries` and written with them:
// 255 at offset 16 and numbers 0 to 32767 drawn from a generator seeded with
// `seed` at offsets 8, 21 and 29.
std::vector<uint8_t> EncodeColorFile(std::string_view author, std::string_view version, std::string_view spare,
                                     ColorEntries& entries, uint32_t seed);

// Writes a colour file with fillers seeded from the current time, replacing
// an older file only when the whole new one was written. False when it could
// not be written (nothing is shown: the caller says so).
[[nodiscard]] bool WriteColorFile(const std::string& path, std::string_view author, std::string_view version,
                                  std::string_view spare, ColorEntries& entries);

// Reads a colour file. False, with nothing changed, when it cannot be opened.
// A short file is accepted: the texts take the bytes it holds, and every
// record it does not hold whole becomes 40.0 SRM, black, alpha 255 (its
// fillers kept). Values are taken as they come, without range checks.
bool ReadColorFile(const std::string& path, ColorFileTexts& texts, ColorEntries& entries);

// Reads colour text lines ("srm red green blue alpha", blank or tab
// separated) into entries 0 to 399, one line each. A line that stops short of
// five numbers keeps, for the rest, the values of the line before (zeros
// before the first line). Entries without a line become 40.0 SRM, black,
// alpha 255. True when there were 400 lines.
bool ReadColorTextLines(std::istream& in, ColorEntries& entries);

// Reads a colour text file with ReadColorTextLines. When the file cannot be
// opened (table unchanged) or has fewer than 400 lines (the lines read and
// the defaults stay), says "There was an error reading the file!" and gives
// false.
bool ReadColorText(const std::string& path, ColorEntries& entries, Prompts& prompts);

}  // namespace kettrel
