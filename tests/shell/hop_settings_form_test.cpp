/*
 * Tests the hop settings form through a driver that types, pastes, spins, clicks and closes it,
 * reading back both the control text and the SettingsBlock it edits. Each test builds a fresh
 * block from the system defaults, then sets the fields it needs before the form is made, because
 * the form reads the block when it is constructed. Edits land in the block as soon as a value is
 * taken. Ok returns 1, while Cancel and Escape return 0 and put back the values the page had on
 * opening. Running Tinseth's adjustment is reported to a counting window object rather than
 * opening a real window.
 */
#include "shell/hop_settings_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/settings.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using Ctrl = HopSettingsForm::Ctrl;

// Stands in for the page's windows. It only counts how often the Tinseth window would have been
// opened, so the tests can tell which formula buttons open it.
class CountingWindows : public HopPageWindows {
public:
    void RunTinseth() override { ++tinseths; }
    int tinseths = 0;
};

class HopSettingsFormTest : public ::testing::Test {
protected:
    // DefaultSystemSettings fills the block first, so every test starts from the same shipped
    // values and changes only what it sets.
    HopSettingsFormTest() { DefaultSystemSettings(block); }

    SettingsBlock block;
    LiveSettings live;
    CountingWindows windows;
};

TEST_F(HopSettingsFormTest, UtilisationsTakeWholePercentsWithinAHundredEitherWay)
{
    block.firstWortUtilisation = 98;
    // The form is built after the field is set, so it shows 98 right-justified in a six-character
    // field.
    HopSettingsForm form(block, live, windows);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::FirstWortUtilisation), "    98");
    // 103 lies outside the range, so the paste is refused and the block keeps 98.
    d.Paste(Ctrl::FirstWortUtilisation, "103");
    EXPECT_EQ(block.firstWortUtilisation, 98);
    // A step of 5 stops at the bound instead of passing it.
    d.SpinUp(Ctrl::FirstWortUtilisation);
    EXPECT_EQ(block.firstWortUtilisation, 100);
    EXPECT_EQ(d.Text(Ctrl::FirstWortUtilisation), "   100");
    d.SpinUp(Ctrl::FirstWortUtilisation);
    EXPECT_EQ(block.firstWortUtilisation, 100);
    d.SpinDown(Ctrl::FirstWortUtilisation);
    EXPECT_EQ(block.firstWortUtilisation, 95);
    // Negative whole percents are taken: -15 is stored as typed.
    d.Replace(Ctrl::MashHopUtilisation, "-15");
    EXPECT_EQ(block.mashHopUtilisation, -15);
    EXPECT_EQ(d.Ok(), 1);
}

TEST_F(HopSettingsFormTest, TheFormulaButtonsAndTinsethsConcentrationFactor)
{
    HopSettingsForm form(block, live, windows);
    FormDriver d(form);
    EXPECT_TRUE(d.Checked(Ctrl::Rager));
    // Garetz selects its formula without opening any window, so the count stays at zero.
    d.Click(Ctrl::Garetz);
    EXPECT_EQ(windows.tinseths, 0);
    // Tinseth both stores formula 2 and opens its adjustment window once; the radio group then
    // moves the check mark off Rager.
    d.Click(Ctrl::Tinseth);
    EXPECT_EQ(block.ibuFormula, 2);
    EXPECT_EQ(windows.tinseths, 1);
    EXPECT_TRUE(d.Checked(Ctrl::Tinseth));
    EXPECT_FALSE(d.Checked(Ctrl::Rager));

    using Factor = TinsethForm::Ctrl;
    // The Tinseth form edits the same block, so its factor and the hop page's formula sit side by
    // side in one record.
    TinsethForm tinseth(block, live);
    FormDriver t(tinseth);
    EXPECT_EQ(t.Text(Factor::ConcentrationFactor), "1.30");
    // The value is taken at once but raised to the 1.0 floor, while the text stays as typed until
    // the field is left.
    t.Replace(Factor::ConcentrationFactor, "0.7");
    EXPECT_EQ(block.concentrationFactor, 1.0f);  // nothing below 1.0 once taken
    t.Leave(Factor::ConcentrationFactor);
    EXPECT_EQ(t.Text(Factor::ConcentrationFactor), "  1.00");
    // Spinning steps by 0.05 and writes the text without padding: 1.00 becomes 1.05.
    t.SpinUp(Factor::ConcentrationFactor);
    EXPECT_EQ(t.Text(Factor::ConcentrationFactor), "1.05");
    // Two steps down from 1.05 reach 1.00 and then stop at the floor, so the second step changes
    // nothing.
    t.SpinDown(Factor::ConcentrationFactor);
    t.SpinDown(Factor::ConcentrationFactor);
    EXPECT_EQ(block.concentrationFactor, 1.0f);
    EXPECT_EQ(t.Text(Factor::ConcentrationFactor), "1.00");
    t.SpinUp(Factor::ConcentrationFactor);
    EXPECT_EQ(t.Escape(), 0);  // ends it as it stands
    EXPECT_FLOAT_EQ(block.concentrationFactor, 1.05f);

    // The hop page's Cancel keeps the factor and puts back the formula.
    EXPECT_EQ(d.Cancel(), 0);
    // The formula returns to the 0 it held when the page opened, but the factor, which was set in
    // the Tinseth window, stays at 1.05.
    EXPECT_EQ(block.ibuFormula, 0);
    EXPECT_FLOAT_EQ(block.concentrationFactor, 1.05f);
}

TEST_F(HopSettingsFormTest, PlugAndPelletIncreasesAreEditableOnlyWhileSwitchedOn)
{
    block.plugPelletUtilisation = 0;
    HopSettingsForm form(block, live, windows);
    FormDriver d(form);
    // The four numbered controls are checked together with the two named fields, so all six follow
    // the plug and pellet switch together.
    const int fields[] = {Ctrl::PlugIncrease, Ctrl::PelletIncrease, 1480, 1481, 1482, 1483};
    for (const int ctrl : fields)
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
    d.Click(Ctrl::PlugPellet);
    EXPECT_EQ(block.plugPelletUtilisation, 1);
    for (const int ctrl : fields)
        EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;
    // The field shows a whole percent, so the stored fraction appears as 2.
    EXPECT_EQ(d.Text(Ctrl::PlugIncrease), "     2");
    // Percents are divided by 100 when stored: 50 becomes 0.5.
    d.Replace(Ctrl::PlugIncrease, "50");
    EXPECT_EQ(block.plugUtilisationIncrease, 0.5f);
    // 101 is over the limit, so the paste is refused and the pellet value stays at 0.1.
    d.Paste(Ctrl::PelletIncrease, "101");
    EXPECT_EQ(block.pelletUtilisationIncrease, 0.1f);
    d.SpinUp(Ctrl::PelletIncrease);  // from the 10 % before the typing
    // One step adds one percent to the 10 shown before the refused paste, giving 11, which is
    // stored as 0.11.
    EXPECT_EQ(block.pelletUtilisationIncrease, 0.11f);
    EXPECT_EQ(d.Ok(), 1);
}

TEST_F(HopSettingsFormTest, StorageTemperatureInCelsiusIsPutIntoItsRangeAndStoredInFahrenheit)
{
    // With Celsius and metric units chosen, the unit label reads C and the kettle note is in
    // liters.
    block.fahrenheit = 0;
    block.usFluidUnits = 0;
    HopSettingsForm form(block, live, windows);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::StorageTempUnit), "C");
    // The block keeps Fahrenheit, so the stored 60 °F is shown as 15.56 °C.
    EXPECT_EQ(d.Text(Ctrl::StorageTemp), " 15.56");
    EXPECT_EQ(d.Text(Ctrl::KettleSizeNote), "(Under 75 Liters Use 1.0)");
    d.Paste(Ctrl::StorageTemp, "-40");
    d.Leave(Ctrl::StorageTemp);
    // -40 °C is below the range, so leaving the field raises it to -30 °C, which is stored as -30
    // × 9/5 + 32 = -22 °F.
    EXPECT_EQ(d.Text(Ctrl::StorageTemp), "-30.00");
    EXPECT_FLOAT_EQ(block.hopStorageTemp, -22.0f);
    d.SpinUp(Ctrl::StorageTemp);
    // One step adds 1 °C, so -29 °C is stored as -20.2 °F.
    EXPECT_FLOAT_EQ(block.hopStorageTemp, -20.2f);
    d.Replace(Ctrl::KettleSizeFactor, "0.3");  // below 0.5: refused
    d.Leave(Ctrl::KettleSizeFactor);
    EXPECT_EQ(block.kettleSizeFactor, 1.0f);
    d.SpinUp(Ctrl::KettleSizeFactor);
    // The kettle size factor steps by 0.25, so 1.0 becomes 1.25.
    EXPECT_EQ(block.kettleSizeFactor, 1.25f);
}

TEST_F(HopSettingsFormTest, HomeBitteringUnitsChoiceNeedsTheDisplaySwitchedOn)
{
    block.showHbu = 0;
    block.hbuNotMbu = 0;
    HopSettingsForm form(block, live, windows);
    FormDriver d(form);
    // Without the metric setting, the note speaks of gallons.
    EXPECT_EQ(d.Text(Ctrl::KettleSizeNote), "(Under 20 Gallons Use 1.0)");
    EXPECT_TRUE(d.Checked(Ctrl::AsMbu));
    // The HBU/MBU choice stays disabled until the display switch is on.
    EXPECT_FALSE(d.Enabled(Ctrl::AsHbu));
    d.Click(Ctrl::ShowHbu);
    EXPECT_EQ(block.showHbu, 1);
    EXPECT_TRUE(d.Enabled(Ctrl::AsHbu));
    d.Click(Ctrl::AsHbu);
    EXPECT_EQ(block.hbuNotMbu, 1);
    EXPECT_FALSE(d.Checked(Ctrl::AsMbu));
    d.Click(Ctrl::Generic);
    EXPECT_EQ(block.ibuFormula, 3);
    // The shared help button asks for this page's topic, and the driver records each topic it is
    // asked for.
    d.Click(kSettingsHelpButton);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{60003});
}

TEST_F(HopSettingsFormTest, CancelPutsBackEverythingThePageChanged)
{
    // The block is copied by value before the form opens, so the bytes can be compared after
    // Escape.
    const SettingsBlock before = block;
    HopSettingsForm form(block, live, windows);
    FormDriver d(form);
    d.Click(Ctrl::Garetz);
    d.Replace(Ctrl::StorageTemp, "50");
    d.Replace(Ctrl::MashHopUtilisation, "20");
    d.Replace(Ctrl::FirstWortUtilisation, "30");
    d.Replace(Ctrl::KettleSizeFactor, "2");
    d.Click(Ctrl::PlugPellet);
    d.Replace(Ctrl::PlugIncrease, "5");
    d.Replace(Ctrl::PelletIncrease, "7");
    d.Click(Ctrl::ShowHbu);
    d.Click(Ctrl::AsHbu);
    EXPECT_EQ(d.Escape(), 0);
    // Comparing the encoded bytes catches every field at once, including ones no single check
    // names.
    EXPECT_EQ(EncodeSettingsBlock(block), EncodeSettingsBlock(before));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
