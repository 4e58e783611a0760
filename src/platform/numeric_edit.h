#pragma once
// The numeric edit fields on a window's real controls: each function takes
// the window and the control id of a single-line edit (or spin edit), reads
// its text and caret, applies the rule of model/numeric_fields.h and puts a
// rewritten text (with its caret) back. Answers true when the caller's value
// changed.
//
// The caller's value is stored before a rewritten text's change notice goes
// out, so a handler reached by that notice already sees the new value.

#include <cstdint>
#include <functional>

class QWidget;

namespace kettrel {

struct EditField;
struct LiveSettings;

// Any rule of the kind of model/numeric_fields.h on the edit.
bool ApplyFieldRule(QWidget* window, int ctrlId, const std::function<bool(EditField& field)>& rule);

void SetFieldFloat(QWidget* window, int ctrlId, float value, const char* format);
void SetFieldInt(QWidget* window, int ctrlId, int32_t value, const char* format);
void SetFieldSg(QWidget* window, int ctrlId, float value, int32_t width, const LiveSettings& live);
void SetFieldPlato(QWidget* window, int ctrlId, float value, int32_t width, const LiveSettings& live);

bool ReadFloatField(QWidget* window, int ctrlId, float& value, float min, float max, int32_t length);
bool ReadSgField(QWidget* window, int ctrlId, float& value, float min, float max, int32_t length,
                 const LiveSettings& live);
bool ReadPlatoField(QWidget* window, int ctrlId, float& value, float min, float max, int32_t length,
                    const LiveSettings& live);
bool ReadSignedFloatField(QWidget* window, int ctrlId, float& value, float min, float max, int32_t length);
bool ReadIntField(QWidget* window, int ctrlId, int32_t& value, int32_t min, int32_t max, int32_t length);
// `value` in whole degrees Fahrenheit; handed back in the unit shown.
bool ReadTemperatureField(QWidget* window, bool fahrenheit, int ctrlId, int32_t& value, int32_t length);

// `direction` is what the spin edit reported (kSpinUp, kSpinDown).
bool SpinFloatField(QWidget* window, int ctrlId, float& value, float min, float max, float step, int32_t length,
                    int32_t direction, const char* format);
bool SpinSgField(QWidget* window, int ctrlId, float& value, float min, float max, float step, int32_t width,
                 int32_t direction, const LiveSettings& live);
bool SpinPlatoField(QWidget* window, int ctrlId, float& value, float min, float max, float step, int32_t width,
                    int32_t direction, const LiveSettings& live);
bool SpinIntField(QWidget* window, int ctrlId, int32_t& value, int32_t min, int32_t max, int32_t step,
                  int32_t length, int32_t direction, const char* format);
bool SpinTemperatureField(QWidget* window, bool fahrenheit, int ctrlId, int32_t& value, int32_t step,
                          int32_t length, int32_t direction, const char* format);

}  // namespace kettrel
