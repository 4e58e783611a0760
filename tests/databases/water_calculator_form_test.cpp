#include "databases/water_calculator_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/numeric.h"
#include "model/settings.h"
#include "model/water_ions.h"
#include "support/form_driver.h"

namespace kettrel {
namespace {

using testing::FormDriver;
using Ctrl = WaterCalculatorCtrl;

TEST(WaterCalculatorFormTest, AlkalinityAndPhGiveTheBicarbonateAsTheyAreTyped)
{
    LiveSettings live;
    AlkalinityCalculatorForm form(live, 0.0f);  // a new profile: pH 0
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::Input), "   0.00");
    EXPECT_EQ(d.Text(Ctrl::Ph), "   0.00");
    EXPECT_EQ(d.Text(Ctrl::Bicarbonate), Format("%0.2f", static_cast<double>(SplitAlkalinityAsCaco3(0, 0).bicarbonate)));
    d.Replace(Ctrl::Input, "100");
    d.Replace(Ctrl::Ph, "7");
    EXPECT_EQ(d.Text(Ctrl::Bicarbonate), "121.89");
    EXPECT_EQ(d.Text(Ctrl::Ph), "7");  // as typed until left
    d.Replace(Ctrl::Ph, "7,5");
    EXPECT_EQ(form.Ph(), 7.5f);
    d.Leave(Ctrl::Ph);
    EXPECT_EQ(d.Text(Ctrl::Ph), "   7.50");
    d.Paste(Ctrl::Input, "6000");  // beyond 5000: refused
    d.Leave(Ctrl::Input);
    EXPECT_EQ(d.Text(Ctrl::Input), " 100.00");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Bicarbonate(), SplitAlkalinityAsCaco3(7.5f, 100.0f).bicarbonate);
    EXPECT_EQ(form.Ph(), 7.5f);
}

TEST(WaterCalculatorFormTest, APhBelowFourBecomesFourWhenStepped)
{
    LiveSettings live;
    AlkalinityCalculatorForm form(live, 0.0f);
    FormDriver d(form);
    d.SpinUp(Ctrl::Ph);
    EXPECT_EQ(form.Ph(), 4.0f);
    EXPECT_EQ(d.Text(Ctrl::Ph), "   4.00");
    d.SpinDown(Ctrl::Ph);
    EXPECT_EQ(form.Ph(), 4.0f);
    d.Replace(Ctrl::Ph, "13");  // beyond 12: the pH before the typing stands
    d.Leave(Ctrl::Ph);
    EXPECT_EQ(form.Ph(), 4.0f);
    EXPECT_EQ(d.Text(Ctrl::Ph), "   4.00");
    d.SpinUp(Ctrl::Input);
    EXPECT_EQ(d.Text(Ctrl::Input), "   1.00");
    EXPECT_EQ(d.Text(Ctrl::Bicarbonate),
              Format("%0.2f", static_cast<double>(SplitAlkalinityAsCaco3(4.0f, 1.0f).bicarbonate)));
}

TEST(WaterCalculatorFormTest, TypingIntoTheResultGivesWayToTheResult)
{
    LiveSettings live;
    HardnessCalculatorForm form(live, HardnessIon::Calcium);
    FormDriver d(form);
    d.Replace(Ctrl::Input, "100");
    EXPECT_EQ(d.Text(Ctrl::IonResult), "40.00");
    d.Replace(Ctrl::IonResult, "55");
    EXPECT_EQ(d.Text(Ctrl::IonResult), "55");
    d.Leave(Ctrl::IonResult);
    EXPECT_EQ(d.Text(Ctrl::IonResult), "40.00");
    EXPECT_EQ(Format("%0.2f", static_cast<double>(form.Ion())), "40.00");
    d.Replace(Ctrl::IonResult, "x");
    d.Leave(Ctrl::IonResult);
    EXPECT_EQ(d.Text(Ctrl::IonResult), "40.00");
    d.Click(Ctrl::Help);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{11008});
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Ion(), CalciumFromHardness(100.0f));
}

TEST(WaterCalculatorFormTest, MagnesiumHardnessAndCancel)
{
    LiveSettings live;
    HardnessCalculatorForm form(live, HardnessIon::Magnesium);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::IonResult), "0.00");
    d.Replace(Ctrl::Input, "100");
    EXPECT_EQ(d.Text(Ctrl::IonResult), "24.20");
    d.SpinUp(Ctrl::Input);
    EXPECT_EQ(form.Ion(), MagnesiumFromHardness(101.0f));
    d.Click(Ctrl::Help);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{11009});
    EXPECT_EQ(d.Escape(), 0);
}

}  // namespace
}  // namespace kettrel
