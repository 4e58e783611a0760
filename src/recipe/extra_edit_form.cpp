/*
 * Backs the short edit of one extra line. The constructor binds the amount and the time fields to
 * entry_, the form's own copy of the line, which Record() returns. Open shows the name and the two
 * unit labels as text only, so just the amount and the time can change.
 */
#include "recipe/extra_edit_form.h"

#include <array>
#include <string>
#include <string_view>

namespace kettrel {

namespace {

using Ctrl = ExtraEditForm::Ctrl;

constexpr float kAmountMax = kRecipeExtraAmountMax;

// The unit of the amount, by the line's measure.
std::string_view MeasureLabel(uint8_t measure)
{
    static constexpr std::array<std::string_view, 7> kMeasures = {"Ounces",      "Grams", "Lbs.",  "Teaspoons",
                                                                  "Tablespoons", "Cups",  "Units"};
    // The measure indexes the seven labels, 0 for "Ounces" through 6 for "Units". Any larger value
    // gives an empty label instead of reading past the array.
    return measure < kMeasures.size() ? kMeasures[measure] : std::string_view();
}

std::string_view TimeUnitLabel(uint8_t timeUnit)
{
    // 0 is days and 1 is minutes. Any other unit shows an empty label rather than failing.
    switch (timeUnit) {
    case 0: return "Day(s)";
    case 1: return "Minutes";
    default: return "";
    }
}

}  // namespace

ExtraEditForm::ExtraEditForm(const RecipeExtraEntry& entry, const LiveSettings& live)
    : Form(live, Frame{Ctrl::Ok, Ctrl::Cancel, 0, 0, 0}), entry_(entry)
{
    // A width of 0 with non-editable colours: the name is shown but not edited.
    AddText(TextField(Ctrl::Name, 0).Colours(kNonEditableTextColours));
    // The amount runs from 0 to kAmountMax in steps of 0.05 and shows with two decimals: 1.5
    // appears as " 1.50".
    AddField(NumberField(Ctrl::Amount, 0.0f, kAmountMax, 0.05f, "%5.2f")
                 .ReadLength(7)
                 .Floor(0.0f)
                 .Colours(kEditableEntryColours),
             entry_.amount);
    // The time is a whole number from 0 to kRecipeExtraTimeMax, stepped by 1, and printed up to
    // three wide.
    AddField(IntegerField(Ctrl::Time, 0, kRecipeExtraTimeMax, 1, "%3d").ReadLength(4).Floor(0.0f).Colours(kEditableEntryColours),
             entry_.extra.time);
}

FormUpdate ExtraEditForm::Open()
{
    FormUpdate update;
    PutText(Ctrl::Name, std::string(TextOf(entry_.extra.name)), update);
    // The bound fields show the values from entry_, as they were copied in.
    ShowField(Ctrl::Amount, update);
    ShowField(Ctrl::Time, update);
    PutText(Ctrl::TimeUnitLabel, std::string(TimeUnitLabel(entry_.extra.timeUnit)), update);
    PutText(Ctrl::MeasureLabel, std::string(MeasureLabel(entry_.extra.measure)), update);
    return update;
}

}  // namespace kettrel
