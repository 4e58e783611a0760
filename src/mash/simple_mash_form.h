#pragma once
// The simple mash window without its window: the mash type, the temperature
// and minutes of each rest, the dough-in water in quarts, in the fluid unit
// and as a water-to-grain ratio (each follows the others), the total mash
// volume, and for a brewing session the dough-in rest, the heat type with the
// infusion spikes, the runnings gravity and the wort pH.
//
// One form serves the recipe's window and the session's; the document it is
// made for (SimpleMashDocument::owner) tells them apart. The window edits
// the working copy of the schedule; OK ends it with
// 1, and the owner then copies the working copy into the recipe's record.
// Cancel, Escape and the close box end it with 0: the rests go back to the
// record's, the water, ratio and the session's values to those at opening,
// and the spikes and mash volume are recomputed from what is kept.

#include <cstdint>
#include <optional>

#include "mash/mash_chart_form.h"
#include "mash/mash_state.h"
#include "model/form.h"
#include "model/mash_records.h"

namespace kettrel {

struct CurrentRecipe;

// What the window edits besides the working copy in `mash`.
struct SimpleMashDocument {
    CurrentRecipe& recipe;
    MashState& mash;
    SimpleMashInfusionSpikes& spikes;
    // The session's runnings gravity (SG) and wort pH; only the session's
    // window shows them.
    float& runningsStoppedAt;
    float& wortPh;
    // Whose mash it is: the recipe's, or the session's, whose water figures
    // follow every recalculation.
    MashOwner& owner;
};

// What the window asks of the program.
class SimpleMashPorts {
public:
    // The dough-in strike water calculator, modal over the window: the
    // strike temperature (degrees F), or nothing.
    virtual std::optional<int32_t> RunStrikeWaterCalculator() = 0;
    // The mash chart window of the working copy: a new one, or the open one
    // brought forward.
    virtual void OpenChart() = 0;
    virtual void ShowChart() = 0;
    // The session's Hydro Calc: the runnings gravity corrected for its
    // temperature, or nothing when cancelled.
    virtual std::optional<float> CorrectRunningsGravity(float runningsSg) = 0;
    // The session's refractometer reading of the runnings gravity, which
    // writes the session's runnings gravity itself: true after OK. Where
    // there is none the button is disabled.
    virtual bool RunningsRefractometerAvailable() const { return false; }
    virtual bool ReadRunningsByRefractometer() { return false; }

protected:
    ~SimpleMashPorts() = default;
};

class SimpleMashForm final : public Form {
public:
    // The window's caption, as the recipe's page and as the session's.
    static constexpr const char* kRecipeTitle = "Recipe Formulation - Simple Mash Schedule";
    static constexpr const char* kSessionTitle = "Brewing Session - Simple Mash Schedule and Infusion Specifics";
    struct Ctrl {
        static constexpr int SingleStep = 1002;
        static constexpr int MultiStep = 1003;
        static constexpr int Decoction = 1004;  // hidden: types 4 come only from files
        static constexpr int AcidTemp = 1008;
        static constexpr int ProteinTemp = 1010;
        static constexpr int IntermediateTemp = 1012;
        static constexpr int SaccharificationTemp = 1014;
        static constexpr int MashOutTemp = 1016;
        static constexpr int AcidMinutes = 4025;
        static constexpr int ProteinMinutes = 4021;
        static constexpr int IntermediateMinutes = 4023;
        static constexpr int SaccharificationMinutes = 4026;
        static constexpr int MashOutMinutes = 4027;
        static constexpr int SpargeTemp = 4020;
        static constexpr int SpargeMinutes = 4034;
        static constexpr int AcidLabel = 1322;
        static constexpr int ProteinLabel = 1323;
        static constexpr int IntermediateLabel = 1324;
        static constexpr int GrainWeight = 709;
        static constexpr int GrainLabel = 1272;
        static constexpr int Water = 1006;  // quarts in every unit mode
        static constexpr int WaterShown = 1070;  // the fluid display unit
        static constexpr int Ratio = 1020;
        static constexpr int MashVolume = 720;
        static constexpr int MashVolumeLabel = 1276;
        static constexpr int TemperatureLabel = 1260;
        static constexpr int TemperatureUnitLabel = 1271;
        static constexpr int RecipeWaterLabel = 1261;
        static constexpr int RecipeRatioLabel = 1263;
        static constexpr int Revert = 1191;
        static constexpr int RecipeGraph = 418;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
        // The session's window only
        static constexpr int Direct = 1023;
        static constexpr int Infusion = 1024;
        static constexpr int DoughInTemp = 1018;
        static constexpr int DoughInMinutes = 4024;
        static constexpr int Runnings = 1054;
        static constexpr int RunningsPlato = 1055;
        static constexpr int WortPh = 1056;
        static constexpr int SpikeTemp1 = 4037;  // to 4040
        static constexpr int SpikeAmount1 = 4049;
        static constexpr int SpikeAmount2 = 4050;
        static constexpr int SpikeAmount3 = 4052;
        static constexpr int SpikeAmount4 = 4051;
        static constexpr int AddedWater = 4055;
        static constexpr int AddedGallons = 4056;
        static constexpr int AddedWaterLabel = 1325;
        static constexpr int AddedGallonsLabel = 1264;
        static constexpr int SessionWaterLabel = 1266;
        static constexpr int SessionRatioLabel = 1265;
        static constexpr int SpikeAmountLabel = 1267;
        static constexpr int CalcDoughIn = 1005;
        static constexpr int HydroCalc = 3;
        static constexpr int Refractometer = 4;
        static constexpr int SessionGraph = 416;
    };
    // The recipe window's notice after the grain changed: the mash water
    // followed the grain.
    static constexpr int kMashRecalculatedNotice = 7002;
    // The chart window closed (MashChartForm::kChartClosedNotice).
    static constexpr int kChartClosedNotice = 12002;
    static constexpr int32_t kRecipeHelpTopic = 9003;
    static constexpr int32_t kSessionHelpTopic = 10006;

    // `revertAvailable`: "Revert To Complex Schedule" works (the owner has a
    // step mash window to open). `printout` prints the working copy.
    SimpleMashForm(const SimpleMashDocument& document, const LiveSettings& live, SimpleMashPorts& ports,
                   bool revertAvailable, FormPrintout printout = {});

    bool ForSession() const { return session_; }
    // Quarts and pounds the window works with.
    float WaterQuarts() const { return water_; }
    float GrainPounds() const { return grain_; }

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // Revert To Complex Schedule replaces the window by the step mash editor.
    bool EndsWindow(int ctrl) const override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    // What Cancel gives back.
    struct Kept {
        float runningsStoppedAt = 0.0f;
        float runningsPlato = 0.0f;
        SimpleMashInfusionSpikes spikes{};
        float wortPh = 0.0f;
        float water = 0.0f;
        float grain = 0.0f;
        float ratio = 0.0f;
        float doughInWater = 0.0f;
    };

    void ShowLabels(FormUpdate& update);
    void ShowRatio(FormUpdate& update);
    // The dough-in water became `quarts`: the gallons, the recipe's water
    // and, unless the ratio led, the ratio follow.
    void SetWater(float quarts);
    void WaterChanged(int ctrl, FormUpdate& update);
    void RatioChanged(FormUpdate& update);
    void GrainChanged(FormUpdate& update);
    void Recompute(FormUpdate& update);
    void EnableRestControls(FormUpdate& update);
    void EnableSpikeControls(FormUpdate& update);
    FormUpdate Close(int result);

    CurrentRecipe& recipe_;
    MashState& mash_;
    MashOwner& owner_;
    SimpleMashInfusionSpikes& spikes_;
    float& runnings_;
    float& wortPh_;
    SimpleMashPorts& ports_;
    const bool session_;
    const bool revertAvailable_;
    // The page's printout of what it shows; none: Print stays disabled.
    FormPrintout printout_;
    float water_ = 0.0f;    // quarts
    float gallons_ = 0.0f;  // water_ / 4
    float grain_ = 0.0f;    // pounds
    float ratioShown_ = 0.0f;
    float runningsPlato_ = 0.0f;
    bool optionalRests_ = false;
    MashChartOpenFlag chart_;
    Kept kept_;
};

}  // namespace kettrel
