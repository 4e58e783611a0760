#pragma once
// The row of style guideline boxes of the recipe window, the session window
// and their pages: category and name, original gravity, bitterness and colour
// ranges, the style guide the style came from, and one radio button for the
// style's beer type.
//
// The boxes are ordinary edit controls that only show the style: whatever is
// typed into one is put back at once from the recipe's style
// (StyleGuidelineFieldText), which the windows do for every command before
// they handle it, while their edit guard is up.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/ingredient_records.h"

namespace kettrel {

struct FormUpdate;
struct LiveSettings;

// ---------------------------------------------------------------------------
// Controls, the same in every window that has them.

inline constexpr int kStyleGuideSetId = 8043;     // "Guidelines": "AHA" or "BJCP"
inline constexpr int kStyleCategoryId = 8036;     // "Style"
inline constexpr int kStyleNameId = 8035;         // "Name"
inline constexpr int kStyleOgMinId = 8034;        // "Min SG"
inline constexpr int kStyleOgMaxId = 8033;        // "Max SG"
inline constexpr int kStyleIbuMinId = 8032;       // "Min IBU"
inline constexpr int kStyleIbuMaxId = 8031;       // "Max IBU"
inline constexpr int kStyleColourMinId = 8030;    // "Min CLR"
inline constexpr int kStyleColourMaxId = 8029;    // "Max CLR"

// The type radios. On the extras pages the "Ale/Lager (mixed)" radio is 8058
// and 8051 is their "+Time" button; those pages set their own radios.
inline constexpr int kStyleAleRadioId = 8041;
inline constexpr int kStyleLagerRadioId = 8040;
inline constexpr int kStyleMixedRadioId = 8051;  // "Ale/Lager (mixed)"
inline constexpr int kStyleCiderRadioId = 8039;
inline constexpr int kStyleMeadRadioId = 8038;
inline constexpr int kExtrasPageStyleMixedRadioId = 8058;

// The nine edits, in the order the colour request tests them.
inline constexpr std::array<int, 9> kStyleGuidelineEditIds = {
    kStyleGuideSetId, kStyleCategoryId, kStyleNameId,      kStyleOgMinId,    kStyleOgMaxId,
    kStyleIbuMinId,   kStyleIbuMaxId,   kStyleColourMinId, kStyleColourMaxId};
// The radios, in the order they are unchecked before one is checked.
inline constexpr std::array<int, 5> kStyleTypeRadioIds = {kStyleAleRadioId, kStyleLagerRadioId, kStyleMeadRadioId,
                                                          kStyleCiderRadioId, kStyleMixedRadioId};

// The recipe's copy of a style keeps in its last byte whether the style was
// picked from the BJCP style set (1) or the AHA set (0). In the database
// record that byte is the third byte of the sub-category letter field.
inline uint8_t StyleSetFlag(const StyleRecord& style)
{
    return static_cast<uint8_t>(style.subCategoryLetter[2]);
}
inline void SetStyleSetFlag(StyleRecord& style, uint8_t bjcp)
{
    style.subCategoryLetter[2] = static_cast<char>(bjcp);
}

// What the row shows: the text of each edit (Windows-1252) and the radio
// that is checked, 0 for none (a Sake style, a cleared row).
struct StyleGuidelineTexts {
    std::string guideSet;
    std::string category;
    std::string name;
    std::string ogMin;
    std::string ogMax;
    std::string ibuMin;
    std::string ibuMax;
    std::string colourMin;
    std::string colourMax;
    int checkedRadio = 0;

    // The text of one of the nine edits; empty for any other id.
    const std::string& TextOf(int ctrl) const;
};

// The row for a style: the gravities always with 3 decimals, bitterness and
// colour (in the colour unit) without decimals.
StyleGuidelineTexts StyleShow(const StyleRecord& style, const LiveSettings& live);

// The row of a document without a style: empty texts, no radio, gravities 0
// at the SG precision and the other numbers "0.00".
StyleGuidelineTexts StyleClear(const LiveSettings& live);

// The text to put back into a guideline box after any command from it: only
// the eight boxes 8029 to 8036 (not the "Guidelines" box); nothing for any
// other control.
std::optional<std::string> StyleGuidelineFieldText(int ctrl, const StyleRecord& style, const LiveSettings& live);

// Puts the row into a window's update: the nine boxes, and the one radio
// checked with the others cleared.
void ShowStyleGuideline(const StyleGuidelineTexts& texts, FormUpdate& update);

// True for the nine guideline edits, which take the "Style Guidelines" colours.
bool IsStyleGuidelineControl(int ctrl);

}  // namespace kettrel
