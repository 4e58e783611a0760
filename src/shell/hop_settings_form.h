#pragma once
// The hop page of the settings without its window: the bitterness formula
// (Tinseth opens its concentration factor page), the hop storage temperature
// in the temperature unit of the block, the mash-hop and first-wort
// utilisations, the kettle size factor, the plug and pellet utilisation
// increases and the home bittering units display. The concentration factor
// page is a form of its own, which the hop page's Cancel leaves as it is.

#include <cstdint>

#include "shell/settings_form.h"

namespace kettrel {

// The windows the hop page opens, which its window runs over itself.
class HopPageWindows {
public:
    virtual ~HopPageWindows() = default;
    // The concentration factor page, modal to the hop page.
    virtual void RunTinseth() = 0;
};

class HopSettingsForm final : public SettingsForm {
public:
    struct Ctrl {
        static constexpr int Rager = 808;
        static constexpr int Garetz = 809;
        static constexpr int Tinseth = 810;
        static constexpr int Generic = 813;
        static constexpr int StorageTemp = 1094;
        static constexpr int StorageTempUnit = 1753;
        static constexpr int MashHopUtilisation = 1104;
        static constexpr int FirstWortUtilisation = 1100;
        static constexpr int KettleSizeFactor = 1088;
        static constexpr int KettleSizeNote = 1259;
        static constexpr int PlugPellet = 811;
        static constexpr int PlugIncrease = 1098;
        static constexpr int PelletIncrease = 1102;
        static constexpr int PlugPelletLabels[4] = {1480, 1481, 1482, 1483};
        static constexpr int ShowHbu = 1478;
        static constexpr int AsHbu = 1199;
        static constexpr int AsMbu = 1200;
    };
    static constexpr int32_t kHelpTopic = 60003;

    HopSettingsForm(SettingsBlock& block, const LiveSettings& live, HopPageWindows& windows);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;

protected:
    void Restore(SettingsBlock& block, const SettingsBlock& snapshot) override;
    // An increase stays a fraction from 0 to 1.
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void EnablePlugPellet(FormUpdate& update) const;
    void EnableHbu(FormUpdate& update) const;

    HopPageWindows& windows_;
};

// The concentration factor of the Tinseth formula, 0.5 to 2 (and never
// below 1 once taken). It has OK only; Escape ends it as it stands (the
// settings dialog's Cancel restores it).
class TinsethForm final : public SettingsForm {
public:
    struct Ctrl {
        static constexpr int ConcentrationFactor = 1317;
    };

    TinsethForm(SettingsBlock& block, const LiveSettings& live);

    FormUpdate Open() override;

protected:
    void Restore(SettingsBlock&, const SettingsBlock&) override {}
};

}  // namespace kettrel
