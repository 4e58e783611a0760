// The brewhouse efficiency page and its advanced page: default efficiency,
// how extract potentials and actual extract are shown, the efficiency method,
// the yield type and the final-gravity basis with its hard sucrose value.

#include <functional>
#include <utility>

#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "shell/brewing_settings_rules.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "ui_systemefficientdialog.h"
#include "ui_systemefficientdialog_adv.h"

namespace kettrel {

namespace {

// ---- the efficiency page
constexpr int kEfficiency = 1076;
constexpr int kPotentialButtons[] = {830, 831, 832, 833, 834};
constexpr int kPercentYieldButton = 834;
constexpr int kActualButtons[] = {835, 836, 837, 838, 839};
constexpr int kExtractWeightButton = 837;
constexpr int kPotentialView = 1199;
constexpr int kActualView = 1200;
constexpr int kAdvancedButton = 3;
constexpr int32_t kEfficiencyHelpTopic = 12015;

const FormField kEfficiencyLimits = NumberField(0, 0.0f, 100.0f, 1.0f, "%5.0f");

// ---- the advanced page
constexpr int kMethodOne = 1200;
constexpr int kMethodTwo = 1201;
constexpr int kYieldTypeLabel = 1581;
constexpr int kYieldButtons[] = {1579, 1580, 1585, 1586};
constexpr int kFgOnPoints = 1578;
constexpr int kFgOnMass = 1577;
constexpr int kHardSucrose = 1085;
constexpr int kHardSucroseLabel = 1568;
constexpr int kSucroseNotes[] = {1571, 1572};
constexpr int kTypicalHomebrewer = 1582;
constexpr int kTypicalProbrewer = 1583;
constexpr int kDoNotUsePotential = 1584;
constexpr int32_t kAdvancedHelpTopic = 11121;

constexpr float kSucroseMin = 1.0f;
constexpr float kSucroseMax = 50.0f;
constexpr int32_t kSucroseLength = 8;
constexpr float kSucroseStep = 0.1f;
constexpr const char* kSucroseFormat = "%0.4f";

template <std::size_t N>
int ButtonOf(const int (&buttons)[N], int32_t value)
{
    return value >= 0 && static_cast<std::size_t>(value) < N ? buttons[value] : -1;
}

class SystemEfficientAdvPage : public SettingsBasePage {
public:
    // `yieldTypeChanged` tells the efficiency page to relabel its percent
    // yield button.
    SystemEfficientAdvPage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks, QWidget* owner,
                           std::function<void()> yieldTypeChanged)
        : SettingsBasePage(state, prompts, hooks, owner), yieldTypeChanged_(std::move(yieldTypeChanged))
    {
        Ui::SystemEfficientDialogAdv().setupUi(this);
        const SettingsBlock& b = Block();
        ShowFinalGravityBasis();
        CheckOnly({kMethodOne, kMethodTwo}, ButtonOf({kMethodOne, kMethodTwo}, b.efficiencyMethodSetting));
        CheckOnly(kYieldButtons, ButtonOf(kYieldButtons, b.yieldType));
        EnableEfficiencyControls();

        OnPageClick(kMethodOne, [this] { ChooseMethod(0); });
        OnPageClick(kMethodTwo, [this] { ChooseMethod(1); });
        for (int type = 0; type < 4; ++type)
            OnPageClick(kYieldButtons[type], [this, type] { ChooseYieldType(type); });
        OnPageClick(kFgOnPoints, [this] { BaseOnPoints(); });
        OnPageClick(kFgOnMass, [this] { BaseOnMass(); });
        OnPageSpin(kHardSucrose, [this](int direction) { SpinSucrose(direction); });
        OnPageClick(kTypicalHomebrewer, [this] { Preset(EfficiencyPreset::TypicalHomebrewer); });
        OnPageClick(kTypicalProbrewer, [this] { Preset(EfficiencyPreset::TypicalProbrewer); });
        OnPageClick(kDoNotUsePotential, [this] { Preset(EfficiencyPreset::DoNotUsePotential); });
        FinishOpening(kSlotSystemEfficientDialogAdv, 415, kAdvancedHelpTopic);
    }

protected:
    void RestoreSnapshot() override { RestoreAdvancedEfficiencyFields(Block(), Snapshot()); }

    void EditChanged(int ctrlId) override
    {
        SettingsBlock& b = Block();
        if (ctrlId != kHardSucrose || b.fgByMass == 1 || b.sucroseFieldLocked == 1)
            return;
        if (ReadSgField(this, kHardSucrose, b.hardSucroseValue, kSucroseMin, kSucroseMax, kSucroseLength,
                        state_.liveSettings))
            LimitSucrose();
    }

private:
    // Method #2 greys out the yield type; with the final gravity on points
    // the sucrose value is enabled (never disabled here: "Mass" does that).
    void EnableEfficiencyControls()
    {
        const bool methodOne = Block().efficiencyMethodSetting == 0;
        EnableControl(this, kYieldTypeLabel, methodOne);
        for (const int id : kYieldButtons)
            EnableControl(this, id, methodOne);
        if (Block().fgByMass != 1) {
            EnableControl(this, kHardSucrose, true);
            EnableControl(this, kHardSucroseLabel, true);
        }
    }

    void ChooseMethod(int32_t method)
    {
        Block().efficiencyMethodSetting = method;
        CheckOnly({kMethodOne, kMethodTwo}, method == 0 ? kMethodOne : kMethodTwo);
        EnableEfficiencyControls();
    }

    void ChooseYieldType(int32_t type)
    {
        Block().yieldType = type;
        CheckOnly(kYieldButtons, kYieldButtons[type]);
        if (yieldTypeChanged_)
            yieldTypeChanged_();
    }

    void EnableSucrose(bool enabled)
    {
        for (const int id : {kHardSucrose, kHardSucroseLabel, kSucroseNotes[0], kSucroseNotes[1]})
            EnableControl(this, id, enabled);
    }

    void BaseOnPoints()
    {
        Block().fgByMass = 0;
        ShowFinalGravityBasis();
    }

    void BaseOnMass()
    {
        Block().fgByMass = 1;
        ShowFinalGravityBasis();
    }

    // Mass: the sucrose value means nothing and shows "N/A". Anything else
    // works as points (a value outside the list checks neither button).
    void ShowFinalGravityBasis()
    {
        const int32_t basis = Block().fgByMass;
        CheckOnly({kFgOnPoints, kFgOnMass}, basis == 0 ? kFgOnPoints : basis == 1 ? kFgOnMass : -1);
        if (basis == 1) {
            ShowText(kHardSucrose, "N/A");
            EnableSucrose(false);
        } else {
            EnableSucrose(true);
            ShowValue(kHardSucrose, Block().hardSucroseValue, kSucroseFormat);
        }
    }

    void SpinSucrose(int direction)
    {
        if (SpinFloatField(this, kHardSucrose, Block().hardSucroseValue, kSucroseMin, kSucroseMax, kSucroseStep,
                           kSucroseLength, direction, kSucroseFormat))
            LimitSucrose();
    }

    void LimitSucrose()
    {
        float& value = Block().hardSucroseValue;
        const float limited = value < kSucroseMin ? kSucroseMin : value > kSucroseMax ? kSucroseMax : value;
        if (limited != value) {
            value = limited;
            ShowValue(kHardSucrose, value, kSucroseFormat);
        }
    }

    void Preset(EfficiencyPreset preset)
    {
        SettingsBlock& b = Block();
        ApplyEfficiencyPreset(b, preset);
        CheckOnly({kMethodOne, kMethodTwo}, b.efficiencyMethodSetting == 0 ? kMethodOne : kMethodTwo);
        CheckOnly(kYieldButtons, ButtonOf(kYieldButtons, b.yieldType));
        BaseOnPoints();
        EnableEfficiencyControls();
        if (yieldTypeChanged_)
            yieldTypeChanged_();
    }

    std::function<void()> yieldTypeChanged_;
};

class SystemEfficientPage : public SettingsBasePage {
public:
    SystemEfficientPage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks, QWidget* owner)
        : SettingsBasePage(state, prompts, hooks, owner)
    {
        Ui::SystemEfficientDialog().setupUi(this);
        const SettingsBlock& b = Block();
        ShowValue(kEfficiency, b.defaultEfficiency, kEfficiencyLimits.format, PercentOfFraction);
        CheckOnly(kPotentialButtons, ButtonOf(kPotentialButtons, b.potentialUnit));
        CheckOnly(kActualButtons, ButtonOf(kActualButtons, b.actualExtractUnit));
        CheckOnly({kPotentialView, kActualView}, b.grainListView == 0 ? kPotentialView : kActualView);
        LabelPercentYield();
        ShowText(kExtractWeightButton, ExtractWeightLabel(b.grainUnits));

        OnPageSpin(kEfficiency, [this](int direction) {
            if (SpinValue(kEfficiency, Block().defaultEfficiency, kEfficiencyLimits, direction, PercentOfFraction,
                          FractionOfPercent))
                LimitEfficiency();
        });
        for (uint8_t unit = 0; unit < 5; ++unit) {
            OnPageClick(kPotentialButtons[unit], [this, unit] {
                ChoosePotentialUnit(Block(), unit);
                CheckOnly(kPotentialButtons, kPotentialButtons[unit]);
            });
        }
        for (int32_t unit = 0; unit < 5; ++unit) {
            OnPageClick(kActualButtons[unit], [this, unit] {
                Block().actualExtractUnit = unit;
                CheckOnly(kActualButtons, kActualButtons[unit]);
            });
        }
        OnPageClick(kPotentialView, [this] { ChooseGrainListView(0); });
        OnPageClick(kActualView, [this] { ChooseGrainListView(1); });
        OnPageClick(kAdvancedButton, [this] { OpenAdvancedPage(); });
        FinishOpening(kSlotSystemEfficientDialog, 415, kEfficiencyHelpTopic);
    }

protected:
    void RestoreSnapshot() override { RestoreEfficiencyFields(Block(), Snapshot()); }

    void EditChanged(int ctrlId) override
    {
        if (ctrlId == kEfficiency &&
            ReadValue(kEfficiency, Block().defaultEfficiency, kEfficiencyLimits, PercentOfFraction, FractionOfPercent))
            LimitEfficiency();
    }

private:
    void LimitEfficiency()
    {
        float& efficiency = Block().defaultEfficiency;
        const float limited = efficiency < 0.0f ? 0.0f : efficiency > 1.0f ? 1.0f : efficiency;
        if (limited != efficiency) {
            efficiency = limited;
            ShowValue(kEfficiency, efficiency, kEfficiencyLimits.format, PercentOfFraction);
        }
    }

    void ChooseGrainListView(int32_t view)
    {
        Block().grainListView = view;
        CheckOnly({kPotentialView, kActualView}, view == 0 ? kPotentialView : kActualView);
    }

    void LabelPercentYield() { ShowText(kPercentYieldButton, PercentYieldLabel(Block().yieldType)); }

    void OpenAdvancedPage()
    {
        SystemEfficientAdvPage advanced(state_, prompts_, hooks_, this, [this] { LabelPercentYield(); });
        RunModal(advanced);
        LabelPercentYield();
    }
};

}  // namespace

bool RunEfficiencyPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    return RunSettingsPage<SystemEfficientPage>(state, prompts, owner, hooks);
}

}  // namespace kettrel
