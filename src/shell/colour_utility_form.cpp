#include "shell/colour_utility_form.h"

#include <cstddef>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "base/numeric.h"
#include "model/system_files.h"

namespace kettrel {

namespace {

using C = ColourUtilityForm::Ctrl;

// What a typed value can be at all: anything of the four characters read,
// so that a value below the bounds is taken as the lowest.
constexpr int32_t kTypedLowest = -999;

constexpr int kEntryFields[] = {C::Red, C::Green, C::Blue, C::Alpha};
constexpr int kAdjustmentFields[] = {C::RedAdjust, C::GreenAdjust, C::BlueAdjust, C::AlphaAdjust};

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

// A component or adjustment field: typed within its bounds, a value below
// them taken as the lowest.
FormField ValueField(int ctrl, int32_t min, int32_t max, const char* belowFormat)
{
    return IntegerField(ctrl, kTypedLowest, max, 1, "%3d")
        .SpinWithin(static_cast<float>(min), static_cast<float>(max))
        .ReadLength(kColourUtilityFieldLength)
        .Floor(static_cast<float>(min), belowFormat)
        .Colours(kEditableEntryColours);
}

bool IsEntryField(int ctrl)
{
    for (const int id : kEntryFields) {
        if (id == ctrl)
            return true;
    }
    return false;
}

}  // namespace

ColourUtilityForm::ColourUtilityForm(const ColourUtilityParts& parts, Prompts& prompts)
    : Form(parts.live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, 0}), parts_(parts), prompts_(prompts)
{
    AddText(TextField(C::Author, kColourUtilityTextChars).Colours(kEditableEntryColours));
    AddText(TextField(C::Version, kColourUtilityTextChars).Colours(kEditableEntryColours));
    for (std::size_t i = 0; i < entry_.size(); ++i)
        AddField(ValueField(kEntryFields[i], kColourComponentMin, kColourComponentMax, "%d"), entry_[i]);
    ColorAdjustments& a = utility_.adjustments;
    int32_t* adjustments[] = {&a.red, &a.green, &a.blue, &a.alpha};
    for (std::size_t i = 0; i < std::size(adjustments); ++i)
        AddField(ValueField(kAdjustmentFields[i], kColorAdjustmentMin, kColorAdjustmentMax, "%3d"),
                 *adjustments[i]);
}

FormUpdate ColourUtilityForm::Open()
{
    StartColourUtility(utility_, parts_.colorTable, parts_.live, parts_.colourUnit);
    FormUpdate update;
    ShowTexts(update);
    PutText(C::ColourUnit, utility_.colourUnit != 0 ? "EBC" : "SRM", update);
    for (const int ctrl : kAdjustmentFields)
        ShowField(ctrl, update);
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
    entry_ = {entry.red, entry.green, entry.blue, entry.alpha};
    PutText(C::Colour, Format("%3.2f", static_cast<double>(ColourInUnit(entry.srm, utility_.colourUnit))), update);
    for (const int ctrl : kEntryFields)
        ShowField(ctrl, update, "%d");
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

void ColourUtilityForm::Changed(int ctrl, Cause, float, FormUpdate& update)
{
    if (IsEntryField(ctrl)) {
        ColorRecord& entry = utility_.working[static_cast<std::size_t>(utility_.selected)];
        entry.red = entry_[0];
        entry.green = entry_[1];
        entry.blue = entry_[2];
        entry.alpha = entry_[3];
        ShowList(update);
    }
    PaintSwatches(update);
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
