#pragma once
// The rules of the yeast, water profile and style entry dialogs that need no
// window: the twin temperature fields, the ordered gravity ranges, and what
// OK stores from the fields' texts.
//
// OK never stores a field the user left alone: a number is taken only when
// the value typed differs from the value of the text the program last put in
// the field, and a text only when it differs from the text shown. So opening
// and confirming a record leaves it byte for byte as it was: no rounding to
// the shown decimals, no cut of a stored text that is longer than the field
// takes when typed, and no change to the bytes after a text's terminator.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "databases/ingredient_records.h"
#include "model/form_field.h"

namespace kettrel {

struct LiveSettings;

// Characters taken from a number field (the readers take one more).
inline constexpr int32_t kEntryNumberLength = 10;

// One text or number field at OK.
struct EntryFieldText {
    std::string text;   // what the field holds now
    std::string shown;  // what the program last put in it
};

// The typed value replaces `stored` when it lies within [min, max] and
// differs from the value shown. True when `stored` was replaced.
bool StoreEditedFloat(const EntryFieldText& field, float& stored, float min, float max);

// The text replaces `stored` when it differs from the text shown, cut to
// `limit` characters, or to the length of the text shown when that was
// longer (a longer stored text may be kept whole while edited). The bytes
// after the new terminator stay as they were.
template <std::size_t N>
bool StoreEditedText(const EntryFieldText& field, FixedText<N>& stored, std::size_t limit)
{
    if (field.text == field.shown)
        return false;
    const std::size_t keep = limit > field.shown.size() ? limit : field.shown.size();
    SetText(stored, std::string_view(field.text).substr(0, keep));
    return true;
}

// How many characters a text field takes when typed: its limit, or the
// length of the stored text when that is longer.
std::size_t EntryTextLimit(std::string_view storedText, std::size_t limit);

// ---------------------------------------------------------------- yeasts

// The optimum temperature's twin fields: Celsius = (F - 32) / 1.8 and
// Fahrenheit = C x 1.8 + 32.
float YeastCelsiusOf(float fahrenheit);
float YeastFahrenheitOf(float celsius);

// Bounds of the temperature fields: typed Fahrenheit 0 to 212 (OK takes 0 to
// 200), typed Celsius -17.77 to 212; the spins run to 200.
inline constexpr float kYeastFahrenheitTypedMax = 212.0f;
inline constexpr float kYeastFahrenheitOkMax = 200.0f;
inline constexpr float kYeastTempSpinMax = 200.0f;
inline constexpr float kYeastCelsiusMin = -17.77f;

// Characters the yeast texts take: all their record fields hold, except the
// catalogue number, which stays as short as the list column it fills.
inline constexpr std::size_t kYeastNameLimit = 54;  // name, lab
inline constexpr std::size_t kYeastCatalogLimit = 7;
inline constexpr std::size_t kYeastFlavorsLimit = 154;
inline constexpr std::size_t kYeastCommentLimit = 158;

struct YeastEntryTexts {
    EntryFieldText name, lab, catalogNumber, flavors, comment;
    EntryFieldText fahrenheit;
    std::string attenuationHigh, attenuationLow;  // whole numbers show exactly
};
// OK: the texts, the attenuations (0 to 100) and the temperature (0 to 200).
void StoreYeastEntry(const YeastEntryTexts& fields, YeastRecord& yeast);

// ---------------------------------------------------------------- water profiles

inline constexpr float kWaterIonMax = 2000.0f;
// The pH while typed and spun; OK takes it up to kWaterIonMax like the ions.
inline constexpr float kWaterPhTypedMax = 20.0f;
inline constexpr std::size_t kWaterNameLimit = 26;
inline constexpr std::size_t kWaterKnownForLimit = 154;

struct WaterProfileEntryTexts {
    EntryFieldText name, knownFor;
    EntryFieldText calcium, magnesium, sodium, sulfate, chloride, bicarbonate, ph;
};
// OK: the texts and the seven numbers, each 0 to 2000. The carbonate and the
// reserved fields are never touched.
void StoreWaterProfileEntry(const WaterProfileEntryTexts& fields, WaterProfileRecord& water);

// ---------------------------------------------------------------- styles

inline constexpr int32_t kStyleCategoryMin = 1;
inline constexpr int32_t kStyleCategoryMax = 50;
inline constexpr float kStyleGravityMin = 1.0f;
inline constexpr float kStyleGravityMax = 2.0f;
inline constexpr float kStylePercentMax = 100.0f;  // alcohol and IBU
inline constexpr float kStyleColourMax = 2500.0f;
// Characters the style texts take: all their record fields hold.
inline constexpr std::size_t kStyleNameLimit = 54;
inline constexpr std::size_t kStyleNoteLimit = 154;
inline constexpr std::size_t kStyleExamplesLimit = 254;

// A gravity range stays ordered under the spins: a minimum spun above its
// maximum raises the maximum to it, a maximum spun below its minimum lowers
// the minimum to it. Typed values are not ordered.
void OrderRangeAfterMinSpin(float min, float& max);
void OrderRangeAfterMaxSpin(float& min, float max);

// A colour field works on a value in the display unit, set at opening from
// the stored SRM and changed by its spin.
struct StyleColourField {
    std::string text;            // what the field holds now
    std::string shownAtOpening;  // what it showed at opening
    float working = 0;           // display unit
    float workingAtOpening = 0;
};

struct StyleEntryTexts {
    std::string categoryNumber;  // whole numbers show exactly
    EntryFieldText subCategoryLetter;
    EntryFieldText categoryName, styleName;
    EntryFieldText ogMin, ogMax, fgMin, fgMax, alcoholMin, alcoholMax, ibuMin, ibuMax;
    StyleColourField colorMin, colorMax;
    EntryFieldText colorNote, maltNote, hopNote, yeastNote, examples;
};
// OK: every field as read, within its bounds. A colour goes back to SRM with
// DisplayToColor, and only when its value differs from the value shown at
// opening (a spin that came back leaves the stored colour exact). The
// sub-category letter is one character and a terminator (none for an empty
// field); its third byte is never touched.
void StoreStyleEntry(const StyleEntryTexts& fields, const LiveSettings& live, StyleRecord& style);

}  // namespace kettrel
