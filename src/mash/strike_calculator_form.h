#pragma once
// The stand-alone dough-in strike water temperature calculator without its
// window: grain, water, water to grain ratio and temperatures in American
// and metric units side by side, each following the others at every
// keystroke and spin step, and the strike water temperature and mash volume
// they give. It works on values of its own that last for the whole run
// (StrikeCalculatorState) and writes nothing else but the mash volume the
// mash tools share.

#include <optional>

#include "mash/mash_state.h"
#include "model/tool_form.h"

namespace kettrel {

class StrikeCalculatorForm final : public ToolForm {
public:
    struct Ctrl {
        static constexpr int ThermalMass = 706;
        static constexpr int GrainPounds = 700;
        static constexpr int GrainKilograms = 715;
        static constexpr int Water = 702;  // quarts, gallons in professional mode
        static constexpr int WaterUnitLabel = 1371;
        static constexpr int WaterLitres = 717;
        static constexpr int Ratio = 1220;  // quarts per pound
        static constexpr int RatioMetric = 1222;  // litres per kilogram
        static constexpr int TargetTempF = 701;
        static constexpr int TargetTempC = 707;
        static constexpr int GrainTempF = 704;
        static constexpr int GrainTempC = 712;
        static constexpr int StrikeTempF = 708;
        static constexpr int StrikeTempC = 714;
        static constexpr int MashGallons = 719;
        static constexpr int MashLitres = 720;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
    };
    static constexpr int32_t kHelpTopic = 2007;

    // `lastMashVolume` (US gallons) receives the mash volume at every
    // recomputation.
    StrikeCalculatorForm(StrikeCalculatorState& state, float& lastMashVolume, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Spun(int ctrl, int direction) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    // The ratio from the water and grain, then the strike temperature.
    void ComputeStrike(bool ratioGiven);
    void ComputeRatioMetric();
    void ComputeVolume();
    void ShowResults(FormUpdate& update);
    void ShowVolume(FormUpdate& update);

    StrikeCalculatorState& s_;
    float& lastMashVolume_;
};

}  // namespace kettrel
