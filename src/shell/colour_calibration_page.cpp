// The colour calibration page: red, green and blue offsets added to every
// swatch colour, and the transparency with which swatches are laid over
// white (one global alpha, or each table entry's alpha shifted by a global
// adjustment), with six sample swatches that show the result at once.

#include "base/numeric.h"
#include "model/colour_table.h"
#include "model/swatch_colour.h"
#include "model/units.h"
#include "model/window_placement.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/numeric_edit.h"
#include "shell/brewing_settings_rules.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "ui_systemcolorcalibrate.h"

namespace kettrel {

namespace {

struct SampleSwatch {
    int swatch;
    float srm;
    int valueLabel;
};
constexpr SampleSwatch kSamples[] = {{1672, 2.0f, 1679},  {1673, 6.0f, 1680},  {1674, 10.0f, 1681},
                                     {1675, 15.0f, 1682}, {1676, 20.0f, 1683}, {1686, 30.0f, 1689}};

constexpr int kUnitGroup = 1684;
constexpr int kRedOffset = 1666;
constexpr int kGreenOffset = 1668;
constexpr int kBlueOffset = 1670;
constexpr int kUseGlobal = 1693;
constexpr int kUseEntryAlpha = 1694;
constexpr int kGlobalAlpha = 1678;
constexpr int kAdjustment = 1685;
constexpr int kGlobalAlphaControls[] = {kGlobalAlpha, 1695, 1697};
constexpr int kAdjustmentControls[] = {kAdjustment, 1696, 1698};
constexpr int kColourUtilityButton = 1766;
constexpr int kHelpButton = 1677;
constexpr int32_t kHelpTopic = 70000;

constexpr const char* kFormat = "%3d";
constexpr int32_t kLength = 4;
constexpr int32_t kOffsetMin = -100;
constexpr int32_t kOffsetMax = 100;
constexpr int32_t kAlphaMin = 1;
constexpr int32_t kAlphaMax = 255;

class SystemColorCalibratePage : public SettingsBasePage {
public:
    SystemColorCalibratePage(ProgramState& state, Prompts& prompts, const SettingsPageHooks& hooks, QWidget* owner)
        : SettingsBasePage(state, prompts, hooks, owner)
    {
        Ui::SystemColorCalibrate().setupUi(this);
        const SettingsBlock& b = Block();
        ShowInt(kRedOffset, b.swatchRedOffset, kFormat);
        ShowInt(kGreenOffset, b.swatchGreenOffset, kFormat);
        ShowInt(kBlueOffset, b.swatchBlueOffset, kFormat);
        global_ = b.swatchTransparencyMode == kSwatchGlobalAlpha;
        perEntry_ = b.swatchTransparencyMode == kSwatchEntryAlpha;
        CheckButton(kUseGlobal, global_);
        CheckButton(kUseEntryAlpha, perEntry_);
        EnableGroup(kGlobalAlphaControls, global_);
        EnableGroup(kAdjustmentControls, perEntry_);
        const SwatchAlphaParts parts = SplitSwatchAlpha(b.swatchAlpha);
        globalAlpha_ = parts.alpha;
        adjustment_ = parts.adjustment;
        ShowInt(kGlobalAlpha, globalAlpha_, kFormat);
        ShowInt(kAdjustment, adjustment_, kFormat);
        ShowColourUnit();
        PaintSwatches();

        for (const int id : {kRedOffset, kGreenOffset, kBlueOffset, kGlobalAlpha, kAdjustment})
            OnPageSpin(id, [this, id](int direction) { Field(id, direction); });
        OnPageClick(kUseGlobal, [this] { ToggleGlobal(); });
        OnPageClick(kUseEntryAlpha, [this] { ToggleEntryAlpha(); });
        OnPageClick(kColourUtilityButton, [this] { RunColourUtility(); });
        FinishOpening(kSlotSystemColorCalibrate, kHelpButton, kHelpTopic);
    }

protected:
    void Confirm() override
    {
        SettingsBlock& b = Block();
        b.swatchTransparencyMode = global_ ? kSwatchGlobalAlpha : perEntry_ ? kSwatchEntryAlpha : kSwatchOpaque;
        b.swatchAlpha = PackSwatchAlpha(adjustment_, globalAlpha_);
        SettingsBasePage::Confirm();
    }

    // Also drops whatever the colour spectrum utility did to the table.
    void RestoreSnapshot() override
    {
        RestoreCalibrationFields(Block(), Snapshot());
        LoadColorTable(state_.programFolder, state_.colorTable, prompts_);
    }

    void EditChanged(int ctrlId) override { Field(ctrlId, std::nullopt); }

private:
    void Field(int ctrlId, std::optional<int> direction)
    {
        SettingsBlock& b = Block();
        const auto handle = [&](int32_t& value, int32_t min, int32_t max) {
            return direction ? SpinIntField(this, ctrlId, value, min, max, 1, kLength, *direction, kFormat)
                             : ReadIntField(this, ctrlId, value, min, max, kLength);
        };
        bool changed = false;
        switch (ctrlId) {
        case kRedOffset: changed = handle(b.swatchRedOffset, kOffsetMin, kOffsetMax); break;
        case kGreenOffset: changed = handle(b.swatchGreenOffset, kOffsetMin, kOffsetMax); break;
        case kBlueOffset: changed = handle(b.swatchBlueOffset, kOffsetMin, kOffsetMax); break;
        case kGlobalAlpha: changed = handle(globalAlpha_, kAlphaMin, kAlphaMax); break;
        case kAdjustment: changed = handle(adjustment_, kOffsetMin, kOffsetMax); break;
        default: break;
        }
        if (changed)
            PaintSwatches();
    }

    void ToggleGlobal()
    {
        global_ = !global_;
        CheckButton(kUseGlobal, global_);
        if (global_) {
            perEntry_ = false;
            CheckButton(kUseEntryAlpha, false);
            EnableGroup(kGlobalAlphaControls, true);
            EnableGroup(kAdjustmentControls, false);
        } else if (!perEntry_) {
            EnableGroup(kGlobalAlphaControls, false);
            EnableGroup(kAdjustmentControls, false);
        }
        PaintSwatches();
    }

    void ToggleEntryAlpha()
    {
        perEntry_ = !perEntry_;
        CheckButton(kUseEntryAlpha, perEntry_);
        if (perEntry_) {
            global_ = false;
            CheckButton(kUseGlobal, false);
            EnableGroup(kGlobalAlphaControls, false);
            EnableGroup(kAdjustmentControls, true);
        } else if (!global_) {
            EnableGroup(kAdjustmentControls, false);
        }
        PaintSwatches();
    }

    // The utility shows colours in the unit chosen here, not yet the live one.
    void RunColourUtility()
    {
        if (!hooks_.runColourUtility)
            return;
        uint8_t& liveUnit = state_.liveSettings.colourUnit;
        const uint8_t previousUnit = liveUnit;
        liveUnit = Block().colourUnit;
        const bool confirmed = hooks_.runColourUtility(this);
        liveUnit = previousUnit;
        if (confirmed)
            PaintSwatches();
    }

    template <std::size_t N>
    void EnableGroup(const int (&ids)[N], bool enabled)
    {
        for (const int id : ids)
            EnableControl(this, id, enabled);
    }

    void ShowColourUnit()
    {
        LiveSettings shownIn;
        shownIn.colourUnit = Block().colourUnit;
        SetControlText(this, kUnitGroup, ColourUnitGroupTitle(shownIn.colourUnit));
        for (const SampleSwatch& s : kSamples)
            SetControlText(this, s.valueLabel, Format("%0.0f", static_cast<double>(ColorToDisplay(s.srm, shownIn))));
    }

    // The swatches take the offsets being edited, with the live colour table.
    void PaintSwatches()
    {
        const SettingsBlock& b = Block();
        SwatchLook look;
        look.redOffset = b.swatchRedOffset;
        look.greenOffset = b.swatchGreenOffset;
        look.blueOffset = b.swatchBlueOffset;
        look.transparencyMode = perEntry_ ? kSwatchEntryAlpha : global_ ? kSwatchGlobalAlpha : kSwatchOpaque;
        look.globalAlpha = globalAlpha_;
        look.alphaAdjustment = adjustment_;
        for (const SampleSwatch& s : kSamples) {
            if (auto* swatch = FindControl<ColourSwatch>(this, s.swatch))
                swatch->SetColour(SwatchColourOfSrm(state_.colorTable, s.srm, look));
        }
    }

    bool global_ = false;
    bool perEntry_ = false;
    int32_t globalAlpha_ = 0;
    int32_t adjustment_ = 0;
};

}  // namespace

bool RunColourCalibrationPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    return RunSettingsPage<SystemColorCalibratePage>(state, prompts, owner, hooks);
}

}  // namespace kettrel
