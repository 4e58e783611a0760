/*
 * Binds the rules of model/numeric_fields.h to real line edits: every public function here hands
 * its rule to OnEdit. OnEdit finds the control by id, packs its text and caret into an EditField,
 * runs the rule, and writes text and caret back only when the rule marked the field rewritten. It
 * returns the rule's answer. The Set functions' rules always answer false, since putting a value
 * into the field is not a change of the caller's value.
 */
#include "platform/numeric_edit.h"

#include <QLineEdit>

#include <stdexcept>

#include "model/numeric_fields.h"
#include "platform/controls.h"
#include "platform/text_convert.h"

namespace kettrel {

namespace {

// Runs a rule on the edit's content and puts back what it rewrote.
template <class Rule>
bool OnEdit(QWidget* window, int ctrlId, Rule&& rule)
{
    // A control that is not found returns false quietly; one that is found but yields no line edit
    // from EditOf also logs a warning.
    QWidget* control = FindControl(window, ctrlId);
    QLineEdit* edit = control != nullptr ? EditOf(control) : nullptr;
    if (edit == nullptr) {
        if (control != nullptr)
            qWarning("kettrel: control %d is not a single-line edit", ctrlId);
        return false;
    }
    const QString text = edit->text();
    // The caret goes to the rule as a count of characters before it, made by CharsBefore from the
    // edit's cursor position; rewritten starts false so only a rule that sets it causes a
    // write-back.
    EditField field{FromQString(text), CharsBefore(text, edit->cursorPosition()), false};
    bool changed = false;
    try {
        // The rule stores into the caller's value here, before SetEditText below can raise a
        // change notice.
        changed = rule(field);
    } catch (const std::invalid_argument& error) {
        // A format that does not fit the value is a mistake in the window's
        // code; it must not take the program (and the user's work) down.
        qWarning("kettrel: control %d: %s", ctrlId, error.what());
        // The field is left as it was and the caller is told nothing changed.
        return false;
    }
    // Text the rule did not rewrite is not written back, so the edit keeps its caret and
    // SetEditText is not called.
    if (field.rewritten) {
        SetEditText(edit, ToQString(field.text));
        // Set after the text, since replacing a line edit's text moves its cursor to the end.
        edit->setCursorPosition(field.caret);
    }
    return changed;
}

}  // namespace

bool ApplyFieldRule(QWidget* window, int ctrlId, const std::function<bool(EditField& field)>& rule)
{
    // The std::function is passed on as any other callable; OnEdit is a template over the rule.
    return OnEdit(window, ctrlId, rule);
}

void SetFieldFloat(QWidget* window, int ctrlId, float value, const char* format)
{
    // The comma expression runs the model-side SetFieldFloat on the field and then yields false.
    OnEdit(window, ctrlId, [&](EditField& f) { return SetFieldFloat(f, value, format), false; });
}

void SetFieldInt(QWidget* window, int ctrlId, int32_t value, const char* format)
{
    OnEdit(window, ctrlId, [&](EditField& f) { return SetFieldInt(f, value, format), false; });
}

void SetFieldSg(QWidget* window, int ctrlId, float value, int32_t width, const LiveSettings& live)
{
    OnEdit(window, ctrlId, [&](EditField& f) { return SetFieldSg(f, value, width, live), false; });
}

void SetFieldPlato(QWidget* window, int ctrlId, float value, int32_t width, const LiveSettings& live)
{
    OnEdit(window, ctrlId, [&](EditField& f) { return SetFieldPlato(f, value, width, live), false; });
}

bool ReadFloatField(QWidget* window, int ctrlId, float& value, float min, float max, int32_t length)
{
    // The answer is the rule's: true when the caller's value changed.
    return OnEdit(window, ctrlId, [&](EditField& f) { return ReadFloatField(f, value, min, max, length); });
}

bool ReadSgField(QWidget* window, int ctrlId, float& value, float min, float max, int32_t length,
                 const LiveSettings& live)
{
    return OnEdit(window, ctrlId, [&](EditField& f) { return ReadSgField(f, value, min, max, length, live); });
}

bool ReadPlatoField(QWidget* window, int ctrlId, float& value, float min, float max, int32_t length,
                    const LiveSettings& live)
{
    return OnEdit(window, ctrlId, [&](EditField& f) { return ReadPlatoField(f, value, min, max, length, live); });
}

bool ReadSignedFloatField(QWidget* window, int ctrlId, float& value, float min, float max, int32_t length)
{
    return OnEdit(window, ctrlId, [&](EditField& f) { return ReadSignedFloatField(f, value, min, max, length); });
}

bool ReadIntField(QWidget* window, int ctrlId, int32_t& value, int32_t min, int32_t max, int32_t length)
{
    return OnEdit(window, ctrlId, [&](EditField& f) { return ReadIntField(f, value, min, max, length); });
}

// Here fahrenheit comes before ctrlId, unlike in the other functions.
bool ReadTemperatureField(QWidget* window, bool fahrenheit, int ctrlId, int32_t& value, int32_t length)
{
    return OnEdit(window, ctrlId, [&](EditField& f) { return ReadTemperatureField(f, fahrenheit, value, length); });
}

bool SpinFloatField(QWidget* window, int ctrlId, float& value, float min, float max, float step, int32_t length,
                    int32_t direction, const char* format)
{
    // All spin arguments go to the rule as given; OnEdit only supplies the field and writes back
    // its result.
    return OnEdit(window, ctrlId, [&](EditField& f) {
        return SpinFloatField(f, value, min, max, step, length, direction, format);
    });
}

bool SpinSgField(QWidget* window, int ctrlId, float& value, float min, float max, float step, int32_t width,
                 int32_t direction, const LiveSettings& live)
{
    return OnEdit(window, ctrlId,
                  [&](EditField& f) { return SpinSgField(f, value, min, max, step, width, direction, live); });
}

bool SpinPlatoField(QWidget* window, int ctrlId, float& value, float min, float max, float step, int32_t width,
                    int32_t direction, const LiveSettings& live)
{
    return OnEdit(window, ctrlId,
                  [&](EditField& f) { return SpinPlatoField(f, value, min, max, step, width, direction, live); });
}

bool SpinIntField(QWidget* window, int ctrlId, int32_t& value, int32_t min, int32_t max, int32_t step,
                  int32_t length, int32_t direction, const char* format)
{
    return OnEdit(window, ctrlId, [&](EditField& f) {
        return SpinIntField(f, value, min, max, step, length, direction, format);
    });
}

bool SpinTemperatureField(QWidget* window, bool fahrenheit, int ctrlId, int32_t& value, int32_t step,
                          int32_t length, int32_t direction, const char* format)
{
    return OnEdit(window, ctrlId, [&](EditField& f) {
        return SpinTemperatureField(f, fahrenheit, value, step, length, direction, format);
    });
}

}  // namespace kettrel
