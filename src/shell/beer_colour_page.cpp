// The beer and malt colour page: the colour formula, the unit colours are
// shown in, and the way to the colour calibration page.

#include "model/window_placement.h"
#include "platform/controls.h"
#include "shell/brewing_settings_rules.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "ui_systembeercolor.h"

namespace kettrel {

namespace {

constexpr int kFormulaButtons[] = {811, 812, 813};  // Morey, Mosher, Daniels
constexpr int kUnitButtons[] = {816, 817, 818};     // SRM, EBC new method, EBC traditional
constexpr int kCalibrationButton = 1673;
constexpr int32_t kHelpTopic = 70002;

class SystemBeerColorPage : public SettingsBasePage {
public:
    SystemBeerColorPage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks, QWidget* owner)
        : SettingsBasePage(state, prompts, hooks, owner)
    {
        Ui::SystemBeerColor().setupUi(this);
        const SettingsBlock& b = Block();
        CheckOnly(kFormulaButtons, b.colourFormula < 3 ? kFormulaButtons[b.colourFormula] : -1);
        CheckOnly(kUnitButtons, b.colourUnit < 3 ? kUnitButtons[b.colourUnit] : -1);
        for (uint8_t i = 0; i < 3; ++i) {
            OnPageClick(kFormulaButtons[i], [this, i] {
                Block().colourFormula = i;
                CheckOnly(kFormulaButtons, kFormulaButtons[i]);
            });
            OnPageClick(kUnitButtons[i], [this, i] {
                Block().colourUnit = i;
                CheckOnly(kUnitButtons, kUnitButtons[i]);
            });
        }
        OnPageClick(kCalibrationButton, [this] { RunColourCalibrationPage(state_, prompts_, this, hooks_); });
        FinishOpening(kSlotSystemBeerColor, 415, kHelpTopic);
    }

protected:
    void RestoreSnapshot() override { RestoreBeerColourFields(Block(), Snapshot()); }
    void EditChanged(int) override {}
};

}  // namespace

bool RunBeerColourPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    return RunSettingsPage<SystemBeerColorPage>(state, prompts, owner, hooks);
}

}  // namespace kettrel
