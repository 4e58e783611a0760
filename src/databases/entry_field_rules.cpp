#include "databases/entry_field_rules.h"

namespace kettrel {

namespace {

float F32(double x)
{
    return static_cast<float>(x);
}

}  // namespace

EntryForm::EntryForm(const LiveSettings& live, int32_t helpTopic)
    : Form(live, Frame{kEntryOkButton, kEntryCancelButton, kEntryHelpButton, helpTopic, kEntryPrintButton})
{
}

void EntryForm::AddEntryField(const FormField& field, float& value)
{
    AddField(field.Colours(kEditableEntryColours), value);
}

void EntryForm::AddEntryField(const FormField& field, int32_t& value)
{
    AddField(field.Colours(kEditableEntryColours), value);
}

void EntryForm::AddEntryText(const FormField& field)
{
    AddText(field.Colours(kEditableEntryColours));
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

}  // namespace kettrel
