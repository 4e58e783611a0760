#pragma once
// The dilution calculator without its window: the gravity of a wort after
// water is added, and of two worts blended. Every volume shows in gallons
// and litres side by side, each following the other (barrels and
// hectolitres in professional mode), and every gravity with its Plato. Its
// inputs last for the whole run (DilutionState) and "Save As Default"
// keeps them for the next runs; the litres and Plato are derived from them
// at every opening.

#include <cstdint>

#include "calculators/calculator_state.h"
#include "model/tool_form.h"

namespace kettrel {

class GravityCorrector;
class PrinterChooser;
class Prompts;
struct PrintState;
struct ProgramFolders;

// The litres the window keeps beside the gallons of DilutionState.
struct DilutionLitres {
    float wort = 0.0f;
    float water = 0.0f;
    float firstWort = 0.0f;
    float secondWort = 0.0f;
};
DilutionLitres LitresOf(const DilutionState& s);

// The calculator's one-page printout; 0 when the printer dialog was
// cancelled.
int32_t PrintDilution(PrintState& print, PrinterChooser& printers, const DilutionState& s,
                      const DilutionLitres& litres, const LiveSettings& live);

class DilutionCalculatorForm final : public ToolForm {
public:
    struct Ctrl {
        // Wort diluted with water.
        static constexpr int WortGallons = 1174;
        static constexpr int WortGallonsLabel = 1409;
        static constexpr int WortLitres = 1186;
        static constexpr int WortLitresLabel = 1413;
        static constexpr int WortSg = 1397;
        static constexpr int WortPlato = 1399;
        static constexpr int WortHydroCalc = 1419;
        static constexpr int WaterGallons = 1178;
        static constexpr int WaterGallonsLabel = 1411;
        static constexpr int WaterLitres = 1188;
        static constexpr int WaterLitresLabel = 1414;
        static constexpr int TotalGallons = 1194;
        static constexpr int TotalGallonsLabel = 1422;
        static constexpr int TotalLitres = 1195;
        static constexpr int TotalLitresLabel = 1423;
        static constexpr int DilutedSg = 1180;
        static constexpr int DilutedPlato = 1181;
        // Wort diluted with wort.
        static constexpr int FirstGallons = 1176;
        static constexpr int FirstGallonsLabel = 1415;
        static constexpr int FirstLitres = 1190;
        static constexpr int FirstLitresLabel = 1417;
        static constexpr int FirstSg = 1401;
        static constexpr int FirstPlato = 1402;
        static constexpr int FirstHydroCalc = 1420;
        static constexpr int SecondGallons = 1182;
        static constexpr int SecondGallonsLabel = 1416;
        static constexpr int SecondLitres = 1192;
        static constexpr int SecondLitresLabel = 1418;
        static constexpr int SecondSg = 1405;
        static constexpr int SecondPlato = 1406;
        static constexpr int SecondHydroCalc = 1421;
        static constexpr int BlendGallons = 1196;
        static constexpr int BlendGallonsLabel = 1424;
        static constexpr int BlendLitres = 1197;
        static constexpr int BlendLitresLabel = 1425;
        static constexpr int BlendSg = 1184;
        static constexpr int BlendPlato = 1185;
        static constexpr int SaveAsDefault = 416;
        static constexpr int Print = kToolPrint;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
    };
    static constexpr int32_t kHelpTopic = 2099;

    DilutionCalculatorForm(DilutionState& state, const ProgramFolders& folders, const LiveSettings& live,
                           Prompts& prompts, GravityCorrector& hydrometer);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void ShowWaterResults(FormUpdate& update);
    void ShowBlendResults(FormUpdate& update);
    // A row's gravity corrected by the hydrometer, as if typed.
    void Correct(int sgCtrl, float& sg, FormUpdate& update);

    DilutionState& s_;
    const ProgramFolders& folders_;
    Prompts& prompts_;
    GravityCorrector& hydrometer_;
    // Derived from the inputs at opening and kept in step with them.
    DilutionLitres litres_;
    float wortPlato_ = 0.0f;
    float firstPlato_ = 0.0f;
    float secondPlato_ = 0.0f;
};

}  // namespace kettrel
