/*
 * Turns a recipe's style record into the texts and radio choice of the guideline row, and writes
 * that row into a window's update. StyleShow builds each box's text through
 * StyleGuidelineFieldText, the same function the windows use to put a box back after a command, so
 * the row as shown and the text put back agree. StyleClear gives the row for a document with no
 * style. ShowStyleGuideline then walks the fixed id lists, so every box gets a text and every
 * radio is set or cleared in one pass.
 */
#include "recipe/style_guideline.h"

#include <algorithm>

#include "base/byte_codec.h"
#include "model/form.h"
#include "model/numeric_fields.h"
#include "model/units.h"

namespace kettrel {

namespace {

// The radio of each style type; Sake (4) and unknown types have none.
int TypeRadio(uint8_t type)
{
    // Maps the record's type byte to its radio id. A 0 matches none of kStyleTypeRadioIds, so
    // ShowStyleGuideline clears them all.
    switch (type) {
    case kStyleTypeAle: return kStyleAleRadioId;
    case kStyleTypeLager: return kStyleLagerRadioId;
    case kStyleTypeCider: return kStyleCiderRadioId;
    case kStyleTypeMead: return kStyleMeadRadioId;
    case kStyleTypeMixed: return kStyleMixedRadioId;
    default: return 0;
    }
}

std::string GravityText(float sg)
{
    // Style gravities keep 3 decimals whatever the SG precision setting.
    return FloatFieldText("%0.3f", sg);
}

// With the %0.0f format the value is rounded to a whole number, so an IBU of 24.6 shows as 25.
std::string WholeText(float value)
{
    return FloatFieldText("%0.0f", value);
}

// The stored SRM is converted into the colour unit chosen in the live settings before rounding, so
// the box follows that setting.
std::string ColourText(float srm, const LiveSettings& live)
{
    return WholeText(ColorToDisplay(srm, live));
}

}  // namespace

const std::string& StyleGuidelineTexts::TextOf(int ctrl) const
{
    // A static empty string lets an unknown id return a reference that stays valid after the call.
    static const std::string kNone;
    switch (ctrl) {
    case kStyleGuideSetId: return guideSet;
    case kStyleCategoryId: return category;
    case kStyleNameId: return name;
    case kStyleOgMinId: return ogMin;
    case kStyleOgMaxId: return ogMax;
    case kStyleIbuMinId: return ibuMin;
    case kStyleIbuMaxId: return ibuMax;
    case kStyleColourMinId: return colourMin;
    case kStyleColourMaxId: return colourMax;
    default: return kNone;
    }
}

StyleGuidelineTexts StyleShow(const StyleRecord& style, const LiveSettings& live)
{
    StyleGuidelineTexts texts;
    // Any nonzero flag byte counts as BJCP, not only 1.
    texts.guideSet = StyleSetFlag(style) != 0 ? "BJCP" : "AHA";
    // The boxes show what a rewrite of each would put back.
    auto field = [&](int ctrl) { return StyleGuidelineFieldText(ctrl, style, live).value_or(std::string()); };
    texts.category = field(kStyleCategoryId);
    texts.name = field(kStyleNameId);
    texts.ogMin = field(kStyleOgMinId);
    texts.ogMax = field(kStyleOgMaxId);
    texts.ibuMin = field(kStyleIbuMinId);
    texts.ibuMax = field(kStyleIbuMaxId);
    texts.colourMin = field(kStyleColourMinId);
    texts.colourMax = field(kStyleColourMaxId);
    texts.checkedRadio = TypeRadio(style.type);
    return texts;
}

StyleGuidelineTexts StyleClear(const LiveSettings& live)
{
    StyleGuidelineTexts texts;
    EditField field;
    // The gravity boxes are formatted by SetFieldSg at the user's SG precision, unlike StyleShow's
    // fixed 3 decimals. The guide-set, category and name texts stay empty.
    SetFieldSg(field, 0.0f, 0, live);
    texts.ogMin = field.text;
    texts.ogMax = field.text;
    const std::string zero = FloatFieldText("%4.2f", 0.0f);
    texts.ibuMin = zero;
    texts.ibuMax = zero;
    texts.colourMin = zero;
    texts.colourMax = zero;
    return texts;
}

std::optional<std::string> StyleGuidelineFieldText(int ctrl, const StyleRecord& style, const LiveSettings& live)
{
    switch (ctrl) {
    case kStyleCategoryId: return std::string(TextOf(style.categoryName));
    case kStyleNameId: return std::string(TextOf(style.styleName));
    case kStyleOgMinId: return GravityText(style.ogMin);
    case kStyleOgMaxId: return GravityText(style.ogMax);
    case kStyleIbuMinId: return WholeText(style.ibuMin);
    case kStyleIbuMaxId: return WholeText(style.ibuMax);
    case kStyleColourMinId: return ColourText(style.colorMin, live);
    case kStyleColourMaxId: return ColourText(style.colorMax, live);
    // kStyleGuideSetId falls here too, so the Guidelines box is never put back from the record.
    default: return std::nullopt;
    }
}

bool IsStyleGuidelineControl(int ctrl)
{
    // A linear search over the nine ids.
    return std::find(kStyleGuidelineEditIds.begin(), kStyleGuidelineEditIds.end(), ctrl) !=
           kStyleGuidelineEditIds.end();
}

void ShowStyleGuideline(const StyleGuidelineTexts& texts, FormUpdate& update)
{
    // Each edit gets its text through TextOf, which keys on the same ids, so the list's order
    // decides only the order of the writes.
    for (const int ctrl : kStyleGuidelineEditIds)
        update.PutText(ctrl, texts.TextOf(ctrl));
    // Every radio is set or cleared, so a radio left checked by an earlier style is cleared.
    for (const int radio : kStyleTypeRadioIds)
        update.Check(radio, radio == texts.checkedRadio);
}

}  // namespace kettrel
