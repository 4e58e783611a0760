// The measurements page as a window: the template fits the form, typing through real edits,
// Cancel, help and the remembered position. The page's rules are its form's tests.

#include <QWidget>

#include <gtest/gtest.h>

#include "model/units.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "shell/program_state.h"
#include "shell/settings_page_fixture.h"
#include "shell/settings_pages.h"
#include "shell/system_settings.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using MeasurementsPageTest = SettingsPageTest;

TEST_F(MeasurementsPageTest, MetricSizesShowInLitresAndTypedLitresAreStoredInGallons)
{
    Block().usFluidUnits = 0;
    Block().wortSizeEqualsBatchSize = 0;
    // ExpectModal hands the callback the page while it runs modally, and the callback's closing
    // click decides what RunMeasurementsPage returns: true in the first test, false in the Cancel
    // test.
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle().toStdString(), "System Settings - Measurements, Sizes and Precision");
        // 5 default gallons × 3.7853 ≈ 18.93 L.
        EXPECT_EQ(ControlText(page, 1090), " 18.93");
        EXPECT_EQ(ControlText(page, 1255), "L");
        EXPECT_EQ(ControlText(page, 1256), "L");
        SetControlText(page, 1090, "20000");  // pasted at once: beyond 10000 L
        // The stored size stays at 5 gallons until the page accepts a figure.
        EXPECT_EQ(Block().defaultBatchSize, 5.0f);
        EXPECT_EQ(ControlText(page, 1090), "20000");
        ReplaceText(page, 1090, "20");
        EXPECT_EQ(Block().defaultBatchSize, DisplayToGallonsAs2(20.0f, 0, 0));
        EXPECT_NEAR(Block().defaultBatchSize, 20.0 / 3.7853, 1e-4);
        EXPECT_EQ(ControlText(page, 1090), "20");  // kept as typed
        EXPECT_EQ(Block().defaultWortSize, 5.0f);
        Click(page, 1);
    });
    EXPECT_TRUE(RunMeasurementsPage(Context()));
    // After OK the block holds the 20 L as gallons: 20 / 3.7853 ≈ 5.2836.
    EXPECT_NEAR(Block().defaultBatchSize, 5.2836, 1e-4);
    // CommitSystemSettings carries the block into the live settings, so both the size and the
    // metric fluid flag reach state.liveSettings.
    CommitSystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(state.liveSettings.defaultBatchSize, Block().defaultBatchSize);
    EXPECT_EQ(state.liveSettings.usFluidUnits, 0);
}

TEST_F(MeasurementsPageTest, CancelPutsBackEverythingThePageChanged)
{
    // The block as it was before the page opened, compared in encoded form after Cancel.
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
        // The clicks changed the block at once, so the comparison below checks that every change
        // is undone.
        EXPECT_EQ(Block().co2PressureUnits, 0);
        EXPECT_EQ(Block().fahrenheit, 0);
        EXPECT_EQ(Block().sgPrecision, 2);
        EXPECT_EQ(Block().platoPrecision, 2);
        Click(page, 2);
    });
    // Cancel makes RunMeasurementsPage return false.
    EXPECT_FALSE(RunMeasurementsPage(Context()));
    EXPECT_EQ(EncodeSettingsBlock(Block()), EncodeSettingsBlock(before));
}

TEST_F(MeasurementsPageTest, HelpOpensItsTopicAndOkRemembersThePosition)
{
    ExpectModal([&](QWidget* page) {
        Click(page, 415);
        Click(page, 1);
    });
    EXPECT_TRUE(RunMeasurementsPage(Context()));
    // The help click records topic 60001 in the fixture's helpTopics.
    EXPECT_EQ(helpTopics, std::vector<int32_t>{60001});
    const WindowRect& remembered = state.windowPositions.slots[kSlotSystemMeasureDialog];
    // A right edge past the left edge shows that OK wrote the page's rectangle into its slot.
    EXPECT_GT(remembered.right, remembered.left);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
