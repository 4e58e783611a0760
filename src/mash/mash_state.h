#pragma once
// The working state the mash tools share for the whole run: the simple
// schedule being edited, which document the mash windows work for, the mash
// volume last computed, the step mash's Cancel copy and the mash designer's
// schedule with its reference copy, and the charts' shared state. The
// program-wide state owns one; a test makes a fresh one.

#include <cstdint>
#include <optional>
#include <string>

#include "mash/mash_chart.h"
#include "model/mash_records.h"

namespace kettrel {

// What a brewing session does when its mash has been recalculated: bring its
// mash water totals and water-needed figures up to date. The session installs
// it in MashState; while it is absent, or while the mash windows work for the
// recipe, the recalculations only update the mash.
class SessionMashWater {
public:
    virtual void MashRecalculated() = 0;

protected:
    ~SessionMashWater() = default;
};

// The stand-alone strike temperature calculator's values: one set for the
// whole run, kept while its window is closed. Each figure is held in both
// unit systems as the brewer last saw it; temperatures are fractional
// degrees.
struct StrikeCalculatorState {
    float targetTempF = 155.0f;
    float targetTempC = 0.0f;
    float grainTempF = 80.0f;
    float grainTempC = 0.0f;
    float grainPounds = 10.0f;
    float grainKilograms = 0.0f;
    float waterQuarts = 12.0f;
    float waterLitres = 0.0f;
    // Quarts per pound, litres per kilogram.
    float ratio = 0.0f;
    float ratioMetric = 0.0f;
    // Seeded from the settings whenever they are applied or confirmed; a
    // value typed in the calculator lasts until then.
    float thermalMass = 0.0f;
    // Nothing while there is no water to grain ratio.
    std::optional<float> strikeTempF;
    // The grain temperature and professional-mode amounts are taken at the
    // first opening only.
    uint8_t firstOpening = 1;
};

struct MashState {
    // The schedule the simple mash window edits and the charts, water totals
    // and strike water tools read. Its dough-in water is
    // CurrentRecipe.mash.doughInWater.
    SimpleMashSchedule simpleMashWorkingCopy{};
    // 1 while the mash windows work for the recipe window, 0 for the session
    // window; the owner sets it when it opens its mash window.
    uint8_t mashOwnerIsRecipe = 0;
    // US gallons: the mash volume most recently computed.
    float lastMashVolume = 0.0f;
    // The step mash as it was when its editor opened or was confirmed; the
    // editor's Cancel returns to it.
    RecipeMash recipeMashBackup{};
    DesignerMash designerMash{};
    DesignerMashSnapshot designerMashSnapshot{};
    SessionMashWater* sessionWater = nullptr;
    StrikeCalculatorState strikeCalculator;
    // The schedule file the step mash editor last loaded or saved; empty
    // until then. Kept for the whole run.
    std::string stepMashFilePath;
    // The mash charts' drawing states and the options every chart shares;
    // the families' temperature units are MashUnitSwitches'.
    MashCharts charts;
};

// Calls the session's water follow-up when the mash belongs to the session.
inline void NotifySessionMashWater(MashState& state)
{
    if (state.mashOwnerIsRecipe == 0 && state.sessionWater != nullptr)
        state.sessionWater->MashRecalculated();
}

}  // namespace kettrel
