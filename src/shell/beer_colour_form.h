#pragma once
// The beer and malt colour page of the settings without its window: the
// colour formula, the unit colours are shown in, and the way to the colour
// calibration page. The calibration page is a form of its own: red, green
// and blue offsets added to every swatch colour, and the transparency with
// which swatches are laid over white (one global alpha, or each table
// entry's alpha shifted by a global adjustment), with six sample swatches
// that show the result at once.

#include <cstdint>
#include <string>

#include "shell/settings_form.h"

namespace kettrel {

struct ColorTable;
class Prompts;

// The windows the beer colour page opens, which its window runs over itself.
class BeerColourPageWindows {
public:
    virtual ~BeerColourPageWindows() = default;
    // The colour calibration page, modal to the beer colour page.
    virtual void RunCalibration() = 0;
};

class BeerColourForm final : public SettingsForm {
public:
    struct Ctrl {
        static constexpr int Morey = 811;
        static constexpr int Mosher = 812;
        static constexpr int Daniels = 813;
        static constexpr int Srm = 816;
        static constexpr int EbcNew = 817;
        static constexpr int EbcTraditional = 818;
        static constexpr int Calibration = 1673;
    };
    static constexpr int32_t kHelpTopic = 70002;

    BeerColourForm(SettingsBlock& block, const LiveSettings& live, BeerColourPageWindows& windows);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;

protected:
    void Restore(SettingsBlock& block, const SettingsBlock& snapshot) override;

private:
    BeerColourPageWindows& windows_;
};

// The parts of the program state the calibration page works on.
struct ColourCalibrationParts {
    SettingsBlock& block;
    // Its colour unit stands for the page's while the colour utility runs.
    LiveSettings& live;
    // The table the swatches show; Cancel reloads it from the colour file
    // in the program folder.
    ColorTable& colorTable;
    const std::string& programFolder;
};

// What the calibration page shows and opens besides its controls' texts.
class CalibrationWindow {
public:
    virtual ~CalibrationWindow() = default;
    // A sample swatch takes a colour word 0x00BBGGRR.
    virtual void ShowSwatch(int ctrl, uint32_t colour) = 0;
    // The colour spectrum utility, modal to the page; true when it ended
    // with OK.
    virtual bool RunColourUtility() = 0;
};

class ColourCalibrationForm final : public SettingsForm {
public:
    struct Ctrl {
        static constexpr int UnitGroup = 1684;
        static constexpr int RedOffset = 1666;
        static constexpr int GreenOffset = 1668;
        static constexpr int BlueOffset = 1670;
        static constexpr int UseGlobalAlpha = 1693;
        static constexpr int UseEntryAlpha = 1694;
        static constexpr int GlobalAlpha = 1678;
        static constexpr int Adjustment = 1685;
        static constexpr int GlobalAlphaControls[3] = {GlobalAlpha, 1695, 1697};
        static constexpr int AdjustmentControls[3] = {Adjustment, 1696, 1698};
        // The sample swatches and their colour values, 2 to 30 SRM.
        static constexpr int Swatches[6] = {1672, 1673, 1674, 1675, 1676, 1686};
        static constexpr int SwatchValues[6] = {1679, 1680, 1681, 1682, 1683, 1689};
        static constexpr int ColourUtility = 1766;
        static constexpr int Help = 1677;
    };
    static constexpr int32_t kHelpTopic = 70000;

    ColourCalibrationForm(const ColourCalibrationParts& parts, Prompts& prompts, CalibrationWindow& window);

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    // The transparency choice and the packed alpha into the block.
    FormUpdate Ok() override;

protected:
    // Also drops whatever the colour spectrum utility did to the table.
    void Restore(SettingsBlock& block, const SettingsBlock& snapshot) override;
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    void EnableAlphaControls(bool global, bool adjustment, FormUpdate& update) const;
    // The swatches take the offsets and the transparency being edited.
    void PaintSwatches();

    ColourCalibrationParts parts_;
    Prompts& prompts_;
    CalibrationWindow& window_;
    bool global_ = false;
    bool perEntry_ = false;
    int32_t globalAlpha_ = 0;
    int32_t adjustment_ = 0;
};

}  // namespace kettrel
