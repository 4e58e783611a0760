#pragma once
// The "% Alcohol Calculator" without its window: the original and final
// gravity, each as SG and as degrees Plato following each other, and the
// alcohol, attenuation and residual extract they give, recomputed at every
// value taken. Its values last for the run (AlcoholCalculatorState).

#include <functional>

#include "calculators/alcohol_calculator.h"
#include "model/tool_form.h"

namespace kettrel {

class AlcoholCalculatorForm final : public ToolForm {
public:
    struct Ctrl {
        static constexpr int OriginalSg = 1168;
        static constexpr int OriginalPlato = 1170;
        static constexpr int FinalSg = 1135;
        static constexpr int FinalPlato = 1142;
        static constexpr int ByWeight = 1172;
        static constexpr int ByVolume = 1173;
        static constexpr int ApparentDegree = 1174;
        static constexpr int RealDegree = 1175;
        static constexpr int ResidualSg = 1177;
        static constexpr int ResidualPlato = 1178;
        static constexpr int Refractometer = 416;
        static constexpr int Print = kToolPrint;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
    };
    static constexpr int32_t kHelpTopic = 2011;

    // `openRefractometer` opens (or brings forward) the refractometer's
    // alcohol calculator.
    AlcoholCalculatorForm(AlcoholCalculatorState& state, const LiveSettings& live,
                          std::function<void()> openRefractometer);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void ShowResults(FormUpdate& update);

    AlcoholCalculatorState& s_;
    std::function<void()> openRefractometer_;
};

}  // namespace kettrel
