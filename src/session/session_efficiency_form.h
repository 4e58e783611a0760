#pragma once
// The session's efficiency page without its window: the wort volume and
// gravity the brewer recorded, measured in the kettle or in the fermenter,
// and what they make of the mash: the gravity points expected at full
// extraction and at the recipe's efficiency setting, the points the mash
// gave and the mash system efficiency; beside them the targets before and
// after the boil.
//
// The three recorded values are the session's own and change at once:
// Cancel puts back those of the opening, the close box keeps them. The
// figures follow every edit, the hydrometer and refractometer readings, and
// the session's water-needed computation (its notice, routed as a click).

#include <cstdint>

#include "model/form.h"
#include "session/session_figures.h"
#include "water/water_needed.h"

namespace kettrel {

struct CurrentRecipe;
struct CurrentSession;
struct WaterNeededResults;
class SessionReadingPorts;

class SessionEfficiencyForm final : public Form {
public:
    struct Ctrl {
        static constexpr int RecipeEfficiency = 1529;
        // Targets: from the water needed, from the evaporation rate alone,
        // and after the boil.
        static constexpr int NeededVolumeLabel = 1553;
        static constexpr int NeededVolume = 1550;
        static constexpr int NeededSg = 1551;
        static constexpr int NeededPlato = 1552;
        static constexpr int RawVolumeLabel = 1536;
        static constexpr int RawVolume = 1518;
        static constexpr int RawSg = 1534;
        static constexpr int RawPlato = 1535;
        static constexpr int PostBoilVolumeLabel = 1528;
        static constexpr int PostBoilVolume = 1517;
        static constexpr int PostBoilSg = 1519;
        static constexpr int PostBoilPlato = 1520;
        // The recorded wort
        static constexpr int InKettle = 1199;
        static constexpr int InFermenter = 1200;
        static constexpr int HydroCalc = 1527;
        static constexpr int Refractometer = 416;
        static constexpr int RecordedVolumeLabel = 1531;
        static constexpr int RecordedVolume = 1521;
        static constexpr int Losses = 1538;
        static constexpr int Total = 1539;
        static constexpr int LossesLabel = 1540;
        static constexpr int TotalLabel = 1541;
        static constexpr int Note = 1542;
        static constexpr int RecordedOg = 1523;
        static constexpr int RecordedPlato = 1524;
        // Points at full extraction
        static constexpr int PotentialPoints = 1402;
        static constexpr int PotentialMashPoints = 1404;
        static constexpr int PotentialFixedPoints = 1405;
        // Points at the recipe's efficiency
        static constexpr int ExpectedPoints = 1399;
        static constexpr int ExpectedMashPoints = 1400;
        static constexpr int ExpectedFixedPoints = 1401;
        static constexpr int ActualMashPoints = 1403;
        static constexpr int Efficiency = 1398;
        // The points labels, written by the page.
        static constexpr int FirstPointsLabel = 1543;
        static constexpr int LastPointsLabel = 1548;
        static constexpr int ActualPointsLabel = 1549;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
        static constexpr int CloseBox = kCloseBoxCommand;
        // The session's water-needed computation: show everything again.
        static constexpr int Recompute = kNoticeWaterNeededToEfficiency;
    };
    static constexpr int32_t kHelpTopic = 11100;

    static constexpr const char* kKettleNote =
        "The most accurate measure will be taken immediately after sparging ends, after all top-up water, extracts "
        "and sugars have been added, and before the boil begins.";
    static constexpr const char* kFermenterNote =
        "All losses from the Kettle to the Fermenter are taken from the Water Needed section and added to the "
        "recorded volume. Cooling shrinkage is also applied to losses.";

    // `printout` prints the session's efficiency details.
    SessionEfficiencyForm(CurrentRecipe& recipe, CurrentSession& session, WaterNeededResults& results,
                          const LiveSettings& live, SessionReadingPorts& ports, FormPrintout printout = {});

    // The figures last shown.
    float EfficiencyShown() const { return efficiency_; }
    const SessionEfficiencyPoints& Points() const { return points_; }

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    // The recipe's figures, the targets, the recorded wort and the points.
    void ShowAll(FormUpdate& update);
    void ShowTargets(FormUpdate& update);
    void ShowTargetGravity(int sgCtrl, int platoCtrl, bool exists, float points, FormUpdate& update);
    // The kettle or fermenter choice, the note, losses and total.
    void ShowPlace(FormUpdate& update);
    void ShowRecordedGravity(FormUpdate& update);
    void ShowEfficiency(FormUpdate& update);

    CurrentRecipe& recipe_;
    CurrentSession& session_;
    WaterNeededResults& results_;
    SessionReadingPorts& ports_;
    float savedVolume_ = 0.0f;
    float savedOg_ = 0.0f;
    uint8_t savedInFermenter_ = 0;
    // The recorded OG in degrees Plato, as its field shows it.
    float recordedPlato_ = 0.0f;
    float efficiency_ = 0.0f;
    SessionEfficiencyPoints points_;
    // The page's printout of what it shows; none: Print stays disabled.
    FormPrintout printout_;
};

}  // namespace kettrel
