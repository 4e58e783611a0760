/*
 * Moves numbers between edit fields and float or int values: it formats a value into a field,
 * reads typed text back within bounds, and steps a value on a spin. Each read takes only the first
 * length + 1 characters, converts them in the C locale and adopts the result only when it lies in
 * range and differs, answering whether the value changed. Writes go through Put, which replaces
 * the text, moves the caret to the end and marks the field rewritten. Gravity and Plato fields
 * widen their length and decimals by the precision setting, and temperatures held in degrees F are
 * shown in Celsius when asked.
 */
#include "model/numeric_fields.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <stdexcept>
#include <string_view>

#include "base/numeric.h"
#include "model/gravity.h"
#include "model/settings.h"

namespace kettrel {

namespace {

constexpr int32_t kMaxFahrenheit = 221;
constexpr int32_t kMaxCelsius = 105;
constexpr std::size_t kTextBuffer = 256;

// Switches this thread to the "C" locale while numbers are written or read,
// so that a decimal comma in the user's locale never reaches a field.
class CNumbers {
public:
    // uselocale answers the thread's previous locale, which the destructor puts back, so the
    // switch lasts exactly as long as the object.
    CNumbers() : previous_(uselocale(CLocale())) {}
    ~CNumbers() { uselocale(previous_); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    static locale_t CLocale()
    {
        // Created on first use and kept for the rest of the run.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t previous_;
};

// A format may hold "%%" and exactly one conversion of the given kind; the
// value is passed to it as a double or an int, so any other conversion (or a
// '*' width asking for a second argument) would read garbage.
void CheckFormat(const char* format, bool floating)
{
    if (format == nullptr)
        throw std::invalid_argument("numeric field: no format");
    int conversions = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%')
            continue;
        // The character after a '%' is examined; "%%" is a literal percent and counts as no
        // conversion.
        ++p;
        if (*p == '%')
            continue;
        while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr)
            ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9')
                ++p;
        }
        // A float format may carry 'l', as in "%lf"; an int format may not, because the value is
        // passed as a plain int.
        if (floating && *p == 'l')
            ++p;
        const char* allowed = floating ? "fFeEgGaA" : "diuxXo";
        // "%6.3f" passes, while "%s", "%*d" or a '%' at the end of the text throws, because '*' is
        // neither a flag, a digit nor a conversion.
        if (*p == '\0' || std::strchr(allowed, *p) == nullptr)
            throw std::invalid_argument(std::string("numeric field: unusable format ") + format);
        ++conversions;
    }
    // With no conversion the value would never be printed; with two, the second would read an
    // argument that was never passed.
    if (conversions != 1)
        throw std::invalid_argument(std::string("numeric field: format needs one conversion: ") + format);
}

// Formatting into the dialog's 256-character buffer: a longer text is cut.
template <class T>
std::string FormatValue(const char* format, T value)
{
    char buffer[kTextBuffer];
    CNumbers c;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
#pragma GCC diagnostic pop
    if (n < 0)
        return {};
    // snprintf answers the length the whole text would have had, so a 300-character result is kept
    // as the 255 characters that fit.
    return std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

std::string PrecisionFormat(int32_t width, int decimals)
{
    // A width beyond the buffer would only be cut; keep the format sane.
    width = std::clamp<int32_t>(width, -255, 255);
    char format[32];
    // Width 6 with 3 decimals gives "%6.3f"; a negative width gives a left-aligned format.
    std::snprintf(format, sizeof format, "%%%d.%df", static_cast<int>(width), decimals);
    return format;
}

int PrecisionStep(uint8_t precision)
{
    // Precision settings 0, 1 and 2 add that many decimals, and any other value adds none; so
    // sgPrecision 1 shows SG with 4 decimals.
    return precision <= 2 ? precision : 0;
}

// The characters a read takes from the control: at most length + 1.
std::string_view Taken(const EditField& field, int64_t length)
{
    // Worked in 64 bits so that a length of INT32_MAX cannot overflow; a length of -1 or less
    // takes no characters.
    const int64_t count = length + 1;
    if (count <= 0)
        return {};
    return std::string_view(field.text).substr(0, static_cast<std::size_t>(std::min<int64_t>(
                                                         count, static_cast<int64_t>(field.text.size()))));
}

void Put(EditField& field, std::string text)
{
    field.text = std::move(text);
    field.caret = static_cast<int>(field.text.size());
    field.rewritten = true;
}

// The standard conversion: leading blanks skipped, as much of a number as
// there is, 0 when there is none.
double ToDouble(std::string_view text)
{
    const std::string s(text);
    CNumbers c;
    return std::strtod(s.c_str(), nullptr);
}

int32_t ToInt(std::string_view text)
{
    const std::string s(text);
    long v;
    {
        CNumbers c;
        errno = 0;
        v = std::strtol(s.c_str(), nullptr, 10);
    }
    // A number beyond 32 bits is taken as the nearest 32-bit value.
    return static_cast<int32_t>(std::clamp<long>(v, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

// A double as the 32-bit float the comparisons use; beyond the float range
// it becomes an infinity instead of an undefined conversion.
float ToFloat(double d)
{
    if (d > FLT_MAX)
        return std::numeric_limits<float>::infinity();
    if (d < -FLT_MAX)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

// Checks the characters of a float field. On a refused character the field
// is repaired and false answered.
bool CheckCharacters(EditField& field, std::string_view taken, float value, bool allowMinus)
{
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const char c = taken[i];
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == ' ' || (allowMinus && c == '-');
        if (ok)
            continue;
        const int caret = field.caret;
        // When the first character is refused nothing is left to keep, so the current value is
        // written back with two decimals. Otherwise the text is cut before the refused character:
        // "12a4" becomes "12".
        if (i == 0)
            Put(field, FloatFieldText("%0.2f", value));
        else
            Put(field, std::string(taken.substr(0, i)));
        // Put moved the caret to the end; the typist's caret is put back, clamped to the shortened
        // text.
        field.caret = std::clamp(caret, 0, static_cast<int>(field.text.size()));
        return false;
    }
    return true;
}

// Takes a typed value that lies within the bounds and differs.
bool Adopt(float typed, float& value, float min, float max)
{
    // A NaN fails both bound tests and is never adopted, and an infinity from ToFloat fails
    // whichever bound it exceeds.
    if (min <= typed && typed <= max && typed != value) {
        value = typed;
        return true;
    }
    return false;
}

bool Adopt(int32_t typed, int32_t& value, int32_t min, int32_t max)
{
    if (min <= typed && typed <= max && typed != value) {
        value = typed;
        return true;
    }
    return false;
}

// One spin step of a float value, shown with `format`. The stepped value
// stops at the bound it moves toward.
bool StepFloat(EditField& field, float& value, float min, float max, float step, int64_t length,
               int32_t direction, const std::string& format)
{
    // The typed text is adopted before stepping, so a spin moves from what was typed: 7.5 typed,
    // stepped down by 0.5 with min 0, gives 7.0.
    bool changed = Adopt(ToFloat(ToDouble(Taken(field, length))), value, min, max);
    if (direction == kSpinDown) {
        if (value > min) {
            // Clamped to the bound: value 0.3 stepped down by 0.5 with min 0 gives 0, not -0.2.
            value = std::max(value - step, min);
            changed = true;
            Put(field, FloatFieldText(format.c_str(), value));
        }
    } else if (direction == kSpinUp) {
        if (value < max) {
            value = std::min(value + step, max);
            changed = true;
            Put(field, FloatFieldText(format.c_str(), value));
        }
    }
    return changed;
}

bool StepInt(EditField& field, int32_t& value, int32_t min, int32_t max, int32_t step, int32_t length,
             int32_t direction, const char* format)
{
    CheckFormat(format, false);
    bool changed = Adopt(ToInt(Taken(field, length)), value, min, max);
    if (direction == kSpinDown) {
        if (value > min) {
            // Widened to 64 bits so that value plus or minus step cannot overflow before the
            // clamp.
            value = static_cast<int32_t>(std::max<int64_t>(int64_t{value} - step, min));
            changed = true;
            Put(field, IntFieldText(format, value));
        }
    } else if (direction == kSpinUp) {
        if (value < max) {
            value = static_cast<int32_t>(std::min<int64_t>(int64_t{value} + step, max));
            changed = true;
            Put(field, IntFieldText(format, value));
        }
    }
    return changed;
}

}  // namespace

int SgDecimals(const LiveSettings& live)
{
    // SG shows 3 decimals plus the precision step, so 3, 4 or 5.
    return 3 + PrecisionStep(live.sgPrecision);
}

int PlatoDecimals(const LiveSettings& live)
{
    return 1 + PrecisionStep(live.platoPrecision);
}

int32_t FahrenheitToShownCelsius(int32_t fahrenheit)
{
    // Adding 0.5 before truncating rounds to the nearest degree: 212 F gives 100, and 70 F gives
    // 21.11 + 0.5, truncated to 21. A result that TruncToInt32 cannot give becomes 0.
    return TruncToInt32((static_cast<double>(fahrenheit) - 32.0) / 1.8 + 0.5).value_or(0);
}

std::string FloatFieldText(const char* format, float value)
{
    CheckFormat(format, true);
    return FormatValue(format, static_cast<double>(value));
}

std::string IntFieldText(const char* format, int32_t value)
{
    CheckFormat(format, false);
    return FormatValue(format, static_cast<int>(value));
}

void SetFieldFloat(EditField& field, float value, const char* format)
{
    Put(field, FloatFieldText(format, value));
}

void SetFieldInt(EditField& field, int32_t value, const char* format)
{
    Put(field, IntFieldText(format, value));
}

void SetFieldSg(EditField& field, float value, int32_t width, const LiveSettings& live)
{
    const std::string format = PrecisionFormat(width, SgDecimals(live));
    // The value is rounded to 5 decimals, and the text is then formatted with 3 to 5 decimals
    // according to the setting.
    Put(field, FloatFieldText(format.c_str(), RoundToDecimals(value, 5)));
}

void SetFieldPlato(EditField& field, float value, int32_t width, const LiveSettings& live)
{
    const std::string format = PrecisionFormat(width, PlatoDecimals(live));
    Put(field, FloatFieldText(format.c_str(), RoundToDecimals(value, 3)));
}

std::string SgFieldText(float value, int32_t width, const LiveSettings& live)
{
    EditField field;
    SetFieldSg(field, value, width, live);
    return field.text;
}

std::string PlatoFieldText(float value, int32_t width, const LiveSettings& live)
{
    EditField field;
    SetFieldPlato(field, value, width, live);
    return field.text;
}

namespace {

bool ReadUnsignedFloat(EditField& field, float& value, float min, float max, int64_t length)
{
    const std::string taken(Taken(field, length));
    if (!CheckCharacters(field, taken, value, false))
        return false;
    return Adopt(ToFloat(ToDouble(taken)), value, min, max);
}

}  // namespace

bool ReadFloatField(EditField& field, float& value, float min, float max, int32_t length)
{
    return ReadUnsignedFloat(field, value, min, max, length);
}

bool ReadSgField(EditField& field, float& value, float min, float max, int32_t length, const LiveSettings& live)
{
    // The read length grows by the precision step so the extra decimals are taken in; the value is
    // rounded even when nothing was adopted.
    const bool changed = ReadUnsignedFloat(field, value, min, max, int64_t{length} + PrecisionStep(live.sgPrecision));
    value = RoundToDecimals(value, 5);
    return changed;
}

bool ReadPlatoField(EditField& field, float& value, float min, float max, int32_t length,
                    const LiveSettings& live)
{
    const bool changed = ReadUnsignedFloat(field, value, min, max, int64_t{length} + PrecisionStep(live.platoPrecision));
    value = RoundToDecimals(value, 3);
    return changed;
}

bool ReadSignedFloatField(EditField& field, float& value, float min, float max, int32_t length)
{
    const std::string taken(Taken(field, length));
    if (!CheckCharacters(field, taken, value, true))
        return false;
    // An empty field leaves the value alone, whereas the unsigned reads convert empty text to 0
    // and take it when 0 lies within the bounds.
    if (taken.empty())
        return false;
    float typed = ToFloat(ToDouble(taken));
    // A signed value outside the bounds is clamped to the nearer bound rather than refused, so
    // typing 500 with max 100 stores 100.
    if (typed > max)
        typed = max;
    if (typed < min)
        typed = min;
    if (typed != value) {
        value = typed;
        return true;
    }
    return false;
}

bool ReadIntField(EditField& field, int32_t& value, int32_t min, int32_t max, int32_t length)
{
    return Adopt(ToInt(Taken(field, length)), value, min, max);
}

bool ReadTemperatureField(EditField& field, bool fahrenheit, int32_t& value, int32_t length)
{
    // The typed figure is compared with the figure shown, so retyping the Celsius value already on
    // screen counts as no change.
    const int32_t shown = fahrenheit ? value : FahrenheitToShownCelsius(value);
    const int32_t max = fahrenheit ? kMaxFahrenheit : kMaxCelsius;
    const int32_t typed = ToInt(Taken(field, length));
    if (typed < 0 || typed > max) {
        // Out of range, the value becomes the nearer bound and the field is rewritten with it: 130
        // typed in Celsius gives 105, and -5 gives 0.
        value = typed < 0 ? 0 : max;
        Put(field, IntFieldText("%d", value));
        return true;
    }
    if (typed != shown) {
        value = typed;
        return true;
    }
    return false;
}

bool SpinFloatField(EditField& field, float& value, float min, float max, float step, int32_t length,
                    int32_t direction, const char* format)
{
    CheckFormat(format, true);
    return StepFloat(field, value, min, max, step, length, direction, format);
}

namespace {

// The precision members: read `length` characters, show "%W.Df", store the
// value rounded to `roundTo` decimals.
bool SpinRounded(EditField& field, float& value, float min, float max, float step, int32_t width,
                 int32_t direction, int64_t length, int decimals, uint8_t roundTo)
{
    // The value is rounded after the step as well, so that a spin stores the same precision as a
    // typed read.
    const bool changed = StepFloat(field, value, min, max, step, length, direction, PrecisionFormat(width, decimals));
    value = RoundToDecimals(value, roundTo);
    return changed;
}

}  // namespace

bool SpinSgField(EditField& field, float& value, float min, float max, float step, int32_t width,
                 int32_t direction, const LiveSettings& live)
{
    const int p = PrecisionStep(live.sgPrecision);
    // The read takes width + 4 + p characters and shows 3 + p decimals: with width 5 and
    // sgPrecision 2 it reads 11 characters, shows "%5.5f" and stores the value to 5 decimals.
    return SpinRounded(field, value, min, max, step, width, direction, int64_t{width} + 4 + p, 3 + p, 5);
}

bool SpinPlatoField(EditField& field, float& value, float min, float max, float step, int32_t width,
                    int32_t direction, const LiveSettings& live)
{
    const int p = PrecisionStep(live.platoPrecision);
    // Plato is read one character shorter than SG and shows 1 + p decimals, with the value stored
    // to 3 decimals.
    return SpinRounded(field, value, min, max, step, width, direction, int64_t{width} + 3 + p, 1 + p, 3);
}

bool SpinIntField(EditField& field, int32_t& value, int32_t min, int32_t max, int32_t step, int32_t length,
                  int32_t direction, const char* format)
{
    return StepInt(field, value, min, max, step, length, direction, format);
}

bool SpinTemperatureField(EditField& field, bool fahrenheit, int32_t& value, int32_t step, int32_t length,
                          int32_t direction, const char* format)
{
    // Stepped in the unit shown, within 0 to 221 for Fahrenheit or 0 to 105 for Celsius.
    int32_t shown = fahrenheit ? value : FahrenheitToShownCelsius(value);
    if (!StepInt(field, shown, 0, fahrenheit ? kMaxFahrenheit : kMaxCelsius, step, length, direction, format))
        return false;
    value = shown;
    return true;
}

}  // namespace kettrel
