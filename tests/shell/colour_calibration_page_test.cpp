// The colour calibration and beer colour pages as windows: the templates fit their forms, typing
// through real edits, the swatches painted and the colour utility run over the page. The rules
// are the forms' tests.

#include <QWidget>

#include <gtest/gtest.h>

#include "model/colour_table.h"
#include "model/swatch_colour.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/tab_list_box.h"
#include "shell/program_state.h"
#include "shell/settings_page_fixture.h"
#include "shell/system_settings.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

constexpr int kStrawSwatch = 1672;
// Ids enabled only with global alpha; the next list holds those enabled only with entry alpha.
constexpr int kAlphaControls[] = {1678, 1695, 1697};
constexpr int kAdjustmentControls[] = {1685, 1696, 1698};
constexpr std::size_t kTwoSrmEntry = 19;

// Packs red, green and blue into one word, red lowest, as the swatch control reports its colour.
constexpr uint32_t Word(int32_t red, int32_t green, int32_t blue)
{
    return static_cast<uint32_t>(red) | (static_cast<uint32_t>(green) << 8) | (static_cast<uint32_t>(blue) << 16);
}

uint32_t SwatchOf(QWidget* page, int ctrlId)
{
    auto* swatch = FindControl<ColourSwatch>(page, ctrlId);
    // All ones when the control is missing, a value that three channels of 0 to 255 never pack to,
    // so a missing swatch fails every comparison.
    return swatch != nullptr ? swatch->Colour() : 0xFFFFFFFFu;
}

class ColourCalibrationPageTest : public SettingsPageTest {
protected:
    // Checks each id's enabled state on the live page against the two expected groups.
    void ExpectEnabled(QWidget* page, bool alpha, bool adjustment)
    {
        for (const int id : kAlphaControls)
            EXPECT_EQ(IsControlEnabled(page, id), alpha) << id;
        for (const int id : kAdjustmentControls)
            EXPECT_EQ(IsControlEnabled(page, id), adjustment) << id;
    }

    // Writes the built-in table to the program folder so Cancel can reload it.
    void WriteDefaultColourFile()
    {
        ColorEntries entries = state.colorTable.entries;
        ASSERT_TRUE(WriteColorFile(folder.File(kDefaultColorFileName), "Kettrel", "1", "", entries));
    }
};

TEST_F(ColourCalibrationPageTest, PackedAlphaIsShownInItsTwoPartsAndWrittenBackTheSame)
{
    Block().swatchTransparencyMode = kSwatchEntryAlpha;
    Block().swatchAlpha = 0x1C8;
    // The handler works on the page while it is open: it reads the shown values and clicks control
    // 1, which ends the run with true.
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle().toStdString(), "System Settings - Color Swatch Calibration");
        EXPECT_EQ(ControlText(page, 1678), "200");
        EXPECT_EQ(ControlText(page, 1685), "  1");
        EXPECT_TRUE(IsControlChecked(page, 1694));
        EXPECT_FALSE(IsControlChecked(page, 1693));
        ExpectEnabled(page, false, true);
        Click(page, 1);
    });
    EXPECT_TRUE(RunColourCalibrationPage(Context()));
    EXPECT_EQ(Block().swatchAlpha, 0x1C8);
    EXPECT_EQ(Block().swatchTransparencyMode, kSwatchEntryAlpha);
    // Committing splits the packed alpha in the live settings into global alpha 200 and offset 1.
    CommitSystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(state.liveSettings.swatchAlpha, 200);
    EXPECT_EQ(state.liveSettings.swatchAlphaOffset, 1);
    EXPECT_EQ(state.liveSettings.swatchTransparencyMode, kSwatchEntryAlpha);
}

TEST_F(ColourCalibrationPageTest, SwatchesShowTheOffsetsAndTheTransparencyBeingEdited)
{
    Block().swatchTransparencyMode = kSwatchGlobalAlpha;
    Block().swatchAlpha = 128;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(SwatchOf(page, kStrawSwatch),
                  Word(ColourBlendWhite(248, 128), ColourBlendWhite(247, 128), ColourBlendWhite(83, 128)));
        // Typing into the real edit updates the block at once and repaints the swatch.
        ReplaceText(page, 1666, "-48");
        EXPECT_EQ(Block().swatchRedOffset, -48);
        EXPECT_EQ(SwatchOf(page, kStrawSwatch),
                  Word(ColourBlendWhite(200, 128), ColourBlendWhite(247, 128), ColourBlendWhite(83, 128)));
        SetControlText(page, 1670, "150");  // beyond 100: refused
        EXPECT_EQ(Block().swatchBlueOffset, 0);
        SpinDown(page, 1668);
        EXPECT_EQ(Block().swatchGreenOffset, -1);
        SetControlText(page, 1678, "0");  // below 1: refused
        ReplaceText(page, 1678, "255");
        // At alpha 255 the swatch holds the offset colour itself.
        EXPECT_EQ(SwatchOf(page, kStrawSwatch), Word(200, 246, 83));
        Click(page, 1);
    });
    EXPECT_TRUE(RunColourCalibrationPage(Context()));
    EXPECT_EQ(Block().swatchAlpha, 255);
    CommitSystemSettings(SystemSettingsPartsOf(state), false);
    // After the commit the offsets appear in the live colour adjustment.
    EXPECT_EQ(state.liveSettings.colorAdjustment.red, -48);
    EXPECT_EQ(state.liveSettings.colorAdjustment.green, -1);
}

TEST_F(ColourCalibrationPageTest, LabelsShowTheColourUnitBeingEdited)
{
    Block().colourUnit = 1;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(ControlText(page, 1684), "EBC Units - New Method");
        const char* expected[] = {"4", "12", "20", "30", "39", "59"};
        const int labels[] = {1679, 1680, 1681, 1682, 1683, 1689};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ControlText(page, labels[i]), expected[i]) << labels[i];
        // Control 1677 asks for help topic 70000, which the fixture records.
        Click(page, 1677);
        Click(page, 1);
    });
    EXPECT_TRUE(RunColourCalibrationPage(Context()));
    EXPECT_EQ(helpTopics, std::vector<int32_t>{70000});
}

TEST_F(ColourCalibrationPageTest, CancelDropsWhatTheColourUtilityDidToTheTable)
{
    WriteDefaultColourFile();
    Block().colourUnit = 2;
    int utilityRuns = 0;
    Block().swatchTransparencyMode = kSwatchOpaque;
    // The outer handler serves the calibration page and the inner one the colour utility opened
    // from control 1766, whose parent must be the page.
    ExpectModal([&](QWidget* page) {
        ExpectModal([&](QWidget* utility) {
            ++utilityRuns;
            EXPECT_EQ(utility->parentWidget(), page);
            EXPECT_EQ(state.liveSettings.colourUnit, 2);  // the unit chosen on the page
            // Selects one entry and sets a value of 0 in the utility; the swatch check then shows
            // that entry's red at 0.
            FindControl<TabListBox>(utility, 1705)->setCurrentRow(kTwoSrmEntry);
            ReplaceText(utility, 1707, "0");
            // Answers the utility's question with Yes so the changed table is kept when it closes.
            prompts.messageAnswers = {MessageAnswer::Yes};  // keep the changed table
            Click(utility, 1);
        });
        Click(page, 1766);
        EXPECT_EQ(SwatchOf(page, kStrawSwatch) & 0xFF, 0u);
        ReplaceText(page, 1666, "30");
        Click(page, 1693);
        // Control 2 cancels, so the run returns false and the table, unit, offset and switch
        // return to what they were.
        Click(page, 2);
    });
    EXPECT_FALSE(RunColourCalibrationPage(Context()));
    EXPECT_EQ(utilityRuns, 1);
    EXPECT_EQ(state.liveSettings.colourUnit, 0);
    EXPECT_EQ(state.colorTable.entries[kTwoSrmEntry].red, 248);
    EXPECT_EQ(Block().swatchRedOffset, 0);
    EXPECT_EQ(Block().swatchTransparencyMode, kSwatchOpaque);
    // No message besides the utility's, since the colour file could be reread.
    EXPECT_EQ(prompts.messages.size(), 1u);  // the utility's question alone
}

using BeerColourPageTest = SettingsPageTest;

TEST_F(BeerColourPageTest, FormulaUnitAndCalibrationReachTheLiveSettings)
{
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle().toStdString(), "System Settings - Beer and Malt Color");
        // Morey and SRM are checked by default.
        EXPECT_TRUE(IsControlChecked(page, 811));
        EXPECT_TRUE(IsControlChecked(page, 816));
        Click(page, 812);
        Click(page, 818);
        EXPECT_EQ(Block().colourFormula, 1);
        EXPECT_EQ(Block().colourUnit, 2);
        EXPECT_FALSE(IsControlChecked(page, 811));
        EXPECT_FALSE(IsControlChecked(page, 816));
        // Opens the calibration page from the beer page before OK; the second handler serves it.
        Click(page, 1673);
        Click(page, 1);
    });
    ExpectModal([&](QWidget* calibration) {
        // The calibration page labels the unit picked on the beer page, EBC traditional, before
        // anything is committed.
        EXPECT_EQ(ControlText(calibration, 1684), "EBC Units - Traditional");
        ReplaceText(calibration, 1666, "12");
        Click(calibration, 1694);
        Click(calibration, 1);
    });
    // Formula, unit, red offset and entry alpha chosen across both pages all reach the live
    // settings once committed.
    EXPECT_TRUE(RunBeerColourPage(Context()));
    CommitSystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(state.liveSettings.colourFormula, 1);
    EXPECT_EQ(state.liveSettings.colourUnit, 2);
    EXPECT_EQ(state.liveSettings.colorAdjustment.red, 12);
    EXPECT_EQ(state.liveSettings.swatchTransparencyMode, kSwatchEntryAlpha);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
