/*
 * Drives the efficiency settings form and its advanced form through a form driver, checking each
 * edit against the shared SettingsBlock. The fixture fills the block with the default system
 * settings. ScriptedWindows stands in for the window that opens the advanced page, so a test can
 * build and drive an AdvancedEfficiencyForm nested inside the outer form's Advanced click.
 * countYield is handed to every advanced form and counts the yield notices it raises. Edits reach
 * the block as they are made, and Cancel must return the block to its state at opening.
 */
#include "shell/efficiency_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/settings.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using Ctrl = EfficiencyForm::Ctrl;
using Adv = AdvancedEfficiencyForm::Ctrl;

// Lets a test script the advanced page: the outer form calls RunAdvanced, and the test answers by
// building and driving its own nested form.
class ScriptedWindows : public EfficiencyPageWindows {
public:
    void RunAdvanced() override
    {
        ++advanced;
        // With no script set, a click on Advanced is only counted.
        if (onAdvanced)
            onAdvanced();
    }
    std::function<void()> onAdvanced;
    int advanced = 0;
};

class EfficiencyFormTest : public ::testing::Test {
protected:
    // Every test starts from the default system settings, so the 85 % efficiency and the 46.21
    // hard sucrose value seen at opening come from here.
    EfficiencyFormTest() { DefaultSystemSettings(block); }

    SettingsBlock block;
    LiveSettings live;
    ScriptedWindows windows;
    int yieldNotices = 0;
    // Handed to each AdvancedEfficiencyForm; yieldNotices tells the tests how many times the
    // advanced page called it.
    std::function<void()> countYield = [this] { ++yieldNotices; };
};

TEST_F(EfficiencyFormTest, EfficiencyIsTypedInPercentAndStoredAsAFraction)
{
    EfficiencyForm form(block, live, windows);
    FormDriver d(form);
    // The stored fraction 0.85 is shown as a whole percent, padded on the left to five characters.
    EXPECT_EQ(d.Text(Ctrl::Efficiency), "   85");
    d.Replace(Ctrl::Efficiency, "72");
    // Replacing the text stores at once: 72 % becomes 0.72f in the block, with no Ok needed.
    EXPECT_EQ(block.defaultEfficiency, 0.72f);
    d.Leave(Ctrl::Efficiency);
    // Leaving after the refused 120 rewrites the field from the stored value, which is why it
    // reads 72 again.
    d.Paste(Ctrl::Efficiency, "120");  // beyond 100 %: refused
    EXPECT_EQ(block.defaultEfficiency, 0.72f);
    d.Leave(Ctrl::Efficiency);
    EXPECT_EQ(d.Text(Ctrl::Efficiency), "   72");
    d.Replace(Ctrl::Efficiency, "85");
    EXPECT_EQ(block.defaultEfficiency, 0.85f);
    // A spin step moves one whole percent, 85 to 86, so 0.01 in the stored fraction.
    d.SpinUp(Ctrl::Efficiency);
    EXPECT_EQ(block.defaultEfficiency, 0.86f);
    EXPECT_EQ(d.Text(Ctrl::Efficiency), "   86");
    // Ok returns 1 and keeps what the edits already stored.
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(block.defaultEfficiency, 0.86f);
}

TEST_F(EfficiencyFormTest, PercentYieldPotentialSwitchesTheEfficiencyMethodVariant)
{
    // These two values decide the opening checks and labels asserted below.
    block.grainUnits = 0;
    block.yieldType = 2;
    {
        EfficiencyForm form(block, live, windows);
        FormDriver d(form);
        EXPECT_TRUE(d.Checked(830));
        EXPECT_TRUE(d.Checked(835));
        EXPECT_TRUE(d.Checked(Ctrl::PotentialView));
        EXPECT_EQ(d.Text(Ctrl::PercentYield), "As % Yield - Coarse Grind Dry Basis");
        EXPECT_EQ(d.Text(Ctrl::ExtractWeight), "Extract kg");
        // Choosing the percent-yield unit stores potentialUnit 4, switches efficiencyMethodVariant
        // to 1 and unchecks 830.
        d.Click(Ctrl::PercentYield);
        EXPECT_EQ(block.potentialUnit, 4);
        EXPECT_EQ(block.efficiencyMethodVariant, 1);
        EXPECT_FALSE(d.Checked(830));
        // 839 does the same for the actual-extract unit: it stores 4 and unchecks 835.
        d.Click(839);
        EXPECT_EQ(block.actualExtractUnit, 4);
        EXPECT_FALSE(d.Checked(835));
        d.Click(Ctrl::ActualView);
        EXPECT_EQ(block.grainListView, 1);
        EXPECT_FALSE(d.Checked(Ctrl::PotentialView));
        EXPECT_EQ(d.Ok(), 1);
    }
    // A fresh form reads back what the first one stored on Ok, so the percent-yield and
    // actual-view choices open checked.
    EfficiencyForm form(block, live, windows);
    FormDriver d(form);
    EXPECT_TRUE(d.Checked(Ctrl::PercentYield));
    EXPECT_TRUE(d.Checked(Ctrl::ActualView));
    // Picking 831 sets the variant back to 0.
    d.Click(831);
    EXPECT_EQ(block.efficiencyMethodVariant, 0);
    EXPECT_EQ(d.Ok(), 1);
}

TEST_F(EfficiencyFormTest, TheAdvancedPageRelabelsThePercentYieldAsItsTypeChanges)
{
    EfficiencyForm form(block, live, windows);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::PercentYield), "As % Yield - Fine Grind Dry Basis");
    // The nested page picks the second yield button and confirms it. The outer form then relabels
    // its percent-yield choice from dry basis to as is.
    windows.onAdvanced = [&] {
        AdvancedEfficiencyForm advanced(block, live, countYield);
        FormDriver a(advanced);
        a.Click(Adv::YieldButtons[1]);
        EXPECT_EQ(a.Ok(), 1);
    };
    d.Click(Ctrl::Advanced);
    EXPECT_EQ(windows.advanced, 1);
    EXPECT_EQ(yieldNotices, 1);
    EXPECT_EQ(d.Text(Ctrl::PercentYield), "As % Yield - Fine Grind As Is");

    // A cancelled advanced page leaves the label as it was.
    windows.onAdvanced = [&] {
        AdvancedEfficiencyForm advanced(block, live, countYield);
        FormDriver a(advanced);
        a.Click(Adv::YieldButtons[3]);
        // Cancel returns 0 and restores the yield type the click set.
        EXPECT_EQ(a.Cancel(), 0);
    };
    d.Click(Ctrl::Advanced);
    EXPECT_EQ(d.Text(Ctrl::PercentYield), "As % Yield - Fine Grind As Is");
}

TEST_F(EfficiencyFormTest, AdvancedPageSwitchesTheBasisAndTheMethod)
{
    AdvancedEfficiencyForm form(block, live, countYield);
    FormDriver d(form);
    // The defaults open on method one, the points basis and the first yield button.
    EXPECT_TRUE(d.Checked(Adv::MethodOne));
    EXPECT_TRUE(d.Checked(Adv::FgOnPoints));
    EXPECT_TRUE(d.Checked(Adv::YieldButtons[0]));
    EXPECT_EQ(d.Text(Adv::HardSucrose), "46.2100");

    // On the mass basis the hard sucrose value does not apply: it shows N/A, and the field and
    // three other controls are disabled until points is chosen again.
    d.Click(Adv::FgOnMass);
    EXPECT_EQ(block.fgByMass, 1);
    EXPECT_EQ(d.Text(Adv::HardSucrose), "N/A");
    for (const int id : {1085, 1568, 1571, 1572})
        EXPECT_FALSE(d.Enabled(id)) << id;
    d.Click(Adv::FgOnPoints);
    EXPECT_EQ(block.fgByMass, 0);
    EXPECT_EQ(d.Text(Adv::HardSucrose), "46.2100");
    for (const int id : {1085, 1568, 1571, 1572})
        EXPECT_TRUE(d.Enabled(id)) << id;

    d.Click(Adv::YieldButtons[1]);
    EXPECT_EQ(block.yieldType, 1);
    EXPECT_EQ(yieldNotices, 1);

    // Method two stores 1 and disables five controls. Method one enables them again; 1585 is
    // checked as a sample.
    d.Click(Adv::MethodTwo);
    EXPECT_EQ(block.efficiencyMethodSetting, 1);
    for (const int id : {1581, 1579, 1580, 1585, 1586})
        EXPECT_FALSE(d.Enabled(id)) << id;
    d.Click(Adv::MethodOne);
    EXPECT_TRUE(d.Enabled(1585));
    // The advanced page asks for help topic 11121.
    d.Click(kSettingsHelpButton);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{11121});
    EXPECT_EQ(d.Ok(), 1);
    // Ok keeps method one, because the last click put it back.
    EXPECT_EQ(block.efficiencyMethodSetting, 0);
}

TEST_F(EfficiencyFormTest, FastSetupButtonsAndTheirCancel)
{
    // A state apart from the defaults, so Cancel's restore can be seen.
    block.yieldType = 1;
    block.fgByMass = 1;
    block.hardSucroseValue = 45.0f;
    AdvancedEfficiencyForm form(block, live, countYield);
    FormDriver d(form);
    EXPECT_TRUE(d.Checked(Adv::FgOnMass));
    EXPECT_EQ(d.Text(Adv::HardSucrose), "N/A");
    EXPECT_FALSE(d.Enabled(Adv::HardSucrose));

    // DoNotUsePotential is a preset: method two, the points basis and the hard sucrose value reset
    // to 46.21, while yieldType stays 1. 1580 stays checked but is disabled under method two.
    d.Click(Adv::DoNotUsePotential);
    EXPECT_EQ(block.efficiencyMethodSetting, 1);
    EXPECT_EQ(block.fgByMass, 0);
    EXPECT_EQ(block.yieldType, 1);
    EXPECT_EQ(block.hardSucroseValue, 46.21f);
    EXPECT_TRUE(d.Checked(Adv::MethodTwo));
    EXPECT_TRUE(d.Checked(Adv::FgOnPoints));
    EXPECT_TRUE(d.Checked(1580));
    EXPECT_FALSE(d.Enabled(1580));
    EXPECT_TRUE(d.Enabled(Adv::HardSucrose));
    EXPECT_EQ(d.Text(Adv::HardSucrose), "46.2100");

    // TypicalProbrewer returns to method one with yield type 3, and the yield buttons are enabled
    // again.
    d.Click(Adv::TypicalProbrewer);
    EXPECT_EQ(block.efficiencyMethodSetting, 0);
    EXPECT_EQ(block.yieldType, 3);
    EXPECT_TRUE(d.Checked(1586));
    EXPECT_TRUE(d.Enabled(1580));

    // TypicalHomebrewer picks yield type 0.
    d.Click(Adv::TypicalHomebrewer);
    EXPECT_EQ(block.yieldType, 0);
    EXPECT_TRUE(d.Checked(1579));
    EXPECT_FALSE(d.Checked(1586));
    // Each of the three presets called the notice once, even DoNotUsePotential, which left the
    // type at 1.
    EXPECT_EQ(yieldNotices, 3);
    // Cancel restores all four values the presets changed to what the form opened with.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(block.yieldType, 1);
    EXPECT_EQ(block.fgByMass, 1);
    EXPECT_EQ(block.efficiencyMethodSetting, 0);
    EXPECT_EQ(block.hardSucroseValue, 45.0f);
}

TEST_F(EfficiencyFormTest, HardSucroseValueStaysWithinOneToFifty)
{
    block.hardSucroseValue = 1.0f;
    AdvancedEfficiencyForm form(block, live, countYield);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Adv::HardSucrose), "1.0000");
    // At the floor of 1, a spin down is refused.
    d.SpinDown(Adv::HardSucrose);
    EXPECT_EQ(block.hardSucroseValue, 1.0f);
    // 60 is above 50 and is refused.
    d.Paste(Adv::HardSucrose, "60");
    EXPECT_EQ(block.hardSucroseValue, 1.0f);
    // 0.5 is below the floor, so nothing is stored, and leaving rewrites the text from the stored
    // 1.
    d.Paste(Adv::HardSucrose, "0.5");
    d.Leave(Adv::HardSucrose);
    EXPECT_EQ(block.hardSucroseValue, 1.0f);
    EXPECT_EQ(d.Text(Adv::HardSucrose), "1.0000");
    // A comma is read as the decimal point, so 46,213 stores 46.213.
    d.Replace(Adv::HardSucrose, "46,213");
    EXPECT_EQ(block.hardSucroseValue, 46.213f);
    // Leaving reformats the value with four decimals.
    d.Leave(Adv::HardSucrose);
    EXPECT_EQ(d.Text(Adv::HardSucrose), "46.2130");
    // A spin step here is 0.1: 46.213 becomes 46.313.
    d.SpinUp(Adv::HardSucrose);
    EXPECT_EQ(d.Text(Adv::HardSucrose), "46.3130");
    EXPECT_EQ(d.Ok(), 1);
    // Compared loosely, since 46.213f plus 0.1 need not equal 46.313f exactly.
    EXPECT_FLOAT_EQ(block.hardSucroseValue, 46.313f);
}

TEST_F(EfficiencyFormTest, ALockedSucroseFieldIgnoresTyping)
{
    block.sucroseFieldLocked = 1;
    AdvancedEfficiencyForm form(block, live, countYield);
    FormDriver d(form);
    // While sucroseFieldLocked is 1, typed text stays in the field but never reaches the block,
    // not on leaving and not on Ok.
    d.Replace(Adv::HardSucrose, "40");
    EXPECT_EQ(block.hardSucroseValue, 46.21f);
    EXPECT_EQ(d.Text(Adv::HardSucrose), "40");
    d.Leave(Adv::HardSucrose);
    EXPECT_EQ(block.hardSucroseValue, 46.21f);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(block.hardSucroseValue, 46.21f);
}

TEST_F(EfficiencyFormTest, OpeningTheAdvancedPageStoresNothing)
{
    block.fgByMass = 2;  // outside the list
    block.efficiencyMethodSetting = 5;
    // The copy is taken before the form opens and is compared byte for byte through
    // EncodeSettingsBlock after Ok.
    const SettingsBlock before = block;
    AdvancedEfficiencyForm form(block, live, countYield);
    FormDriver d(form);
    // Values outside each group's range leave every button in that group unchecked.
    for (const int id : {Adv::FgOnMass, Adv::FgOnPoints, Adv::MethodOne, Adv::MethodTwo})
        EXPECT_FALSE(d.Checked(id)) << id;
    // The hard sucrose field stays enabled, because only a fgByMass of 1 disabled it above.
    EXPECT_TRUE(d.Enabled(Adv::HardSucrose));
    EXPECT_FALSE(d.Enabled(1579));  // not method #1
    // Ok stores nothing the page did not change, so the out-of-range values survive.
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(EncodeSettingsBlock(block), EncodeSettingsBlock(before));
}

TEST_F(EfficiencyFormTest, CancelPutsBackWhatThePageChanged)
{
    const SettingsBlock before = block;
    EfficiencyForm form(block, live, windows);
    FormDriver d(form);
    d.Replace(Ctrl::Efficiency, "60");
    d.Click(Ctrl::PercentYield);
    d.Click(838);
    d.Click(Ctrl::ActualView);
    // The nested page confirms its edits with Ok, yet the outer Cancel must still undo them.
    windows.onAdvanced = [&] {
        AdvancedEfficiencyForm advanced(block, live, countYield);
        FormDriver a(advanced);
        a.Click(Adv::MethodTwo);
        a.Click(1586);
        a.Click(Adv::FgOnMass);
        EXPECT_EQ(a.Ok(), 1);
    };
    d.Click(Ctrl::Advanced);
    // The outer page has its own help topic, 12015, apart from the advanced page's 11121.
    d.Click(kSettingsHelpButton);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{12015});
    EXPECT_EQ(d.Cancel(), 0);
    // Outer Cancel undoes its own edits and the nested page's, leaving the encoded block
    // identical.
    EXPECT_EQ(EncodeSettingsBlock(block), EncodeSettingsBlock(before));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
