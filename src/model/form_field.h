#pragma once
// One edit field of a window, described once for the whole program: which
// control it is, what kind of value it holds, the bounds a typed value must
// keep and the bounds its spin arrows step within, the step, how many
// characters are read, how the value is shown, and how the stored value
// converts to the value shown. The forms (model/form.h) keep a table of these;
// the binder (platform/form_binder.h) reads the table for what it needs of
// the controls (text limits, screen colours).
//
// The reading and stepping rules themselves are the numeric field functions
// (EditField); the functions below apply them to a field's description and
// add what typing needs: whether a text already is a complete value, and a
// decimal comma taken as a point.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/settings.h"

namespace kettrel {

enum class FieldKind : uint8_t {
    // A single-line text: takes `limit` characters when typed, or the whole
    // text shown when that is longer.
    Text,
    // A multi-line text: the form cuts it to `limit` at OK.
    Lines,
    // Digits, '.' and blank, shown with `format`.
    Number,
    // As Number with '-'; a typed value out of its bounds is put back into
    // them instead of being refused.
    SignedNumber,
    // A whole number, shown with an integer `format`.
    Integer,
    // A specific gravity: decimals by the SG precision, `width` wide.
    Gravity,
    // Plato, points, extract and yields: decimals by the Plato precision,
    // `width` wide.
    Plato,
};

// The shown form of a stored value, and back.
using Conversion = std::function<float(float)>;

struct FormField {
    int ctrl = 0;
    FieldKind kind = FieldKind::Text;
    // A typed value is taken only within these (SignedNumber: put into them).
    float typedMin = 0.0f;
    float typedMax = 0.0f;
    // The spin arrows step within these.
    float spinMin = 0.0f;
    float spinMax = 0.0f;
    float step = 0.0f;
    // Number, SignedNumber, Integer: the printf format of the value.
    const char* format = "%0.2f";
    // Gravity, Plato: the width of the shown value.
    int32_t width = 0;
    // Gravity, Plato: arrows that step the plain number and write it in this
    // format, as a Number field's do; none: by the precision.
    const char* spinFormat = nullptr;
    // Characters read from the field (one more is taken).
    int32_t length = 10;
    // A value taken below the floor becomes the floor and is shown again;
    // after typing in floorFormat (the field's format when null).
    std::optional<float> floor;
    const char* floorFormat = nullptr;
    // Text, Lines: characters the text takes.
    std::size_t limit = 0;
    // Stored to shown and back; none: the value is shown as stored.
    Conversion toShown;
    Conversion toStored;
    // The screen colours the control is painted in; none: the template's.
    std::optional<ScreenColourKind> colours;

    // The same field with other spin bounds, read length, floor, conversion,
    // colours or spin format.
    FormField SpinWithin(float min, float max) const;
    FormField ReadLength(int32_t characters) const;
    FormField Floor(float value, const char* format = nullptr) const;
    FormField Converted(Conversion shown, Conversion stored) const;
    FormField Colours(ScreenColourKind kind) const;
    FormField SpunAsNumber(const char* format) const;

    bool IsText() const { return kind == FieldKind::Text || kind == FieldKind::Lines; }
};

FormField TextField(int ctrl, std::size_t limit);
FormField LinesField(int ctrl, std::size_t limit);
// Typed and spun within the same bounds; the spin bounds may be changed with
// SpinWithin.
FormField NumberField(int ctrl, float min, float max, float step, const char* format);
FormField SignedNumberField(int ctrl, float min, float max, float step, const char* format);
FormField IntegerField(int ctrl, int32_t min, int32_t max, int32_t step, const char* format);
FormField GravityField(int ctrl, float min, float max, float step, int32_t width);
FormField PlatoField(int ctrl, float min, float max, float step, int32_t width);

// A whole field's value held as a float, back as a whole number: beyond the
// 32-bit range it stops at the nearest bound, NaN is 0.
int32_t WholeOf(float value);

// The text a number field shows for a value in the shown unit (Gravity and
// Plato rounded as they show); `format` overrides the field's own.
std::string FieldText(const FormField& field, float shown, const LiveSettings& live,
                      const char* format = nullptr);

// The value a text the program showed stands for, read as the readers read
// it: NaN for a text that is no number.
float ShownFieldValue(std::string_view text);

// What a typed text stands for when the field reads it on leaving: nothing
// when the field refuses one of its characters (a '-' in an unsigned field, a
// letter, a point in a whole number), or a SignedNumber field is empty;
// otherwise the number the reader converts, which may lie outside the
// bounds. A decimal comma counts as a point.
std::optional<float> ReadTypedText(const FormField& field, std::string_view text, const LiveSettings& live);

// Whether a typed text stands as typed for the value the field reads from
// it: one number with blanks around it (a decimal comma as a point) that
// the reader takes whole: " 60 ", and "60.0" in a decimal field. "1 50" and
// "1.2.3" do not (read as 1 and 1.2), nor "12345" in a field that reads four
// characters. A field left holding a text that does not stand shows the
// value it read instead.
bool TypedTextStands(const FormField& field, std::string_view text, const LiveSettings& live);

// Whether a text being typed already is a whole value within the typed
// bounds: blanks around one number and nothing else, so "1.", "0.9" and
// "6,5" are values, while "", "-", "1e" and "1.2.3" are not.
std::optional<float> CompleteTypedValue(const FormField& field, std::string_view text, const LiveSettings& live);

// One step of the spin arrows on the field's text: a typed value within the
// spin bounds is taken first, then the value moves by the step and the text
// shows it. True when the value changed; `text` is rewritten when it shows a
// stepped value.
bool StepFieldText(const FormField& field, std::string& text, float& shown, int32_t direction,
                   const LiveSettings& live);

}  // namespace kettrel
