#include "databases/water_entry_dialog.h"

#include <gtest/gtest.h>

#include "databases/entry_dialog_fixture.h"
#include "databases/entry_dialogs.h"
#include "model/numeric.h"
#include "water/water_ions.h"

namespace kettrel::testing {
namespace {

std::string Shown(float value)
{
    return Format("%0.2f", static_cast<double>(value));
}

class WaterEntryDialogTest : public WindowTest {
protected:
    WaterEntryDialogTest()
    {
        SetText(water.name, "Dortmund");
        water.name[20] = 'q';
        water.calcium = 225.25f;
        water.magnesium = 40.0f;
        water.sodium = 60.04f;
        water.carbonate = 3.0f;
        water.sulfate = 120.0f;
        water.chloride = 60.0f;
        water.bicarbonate = 180.06f;
        water.ph = 8.123f;
        SetText(water.knownFor, "Export");
        water.reserved1 = 1.25f;
        water.reserved2 = -2.0f;
    }

    std::vector<uint8_t> Bytes(const WaterProfileRecord& r) const { return EncodeToBytes(r, EncodeWaterProfileRecord); }

    // `calculators` answer the calculator dialogs that `drive` opens.
    int Run(std::function<void(QWidget*)> drive, std::vector<std::function<void(QWidget*)>> calculators = {})
    {
        return RunDriven([&] { return RunWaterProfileEntryDialog(state, prompts, &help, nullptr, water); },
                         std::move(drive), std::move(calculators));
    }

    WaterProfileRecord water;
    TopicRecorder help;
};

TEST_F(WaterEntryDialogTest, ShowsTheProfileAndOkWithoutAnEditChangesNoByte)
{
    const auto before = Bytes(water);
    EXPECT_EQ(Run([](QWidget* d) {
                  EXPECT_EQ(d->windowTitle(), "Water Profile Entry");
                  EXPECT_EQ(ControlText(d, 2000), "Dortmund");
                  EXPECT_EQ(ControlText(d, 2010), "225.2");
                  EXPECT_EQ(ControlText(d, 2008), "60.0");
                  EXPECT_EQ(ControlText(d, 2013), "180.1");
                  EXPECT_EQ(ControlText(d, 2014), "8.12");
                  EXPECT_EQ(ControlText(d, 2016), "Export");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(Bytes(water), before);
}

TEST_F(WaterEntryDialogTest, CancelLeavesTheProfileAsItWas)
{
    const auto before = Bytes(water);
    EXPECT_EQ(Run(
                  [](QWidget* d) {
                      Click(d, 1500);
                      Click(d, 1503);
                      SpinUp(d, 2007);
                      ReplaceText(d, 2000, "Other");
                      ClickCancel(d);
                  },
                  {[](QWidget* calc) {
                      ReplaceText(calc, 1499, "100");
                      Click(calc, 1);
                  }}),
              0);
    EXPECT_EQ(Bytes(water), before);
}

TEST_F(WaterEntryDialogTest, AlkalinityCalculatorHandsBackBicarbonateAndPh)
{
    water = WaterProfileRecord{};  // a new profile: pH 0
    const auto calculator = [](QWidget* calc) {
        EXPECT_EQ(calc->windowTitle(), "Alkalinity As CaCO3");
        EXPECT_EQ(ControlText(calc, 1504), "   0.00");
        ReplaceText(calc, 1499, "100");
        // A pH of 0 is taken as 4 as soon as the pH field is edited.
        SpinDown(calc, 1504);
        EXPECT_EQ(ControlText(calc, 1504), "   4.00");
        EXPECT_EQ(ControlText(calc, 1507), "122.00");
        ReplaceText(calc, 1504, "7");
        EXPECT_EQ(ControlText(calc, 1507), "121.89");
        // Typing into the result only puts it back.
        TypeInto(calc, 1507, "5");
        EXPECT_EQ(ControlText(calc, 1507), "121.89");
        Click(calc, 1);
    };
    EXPECT_EQ(Run(
                  [](QWidget* d) {
                      Click(d, 1498);
                      EXPECT_EQ(ControlText(d, 2013), "121.9");
                      EXPECT_EQ(ControlText(d, 2014), "7.00");
                      ClickOk(d);
                  },
                  {calculator}),
              1);
    EXPECT_EQ(Shown(water.bicarbonate), "121.89");
    EXPECT_EQ(water.bicarbonate, SplitAlkalinityAsCaco3(7.0f, 100.0f).bicarbonate);
    EXPECT_EQ(water.ph, 7.0f);
}

TEST_F(WaterEntryDialogTest, HardnessCalculatorsHandBackCalciumAndMagnesiumAndCancelChangesNothing)
{
    const auto calcium = [](QWidget* calc) {
        EXPECT_EQ(calc->windowTitle(), "Ca Hardness As CaCO3");
        ReplaceText(calc, 1499, "100");
        EXPECT_EQ(ControlText(calc, 1506), "40.00");
        Click(calc, 1);
    };
    const auto magnesium = [](QWidget* calc) {
        EXPECT_EQ(calc->windowTitle(), "Mg Hardness As CaCO3");
        ReplaceText(calc, 1499, "99");
        SpinUp(calc, 1499);
        EXPECT_EQ(ControlText(calc, 1499), " 100.00");
        EXPECT_EQ(ControlText(calc, 1506), "24.20");
        Click(calc, 1);
    };
    const auto cancelled = [](QWidget* calc) {
        ReplaceText(calc, 1499, "500");
        Click(calc, 2);
    };
    EXPECT_EQ(Run(
                  [](QWidget* d) {
                      Click(d, 1500);
                      EXPECT_EQ(ControlText(d, 2010), "40.0");
                      Click(d, 1499);
                      EXPECT_EQ(ControlText(d, 2009), "24.2");
                      Click(d, 1499);
                      EXPECT_EQ(ControlText(d, 2009), "24.2");
                      ClickOk(d);
                  },
                  {calcium, magnesium, cancelled}),
              1);
    EXPECT_EQ(Shown(water.calcium), "40.00");
    EXPECT_EQ(Shown(water.magnesium), "24.20");
}

TEST_F(WaterEntryDialogTest, CalcFindsThePhOfTheTypedBicarbonate)
{
    EXPECT_EQ(Run([](QWidget* d) {
                  ReplaceText(d, 2013, "0");
                  Click(d, 1503);
                  EXPECT_EQ(ControlText(d, 2014), "7.00");
                  ReplaceText(d, 2013, "50");
                  Click(d, 1503);
                  EXPECT_EQ(ControlText(d, 2014), "8.30");
                  ClickOk(d);
              }),
              1);
    WaterProfileRecord expected;
    expected.bicarbonate = 50.0f;
    EXPECT_EQ(water.bicarbonate, 50.0f);
    EXPECT_EQ(water.ph, WaterPhFromBicarbonate(expected));
}

TEST_F(WaterEntryDialogTest, PhUpTo20WhileTypingUpTo2000AtOkAndIonsWithinBounds)
{
    EXPECT_EQ(Run([](QWidget* d) {
                  ReplaceText(d, 2014, "25");
                  ReplaceText(d, 2010, "2500");  // above 2000: not taken
                  ReplaceText(d, 2006, "75.5");
                  SpinDown(d, 2009);
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(water.ph, 25.0f);
    EXPECT_EQ(water.calcium, 225.25f);
    EXPECT_EQ(water.chloride, 75.5f);
    EXPECT_EQ(water.magnesium, 39.0f);
    EXPECT_EQ(water.carbonate, 3.0f);
    EXPECT_EQ(water.reserved1, 1.25f);
}

}  // namespace
}  // namespace kettrel::testing
