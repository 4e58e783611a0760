/*
 * Runs the efficiency page over the session's recorded wort. The constructor binds three editable
 * fields: the volume (shown in display units, stored in gallons), the OG, and a Plato mirror.
 * Every other figure is registered as read-only text. Open saves the three session values that
 * Cancel restores, fills in a volume and OG that are still 0, writes the labels and shows
 * everything. Edits, clicks and readings go through the Show helpers. Every change that affects
 * the points ends in ShowEfficiency, which recomputes points_ and efficiency_. recordedPlato_
 * always follows session_.recordedOg and is never stored in the session.
 */
#include "session/session_efficiency_form.h"

#include <cmath>
#include <string>
#include <utility>

#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/gravity.h"
#include "model/numeric_fields.h"
#include "model/settings.h"
#include "model/units.h"
#include "recipe/pre_boil_form.h"
#include "session/session_pre_boil_form.h"
#include "session/session_reading_ports.h"

namespace kettrel {

namespace {

using C = SessionEfficiencyForm::Ctrl;

// The radio values are the values stored in measuredInFermenter: 0 for the kettle, 1 for the
// fermenter.
constexpr RadioChoice kPlaces[] = {{C::InKettle, 0}, {C::InFermenter, 1}};

constexpr int kNumberDisplays[] = {
    C::RecipeEfficiency,     C::NeededVolume,      C::NeededSg,         C::NeededPlato,
    C::RawVolume,            C::RawSg,             C::RawPlato,         C::PostBoilVolume,
    C::PostBoilSg,           C::PostBoilPlato,     C::Losses,           C::Total,
    C::PotentialPoints,      C::PotentialMashPoints, C::PotentialFixedPoints, C::ExpectedPoints,
    C::ExpectedMashPoints,   C::ExpectedFixedPoints, C::ActualMashPoints, C::Efficiency};

// The six labels 1543 to 1548 cycle through these three in turn, giving one set for the potential
// points and one for the expected points.
constexpr const char* kPointsLabels[] = {"Total Points:", "Points From Mash:", "Points From Extract/Sugar:"};

// "(GAL)", "(BBL)", "(L)" or "(hL)" after the label.
std::string VolumeLabel(const char* label, const LiveSettings& live)
{
    const bool pro = live.professionalMode != 0;
    // US units give "BBL" in professional mode and "GAL" otherwise; metric units give "hL" or "L".
    // For example, "Target Volume (GAL):".
    const char* unit = live.usFluidUnits != 0 ? (pro ? "BBL" : "GAL") : (pro ? "hL" : "L");
    return std::string(label) + " (" + unit + "):";
}

std::string VolumeText(float gallons, const LiveSettings& live)
{
    return PreBoilFigureText("%6.2f", GallonsToDisplay(gallons, live));
}

}  // namespace

SessionEfficiencyForm::SessionEfficiencyForm(CurrentRecipe& recipe, CurrentSession& session,
                                             WaterNeededResults& results, const LiveSettings& live,
                                             SessionReadingPorts& ports, FormPrintout printout)
    : Form(live, Frame{C::Ok, C::Cancel, C::Help, kHelpTopic, printout ? C::Print : 0}),
      recipe_(recipe),
      session_(session),
      results_(results),
      ports_(ports),
      printout_(std::move(printout))
{
    // The conversion lambdas hold a pointer to the settings object, so each conversion reads the
    // units it currently holds.
    const LiveSettings* settings = &live;
    AddField(NumberField(C::RecordedVolume, 0.0f, kRecordedVolumeShownMax, 0.5f, "%6.2f")
                 .ReadLength(9)
                 .Converted([settings](float gallons) { return GallonsToDisplay(gallons, *settings); },
                            [settings](float shown) { return DisplayToGallons(shown, *settings); })
                 .Colours(kEditableEntryColours),
             session_.recordedVolume);
    AddField(GravityField(C::RecordedOg, 1.0f, kRecordedOgMax, 0.001f, 0).Colours(kEditableEntryColours),
             session_.recordedOg);
    AddField(PlatoField(C::RecordedPlato, 1.0f, 100.0f, 0.1f, 0).Colours(kEditableEntryColours), recordedPlato_);
    for (const int ctrl : kNumberDisplays)
        AddText(TextField(ctrl, 0).Colours(kNonEditableNumericsColours));
}

FormUpdate SessionEfficiencyForm::Open()
{
    // The values are saved before the defaults below are applied, so Cancel also removes any
    // defaults the opening filled in.
    savedVolume_ = session_.recordedVolume;
    savedOg_ = session_.recordedOg;
    savedInFermenter_ = session_.measuredInFermenter;
    // Nothing recorded yet: the batch as planned, at the gravity measured or
    // else the recipe's.
    if (session_.recordedVolume == 0.0f)
        session_.recordedVolume = DefaultEfficiencyVolume(recipe_);
    if (session_.recordedOg == 0.0f)
        session_.recordedOg = session_.measuredOg > 1.0f ? session_.measuredOg : 1.0f + recipe_.ogPoints / 1000.0f;

    FormUpdate u;
    for (const int label : {C::NeededVolumeLabel, C::RawVolumeLabel, C::PostBoilVolumeLabel})
        u.PutText(label, VolumeLabel("Target Volume", live_));
    u.PutText(C::RecordedVolumeLabel, VolumeLabel("Recorded Volume", live_));
    for (int label = C::FirstPointsLabel; label <= C::LastPointsLabel; ++label)
        u.PutText(label, kPointsLabels[(label - C::FirstPointsLabel) % 3]);
    u.PutText(C::ActualPointsLabel, "Actual Points From Mash:");
    ShowAll(u);

    u.Enable(C::Print, static_cast<bool>(printout_));
    return u;
}

void SessionEfficiencyForm::Print(PrintState& print, PrinterChooser& printers)
{
    if (printout_)
        printout_(print, printers);
}

void SessionEfficiencyForm::ShowAll(FormUpdate& u)
{
    PutText(C::RecipeEfficiency, FloatFieldText("%0.0f", recipe_.efficiency * 100.0f), u);
    ShowField(C::RecordedVolume, u);
    ShowRecordedGravity(u);
    ShowTargets(u);
    ShowPlace(u);
    ShowEfficiency(u);
}

void SessionEfficiencyForm::ShowTargets(FormUpdate& u)
{
    PutText(C::PostBoilVolume, VolumeText(recipe_.batchSize, live_), u);
    // The post-boil targets come straight from the recipe, so they are always shown as existing.
    ShowTargetGravity(C::PostBoilSg, C::PostBoilPlato, true, recipe_.ogPoints, u);

    // The same targets as the session's pre-boil calculator; where the boil
    // or the water leaves no wort there is no target.
    const SessionPreBoilFigures f = ComputeSessionPreBoil(recipe_, session_, results_, live_);
    // If the pre-boil computation cannot give a figure, each affected control shows
    // kNoPreBoilFigure instead of a number.
    PutText(C::RawVolume, f.raw.computable ? VolumeText(f.raw.preBoilGallons, live_) : kNoPreBoilFigure, u);
    ShowTargetGravity(C::RawSg, C::RawPlato, f.raw.computable, f.raw.preBoilPoints, u);
    PutText(C::NeededVolume,
            f.waterNeededComputable ? VolumeText(f.waterNeededGallons, live_) : kNoPreBoilFigure, u);
    ShowTargetGravity(C::NeededSg, C::NeededPlato, f.waterNeededComputable, f.waterNeededPoints, u);
}

void SessionEfficiencyForm::ShowTargetGravity(int sgCtrl, int platoCtrl, bool exists, float points, FormUpdate& u)
{
    PreBoilGravityTexts texts = PreBoilGravityTextsOf(exists, points, live_);
    PutText(sgCtrl, std::move(texts.sg), u);
    PutText(platoCtrl, std::move(texts.plato), u);
}

void SessionEfficiencyForm::ShowPlace(FormUpdate& u)
{
    const bool fermenter = session_.measuredInFermenter != 0;
    CheckChoice(u, kPlaces, fermenter ? 1 : 0);
    u.PutText(C::Note, fermenter ? kFermenterNote : kKettleNote);
    // The losses are disabled in kettle mode but still written out, so the figure stays up to date
    // when the brewer switches places.
    u.Enable(C::Losses, fermenter);
    u.Enable(C::LossesLabel, fermenter);
    PutText(C::Losses, VolumeText(SessionKettleLosses(session_, live_), live_), u);
    PutText(C::Total, VolumeText(SessionVolumeAtKettle(session_, live_), live_), u);
}

void SessionEfficiencyForm::ShowRecordedGravity(FormUpdate& u)
{
    // Plato is derived again each time the SG is shown, so the two fields always agree.
    recordedPlato_ = SgToPlato(session_.recordedOg);
    ShowField(C::RecordedOg, u);
    ShowField(C::RecordedPlato, u);
}

void SessionEfficiencyForm::ShowEfficiency(FormUpdate& u)
{
    const float total = SessionVolumeAtKettle(session_, live_);
    // The volume at the kettle includes the losses when the wort was measured in the fermenter;
    // the call also fills points_ with the points it used.
    efficiency_ = ComputeSessionEfficiency(recipe_, session_, live_, session_.recordedOg, total, points_);
    const SessionEfficiencyPoints& p = points_;
    const auto points = [&](int ctrl, float value) { PutText(ctrl, PlatoFieldText(value, 0, live_), u); };
    points(C::PotentialPoints, p.potentialPoints);
    points(C::PotentialMashPoints, p.mashPoints);
    points(C::PotentialFixedPoints, p.fixedPoints);
    // Only the mash points are scaled by the recipe's efficiency: 100 mash points at 0.75 expect
    // 75, and the extract and sugar points are added unscaled.
    const float expectedMash = p.mashPoints * recipe_.efficiency;
    points(C::ExpectedPoints, expectedMash + p.fixedPoints);
    points(C::ExpectedMashPoints, expectedMash);
    points(C::ExpectedFixedPoints, p.fixedPoints);
    points(C::ActualMashPoints, p.actualMashPoints);
    // The efficiency is a fraction shown as a whole percentage: 0.72 shows as "72".
    PutText(C::Efficiency, FloatFieldText("%0.0f", efficiency_ * 100.0f), u);
}

void SessionEfficiencyForm::Changed(int ctrl, Cause, float, FormUpdate& u)
{
    switch (ctrl) {
    case C::RecordedVolume:
        // A new volume changes the kettle total and the losses, and with them the efficiency.
        ShowPlace(u);
        break;
    case C::RecordedOg:
        recordedPlato_ = SgToPlato(session_.recordedOg);
        ShowField(C::RecordedPlato, u);
        break;
    case C::RecordedPlato:
        session_.recordedOg = PlatoToSg(recordedPlato_);
        ShowField(C::RecordedOg, u);
        break;
    default:
        // Any other control returns here without recomputing the efficiency.
        return;
    }
    ShowEfficiency(u);
}

FormUpdate SessionEfficiencyForm::Clicked(int ctrl)
{
    FormUpdate u;
    switch (ctrl) {
    case C::CloseBox:
        // The recorded values stay as they are.
        u.end = 0;
        return u;
    case C::Recompute:
        ShowAll(u);
        return u;
    case C::HydroCalc:
        // If the hydrometer calculator returns no value, nothing changes.
        if (const std::optional<float> corrected = ports_.CorrectGravity(session_.recordedOg)) {
            session_.recordedOg = *corrected;
            ShowRecordedGravity(u);
            ShowEfficiency(u);
        }
        return u;
    case C::Refractometer:
        // No value comes back from the refractometer: when it returns true, the page only reads
        // session_.recordedOg again.
        if (ports_.ReadRefractometer(SessionRefractometerDialog::EfficiencyOg)) {
            ShowRecordedGravity(u);
            ShowEfficiency(u);
        }
        return u;
    default:
        break;
    }
    // On a matching radio, Choose writes its value into measuredInFermenter.
    if (Choose(kPlaces, ctrl, session_.measuredInFermenter, u)) {
        ShowPlace(u);
        ShowEfficiency(u);
        return u;
    }
    return Form::Clicked(ctrl);
}

FormUpdate SessionEfficiencyForm::Ok()
{
    FormUpdate u;
    // OK keeps the values already written to the session; there is nothing left to copy.
    u.end = 1;
    return u;
}

FormUpdate SessionEfficiencyForm::Cancel()
{
    // The values saved at Open are put back, including any defaults Open filled in.
    session_.recordedVolume = savedVolume_;
    session_.recordedOg = savedOg_;
    session_.measuredInFermenter = savedInFermenter_;
    FormUpdate u;
    u.end = 0;
    return u;
}

}  // namespace kettrel
