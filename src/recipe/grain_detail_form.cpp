/*
 * Shows, read-only, what one grain line adds to the recipe. The constructor registers every value
 * control as a non-editable display. Open first brings the grain bill's computed values to the
 * batch size, then writes the unit labels and the sucrose value, and sums the colour (MCU) of
 * every line in use. Only when `index` names one of the first `count` lines does it go on to fill
 * the line's name, weight, grist share, gravity in five forms and colour share. LineMcu and
 * TotalMcu return the figures from the last Open.
 */
#include "recipe/grain_detail_form.h"

#include <algorithm>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/numeric_fields.h"
#include "model/units.h"

namespace kettrel {

namespace {

using C = GrainDetailForm::Ctrl;

// PotentialToYieldDisplayAs units
constexpr uint8_t kPointsUnit = 1;
constexpr uint8_t kExtractUnit = 2;
constexpr uint8_t kPlatoUnit = 3;
constexpr uint8_t kExtractPercentUnit = 4;

// Name and weight take the text colours; every other display takes the numeric colours set in the
// constructor.
constexpr int kTextDisplays[] = {C::Name, C::Weight};
constexpr int kNumberDisplays[] = {C::GristPercent, C::Sg,      C::Plato, C::Points,     C::ExtractPercent,
                                   C::Extract,      C::Sucrose, C::Mcu,   C::McuPercent, C::TotalMcu};

}  // namespace

// count is clamped to 0..kRecipeListCapacity, so the index test in Open never accepts a line past
// the list's capacity; a count of -3 becomes 0, and no line is shown.
GrainDetailForm::GrainDetailForm(CurrentRecipe& recipe, GrainBillValues& values, const LiveSettings& live,
                                 int32_t index, int32_t count)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, 0}),
      recipe_(recipe),
      values_(values),
      index_(index),
      count_(std::clamp(count, 0, kRecipeListCapacity))
{
    for (const int ctrl : kTextDisplays)
        AddText(TextField(ctrl, 0).Colours(kNonEditableTextColours));
    for (const int ctrl : kNumberDisplays)
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

FormUpdate GrainDetailForm::Open()
{
    FormUpdate u;
    // The window may have left wort-size contributions behind; the figures
    // here are those of the batch.
    UpdateRecipeOriginalGravity(recipe_, values_, live_, count_);
    // Weights are stored in pounds; any non-zero grainUnits shows pounds, and 0 shows kilograms.
    const bool pounds = live_.grainUnits != 0;
    u.PutText(C::WeightLabel, pounds ? "Lbs" : "kg");
    u.PutText(C::ExtractLabel, pounds ? "Pounds Extract" : "kg Extract");
    // Gravities by extract mass use the sucrose value of the wort's strength.
    u.PutText(C::SucroseLabel, live_.fgByMass != 0 ? "(variable value)" : "(fixed value)");
    PutText(C::Sucrose, FloatFieldText("%0.4f", static_cast<float>(values_.sucroseValueUsed)), u);

    // Reset on every Open; without this a second Open would add the recipe's MCU onto the first
    // total.
    lineMcu_ = 0.0f;
    totalMcu_ = 0.0f;
    const bool line = index_ >= 0 && index_ < count_;
    // With a batch size of 0 both MCU figures stay 0, so there is no division by zero, and the
    // total still shows 0.00.
    if (recipe_.batchSize != 0.0f) {
        // MCU is colour times weight over batch size: colour 4 and 10 lb in a 5 unit batch give 8
        // MCU.
        for (const RecipeGrainEntry& entry : ListInUse(recipe_.grains, count_))
            totalMcu_ += entry.malt.color * entry.weight / recipe_.batchSize;
        if (line) {
            const RecipeGrainEntry& entry = recipe_.grains[static_cast<std::size_t>(index_)];
            lineMcu_ = entry.malt.color * entry.weight / recipe_.batchSize;
        }
    }
    // The total is shown even when the index names no line.
    PutText(C::TotalMcu, FloatFieldText("%0.2f", totalMcu_), u);
    // For an index outside the line range, only the labels, the sucrose value and the total MCU
    // are filled.
    if (!line)
        return u;

    const auto i = static_cast<std::size_t>(index_);
    const RecipeGrainEntry& entry = recipe_.grains[i];
    PutText(C::Name, std::string(TextOf(entry.malt.name)), u);
    PutText(C::Weight, FloatFieldText("%0.2f", pounds ? entry.weight : entry.weight * kGramsPerPoundF / 1000.0f), u);
    // With no grain weight the grist share is left blank rather than divided by zero.
    if (recipe_.totalGrainWeight != 0.0f)
        PutText(C::GristPercent, FloatFieldText("%0.2f", entry.weight / recipe_.totalGrainWeight * 100.0f), u);

    EditField field;
    // The line's points become an SG: 30 points show as 1.030.
    SetFieldSg(field, 1.0f + entry.pointsContribution / 1000.0f, 0, live_);
    PutText(C::Sg, field.text, u);
    // values_ holds the per-line gravity and extract pounds at the same index as recipe_.grains.
    const auto sg = static_cast<float>(values_.gravity[i]);
    const auto extract = static_cast<float>(values_.extractPounds[i]);
    const struct {
        int ctrl;
        uint8_t unit;
    } yields[] = {{C::Plato, kPlatoUnit},
                  {C::Points, kPointsUnit},
                  {C::ExtractPercent, kExtractPercentUnit},
                  {C::Extract, kExtractUnit}};
    // Each control asks PotentialToYieldDisplayAs for its own unit; a negative result is shown as
    // 0, and every unit goes through the Plato field format.
    for (const auto& y : yields) {
        const float value = PotentialToYieldDisplayAs(sg, extract, y.unit, recipe_.ogPoints,
                                                      values_.totalExtractPounds, live_);
        SetFieldPlato(field, std::max(value, 0.0f), 0, live_);
        PutText(y.ctrl, field.text, u);
    }
    PutText(C::Mcu, FloatFieldText("%0.2f", lineMcu_), u);
    // The share is left blank when the total is 0; a line of 8 MCU in a total of 20 shows 40.00.
    if (totalMcu_ != 0.0f)
        PutText(C::McuPercent, FloatFieldText("%0.2f", lineMcu_ / totalMcu_ * 100.0f), u);
    return u;
}

}  // namespace kettrel
