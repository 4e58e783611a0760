#pragma once
// The working state the mash tools share for the whole run: the simple
// schedule being edited, the mash volume last computed, the step mash's
// Cancel copy and the mash designer's schedule with its reference copy, and
// the charts' shared state. The program-wide state owns one; a test makes a
// fresh one. Which document a mash belongs to is not part of it: the
// document hands itself (MashOwner) to what works on its mash.

#include <cstdint>
#include <optional>
#include <string>

#include "mash/mash_chart.h"
#include "model/mash_records.h"
#include "model/window_file.h"

namespace kettrel {

// The document a mash window and the mash recalculations work for: the
// recipe of the recipe window, or the brewing session, whose water figures
// follow its mash. The document's window hands itself to the mash windows it
// opens, and every recalculation of the mash is told whose mash it is, so
// that nothing in the shared mash state has to say it.
class MashOwner {
public:
    // The session's mash: its windows show the dough-in rest, the spikes and
    // the runnings, and its mash volume counts the spikes' water.
    virtual bool ForSession() const = 0;
    // The mash has been recalculated: a session brings its mash water totals
    // and water-needed figures up to date; the recipe has nothing to follow.
    virtual void MashRecalculated() = 0;

protected:
    ~MashOwner() = default;
};

// The recipe's mash: only the mash itself is recalculated. It holds nothing,
// so one serves every recipe.
inline MashOwner& RecipeMashOwner()
{
    class RecipeOwner final : public MashOwner {
    public:
        bool ForSession() const override { return false; }
        void MashRecalculated() override {}
    };
    static RecipeOwner owner;
    return owner;
}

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
    // US gallons: the mash volume most recently computed.
    float lastMashVolume = 0.0f;
    // The step mash as it was when its editor opened or was confirmed; the
    // editor's Cancel returns to it.
    RecipeMash recipeMashBackup{};
    DesignerMash designerMash{};
    DesignerMashSnapshot designerMashSnapshot{};
    StrikeCalculatorState strikeCalculator;
    // The schedule file the step mash editor last loaded or saved; empty
    // until then. Kept for the whole run.
    std::string stepMashFilePath;
    // That file with the version it then held, kept as long: a save from
    // an editor opened again still replaces only that version unasked.
    WindowFile stepMashFile;
    // The mash charts' drawing states and the options every chart shares;
    // the families' temperature units are MashUnitSwitches'.
    MashCharts charts;
};

}  // namespace kettrel
