#pragma once
// The water profile tool ("Water Profile Calculator") without its window:
// a target water and the brewer's own water picked from the water profile
// database, an ion-free dilution of the own water and six brewing salts in
// grams per US gallon. Every entry shows at once the ions each salt adds, the
// totals, the diluted own water and the difference to the target; "Calc"
// estimates the pH from the totals' bicarbonate. The whole work is saved and
// loaded as a water work file (*.wtr); a changed work asks to be saved before
// a load and before the window closes, and Cancel there keeps the window
// open (and the program running, when it was shutting down).
//
// The work lives in the program state for the run (WaterWorkState); opening
// the window starts a fresh one. The picks and the chart window are the
// window's (WaterChemistryPorts); the file dialogs and questions go through
// the prompts.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "mash/mash_chart_form.h"
#include "model/tool_form.h"
#include "model/window_file.h"
#include "water/water_work.h"

namespace kettrel {

class PrinterChooser;
class Prompts;
struct PrintState;
struct ProgramFolders;

// The messages of a water work file that could not be saved or read; the
// second answers true when it was read.
void ReportWaterWorkNotSaved(Prompts& prompts, const std::string& path);
bool ReportWaterWorkRead(Prompts& prompts, WaterWorkRead read);

// A water work file written by `write` to the file chosen in the save
// dialog, for a window whose own file is `own` (the replace question says
// when that one has changed since; `own` then names the file written). The
// path written, or nothing, with the brewer told why when it failed.
std::optional<std::string> SaveWaterWorkFile(ProgramFolders& folders, Prompts& prompts,
                                             const std::string& suggestedName, WindowFile& own,
                                             const std::function<FileSave(const std::string& path,
                                                                          const FileVersion* expected,
                                                                          FileVersion* written)>& write);

// What the tool and the session's page need of their windows.
class WaterChemistryPorts {
public:
    // The water profile pick over the window; true with the chosen water.
    virtual bool PickWater(WaterProfileRecord& picked) = 0;
    // The chart window: a new one, or the open one brought forward.
    virtual void OpenChart() = 0;
    virtual void ShowChart() = 0;
    // The salt totals window, modal over the window.
    virtual void OpenTotals() = 0;

protected:
    ~WaterChemistryPorts() = default;
};

// What the tool and the session's page share: the salts and their ions, the
// waters and the dilution, the pH, the chart and the totals window.
class WaterChemistryFormBase : public ToolForm {
public:
    struct Ctrl {
        static constexpr int PickOwn = 1800;
        static constexpr int Name = 1802;
        static constexpr int Dilution = 1822;
        static constexpr int Gypsum = 1815;
        static constexpr int Epsom = 1813;
        static constexpr int Canning = 1811;
        static constexpr int CalciumChloride = 1807;
        static constexpr int Chalk = 1818;
        static constexpr int Ph = 1135;
        static constexpr int Calc = 1503;
        static constexpr int Totals = 1801;
        static constexpr int Load = 1804;
        static constexpr int Reset = 1803;
        static constexpr int Graph = 1819;
        static constexpr int Print = 414;
        static constexpr int Ok = 10060;
        // The chart window closed.
        static constexpr int ChartClosedNotice = 11004;
    };
    // The rows of six ions: Ca, Mg, Na, SO4, Cl, HCO3.
    using IonRow = std::array<int, 6>;
    static constexpr IonRow kTargetRow = {1073, 1074, 1075, 1076, 1077, 1078};
    static constexpr IonRow kOwnRow = {1079, 1080, 1081, 1099, 1083, 1101};
    static constexpr IonRow kDifferenceRow = {1085, 1086, 1087, 1105, 1089, 1107};
    static constexpr IonRow kTotalsRow = {1108, 1109, 1110, 1111, 1112, 1113};
    // Each salt's slot, its field and the two ions it shows.
    struct SaltControls {
        int slot;
        int field;
        int firstIon;
        int secondIon;
    };
    // The salts with the baking soda field given.
    static constexpr std::array<SaltControls, 6> SaltsWith(int bakingSodaField)
    {
        return {{
            {kSaltGypsum, Ctrl::Gypsum, 1114, 1115},
            {kSaltEpsom, Ctrl::Epsom, 1116, 1117},
            {kSaltCanning, Ctrl::Canning, 1118, 1119},
            {kSaltBakingSoda, bakingSodaField, 1123, 1124},
            {kSaltCalciumChloride, Ctrl::CalciumChloride, 1120, 1121},
            {kSaltChalk, Ctrl::Chalk, 1125, 1122},
        }};
    }

    FormUpdate Clicked(int ctrl) override;

protected:
    WaterChemistryFormBase(WaterChemistry& work, const std::array<SaltControls, 6>& salts, WaterChemistryPorts& ports,
                           const LiveSettings& live, int32_t helpTopic);
    WaterChemistryFormBase(WaterChemistry& work, const std::array<SaltControls, 6>& salts, WaterChemistryPorts& ports,
                           const LiveSettings& live, const Frame& frame);

    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

    // A water picked into the target or the own water, the difference
    // following; false when the pick was cancelled.
    bool Pick(WaterProfileRecord& water, FormUpdate& update);
    // Every salt's ions and the sums from the amounts, then everything shown.
    void Refresh(FormUpdate& update);
    // The target, the diluted own water, the difference and the target's name.
    void ShowWaters(FormUpdate& update);
    void ShowRow(const IonRow& row, const WaterProfileRecord& water, FormUpdate& update);
    // The chart window is no longer open.
    void ChartClosed() { chart_.Closed(); }

    WaterChemistry& work_;

private:
    void AddFields();
    const SaltControls* SaltOf(int ctrl) const;
    void ShowOwnRow(FormUpdate& update);
    void ShowSalt(const SaltControls& salt, FormUpdate& update);

    const std::array<SaltControls, 6>& salts_;
    WaterChemistryPorts& ports_;
    MashChartOpenFlag chart_;
};

class WaterChemistryForm final : public WaterChemistryFormBase {
public:
    struct Ctrl : WaterChemistryFormBase::Ctrl {
        static constexpr int PickTarget = 1816;
        static constexpr int BakingSoda = 1809;
        static constexpr int Save = 1808;
    };
    static constexpr std::array<SaltControls, 6> kSalts = SaltsWith(Ctrl::BakingSoda);
    static constexpr int32_t kHelpTopic = 2004;
    static constexpr const char* kSaveQuestion =
        "The current water profile has been modified!\nDo you want to save the changes?";

    WaterChemistryForm(WaterWorkState& state, ProgramFolders& folders, Prompts& prompts, WaterChemistryPorts& ports,
                       const LiveSettings& live);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    FormUpdate Ok() override;
    // Escape, the close box and the program's shutdown.
    FormUpdate Cancel() override;
    // The regional matching printout.
    void Print(PrintState& print, PrinterChooser& printers) override;

private:
    // A fresh work, shown, and the snapshot of it.
    FormUpdate Start();
    FormUpdate Load();
    // The save dialog and the file; false when nothing was saved.
    bool SaveToFile();
    // The save question of a changed work; false when the user cancelled it
    // or the save it asked for did not happen.
    bool SaveChangesFirst();
    FormUpdate Close(int result);

    WaterWorkState& s_;
    ProgramFolders& folders_;
    Prompts& prompts_;
    // The file this window loaded or last saved.
    WindowFile file_;
};

}  // namespace kettrel
