#pragma once
// HTML themes: the colours and table options of the HTML exports. One theme
// is current for the whole program; it is read from the default theme file at
// start-up and changed only by the theme dialog. Theme files (*.ktc) hold
// exactly one record, with no header.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/byte_codec.h"

namespace kettrel {

inline constexpr std::size_t kHtmlThemeRecordSize = 363;
inline constexpr const char* kDefaultHtmlThemeFileName = "KetHTML.ktc";

// Colours are colour words: red in the low byte, then green, then blue.
struct HtmlThemeRecord {
    FixedText<255> name{};
    // Kept equal to the body background by the presets and built-in themes;
    // nothing else reads it.
    uint32_t spareColour = 0;
    uint32_t bodyText = 0;
    uint32_t headingBackground = 0;
    uint32_t columnHeadingBackground = 0;
    uint32_t fieldBackground = 0;
    uint32_t descriptorBackground = 0;
    uint32_t bodyBackground = 0;
    uint32_t headingText = 0;
    uint32_t columnHeadingText = 0;
    uint32_t fieldText = 0;
    uint32_t descriptorText = 0;
    uint32_t borderColour = 0;
    std::array<uint8_t, 28> reserved303{};
    int32_t cellSpacing = 0;
    int32_t cellPadding = 0;
    int32_t tableBorder = 0;  // 1 borders in tables, 0 none
    int32_t fontSize = 0;     // 1 normal, 2 large
    std::array<uint8_t, 16> reserved347{};
};

// HTML font sizes run from 1 to 7, and the pages write headings one size
// above the theme's: a theme read from a file has its size brought within
// these two, so that every size on a page is one HTML knows.
inline constexpr int32_t kHtmlThemeFontSizeMin = 1;
inline constexpr int32_t kHtmlThemeFontSizeMax = 6;

std::vector<uint8_t> EncodeHtmlThemeRecord(const HtmlThemeRecord& record);
// Replaces the record's first bytes.size() bytes (at most its size) and keeps
// the rest, as reading a short theme file does.
void OverlayHtmlThemeRecord(HtmlThemeRecord& record, std::span<const uint8_t> bytes);

// The six themes of the theme dialog's preset buttons.
enum class HtmlThemePreset { Mint, GreyGhost, Wheat, TheBlues, RedEye, BlackAndWhite };

// Applies a preset: every text colour and the border black, spacing 0,
// padding 2, borders on, normal font, then the preset's name and colours.
// The reserved bytes are left as they are.
void ApplyHtmlThemePreset(HtmlThemeRecord& record, HtmlThemePreset preset);

// The built-in "Kettrel Default - Mint" theme (the Mint preset), used when
// the default theme file cannot be read.
void SetMintHtmlTheme(HtmlThemeRecord& record);
// The built-in grey "Kettrel Default" theme, used when a chosen theme file
// cannot be read. The four cell text colours and the border keep their values.
void SetGreyHtmlTheme(HtmlThemeRecord& record);

// Reads the default theme file (fileName in the program folder) into the
// record; the mint theme when it cannot be opened. A short file fills the
// record from its start; a longer one gives its first record. The font size
// is then brought within kHtmlThemeFontSizeMin to kHtmlThemeFontSizeMax.
void LoadDefaultHtmlTheme(const std::string& programFolder, const std::string& fileName, HtmlThemeRecord& record);
// Writes the record to fileName in the program folder; false when it could
// not be written (the previous file is then unchanged).
bool SaveDefaultHtmlTheme(const std::string& programFolder, const std::string& fileName, const HtmlThemeRecord& record);

// As the two above with a full path; the grey theme when the file cannot be opened.
void LoadHtmlThemeFile(const std::string& path, HtmlThemeRecord& record);
bool SaveHtmlThemeFile(const std::string& path, const HtmlThemeRecord& record);

}  // namespace kettrel
