#include <QWidget>

#include <gtest/gtest.h>

#include "model/program_state.h"
#include "platform/controls.h"
#include "shell/settings_page_fixture.h"
#include "support/german_locale.h"

namespace kettrel::testing {
namespace {

using HopPageTest = SettingsPageTest;

TEST_F(HopPageTest, UtilisationsTakeWholePercentsWithinAHundredEitherWay)
{
    Block().firstWortUtilisation = 98;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle().toStdString(), "System Settings - Hop Calculations, Utilization and Storage");
        EXPECT_EQ(ControlText(page, 1100), "    98");
        SetControlText(page, 1100, "103");
        EXPECT_EQ(Block().firstWortUtilisation, 98);
        // A step of 5 stops at the bound instead of passing it.
        SpinUp(page, 1100);
        EXPECT_EQ(Block().firstWortUtilisation, 100);
        EXPECT_EQ(ControlText(page, 1100), "   100");
        SpinUp(page, 1100);
        EXPECT_EQ(Block().firstWortUtilisation, 100);
        SpinDown(page, 1100);
        EXPECT_EQ(Block().firstWortUtilisation, 95);
        ReplaceText(page, 1104, "-15");
        EXPECT_EQ(Block().mashHopUtilisation, -15);
        Click(page, 1);
    });
    EXPECT_TRUE(RunHopPage(state, prompts, nullptr, hooks));
    CommitSystemSettings(state, false);
    EXPECT_EQ(state.liveSettings.firstWortUtilisation, 95);
    EXPECT_EQ(state.liveSettings.mashHopUtilisation, -15);
}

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
        EXPECT_EQ(FindControlIfAny(tinseth, 2), nullptr);
        EXPECT_EQ(ControlText(tinseth, 1317), "1.30");
        ReplaceText(tinseth, 1317, "0.7");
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
    EXPECT_FALSE(RunHopPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(Block().ibuFormula, 0);
    EXPECT_FLOAT_EQ(Block().concentrationFactor, 1.05f);
}

TEST_F(HopPageTest, PlugAndPelletIncreasesAreEditableOnlyWhileSwitchedOn)
{
    Block().plugPelletUtilisation = 0;
    ExpectModal([&](QWidget* page) {
        for (const int id : {1098, 1102, 1480, 1481, 1482, 1483})
            EXPECT_FALSE(IsControlEnabled(page, id)) << id;
        Click(page, 811);
        EXPECT_EQ(Block().plugPelletUtilisation, 1);
        for (const int id : {1098, 1102, 1480, 1481, 1482, 1483})
            EXPECT_TRUE(IsControlEnabled(page, id)) << id;
        EXPECT_EQ(ControlText(page, 1098), "     2");
        ReplaceText(page, 1098, "50");
        EXPECT_EQ(Block().plugUtilisationIncrease, 0.5f);
        SetControlText(page, 1102, "101");
        EXPECT_EQ(Block().pelletUtilisationIncrease, 0.1f);
        SpinUp(page, 1102);
        EXPECT_EQ(Block().pelletUtilisationIncrease, 0.11f);
        Click(page, 1);
    });
    EXPECT_TRUE(RunHopPage(state, prompts, nullptr, hooks));
    CommitSystemSettings(state, false);
    EXPECT_EQ(state.liveSettings.plugPelletUtilisation, 1);
    EXPECT_EQ(state.liveSettings.plugUtilisationIncrease, 0.5f);
    EXPECT_EQ(state.liveSettings.pelletUtilisationIncrease, 0.11f);
}

TEST_F(HopPageTest, StorageTemperatureInCelsiusIsClampedAndStoredInFahrenheit)
{
    Block().fahrenheit = 0;
    Block().usFluidUnits = 0;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(ControlText(page, 1753), "C");
        EXPECT_EQ(ControlText(page, 1094), " 15.56");
        EXPECT_EQ(ControlText(page, 1259), "(Under 75 Liters Use 1.0)");
        SetControlText(page, 1094, "-40");
        LeaveField(page, 1094);
        EXPECT_EQ(ControlText(page, 1094), "-30.00");
        EXPECT_FLOAT_EQ(Block().hopStorageTemp, -22.0f);
        SpinUp(page, 1094);
        EXPECT_FLOAT_EQ(Block().hopStorageTemp, -20.2f);
        ReplaceText(page, 1088, "0.3");  // below 0.5: refused
        EXPECT_EQ(Block().kettleSizeFactor, 1.0f);
        SpinUp(page, 1088);
        EXPECT_EQ(Block().kettleSizeFactor, 1.25f);
        Click(page, 1);
    });
    EXPECT_TRUE(RunHopPage(state, prompts, nullptr, hooks));
    CommitSystemSettings(state, false);
    EXPECT_FLOAT_EQ(state.liveSettings.hopStorageTemp, -20.2f);
    EXPECT_EQ(state.liveSettings.kettleSizeFactor, 1.25f);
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
    EXPECT_TRUE(RunHopPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(helpTopics, std::vector<int32_t>{60003});
    CommitSystemSettings(state, false);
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
        LeaveField(tinseth, 1317);
        EXPECT_EQ(ControlText(tinseth, 1317), "  1.00");
        ReplaceText(tinseth, 1317, "1.45");
        Click(tinseth, 1);
    });
    EXPECT_TRUE(RunHopPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(Block().concentrationFactor, 1.45f);

    ExpectModal([&](QWidget* page) { Click(page, 810); Click(page, 1); });
    ExpectModal([&](QWidget* tinseth) {
        ReplaceText(tinseth, 1317, "0.95");
        PressKey(tinseth, 1317, Qt::Key_Escape);
    });
    EXPECT_TRUE(RunHopPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(Block().concentrationFactor, 1.0f);
}

TEST_F(HopPageTest, ADecimalCommaIsADecimalPoint)
{
    GermanLocale german;
    ExpectModal([&](QWidget* page) {
        ReplaceText(page, 1088, "6,5");
        EXPECT_EQ(ControlText(page, 1088), "6,5");
        EXPECT_EQ(Block().kettleSizeFactor, 6.5f);
        LeaveField(page, 1088);
        EXPECT_EQ(ControlText(page, 1088), "  6.50");
        Click(page, 1);
    });
    EXPECT_TRUE(RunHopPage(state, prompts, nullptr, hooks));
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
        PressKey(page, 1094, Qt::Key_Escape);
    });
    EXPECT_FALSE(RunHopPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(EncodeSettingsBlock(Block()), EncodeSettingsBlock(before));
}

}  // namespace
}  // namespace kettrel::testing
