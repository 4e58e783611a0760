#pragma once
// The units conversion calculator without its window: typing into any field
// of a group (US fluid, Imperial fluid, weight, temperature, gravity,
// pressure) rewrites every other field of that group, the one typed in
// keeping its text. Reset puts the fluids and weights to 0, the temperature
// to 60 F and the pressure to 1 psi; the gravity stays. The values are the
// run's (UnitsCalculatorState), so reopening shows the last ones.

#include "calculators/units_calculator.h"
#include "model/tool_form.h"

namespace kettrel {

class UnitsCalculatorForm final : public ToolForm {
public:
    struct Ctrl {
        // "Fluids, US Measure"
        static constexpr int UsOunces = 838;
        static constexpr int UsCups = 837;
        static constexpr int UsPints = 836;
        static constexpr int UsQuarts = 835;
        static constexpr int UsGallons = 834;
        static constexpr int UsBarrels = 843;
        static constexpr int UsMillilitres = 833;
        static constexpr int UsLitres = 832;
        static constexpr int UsHectolitres = 847;
        // "Fluids, Imperial Measure"
        static constexpr int ImperialOunces = 824;
        static constexpr int ImperialPints = 823;
        static constexpr int ImperialGallons = 822;
        static constexpr int ImperialUsOunces = 821;
        static constexpr int ImperialUsGallons = 820;
        static constexpr int ImperialBarrels = 844;
        static constexpr int ImperialMillilitres = 819;
        static constexpr int ImperialLitres = 818;
        static constexpr int ImperialHectolitres = 848;
        // "Weight Measurements"
        static constexpr int Ounces = 810;
        static constexpr int Pounds = 809;
        static constexpr int Kilograms = 808;
        static constexpr int Grams = 803;
        static constexpr int Grains = 805;
        // "Temperature"
        static constexpr int Fahrenheit = 840;
        static constexpr int Celsius = 841;
        static constexpr int Kelvin = 851;
        static constexpr int Reaumur = 853;
        static constexpr int Rankine = 863;
        // "Gravity"
        static constexpr int Sg = 855;
        static constexpr int Plato = 856;
        // "Pressure"
        static constexpr int Psi = 857;
        static constexpr int Kpa = 858;

        static constexpr int Reset = 807;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
    };
    static constexpr int32_t kHelpTopic = 2000;

    UnitsCalculatorForm(UnitsCalculatorState& state, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    // Every field of a group but `except` (0: all of them).
    void ShowUsFluidFields(FormUpdate& update, int except = 0);
    void ShowImperialFluidFields(FormUpdate& update, int except = 0);
    void ShowWeightFields(FormUpdate& update, int except = 0);
    void ShowTemperatureFields(FormUpdate& update, int except = 0);
    void ShowSg(FormUpdate& update);
    void ShowPlato(FormUpdate& update);
    // Both pressures, rounded, as at opening and Reset.
    void ShowPressures(FormUpdate& update);

    UnitsCalculatorState& s_;
};

}  // namespace kettrel
