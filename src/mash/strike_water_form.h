#pragma once
// The dough-in strike water calculator without its window: how hot the
// dough-in water must be for the mash to settle at the first rest of the
// simple schedule, from the grain that is mashed, the dough-in water, the
// grain temperature and the tun's thermal mass; and its printout, which the
// stand-alone strike temperature calculator prints too.
//
// The brewer may change the desired mash temperature and the grain
// temperature. OK keeps the grain temperature in the step mash and hands
// the strike temperature to the simple mash window; without dough-in water,
// or when the water would have to be hotter than the dough-in field takes,
// there is no strike temperature: the calculator shows "N/A" and hands
// nothing back.

#include <cstdint>
#include <optional>

#include "model/form.h"

namespace kettrel {

struct CurrentRecipe;
struct SimpleMashSchedule;
class PrinterChooser;
struct PrintState;

// One page: the inputs in both unit systems, the strike temperature in
// Fahrenheit and Celsius ("N/A" when there is none) and the mash volume.
// `sessionTitle` names the brewing session in the running header. 0 when
// the printer dialog was cancelled.
int32_t PrintStrikeWaterCalculation(PrintState& print, PrinterChooser& printers, const LiveSettings& live,
                                    float desiredF, float grainTempF, float grainPounds, float waterQuarts,
                                    std::optional<float> strikeF, float thermalMass, bool sessionTitle);

class StrikeWaterForm final : public Form {
public:
    struct Ctrl {
        static constexpr int GrainWeight = 700;
        static constexpr int GrainLabel = 1268;
        static constexpr int Water = 702;
        static constexpr int WaterLabel = 1269;
        static constexpr int DesiredTemp = 701;
        static constexpr int GrainTemp = 704;
        static constexpr int ThermalMass = 706;
        static constexpr int Strike = 708;
        static constexpr int StrikeUnitLabel = 1270;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };
    static constexpr int32_t kHelpTopic = 10008;

    // Reads the schedule's first rest, the recipe's mashed grain (which it
    // totals afresh), the dough-in water and grain temperature of its step
    // mash, and the thermal mass of the settings.
    StrikeWaterForm(const SimpleMashSchedule& schedule, CurrentRecipe& recipe, const LiveSettings& live);

    // Degrees F, as now computed; nothing without dough-in water or beyond
    // the mash temperatures' bound.
    std::optional<int32_t> Strike() const { return strike_; }

    FormUpdate Open() override;
    FormUpdate Ok() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void ShowStrike(FormUpdate& update);

    const SimpleMashSchedule& schedule_;
    CurrentRecipe& recipe_;
    int32_t desiredF_ = 0;
    int32_t grainTempF_ = 0;
    float grain_ = 0.0f;  // pounds
    float water_ = 0.0f;  // quarts
    float ratio_ = 0.0f;  // quarts per pound
    float thermalMass_ = 0.0f;
    std::optional<int32_t> strike_;
};

}  // namespace kettrel
