/*
 * Implements the session's refractometer dialogs as forms over the generic refractometer tools.
 * The wort forms choose a session gravity and its memo by kind through member pointers; the
 * finishing gravity and alcohol forms work on the measured OG and FG and on the recorded readings.
 * Memos keep the net Zeiss reading with the Plato it gave, so a reopened dialog shows the same
 * reading while the value is unchanged. HoldGravitiesInPlato converts the measured gravities to
 * Plato before the finishing and alcohol dialogs, and ReleaseGravitiesFromPlato must follow it to
 * put them back in SG.
 */
#include "session/session_refractometer.h"

#include <cmath>
#include <utility>

#include "calculators/refractometer.h"
#include "model/gravity.h"
#include "model/settings.h"
#include "session/session_figures.h"
#include "session/session_save.h"

namespace kettrel {

namespace {

constexpr int kOk = kToolOk;

float F32(double x)
{
    return static_cast<float>(x);
}

ToolForm::Frame DialogFrame(int32_t helpTopic)
{
    return {kOk, RefractometerForm::kCancel, kToolHelp, helpTopic, kToolPrint};
}

// A memo counts only when both its Plato and its net reading are nonzero.
bool MemoInUse(const RefractometerMemo& memo)
{
    return memo.plato != 0.0f && memo.netZeiss != 0.0f;
}

// Compares in double, so the tolerance is not rounded to float.
bool Near(float a, float b, double tolerance)
{
    return std::fabs(static_cast<double>(a) - static_cast<double>(b)) <= tolerance;
}

// The net reading is the raw Zeiss reading less the water reading in the settings; RawZeiss adds
// the current one back. Example: raw 40.0 with water 15.0 stores 25.0; after the water reading
// becomes 16.0 the dialog reopens at 41.0.
float NetZeiss(float rawZeiss, const LiveSettings& live)
{
    return F32(static_cast<double>(rawZeiss) - live.zeissWaterReading);
}

float RawZeiss(float netZeiss, const LiveSettings& live)
{
    return F32(static_cast<double>(netZeiss) + live.zeissWaterReading);
}

// Member pointers into CurrentSession select the gravity and memo that one wort dialog edits, with
// its window and print titles.
struct WortDialog {
    float CurrentSession::*target;
    RefractometerMemo CurrentSession::*memo;
    const char* title;
    const char* printTitle;
};

WortDialog WortDialogOf(SessionRefractometerDialog kind)
{
    switch (kind) {
    case SessionRefractometerDialog::EfficiencyOg:
        return {&CurrentSession::recordedOg, &CurrentSession::recordedOgRefractMemo,
                "Refractometer - Recorded Efficiency OG", "Kettrel Refractometer Tools - Recorded Efficiency OG"};
    case SessionRefractometerDialog::OriginalGravity:
        return {&CurrentSession::measuredOg, &CurrentSession::measuredOgRefractMemo,
                "Refractometer - Recorded Original Gravity",
                "Kettrel Refractometer Tools - Recorded Original Gravity"};
    // Every other kind gets the runnings-stopped-at field and memo.
    default:
        return {&CurrentSession::runningsStoppedAt, &CurrentSession::runningsRefractMemo,
                "Refractometer - Runnings Stopped At SG", "Kettrel Refractometer Tools - Runnings Stopped At SG"};
    }
}

// A held value the dialog left alone gets its gravity back exactly, not
// through the round trip to Plato.
void Release(float& field, bool& held, float sg)
{
    if (!held)
        return;
    // An unchanged field equals the Plato of the held SG, so the held SG returns exactly; a
    // changed one is converted from Plato.
    field = field == SgToPlato(sg) ? sg : PlatoToSg(field);
    held = false;
}

}  // namespace

// Only the finishing gravity and alcohol dialogs work with gravities in Plato.
bool HoldsGravitiesInPlato(SessionRefractometerDialog kind)
{
    return kind == SessionRefractometerDialog::FinishingGravity || kind == SessionRefractometerDialog::Alcohol;
}

// Saves each SG, then converts it to Plato in place: FG for both kinds, OG only for alcohol; a
// gravity already held is not converted again.
void HoldGravitiesInPlato(CurrentSession& session, SessionRefractometerDialog kind)
{
    if (!HoldsGravitiesInPlato(kind))
        return;
    PlatoHeldGravities& held = session.gravitiesInPlato;
    if (!held.fg) {
        held.fg = true;
        held.fgSg = session.measuredFg;
        session.measuredFg = SgToPlato(session.measuredFg);
    }
    if (kind == SessionRefractometerDialog::Alcohol && !held.og) {
        held.og = true;
        held.ogSg = session.measuredOg;
        session.measuredOg = SgToPlato(session.measuredOg);
    }
}

// Each field not held is left alone.
void ReleaseGravitiesFromPlato(CurrentSession& session)
{
    PlatoHeldGravities& held = session.gravitiesInPlato;
    Release(session.measuredFg, held.fg, held.fgSg);
    Release(session.measuredOg, held.og, held.ogSg);
}

std::string SessionRefractPrintLine(const CurrentSession& session, const SettingsBlock& block,
                                    const std::string& recipeName)
{
    // The brewing date, two spaces, then the recipe name.
    return SessionDateText(block, session.brewDay, session.brewMonth, session.brewYear) + "  " + recipeName;
}

// ---------------------------------------------------------------- wort dialogs

SessionWortRefractometerForm::SessionWortRefractometerForm(SessionRefractometerDialog kind, CurrentSession& session,
                                                           const LiveSettings& live, std::string printLine)
    : RefractWortGravityForm(*this, live, DialogFrame(RefractWortGravityForm::kHelpTopic)),
      target_(session.*WortDialogOf(kind).target),
      memo_(session.*WortDialogOf(kind).memo),
      title_(WortDialogOf(kind).title),
      print_{WortDialogOf(kind).printTitle, std::move(printLine)}
{
}

FormUpdate SessionWortRefractometerForm::Open()
{
    // The reading last taken comes back while the value is the one it gave.
    if (MemoInUse(memo_) && Near(SgToPlato(target_), memo_.plato, 0.001)) {
        // Rebuilds the raw reading with the current water reading, so the dialog starts from the
        // reading taken.
        StartFromZeiss(RawZeiss(memo_.netZeiss, live_));
    } else {
        // Otherwise the dialog starts from the session's gravity.
        v_.sg = target_;
        StartFromSg();
    }
    return Opened(title_);
}

FormUpdate SessionWortRefractometerForm::Ok()
{
    // Stores the SG, and with it the net reading and the Plato that SG gives, so the next Open
    // recognises the value.
    target_ = v_.sg;
    memo_.netZeiss = NetZeiss(r_.rawZeiss, live_);
    memo_.plato = SgToPlato(target_);
    return RefractWortGravityForm::Ok();
}

// ---------------------------------------------------------------- finishing gravity

SessionFinishingRefractometerForm::SessionFinishingRefractometerForm(CurrentSession& session,
                                                                     const LiveSettings& live, std::string printLine)
    : RefractFermentingGravityForm(*this, live, DialogFrame(RefractFermentingGravityForm::kHelpTopic), true),
      session_(session),
      print_{"Kettrel Refractometer Tools - Recorded Finishing Gravity", std::move(printLine)}
{
}

FormUpdate SessionFinishingRefractometerForm::Open()
{
    // Expects measuredFg to hold Plato from HoldGravitiesInPlato; OG is taken as SG and converted
    // for the form.
    v_.og = session_.measuredOg;
    v_.ogPlato = SgToPlato(v_.og);
    const float finalPlato = session_.measuredFg;
    const RefractometerMemo& memo = session_.measuredFgRefractMemo;
    if (MemoInUse(memo) && Near(finalPlato, memo.plato, 0.01)) {
        r_.rawZeiss = RawZeiss(memo.netZeiss, live_);
        FromZeiss();
        Compute();
    } else {
        // Without a usable memo, RefractReadingSearch gets the recorded Plato and a function that
        // sets a trial raw Brix, recomputes and returns the form's Plato; the Brix it returns is
        // kept.
        r_.rawBrix = RefractReadingSearch(finalPlato, live_.brixWaterReading, [this](float rawBrix) {
            r_.rawBrix = rawBrix;
            FromBrix();
            Compute();
            return v_.plato;
        });
    }
    return Opened("Refractometer - Recorded Finishing Gravity");
}

FormUpdate SessionFinishingRefractometerForm::Ok()
{
    // FG goes back in Plato; ReleaseGravitiesFromPlato later turns it into SG.
    session_.measuredFg = v_.plato;
    session_.measuredFgRefractMemo.netZeiss = NetZeiss(r_.rawZeiss, live_);
    session_.measuredFgRefractMemo.plato = v_.plato;
    return RefractFermentingGravityForm::Ok();
}

// ---------------------------------------------------------------- alcohol

SessionAlcoholRefractometerForm::SessionAlcoholRefractometerForm(CurrentSession& session, const LiveSettings& live,
                                                                 std::string printLine)
    : RefractAlcoholForm(*this, live, DialogFrame(RefractAlcoholForm::kHelpTopic), false),
      session_(session),
      print_{std::string(), std::move(printLine)}
{
}

FormUpdate SessionAlcoholRefractometerForm::Open()
{
    // Cleared on every open, so OK without an edit keeps the recorded readings.
    changed_ = false;
    const RefractometerReadings& recorded = session_.refractometerReadings;
    // The recorded readings are used only when all three are nonzero; otherwise the start is
    // searched from the session's measured gravities.
    if (recorded.originalExtract != 0.0f && recorded.netZeiss != 0.0f && recorded.finalPlato != 0.0f) {
        v_.finalPlato = recorded.finalPlato;
        v_.finalSg = PlatoToSg(v_.finalPlato);
        r_.rawZeiss = RawZeiss(recorded.netZeiss, live_);
        FromZeiss();
    } else {
        v_.finalPlato = session_.measuredFg;
        v_.finalSg = PlatoToSg(v_.finalPlato);
        r_.rawBrix = RefractAlcoholReadingSearch(session_.measuredOg, v_.finalSg, live_);
        FromBrix();
    }
    Compute();
    return Opened("Refractometer - %Alcohol, OG, Residual Extract");
}

void SessionAlcoholRefractometerForm::Changed(int ctrl, Cause cause, float before, FormUpdate& update)
{
    // Any change to any control marks the readings for saving.
    changed_ = true;
    RefractAlcoholForm::Changed(ctrl, cause, before, update);
}

FormUpdate SessionAlcoholRefractometerForm::Ok()
{
    // The base form's OK runs whether or not the readings were stored.
    if (changed_) {
        RefractometerReadings& recorded = session_.refractometerReadings;
        recorded.netZeiss = NetZeiss(r_.rawZeiss, live_);
        recorded.originalExtract = v_.originalExtract;
        recorded.finalPlato = v_.finalPlato;
    }
    return RefractAlcoholForm::Ok();
}

}  // namespace kettrel
