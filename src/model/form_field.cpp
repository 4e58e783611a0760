#include "model/form_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/numeric_fields.h"

namespace kettrel {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A read length that takes every character of a text.
constexpr int32_t kEveryCharacter = std::numeric_limits<int32_t>::max();

FormField NumberOfKind(int ctrl, FieldKind kind, float min, float max, float step)
{
    FormField f;
    f.ctrl = ctrl;
    f.kind = kind;
    f.typedMin = f.spinMin = min;
    f.typedMax = f.spinMax = max;
    f.step = step;
    return f;
}

// A decimal comma, as typed where the comma is the decimal sign, reads as a point.
std::string WithDecimalPoint(std::string_view text)
{
    std::string s(text);
    for (char& c : s) {
        if (c == ',')
            c = '.';
    }
    return s;
}

// A signed field takes a minus sign, and so does a whole number that may be
// negative.
bool AllowsMinus(const FormField& field)
{
    return field.kind == FieldKind::SignedNumber || (field.kind == FieldKind::Integer && field.typedMin < 0.0f);
}

// Digits and blanks, and a minus where the field takes one, among the
// length + 1 characters its reader takes (as the decimal readers check
// theirs).
bool HoldsOnlyWholeNumberCharacters(const FormField& field, std::string_view text, int32_t length)
{
    const std::size_t taken = length < 0 ? 0 : static_cast<std::size_t>(length) + 1;
    const bool minus = AllowsMinus(field);
    const std::string_view read = text.substr(0, taken);
    return std::all_of(read.begin(), read.end(),
                       [minus](char c) { return (c >= '0' && c <= '9') || c == ' ' || (minus && c == '-'); });
}

// Blanks, an optional minus, digits with at most one point (none for a whole
// number) and at least one digit, blanks.
bool IsOneNumber(std::string_view s, bool minus, bool whole)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (minus && i < s.size() && s[i] == '-')
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point && !whole) {
            point = true;
        } else {
            break;
        }
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    return digit && i == s.size();
}

// One number in the characters the field takes: a minus where it takes one,
// no point in a whole number. `pointed` has its decimal comma as a point.
bool IsOneTypedNumber(const FormField& field, std::string_view pointed)
{
    return IsOneNumber(pointed, AllowsMinus(field), field.kind == FieldKind::Integer);
}

}  // namespace

FormField FormField::SpinWithin(float min, float max) const
{
    FormField f = *this;
    f.spinMin = min;
    f.spinMax = max;
    return f;
}

FormField FormField::ReadLength(int32_t characters) const
{
    FormField f = *this;
    f.length = characters;
    return f;
}

FormField FormField::Floor(float value, const char* format) const
{
    FormField f = *this;
    f.floor = value;
    f.floorFormat = format;
    return f;
}

FormField FormField::Converted(Conversion shown, Conversion stored) const
{
    FormField f = *this;
    f.toShown = std::move(shown);
    f.toStored = std::move(stored);
    return f;
}

FormField FormField::Colours(ScreenColourKind kind) const
{
    FormField f = *this;
    f.colours = kind;
    return f;
}

FormField FormField::SpunAsNumber(const char* format) const
{
    FormField f = *this;
    f.spinFormat = format;
    return f;
}

FormField TextField(int ctrl, std::size_t limit)
{
    FormField f;
    f.ctrl = ctrl;
    f.kind = FieldKind::Text;
    f.limit = limit;
    return f;
}

FormField LinesField(int ctrl, std::size_t limit)
{
    FormField f = TextField(ctrl, limit);
    f.kind = FieldKind::Lines;
    return f;
}

FormField NumberField(int ctrl, float min, float max, float step, const char* format)
{
    FormField f = NumberOfKind(ctrl, FieldKind::Number, min, max, step);
    f.format = format;
    return f;
}

FormField SignedNumberField(int ctrl, float min, float max, float step, const char* format)
{
    FormField f = NumberField(ctrl, min, max, step, format);
    f.kind = FieldKind::SignedNumber;
    return f;
}

FormField IntegerField(int ctrl, int32_t min, int32_t max, int32_t step, const char* format)
{
    FormField f = NumberOfKind(ctrl, FieldKind::Integer, static_cast<float>(min), static_cast<float>(max),
                               static_cast<float>(step));
    f.format = format;
    return f;
}

FormField GravityField(int ctrl, float min, float max, float step, int32_t width)
{
    FormField f = NumberOfKind(ctrl, FieldKind::Gravity, min, max, step);
    f.width = width;
    return f;
}

FormField PlatoField(int ctrl, float min, float max, float step, int32_t width)
{
    FormField f = NumberOfKind(ctrl, FieldKind::Plato, min, max, step);
    f.width = width;
    return f;
}

int32_t WholeOf(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (value < -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

std::string FieldText(const FormField& field, float shown, const LiveSettings& live, const char* format)
{
    EditField edit;
    switch (field.kind) {
    case FieldKind::Gravity: SetFieldSg(edit, shown, field.width, live); return edit.text;
    case FieldKind::Plato: SetFieldPlato(edit, shown, field.width, live); return edit.text;
    case FieldKind::Integer:
        return IntFieldText(format != nullptr ? format : field.format, WholeOf(shown));
    case FieldKind::Text:
    case FieldKind::Lines:
    case FieldKind::Number:
    case FieldKind::SignedNumber: break;
    }
    return FloatFieldText(format != nullptr ? format : field.format, shown);
}

float ShownFieldValue(std::string_view text)
{
    // The signed reader takes any number the program can show, negative ones
    // too, and leaves the value alone when the text is none.
    float value = std::numeric_limits<float>::quiet_NaN();
    EditField field{std::string(text)};
    ReadSignedFloatField(field, value, -kInfinity, kInfinity, 10);
    return value;
}

namespace {

// The value the field reads from the first length + 1 characters of a text.
std::optional<float> ReadTypedCharacters(const FormField& field, std::string_view text, int32_t length,
                                         const LiveSettings& live)
{
    // Starting from NaN, every number the reader takes differs from the
    // value, so it is handed back; a refused character leaves the NaN.
    EditField edit{WithDecimalPoint(text)};
    float value = std::numeric_limits<float>::quiet_NaN();
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::Lines: return std::nullopt;
    case FieldKind::Number: ReadFloatField(edit, value, -kInfinity, kInfinity, length); break;
    case FieldKind::SignedNumber: ReadSignedFloatField(edit, value, -kInfinity, kInfinity, length); break;
    case FieldKind::Gravity: ReadSgField(edit, value, -kInfinity, kInfinity, length, live); break;
    case FieldKind::Plato: ReadPlatoField(edit, value, -kInfinity, kInfinity, length, live); break;
    case FieldKind::Integer: {
        // Any other character refuses the text, as a letter does a decimal
        // field's: read as the digits before it, "7O" would be taken as 7
        // while the field still shows "7O". Starting from 0, a 0 typed is
        // the 0 the reader leaves alone.
        if (!HoldsOnlyWholeNumberCharacters(field, edit.text, length))
            return std::nullopt;
        int32_t whole = 0;
        ReadIntField(edit, whole, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), length);
        return static_cast<float>(whole);
    }
    }
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> ReadTypedText(const FormField& field, std::string_view text, const LiveSettings& live)
{
    return ReadTypedCharacters(field, text, field.length, live);
}

bool TypedTextStands(const FormField& field, std::string_view text, const LiveSettings& live)
{
    const std::string s = WithDecimalPoint(text);
    if (field.IsText() || !IsOneTypedNumber(field, s))
        return false;
    // The field reads no more characters than its length; read whole, the
    // text must come to the same value, so that no digit it shows is unread.
    const std::optional<float> read = ReadTypedText(field, s, live);
    return read && read == ReadTypedCharacters(field, s, kEveryCharacter, live);
}

std::optional<float> CompleteTypedValue(const FormField& field, std::string_view text, const LiveSettings& live)
{
    const std::string s = WithDecimalPoint(text);
    if (field.IsText() || !IsOneTypedNumber(field, s))
        return std::nullopt;
    const std::optional<float> value = ReadTypedText(field, s, live);
    if (!value || *value < field.typedMin || *value > field.typedMax)
        return std::nullopt;
    return value;
}

bool StepFieldText(const FormField& field, std::string& text, float& shown, int32_t direction,
                   const LiveSettings& live)
{
    EditField edit{text};
    bool changed = false;
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::Lines: return false;
    case FieldKind::Number:
    case FieldKind::SignedNumber:
        changed = SpinFloatField(edit, shown, field.spinMin, field.spinMax, field.step, field.length, direction,
                                 field.format);
        break;
    case FieldKind::Gravity:
    case FieldKind::Plato:
        if (field.spinFormat != nullptr) {
            changed = SpinFloatField(edit, shown, field.spinMin, field.spinMax, field.step, field.length, direction,
                                     field.spinFormat);
            break;
        }
        if (field.kind == FieldKind::Plato) {
            changed = SpinPlatoField(edit, shown, field.spinMin, field.spinMax, field.step, field.width, direction,
                                     live);
            break;
        }
        changed = SpinSgField(edit, shown, field.spinMin, field.spinMax, field.step, field.width, direction, live);
        break;
    case FieldKind::Integer: {
        int32_t whole = WholeOf(shown);
        changed = SpinIntField(edit, whole, WholeOf(field.spinMin), WholeOf(field.spinMax), WholeOf(field.step),
                               field.length, direction, field.format);
        shown = static_cast<float>(whole);
        break;
    }
    }
    if (edit.rewritten)
        text = edit.text;
    return changed;
}

}  // namespace kettrel
