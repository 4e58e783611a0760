#include "databases/entry_field_rules.h"

#include <limits>

#include "model/units.h"
#include "shell/numeric_fields.h"

namespace kettrel {

namespace {

float F32(double x)
{
    return static_cast<float>(x);
}

void StoreEditedInt(const std::string& text, int32_t& stored, int32_t min, int32_t max)
{
    EditField field{text};
    ReadIntField(field, stored, min, max, kEntryNumberLength);
}

// The colour typed or spun, back in SRM, when it moved away from what the
// field showed at opening.
void StoreEditedColour(const StyleColourField& field, const LiveSettings& live, float& srm)
{
    float value = field.working;
    EditField edit{field.text};
    ReadFloatField(edit, value, 0.0f, kStyleColourMax, kEntryNumberLength);
    if (value == field.workingAtOpening || value == ShownFieldValue(field.shownAtOpening))
        return;
    srm = DisplayToColor(value, live);
}

}  // namespace

bool StoreEditedFloat(const EntryFieldText& field, float& stored, float min, float max)
{
    float value = ShownFieldValue(field.shown);
    EditField edit{field.text};
    if (!ReadFloatField(edit, value, min, max, kEntryNumberLength))
        return false;
    stored = value;
    return true;
}

std::size_t EntryTextLimit(std::string_view storedText, std::size_t limit)
{
    return storedText.size() > limit ? storedText.size() : limit;
}

// ---------------------------------------------------------------- yeasts

float YeastCelsiusOf(float fahrenheit)
{
    return F32((double{fahrenheit} - 32.0) / 1.8);
}

float YeastFahrenheitOf(float celsius)
{
    return F32(double{celsius} * 1.8 + 32.0);
}

void StoreYeastEntry(const YeastEntryTexts& fields, YeastRecord& yeast)
{
    StoreEditedText(fields.name, yeast.name, kYeastNameLimit);
    StoreEditedText(fields.lab, yeast.lab, kYeastNameLimit);
    StoreEditedText(fields.catalogNumber, yeast.catalogNumber, kYeastCatalogLimit);
    StoreEditedInt(fields.attenuationHigh, yeast.attenuationHigh, 0, 100);
    StoreEditedInt(fields.attenuationLow, yeast.attenuationLow, 0, 100);
    StoreEditedFloat(fields.fahrenheit, yeast.optimumTemp, 0.0f, kYeastFahrenheitOkMax);
    StoreEditedText(fields.flavors, yeast.flavors, kYeastFlavorsLimit);
    StoreEditedText(fields.comment, yeast.comment, kYeastCommentLimit);
}

// ---------------------------------------------------------------- water profiles

void StoreWaterProfileEntry(const WaterProfileEntryTexts& fields, WaterProfileRecord& water)
{
    StoreEditedText(fields.name, water.name, kWaterNameLimit);
    StoreEditedText(fields.knownFor, water.knownFor, kWaterKnownForLimit);
    StoreEditedFloat(fields.calcium, water.calcium, 0.0f, kWaterIonMax);
    StoreEditedFloat(fields.magnesium, water.magnesium, 0.0f, kWaterIonMax);
    StoreEditedFloat(fields.sodium, water.sodium, 0.0f, kWaterIonMax);
    StoreEditedFloat(fields.sulfate, water.sulfate, 0.0f, kWaterIonMax);
    StoreEditedFloat(fields.chloride, water.chloride, 0.0f, kWaterIonMax);
    StoreEditedFloat(fields.bicarbonate, water.bicarbonate, 0.0f, kWaterIonMax);
    StoreEditedFloat(fields.ph, water.ph, 0.0f, kWaterIonMax);
}

// ---------------------------------------------------------------- styles

void OrderRangeAfterMinSpin(float min, float& max)
{
    if (min > max)
        max = min;
}

void OrderRangeAfterMaxSpin(float& min, float max)
{
    if (max < min)
        min = max;
}

void StoreStyleEntry(const StyleEntryTexts& fields, const LiveSettings& live, StyleRecord& style)
{
    int32_t category = style.categoryNumber;
    StoreEditedInt(fields.categoryNumber, category, kStyleCategoryMin, kStyleCategoryMax);
    style.categoryNumber = static_cast<int16_t>(category);

    if (fields.subCategoryLetter.text != fields.subCategoryLetter.shown) {
        // One character and its terminator.
        style.subCategoryLetter[0] = fields.subCategoryLetter.text.empty() ? '\0' : fields.subCategoryLetter.text[0];
        style.subCategoryLetter[1] = '\0';
    }
    StoreEditedText(fields.categoryName, style.categoryName, kStyleNameLimit);
    StoreEditedText(fields.styleName, style.styleName, kStyleNameLimit);

    StoreEditedFloat(fields.ogMin, style.ogMin, kStyleGravityMin, kStyleGravityMax);
    StoreEditedFloat(fields.ogMax, style.ogMax, kStyleGravityMin, kStyleGravityMax);
    StoreEditedFloat(fields.fgMin, style.fgMin, kStyleGravityMin, kStyleGravityMax);
    StoreEditedFloat(fields.fgMax, style.fgMax, kStyleGravityMin, kStyleGravityMax);
    StoreEditedFloat(fields.alcoholMin, style.alcoholMin, 0.0f, kStylePercentMax);
    StoreEditedFloat(fields.alcoholMax, style.alcoholMax, 0.0f, kStylePercentMax);
    StoreEditedFloat(fields.ibuMin, style.ibuMin, 0.0f, kStylePercentMax);
    StoreEditedFloat(fields.ibuMax, style.ibuMax, 0.0f, kStylePercentMax);
    StoreEditedColour(fields.colorMin, live, style.colorMin);
    StoreEditedColour(fields.colorMax, live, style.colorMax);

    StoreEditedText(fields.colorNote, style.colorNote, kStyleNoteLimit);
    StoreEditedText(fields.maltNote, style.maltNote, kStyleNoteLimit);
    StoreEditedText(fields.hopNote, style.hopNote, kStyleNoteLimit);
    StoreEditedText(fields.yeastNote, style.yeastNote, kStyleNoteLimit);
    StoreEditedText(fields.examples, style.examples, kStyleExamplesLimit);
}

}  // namespace kettrel
