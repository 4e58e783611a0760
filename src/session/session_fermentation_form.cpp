/*
 * Drives the fermentation page: the constructor binds each editable field to a member of the
 * working record, the session or the form itself, Open fills the page, and Changed, Clicked and
 * RowSelected write the user's input into those members and return a FormUpdate of what must be
 * redrawn. Each gravity has a Plato mirror in ogPlato_ and fgPlato_, kept in step whenever either
 * side changes, and the alcohol and fermentation degrees are redrawn after each such change. Open
 * records the gravities so that Cancel can put them back. Hydrometer and refractometer readings go
 * through the SessionReadingPorts given at construction.
 */
#include "session/session_fermentation_form.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_codec.h"
#include "databases/list_lines.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/units.h"
#include "recipe/style_guideline.h"
#include "recipe/yeast_water_page_form.h"
#include "session/session_figures.h"
#include "session/session_reading_ports.h"

namespace kettrel {

namespace {

using C = SessionFermentationForm::Ctrl;

// Each radio group pairs a button with the value stored for it: CheckChoice checks the button of
// the stored value, and Choose stores the value of a clicked button.
constexpr RadioChoice kPitchedFrom[] = {
    {C::Starter, 0}, {C::LiquidPack, 1}, {C::Tube, 2}, {C::DryPack, 3}, {C::Slurry, 4}};
constexpr RadioChoice kPrimaryMaterials[] = {{C::PrimaryGlass, 0},
                                             {C::PrimaryStainless, 1},
                                             {C::PrimaryPlastic, 2},
                                             {C::PrimaryWood, 3},
                                             {C::PrimaryOther, 4}};
constexpr RadioChoice kSecondaryMaterials[] = {{C::SecondaryGlass, 0},
                                               {C::SecondaryStainless, 1},
                                               {C::SecondaryPlastic, 2},
                                               {C::SecondaryWood, 3},
                                               {C::SecondaryOther, 4}};
constexpr RadioChoice kPrimaryOpen[] = {{C::PrimaryClosed, 0}, {C::PrimaryOpen, 1}};
constexpr RadioChoice kSecondaryOpen[] = {{C::SecondaryClosed, 0}, {C::SecondaryOpen, 1}};
constexpr RadioChoice kMethods[] = {{C::ByGravities, 0}, {C::ByRefractometer, 1}};

// The list's row index is what record_.amountUnit stores, so the order of these entries must not
// change; RowSelected checks rows against this array's size.
constexpr const char* kAmountUnits[] = {"ML", "L", "GR", "OZ", "LBS", "QTS"};

// The display fields and their screen colours.
constexpr ControlColours kDisplays[] = {
    {C::RecipeName, kNonEditableTextColours},         {C::YeastLab, kNonEditableTextColours},
    {C::YeastName, kNonEditableTextColours},          {C::Catalogue, kNonEditableTextColours},
    {C::YeastType, kNonEditableTextColours},          {kStyleCategoryId, kStyleGuidelinesColours},
    {kStyleNameId, kStyleGuidelinesColours},          {C::AttenuationLow, kNonEditableNumericsColours},
    {C::AttenuationHigh, kNonEditableNumericsColours}, {C::OptimumF, kNonEditableNumericsColours},
    {C::OptimumC, kNonEditableNumericsColours},       {C::Adf, kNonEditableNumericsColours},
    {C::Rdf, kNonEditableNumericsColours},            {C::AlcoholByWeight, kNonEditableNumericsColours},
    {C::AlcoholByVolume, kNonEditableNumericsColours},
};

// A fermenter temperature: typed within 1 and `max`, stepped from 0, in the
// unit shown. Celsius shows the whole degrees of the stored Fahrenheit and
// stores the whole degrees F of a changed value.
FormField TemperatureField(int ctrl, int32_t max, const LiveSettings& live)
{
    FormField field = IntegerField(ctrl, 1, max, 1, "%d").SpinWithin(0.0f, static_cast<float>(max));
    // With the Fahrenheit setting the field shows and stores the whole degrees F unconverted.
    if (live.fahrenheit != 0)
        return field;
    // The lambda keeps a pointer to the settings rather than a copy, so each conversion reads the
    // settings current at that moment; `live` must outlive the field.
    const LiveSettings* settings = &live;
    return field.Converted([settings](float f) { return std::trunc(FahrenheitToDisplay(f, *settings)); },
                           [](float c) {
                               // Truncated, not rounded: 20 °C gives 20*1.8+32 = 68 F, while 21 °C
                               // gives 69.8 and stores 69 F.
                               return static_cast<float>(std::trunc(static_cast<double>(c) * 1.8 + 32.0));
                           });
}

}  // namespace

// With no printout the frame gets 0 for its print control instead of C::Print.
SessionFermentationForm::SessionFermentationForm(SessionFermentationRecord& record, CurrentSession& session,
                                                 const CurrentRecipe& recipe, const LiveSettings& live,
                                                 SessionReadingPorts& ports, FormPrintout printout)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, printout ? C::Print : 0}),
      record_(record),
      session_(session),
      recipe_(recipe),
      ports_(ports),
      printout_(std::move(printout))
{
    const ScreenColourKind editable = kEditableEntryColours;
    AddField(NumberField(C::AmountPitched, 1.0f, kAmountPitchedMax, 1.0f, "%0.2f")
                 .SpinWithin(0.1f, kAmountPitchedMax)
                 .Floor(0.1f)
                 .Colours(editable),
             record_.amountPitched);
    AddField(IntegerField(C::LagTime, 1, kLagHoursMax, 10, "%d").Colours(editable), record_.lagHours);
    AddField(IntegerField(C::PrimaryDays, 0, kFermentationDaysMax, 1, "%d").Colours(editable), record_.primaryDays);
    AddField(IntegerField(C::SecondaryDays, 0, kFermentationDaysMax, 1, "%d").Colours(editable), record_.secondaryDays);
    AddField(TemperatureField(C::PrimaryTemp, kFermenterTempShownMax, live).Colours(editable), record_.primaryTempF);
    AddField(TemperatureField(C::SecondaryTemp, kSecondaryTempShownMax, live).Colours(editable), record_.secondaryTempF);
    // Bound straight to the session, so an edit changes the session's gravity at once; only Cancel
    // puts the opening value back.
    AddField(GravityField(C::Og, 1.0f, kGravityFieldMax, 0.001f, 6).Colours(editable), session_.measuredOg);
    AddField(GravityField(C::Fg, 1.0f, kGravityFieldMax, 0.001f, 6).Colours(editable), session_.measuredFg);
    // The Plato fields are bound to the form's own mirrors; Changed turns an edit here into the
    // session's gravity.
    AddField(PlatoField(C::OgPlato, 1.0f, 100.0f, 0.1f, 6).Colours(editable), ogPlato_);
    AddField(PlatoField(C::FgPlato, 1.0f, 100.0f, 0.1f, 6).Colours(editable), fgPlato_);
    // Display-only fields, bound to no value; Open and ShowFigures write their text.
    for (const ControlColours& display : kDisplays)
        AddText(TextField(display.ctrl, 0).Colours(display.kind));
}

FormUpdate SessionFermentationForm::Open()
{
    FormUpdate u;
    // Taken before anything on the page can change the gravities, so Cancel restores the values of
    // this opening.
    savedOg_ = session_.measuredOg;
    savedFg_ = session_.measuredFg;
    const char* unit = live_.fahrenheit != 0 ? "F" : "C";
    u.PutText(C::PrimaryTempUnit, unit);
    u.PutText(C::SecondaryTempUnit, unit);

    ShowRecipeYeastHeading(recipe_, live_, u);
    // The yeast type is written only when the recipe has a yeast; otherwise the field keeps its
    // empty text.
    if (HasYeast(recipe_.yeast))
        u.PutText(C::YeastType, std::string(YeastTypeText(recipe_.yeast.type)));

    ShowChoices(u);
    for (const int ctrl : {C::AmountPitched, C::LagTime, C::PrimaryDays, C::SecondaryDays, C::PrimaryTemp,
                           C::SecondaryTemp})
        ShowField(ctrl, u);
    u.FillList(C::AmountUnit, std::vector<std::string>(std::begin(kAmountUnits), std::end(kAmountUnits)));
    u.SelectRow(C::AmountUnit, record_.amountUnit);
    // ShowGravities recomputes the Plato mirrors from the session before showing them, so the
    // mirrors start in step with the stored gravities.
    ShowGravities(u);
    CheckChoice(u, kMethods, session_.useRefractometer);

    // With no printout the Print button stays disabled.
    u.Enable(C::Print, static_cast<bool>(printout_));
    return u;
}

void SessionFermentationForm::Print(PrintState& print, PrinterChooser& printers)
{
    if (printout_)
        printout_(print, printers);
}

void SessionFermentationForm::ShowChoices(FormUpdate& u)
{
    CheckChoice(u, kPitchedFrom, record_.pitchedFrom);
    CheckChoice(u, kPrimaryMaterials, record_.primaryMaterial);
    CheckChoice(u, kSecondaryMaterials, record_.secondaryMaterial);
    CheckChoice(u, kPrimaryOpen, record_.primaryOpen);
    CheckChoice(u, kSecondaryOpen, record_.secondaryOpen);
}

void SessionFermentationForm::ShowGravities(FormUpdate& u)
{
    // Recomputed from the session every time, so the Plato fields always follow the stored
    // gravities after a hydrometer or refractometer reading.
    ogPlato_ = SgToPlato(session_.measuredOg);
    fgPlato_ = SgToPlato(session_.measuredFg);
    for (const int ctrl : {C::Og, C::OgPlato, C::Fg, C::FgPlato})
        ShowField(ctrl, u);
    ShowFigures(u);
}

void SessionFermentationForm::ShowFigures(FormUpdate& u)
{
    float abw = 0.0f;
    const float abv = SessionAlcoholByVolume(session_, session_.measuredOg, session_.measuredFg, abw, live_);
    // A negative figure is shown as 0.00 rather than with a minus sign.
    PutText(C::AlcoholByWeight, FloatFieldText("%0.2f", abw < 0.0f ? 0.0f : abw), u);
    PutText(C::AlcoholByVolume, FloatFieldText("%0.2f", abv < 0.0f ? 0.0f : abv), u);
    PutText(C::Adf, FloatFieldText("%0.1f", SessionApparentDegree(session_)), u);
    PutText(C::Rdf, FloatFieldText("%0.1f", SessionRealDegree(session_, live_)), u);
}

// Called after a bound field took a new value: each case reads the bound member, which already
// holds it, and writes the other side of the gravity and Plato pair.
void SessionFermentationForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    switch (ctrl) {
    case C::Og:
        ogPlato_ = SgToPlato(session_.measuredOg);
        ShowField(C::OgPlato, u);
        break;
    case C::Fg:
        fgPlato_ = SgToPlato(session_.measuredFg);
        ShowField(C::FgPlato, u);
        break;
    case C::OgPlato:
        session_.measuredOg = PlatoToSg(ogPlato_);
        ShowField(C::Og, u);
        break;
    case C::FgPlato:
        session_.measuredFg = PlatoToSg(fgPlato_);
        ShowField(C::Fg, u);
        break;
    // No other field feeds the alcohol or degree figures, so they are not redrawn.
    default:
        return;
    }
    // Any change of a gravity, in either unit, moves the alcohol and degree figures.
    ShowFigures(u);
}

FormUpdate SessionFermentationForm::Clicked(int ctrl)
{
    FormUpdate u;
    switch (ctrl) {
    // Unlike Cancel, this ends the page without restoring the gravities saved at opening.
    case C::CloseBox:
        // The gravities stay; the record's changes go.
        u.end = 0;
        return u;
    case C::HydroOg:
    case C::HydroFg: {
        // A reference to the gravity of the button pressed, so the correction is written in place;
        // an empty optional from the port leaves it unchanged and nothing is redrawn.
        float& gravity = ctrl == C::HydroOg ? session_.measuredOg : session_.measuredFg;
        if (const std::optional<float> corrected = ports_.CorrectGravity(gravity)) {
            gravity = *corrected;
            ShowGravities(u);
        }
        return u;
    }
    case C::RefractOg:
    case C::RefractFg:
    case C::RefractAlcohol:
        TakeRefractometerReading(ctrl, u);
        return u;
    default:
        break;
    }
    // Switching between gravities and refractometer changes only how the figures are computed, so
    // only they are redrawn.
    if (Choose(kMethods, ctrl, session_.useRefractometer, u)) {
        ShowFigures(u);
        return u;
    }
    // The || chain stops at the first group that owns the control, so a click is stored in exactly
    // one field of the record.
    if (Choose(kPitchedFrom, ctrl, record_.pitchedFrom, u) ||
        Choose(kPrimaryMaterials, ctrl, record_.primaryMaterial, u) ||
        Choose(kSecondaryMaterials, ctrl, record_.secondaryMaterial, u) ||
        Choose(kPrimaryOpen, ctrl, record_.primaryOpen, u) || Choose(kSecondaryOpen, ctrl, record_.secondaryOpen, u))
        return u;
    // Anything not handled above, such as OK, Cancel, Help or Print, goes to the base form.
    return Form::Clicked(ctrl);
}

void SessionFermentationForm::TakeRefractometerReading(int ctrl, FormUpdate& u)
{
    using Kind = SessionRefractometerDialog;
    // RefractAlcohol, the only remaining button that reaches here, maps to the alcohol dialog.
    const Kind kind = ctrl == C::RefractOg   ? Kind::OriginalGravity
                      : ctrl == C::RefractFg ? Kind::FinishingGravity
                                             : Kind::Alcohol;
    const bool taken = ports_.ReadRefractometer(kind);
    // The finishing-gravity and alcohol dialogs pass the gravities through
    // degrees Plato, so those come back rewritten even after Cancel.
    if (taken || kind != Kind::OriginalGravity)
        ShowGravities(u);
}

FormUpdate SessionFermentationForm::RowSelected(int list, int row)
{
    FormUpdate u;
    // Rows outside the list, such as -1 when no row is selected, leave the stored unit unchanged.
    if (list == C::AmountUnit && row >= 0 && row < static_cast<int>(std::size(kAmountUnits)))
        record_.amountUnit = static_cast<uint8_t>(row);
    return u;
}

FormUpdate SessionFermentationForm::Ok()
{
    FormUpdate u;
    // end = 1 closes the page as accepted; the gravities already sit in the session, so nothing
    // else is written.
    u.end = 1;
    return u;
}

FormUpdate SessionFermentationForm::Cancel()
{
    // Gravities edited on the page were written to the session at once, so they are rolled back
    // here to the values saved by Open.
    session_.measuredOg = savedOg_;
    session_.measuredFg = savedFg_;
    FormUpdate u;
    u.end = 0;
    return u;
}

}  // namespace kettrel
