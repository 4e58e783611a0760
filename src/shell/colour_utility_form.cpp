#include "shell/colour_utility_form.h"

#include <cstddef>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/numeric_fields.h"
#include "model/system_files.h"

namespace kettrel {

namespace {

using C = ColourUtilityForm::Ctrl;

// The fields that edit a number: a component of the selected entry or an
// adjustment, red, green, blue or alpha.
struct ValueField {
    int ctrl;
    bool entry;
    std::size_t component;
};

constexpr ValueField kValueFields[] = {
    {C::Red, true, 0},        {C::Green, true, 1},       {C::Blue, true, 2},       {C::Alpha, true, 3},
    {C::RedAdjust, false, 0}, {C::GreenAdjust, false, 1}, {C::BlueAdjust, false, 2}, {C::AlphaAdjust, false, 3},
};

int32_t LowestOf(const ValueField& f)
{
    return f.entry ? kColourComponentMin : kColorAdjustmentMin;
}

int32_t HighestOf(const ValueField& f)
{
    return f.entry ? kColourComponentMax : kColorAdjustmentMax;
}

// Whether a field's text reads as exactly this whole number, blanks around
// it aside.
bool TextStandsFor(const std::string& text, int32_t value)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first != std::string::npos && text.substr(first, last - first + 1) == std::to_string(value);
}

const ValueField* ValueFieldOf(int ctrl)
{
    for (const ValueField& f : kValueFields) {
        if (f.ctrl == ctrl)
            return &f;
    }
    return nullptr;
}

// The swatches: what each one adds to the entry's colour.
struct Swatch {
    int ctrl;
    bool useColourAdjust;
    bool useAlpha;
    bool useAlphaAdjust;
};

constexpr Swatch kSwatches[] = {
    {C::RawRgb, false, false, false},         // "Raw RGB"
    {C::RgbAdjusted, true, false, false},     // "RGB With Color Adjust"
    {C::RawRgbAlpha, false, true, false},     // "Raw RGB With Raw Alpha"
    {C::AllAdjustments, true, true, true},    // "RGB + Alpha, All Adjustments"
};

}  // namespace

ColourUtilityForm::ColourUtilityForm(const ColourUtilityParts& parts, Prompts& prompts)
    : Form(parts.live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, 0}), parts_(parts), prompts_(prompts)
{
    // The texts are cut to what a colour file holds when they are saved.
    AddText(TextField(C::Author, 0).Colours(kEditableEntryColours));
    AddText(TextField(C::Version, 0).Colours(kEditableEntryColours));
    // The numbers are read by the utility's own typing rule.
    for (const ValueField& f : kValueFields)
        AddText(TextField(f.ctrl, 0).Colours(kEditableEntryColours));
}

FormUpdate ColourUtilityForm::Open()
{
    StartColourUtility(utility_, parts_.colorTable, parts_.live, parts_.colourUnit);
    FormUpdate update;
    ShowTexts(update);
    PutText(C::ColourUnit, utility_.colourUnit != 0 ? "EBC" : "SRM", update);
    for (const ValueField& f : kValueFields) {
        if (!f.entry)
            PutText(f.ctrl, Format("%3d", ValueOf(f.entry, f.component)), update);
    }
    ShowList(update);
    ShowEntry(update);
    return update;
}

void ColourUtilityForm::ShowTexts(FormUpdate& update)
{
    PutText(C::Author, std::string(TextOf(utility_.texts.author)), update);
    PutText(C::Version, std::string(TextOf(utility_.texts.version)), update);
}

// Every line, the selected one selected.
void ColourUtilityForm::ShowList(FormUpdate& update)
{
    std::vector<std::string> lines;
    lines.reserve(utility_.working.size());
    for (const ColorRecord& entry : utility_.working)
        lines.push_back(ColorListLine(entry, utility_.colourUnit));
    update.FillList(C::List, std::move(lines));
    update.SelectRow(C::List, utility_.selected);
}

// The selected entry's colour, components, number and swatches.
void ColourUtilityForm::ShowEntry(FormUpdate& update)
{
    const ColorRecord& entry = utility_.working[static_cast<std::size_t>(utility_.selected)];
    PutText(C::Colour, Format("%3.2f", static_cast<double>(ColourInUnit(entry.srm, utility_.colourUnit))), update);
    for (const ValueField& f : kValueFields) {
        if (f.entry)
            PutText(f.ctrl, Format("%d", ValueOf(f.entry, f.component)), update);
    }
    PutText(C::Index, Format("%d", utility_.selected + 1), update);
    PaintSwatches(update);
}

void ColourUtilityForm::PaintSwatches(FormUpdate& update)
{
    for (const Swatch& s : kSwatches)
        update.PaintSwatch(s.ctrl, ColourUtilitySwatch(utility_, utility_.selected, s.useColourAdjust, s.useAlpha,
                                                      s.useAlphaAdjust));
}

void ColourUtilityForm::ShowAll(FormUpdate& update)
{
    ShowTexts(update);
    ShowList(update);
    ShowEntry(update);
}

int32_t& ColourUtilityForm::ValueOf(bool entry, std::size_t component)
{
    if (entry) {
        ColorRecord& record = utility_.working[static_cast<std::size_t>(utility_.selected)];
        int32_t* components[] = {&record.red, &record.green, &record.blue, &record.alpha};
        return *components[component];
    }
    ColorAdjustments& a = utility_.adjustments;
    int32_t* adjustments[] = {&a.red, &a.green, &a.blue, &a.alpha};
    return *adjustments[component];
}

// A changed value: the entry's line follows a component, the swatches both.
void ColourUtilityForm::ValueChanged(bool entry, FormUpdate& update)
{
    if (entry)
        ShowList(update);
    PaintSwatches(update);
}

void ColourUtilityForm::TextChanged(int ctrl, Cause cause, FormUpdate& update)
{
    const ValueField* f = ValueFieldOf(ctrl);
    if (f == nullptr)
        return;
    EditField field{Text(ctrl)};
    // A value below the bounds is shown as the entry's and the adjustments'
    // values are.
    const bool changed = TypeColourUtilityValue(field, ValueOf(f->entry, f->component), LowestOf(*f),
                                                HighestOf(*f), f->entry ? "%d" : "%3d");
    // The text being typed stays. Once the field is left it shows the value
    // the table holds: the bound a value below it was taken as, or the value
    // kept when the text was too large (typing 300 keeps 30) or no number.
    if (cause == Cause::Left) {
        const int32_t value = ValueOf(f->entry, f->component);
        if (field.rewritten)
            PutText(ctrl, field.text, update);
        else if (!TextStandsFor(Text(ctrl), value))
            PutText(ctrl, Format(f->entry ? "%d" : "%3d", value), update);
    }
    if (changed)
        ValueChanged(f->entry, update);
}

FormUpdate ColourUtilityForm::Spun(int ctrl, int direction)
{
    const ValueField* f = ValueFieldOf(ctrl);
    if (f == nullptr)
        return Form::Spun(ctrl, direction);
    FormUpdate update;
    EditField field{Text(ctrl)};
    const bool changed = SpinIntField(field, ValueOf(f->entry, f->component), LowestOf(*f), HighestOf(*f), 1,
                                      kColourUtilityFieldLength, direction, "%3d");
    if (field.rewritten)
        PutText(ctrl, field.text, update);
    if (changed)
        ValueChanged(f->entry, update);
    return update;
}

FormUpdate ColourUtilityForm::RowSelected(int list, int row)
{
    FormUpdate update;
    if (list != C::List || row < 0 || row >= kColorEntryCount)
        return update;
    utility_.selected = row;
    ShowEntry(update);
    return update;
}

FormUpdate ColourUtilityForm::Clicked(int ctrl)
{
    FormUpdate update;
    switch (ctrl) {
    case C::CombineSingle:
        CombineSelectedEntry(utility_);
        ShowList(update);
        ShowEntry(update);
        break;
    case C::CombineAll:
        CombineAllEntries(utility_);
        ShowList(update);
        ShowEntry(update);
        break;
    case C::LoadFile:
        if (LoadColourUtilityFile(utility_, parts_.folders, prompts_))
            ShowAll(update);
        break;
    case C::LoadText:
        if (LoadColourUtilityText(utility_, parts_.folders, prompts_))
            ShowAll(update);
        break;
    case C::LoadJpg:
        if (LoadColourUtilityJpg(utility_, parts_.folders, prompts_))
            ShowAll(update);
        break;
    case C::Reset:
        if (ResetColourUtility(utility_, prompts_))
            ShowAll(update);
        break;
    case C::SaveFile:
        SaveColourUtilityFile(utility_, Text(C::Author), Text(C::Version), parts_.folders, prompts_);
        break;
    case C::SaveDefault:
        SaveColourUtilityDefault(utility_, Text(C::Author), Text(C::Version), parts_.colorTable,
                                parts_.folders.programFolder, prompts_);
        break;
    default:
        return Form::Clicked(ctrl);
    }
    return update;
}

FormUpdate ColourUtilityForm::Ok()
{
    if (!AcceptColourUtility(utility_, parts_.colorTable, prompts_))
        return {};
    return Form::Ok();
}

// Cancel, Escape and the close box.
FormUpdate ColourUtilityForm::Cancel()
{
    if (!CancelColourUtility(utility_, parts_.colorTable, prompts_))
        return {};
    return Form::Cancel();
}

}  // namespace kettrel
