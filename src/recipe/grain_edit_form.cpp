/*
 * Edits one recipe line through its own copy, entry_. The constructor binds both weight fields to
 * the same pounds value, the potential and moisture to the malt, and the yields, difference and
 * colour to working copies. Open fills the labels and working values; ShowLayout then decides
 * which yield fields show "N/A". Changed keeps the two weight fields in step and feeds yield edits
 * through UpdateMaltYields. Ok writes the yields back only if they were edited, and the colour
 * only if it moved. Open sets disabled_ and the yields, so it must run before Changed and Ok.
 */
#include "recipe/grain_edit_form.h"

#include <algorithm>
#include <string_view>

#include "model/units.h"
#include "recipe/line_edits.h"

namespace kettrel {

namespace {

using Ctrl = GrainEditForm::Ctrl;

constexpr int32_t kWidth = 7;
constexpr int32_t kReadLength = 7;
constexpr int32_t kOuncesReadLength = 9;
constexpr const char* kWeightFormat = "%7.3f";
constexpr const char* kOuncesFormat = "%7.2f";
constexpr const char* kMoistureFormat = "%7.2f";
constexpr float kWeightMax = kGrainWeightShownMax;
constexpr float kOuncesSpinMax = 160000.0f;
// A label's id is its field's id plus 20000, as with the Label constants in Ctrl; the potential's
// label is the one exception.
constexpr int kLabelOffset = 20000;

// Which fields can be edited, by the efficiency method, the line's type and
// the yield type; the others show "N/A" and are disabled with their labels.
struct Layout {
    std::string_view note;
    std::span<const int> disabled;
};

// The checks are tried in order. Method 2 or above comes first, and there an extract or sugar
// keeps its potential and fine dry yield editable, while any other type keeps only weight and
// colour. Below method 2, extracts lose the same fields. Otherwise a yieldType of 0 disables
// moisture and the as-is yields, and any other value leaves every field editable.
Layout LayoutOf(const LiveSettings& live, uint8_t type)
{
    static constexpr int kAllButWeightAndColour[] = {Ctrl::Potential, Ctrl::FineDry,    Ctrl::Moisture,
                                                     Ctrl::CoarseDry, Ctrl::FineAsIs,   Ctrl::CoarseAsIs,
                                                     Ctrl::Difference};
    static constexpr int kNotForExtracts[] = {Ctrl::Moisture, Ctrl::CoarseDry, Ctrl::FineAsIs, Ctrl::CoarseAsIs,
                                              Ctrl::Difference};
    static constexpr int kNoMoisture[] = {Ctrl::Moisture, Ctrl::FineAsIs, Ctrl::CoarseAsIs};
    // Sugars are laid out exactly as extracts.
    const bool extract = type == kMaltTypeExtract || type == kMaltTypeSugar;
    if (live.efficiencyMethod >= 2) {
        if (extract)
            return {"Moisture Content, % Yield As Is and Coarse Grind have been disabled. These entries do not "
                    "apply to extract syrups and/or sugars.",
                    kNotForExtracts};
        return {"Potentials are disabled as efficiency Method #2 has been selected in the System Settings. "
                "Potential plays no role using this method.",
                kAllButWeightAndColour};
    }
    if (extract)
        return {"Moisture Content, % Yield As Is and Coarse Grind entries have been disabled. These entries do "
                "not apply to extract syrups and/or sugars.",
                kNotForExtracts};
    if (live.yieldType == 0)
        return {"Moisture Content and % Yield As Is have been disabled. You chose not to include Moisture Content "
                "in the System Settings.",
                kNoMoisture};
    // An empty note and span: no field is disabled.
    return {"", {}};
}

int LabelOf(int ctrl)
{
    return ctrl == Ctrl::Potential ? Ctrl::PotentialLabel : ctrl + kLabelOffset;
}

std::string_view PotentialLabel(uint8_t potentialUnit)
{
    // Units 0 and 4 share the SG label; an unknown unit gets an empty label.
    switch (potentialUnit) {
    case 0:
    case 4: return "Gravity (SG pppg)";
    case 1: return "Gravity (Pts pppg)";
    case 2: return "Gravity (IOB - HWE)";
    case 3: return "Gravity (Plato pppg)";
    default: return "";
    }
}

std::string_view ColourLabel(uint8_t colourUnit)
{
    // Units 1 and 2 both label the colour as EBC; any other unit gets an empty label.
    switch (colourUnit) {
    case 0: return "Color L~:";
    case 1:
    case 2: return "Color EBC:";
    default: return "";
    }
}

// The potential in its display unit, as the malt entry dialog has it but
// wider, and a Plato potential spins up to 100.
FormField PotentialField(const LiveSettings& live)
{
    // The field keeps the stored potential and shows it converted to the gravity display; the
    // inverse lambda turns typed text back into a potential.
    FormField field = PotentialEntryField(Ctrl::Potential, live.potentialUnit);
    field.width = kWidth;
    if (live.potentialUnit == 3)
        field = field.SpinWithin(0.0f, 100.0f);
    return field.ReadLength(kReadLength)
        .Converted([&live](float potential) { return PotentialToGravityDisplay(potential, live); },
                   [&live](float shown) { return GravityDisplayToPotential(shown, live); });
}

// Typed yields are taken from 1; the arrows step within 0 to 100 and a yield
// stepped below 1 becomes 1.
FormField Yield(int ctrl)
{
    // The arrows step by 0.5, so a down step from 1.0 gives 0.5, which the floor lifts back to 1.
    return PlatoField(ctrl, 1.0f, 100.0f, 0.5f, kWidth).SpinWithin(0.0f, 100.0f).ReadLength(kReadLength).Floor(1.0f);
}

FormField WeightField(const LiveSettings& live)
{
    // An increment of zero or less falls back to 1.
    const float increment = live.grainIncrement > 0.0f ? live.grainIncrement : 1.0f;
    if (live.grainUnits != 0)
        return NumberField(Ctrl::Weight, 0.0f, kWeightMax, increment, kWeightFormat);
    // The pound increment becomes kilograms at 16 oz per lb and 28.35 g per oz: 1 lb steps by
    // about 0.4536 kg.
    const auto kilograms = static_cast<float>(static_cast<double>(increment) * 16.0 * 28.35 / 1000.0);
    return NumberField(Ctrl::Weight, 0.0f, kWeightMax, kilograms, kWeightFormat)
        .Converted(PoundsToKilograms, KilogramsToPounds);
}

FormField OuncesField(const LiveSettings& live)
{
    // The field still stores pounds: 2.5 lb shows as 40 oz, or as the grams of 40 oz in metric.
    const FormField field =
        NumberField(Ctrl::Ounces, 0.0f, kWeightMax, 1.0f, kOuncesFormat).SpinWithin(0.0f, kOuncesSpinMax);
    if (live.grainUnits != 0)
        return field.Converted([](float pounds) { return pounds * 16.0f; },
                               [](float ounces) { return ounces / 16.0f; });
    return field.Converted([](float pounds) { return OuncesToGrams(pounds * 16.0f); },
                           [](float grams) { return GramsToOunces(grams) / 16.0f; });
}

}  // namespace

GrainEditForm::GrainEditForm(const RecipeGrainEntry& entry, const LiveSettings& live)
    : Form(live, Frame{Ctrl::Ok, Ctrl::Cancel, 0, 0, 0}), entry_(entry)
{
    // Every editable field gets a floor of 0 unless it already has one, so the yields keep their
    // floor of 1.
    const auto editable = [this](const FormField& field, float& value) {
        AddField(field.Floor(field.floor.value_or(0.0f)).Colours(kEditableEntryColours), value);
    };
    AddText(TextField(Ctrl::Name, 0).Colours(kNonEditableTextColours));
    // Both weight fields write entry_.weight; Changed redisplays the other one, so the two always
    // show the same amount.
    editable(WeightField(live).ReadLength(kReadLength), entry_.weight);
    editable(OuncesField(live).ReadLength(kOuncesReadLength), entry_.weight);
    editable(PotentialField(live), entry_.malt.potential);
    editable(Yield(Ctrl::FineDry), yields_.fineDry);
    editable(Yield(Ctrl::CoarseDry), yields_.coarseDry);
    editable(Yield(Ctrl::FineAsIs), yields_.fineAsIs);
    editable(Yield(Ctrl::CoarseAsIs), yields_.coarseAsIs);
    editable(NumberField(Ctrl::Moisture, 0.0f, kMaltMoistureMax, 0.25f, kMoistureFormat).ReadLength(kReadLength),
             entry_.malt.moisture);
    // The difference is edited through a float copy; Changed copies it into yields_.difference.
    editable(PlatoField(Ctrl::Difference, 0.0f, kMaltYieldDifferenceMax, 0.25f, kWidth).ReadLength(kReadLength), difference_);
    editable(ColourEntryField(Ctrl::Colour, live.colourUnit).ReadLength(kReadLength), colour_);
}

FormUpdate GrainEditForm::Open()
{
    FormUpdate update;
    PutText(Ctrl::Name, std::string(TextOf(entry_.malt.name)), update);
    const bool pounds = live_.grainUnits != 0;
    PutText(Ctrl::WeightLabel, pounds ? "Lbs:" : "kg:", update);
    PutText(Ctrl::OuncesLabel, pounds ? "Oz:" : "g:", update);
    PutText(Ctrl::ColourLabel, std::string(ColourLabel(live_.colourUnit)), update);
    PutText(Ctrl::PotentialLabel, std::string(PotentialLabel(live_.potentialUnit)), update);

    // The working yields are rebuilt from the malt at each Open, so the earlier edits of a
    // reopened form are dropped.
    yields_ = OpeningMaltYields(entry_.malt);
    difference_ = static_cast<float>(yields_.difference);
    // The colour is kept in its display unit, both as edited and as it opened, for Ok's test.
    colour_ = colourAtOpening_ = ColorToDisplay(entry_.malt.color, live_);
    // These three are always editable; the yield fields are shown by ShowLayout according to the
    // layout.
    for (const int ctrl : {Ctrl::Weight, Ctrl::Ounces, Ctrl::Colour})
        ShowField(ctrl, update);
    // Read after ShowField, so this holds the colour exactly as the field displays it.
    colourTextAtOpening_ = Text(Ctrl::Colour);
    ShowLayout(update);
    return update;
}

void GrainEditForm::ShowLayout(FormUpdate& update)
{
    const Layout layout = LayoutOf(live_, entry_.malt.type);
    // The layout spans point at static arrays, so disabled_ stays valid after LayoutOf returns.
    disabled_ = layout.disabled;
    PutText(Ctrl::Note, std::string(layout.note), update);
    for (const int ctrl : {Ctrl::Potential, Ctrl::FineDry, Ctrl::CoarseDry, Ctrl::FineAsIs, Ctrl::CoarseAsIs,
                           Ctrl::Moisture, Ctrl::Difference}) {
        // A disabled field and its label are greyed out together, and the field shows the
        // not-applicable text instead of its value.
        const bool enabled = !Disabled(ctrl);
        update.Enable(ctrl, enabled);
        update.Enable(LabelOf(ctrl), enabled);
        if (enabled)
            ShowField(ctrl, update);
        else
            PutText(ctrl, kNotApplicableText, update);
    }
}

bool GrainEditForm::Disabled(int ctrl) const
{
    return std::find(disabled_.begin(), disabled_.end(), ctrl) != disabled_.end();
}

// After the potential, the moisture, a yield or the difference took a new
// value: the other yields, and the potential where it follows them, shown
// again wherever they can be edited.
void GrainEditForm::YieldsChanged(int ctrl, FormUpdate& update)
{
    // When UpdateMaltYields reports true, the potential is recomputed from the new yields.
    if (UpdateMaltYields(yields_, MaltYieldInputOf(ctrl), entry_.malt.potential, entry_.malt.moisture))
        entry_.malt.potential = PotentialOfYields(yields_);
    // The control just edited is skipped so its typed text is not rewritten; moisture and
    // difference are never redisplayed here.
    for (const int shown : {Ctrl::Potential, Ctrl::FineDry, Ctrl::FineAsIs, Ctrl::CoarseDry, Ctrl::CoarseAsIs}) {
        if (shown != ctrl && !Disabled(shown))
            ShowField(shown, update);
    }
}

// Weight and ounces mirror each other. A difference edit copies into yields_ and then counts as a
// yield edit. Moisture recomputes the yields without marking them edited, so a moisture change
// alone never stores them at Ok.
void GrainEditForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    switch (ctrl) {
    case Ctrl::Weight: ShowField(Ctrl::Ounces, update); break;
    case Ctrl::Ounces: ShowField(Ctrl::Weight, update); break;
    case Ctrl::Difference: yields_.difference = difference_; [[fallthrough]];
    case Ctrl::Potential:
    case Ctrl::FineDry:
    case Ctrl::FineAsIs:
    case Ctrl::CoarseDry:
    case Ctrl::CoarseAsIs: yieldsEdited_ = true; [[fallthrough]];
    case Ctrl::Moisture: YieldsChanged(ctrl, update); break;
    default: break;
    }
}

FormUpdate GrainEditForm::Ok()
{
    // Unedited yields are left as stored, not rewritten from the working copy.
    if (yieldsEdited_)
        StoreWorkingYields(entry_.malt, yields_);
    // The colour is converted back only if it differs both from its opening value and from what
    // the opening text reads as, so a colour left at its rounded display keeps its full stored
    // value.
    if (colour_ != colourAtOpening_ && colour_ != ShownFieldValue(colourTextAtOpening_))
        entry_.malt.color = DisplayToColor(colour_, live_);
    return Form::Ok();
}

}  // namespace kettrel
