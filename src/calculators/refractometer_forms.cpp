/*
 * Puts behaviour behind the three refractometer calculators. The RefractometerForm base binds the
 * raw Brix, Zeiss and RI inputs to a referenced RefractReadings record. When one of them changes,
 * it derives the other scales, then has the subclass Compute its results and ShowOwn them. Each
 * calculator writes its results into its own referenced values record. Open seeds the derived
 * values before Opened redraws every field, and calibration notices come in through Clicked, which
 * moves the readings, calls Recalibrated and redraws all.
 */
#include "calculators/refractometer_forms.h"

#include "calculators/refractometer.h"
#include "model/alcohol.h"
#include "model/current_session.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"

namespace kettrel {

namespace {

// The RI arrows stop at the lowest index above water's; typing may go lower
// (to 1.0), which reads as water.
constexpr float kRiArrowFloor = 1.33301f;

FormField Input(FormField field)
{
    // Every editable input shares a read length of 6 and the editable colours; a later ReadLength
    // call on the result overrides the length.
    return field.ReadLength(6).Colours(kEditableEntryColours);
}

FormField BrixField(int ctrl)
{
    return Input(NumberField(ctrl, 0.0f, 200.0f, 0.05f, "%0.2f"));
}
FormField ZeissField(int ctrl)
{
    return Input(NumberField(ctrl, 0.0f, kZeissReadingMax, 0.05f, "%0.2f"));
}
FormField RiField(int ctrl)
{
    // Typing accepts 1.0 to 200, but the arrows step only between kRiArrowFloor and 200.
    return Input(NumberField(ctrl, 1.0f, 200.0f, 0.0001f, "%0.5f").SpinWithin(kRiArrowFloor, 200.0f));
}
// A gravity typed or stepped as SG, and its twin in degrees Plato.
FormField SgInput(int ctrl)
{
    return Input(NumberField(ctrl, 1.0f, 2.0f, 0.005f, "%0.5f"));
}
FormField PlatoInput(int ctrl)
{
    // Plato needs one more character than the other inputs, so its read length of 6 is raised to
    // 7.
    return Input(NumberField(ctrl, 0.0f, kPlatoFieldMax, 0.05f, "%0.3f")).ReadLength(7);
}

ToolForm::Frame ToolFrame(int32_t helpTopic)
{
    // Frame of a standalone calculator: OK, help with this form's topic, and print.
    return {kToolOk, 0, kToolHelp, helpTopic, kToolPrint};
}

}  // namespace

// ---------------------------------------------------------------- common

RefractometerForm::RefractometerForm(const LiveSettings& live, const Frame& frame, ReadingIds ids,
                                     RefractReadings& readings)
    : ToolForm(live, frame), ids_(ids), r_(readings)
{
    // Each raw reading is an input tied to a member of the shared readings record, so edits land
    // in it directly.
    AddField(BrixField(ids.brix), r_.rawBrix);
    AddField(ZeissField(ids.zeiss), r_.rawZeiss);
    AddField(RiField(ids.ri), r_.rawRi);
    // The net and water figures are display-only and refilled by ShowReadings and ShowAll.
    for (const int ctrl : {kNetBrix, kNetZeiss, kNetRi, kZeissWater, kBrixWater, kRiWater})
        AddResult(ctrl);
}

void RefractometerForm::AddResult(int ctrl)
{
    // A read-only text field, written only through ShowFigure.
    AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

void RefractometerForm::FromBrix()
{
    // Only the Zeiss reading is rewritten here; Brix is kept, and the RI reading is passed in
    // alongside it.
    r_.rawZeiss = ZeissFromBrix(r_.rawBrix, r_.rawRi, live_);
}

void RefractometerForm::FromZeiss()
{
    r_.rawBrix = BrixFromZeiss(r_.rawZeiss, r_.rawRi, live_);
}

void RefractometerForm::ShowFigure(int ctrl, const char* format, float value, FormUpdate& u)
{
    // Formats the float with the printf-style pattern and places the text in the update.
    PutText(ctrl, FloatFieldText(format, value), u);
}

void RefractometerForm::ShowReadings(FormUpdate& u, int except)
{
    // The field just typed in is skipped so its text is not reformatted under the cursor; passing
    // 0 shows all three.
    for (const int ctrl : {ids_.brix, ids_.zeiss, ids_.ri})
        if (ctrl != except)
            ShowField(ctrl, u);
    // Net figures are recomputed from the raw readings and the current calibration on every redraw
    // rather than stored.
    const RefractReadings net = NetReadings(r_, live_);
    ShowFigure(kNetBrix, "%0.2f", net.rawBrix, u);
    ShowFigure(kNetZeiss, "%0.2f", net.rawZeiss, u);
    ShowFigure(kNetRi, "%0.5f", net.rawRi, u);
}

void RefractometerForm::ShowAll(FormUpdate& u)
{
    // 0 matches no reading id, so all three readings are shown.
    ShowReadings(u, 0);
    ShowFigure(kZeissWater, "%0.2f", live_.zeissWaterReading, u);
    ShowFigure(kBrixWater, "%0.2f", live_.brixWaterReading, u);
    ShowFigure(kRiWater, "%0.5f", live_.riWater, u);
    ShowOwn(u);
}

FormUpdate RefractometerForm::Opened(const char* title)
{
    FormUpdate u;
    u.title = title;
    ShowAll(u);
    return u;
}

// Returns true only when ctrl is one of the pair; the field taken is left as typed and only its
// twin is recomputed and shown.
bool RefractometerForm::FollowTwin(int ctrl, int sgCtrl, float& sg, int platoCtrl, float& plato, FormUpdate& u)
{
    if (ctrl == sgCtrl) {
        plato = SgToPlato(sg);
        ShowField(platoCtrl, u);
    } else if (ctrl == platoCtrl) {
        sg = PlatoToSg(plato);
        ShowField(sgCtrl, u);
    } else {
        return false;
    }
    return true;
}

void RefractometerForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    if (ctrl == ids_.brix) {
        FromBrix();
    } else if (ctrl == ids_.zeiss) {
        FromZeiss();
    } else if (ctrl == ids_.ri) {
        // A typed RI drives both other scales.
        r_.rawBrix = BrixFromRiReading(r_.rawRi, live_);
        r_.rawZeiss = ZeissFromRi(r_.rawRi, live_);
    } else {
        // Fields other than the three readings are ignored here; subclasses handle their own
        // before delegating.
        return;
    }
    // Compute must follow the conversions above, since the results read the updated readings.
    Compute();
    ShowReadings(u, ctrl);
    ShowOwn(u);
}

FormUpdate RefractometerForm::Spun(int ctrl, int direction)
{
    FormUpdate u = ToolForm::Spun(ctrl, direction);
    // After the base step, an RI below the arrow floor is clamped to it, shown, and then processed
    // as a change, so the other scales and results follow the clamped value.
    if (ctrl == ids_.ri && r_.rawRi < kRiArrowFloor) {
        const float before = r_.rawRi;
        r_.rawRi = kRiArrowFloor;
        ShowField(ctrl, u);
        Changed(ctrl, Cause::Spun, before, u);
    }
    return u;
}

FormUpdate RefractometerForm::Clicked(int ctrl)
{
    // Only the four notices from kRefractNoticeFactor to kRefractNoticeRiWater are handled here;
    // other ids go to the base form.
    if (ctrl < kRefractNoticeFactor || ctrl > kRefractNoticeRiWater)
        return ToolForm::Clicked(ctrl);
    // The reading on the scale whose water value stayed stands for the sample.
    if (ctrl == kRefractNoticeBrixWater)
        r_.rawBrix = BrixFromRiReading(r_.rawRi, live_);
    else if (ctrl == kRefractNoticeZeissWater || ctrl == kRefractNoticeRiWater)
        FromBrix();
    // A factor notice changes no reading and goes straight to Recalibrated; a full redraw follows
    // because the water and net figures may have moved.
    Recalibrated();
    FormUpdate u;
    ShowAll(u);
    return u;
}

// ---------------------------------------------------------------- wort gravity

RefractWortGravityForm::RefractWortGravityForm(RefractWortValues& values, const LiveSettings& live)
    : RefractWortGravityForm(values, live, ToolFrame(kHelpTopic))
{
}

RefractWortGravityForm::RefractWortGravityForm(RefractWortValues& values, const LiveSettings& live,
                                               const Frame& frame)
    : RefractometerForm(live, frame, {Ctrl::Brix, Ctrl::Zeiss, Ctrl::Ri}, values.readings), v_(values)
{
    // The wort form's SG, true Brix and factor are results only.
    for (const int ctrl : {Ctrl::Sg, Ctrl::TrueBrix, Ctrl::Factor})
        AddResult(ctrl);
}

void RefractWortGravityForm::StartFromSg()
{
    // Starts from the kept SG: its Plato, the raw Brix reading that extract would give, then the
    // Zeiss reading from that Brix.
    v_.trueBrix = SgToPlato(v_.sg);
    r_.rawBrix = BrixReadingFromTrue(v_.trueBrix, live_);
    FromBrix();
}

void RefractWortGravityForm::StartFromZeiss(float rawZeiss)
{
    r_.rawZeiss = rawZeiss;
    // Brix follows the given Zeiss, then SG and extract are recomputed from the readings.
    FromZeiss();
    Compute();
}

FormUpdate RefractWortGravityForm::Open()
{
    // Open does not call Compute, so the kept SG is shown as it was, with the readings derived
    // from it.
    StartFromSg();
    return Opened("Refractometer - Wort Gravity");
}

void RefractWortGravityForm::Compute()
{
    // Raw Brix is turned into true Brix with the live settings; SG is then derived from that
    // extract.
    v_.trueBrix = TrueBrixFromReading(r_.rawBrix, live_);
    // A reading of water has no extract and the gravity of water; the Plato
    // fit does not quite pass through 1.00000.
    v_.sg = v_.trueBrix == 0.0f ? 1.0f : PlatoToSg(v_.trueBrix);
}

void RefractWortGravityForm::Recalibrated()
{
    // The gravity and its extract stand; a new correction factor shows at
    // the next entry.
}

void RefractWortGravityForm::ShowOwn(FormUpdate& u)
{
    ShowFigure(Ctrl::Sg, "%0.5f", v_.sg, u);
    ShowFigure(Ctrl::TrueBrix, "%0.3f", v_.trueBrix, u);
    // The factor is shown from the live settings, so it changes after a factor notice even though
    // the results do not.
    ShowFigure(Ctrl::Factor, "%0.3f", live_.brixFactor, u);
}

void RefractWortGravityForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintRefractWortGravity(print, printers, live_, v_, PrintSession());
}

// ---------------------------------------------------------------- gravity during fermentation

RefractFermentingGravityForm::RefractFermentingGravityForm(RefractFermentingValues& values, const LiveSettings& live)
    : RefractFermentingGravityForm(values, live, ToolFrame(kHelpTopic), false)
{
}

RefractFermentingGravityForm::RefractFermentingGravityForm(RefractFermentingValues& values,
                                                           const LiveSettings& live, const Frame& frame,
                                                           bool ogGiven)
    : RefractometerForm(live, frame, {Ctrl::Brix, Ctrl::Zeiss, Ctrl::Ri}, values.readings),
      v_(values),
      ogGiven_(ogGiven)
{
    // With a given OG, OG and its Plato are display-only; otherwise they are editable inputs that
    // follow each other.
    if (ogGiven) {
        AddResult(Ctrl::Og);
        AddResult(Ctrl::OgPlato);
    } else {
        AddField(SgInput(Ctrl::Og), v_.og);
        AddField(PlatoInput(Ctrl::OgPlato), v_.ogPlato);
    }
    AddResult(Ctrl::Sg);
    AddResult(Ctrl::Plato);
}

FormUpdate RefractFermentingGravityForm::Open()
{
    // Plato is derived from the kept OG. Zeiss is derived from the kept Brix reading (8.0 on first
    // use), which Compute needs.
    v_.ogPlato = SgToPlato(v_.og);
    FromBrix();
    Compute();
    return Opened("Refractometer - Gravity During Fermentation");
}

void RefractFermentingGravityForm::Changed(int ctrl, Cause cause, float before, FormUpdate& u)
{
    // The OG pair is handled here; any other field falls to the base handler, which itself
    // computes and shows everything.
    if (!FollowTwin(ctrl, Ctrl::Og, v_.og, Ctrl::OgPlato, v_.ogPlato, u)) {
        RefractometerForm::Changed(ctrl, cause, before, u);
        return;
    }
    Compute();
    // The twin was already shown by FollowTwin and the typed field keeps its text, so only the
    // current gravity is redrawn.
    ShowFigure(Ctrl::Sg, "%0.5f", v_.sg, u);
    ShowFigure(Ctrl::Plato, "%0.3f", v_.plato, u);
}

void RefractFermentingGravityForm::Compute()
{
    // Current SG comes from the original extract and the raw Zeiss reading; its Plato is then
    // taken from that SG.
    v_.sg = FermentingSgFromZeiss(v_.ogPlato, r_.rawZeiss, live_);
    v_.plato = SgToPlato(v_.sg);
}

void RefractFermentingGravityForm::Recalibrated()
{
    // OG remains the source: its Plato is re-derived before the results are recomputed.
    v_.ogPlato = SgToPlato(v_.og);
    Compute();
}

void RefractFermentingGravityForm::ShowOwn(FormUpdate& u)
{
    if (ogGiven_) {
        ShowFigure(Ctrl::Og, "%0.5f", v_.og, u);
        ShowFigure(Ctrl::OgPlato, "%0.3f", v_.ogPlato, u);
    } else {
        // When editable, the OG pair is shown from the bound values rather than as formatted
        // figures.
        ShowField(Ctrl::Og, u);
        ShowField(Ctrl::OgPlato, u);
    }
    ShowFigure(Ctrl::Sg, "%0.5f", v_.sg, u);
    ShowFigure(Ctrl::Plato, "%0.3f", v_.plato, u);
}

void RefractFermentingGravityForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintRefractFermentingGravity(print, printers, live_, v_, PrintSession());
}

// ---------------------------------------------------------------- alcohol

RefractAlcoholForm::RefractAlcoholForm(RefractAlcoholValues& values, const LiveSettings& live)
    : RefractAlcoholForm(values, live, ToolFrame(kHelpTopic), true)
{
}

RefractAlcoholForm::RefractAlcoholForm(RefractAlcoholValues& values, const LiveSettings& live, const Frame& frame,
                                       bool degrees)
    : RefractometerForm(live, frame, {Ctrl::Brix, Ctrl::Zeiss, Ctrl::Ri}, values.readings),
      v_(values),
      degrees_(degrees)
{
    // Final gravity and its Plato are inputs that follow each other; every other value of this
    // form is a result.
    AddField(SgInput(Ctrl::FinalSg), v_.finalSg);
    AddField(PlatoInput(Ctrl::FinalPlato), v_.finalPlato);
    for (const int ctrl : {Ctrl::Abv, Ctrl::Abw, Ctrl::Og, Ctrl::OriginalExtract, Ctrl::ResidualSg, Ctrl::RealExtract})
        AddResult(ctrl);
    // The two degree-of-fermentation fields exist only when `degrees` is set; Compute and ShowOwn
    // skip them otherwise.
    if (degrees) {
        AddResult(Ctrl::Adf);
        AddResult(Ctrl::Rdf);
    }
}

FormUpdate RefractAlcoholForm::Open()
{
    // Final Plato is derived from the kept final SG, and Zeiss from the kept Brix, before the
    // first Compute.
    v_.finalPlato = SgToPlato(v_.finalSg);
    FromBrix();
    Compute();
    return Opened("Refractometer - % Alcohol, OG and Residual Extract");
}

void RefractAlcoholForm::Changed(int ctrl, Cause cause, float before, FormUpdate& u)
{
    if (!FollowTwin(ctrl, Ctrl::FinalSg, v_.finalSg, Ctrl::FinalPlato, v_.finalPlato, u)) {
        RefractometerForm::Changed(ctrl, cause, before, u);
        return;
    }
    Compute();
    // The whole set of results depends on the final gravity, so all of them are redrawn.
    ShowOwn(u);
}

void RefractAlcoholForm::Compute()
{
    // ABW comes from the final SG and raw Zeiss reading; ABV then uses that ABW with the final SG,
    // and OG is the SG of the original extract.
    v_.abw = AlcoholAndExtracts(v_.finalSg, r_.rawZeiss, v_.realExtract, v_.originalExtract, live_);
    v_.abv = AlcoholByVolume(v_.abw, v_.finalSg);
    v_.og = PlatoToSg(v_.originalExtract);
    // Without degrees, adf and rdf are left at whatever they held.
    if (!degrees_)
        return;
    v_.adf = ApparentDegreeOfFermentation(v_.og, v_.finalSg);
    v_.rdf = RealDegreeOfFermentation(v_.og, v_.finalSg);
}

void RefractAlcoholForm::ShowOwn(FormUpdate& u)
{
    ShowField(Ctrl::FinalSg, u);
    ShowField(Ctrl::FinalPlato, u);
    ShowFigure(Ctrl::Abv, "%0.2f", v_.abv, u);
    ShowFigure(Ctrl::Abw, "%0.2f", v_.abw, u);
    ShowFigure(Ctrl::Og, "%0.5f", v_.og, u);
    ShowFigure(Ctrl::OriginalExtract, "%0.3f", v_.originalExtract, u);
    // Residual SG is not stored; it is derived from the real extract at each redraw.
    ShowFigure(Ctrl::ResidualSg, "%0.5f", PlatoToSg(v_.realExtract), u);
    ShowFigure(Ctrl::RealExtract, "%0.3f", v_.realExtract, u);
    if (!degrees_)
        return;
    ShowFigure(Ctrl::Adf, "%0.2f", v_.adf, u);
    ShowFigure(Ctrl::Rdf, "%0.2f", v_.rdf, u);
}

void RefractAlcoholForm::Print(PrintState& print, PrinterChooser& printers)
{
    PrintRefractAlcohol(print, printers, live_, v_, PrintSession());
}

}  // namespace kettrel
