#pragma once
// The carbonation calculator without its window: how much corn sugar (or
// dry malt extract through the brewer's DME scalar) primes a beer to the
// desired level of carbon dioxide, and which gauge pressure force carbonates
// it. Volume and temperatures show in two units side by side, each following
// the other; in professional mode the volume shows in barrels and
// hectolitres. Its inputs last for the whole run (CarbonationInputs); the
// litres and Celsius figures are derived from them at every opening.

#include <cstdint>

#include "calculators/calculator_state.h"
#include "model/tool_form.h"

namespace kettrel {

class PrinterChooser;
struct PrintState;

// One computation, as stored: the amounts are corn sugar.
struct CarbonationFigures {
    float residualVolumes = 0.0f;
    float sugarGrams = 0.0f;
    float sugarOunces = 0.0f;
    float sugarPounds = 0.0f;
    float sugarKilograms = 0.0f;
    float forcePsi = 0.0f;
    float forceKilopascals = 0.0f;
};

CarbonationFigures ComputeCarbonation(const CarbonationInputs& inputs);

// The priming medium's factor on the corn sugar amounts: the DME scalar for
// dry malt extract, else 1.
float PrimingMediumFactor(const CarbonationInputs& inputs, const LiveSettings& live);

// The calculator's one-page printout of the figures the inputs give; 0 when
// the printer dialog was cancelled.
int32_t PrintCarbonationCalculator(PrintState& print, PrinterChooser& printers, const CarbonationInputs& inputs,
                                   const LiveSettings& live);

class CarbonationCalculatorForm final : public ToolForm {
public:
    struct Ctrl {
        static constexpr int BeerVolume = 3414;  // gallons, barrels in professional mode
        static constexpr int BeerVolumeLabel = 1316;
        static constexpr int BeerLitres = 3421;  // hectolitres in professional mode
        static constexpr int BeerLitresLabel = 1372;
        static constexpr int FermentationTempF = 3416;
        static constexpr int FermentationTempC = 3425;
        static constexpr int DesiredVolumes = 1106;
        static constexpr int CornSugar = 1199;
        static constexpr int Dme = 1200;
        static constexpr int Ounces = 1108;
        static constexpr int Pounds = 3423;
        static constexpr int Grams = 3418;
        static constexpr int Kilograms = 3424;
        static constexpr int ForceTempF = 3419;
        static constexpr int ForceTempC = 3430;
        static constexpr int Psi = 1109;
        static constexpr int Kilopascals = 1110;
        static constexpr int Print = kToolPrint;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
    };
    static constexpr int32_t kHelpTopic = 2009;

    CarbonationCalculatorForm(CarbonationInputs& inputs, const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void ShowResults(FormUpdate& update);

    CarbonationInputs& s_;
    // Derived from the inputs at opening and kept in step with them.
    float beerLitres_ = 0.0f;
    float fermentationTempC_ = 0.0f;
    float forceTempC_ = 0.0f;
};

}  // namespace kettrel
