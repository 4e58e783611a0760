// The hop page and its Tinseth page as windows: the template fits the form, typing through real
// edits, and the help and Cancel of the page. The page's rules are its form's tests.

#include <QWidget>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "shell/program_state.h"
#include "shell/settings_page_fixture.h"
#include "shell/system_settings.h"
#include "support/german_locale.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using HopPageTest = SettingsPageTest;

// ExpectModal queues handlers that are taken in the order the windows open. Clicking the Tinseth
// button opens the adjustment window from inside the first handler, so the second handler runs
// before the hop page's checks go on.
TEST_F(HopPageTest, TinsethOpensTheConcentrationFactorWhichTheHopPagesCancelKeeps)
{
    ExpectModal([&](QWidget* page) {
        EXPECT_TRUE(IsControlChecked(page, 808));
        Click(page, 810);
        EXPECT_EQ(Block().ibuFormula, 2);
        EXPECT_TRUE(IsControlChecked(page, 810));
        EXPECT_FALSE(IsControlChecked(page, 808));
        Click(page, 2);
    });
    ExpectModal([&](QWidget* tinseth) {
        EXPECT_EQ(tinseth->windowTitle().toStdString(), "Tinseth Adjustment");
        // The Tinseth window has no control with id 2, which the hop page uses to close; only
        // Escape or its other button ends it.
        EXPECT_EQ(FindControlIfAny(tinseth, 2), nullptr);
        EXPECT_EQ(ControlText(tinseth, 1317), "1.30");
        ReplaceText(tinseth, 1317, "0.7");
        // The block already holds the floored 1.0 while the field still shows the raw text.
        EXPECT_EQ(Block().concentrationFactor, 1.0f);
        EXPECT_EQ(ControlText(tinseth, 1317), "0.7");  // as typed until the field is left
        LeaveField(tinseth, 1317);
        EXPECT_EQ(ControlText(tinseth, 1317), "  1.00");
        SpinUp(tinseth, 1317);
        EXPECT_EQ(ControlText(tinseth, 1317), "1.05");
        SpinDown(tinseth, 1317);
        SpinDown(tinseth, 1317);
        EXPECT_EQ(Block().concentrationFactor, 1.0f);  // nothing below 1.0
        EXPECT_EQ(ControlText(tinseth, 1317), "1.00");
        SpinUp(tinseth, 1317);
        PressKey(tinseth, 1317, Qt::Key_Escape);  // ends it as it stands
    });
    // The page closes through id 2 and reports false, yet the factor set in the Tinseth window
    // survives while the formula is put back to 0.
    EXPECT_FALSE(RunHopPage(Context()));
    EXPECT_EQ(Block().ibuFormula, 0);
    EXPECT_FLOAT_EQ(Block().concentrationFactor, 1.05f);
}

TEST_F(HopPageTest, HomeBitteringUnitsChoiceNeedsTheDisplaySwitchedOn)
{
    Block().showHbu = 0;
    Block().hbuNotMbu = 0;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(ControlText(page, 1259), "(Under 20 Gallons Use 1.0)");
        EXPECT_TRUE(IsControlChecked(page, 1200));
        EXPECT_FALSE(IsControlEnabled(page, 1199));
        Click(page, 1478);
        EXPECT_EQ(Block().showHbu, 1);
        EXPECT_TRUE(IsControlEnabled(page, 1199));
        Click(page, 1199);
        EXPECT_EQ(Block().hbuNotMbu, 1);
        EXPECT_FALSE(IsControlChecked(page, 1200));
        Click(page, 813);
        EXPECT_EQ(Block().ibuFormula, 3);
        Click(page, 415);
        Click(page, 1);
    });
    // Clicking 1 accepts the page, so RunHopPage returns true and the help topic asked for along
    // the way is recorded.
    EXPECT_TRUE(RunHopPage(Context()));
    EXPECT_EQ(helpTopics, std::vector<int32_t>{60003});
    // The page only edits the block; committing the settings copies its values into the live
    // settings, where the three choices are checked.
    CommitSystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(state.liveSettings.showHbu, 1);
    EXPECT_EQ(state.liveSettings.hbuNotMbu, 1);
    EXPECT_EQ(state.liveSettings.ibuFormula, 3);
}

// Typing key by key is never fought: typed 0.95, the factor is what its
// floor makes of it, not 0.9 with a 5 typed after the floor's 1.00.
TEST_F(HopPageTest, AConcentrationFactorTypedKeyByKeyStaysAsTypedUntilTheFieldIsLeft)
{
    ExpectModal([&](QWidget* page) { Click(page, 810); Click(page, 1); });
    ExpectModal([&](QWidget* tinseth) {
        ReplaceText(tinseth, 1317, "0.95");
        EXPECT_EQ(ControlText(tinseth, 1317), "0.95");
        // On leaving, the 0.95 taken as 1.0 is written back in the padded format.
        LeaveField(tinseth, 1317);
        EXPECT_EQ(ControlText(tinseth, 1317), "  1.00");
        ReplaceText(tinseth, 1317, "1.45");
        Click(tinseth, 1);
    });
    // Accepting keeps the last value typed, 1.45, because typing over the field replaced the
    // floored 1.0.
    EXPECT_TRUE(RunHopPage(Context()));
    EXPECT_EQ(Block().concentrationFactor, 1.45f);

    ExpectModal([&](QWidget* page) { Click(page, 810); Click(page, 1); });
    ExpectModal([&](QWidget* tinseth) {
        ReplaceText(tinseth, 1317, "0.95");
        // Escape ends the Tinseth window with the value already taken from the typing, so 0.95 is
        // kept as its floor, 1.0.
        PressKey(tinseth, 1317, Qt::Key_Escape);
    });
    EXPECT_TRUE(RunHopPage(Context()));
    EXPECT_EQ(Block().concentrationFactor, 1.0f);
}

TEST_F(HopPageTest, ADecimalCommaIsADecimalPoint)
{
    // The locale object switches the decimal separator to a comma for as long as it lives.
    GermanLocale german;
    ExpectModal([&](QWidget* page) {
        ReplaceText(page, 1088, "6,5");
        EXPECT_EQ(ControlText(page, 1088), "6,5");
        // The comma is read as a decimal point when the value is taken, while the typed text stays
        // until the field is left.
        EXPECT_EQ(Block().kettleSizeFactor, 6.5f);
        LeaveField(page, 1088);
        // Leaving the field rewrites it with a point and the page's padding, whatever the locale.
        EXPECT_EQ(ControlText(page, 1088), "  6.50");
        Click(page, 1);
    });
    EXPECT_TRUE(RunHopPage(Context()));
    EXPECT_EQ(Block().kettleSizeFactor, 6.5f);
}

TEST_F(HopPageTest, CancelPutsBackEverythingButTheConcentrationFactor)
{
    const SettingsBlock before = Block();
    ExpectModal([&](QWidget* page) {
        Click(page, 809);
        ReplaceText(page, 1094, "50");
        ReplaceText(page, 1104, "20");
        ReplaceText(page, 1100, "30");
        ReplaceText(page, 1088, "2");
        Click(page, 811);
        ReplaceText(page, 1098, "5");
        ReplaceText(page, 1102, "7");
        Click(page, 1478);
        Click(page, 1199);
        // Escape is pressed inside an edit field, yet it still closes the page as Cancel.
        PressKey(page, 1094, Qt::Key_Escape);
    });
    EXPECT_FALSE(RunHopPage(Context()));
    EXPECT_EQ(EncodeSettingsBlock(Block()), EncodeSettingsBlock(before));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
