/*
 * Binds every calculator field to a float in the run's UnitsCalculatorState and keeps each group
 * consistent when one field changes. Fluid and weight tables pair a control with its member and a
 * conversion to the group's ounces. A change writes ounces from the changed field, the group's
 * expand function derives the rest, and the other fields are rewritten. Temperatures convert from
 * the scale that changed, while gravity and pressure pairs convert toward the other field. Open
 * recomputes derived values from their sources before showing them.
 */
#include "calculators/units_calculator_form.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"

namespace kettrel {

namespace {

using C = UnitsCalculatorForm::Ctrl;

// Format of the fields as bound; ShowPressures writes pressures with kPressureFigure instead.
constexpr const char* kFigure = "%6.2f";
// Pressures at opening and Reset.
constexpr const char* kPressureFigure = "%5.2f";
// Upper bound of every fluid and weight field, and the typed maximum for Fahrenheit and Celsius.
constexpr float kMaxAmount = 100000.0f;
// How wide the gravity fields show: the arrows write their own width.
constexpr int32_t kSgWidth = 4;
constexpr int32_t kPlatoWidth = 5;
constexpr int32_t kSpinWidth = 6;

// One field of a fluid or weight group: the value it shows and how a value
// typed into it becomes the group's base.
template <class Group>
struct GroupField {
    // Control id the field is bound to and matched against in Changed.
    int ctrl;
    float Group::*value;
    float (*toBase)(float);
    // Set only on the millilitre entries, which ShowGroup writes with FormatTwoDecimals rather
    // than UnitsFigureText.
    bool millilitres = false;
};

float Same(float v)
{
    return v;
}

// US fluid ounces are the base: 2 quarts give 2 × 32 = 64, and 500 millilitres give 500 / 1000 ×
// 33.8148 ≈ 16.91.
const GroupField<UsFluidMeasures> kUsFields[] = {
    {C::UsOunces, &UsFluidMeasures::ounces, Same},
    {C::UsCups, &UsFluidMeasures::cups, [](float v) { return v * 8.0f; }},
    {C::UsPints, &UsFluidMeasures::pints, [](float v) { return v * 16.0f; }},
    {C::UsQuarts, &UsFluidMeasures::quarts, [](float v) { return v * 32.0f; }},
    {C::UsGallons, &UsFluidMeasures::gallons, [](float v) { return v * 128.0f; }},
    {C::UsMillilitres, &UsFluidMeasures::millilitres, [](float v) { return v / 1000.0f * 33.8148f; }, true},
    {C::UsLitres, &UsFluidMeasures::litres, [](float v) { return v * 33.8148f; }},
    {C::UsBarrels, &UsFluidMeasures::barrels, [](float v) { return v * 31.0f * 128.0f; }},
    {C::UsHectolitres, &UsFluidMeasures::hectolitres, [](float v) { return v * 26.418f * 128.0f; }},
};

// Imperial ounces are the base: 1 pint gives 20, and 1 US gallon gives 1 / 1.201 × 160 ≈ 133.2.
const GroupField<ImperialFluidMeasures> kImperialFields[] = {
    {C::ImperialOunces, &ImperialFluidMeasures::ounces, Same},
    {C::ImperialPints, &ImperialFluidMeasures::pints, [](float v) { return v * 20.0f; }},
    {C::ImperialGallons, &ImperialFluidMeasures::gallons, [](float v) { return v * 160.0f; }},
    {C::ImperialUsOunces, &ImperialFluidMeasures::usOunces, [](float v) { return v / 0.96f; }},
    {C::ImperialUsGallons, &ImperialFluidMeasures::usGallons, [](float v) { return v / 1.201f * 160.0f; }},
    {C::ImperialMillilitres, &ImperialFluidMeasures::millilitres, [](float v) { return v / 28.41f; }, true},
    {C::ImperialLitres, &ImperialFluidMeasures::litres, [](float v) { return v / 28.41f * 1000.0f; }},
    {C::ImperialBarrels, &ImperialFluidMeasures::barrels, [](float v) { return v * 36.0f * 160.0f; }},
    {C::ImperialHectolitres, &ImperialFluidMeasures::hectolitres, [](float v) { return v * 100.0f * 35.196f; }},
};

// Ounces are the base: 2 pounds give 32, and 1 kilogram gives 1000 / 28.35 ≈ 35.27.
const GroupField<WeightMeasures> kWeightFields[] = {
    {C::Ounces, &WeightMeasures::ounces, Same},
    {C::Pounds, &WeightMeasures::pounds, [](float v) { return v * 16.0f; }},
    {C::Kilograms, &WeightMeasures::kilograms, [](float v) { return v * 1000.0f / 28.35f; }},
    {C::Grams, &WeightMeasures::grams, [](float v) { return v / 28.35f; }},
    {C::Grains, &WeightMeasures::grains, [](float v) { return v / 437.5f; }},
};

// A temperature field with two ranges: one bounds a typed value, the other bounds the arrows
// (SpinWithin).
struct TemperatureField {
    int ctrl;
    float Temperatures::*value;
    TemperatureScale scale;
    float typedMin;
    float typedMax;
    float spinMin;
    float spinMax;
};

// Fahrenheit and Celsius take typed values up to kMaxAmount but step only to 500; the other three
// scales use ±25000 for both.
const TemperatureField kTemperatureFields[] = {
    {C::Fahrenheit, &Temperatures::fahrenheit, TemperatureScale::Fahrenheit, -100.0f, kMaxAmount, -100.0f, 500.0f},
    {C::Celsius, &Temperatures::celsius, TemperatureScale::Celsius, -73.0f, kMaxAmount, -73.0f, 500.0f},
    {C::Kelvin, &Temperatures::kelvin, TemperatureScale::Kelvin, -25000.0f, 25000.0f, -25000.0f, 25000.0f},
    {C::Reaumur, &Temperatures::reaumur, TemperatureScale::Reaumur, -25000.0f, 25000.0f, -25000.0f, 25000.0f},
    {C::Rankine, &Temperatures::rankine, TemperatureScale::Rankine, -25000.0f, 25000.0f, -25000.0f, 25000.0f},
};

// Linear scan for the entry of a control; null when the group has no such field, so
// EnterGroupValue declines it.
template <class Group>
const GroupField<Group>* FieldIn(std::span<const GroupField<Group>> fields, int ctrl)
{
    for (const GroupField<Group>& f : fields) {
        if (f.ctrl == ctrl)
            return &f;
    }
    return nullptr;
}

// A value typed into a field of the group: the base from it, the group from
// the base. True when the field is the group's.
template <class Group>
bool EnterGroupValue(std::span<const GroupField<Group>> fields, Group& group, int ctrl, void (*expand)(Group&))
{
    const GroupField<Group>* f = FieldIn(fields, ctrl);
    if (f == nullptr)
        return false;
    // Ounces must be written before expand, which derives the group's other members from them.
    group.ounces = f->toBase(group.*(f->value));
    expand(group);
    return true;
}

// The texts of every field of the group but `except`.
template <class Group>
void ShowGroup(std::span<const GroupField<Group>> fields, const Group& group, int except,
               const std::function<void(int ctrl, std::string text)>& put)
{
    // A zero `except` matches no control, since every id is non-zero, so the whole group is shown.
    for (const GroupField<Group>& f : fields) {
        if (f.ctrl != except) {
            const float value = group.*(f.value);
            put(f.ctrl, f.millilitres ? FormatTwoDecimals(value) : UnitsFigureText(value));
        }
    }
}

// Appends a field and, at the same index, a pointer to its member; the constructor pairs the two
// vectors by index.
template <class Group>
void AddGroup(std::span<const GroupField<Group>> fields, Group& group, std::vector<FormField>& out,
              std::vector<float*>& values)
{
    for (const GroupField<Group>& f : fields) {
        out.push_back(NumberField(f.ctrl, 0.0f, kMaxAmount, 1.0f, kFigure).ReadLength(6).Colours(kEditableEntryColours));
        values.push_back(&(group.*(f.value)));
    }
}

// Pressure fields allow 0 to 20000 in steps of 1 and read up to 8 characters rather than 6.
FormField PressureField(int ctrl)
{
    return NumberField(ctrl, 0.0f, 20000.0f, 1.0f, kFigure).ReadLength(8).Colours(kEditableEntryColours);
}

}  // namespace

UnitsCalculatorForm::UnitsCalculatorForm(UnitsCalculatorState& state, const LiveSettings& live)
    : ToolForm(live, kHelpTopic, true), s_(state)
{
    std::vector<FormField> fields;
    std::vector<float*> values;
    AddGroup<UsFluidMeasures>(kUsFields, s_.us, fields, values);
    AddGroup<ImperialFluidMeasures>(kImperialFields, s_.imperial, fields, values);
    AddGroup<WeightMeasures>(kWeightFields, s_.weight, fields, values);
    // fields[i] and values[i] came from the same table entry, so this binds each field to its own
    // member of s_.
    for (std::size_t i = 0; i < fields.size(); ++i)
        AddField(fields[i], *values[i]);
    for (const TemperatureField& t : kTemperatureFields)
        AddField(SignedNumberField(t.ctrl, t.typedMin, t.typedMax, 1.0f, kFigure)
                     .SpinWithin(t.spinMin, t.spinMax)
                     .ReadLength(6)
                     .Colours(kEditableEntryColours),
                 s_.temperature.*(t.value));
    // Gravity runs 1.0 to 2.0 in steps of 0.001, and Plato runs 0 to 100 in steps of 0.1.
    AddField(GravityField(C::Sg, 1.0f, 2.0f, 0.001f, kSpinWidth).ReadLength(6).Colours(kEditableEntryColours), s_.sg);
    AddField(PlatoField(C::Plato, 0.0f, 100.0f, 0.1f, kSpinWidth).ReadLength(6).Colours(kEditableEntryColours),
             s_.plato);
    AddField(PressureField(C::Psi), s_.psi);
    AddField(PressureField(C::Kpa), s_.kpa);
}

void UnitsCalculatorForm::ShowUsFluidFields(FormUpdate& u, int except)
{
    ShowGroup<UsFluidMeasures>(kUsFields, s_.us, except, [&](int ctrl, std::string text) { PutText(ctrl, text, u); });
}

void UnitsCalculatorForm::ShowImperialFluidFields(FormUpdate& u, int except)
{
    ShowGroup<ImperialFluidMeasures>(kImperialFields, s_.imperial, except,
                                     [&](int ctrl, std::string text) { PutText(ctrl, text, u); });
}

void UnitsCalculatorForm::ShowWeightFields(FormUpdate& u, int except)
{
    ShowGroup<WeightMeasures>(kWeightFields, s_.weight, except,
                              [&](int ctrl, std::string text) { PutText(ctrl, text, u); });
}

void UnitsCalculatorForm::ShowTemperatureFields(FormUpdate& u, int except)
{
    for (const TemperatureField& t : kTemperatureFields) {
        if (t.ctrl != except)
            PutText(t.ctrl, UnitsFigureText(s_.temperature.*(t.value)), u);
    }
}

void UnitsCalculatorForm::ShowSg(FormUpdate& u)
{
    EditField field;
    SetFieldSg(field, s_.sg, kSgWidth, live_);
    PutText(C::Sg, field.text, u);
}

void UnitsCalculatorForm::ShowPlato(FormUpdate& u)
{
    EditField field;
    SetFieldPlato(field, s_.plato, kPlatoWidth, live_);
    PutText(C::Plato, field.text, u);
}

// Rounded here only; after a change, Changed shows the other pressure through the field's own
// format.
void UnitsCalculatorForm::ShowPressures(FormUpdate& u)
{
    PutText(C::Psi, FloatFieldText(kPressureFigure, RoundTo2DecimalsBiased(s_.psi)), u);
    PutText(C::Kpa, FloatFieldText(kPressureFigure, RoundTo2DecimalsBiased(s_.kpa)), u);
}

FormUpdate UnitsCalculatorForm::Open()
{
    FormUpdate u;
    ShowUsFluidFields(u);
    ShowImperialFluidFields(u);
    ShowWeightFields(u);
    Temperatures& t = s_.temperature;
    // Fahrenheit is the source when non-zero, else Celsius; when both are 0 the stored scales are
    // shown unconverted. A stored 60 F recomputes the other four scales from 60.
    if (t.fahrenheit != 0.0f)
        ConvertTemperature(t, TemperatureScale::Fahrenheit);
    else if (t.celsius != 0.0f)
        ConvertTemperature(t, TemperatureScale::Celsius);
    ShowTemperatureFields(u);
    // Gravity is the source for Plato and psi is the source for kPa, so a stored Plato or kPa is
    // replaced at each opening.
    s_.plato = SgToPlato(s_.sg);
    ShowSg(u);
    ShowPlato(u);
    s_.kpa = s_.psi * kKpaPerPsi;
    ShowPressures(u);
    return u;
}

FormUpdate UnitsCalculatorForm::Clicked(int ctrl)
{
    // Only Reset is handled here; every other click goes to ToolForm.
    if (ctrl != C::Reset)
        return ToolForm::Clicked(ctrl);
    FormUpdate u;
    s_.us = {};
    s_.imperial = {};
    s_.weight = {};
    // Fahrenheit is set first and the other scales are derived from it before any temperature is
    // shown.
    s_.temperature.fahrenheit = 60.0f;
    ConvertTemperature(s_.temperature, TemperatureScale::Fahrenheit);
    ShowTemperatureFields(u);
    ShowUsFluidFields(u);
    ShowImperialFluidFields(u);
    ShowWeightFields(u);
    // Gravity is left as it was; pressure restarts at 1 psi.
    s_.psi = 1.0f;
    s_.kpa = kKpaPerPsi;
    ShowPressures(u);
    return u;
}

// Each fluid and weight table is offered the control in turn; the first that holds it handles it
// and the rest are skipped. A control in no group falls through to the default and changes
// nothing.
void UnitsCalculatorForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    // The field typed in or stepped keeps its text; the rest of its group
    // follows.
    if (EnterGroupValue<UsFluidMeasures>(kUsFields, s_.us, ctrl, ExpandUsFluidOunces)) {
        ShowUsFluidFields(u, ctrl);
        return;
    }
    if (EnterGroupValue<ImperialFluidMeasures>(kImperialFields, s_.imperial, ctrl, ExpandImperialFluidOunces)) {
        ShowImperialFluidFields(u, ctrl);
        return;
    }
    if (EnterGroupValue<WeightMeasures>(kWeightFields, s_.weight, ctrl, ExpandOunces)) {
        ShowWeightFields(u, ctrl);
        return;
    }
    for (const TemperatureField& t : kTemperatureFields) {
        if (t.ctrl == ctrl) {
            // The field's scale tells ConvertTemperature which member holds the value to convert
            // from.
            ConvertTemperature(s_.temperature, t.scale);
            ShowTemperatureFields(u, ctrl);
            return;
        }
    }
    switch (ctrl) {
    case C::Sg:
        s_.plato = SgToPlato(s_.sg);
        ShowPlato(u);
        break;
    case C::Plato:
        s_.sg = PlatoToSg(s_.plato);
        ShowSg(u);
        break;
    case C::Psi:
        // Each pressure converts through kKpaPerPsi, multiplying one way and dividing back the
        // other.
        s_.kpa = s_.psi * kKpaPerPsi;
        ShowField(C::Kpa, u);
        break;
    case C::Kpa:
        s_.psi = s_.kpa / kKpaPerPsi;
        ShowField(C::Psi, u);
        break;
    default: break;
    }
}

void UnitsCalculatorForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintConversions(print, printers, s_, live_);
}

}  // namespace kettrel
