#pragma once
// The colour spectrum utility without its widgets: a working copy of the
// beer-colour table that the user edits, loads and saves, a reference copy
// that tells whether anything changed and that Cancel puts back, and the
// colour adjustments previewed on the swatches. The live table changes only
// on OK and on "Save As Default".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/colour_table.h"

namespace kettrel {

struct EditField;
struct LiveSettings;
struct ProgramFolders;
class Prompts;

inline constexpr int32_t kColourComponentMin = 0;
inline constexpr int32_t kColourComponentMax = 255;
inline constexpr int32_t kColorAdjustmentMin = -100;
inline constexpr int32_t kColorAdjustmentMax = 100;
// At most this many characters of the author and version fields are saved.
inline constexpr std::size_t kColourUtilityTextChars = 252;
// Characters of a typed component or adjustment that are read.
inline constexpr int32_t kColourUtilityFieldLength = 4;

// Added to an entry's components by the swatches and by the combine buttons.
struct ColorAdjustments {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    int32_t alpha = 0;
};

struct ColourUtility {
    ColorEntries working{};
    ColorEntries reference{};
    // Author and version as last loaded or saved (the fields are taken only
    // when saving); the spare text is written with every save.
    ColorFileTexts texts{};
    ColorAdjustments adjustments;
    // 0 to 399.
    int32_t selected = 0;
    // The file last chosen in one of the file dialogs; proposed by the next save.
    std::string filePath;
    // SettingsBlock.colourUnit at opening: the unit the colours are shown in.
    uint8_t colourUnit = 0;
};

// Opening: both copies from the live table, the author and version of the
// live table's colour file, an empty spare text, the red, green and blue
// adjustments from the live swatch offsets and the alpha adjustment from the
// live alpha offset, entry 0 selected, no file; the colours shown in
// `colourUnit`, the settings block's.
void StartColourUtility(ColourUtility& utility, const ColorTable& table, const LiveSettings& live,
                        uint8_t colourUnit);

// True as soon as one entry differs in red, green, blue or alpha; the srm of
// the entries is not compared.
bool ColorTablesDiffer(const ColorEntries& a, const ColorEntries& b);

// "SRM = %5.2f\tR = %d\tG = %d\tB = %d\tA = %d", or "EBC = ..." with the
// converted colour when the unit is not 0.
std::string ColorListLine(const ColorRecord& entry, uint8_t colourUnit);
// The colour of an entry in the unit, as the colour field shows it.
float ColourInUnit(float srm, uint8_t colourUnit);

// The colour word (0x00BBGGRR) of a swatch of a working entry: red, green
// and blue plus the colour adjustments when useColourAdjust; with useAlpha
// the entry's alpha (plus the alpha adjustment when useAlphaAdjust), kept
// within 0 to 255, blends every channel toward white; finally each channel
// is kept within 0 to 255. The entry is taken by its index, not looked up by
// its colour: a lookup gives some entries (11.9 SRM) their neighbour.
uint32_t ColourUtilitySwatch(const ColourUtility& utility, int32_t index, bool useColourAdjust, bool useAlpha,
                            bool useAlphaAdjust);

// A component of the selected entry (0 to 255) or an adjustment (-100 to
// 100) as the user types it into its field: a value within [min, max] is
// taken at once; one below min is taken as min and the field shows it in
// `format`; anything else leaves the value. True when the value changed.
bool TypeColourUtilityValue(EditField& field, int32_t& value, int32_t min, int32_t max, const char* format);

// "Combine and Set Single Value": the adjustments added to the selected
// entry, each component kept within 0 to 255. The adjustments stay, so
// every press adds them again.
void CombineSelectedEntry(ColourUtility& utility);
// "Combine and Set All Values": the same for every entry; entry 0 becomes
// the selected one.
void CombineAllEntries(ColourUtility& utility);

// The file commands. Each answers true when it changed the working table or
// the texts, so that the window shows them again with entry 0 selected
// (which these commands select). What a reader could not read is reported by
// the reader itself (a missing colour file silently); the working table
// keeps what the reader left in it.

// "Load LDT File": a colour file into the texts and the working table.
bool LoadColourUtilityFile(ColourUtility& utility, ProgramFolders& folders, Prompts& prompts);
// "Load File From Tab Delineated Text" and "Load File From JPG Image": after
// the question, the file into the working table; the author becomes the
// file's path and the version empty, even when the file could not be read.
bool LoadColourUtilityText(ColourUtility& utility, ProgramFolders& folders, Prompts& prompts);
bool LoadColourUtilityJpg(ColourUtility& utility, ProgramFolders& folders, Prompts& prompts);
// "Reset From Kettrel Executable": after the question, the built-in values,
// author "Kettrel" and version "1.0".
bool ResetColourUtility(ColourUtility& utility, Prompts& prompts);

// "Save As LDT File": the author and version fields (252 characters at most)
// with the spare text and the working table into the chosen colour file. A
// file that could not be written is reported. True when it was written.
bool SaveColourUtilityFile(ColourUtility& utility, std::string_view authorField, std::string_view versionField,
                          ProgramFolders& folders, Prompts& prompts);
// "Save As Default": after the question, the same into "kt_lovrgb.ldt" in
// the program folder; once written, the working table becomes the reference
// and the live table's entries. A failed write is reported and changes
// neither.
bool SaveColourUtilityDefault(ColourUtility& utility, std::string_view authorField, std::string_view versionField,
                             ColorTable& liveTable, const std::string& programFolder, Prompts& prompts);

// OK: after the question when the tables differ (No answers false: the
// utility stays open), the working table becomes the live one.
bool AcceptColourUtility(const ColourUtility& utility, ColorTable& liveTable, Prompts& prompts);
// Cancel: after the question when the tables differ (No answers false), the
// reference table becomes the live one again.
bool CancelColourUtility(const ColourUtility& utility, ColorTable& liveTable, Prompts& prompts);

}  // namespace kettrel
