#pragma once
// The session's refractometer reading dialogs without their windows. Each
// fills one recorded value of the session from a refractometer reading and
// remembers the reading it was given (RefractometerMemo), so that reopening
// it on an unchanged value shows the same reading again:
//   Runnings, EfficiencyOg, OriginalGravity: a wort reading gives the SG of
//     the runnings stopped at, the efficiency page's recorded OG or the
//     measured OG;
//   FinishingGravity: a reading of fermenting wort of the measured OG gives
//     the measured FG;
//   Alcohol: a reading of the finished beer with the measured FG is recorded
//     as the session's refractometer readings, from which the session's
//     alcohol and real extract come (session_figures.h).
// The finishing-gravity and alcohol dialogs find their starting reading by
// the reading search when no reading was taken for the value.
//
// While the finishing-gravity dialog runs, session.measuredFg holds degrees
// Plato; while the alcohol dialog runs, session.measuredOg does too.
// HoldGravitiesInPlato and ReleaseGravitiesFromPlato put them there and back
// (the window's entry point calls them around the dialog); the session keeps
// their specific gravities meanwhile, which a save writes.

#include <cstdint>
#include <string>

#include "calculators/refractometer_forms.h"
#include "model/current_session.h"

namespace kettrel {

enum class SessionRefractometerDialog : uint8_t {
    Runnings,          // simple mash page and step mash window
    EfficiencyOg,      // efficiency page
    OriginalGravity,   // fermentation page
    FinishingGravity,  // fermentation page
    Alcohol,           // fermentation page
};

// Whether the dialog works on gravities held in degrees Plato.
bool HoldsGravitiesInPlato(SessionRefractometerDialog kind);
// Before the dialog: the gravities it reads in degrees Plato (the FG for the
// finishing-gravity dialog, the OG and FG for the alcohol dialog), their
// specific gravities kept aside. Nothing for the other dialogs.
void HoldGravitiesInPlato(CurrentSession& session, SessionRefractometerDialog kind);
// After the dialog, OK or Cancel: the held gravities back as specific
// gravities. A value the dialog left alone gets its gravity back exactly.
void ReleaseGravitiesFromPlato(CurrentSession& session);

// The session lines of the dialogs' printouts: the brewing date in the date
// format of the settings, two blanks, the recipe name.
std::string SessionRefractPrintLine(const CurrentSession& session, const SettingsBlock& block,
                                    const std::string& recipeName);

// The runnings, efficiency OG and original gravity dialogs.
class SessionWortRefractometerForm final : private RefractWortValues, public RefractWortGravityForm {
public:
    SessionWortRefractometerForm(SessionRefractometerDialog kind, CurrentSession& session, const LiveSettings& live,
                                 std::string printLine);

    FormUpdate Open() override;
    FormUpdate Ok() override;

private:
    const RefractPrintSession* PrintSession() const override { return &print_; }

    float& target_;
    RefractometerMemo& memo_;
    const char* title_;
    RefractPrintSession print_;
};

// The finishing-gravity dialog: session.measuredFg is in degrees Plato.
class SessionFinishingRefractometerForm final : private RefractFermentingValues,
                                                public RefractFermentingGravityForm {
public:
    SessionFinishingRefractometerForm(CurrentSession& session, const LiveSettings& live, std::string printLine);

    FormUpdate Open() override;
    FormUpdate Ok() override;

private:
    const RefractPrintSession* PrintSession() const override { return &print_; }

    CurrentSession& session_;
    RefractPrintSession print_;
};

// The alcohol dialog: session.measuredOg and measuredFg are in degrees
// Plato. OK records the readings only after an edit, so that a session with
// none keeps using the estimate.
class SessionAlcoholRefractometerForm final : private RefractAlcoholValues, public RefractAlcoholForm {
public:
    SessionAlcoholRefractometerForm(CurrentSession& session, const LiveSettings& live, std::string printLine);

    FormUpdate Open() override;
    FormUpdate Ok() override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    const RefractPrintSession* PrintSession() const override { return &print_; }

    CurrentSession& session_;
    RefractPrintSession print_;
    bool changed_ = false;
};

}  // namespace kettrel
