#pragma once
// The IBU calculator without its window: for the hop picked in the hop pick,
// the bitterness a weight gives in a wort, or the weight a bitterness needs,
// by the IBU formula of the settings, with the factors the formula used.
// It is a modal dialog over the hop pick, opened once for each hop picked.
//
// Its inputs live for the run (IbuCalculatorState): every opening sets the
// weight, the two volumes, the hop's form and the saved formula afresh; the
// gravity, boil time, bitterness and the four flags carry over. "Calculation
// Type" changes the program's formula setting while the calculator is open
// (the recipe figures follow it only once it closes); closing in any way puts
// the setting back as it was at opening.
//
// The hop is the hop entry of the main window's hop tools: its alpha is the
// start alpha (editable here), its alpha used the adjusted alpha the
// formulas take.

#include <cstdint>

#include "model/bitterness.h"
#include "model/current_recipe.h"
#include "model/tool_form.h"

namespace kettrel {

class PrinterChooser;
struct PrintState;

// What the calculator asks of its window.
class IbuCalculatorPorts {
public:
    // The formula choice dialog over the calculator: true on OK, with the
    // formula setting holding the choice; false on Cancel, with the setting
    // as it was.
    virtual bool ChooseFormula() = 0;
    // The hop ageing dialog over the calculator on `entry`: true on OK with
    // the entry holding the dialog's values (its alpha used the alpha left);
    // false with the entry untouched.
    virtual bool FigureTimeLoss(RecipeHopEntry& entry) = 0;

protected:
    ~IbuCalculatorPorts() = default;
};

// The calculator's one-page printout; 0 when the printer dialog was
// cancelled. The formula named is the setting's, the one the figures used.
int32_t PrintIbuCalculator(PrintState& print, PrinterChooser& printers, const IbuCalculatorState& state,
                           const IbuWorkFactors& factors, const RecipeHopEntry& hop, const LiveSettings& live);

class IbuCalculatorForm final : public ToolForm {
public:
    struct Ctrl {
        static constexpr int Name = 3419;
        static constexpr int StartAlpha = 3418;
        static constexpr int AdjustedAlpha = 3416;
        static constexpr int FigureTimeLoss = 3400;
        static constexpr int CalculationType = 8010;
        static constexpr int Weight = 3415;  // ounces, pounds in professional mode
        static constexpr int WeightLabel = 1368;
        static constexpr int Grams = 3424;  // kilograms in professional mode
        static constexpr int GramsLabel = 1369;
        static constexpr int Ibu = 3423;
        static constexpr int Hbu = 3427;  // with the show-HBU setting only
        static constexpr int Mbu = 3428;
        static constexpr int WortBoiled = 3413;
        static constexpr int WortUnit = 1370;
        static constexpr int BatchSize = 3411;
        static constexpr int BatchUnit = 1371;
        static constexpr int WortSg = 3409;
        static constexpr int WortSgLabel = 1327;
        static constexpr int BoilMinutes = 3405;
        static constexpr int Concentration = 3403;
        static constexpr int ConcentrationLabel = 1329;
        static constexpr int GravityFactor = 3402;
        static constexpr int Utilisation = 3420;
        static constexpr int Whole = 1199;
        static constexpr int Plug = 1200;
        static constexpr int Pellet = 1201;
        static constexpr int HopBag = 3422;
        static constexpr int BeerFiltered = 3421;
        static constexpr int MashHop = 1443;  // with the show-HBU setting only
        static constexpr int FirstWortHop = 1442;
        static constexpr int Print = kToolPrint;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
    };
    static constexpr int32_t kHelpTopic = 2003;
    static constexpr const char* kTitle = "Hop IBU Calculator";

    // `live` is the program's: the formula setting changes while the
    // calculator is open.
    IbuCalculatorForm(RecipeHopEntry& hop, IbuCalculatorState& state, IbuWorkFactors& factors, LiveSettings& live,
                      IbuCalculatorPorts& ports);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    bool ShowsHbu() const { return settings_.showHbu != 0; }
    void ComputeIbu();
    void ShowFactorFields(FormUpdate& update);
    // The factors and, with the show-HBU setting, the HBU and MBU of the
    // weight at the adjusted alpha.
    void ShowFactors(FormUpdate& update);
    // The bitterness of the weight, its factors and the IBU shown.
    void Recompute(FormUpdate& update);
    void ShowAlphas(FormUpdate& update);
    void ShowWeights(FormUpdate& update);
    void ShowFormulaFrame(FormUpdate& update);
    // Closing in any way: the weight is dropped and the formula put back.
    void Close();

    RecipeHopEntry& hop_;
    IbuCalculatorState& s_;
    IbuWorkFactors& factors_;
    LiveSettings& settings_;
    IbuCalculatorPorts& ports_;
    int32_t boilMinutes_ = 0;
};

// The formula choice ("Type of Hop IBU Calculation Used"): a choice takes
// effect in the program's formula setting at once; OK keeps it, Cancel puts
// back the setting it found.
class IbuFormulaForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Rager = 808;
        static constexpr int Garetz = 809;
        static constexpr int Tinseth = 810;
        static constexpr int Generic = 811;
        static constexpr int Help = 415;
        static constexpr int Ok = 1;
        static constexpr int Cancel = 2;
        static constexpr int OkCommand = 999;
    };
    static constexpr int32_t kHelpTopic = 70081;
    static constexpr const char* kTitle = "Type of Hop IBU Calculation Used";

    explicit IbuFormulaForm(LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    bool EndsWindow(int ctrl) const override;
    FormUpdate Cancel() override;

private:
    LiveSettings& settings_;
    uint8_t saved_ = 0;
};

}  // namespace kettrel
