#pragma once
// The water-needed windows without their windows: one water-usage record
// shown and edited in display units, with the water a brew day needs
// computed after every change (water_needed.h).
//
// Two kinds share the layout and the rules:
// - the tool edits the default record (reloaded from "WATER_USAGE.DAT" at
//   every opening) in units of its own, switched with its two unit buttons,
//   and keeps the mash water, the grain weight and the mash ratio in step;
// - the session page edits the session's record in the units of the
//   settings. Its grain, mash water, ratio and boil time follow the recipe
//   and its mash, so they are shown only; an extract recipe has no mash, so
//   its sparge and mash fields are disabled and show 0. Cancel puts back the
//   record the page opened with.
// "Save As Default" stores the record as the default after a question.
//
// The record keeps quarts per pound as its mash ratio whatever the units: in
// litres and kilograms the ratio is shown as litres per kilogram of the mash
// water and grain, and a typed one sets the mash water.

#include <cstdint>
#include <string>

#include "model/tool_form.h"
#include "model/water_usage.h"
#include "water/water_needed.h"

namespace kettrel {

class PrinterChooser;
class Prompts;
struct PrintState;

enum class WaterNeededKind : uint8_t { Tool, SessionPage };

// What the session's recompute and mash windows send the page: recompute and
// show the record again.
inline constexpr int kWaterNeededRefreshNotice = 7001;

// The printouts: the tool's worksheet in its units, and the session page's
// in the units of the settings (an extract recipe without its mash lines).
// Each computes the record first, so it prints the record's own figures.
// 0 when the printer dialog was cancelled.
int32_t PrintWaterNeeded(PrintState& print, PrinterChooser& printers, const WaterNeededParts& parts,
                         WaterUsageRecord& record, uint8_t american);
// `record` is the session's.
int32_t PrintSessionWaterNeeded(PrintState& print, PrinterChooser& printers, const WaterNeededParts& parts,
                                WaterUsageRecord& record);

// What the windows work on: the computation's parts, the two records, the
// folder of the default's file and the tool's units.
struct WaterNeededFormParts {
    WaterNeededParts compute;
    // The tool edits the default; "Save As Default" on the page overwrites it.
    WaterUsageRecord& defaultUsage;
    WaterUsageRecord& sessionUsage;
    const std::string& programFolder;
    // The tool's units (non-zero for gallons), kept for the run.
    uint8_t& toolUsFluid;
};

class WaterNeededForm final : public ToolForm, private WaterNeededWindow {
public:
    struct Ctrl {
        static constexpr int SpargeAmount = 1063;
        static constexpr int SpargeDeadspace = 1065;
        static constexpr int SpargeIntoMash = kCtrlSpargeIntoMash;
        static constexpr int GrainWeight = 2017;
        static constexpr int MashRatio = kCtrlMashRatio;
        static constexpr int MashWater = kCtrlMashWater;
        static constexpr int FromMash = kCtrlFromMash;
        static constexpr int GrainAbsorption = kCtrlGrainAbsorption;
        static constexpr int LauterLosses = 2023;
        static constexpr int TopUpWater = 2038;
        static constexpr int IntoKettle = kCtrlIntoKettle;
        static constexpr int BoilMinutes = 2026;
        static constexpr int EvaporationRate = 2027;
        static constexpr int AfterBoil = kCtrlAfterBoil;
        static constexpr int KettleDeadspace = 2030;
        static constexpr int HopbackLoss = 2032;
        static constexpr int ChillerLoss = 2034;
        static constexpr int OtherLoss = 2036;
        static constexpr int ToChillers = kCtrlToChillers;
        static constexpr int AfterCooling = kCtrlAfterCooling;
        static constexpr int TotalWater = kCtrlTotalWater;
        // The tool's unit buttons.
        static constexpr int American = 1233;
        static constexpr int Metric = 1234;
        // Labels
        static constexpr int SpargeLabel = 1232;
        static constexpr int MashWaterLabel = 1230;
        static constexpr int ToolVolumeLabel = 1231;
        static constexpr int PageVolumeLabel = 1234;
        static constexpr int TotalWaterLabel = 1225;
        static constexpr int GrainLabel = 1229;
        static constexpr int RatioLabel = 1228;
        static constexpr int EvaporationLabel = 1345;
        static constexpr int AfterCoolingLabel = 1453;
        // Empty while wort is left; else what the brewer must change.
        static constexpr int ShortfallNote = 2045;
        static constexpr int SaveAsDefault = 3;
        static constexpr int Print = kToolPrint;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
        static constexpr int Cancel = 2;
    };
    static constexpr int32_t kToolHelpTopic = 2006;
    static constexpr int32_t kPageHelpTopic = 10003;
    static constexpr const char* kSaveQuestion = "Really Overwrite the Default Water Usage Data?";

    // The session page tells `receivers` of every computation and of its
    // closing; the tool tells no one, as its figures are not the session's.
    WaterNeededForm(const WaterNeededFormParts& parts, Prompts& prompts, WaterNeededKind kind,
                    WaterNeededReceivers* receivers = nullptr);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    FormUpdate Cancel() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

    WaterNeededKind Kind() const { return kind_; }
    uint8_t American() const { return american_; }

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    bool Tool() const { return kind_ == WaterNeededKind::Tool; }
    bool GrainPath(uint8_t forceGrain) const;
    // The record's inputs into the fields.
    void ShowWaterUsage(uint8_t forceGrain, FormUpdate& update);
    void Compute(uint8_t showMashWater, uint8_t showRatio, FormUpdate& update);
    void ShowLabels(FormUpdate& update);
    void EnableByRecipe(FormUpdate& update);
    void SwitchUnits(uint8_t american, FormUpdate& update);
    void SaveAsDefault();
    // The page's closing notices; then the window ends.
    FormUpdate Close(int result);

    // WaterNeededWindow: the computation's figures into the update being
    // built.
    void ShowFloat(int32_t ctrlId, float value, const char* format) override;

    const WaterNeededFormParts parts_;
    Prompts& prompts_;
    const WaterNeededKind kind_;
    WaterNeededReceivers* receivers_;
    WaterUsageRecord& record_;
    // The tool's units live for the run; the page's are the settings'.
    uint8_t pageAmerican_ = 0;
    uint8_t& american_;
    // The mash ratio as shown: quarts per pound, or litres per kilogram.
    float ratio_ = 0.0f;
    WaterUsageRecord backup_{};
    FormUpdate* showing_ = nullptr;
};

}  // namespace kettrel
