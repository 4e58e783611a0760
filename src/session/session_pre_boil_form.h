#pragma once
// The session's pre-boil calculator without its window: the recipe's
// calculator at the evaporation rate of the session's water (how much wort to
// collect, and at what gravity, to end the boil at the recipe's size and
// gravity), and beside it the wort that the session's water-needed volumes
// bring into the kettle, with its gravity; and its printout. Everything is a
// display.

#include <cstdint>

#include "recipe/pre_boil_form.h"
#include "water/water_needed.h"

namespace kettrel {

struct CurrentSession;
struct SimpleMashSchedule;

struct SessionPreBoilFigures {
    // From the evaporation rate alone.
    PreBoilFigures raw;
    // What the water-needed volumes put into the kettle, and the recipe's
    // extract in it.
    float waterNeededGallons = 0.0f;
    float waterNeededPoints = 0.0f;
    // False when those volumes bring no wort into the kettle (nothing, or
    // less than nothing, or no number). Both figures are 0 then.
    bool waterNeededComputable = true;
};

// The figures of the recipe and the session's water-usage record. Refreshes
// the record's sparge water into the mash and grain absorption and the total
// water of `results`, as the water-needed computation does.
SessionPreBoilFigures ComputeSessionPreBoil(CurrentRecipe& recipe, CurrentSession& session,
                                            WaterNeededResults& results, const LiveSettings& live);

// "Kettrel Pre-Boil Calculator" with the brewing date on a printer the user
// chooses; 0 when the printer dialog was cancelled.
int32_t PrintSessionPreBoilCalculation(PrintState& print, PrinterChooser& printers, CurrentRecipe& recipe,
                                       CurrentSession& session, WaterNeededResults& results,
                                       const LiveSettings& live);

class SessionPreBoilForm final : public PreBoilForm {
public:
    struct Ctrl : PreBoilForm::Ctrl {
        static constexpr int WaterNeededSizeUnitLabel = 1355;
        static constexpr int WaterNeededSize = 1170;
        static constexpr int WaterNeededSg = 1176;
        static constexpr int WaterNeededPlato = 1177;
        // The water-needed computation's notice, routed to the form as a
        // click: compute and show everything again.
        static constexpr int Recompute = kNoticeWaterNeededToPreBoil;
    };
    static constexpr int32_t kHelpTopic = 11110;

    // With `mash`, the simple mash the session's mash windows edit: opening
    // first works the session's mash water out of it and the recipe's
    // dough-in (the calculator of the ingredient page, over the mash as it
    // stands). Without: the water-usage record as it is.
    SessionPreBoilForm(CurrentRecipe& recipe, CurrentSession& session, WaterNeededResults& results,
                       const LiveSettings& live, const SimpleMashSchedule* mash = nullptr);

    const SessionPreBoilFigures& SessionFigures() const { return figures_; }

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

private:
    // The figures of the session as it stands.
    FormUpdate ShowFigures();

    CurrentSession& session_;
    WaterNeededResults& results_;
    const SimpleMashSchedule* mash_;
    SessionPreBoilFigures figures_;
};

}  // namespace kettrel
