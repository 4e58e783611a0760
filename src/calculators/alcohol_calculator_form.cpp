/*
 * Binds the alcohol calculator's four gravity entries, two SG and Plato pairs, to the shared
 * AlcoholCalculatorState and shows six read-only results. Open derives the Plato twins and fills
 * every field. Changed keeps each pair in step and recomputes the results. The Refractometer
 * button hands over to that calculator and closes this one, and Print prints the state as it
 * stands.
 */
#include "calculators/alcohol_calculator_form.h"

#include <string>
#include <utility>

#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"

namespace kettrel {

namespace {

using C = AlcoholCalculatorForm::Ctrl;

constexpr int32_t kWidth = 6;
constexpr const char* kFigure = "%0.2f";

FormField Gravity(int ctrl)
{
    // SG entries are bounded by 1.0 and 2.0, as the Plato ones below are bounded by 1 and 130.
    return GravityField(ctrl, 1.0f, 2.0f, 0.001f, kWidth).ReadLength(kWidth).Colours(kEditableEntryColours);
}

// Up to 130 can be typed, but the arrows stop at 100 and write two decimals.
FormField Plato(int ctrl)
{
    return PlatoField(ctrl, 1.0f, 130.0f, 0.1f, kWidth)
        .SpinWithin(1.0f, 100.0f)
        .SpunAsNumber("%6.2f")
        .ReadLength(kWidth)
        .Colours(kEditableEntryColours);
}

}  // namespace

AlcoholCalculatorForm::AlcoholCalculatorForm(AlcoholCalculatorState& state, const LiveSettings& live,
                                             std::function<void()> openRefractometer)
    : ToolForm(live, kHelpTopic, true), s_(state), openRefractometer_(std::move(openRefractometer))
{
    AddField(Gravity(C::OriginalSg), s_.originalSg);
    AddField(Plato(C::OriginalPlato), s_.originalPlato);
    AddField(Gravity(C::FinalSg), s_.finalSg);
    AddField(Plato(C::FinalPlato), s_.finalPlato);
    // The results have no bound value: ShowResults writes their texts each time an input changes.
    for (const int ctrl :
         {C::ByWeight, C::ByVolume, C::ApparentDegree, C::RealDegree, C::ResidualSg, C::ResidualPlato})
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

void AlcoholCalculatorForm::ShowResults(FormUpdate& u)
{
    const AlcoholFigures figures = ComputeAlcoholFigures(s_.originalSg, s_.finalSg);
    PutText(C::ByWeight, FloatFieldText(kFigure, figures.byWeight), u);
    PutText(C::ByVolume, FloatFieldText(kFigure, figures.byVolume), u);
    PutText(C::ApparentDegree, FloatFieldText(kFigure, figures.apparentDegree), u);
    PutText(C::RealDegree, FloatFieldText(kFigure, figures.realDegree), u);
    // One EditField serves both residual texts, so each text is put into its field before the next
    // Set call overwrites it.
    EditField residual;
    SetFieldPlato(residual, figures.realExtract, 0, live_);
    PutText(C::ResidualPlato, residual.text, u);
    SetFieldSg(residual, PlatoToSg(figures.realExtract), 0, live_);
    PutText(C::ResidualSg, residual.text, u);
}

FormUpdate AlcoholCalculatorForm::Open()
{
    // Plato values typed during an earlier opening are replaced by values derived from the kept
    // SGs, so the SGs decide what is shown.
    s_.originalPlato = SgToPlato(s_.originalSg);
    s_.finalPlato = SgToPlato(s_.finalSg);
    FormUpdate u;
    for (const int ctrl : {C::OriginalSg, C::OriginalPlato, C::FinalSg, C::FinalPlato})
        ShowField(ctrl, u);
    ShowResults(u);
    return u;
}

void AlcoholCalculatorForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    // The twin of the field taken follows it; the field itself keeps its text.
    switch (ctrl) {
    // Example: an original SG of 1.050 sets the Plato twin to SgToPlato(1.050) and shows it, and
    // then all the results are recomputed.
    case C::OriginalSg:
        s_.originalPlato = SgToPlato(s_.originalSg);
        ShowField(C::OriginalPlato, u);
        break;
    case C::OriginalPlato:
        s_.originalSg = PlatoToSg(s_.originalPlato);
        ShowField(C::OriginalSg, u);
        break;
    case C::FinalSg:
        s_.finalPlato = SgToPlato(s_.finalSg);
        ShowField(C::FinalPlato, u);
        break;
    case C::FinalPlato:
        s_.finalSg = PlatoToSg(s_.finalPlato);
        ShowField(C::FinalSg, u);
        break;
    default:
        // Any other control leaves the results as they are.
        return;
    }
    ShowResults(u);
}

FormUpdate AlcoholCalculatorForm::Clicked(int ctrl)
{
    // Buttons other than Refractometer get ToolForm's handling.
    if (ctrl != C::Refractometer)
        return ToolForm::Clicked(ctrl);
    // The refractometer's calculator takes over: this one closes without
    // remembering its position.
    openRefractometer_();
    return Cancel();
}

void AlcoholCalculatorForm::Print(PrintState& print, PrinterChooser& printers)
{
    // A cancelled printer dialog makes this call return 0 and print nothing; the form does not use
    // that value.
    PrintAlcoholCalculator(print, printers, live_, s_);
}

}  // namespace kettrel
