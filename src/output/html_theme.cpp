/*
 * Reads, writes and fills in the HTML theme record. A single field list, kThemeFields, gives every
 * field in file order and drives both encoding and overlaying, and a static check keeps its sizes
 * adding up to the fixed record size. Presets come from a table of colour sets. The two load
 * functions fall back to different built-in themes when a file cannot be opened; otherwise they
 * overlay whatever bytes were read and then clamp the font size.
 */
#include "output/html_theme.h"

#include <algorithm>
#include <optional>

#include "base/canvas.h"
#include "base/field_codec.h"
#include "base/file_io.h"

namespace kettrel {

namespace {

// This order is the byte order of a theme file: moving, adding or removing a field changes the
// file format, and the static_assert below fails unless the sizes still add up to
// kHtmlThemeRecordSize.
constexpr auto kThemeFields = [](auto& io, auto& r) {
    io(r.name);
    io(r.spareColour);
    io(r.bodyText);
    io(r.headingBackground);
    io(r.columnHeadingBackground);
    io(r.fieldBackground);
    io(r.descriptorBackground);
    io(r.bodyBackground);
    io(r.headingText);
    io(r.columnHeadingText);
    io(r.fieldText);
    io(r.descriptorText);
    io(r.borderColour);
    io(r.reserved303);
    io(r.cellSpacing);
    io(r.cellPadding);
    io(r.tableBorder);
    io(r.fontSize);
    io(r.reserved347);
};
static_assert(FieldsSize<HtmlThemeRecord>(kThemeFields) == kHtmlThemeRecordSize);

// One preset's name and nine colours. The rows below list them in this field order, which differs
// from the record's: here the descriptor background comes before the field background.
struct PresetColours {
    const char* name;
    uint32_t bodyBackground;
    uint32_t headingBackground;
    uint32_t columnHeadingBackground;
    uint32_t descriptorBackground;
    uint32_t fieldBackground;
    // Text colours other than black.
    uint32_t headingText;
    uint32_t columnHeadingText;
    uint32_t descriptorText;
    uint32_t fieldText;
};

// Colour words with red in the low byte, as in the record.
constexpr uint32_t kBlack = RgbWord(0, 0, 0);
constexpr uint32_t kWhite = RgbWord(255, 255, 255);

// ApplyHtmlThemePreset indexes this table by the enum's value, so the rows must stay in
// HtmlThemePreset order: Mint first, Black And White last.
constexpr PresetColours kPresets[] = {
    {"Kettrel Default - Mint", kWhite, RgbWord(0x7e, 0x9a, 0x85), RgbWord(0xa3, 0xb8, 0xa8),
     RgbWord(0xce, 0xd9, 0xd0), RgbWord(0xee, 0xee, 0xee), kBlack, kBlack, kBlack, kBlack},
    {"Kettrel Default - Grey Ghost", RgbWord(0xc0, 0xc0, 0xc0), RgbWord(0xc0, 0xc0, 0xc0),
     RgbWord(0xb4, 0xb4, 0xb4), RgbWord(0x73, 0x73, 0x73), RgbWord(0x5a, 0x58, 0x5a), kBlack, kBlack, kWhite,
     kWhite},
    {"Kettrel Default - Wheat", kWhite, RgbWord(0xce, 0xc1, 0x26), RgbWord(0xe2, 0xcb, 0x23),
     RgbWord(0xef, 0xe3, 0x92), RgbWord(0xf4, 0xef, 0xc6), kBlack, kBlack, kBlack, kBlack},
    {"Kettrel Default - The Blues", kWhite, RgbWord(0x00, 0x80, 0xc0), RgbWord(0x80, 0x80, 0xc0),
     RgbWord(0xce, 0xe7, 0xff), RgbWord(0x8a, 0xc5, 0xff), kWhite, kWhite, kBlack, kBlack},
    {"Kettrel Default - Red Eye", kWhite, RgbWord(0x80, 0x00, 0x00), RgbWord(0xff, 0x00, 0x00),
     RgbWord(0x80, 0x40, 0x40), RgbWord(0x9f, 0x00, 0x00), kWhite, kBlack, kWhite, RgbWord(0xff, 0xff, 0x00)},
    {"Kettrel Default - Black And White", kWhite, RgbWord(0x00, 0x00, 0x00), RgbWord(0xc0, 0xc0, 0xc0), kWhite,
     kWhite, kWhite, kBlack, kBlack, kBlack},
};

// Up to one record's bytes from the start of the file, or nothing when it
// cannot be opened.
std::optional<std::vector<uint8_t>> ReadThemeBytes(const std::string& path)
{
    // The read is capped at one record, so a longer file gives only its first record, and a
    // shorter one gives fewer bytes that overlay only the record's start.
    return ReadWholeFile(path, kHtmlThemeRecordSize);
}

// The file's bytes over the record, with a font size the pages can use
// (a damaged or foreign file may hold any number there).
void TakeThemeBytes(HtmlThemeRecord& record, std::span<const uint8_t> bytes)
{
    OverlayHtmlThemeRecord(record, bytes);
    // Example: a stored size of 9 becomes 6, and 0 or a negative size becomes 1.
    record.fontSize = std::clamp(record.fontSize, kHtmlThemeFontSizeMin, kHtmlThemeFontSizeMax);
}

}  // namespace

std::vector<uint8_t> EncodeHtmlThemeRecord(const HtmlThemeRecord& record)
{
    return EncodeFields(record, kHtmlThemeRecordSize, kThemeFields);
}

void OverlayHtmlThemeRecord(HtmlThemeRecord& record, std::span<const uint8_t> bytes)
{
    OverlayFields(record, kHtmlThemeRecordSize, bytes, kThemeFields);
}

void ApplyHtmlThemePreset(HtmlThemeRecord& record, HtmlThemePreset preset)
{
    // The enum value is used directly as the row index.
    const PresetColours& p = kPresets[static_cast<int>(preset)];
    record.bodyText = kBlack;
    record.borderColour = kBlack;
    record.cellSpacing = 0;
    record.cellPadding = 2;
    record.tableBorder = 1;
    // The shared settings come first; the preset's own name and colours then overwrite the rest.
    record.fontSize = 1;
    SetText(record.name, p.name);
    record.bodyBackground = p.bodyBackground;
    // The spare colour follows the body background, as in every built-in theme.
    record.spareColour = p.bodyBackground;
    record.headingBackground = p.headingBackground;
    record.columnHeadingBackground = p.columnHeadingBackground;
    record.descriptorBackground = p.descriptorBackground;
    record.fieldBackground = p.fieldBackground;
    record.headingText = p.headingText;
    record.columnHeadingText = p.columnHeadingText;
    record.descriptorText = p.descriptorText;
    record.fieldText = p.fieldText;
}

void SetMintHtmlTheme(HtmlThemeRecord& record)
{
    ApplyHtmlThemePreset(record, HtmlThemePreset::Mint);
}

void SetGreyHtmlTheme(HtmlThemeRecord& record)
{
    // Unlike the preset path, this leaves the four text colours other than body text, the border
    // colour and the reserved bytes as found.
    SetText(record.name, "Kettrel Default");
    record.bodyBackground = kWhite;
    record.spareColour = kWhite;
    record.bodyText = kBlack;
    record.headingBackground = RgbWord(0x80, 0x80, 0x80);
    record.columnHeadingBackground = RgbWord(0x80, 0x80, 0x80);
    record.descriptorBackground = RgbWord(0x80, 0x80, 0x80);
    record.fieldBackground = RgbWord(0xc8, 0xc8, 0xc8);
    record.cellSpacing = 0;
    record.cellPadding = 2;
    record.tableBorder = 1;
    record.fontSize = 1;
}

void LoadDefaultHtmlTheme(const std::string& programFolder, const std::string& fileName, HtmlThemeRecord& record)
{
    const auto bytes = ReadThemeBytes(JoinPath(programFolder, fileName));
    // Only a file that cannot be opened gives the mint theme. An empty file overlays nothing, so
    // the record keeps its values apart from the font-size clamp.
    if (!bytes) {
        SetMintHtmlTheme(record);
        return;
    }
    TakeThemeBytes(record, *bytes);
}

bool SaveDefaultHtmlTheme(const std::string& programFolder, const std::string& fileName, const HtmlThemeRecord& record)
{
    return SaveHtmlThemeFile(JoinPath(programFolder, fileName), record);
}

void LoadHtmlThemeFile(const std::string& path, HtmlThemeRecord& record)
{
    const auto bytes = ReadThemeBytes(path);
    // A chosen file that cannot be opened falls back to the grey theme, not the mint theme used
    // for the default file.
    if (!bytes) {
        SetGreyHtmlTheme(record);
        return;
    }
    TakeThemeBytes(record, *bytes);
}

bool SaveHtmlThemeFile(const std::string& path, const HtmlThemeRecord& record)
{
    // The record is encoded at its fixed size through the same field list used for reading.
    const std::vector<uint8_t> bytes = EncodeHtmlThemeRecord(record);
    return WriteFileSafely(path, bytes);
}

}  // namespace kettrel
