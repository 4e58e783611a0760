#include "databases/water_entry_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numeric.h"
#include "databases/database_tables.h"
#include "model/water_ions.h"
#include "support/byte_layout.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::EncodeToBytes;
using testing::FormDriver;
using Ctrl = WaterProfileEntryForm::Ctrl;

std::vector<uint8_t> Bytes(const WaterProfileRecord& water)
{
    return EncodeToBytes(water, EncodeWaterProfileRecord);
}

// The calculator dialogs as scripted answers: each hands back its figures on
// OK, or is cancelled.
class ScriptedCalculators : public WaterProfileCalculators {
public:
    bool Alkalinity(float& bicarbonate, float& ph) override
    {
        phsGiven.push_back(ph);
        if (!ok)
            return false;
        bicarbonate = 121.89f;
        ph = 7.0f;
        return true;
    }
    bool CalciumHardness(float& calcium) override { return Hand(calcium, 40.0f); }
    bool MagnesiumHardness(float& magnesium) override { return Hand(magnesium, 24.2f); }

    bool ok = true;
    std::vector<float> phsGiven;

private:
    bool Hand(float& ion, float value)
    {
        if (ok)
            ion = value;
        return ok;
    }
};

class WaterEntryFormTest : public ::testing::Test {
protected:
    WaterEntryFormTest()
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

    LiveSettings live;
    ScriptedCalculators calculators;
    WaterProfileRecord water;
};

TEST_F(WaterEntryFormTest, ShowsTheProfileAndOkWithoutAnEditChangesNoByte)
{
    WaterProfileEntryForm form(water, live, calculators);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::Name), "Dortmund");
    EXPECT_EQ(d.Text(Ctrl::Calcium), "225.2");
    EXPECT_EQ(d.Text(Ctrl::Sodium), "60.0");
    EXPECT_EQ(d.Text(Ctrl::Bicarbonate), "180.1");
    EXPECT_EQ(d.Text(Ctrl::Ph), "8.12");
    EXPECT_EQ(d.Text(Ctrl::KnownFor), "Export");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Bytes(form.Record()), Bytes(water));
}

TEST_F(WaterEntryFormTest, CalculatorsHandBackTheirFiguresAndCancelChangesNothing)
{
    WaterProfileEntryForm form(water, live, calculators);
    FormDriver d(form);
    d.Replace(Ctrl::Ph, "7.5");
    d.Click(Ctrl::AlkalinityCalculator);  // starts from the pH typed
    EXPECT_EQ(calculators.phsGiven, (std::vector<float>{7.5f}));
    EXPECT_EQ(d.Text(Ctrl::Bicarbonate), "121.9");
    EXPECT_EQ(d.Text(Ctrl::Ph), "7.00");
    d.Click(Ctrl::CalciumHardness);
    EXPECT_EQ(d.Text(Ctrl::Calcium), "40.0");
    calculators.ok = false;
    d.Click(Ctrl::MagnesiumHardness);
    EXPECT_EQ(d.Text(Ctrl::Magnesium), "40.0");
    calculators.ok = true;
    d.Click(Ctrl::MagnesiumHardness);
    EXPECT_EQ(d.Text(Ctrl::Magnesium), "24.2");
    EXPECT_EQ(d.Ok(), 1);
    const WaterProfileRecord& stored = form.Record();
    EXPECT_EQ(stored.bicarbonate, 121.89f);
    EXPECT_EQ(stored.ph, 7.0f);
    EXPECT_EQ(stored.calcium, 40.0f);
    EXPECT_EQ(stored.magnesium, 24.2f);
}

TEST_F(WaterEntryFormTest, CalcFindsThePhOfTheTypedBicarbonate)
{
    WaterProfileEntryForm form(water, live, calculators);
    FormDriver d(form);
    d.Replace(Ctrl::Bicarbonate, "0");
    d.Click(Ctrl::Calc);
    EXPECT_EQ(d.Text(Ctrl::Ph), "7.00");
    d.Replace(Ctrl::Bicarbonate, "50");
    d.Click(Ctrl::Calc);
    EXPECT_EQ(d.Text(Ctrl::Ph), "8.30");
    EXPECT_EQ(d.Ok(), 1);
    WaterProfileRecord expected;
    expected.bicarbonate = 50.0f;
    EXPECT_EQ(form.Record().bicarbonate, 50.0f);
    EXPECT_EQ(form.Record().ph, WaterPhFromBicarbonate(expected));
}

TEST_F(WaterEntryFormTest, FiguresUpTo2000AndAPhSpunUpTo20)
{
    WaterProfileEntryForm form(water, live, calculators);
    FormDriver d(form);
    d.Replace(Ctrl::Ph, "25");
    d.Replace(Ctrl::Calcium, "2500");  // above 2000: not taken
    d.Replace(Ctrl::Sodium, "2000.5");
    d.Replace(Ctrl::Chloride, "75.5");
    d.SpinDown(Ctrl::Magnesium);
    EXPECT_EQ(d.Text(Ctrl::Calcium), "225.2");
    EXPECT_EQ(d.Ok(), 1);
    const WaterProfileRecord& stored = form.Record();
    EXPECT_EQ(stored.ph, 25.0f);
    EXPECT_EQ(stored.calcium, 225.25f);
    EXPECT_EQ(stored.sodium, 60.04f);
    EXPECT_EQ(stored.chloride, 75.5f);
    EXPECT_EQ(stored.magnesium, 39.0f);
    EXPECT_EQ(stored.carbonate, 3.0f);
    EXPECT_EQ(stored.reserved1, 1.25f);
    EXPECT_EQ(stored.reserved2, -2.0f);

    WaterProfileEntryForm spun(water, live, calculators);
    FormDriver s(spun);
    s.Replace(Ctrl::Ph, "19.5");
    s.SpinUp(Ctrl::Ph);
    s.SpinUp(Ctrl::Ph);
    EXPECT_EQ(s.Text(Ctrl::Ph), "20.00");
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
