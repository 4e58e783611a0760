// The efficiency page and its advanced page as windows: the templates fit the forms, typing
// through real edits, the advanced page relabelling the page under it, and the help and Cancel
// of both. The pages' rules are their forms' tests.

#include <QWidget>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "shell/program_state.h"
#include "shell/settings_page_fixture.h"
#include "shell/system_settings.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using EfficiencyPageTest = SettingsPageTest;

TEST_F(EfficiencyPageTest, EfficiencyIsTypedInPercentAndStoredAsAFraction)
{
    // ExpectModal queues a script for the next modal window. The script drives the real page and
    // closes it with control 1, which makes RunEfficiencyPage return true.
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle().toStdString(), "System Settings - Brewhouse Efficiency");
        EXPECT_EQ(ControlText(page, 1076), "   85");
        ReplaceText(page, 1076, "72");
        EXPECT_EQ(Block().defaultEfficiency, 0.72f);
        // SetControlText puts the whole text in at once, like the form test's paste, and 120 is
        // refused the same way.
        SetControlText(page, 1076, "120");  // beyond 100 %: refused
        EXPECT_EQ(Block().defaultEfficiency, 0.72f);
        ReplaceText(page, 1076, "85");
        EXPECT_EQ(Block().defaultEfficiency, 0.85f);
        SpinUp(page, 1076);
        EXPECT_EQ(Block().defaultEfficiency, 0.86f);
        EXPECT_EQ(ControlText(page, 1076), "   86");
        Click(page, 1);
    });
    // The value stored while the page was open stays after it closes with control 1.
    EXPECT_TRUE(RunEfficiencyPage(Context()));
    EXPECT_EQ(Block().defaultEfficiency, 0.86f);
}

TEST_F(EfficiencyPageTest, AdvancedPageSwitchesTheBasisAndRelabelsThePercentYield)
{
    QWidget* efficiencyPage = nullptr;
    // The scripts run in queue order: this one for the efficiency page, the next for the advanced
    // page opened when this one clicks 3. efficiencyPage is saved so the second script can read
    // the label beneath it.
    ExpectModal([&](QWidget* page) {
        efficiencyPage = page;
        EXPECT_EQ(ControlText(page, 834), "As % Yield - Fine Grind Dry Basis");
        // The advanced page opens modally, and its queued script runs before this click returns.
        Click(page, 3);
        // The label follows the yield type the advanced page confirmed.
        EXPECT_EQ(ControlText(page, 834), "As % Yield - Fine Grind As Is");
        Click(page, 1);
    });
    ExpectModal([&](QWidget* advanced) {
        EXPECT_EQ(advanced->windowTitle().toStdString(), "System Settings - Advanced Brewhouse Efficiency");
        EXPECT_TRUE(IsControlChecked(advanced, 1200));
        EXPECT_TRUE(IsControlChecked(advanced, 1578));
        EXPECT_TRUE(IsControlChecked(advanced, 1579));
        EXPECT_EQ(ControlText(advanced, 1085), "46.2100");

        Click(advanced, 1577);
        EXPECT_EQ(Block().fgByMass, 1);
        EXPECT_EQ(ControlText(advanced, 1085), "N/A");
        for (const int id : {1085, 1568, 1571, 1572})
            EXPECT_FALSE(IsControlEnabled(advanced, id)) << id;
        Click(advanced, 1578);
        EXPECT_EQ(Block().fgByMass, 0);
        EXPECT_EQ(ControlText(advanced, 1085), "46.2100");
        for (const int id : {1085, 1568, 1571, 1572})
            EXPECT_TRUE(IsControlEnabled(advanced, id)) << id;

        Click(advanced, 1580);
        EXPECT_EQ(Block().yieldType, 1);
        // The label beneath changes while the advanced page is still open, not only after its Ok.
        EXPECT_EQ(ControlText(efficiencyPage, 834), "As % Yield - Fine Grind As Is");

        Click(advanced, 1201);
        EXPECT_EQ(Block().efficiencyMethodSetting, 1);
        for (const int id : {1581, 1579, 1580, 1585, 1586})
            EXPECT_FALSE(IsControlEnabled(advanced, id)) << id;
        Click(advanced, 1200);
        EXPECT_TRUE(IsControlEnabled(advanced, 1585));
        Click(advanced, 1);
    });
    EXPECT_TRUE(RunEfficiencyPage(Context()));
    // Committing copies the stored block into the live settings, where yieldType and
    // efficiencyMethod can be read.
    CommitSystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(state.liveSettings.yieldType, 1);
    EXPECT_EQ(state.liveSettings.efficiencyMethod, 0);
}

TEST_F(EfficiencyPageTest, CancelPutsBackWhatThePageAndItsAdvancedPageChanged)
{
    const SettingsBlock before = Block();
    ExpectModal([&](QWidget* page) {
        ReplaceText(page, 1076, "60");
        Click(page, 834);
        Click(page, 838);
        Click(page, 1200);
        Click(page, 3);
        // 415 asks each page for help; helpTopics records the outer page's topic first, then the
        // advanced page's.
        Click(page, 415);
        Click(page, 2);
    });
    ExpectModal([&](QWidget* advanced) {
        Click(advanced, 1201);
        Click(advanced, 1586);
        Click(advanced, 1577);
        Click(advanced, 415);
        Click(advanced, 1);
    });
    // Control 2 cancels, so RunEfficiencyPage returns false, and even the changes the advanced
    // page confirmed with Ok are undone.
    EXPECT_FALSE(RunEfficiencyPage(Context()));
    EXPECT_EQ(EncodeSettingsBlock(Block()), EncodeSettingsBlock(before));
    EXPECT_EQ(helpTopics, (std::vector<int32_t>{11121, 12015}));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
