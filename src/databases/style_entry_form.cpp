/*
 * Edits one style record through a form whose fields are bound either to the record copy or to
 * members of the form. The constructor registers each control with its limits and the value it
 * edits. Open fills the controls; the colour range is converted from the stored SRM into the
 * display unit, and both its value and its shown text are remembered. Spun and Changed keep the
 * category and the gravity ranges in order as the arrows move, and Clicked sets the type. Ok
 * writes back the texts, the category and the letter, and writes a colour only when it really
 * moved.
 */
#include "databases/style_entry_form.h"

#include "databases/database_printouts.h"
#include "model/units.h"

namespace kettrel {

namespace {

using Ctrl = StyleEntryForm::Ctrl;

constexpr const char* kCategoryFormat = "%02d";
constexpr const char* kGravityFormat = "%5.3f";
constexpr const char* kFigureFormat = "%4.2f";  // alcohol, IBU and colour
// The gravity arrows step by 0.005, so 1.050 goes to 1.055; alcohol and IBU step by a quarter, and
// colour by one display unit.
constexpr float kGravityStep = 0.005f;
constexpr float kFigureStep = 0.25f;
constexpr float kColourStep = 1.0f;

// CheckChoice at opening and Choose on a click both read this one table, so a button added here
// both shows its type and sets it.
constexpr RadioChoice kTypeButtons[] = {{Ctrl::Ale, kStyleTypeAle},
                                        {Ctrl::Lager, kStyleTypeLager},
                                        {Ctrl::Cider, kStyleTypeCider},
                                        {Ctrl::Mead, kStyleTypeMead},
                                        {Ctrl::Mixed, kStyleTypeMixed}};

// The two ends of each gravity range.
struct GravityRange {
    int min;
    int max;
};
// Entry 0 is the original gravity and entry 1 the final gravity; Changed pairs index r with
// ends[2r] and ends[2r+1], so this order must match that array.
constexpr GravityRange kGravityRanges[] = {{Ctrl::OgMin, Ctrl::OgMax}, {Ctrl::FgMin, Ctrl::FgMax}};

// All four gravity ends share the same bounds, step and format.
FormField Gravity(int ctrl)
{
    return NumberField(ctrl, kStyleGravityMin, kStyleGravityMax, kGravityStep, kGravityFormat);
}

// Alcohol and IBU share the same upper bound, kStylePercentMax.
FormField Figure(int ctrl)
{
    return NumberField(ctrl, 0.0f, kStylePercentMax, kFigureStep, kFigureFormat);
}

// These fields are bound to the colour in the display unit, so kStyleColourMax bounds the shown
// SRM or EBC figure, not the stored one.
FormField ColourField(int ctrl)
{
    return NumberField(ctrl, 0.0f, kStyleColourMax, kColourStep, kFigureFormat);
}

}  // namespace

// The category field edits the int32 category_ rather than the record's int16, so Changed, Spun
// and Ok copy it back with a cast. The colour fields edit colorMin_.working and colorMax_.working,
// so a typed colour stays in the display unit until Ok converts it.
StyleEntryForm::StyleEntryForm(const StyleRecord& record, const LiveSettings& live)
    : RecordEntryForm(record, live, kHelpTopic), category_(record.categoryNumber)
{
    AddEntryField(IntegerField(Ctrl::CategoryNumber, kStyleCategoryMin, kStyleCategoryMax, 1, kCategoryFormat),
                  category_);
    AddEntryText(TextField(Ctrl::Letter, 1));
    AddEntryText(TextField(Ctrl::CategoryName, kStyleNameLimit));
    AddEntryText(TextField(Ctrl::StyleName, kStyleNameLimit));
    AddEntryField(Gravity(Ctrl::OgMin), record_.ogMin);
    AddEntryField(Gravity(Ctrl::OgMax), record_.ogMax);
    AddEntryField(Gravity(Ctrl::FgMin), record_.fgMin);
    AddEntryField(Gravity(Ctrl::FgMax), record_.fgMax);
    AddEntryField(Figure(Ctrl::AlcoholMin), record_.alcoholMin);
    AddEntryField(Figure(Ctrl::AlcoholMax), record_.alcoholMax);
    AddEntryField(Figure(Ctrl::IbuMin), record_.ibuMin);
    AddEntryField(Figure(Ctrl::IbuMax), record_.ibuMax);
    AddEntryField(ColourField(Ctrl::ColorMin), colorMin_.working);
    AddEntryField(ColourField(Ctrl::ColorMax), colorMax_.working);
    AddEntryText(LinesField(Ctrl::ColorNote, kStyleNoteLimit));
    AddEntryText(LinesField(Ctrl::MaltNote, kStyleNoteLimit));
    AddEntryText(LinesField(Ctrl::HopNote, kStyleNoteLimit));
    AddEntryText(LinesField(Ctrl::YeastNote, kStyleNoteLimit));
    AddEntryText(LinesField(Ctrl::Examples, kStyleExamplesLimit));
}

FormUpdate StyleEntryForm::Open()
{
    FormUpdate update;
    // The title and the colour label follow the settings each time the form opens.
    update.title = live_.styleSetIsBjcp != 0 ? "BJCP Style Entry" : "AHA Style Entry";
    PutText(Ctrl::ColorLabel, live_.colourUnit != 0 ? "Color (EBC)" : "Color (SRM)", update);
    ShowField(Ctrl::CategoryNumber, update);
    // One letter; the byte after it is the terminator.
    PutText(Ctrl::Letter, std::string(TextOf(record_.subCategoryLetter).substr(0, 1)), update);
    ShowText(Ctrl::CategoryName, record_.categoryName, update);
    ShowText(Ctrl::StyleName, record_.styleName, update);
    CheckChoice(update, kTypeButtons, record_.type);

    // The working value and atOpening get the same value, so StoreColour can compare them exactly.
    // This must come before the ShowField loop, because the colour fields show the working value.
    colorMin_.working = colorMin_.atOpening = ColorToDisplay(record_.colorMin, live_);
    colorMax_.working = colorMax_.atOpening = ColorToDisplay(record_.colorMax, live_);
    for (const int ctrl : {Ctrl::OgMin, Ctrl::OgMax, Ctrl::FgMin, Ctrl::FgMax, Ctrl::AlcoholMin, Ctrl::AlcoholMax,
                           Ctrl::IbuMin, Ctrl::IbuMax, Ctrl::ColorMin, Ctrl::ColorMax})
        ShowField(ctrl, update);
    // This text is read after ShowField has formatted the value. For example, a working value of
    // 12.345 shows as "12.35"; if "12.35" is typed back, StoreColour sees the value this text
    // reads as and keeps the stored colour.
    colorMin_.textAtOpening = Text(Ctrl::ColorMin);
    colorMax_.textAtOpening = Text(Ctrl::ColorMax);

    ShowText(Ctrl::ColorNote, record_.colorNote, update);
    ShowText(Ctrl::MaltNote, record_.maltNote, update);
    ShowText(Ctrl::HopNote, record_.hopNote, update);
    ShowText(Ctrl::YeastNote, record_.yeastNote, update);
    ShowText(Ctrl::Examples, record_.examples, update);
    return update;
}

FormUpdate StyleEntryForm::Spun(int ctrl, int direction)
{
    FormUpdate update;
    StepField(ctrl, direction, update);
    // StepField can leave the category below kStyleCategoryMin, for instance from a new record
    // stepped down. Raising it here also rewrites the record copy and the shown field.
    if (ctrl == Ctrl::CategoryNumber && category_ < kStyleCategoryMin) {
        category_ = kStyleCategoryMin;
        record_.categoryNumber = static_cast<int16_t>(category_);
        ShowField(ctrl, update);
    }
    return update;
}

void StyleEntryForm::Changed(int ctrl, Cause cause, float, FormUpdate& update)
{
    // The category is copied on every cause. Only spins reorder the gravity ranges, so typed
    // values can leave a minimum above its maximum.
    if (ctrl == Ctrl::CategoryNumber)
        record_.categoryNumber = static_cast<int16_t>(category_);
    if (cause != Cause::Spun)
        return;
    float* const ends[] = {&record_.ogMin, &record_.ogMax, &record_.fgMin, &record_.fgMax};
    for (std::size_t r = 0; r < 2; ++r) {
        float& min = *ends[2 * r];
        float& max = *ends[2 * r + 1];
        if (ctrl == kGravityRanges[r].min) {
            const float before = max;
            OrderRangeAfterMinSpin(min, max);
            // The other end is redrawn only when the ordering call moved it.
            if (max != before)
                ShowField(kGravityRanges[r].max, update);
        } else if (ctrl == kGravityRanges[r].max) {
            const float before = min;
            OrderRangeAfterMaxSpin(min, max);
            if (min != before)
                ShowField(kGravityRanges[r].min, update);
        }
    }
}

FormUpdate StyleEntryForm::Clicked(int ctrl)
{
    FormUpdate update;
    // Every click goes through the type table; no other control is handled here.
    Choose(kTypeButtons, ctrl, record_.type, update);
    return update;
}

void StyleEntryForm::StoreColour(const Colour& colour, float& srm) const
{
    // The stored SRM is left untouched when the colour is back at its opening value, or equals
    // what the opening text reads as. This way a spin up and back, or a retyped figure, never
    // round-trips through the unit conversion.
    if (colour.working == colour.atOpening || colour.working == ShownFieldValue(colour.textAtOpening))
        return;
    srm = DisplayToColor(colour.working, live_);
}

FormUpdate StyleEntryForm::Ok()
{
    // The gravity, alcohol and IBU fields are bound to the record already; only the category, the
    // letter, the texts and the colours need storing here.
    record_.categoryNumber = static_cast<int16_t>(category_);
    const std::string& letter = Text(Ctrl::Letter);
    // The letter is written only when its text differs from the text shown at opening; an empty
    // text clears it.
    if (letter != ShownText(Ctrl::Letter)) {
        // One character and its terminator.
        record_.subCategoryLetter[0] = letter.empty() ? '\0' : letter[0];
        record_.subCategoryLetter[1] = '\0';
    }
    StoreText(Ctrl::CategoryName, record_.categoryName);
    StoreText(Ctrl::StyleName, record_.styleName);
    StoreColour(colorMin_, record_.colorMin);
    StoreColour(colorMax_, record_.colorMax);
    StoreText(Ctrl::ColorNote, record_.colorNote);
    StoreText(Ctrl::MaltNote, record_.maltNote);
    StoreText(Ctrl::HopNote, record_.hopNote);
    StoreText(Ctrl::YeastNote, record_.yeastNote);
    StoreText(Ctrl::Examples, record_.examples);
    return EntryForm::Ok();
}

void StyleEntryForm::Print(PrintState& print, PrinterChooser& printers)
{
    // This prints record_ as it stands, so edits not yet confirmed with OK appear in the printout.
    PrintStyleDetail(print, printers, record_, live_);
}

}  // namespace kettrel
