/*
 * Drives two settings pages over the SettingsBlock. BeerColourForm maps its radio buttons onto
 * colourFormula and colourUnit and hands the calibration button to its window.
 * ColourCalibrationForm edits the swatch offsets directly in the block. It keeps the transparency
 * choice and the two alpha figures in members, unpacked in the constructor and packed back only in
 * Ok. Every edit repaints six sample swatches from those working values, and Restore both puts
 * back the snapshot fields and reloads the colour table.
 */
#include "shell/beer_colour_form.h"

#include "base/numeric.h"
#include "model/colour_table.h"
#include "model/swatch_colour.h"
#include "model/units.h"
#include "shell/brewing_settings_rules.h"

namespace kettrel {

namespace {

using BeerCtrl = BeerColourForm::Ctrl;
using CalCtrl = ColourCalibrationForm::Ctrl;

// Pairs each control id with the value stored for it. The two tables use distinct ids, so a click
// matches at most one of them.
constexpr RadioChoice kFormulaButtons[] = {{BeerCtrl::Morey, 0}, {BeerCtrl::Mosher, 1}, {BeerCtrl::Daniels, 2}};
constexpr RadioChoice kUnitButtons[] = {
    {BeerCtrl::Srm, 0}, {BeerCtrl::EbcNew, 1}, {BeerCtrl::EbcTraditional, 2}};

constexpr float kSampleSrm[] = {2.0f, 6.0f, 10.0f, 15.0f, 20.0f, 30.0f};

FormField Offset(int ctrl)
{
    // A read length of four characters leaves room for "-100".
    return IntegerField(ctrl, -100, 100, 1, "%3d").ReadLength(4);
}

}  // namespace

BeerColourForm::BeerColourForm(SettingsBlock& block, const LiveSettings& live, BeerColourPageWindows& windows)
    : SettingsForm(block, live, kHelpTopic), windows_(windows)
{
}

FormUpdate BeerColourForm::Open()
{
    FormUpdate update;
    CheckChoice(update, kFormulaButtons, block_.colourFormula);
    CheckChoice(update, kUnitButtons, block_.colourUnit);
    return update;
}

FormUpdate BeerColourForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (ctrl == Ctrl::Calibration) {
        windows_.RunCalibration();
        return update;
    }
    Choose(kFormulaButtons, ctrl, block_.colourFormula, update);
    Choose(kUnitButtons, ctrl, block_.colourUnit, update);
    return update;
}

void BeerColourForm::Restore(SettingsBlock& block, const SettingsBlock& snapshot)
{
    RestoreBeerColourFields(block, snapshot);
}

// ---------------------------------------------------------------- calibration

ColourCalibrationForm::ColourCalibrationForm(const ColourCalibrationParts& parts, Prompts& prompts,
                                             CalibrationWindow& window)
    : SettingsForm(parts.block, parts.live, kHelpTopic, true, Ctrl::Help),
      parts_(parts),
      prompts_(prompts),
      window_(window)
{
    // The stored mode becomes two exclusive flags. Any other mode leaves both false, and Ok writes
    // that back as opaque.
    global_ = block_.swatchTransparencyMode == kSwatchGlobalAlpha;
    perEntry_ = block_.swatchTransparencyMode == kSwatchEntryAlpha;
    // The stored alpha word holds both the global alpha and the per-entry adjustment. They are
    // edited apart and repacked in Ok.
    const SwatchAlphaParts split = SplitSwatchAlpha(block_.swatchAlpha);
    globalAlpha_ = split.alpha;
    adjustment_ = split.adjustment;
    AddField(Offset(Ctrl::RedOffset), block_.swatchRedOffset);
    AddField(Offset(Ctrl::GreenOffset), block_.swatchGreenOffset);
    AddField(Offset(Ctrl::BlueOffset), block_.swatchBlueOffset);
    AddField(IntegerField(Ctrl::GlobalAlpha, 1, 255, 1, "%3d").ReadLength(4), globalAlpha_);
    AddField(Offset(Ctrl::Adjustment), adjustment_);
}

FormUpdate ColourCalibrationForm::Open()
{
    FormUpdate update;
    for (const int ctrl :
         {Ctrl::RedOffset, Ctrl::GreenOffset, Ctrl::BlueOffset, Ctrl::GlobalAlpha, Ctrl::Adjustment})
        ShowField(ctrl, update);
    update.Check(Ctrl::UseGlobalAlpha, global_);
    update.Check(Ctrl::UseEntryAlpha, perEntry_);
    EnableAlphaControls(global_, perEntry_, update);

    // This LiveSettings carries only the block's colour unit, so the unit title and the sample
    // values follow the unit being edited rather than the live one.
    LiveSettings shownIn;
    shownIn.colourUnit = block_.colourUnit;
    PutText(Ctrl::UnitGroup, ColourUnitGroupTitle(shownIn.colourUnit), update);
    for (std::size_t i = 0; i < std::size(kSampleSrm); ++i)
        PutText(Ctrl::SwatchValues[i], Format("%0.0f", static_cast<double>(ColorToDisplay(kSampleSrm[i], shownIn))),
                update);
    PaintSwatches();
    return update;
}

void ColourCalibrationForm::EnableAlphaControls(bool global, bool adjustment, FormUpdate& update) const
{
    for (const int ctrl : Ctrl::GlobalAlphaControls)
        update.Enable(ctrl, global);
    for (const int ctrl : Ctrl::AdjustmentControls)
        update.Enable(ctrl, adjustment);
}

// Every field change repaints the swatches from the current offsets and alphas.
void ColourCalibrationForm::Changed(int, Cause, float, FormUpdate&)
{
    PaintSwatches();
}

FormUpdate ColourCalibrationForm::Clicked(int ctrl)
{
    FormUpdate update;
    switch (ctrl) {
    // The two check boxes exclude each other: checking one clears the other and enables only its
    // own controls.
    case Ctrl::UseGlobalAlpha:
        global_ = !global_;
        update.Check(Ctrl::UseGlobalAlpha, global_);
        if (global_) {
            perEntry_ = false;
            update.Check(Ctrl::UseEntryAlpha, false);
            EnableAlphaControls(true, false, update);
        } else if (!perEntry_) {
            // Unchecking global while per-entry is off leaves neither mode, so every alpha control
            // is disabled.
            EnableAlphaControls(false, false, update);
        }
        PaintSwatches();
        break;
    case Ctrl::UseEntryAlpha:
        perEntry_ = !perEntry_;
        update.Check(Ctrl::UseEntryAlpha, perEntry_);
        if (perEntry_) {
            global_ = false;
            update.Check(Ctrl::UseGlobalAlpha, false);
            EnableAlphaControls(false, true, update);
        } else if (!global_) {
            // The global controls are already disabled here, because checking per-entry disabled
            // them.
            for (const int id : Ctrl::AdjustmentControls)
                update.Enable(id, false);
        }
        PaintSwatches();
        break;
    case Ctrl::ColourUtility: {
        // The utility shows colours in the unit chosen here, not yet the live one.
        uint8_t& liveUnit = parts_.live.colourUnit;
        const uint8_t previousUnit = liveUnit;
        // The utility reads the live unit, so the unit is switched for the call and put back
        // afterwards, whether the utility ended with OK or not.
        liveUnit = block_.colourUnit;
        const bool confirmed = window_.RunColourUtility();
        liveUnit = previousUnit;
        if (confirmed)
            PaintSwatches();
        break;
    }
    default: break;
    }
    return update;
}

FormUpdate ColourCalibrationForm::Ok()
{
    // Global takes precedence over per-entry, though the click handling never leaves both set;
    // when neither is set the mode is opaque.
    block_.swatchTransparencyMode = global_ ? kSwatchGlobalAlpha : perEntry_ ? kSwatchEntryAlpha : kSwatchOpaque;
    block_.swatchAlpha = PackSwatchAlpha(adjustment_, globalAlpha_);
    return Form::Ok();
}

void ColourCalibrationForm::Restore(SettingsBlock& block, const SettingsBlock& snapshot)
{
    RestoreCalibrationFields(block, snapshot);
    // Reloading the table from the colour file drops changes the colour utility made, along with
    // the restored fields.
    LoadColorTable(parts_.programFolder, parts_.colorTable, prompts_);
}

void ColourCalibrationForm::PaintSwatches()
{
    SwatchLook look;
    look.redOffset = block_.swatchRedOffset;
    look.greenOffset = block_.swatchGreenOffset;
    look.blueOffset = block_.swatchBlueOffset;
    look.transparencyMode = perEntry_ ? kSwatchEntryAlpha : global_ ? kSwatchGlobalAlpha : kSwatchOpaque;
    look.globalAlpha = globalAlpha_;
    look.alphaAdjustment = adjustment_;
    for (std::size_t i = 0; i < std::size(kSampleSrm); ++i)
        window_.ShowSwatch(Ctrl::Swatches[i], SwatchColourOfSrm(parts_.colorTable, kSampleSrm[i], look));
}

}  // namespace kettrel
