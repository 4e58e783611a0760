#pragma once
// The numeric edit fields: how every number the user sees or types in a
// dialog is shown with its precision, read back within its bounds and stepped
// with the field's spin arrows.
//
// These functions hold the rules and work on an EditField, the text and caret
// of one edit control; the forms (model/form.h) apply them to the fields they
// describe. The caller's value changes only when the field holds an
// acceptable value that differs from it; the functions answer true then.
//
// Numbers are written and read with a '.' decimal point whatever the process
// locale says. Formats are printf formats with exactly one conversion for the
// value ("%6.2f", "%d"); the shown text is at most 255 characters.

#include <cstdint>
#include <string>

namespace kettrel {

struct LiveSettings;

// One edit control's content. The functions that put a text into the field
// set `rewritten`; the caret then is where the control should put it.
struct EditField {
    std::string text;  // Windows-1252
    int caret = 0;     // characters before the caret
    bool rewritten = false;
};

// The spin arrows' scroll codes; any other code only reads the field.
inline constexpr int32_t kSpinUp = 0;
inline constexpr int32_t kSpinDown = 1;

// Decimals by the precision settings: SG 3, 4 or 5; Plato, points and extract
// 1, 2 or 3. A precision outside 0..2 counts as 0.
int SgDecimals(const LiveSettings& live);
int PlatoDecimals(const LiveSettings& live);

// The text SetFieldFloat shows: the value formatted as a double.
std::string FloatFieldText(const char* format, float value);
std::string IntFieldText(const char* format, int32_t value);

// ---- Showing a value
void SetFieldFloat(EditField& field, float value, const char* format);
void SetFieldInt(EditField& field, int32_t value, const char* format);
// Rounded to 5 decimals, shown "%W.Df" with 3 to 5 decimals by the SG precision.
void SetFieldSg(EditField& field, float value, int32_t width, const LiveSettings& live);
// Rounded to 3 decimals, shown with 1 to 3 decimals by the Plato precision.
void SetFieldPlato(EditField& field, float value, int32_t width, const LiveSettings& live);
// The texts those two show, for a display field.
std::string SgFieldText(float value, int32_t width, const LiveSettings& live);
std::string PlatoFieldText(float value, int32_t width, const LiveSettings& live);

// ---- Reading a typed value. `length` + 1 characters of the field are read.
// A refused character is cut off with what follows it (the old value "%0.2f"
// when it is the first), the caret is put back and nothing is taken.
// Digits, '.' and blank; taken when min <= typed <= max.
bool ReadFloatField(EditField& field, float& value, float min, float max, int32_t length);
// As ReadFloatField reading more characters by the precision; the value is
// then rounded to 5 (SG) or 3 (Plato) decimals, also when nothing was taken.
bool ReadSgField(EditField& field, float& value, float min, float max, int32_t length, const LiveSettings& live);
bool ReadPlatoField(EditField& field, float& value, float min, float max, int32_t length, const LiveSettings& live);
// Digits, '.', '-' and blank; an empty field changes nothing, a typed value
// is clamped into [min, max] and the field keeps what was typed.
bool ReadSignedFloatField(EditField& field, float& value, float min, float max, int32_t length);
// No character check; taken when min <= typed <= max.
bool ReadIntField(EditField& field, int32_t& value, int32_t min, int32_t max, int32_t length);
// `value` comes in whole degrees Fahrenheit; the field shows Fahrenheit
// (0..221) or Celsius (0..105). A typed value is handed back in the unit
// shown; one outside the range is clamped and the field rewritten.
bool ReadTemperatureField(EditField& field, bool fahrenheit, int32_t& value, int32_t length);

// ---- Stepping with the spin arrows: first a typed value within bounds is
// taken, then the value moves by one step (up while below max, down while
// above min, never past the bound) and is shown. The SG and Plato members
// read width + 4 + precision (+ 3 for Plato: width + 3 + precision)
// characters, show with the precision format and store the value rounded.
bool SpinFloatField(EditField& field, float& value, float min, float max, float step, int32_t length,
                    int32_t direction, const char* format);
bool SpinSgField(EditField& field, float& value, float min, float max, float step, int32_t width,
                 int32_t direction, const LiveSettings& live);
bool SpinPlatoField(EditField& field, float& value, float min, float max, float step, int32_t width,
                    int32_t direction, const LiveSettings& live);
bool SpinIntField(EditField& field, int32_t& value, int32_t min, int32_t max, int32_t step, int32_t length,
                  int32_t direction, const char* format);
// The temperature rule of ReadTemperatureField with min 0 and the unit's max.
bool SpinTemperatureField(EditField& field, bool fahrenheit, int32_t& value, int32_t step, int32_t length,
                          int32_t direction, const char* format);

// Whole degrees Celsius of whole degrees Fahrenheit, rounded half up.
int32_t FahrenheitToShownCelsius(int32_t fahrenheit);

}  // namespace kettrel
