#pragma once
// The session's figures that need the brewing tools: the water it needs (and
// the snapshot, taken with fresh water figures), and its alcohol and
// attenuation by hydrometer or refractometer.

#include "model/current_session.h"

namespace kettrel {

struct LiveSettings;
struct ProgramState;

// Fills the session's water-usage record from the recipe and the mash: the
// mashed grain, the mash water (the simple mash's dough-in and the spikes
// that lead into rests in use, or the step mash's infusions), the thickness
// and the boil time; then computes the water needed without a window.
void ComputeSessionWater(ProgramState& state);

// Reloads the water-needed defaults, refreshes the session's water figures
// and makes the snapshot equal to the session.
void TakeSessionSnapshot(ProgramState& state);

// ---- Alcohol and attenuation ---------------------------------------------------

// Alcohol by volume of a gravity fermented down to 1.000.
float PotentialAlcohol(float og);

// The session's alcohol by volume, with the alcohol by weight through abw:
// by the hydrometer formulas from og and fg, or with the refractometer from
// the recorded readings when all three are there, else from a fresh estimate
// for the measured gravities.
float SessionAlcoholByVolume(CurrentSession& session, float og, float fg, float& abw, const LiveSettings& live);

// Apparent degree of fermentation of the measured gravities, percent.
float SessionApparentDegree(const CurrentSession& session);
// Real degree of fermentation of the measured gravities, percent; with the
// refractometer the real extract comes from the readings or the estimate.
float SessionRealDegree(CurrentSession& session, const LiveSettings& live);

// Finds the refractometer reading that, with the measured final gravity,
// gives the measured original gravity's extract, and keeps it with the final
// gravity in degrees Plato as the session's estimate.
void EstimateSessionRefractReading(CurrentSession& session, const LiveSettings& live);
// Alcohol by weight, and by volume through abv, from the recorded readings
// or from the estimate.
float SessionRecordedRefractAlcohol(const CurrentSession& session, float& abv, const LiveSettings& live);
float SessionEstimatedRefractAlcohol(const CurrentSession& session, float& abv, const LiveSettings& live);
// Real extract, degrees Plato, from the recorded readings or the estimate.
float SessionRecordedRefractRealExtract(const CurrentSession& session, const LiveSettings& live);
float SessionEstimatedRefractRealExtract(const CurrentSession& session, const LiveSettings& live);

}  // namespace kettrel
