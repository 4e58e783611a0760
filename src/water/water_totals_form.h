#pragma once
// The salt totals windows without their windows: how much of each brewing
// salt goes into the mash water and the sparge water, in grams or ounces,
// from the salt amounts per gallon of a water chemistry work.
//
// The tool's window ("Water Totals") takes the two volumes typed in, in the
// batch unit (gallons, litres, barrels or hectolitres) or the smaller one
// (quarts, or gallons and litres in professional mode); the two rows of a
// volume follow each other. The session's ("Brewing Session Water and Salt
// Totals") shows the session's mash and sparge water, and follows them when
// the session's water is computed again. Either prints the adjustment
// printout; the grams-or-ounces choice is shared for the run.

#include <array>
#include <optional>

#include "model/form.h"
#include "water/water_work.h"

namespace kettrel {

struct CurrentRecipe;
struct CurrentSession;
struct SimpleMashSchedule;

// What the session's window works on.
struct SessionWaterTotalsParts {
    const CurrentRecipe& recipe;
    // Its water work and its mash and sparge water.
    CurrentSession& session;
    // The simple mash the mash pages edit: the mash water follows it.
    const SimpleMashSchedule& mashWorkingCopy;
    // The tool's grams-or-ounces choice.
    uint8_t& showGrams;
    const LiveSettings& live;
};

class WaterTotalsForm final : public Form {
public:
    struct Ctrl {
        static constexpr int MashFirst = 2107;
        static constexpr int MashSecond = 2105;
        static constexpr int SpargeFirst = 2103;
        static constexpr int SpargeSecond = 2101;
        static constexpr int MashFirstLabel = 1364;
        static constexpr int MashSecondLabel = 1365;
        static constexpr int SpargeFirstLabel = 1366;
        static constexpr int SpargeSecondLabel = 1367;
        static constexpr int Ounces = 1188;
        static constexpr int Grams = 1189;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };
    // Gypsum, Epsom salt, canning salt, baking soda, calcium chloride, chalk.
    static constexpr std::array<int, 6> kMashQuantities = {2211, 2210, 2209, 2208, 2207, 2206};
    static constexpr std::array<int, 6> kSpargeQuantities = {2205, 2204, 2203, 2202, 2201, 2200};
    static constexpr int32_t kToolHelpTopic = 2005;
    static constexpr int32_t kSessionHelpTopic = 2105;
    // The session's water was computed again: the window shows its volumes
    // afresh.
    static constexpr int kSessionWaterNotice = 7004;

    // The tool's window over its work and volumes.
    WaterTotalsForm(WaterWorkState& state, const LiveSettings& live);
    // The session's window over the session's work and water.
    explicit WaterTotalsForm(const SessionWaterTotalsParts& session);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    WaterTotalsForm(const WaterChemistry& work, WaterWorkVolumes& volumes, uint8_t& showGrams,
                    const SessionWaterTotalsParts* session, const LiveSettings& live);

    // The session's volumes from the session, in the shared volume record.
    void TakeSessionVolumes();
    void ShowVolumes(FormUpdate& update);
    void ShowUnits(FormUpdate& update);
    void FillQuantities(FormUpdate& update);

    const WaterChemistry& work_;
    WaterWorkVolumes& volumes_;
    uint8_t& showGrams_;
    // The session's window; none for the tool's.
    std::optional<SessionWaterTotalsParts> session_;
    // The session's volumes as shown (the tool shows its own).
    WaterWorkVolumes sessionVolumes_;
};

}  // namespace kettrel
