#pragma once
// The boil-off calculator without its window: the volume and gravity of a
// wort after the boil, with the amount evaporated taken from a measured
// evaporation rate (percent or volume per hour) or typed freely, and the
// evaporation rate of a measured boil. Volumes show in gallons and litres
// (barrels and hectolitres in professional mode). Its inputs last for the
// whole run (BoilOffState) and "Save As Default" keeps them for the next
// runs; the litres, Plato and rates are derived from them at every opening.

#include <cstdint>

#include "calculators/calculator_state.h"
#include "model/tool_form.h"

namespace kettrel {

class GravityCorrector;
class PrinterChooser;
class Prompts;
struct PrintState;
struct ProgramFolders;

struct BoilOffRate {
    float percentPerHour = 0.0f;
    float gallonsPerHour = 0.0f;
};
// The rate of a boil from `startGallons` to `finalGallons` in `minutes`; a
// negative rate, or none at all (no start volume), is 0.
BoilOffRate BoilOffRates(float startGallons, float finalGallons, int32_t minutes);

// The figures of the boil the inputs give.
struct BoilOffFigures {
    BoilOffRate rate;
    float evaporatedGallons = 0.0f;
    float evaporatedLitres = 0.0f;
    float gallonsAfter = 0.0f;
    float litresAfter = 0.0f;
    float sgAfter = 0.0f;
};
// `wortLitres` and `evaporatedLitres` are the litres the window keeps; the
// latter counts only for the free-form amount.
BoilOffFigures ComputeBoilOff(const BoilOffState& s, float wortLitres, float evaporatedLitres);

// The calculator's one-page printout; 0 when the printer dialog was
// cancelled.
int32_t PrintBoilOff(PrintState& print, PrinterChooser& printers, const BoilOffState& s, float wortLitres,
                     float evaporatedLitres, const LiveSettings& live);

class BoilOffCalculatorForm final : public ToolForm {
public:
    struct Ctrl {
        static constexpr int ByPercent = 1200;  // method 1
        static constexpr int ByVolume = 1201;   // method 0
        static constexpr int FreeForm = 1202;   // method 2
        static constexpr int WortGallons = 1174;
        static constexpr int WortGallonsLabel = 1409;
        static constexpr int WortLitres = 1186;
        static constexpr int WortLitresLabel = 1413;
        static constexpr int WortSg = 1397;
        static constexpr int WortPlato = 1399;
        static constexpr int HydroCalc = 1419;
        static constexpr int EvaporatedGallons = 1178;
        static constexpr int EvaporatedGallonsLabel = 1411;
        static constexpr int EvaporatedLitres = 1188;
        static constexpr int EvaporatedLitresLabel = 1414;
        static constexpr int BoilMinutes = 1190;
        static constexpr int BoilMinutesLabel = 1415;
        static constexpr int GallonsAfter = 1194;
        static constexpr int GallonsAfterLabel = 1422;
        static constexpr int LitresAfter = 1195;
        static constexpr int LitresAfterLabel = 1423;
        static constexpr int SgAfter = 1180;
        static constexpr int PlatoAfter = 1181;
        static constexpr int StartGallons = 1433;
        static constexpr int StartGallonsLabel = 1421;
        static constexpr int StartLitres = 1199;
        static constexpr int StartLitresLabel = 1420;
        static constexpr int RateMinutes = 1434;
        static constexpr int FinalGallons = 1192;
        static constexpr int FinalGallonsLabel = 1425;
        static constexpr int FinalLitres = 1185;
        static constexpr int FinalLitresLabel = 1424;
        static constexpr int PercentPerHour = 1182;
        static constexpr int GallonsPerHour = 1183;
        static constexpr int GallonsPerHourLabel = 1427;
        static constexpr int LitresPerHour = 1184;
        static constexpr int LitresPerHourLabel = 1426;
        static constexpr int SaveAsDefault = 416;
        static constexpr int Print = kToolPrint;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
    };
    static constexpr int32_t kHelpTopic = 2095;

    BoilOffCalculatorForm(BoilOffState& state, const ProgramFolders& folders, const LiveSettings& live,
                          Prompts& prompts, GravityCorrector& hydrometer);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    // The amount evaporated by the method, then what follows it.
    void UpdateResults(FormUpdate& update);
    // The volume and gravity after the boil of the amount evaporated.
    void ShowAfterBoil(FormUpdate& update);
    void ShowRates(FormUpdate& update);
    void EnableByMethod(FormUpdate& update);

    BoilOffState& s_;
    const ProgramFolders& folders_;
    Prompts& prompts_;
    GravityCorrector& hydrometer_;
    // Derived from the inputs at opening and kept in step with them.
    float wortLitres_ = 0.0f;
    float wortPlato_ = 0.0f;
    float evaporatedLitres_ = 0.0f;
    float startLitres_ = 0.0f;
    float finalLitres_ = 0.0f;
};

}  // namespace kettrel
