#include "databases/yeast_entry_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "databases/database_tables.h"
#include "support/byte_layout.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::EncodeToBytes;
using testing::FormDriver;
using Ctrl = YeastEntryForm::Ctrl;

std::vector<uint8_t> Bytes(const YeastRecord& yeast)
{
    return EncodeToBytes(yeast, EncodeYeastRecord);
}

class YeastEntryFormTest : public ::testing::Test {
protected:
    YeastEntryFormTest()
    {
        SetText(yeast.name, "California Ale");
        yeast.name[40] = 'x';  // a byte after the terminator
        SetText(yeast.lab, "White Labs");
        SetText(yeast.catalogNumber, "WLP001-LONGER");  // longer than the field takes when typed
        SetText(yeast.flavors, "Clean\r\nCrisp");
        SetText(yeast.comment, "A workhorse");
        yeast.comment[100] = 'z';
        yeast.type = kYeastTypeAle;
        yeast.package = kYeastPackageLiquid;
        yeast.flocculation = 7;  // outside the list: no button checked
        yeast.attenuationLow = 73;
        yeast.attenuationHigh = 80;
        yeast.optimumTemp = 66.666f;
        yeast.stock = 3.0f;
    }

    LiveSettings live;
    YeastRecord yeast;
};

TEST_F(YeastEntryFormTest, ShowsTheRecordAndOkWithoutAnEditChangesNoByte)
{
    YeastEntryForm form(yeast, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::Name), "California Ale");
    EXPECT_EQ(d.Text(Ctrl::Catalog), "WLP001-LONGER");
    EXPECT_EQ(d.Text(Ctrl::Flavors), "Clean\r\nCrisp");
    EXPECT_TRUE(d.Checked(Ctrl::Ale));
    EXPECT_TRUE(d.Checked(Ctrl::Liquid));
    for (const int ctrl : {Ctrl::High, Ctrl::Medium, Ctrl::Low})
        EXPECT_FALSE(d.Checked(ctrl)) << ctrl;
    EXPECT_EQ(d.Text(Ctrl::AttenuationHigh), " 80");
    EXPECT_EQ(d.Text(Ctrl::AttenuationLow), " 73");
    EXPECT_EQ(d.Text(Ctrl::Fahrenheit), "66.67");
    EXPECT_EQ(d.Text(Ctrl::Celsius), "19.26");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Bytes(form.Record()), Bytes(yeast));
}

TEST_F(YeastEntryFormTest, ChoicesTextsAndAttenuationsAreStoredOnOk)
{
    SetText(yeast.catalogNumber, "1056");
    YeastEntryForm form(yeast, live);
    FormDriver d(form);
    d.Click(Ctrl::Wine);
    d.Click(Ctrl::Dry);
    d.Click(Ctrl::High);
    EXPECT_FALSE(d.Checked(Ctrl::Ale));
    d.Replace(Ctrl::Lab, "Lallemand");
    // The catalogue number takes seven characters when typed.
    d.Replace(Ctrl::Catalog, "EC-1118-X");
    EXPECT_EQ(d.Text(Ctrl::Catalog), "EC-1118");
    d.Replace(Ctrl::Comment, "Strong\r\nfermenter");
    d.SpinUp(Ctrl::AttenuationHigh);
    d.Replace(Ctrl::AttenuationLow, "150");  // out of range: not taken
    EXPECT_EQ(d.Ok(), 1);
    const YeastRecord& stored = form.Record();
    EXPECT_EQ(stored.type, kYeastTypeWine);
    EXPECT_EQ(stored.package, kYeastPackageDry);
    EXPECT_EQ(stored.flocculation, kYeastFlocculationHigh);
    EXPECT_EQ(TextOf(stored.lab), "Lallemand");
    EXPECT_EQ(TextOf(stored.catalogNumber), "EC-1118");
    EXPECT_EQ(TextOf(stored.comment), "Strong\r\nfermenter");
    EXPECT_EQ(stored.comment[100], 'z');
    EXPECT_EQ(TextOf(stored.name), "California Ale");
    EXPECT_EQ(stored.name[40], 'x');
    EXPECT_EQ(stored.attenuationHigh, 81);
    EXPECT_EQ(stored.attenuationLow, 73);
    EXPECT_EQ(stored.optimumTemp, 66.666f);
}

TEST_F(YeastEntryFormTest, ALongerStoredCatalogueNumberTakesNoMoreAndIsCutWhenEdited)
{
    YeastEntryForm form(yeast, live);
    FormDriver d(form);
    d.Type(Ctrl::Catalog, "9");
    EXPECT_EQ(d.Text(Ctrl::Catalog), "WLP001-LONGER");
    d.Backspace(Ctrl::Catalog);
    d.Type(Ctrl::Catalog, "ST");
    EXPECT_EQ(d.Text(Ctrl::Catalog), "WLP001-LONGES");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(TextOf(form.Record().catalogNumber), "WLP001-LONGES");
}

TEST_F(YeastEntryFormTest, TheTemperatureFieldsFollowEachOther)
{
    {
        YeastEntryForm form(yeast, live);
        FormDriver d(form);
        // 212 F is taken although the arrows stop at 200.
        d.Replace(Ctrl::Fahrenheit, "212");
        EXPECT_EQ(d.Text(Ctrl::Celsius), "100.00");
        d.Type(Ctrl::Fahrenheit, "0");  // 2120, beyond 212: nothing follows
        EXPECT_EQ(d.Text(Ctrl::Celsius), "100.00");
        d.Leave(Ctrl::Fahrenheit);
        EXPECT_EQ(d.Text(Ctrl::Fahrenheit), "66.67");  // refused: the temperature from before
        EXPECT_EQ(d.Text(Ctrl::Celsius), "19.26");
        d.Replace(Ctrl::Fahrenheit, "212");
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(form.Record().optimumTemp, 212.0f);
    }
    {
        YeastEntryForm form(yeast, live);
        FormDriver d(form);
        d.Replace(Ctrl::Celsius, "20");
        EXPECT_EQ(d.Text(Ctrl::Fahrenheit), "68.00");
        d.Leave(Ctrl::Celsius);
        // A minus sign is refused; the spin reaches the negative values and stops at -17.77.
        d.Replace(Ctrl::Celsius, "-");
        d.Leave(Ctrl::Celsius);
        EXPECT_EQ(d.Text(Ctrl::Celsius), "20.00");
        EXPECT_EQ(d.Text(Ctrl::Fahrenheit), "68.00");
        d.Replace(Ctrl::Celsius, "0");
        for (int i = 0; i < 20; ++i)
            d.SpinDown(Ctrl::Celsius);
        EXPECT_EQ(d.Text(Ctrl::Celsius), "-17.77");
        EXPECT_EQ(d.Text(Ctrl::Fahrenheit), " 0.01");
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(form.Record().optimumTemp, YeastFahrenheitOf(kYeastCelsiusMin));
        yeast = form.Record();
    }
    YeastEntryForm form(yeast, live);
    FormDriver d(form);
    // The arrows step from the value shown.
    d.SpinUp(Ctrl::Fahrenheit);
    EXPECT_EQ(d.Text(Ctrl::Fahrenheit), " 1.01");
    EXPECT_EQ(d.Text(Ctrl::Celsius), "-17.22");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().optimumTemp, 1.01f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
