#include "databases/extra_entry_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "databases/database_tables.h"
#include "support/byte_layout.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::EncodeToBytes;
using testing::FormDriver;
using testing::TextField;
using Ctrl = ExtraEntryForm::Ctrl;

std::vector<uint8_t> Bytes(const ExtraRecord& extra)
{
    return EncodeToBytes(extra, EncodeExtraRecord);
}

class ExtraEntryFormTest : public ::testing::Test {
protected:
    ExtraEntryFormTest()
    {
        SetText(extra.name, "Irish Moss");
        extra.type = kExtraTypeFining;
        extra.time = 15;
        extra.process = kExtraProcessBoil;
        extra.timeUnit = kExtraTimeMinutes;
        extra.measure = kExtraMeasureTeaspoon;
        extra.stock = 4.0f;
        // A use longer than the field takes when typed, as an import may bring.
        SetText(extra.useIn, std::string(80, 'u'));
        SetText(extra.comment, "Clears the wort");
        extra.comment[100] = 'x';  // a byte after the terminator
    }

    LiveSettings live;
    ExtraRecord extra;
};

TEST_F(ExtraEntryFormTest, ShowsTheRecordAndOkWithoutAnEditKeepsEveryByte)
{
    ExtraEntryForm form(extra, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::Name), "Irish Moss");
    EXPECT_EQ(d.Text(Ctrl::Time), "15");
    EXPECT_EQ(d.Text(Ctrl::Use), std::string(80, 'u'));
    EXPECT_TRUE(d.Checked(Ctrl::Fining));
    EXPECT_TRUE(d.Checked(Ctrl::Boil));
    EXPECT_TRUE(d.Checked(Ctrl::Minutes));
    EXPECT_TRUE(d.Checked(Ctrl::Teaspoon));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Bytes(form.Record()), Bytes(extra));
}

TEST_F(ExtraEntryFormTest, ChoicesTimeAndTextsAreStoredOnOk)
{
    extra.process = 7;  // outside the list: no button checked
    ExtraEntryForm form(extra, live);
    FormDriver d(form);
    for (const int ctrl : {Ctrl::Boil, Ctrl::Fermenter, Ctrl::Mash})
        EXPECT_FALSE(d.Checked(ctrl)) << ctrl;
    d.Click(Ctrl::Coffee);
    EXPECT_FALSE(d.Checked(Ctrl::Fining));
    d.Click(Ctrl::Fermenter);
    d.Click(Ctrl::Days);
    d.Click(Ctrl::Grams);
    d.SpinUp(Ctrl::Time);
    d.SpinUp(Ctrl::Time);
    EXPECT_EQ(d.Text(Ctrl::Time), "17");
    d.Replace(Ctrl::Comment, "Cold brewed");
    EXPECT_EQ(d.Ok(), 1);
    const ExtraRecord& stored = form.Record();
    EXPECT_EQ(stored.type, kExtraTypeCoffee);
    EXPECT_EQ(stored.process, kExtraProcessFermenter);
    EXPECT_EQ(stored.timeUnit, kExtraTimeDays);
    EXPECT_EQ(stored.measure, kExtraMeasureGrams);
    EXPECT_EQ(stored.time, 17);
    EXPECT_EQ(TextOf(stored.comment), "Cold brewed");
    EXPECT_EQ(stored.comment[100], 'x');
    EXPECT_EQ(TextOf(stored.useIn), std::string(80, 'u'));
}

TEST_F(ExtraEntryFormTest, TheTimeIsAWholeNumberFrom0To200)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"45", 45}, {"0", 0}, {"200", 200}, {"201", 15}, {"250", 15}, {"", 0}, {"15", 15}};
    for (const auto& [typed, time] : cases) {
        ExtraEntryForm form(extra, live);
        FormDriver d(form);
        d.Paste(Ctrl::Time, typed);
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(form.Record().time, time) << typed;
    }

    // A time stored beyond 200 stays when its field is left alone.
    extra.time = 500;
    ExtraEntryForm form(extra, live);
    FormDriver d(form);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().time, 500);
}

TEST_F(ExtraEntryFormTest, TextsAreCutToTheirFieldsAndALongerStoredUseKeptWhole)
{
    const std::string longUse(120, 'u');
    extra.useIn = TextField<255>(longUse, 'x');
    {
        ExtraEntryForm form(extra, live);
        FormDriver d(form);
        d.Paste(Ctrl::Comment, std::string(300, 'c'));
        d.Paste(Ctrl::Name, std::string(60, 'n'));
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(TextOf(form.Record().useIn), longUse);
        EXPECT_EQ(TextOf(form.Record().comment), std::string(254, 'c'));
        EXPECT_EQ(TextOf(form.Record().name), std::string(54, 'n'));
    }
    // An edited use is cut to 54, or kept at the length it had when longer.
    SetText(extra.useIn, "Boil");
    ExtraEntryForm form(extra, live);
    FormDriver d(form);
    d.Paste(Ctrl::Use, std::string(70, 'v'));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(TextOf(form.Record().useIn), std::string(54, 'v'));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
