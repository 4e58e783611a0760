#include "databases/water_calculator_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/numeric.h"
#include "model/settings.h"
#include "model/water_ions.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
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

// Each value typed gives its result at once. The bicarbonate of an
// alkalinity A as CaCO3 at pH p is A / 50 x 61 / (1 + 2 x 10^(p - 10.33));
// a hardness H as CaCO3 holds H / 50 x 20 of calcium, H / 50 x 12.1 of
// magnesium.
TEST(WaterCalculatorFormTest, EveryValueTypedGivesItsResult)
{
    enum class Calculator { Alkalinity, Calcium, Magnesium };
    struct Case {
        const char* what;
        Calculator calculator;
        int ctrl;
        const char* typed;
        int result;
        const char* shows;
    };
    const Case cases[] = {
        // 100 at pH 7 gives 122 / 1.00094 = 121.89 before; 150: 183 / 1.00094
        {"alkalinity", Calculator::Alkalinity, Ctrl::Input, "150", Ctrl::Bicarbonate, "182.83"},
        // 100 at pH 9: 122 / (1 + 2 x 0.04677) = 122 / 1.09355
        {"pH", Calculator::Alkalinity, Ctrl::Ph, "9", Ctrl::Bicarbonate, "111.56"},
        // 150 / 50 x 20
        {"calcium hardness", Calculator::Calcium, Ctrl::Input, "150", Ctrl::IonResult, "60.00"},
        // 150 / 50 x 12.1
        {"magnesium hardness", Calculator::Magnesium, Ctrl::Input, "150", Ctrl::IonResult, "36.30"},
    };
    LiveSettings live;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlkalinityCalculatorForm alkalinity(live, 7.0f);
        HardnessCalculatorForm hardness(live, c.calculator == Calculator::Calcium ? HardnessIon::Calcium
                                                                                  : HardnessIon::Magnesium);
        Form& form = c.calculator == Calculator::Alkalinity ? static_cast<Form&>(alkalinity) : hardness;
        FormDriver d(form);
        d.Replace(Ctrl::Input, "100");
        d.Replace(c.ctrl, c.typed);
        EXPECT_EQ(d.Text(c.result), c.shows);
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
