#include <QWidget>

#include <gtest/gtest.h>

#include "model/units.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "shell/program_state.h"
#include "shell/settings_page_fixture.h"
#include "shell/settings_pages.h"
#include "shell/system_settings.h"

namespace kettrel::testing {
namespace {

using MeasurementsPageTest = SettingsPageTest;

TEST_F(MeasurementsPageTest, MetricSizesShowInLitresAndTypedLitresAreStoredInGallons)
{
    Block().usFluidUnits = 0;
    Block().wortSizeEqualsBatchSize = 0;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle().toStdString(), "System Settings - Measurements, Sizes and Precision");
        EXPECT_EQ(ControlText(page, 1090), " 18.93");
        EXPECT_EQ(ControlText(page, 1255), "L");
        EXPECT_EQ(ControlText(page, 1256), "L");
        SetControlText(page, 1090, "20000");  // pasted at once: beyond 10000 L
        EXPECT_EQ(Block().defaultBatchSize, 5.0f);
        EXPECT_EQ(ControlText(page, 1090), "20000");
        ReplaceText(page, 1090, "20");
        EXPECT_EQ(Block().defaultBatchSize, DisplayToGallonsAs2(20.0f, 0, 0));
        EXPECT_NEAR(Block().defaultBatchSize, 20.0 / 3.7853, 1e-4);
        EXPECT_EQ(ControlText(page, 1090), "20");  // kept as typed
        EXPECT_EQ(Block().defaultWortSize, 5.0f);
        Click(page, 1);
    });
    EXPECT_TRUE(RunMeasurementsPage(state, prompts, nullptr, hooks));
    EXPECT_NEAR(Block().defaultBatchSize, 5.2836, 1e-4);
    CommitSystemSettings(state, false);
    EXPECT_EQ(state.liveSettings.defaultBatchSize, Block().defaultBatchSize);
    EXPECT_EQ(state.liveSettings.usFluidUnits, 0);
}

TEST_F(MeasurementsPageTest, GrainIncrementInKilogramsIsStoredInPounds)
{
    Block().grainUnits = 0;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(ControlText(page, 1257), "kg");
        EXPECT_EQ(ControlText(page, 1084), "  0.23");  // 0.5 lb
        ReplaceText(page, 1084, "0.01");               // below 0.05 kg: nothing taken
        EXPECT_EQ(Block().grainIncrement, 0.5f);
        ReplaceText(page, 1084, "0.23");
        EXPECT_NEAR(Block().grainIncrement, 0.507, 0.0005);
        Click(page, 1);
    });
    EXPECT_TRUE(RunMeasurementsPage(state, prompts, nullptr, hooks));
    CommitSystemSettings(state, false);
    EXPECT_NEAR(state.liveSettings.grainIncrement, 0.507, 0.0005);
}

TEST_F(MeasurementsPageTest, WortSizeTiedToTheBatchSizeTakesTheStoredBatchSize)
{
    Block().professionalMode = 1;
    Block().wortSizeEqualsBatchSize = 0;
    Block().defaultBatchSize = 217.0f;
    Block().defaultWortSize = 100.0f;
    ExpectModal([&](QWidget* page) {
        EXPECT_TRUE(IsControlChecked(page, 829));
        EXPECT_EQ(ControlText(page, 1090), "  7.00");
        EXPECT_EQ(ControlText(page, 1255), "bbl");
        EXPECT_TRUE(IsControlEnabled(page, 1092));
        Click(page, 820);
        EXPECT_EQ(Block().wortSizeEqualsBatchSize, 1);
        EXPECT_EQ(Block().defaultWortSize, 217.0f);
        EXPECT_EQ(ControlText(page, 1092), "  7.00");
        for (const int id : {1092, 1486, 1487, 1256})
            EXPECT_FALSE(IsControlEnabled(page, id)) << id;
        ReplaceText(page, 1090, "8");
        EXPECT_EQ(Block().defaultBatchSize, 248.0f);
        EXPECT_EQ(Block().defaultWortSize, 248.0f);
        EXPECT_EQ(ControlText(page, 1092), "  8.00");
        SpinUp(page, 1090);
        EXPECT_EQ(Block().defaultBatchSize, 279.0f);
        EXPECT_EQ(Block().defaultWortSize, 279.0f);
        Click(page, 820);
        EXPECT_EQ(Block().wortSizeEqualsBatchSize, 0);
        EXPECT_TRUE(IsControlEnabled(page, 1092));
        Click(page, 1);
    });
    EXPECT_TRUE(RunMeasurementsPage(state, prompts, nullptr, hooks));
}

TEST_F(MeasurementsPageTest, SwitchingUnitsShowsTheStoredSizesAgainWithoutChangingThem)
{
    ExpectModal([&](QWidget* page) {
        EXPECT_TRUE(IsControlChecked(page, 828));
        EXPECT_EQ(ControlText(page, 1090), "  5.00");
        EXPECT_EQ(ControlText(page, 1258), "Ounces");
        Click(page, 829);
        EXPECT_EQ(Block().professionalMode, 1);
        EXPECT_FALSE(IsControlChecked(page, 828));
        EXPECT_EQ(ControlText(page, 1090), "  0.16");  // 5 / 31 barrels
        EXPECT_EQ(ControlText(page, 1255), "bbl");
        EXPECT_EQ(ControlText(page, 1258), "Lbs");
        EXPECT_EQ(ControlText(page, 1086), "  0.02");  // 0.25 oz in pounds
        Click(page, 819);
        EXPECT_EQ(Block().usFluidUnits, 0);
        EXPECT_EQ(ControlText(page, 1255), "hl");
        EXPECT_EQ(ControlText(page, 1090), "  0.19");
        Click(page, 823);
        EXPECT_EQ(Block().hopUnits, 0);
        EXPECT_EQ(ControlText(page, 1258), "kg");
        Click(page, 825);
        EXPECT_EQ(Block().grainUnits, 0);
        EXPECT_EQ(ControlText(page, 1257), "kg");
        // Nothing was read back from the rewritten fields.
        EXPECT_EQ(Block().defaultBatchSize, 5.0f);
        EXPECT_EQ(Block().hopIncrement, 0.25f);
        EXPECT_EQ(Block().grainIncrement, 0.5f);
        Click(page, 1);
    });
    EXPECT_TRUE(RunMeasurementsPage(state, prompts, nullptr, hooks));
    CommitSystemSettings(state, false);
    EXPECT_EQ(state.liveSettings.professionalMode, 1);
    EXPECT_EQ(state.liveSettings.hopUnits, 0);
}

TEST_F(MeasurementsPageTest, CancelPutsBackEverythingThePageChanged)
{
    const SettingsBlock before = Block();
    ExpectModal([&](QWidget* page) {
        Click(page, 829);
        Click(page, 819);
        Click(page, 825);
        Click(page, 823);
        Click(page, 827);
        Click(page, 834);
        Click(page, 1201);
        Click(page, 1204);
        Click(page, 820);
        ReplaceText(page, 1090, "3");
        ReplaceText(page, 1086, "2");
        SpinUp(page, 1084);
        EXPECT_EQ(Block().co2PressureUnits, 0);
        EXPECT_EQ(Block().fahrenheit, 0);
        EXPECT_EQ(Block().sgPrecision, 2);
        EXPECT_EQ(Block().platoPrecision, 2);
        Click(page, 2);
    });
    EXPECT_FALSE(RunMeasurementsPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(EncodeSettingsBlock(Block()), EncodeSettingsBlock(before));
}

TEST_F(MeasurementsPageTest, RadioButtonsShowOnlyTheStoredChoices)
{
    Block().professionalMode = 2;
    Block().sgPrecision = 7;
    Block().platoPrecision = 1;
    Block().fahrenheit = 0;
    ExpectModal([&](QWidget* page) {
        EXPECT_TRUE(IsControlChecked(page, 829));
        EXPECT_FALSE(IsControlChecked(page, 828));
        for (const int id : {1199, 1200, 1201})
            EXPECT_FALSE(IsControlChecked(page, id)) << id;
        EXPECT_TRUE(IsControlChecked(page, 1203));
        EXPECT_TRUE(IsControlChecked(page, 834));
        EXPECT_FALSE(IsControlChecked(page, 833));
        EXPECT_TRUE(IsControlChecked(page, 820));
        EXPECT_FALSE(IsControlEnabled(page, 1092));
        Click(page, 1200);
        EXPECT_EQ(Block().sgPrecision, 1);
        EXPECT_TRUE(IsControlChecked(page, 1200));
        PressKey(page, 1090, Qt::Key_Escape);
    });
    EXPECT_FALSE(RunMeasurementsPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(Block().sgPrecision, 7);
}

TEST_F(MeasurementsPageTest, HelpOpensItsTopicAndOkRemembersThePosition)
{
    ExpectModal([&](QWidget* page) {
        Click(page, 415);
        Click(page, 1);
    });
    EXPECT_TRUE(RunMeasurementsPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(helpTopics, std::vector<int32_t>{60001});
    const WindowRect& remembered = state.windowPositions.slots[kSlotSystemMeasureDialog];
    EXPECT_GT(remembered.right, remembered.left);
}

}  // namespace
}  // namespace kettrel::testing
