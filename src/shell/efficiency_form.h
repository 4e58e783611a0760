#pragma once
// The brewhouse efficiency page of the settings without its window: the
// default efficiency (typed in percent, stored as a fraction), how extract
// potentials and actual extract are shown, and which the grain list shows.
// Its advanced page is a form of its own: the efficiency method, the yield
// type and the final-gravity basis with its hard sucrose value, and three
// presets.

#include <cstdint>
#include <functional>

#include "shell/settings_form.h"

namespace kettrel {

// The windows the efficiency page opens, which its window runs over itself.
class EfficiencyPageWindows {
public:
    virtual ~EfficiencyPageWindows() = default;
    // The advanced page, modal to the efficiency page.
    virtual void RunAdvanced() = 0;
};

class EfficiencyForm final : public SettingsForm {
public:
    struct Ctrl {
        static constexpr int Efficiency = 1076;
        // By SettingsBlock.potentialUnit and actualExtractUnit.
        static constexpr int PotentialButtons[5] = {830, 831, 832, 833, 834};
        static constexpr int ActualButtons[5] = {835, 836, 837, 838, 839};
        static constexpr int PercentYield = 834;
        static constexpr int ExtractWeight = 837;
        static constexpr int PotentialView = 1199;
        static constexpr int ActualView = 1200;
        static constexpr int Advanced = 3;
    };
    static constexpr int32_t kHelpTopic = 12015;

    EfficiencyForm(SettingsBlock& block, const LiveSettings& live, EfficiencyPageWindows& windows);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;

protected:
    void Restore(SettingsBlock& block, const SettingsBlock& snapshot) override;

private:
    EfficiencyPageWindows& windows_;
};

class AdvancedEfficiencyForm final : public SettingsForm {
public:
    struct Ctrl {
        static constexpr int MethodOne = 1200;
        static constexpr int MethodTwo = 1201;
        static constexpr int YieldTypeLabel = 1581;
        // By SettingsBlock.yieldType.
        static constexpr int YieldButtons[4] = {1579, 1580, 1585, 1586};
        static constexpr int FgOnPoints = 1578;
        static constexpr int FgOnMass = 1577;
        static constexpr int HardSucrose = 1085;
        static constexpr int HardSucroseLabel = 1568;
        static constexpr int SucroseNotes[2] = {1571, 1572};
        static constexpr int TypicalHomebrewer = 1582;
        static constexpr int TypicalProbrewer = 1583;
        static constexpr int DoNotUsePotential = 1584;
    };
    static constexpr int32_t kHelpTopic = 11121;

    // `yieldTypeChanged` tells the efficiency page to relabel its percent
    // yield button.
    AdvancedEfficiencyForm(SettingsBlock& block, const LiveSettings& live, std::function<void()> yieldTypeChanged);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;

protected:
    void Restore(SettingsBlock& block, const SettingsBlock& snapshot) override;
    // A locked sucrose value, or one on the mass basis, ignores typing.
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void EnableEfficiencyControls(FormUpdate& update) const;
    void ShowFinalGravityBasis(FormUpdate& update);
    void ShowMethodAndYield(FormUpdate& update) const;

    std::function<void()> yieldTypeChanged_;
};

}  // namespace kettrel
