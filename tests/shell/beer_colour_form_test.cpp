/*
 * Drives the beer colour page and the colour calibration page through their forms with no windows:
 * FormDriver clicks, types and presses OK or Cancel, while CountingWindows and
 * RecordingCalibrationWindow take the place of the calibration window and the swatch painting. The
 * fixture builds a ProgramState with default settings and the built-in colour table. Both forms
 * edit state.settingsBlock in place as controls change, so each test checks the block after OK or
 * Cancel. The calibration tests also compare painted swatch colours, packed by Word, and check how
 * Cancel puts the colour table back.
 */
#include "shell/beer_colour_form.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/colour_table.h"
#include "model/swatch_colour.h"
#include "shell/program_state.h"
#include "support/form_driver.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using BeerCtrl = BeerColourForm::Ctrl;
using Ctrl = ColourCalibrationForm::Ctrl;

constexpr int kStrawSwatch = 1672;
constexpr std::size_t kTwoSrmEntry = 19;

// Packs a colour as the painted swatches hold it: red in the low byte, green in the next, blue in
// the third, so Word(200, 246, 83) is 200 + 246 x 256 + 83 x 65536.
constexpr uint32_t Word(int32_t red, int32_t green, int32_t blue)
{
    return static_cast<uint32_t>(red) | (static_cast<uint32_t>(green) << 8) | (static_cast<uint32_t>(blue) << 16);
}

// Counts how often the beer colour page asks for calibration, instead of opening a window.
class CountingWindows : public BeerColourPageWindows {
public:
    void RunCalibration() override { ++calibrations; }
    int calibrations = 0;
};

class RecordingCalibrationWindow : public CalibrationWindow {
public:
    // Keeps only the last colour painted into each swatch control, so a repaint replaces the
    // earlier value and size() counts distinct swatches.
    void ShowSwatch(int ctrl, uint32_t colour) override { swatches[ctrl] = colour; }
    // Runs the test's script when one is set and otherwise returns false.
    bool RunColourUtility() override { return utility ? utility() : false; }

    std::map<int, uint32_t> swatches;
    std::function<bool()> utility;
};

class BeerColourFormTest : public ::testing::Test {
protected:
    BeerColourFormTest()
    {
        // The program folder ends in a slash; the Cancel tests put the colour file in this
        // temporary folder.
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        // Gives entry kTwoSrmEntry its built-in values, which the swatch tests use as red 248,
        // green 247, blue 83.
        InitBuiltinColorTable(state.colorTable.entries);
    }

    SettingsBlock& Block() { return state.settingsBlock; }
    // Hands the calibration form the fixture's own settings, live settings, table and folder, so
    // changes made by the form or the utility show up in state.
    ColourCalibrationParts CalibrationParts()
    {
        return ColourCalibrationParts{state.settingsBlock, state.liveSettings, state.colorTable, state.programFolder};
    }

    // Checks the controls in the form's two id lists against the expected enabled states; the
    // transparency switches decide which list is on.
    void ExpectEnabled(const FormDriver& d, bool alpha, bool adjustment)
    {
        for (const int id : Ctrl::GlobalAlphaControls)
            EXPECT_EQ(d.Enabled(id), alpha) << id;
        for (const int id : Ctrl::AdjustmentControls)
            EXPECT_EQ(d.Enabled(id), adjustment) << id;
    }

    testing::TempFolder folder;
    ProgramState state;
    testing::ScriptedPrompts prompts;
    CountingWindows windows;
    RecordingCalibrationWindow window;
};

TEST_F(BeerColourFormTest, FormulaAndUnitButtonsAndTheWayToCalibration)
{
    BeerColourForm form(Block(), state.liveSettings, windows);
    FormDriver d(form);
    // By default Morey and SRM are checked; each click writes its value into the block at once, 1
    // for Mosher and 2 for EBC traditional, and unchecks the others.
    EXPECT_TRUE(d.Checked(BeerCtrl::Morey));
    EXPECT_TRUE(d.Checked(BeerCtrl::Srm));
    d.Click(BeerCtrl::Mosher);
    d.Click(BeerCtrl::EbcTraditional);
    EXPECT_EQ(Block().colourFormula, 1);
    EXPECT_EQ(Block().colourUnit, 2);
    EXPECT_FALSE(d.Checked(BeerCtrl::Morey));
    EXPECT_FALSE(d.Checked(BeerCtrl::Srm));
    d.Click(BeerCtrl::Calibration);
    EXPECT_EQ(windows.calibrations, 1);
    // OK returns 1 and keeps the clicked values; opening calibration in between does not change
    // them.
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Block().colourUnit, 2);
}

TEST_F(BeerColourFormTest, CancelPutsBackFormulaAndUnitOfAnyValue)
{
    Block().colourFormula = 9;  // outside the list: no button checked
    BeerColourForm form(Block(), state.liveSettings, windows);
    FormDriver d(form);
    for (const int id : {BeerCtrl::Morey, BeerCtrl::Mosher, BeerCtrl::Daniels})
        EXPECT_FALSE(d.Checked(id)) << id;
    // After both values are changed and help is asked on topic 70002, Cancel returns 0 and puts
    // back formula 9 and unit 0, though 9 matches no button.
    d.Click(BeerCtrl::Daniels);
    d.Click(BeerCtrl::EbcNew);
    d.Click(kSettingsHelpButton);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{70002});
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(Block().colourFormula, 9);
    EXPECT_EQ(Block().colourUnit, 0);
}

TEST_F(BeerColourFormTest, PackedAlphaIsShownInItsTwoPartsAndWrittenBackTheSame)
{
    Block().swatchTransparencyMode = kSwatchEntryAlpha;
    // 0x1C8, that is 456, shows as global alpha 200 and adjustment 1, and OK with no edits writes
    // the same 456 back.
    Block().swatchAlpha = 0x1C8;
    ColourCalibrationForm form(CalibrationParts(), prompts, window);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::GlobalAlpha), "200");
    EXPECT_EQ(d.Text(Ctrl::Adjustment), "  1");
    EXPECT_TRUE(d.Checked(Ctrl::UseEntryAlpha));
    EXPECT_FALSE(d.Checked(Ctrl::UseGlobalAlpha));
    // Entry alpha enables the adjustment controls and disables the global alpha ones.
    ExpectEnabled(d, false, true);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Block().swatchAlpha, 0x1C8);
    EXPECT_EQ(Block().swatchTransparencyMode, kSwatchEntryAlpha);
}

TEST_F(BeerColourFormTest, WithoutTransparencyBothSwitchesAreOffAndTheAlphaControlsDisabled)
{
    Block().swatchTransparencyMode = kSwatchOpaque;
    Block().swatchAlpha = 0x1C8;
    ColourCalibrationForm form(CalibrationParts(), prompts, window);
    FormDriver d(form);
    EXPECT_FALSE(d.Checked(Ctrl::UseGlobalAlpha));
    EXPECT_FALSE(d.Checked(Ctrl::UseEntryAlpha));
    // Opaque mode disables both groups and paints the table colour unblended; six swatches are
    // painted and the stored alpha is kept on OK.
    ExpectEnabled(d, false, false);
    const ColorRecord& entry = state.colorTable.entries[kTwoSrmEntry];
    EXPECT_EQ(window.swatches[kStrawSwatch], Word(entry.red, entry.green, entry.blue));
    EXPECT_EQ(window.swatches.size(), 6u);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Block().swatchTransparencyMode, kSwatchOpaque);
    EXPECT_EQ(Block().swatchAlpha, 0x1C8);
}

TEST_F(BeerColourFormTest, TheTwoTransparencySwitchesAreNeverBothOn)
{
    Block().swatchTransparencyMode = kSwatchOpaque;
    {
        ColourCalibrationForm form(CalibrationParts(), prompts, window);
        FormDriver d(form);
        // Turning one switch on turns the other off, and clicking the checked one turns it off, so
        // both may be off but never both on.
        d.Click(Ctrl::UseGlobalAlpha);
        EXPECT_TRUE(d.Checked(Ctrl::UseGlobalAlpha));
        ExpectEnabled(d, true, false);
        d.Click(Ctrl::UseEntryAlpha);
        EXPECT_FALSE(d.Checked(Ctrl::UseGlobalAlpha));
        EXPECT_TRUE(d.Checked(Ctrl::UseEntryAlpha));
        ExpectEnabled(d, false, true);
        EXPECT_EQ(d.Ok(), 1);
    }
    // Ending with only entry alpha on stores kSwatchEntryAlpha.
    EXPECT_EQ(Block().swatchTransparencyMode, kSwatchEntryAlpha);

    ColourCalibrationForm form(CalibrationParts(), prompts, window);
    FormDriver d(form);
    // Turning off the only checked switch gives opaque mode; clicking global alpha on and off
    // again also ends there.
    d.Click(Ctrl::UseEntryAlpha);
    EXPECT_FALSE(d.Checked(Ctrl::UseEntryAlpha));
    ExpectEnabled(d, false, false);
    d.Click(Ctrl::UseGlobalAlpha);
    d.Click(Ctrl::UseGlobalAlpha);
    EXPECT_FALSE(d.Checked(Ctrl::UseGlobalAlpha));
    ExpectEnabled(d, false, false);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Block().swatchTransparencyMode, kSwatchOpaque);
}

TEST_F(BeerColourFormTest, SwatchesShowTheOffsetsAndTheTransparencyBeingEdited)
{
    Block().swatchTransparencyMode = kSwatchGlobalAlpha;
    Block().swatchAlpha = 128;
    ColourCalibrationForm form(CalibrationParts(), prompts, window);
    FormDriver d(form);
    // Global alpha 128 blends each channel of the built-in 248, 247, 83 with white.
    EXPECT_EQ(window.swatches[kStrawSwatch],
              Word(ColourBlendWhite(248, 128), ColourBlendWhite(247, 128), ColourBlendWhite(83, 128)));
    // The red offset reaches the block at once and repaints the swatch: 248 - 48 = 200.
    d.Replace(Ctrl::RedOffset, "-48");
    EXPECT_EQ(Block().swatchRedOffset, -48);
    EXPECT_EQ(window.swatches[kStrawSwatch],
              Word(ColourBlendWhite(200, 128), ColourBlendWhite(247, 128), ColourBlendWhite(83, 128)));
    d.Paste(Ctrl::BlueOffset, "150");  // beyond 100: refused
    EXPECT_EQ(Block().swatchBlueOffset, 0);
    // Leaving the refused field puts its text back to the stored 0, padded to three characters.
    d.Leave(Ctrl::BlueOffset);
    EXPECT_EQ(d.Text(Ctrl::BlueOffset), "  0");
    // One spin step down moves green to -1, so the green channel becomes 247 - 1 = 246.
    d.SpinDown(Ctrl::GreenOffset);
    EXPECT_EQ(Block().swatchGreenOffset, -1);
    d.Paste(Ctrl::GlobalAlpha, "0");  // below 1: refused
    // At alpha 255 the swatch shows the offset colour itself, 200, 246, 83, with no white mixed
    // in.
    d.Replace(Ctrl::GlobalAlpha, "255");
    EXPECT_EQ(window.swatches[kStrawSwatch], Word(200, 246, 83));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Block().swatchAlpha, 255);
    EXPECT_EQ(Block().swatchGreenOffset, -1);
}

TEST_F(BeerColourFormTest, AnAdjustmentOfMinusAHundredTurnsFaintEntriesWhite)
{
    // Entry alpha 100 with an adjustment of -100 paints pure white; one spin step up to -99 brings
    // colour back, and OK stores -99 packed with the global alpha of 255 unchanged.
    state.colorTable.entries[kTwoSrmEntry].alpha = 100;
    Block().swatchTransparencyMode = kSwatchEntryAlpha;
    Block().swatchAlpha = PackSwatchAlpha(-100, 255);
    ColourCalibrationForm form(CalibrationParts(), prompts, window);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::Adjustment), "-100");
    EXPECT_EQ(window.swatches[kStrawSwatch], Word(255, 255, 255));
    d.SpinUp(Ctrl::Adjustment);
    EXPECT_NE(window.swatches[kStrawSwatch], Word(255, 255, 255));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Block().swatchAlpha, PackSwatchAlpha(-99, 255));
}

TEST_F(BeerColourFormTest, LabelsShowTheColourUnitBeingEdited)
{
    Block().colourUnit = 1;
    ColourCalibrationForm form(CalibrationParts(), prompts, window);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::UnitGroup), "EBC Units - New Method");
    // Unit 1 relabels the group and the six swatch values in EBC new-method numbers.
    const char* expected[] = {"4", "12", "20", "30", "39", "59"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.Text(Ctrl::SwatchValues[i]), expected[i]) << i;
    // The calibration page's help asks for topic 70000.
    d.Click(Ctrl::Help);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{70000});
}

TEST_F(BeerColourFormTest, CancelDropsWhatTheColourUtilityDidToTheTable)
{
    ColorEntries entries = state.colorTable.entries;
    // A colour file holding the built-in entries goes into the program folder so that Cancel can
    // reload the table from it.
    ASSERT_TRUE(WriteColorFile(folder.File(kDefaultColorFileName), "Kettrel", "1", "", entries));
    Block().colourUnit = 2;
    Block().swatchTransparencyMode = kSwatchOpaque;
    int utilityRuns = 0;
    // The utility script sees the page's unit already placed in the live settings, and zeroes the
    // red of one entry.
    window.utility = [&] {
        ++utilityRuns;
        EXPECT_EQ(state.liveSettings.colourUnit, 2);  // the unit chosen on the page
        state.colorTable.entries[kTwoSrmEntry].red = 0;
        return true;
    };
    ColourCalibrationForm form(CalibrationParts(), prompts, window);
    FormDriver d(form);
    d.Click(Ctrl::ColourUtility);
    // The swatch repaints from the changed table, so its red byte is now 0.
    EXPECT_EQ(window.swatches[kStrawSwatch] & 0xFF, 0u);
    d.Replace(Ctrl::RedOffset, "30");
    d.Click(Ctrl::UseGlobalAlpha);
    // Cancel undoes the utility's table change, the unit placed in the live settings, the red
    // offset and the switch, with no message while the colour file is there.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(utilityRuns, 1);
    EXPECT_EQ(state.liveSettings.colourUnit, 0);
    EXPECT_EQ(state.colorTable.entries[kTwoSrmEntry].red, 248);
    EXPECT_EQ(Block().swatchRedOffset, 0);
    EXPECT_EQ(Block().swatchTransparencyMode, kSwatchOpaque);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(BeerColourFormTest, CancelWithoutAColourFileSaysSoAndKeepsTheBuiltInTable)
{
    // Without a colour file, Escape acts as Cancel, shows one message naming the file it could not
    // read, and the changed entry returns to its built-in green of 247.
    state.colorTable.entries[kTwoSrmEntry].green = 1;
    ColourCalibrationForm form(CalibrationParts(), prompts, window);
    FormDriver d(form);
    EXPECT_EQ(d.Escape(), 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Could not read kt_lovrgb.ldt file!");
    EXPECT_EQ(state.colorTable.entries[kTwoSrmEntry].green, 247);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
