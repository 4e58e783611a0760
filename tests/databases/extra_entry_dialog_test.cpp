#include "databases/extra_entry_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "databases/entry_dialog_fixture.h"
#include "databases/entry_dialogs.h"

namespace kettrel::testing {
namespace {

class ExtraEntryDialogTest : public WindowTest {
protected:
    ExtraEntryDialogTest()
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

    std::vector<uint8_t> Bytes(const ExtraRecord& r) const { return EncodeToBytes(r, EncodeExtraRecord); }

    int Run(std::function<void(QWidget*)> drive)
    {
        return RunDriven([&] { return RunExtraEntryDialog(state, prompts, &help, nullptr, extra); },
                         std::move(drive));
    }

    ExtraRecord extra;
    TopicRecorder help;
};

TEST_F(ExtraEntryDialogTest, ShowsTheRecordAndOkWithoutAnEditKeepsEveryByte)
{
    const auto before = Bytes(extra);
    EXPECT_EQ(Run([](QWidget* d) {
                  EXPECT_EQ(d->windowTitle(), "Extra Engredients and Agents");
                  EXPECT_EQ(ControlText(d, 5127), "Irish Moss");
                  EXPECT_EQ(ControlText(d, 5212), "15");
                  EXPECT_EQ(ControlText(d, 5203), std::string(80, 'u'));
                  EXPECT_TRUE(IsControlChecked(d, 5217));
                  EXPECT_TRUE(IsControlChecked(d, 5210));
                  EXPECT_TRUE(IsControlChecked(d, 5207));
                  EXPECT_TRUE(IsControlChecked(d, 5218));
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(Bytes(extra), before);
}

TEST_F(ExtraEntryDialogTest, CancelLeavesTheRecordAsItWasAfterAnyEdit)
{
    const auto before = Bytes(extra);
    EXPECT_EQ(Run([](QWidget* d) {
                  Click(d, 5223);
                  Click(d, 5222);
                  Click(d, 5208);
                  Click(d, 5221);
                  SpinUp(d, 5212);
                  ReplaceText(d, 5127, "Whirlfloc");
                  ClickCancel(d);
              }),
              0);
    EXPECT_EQ(Bytes(extra), before);
}

TEST_F(ExtraEntryDialogTest, ChoicesTimeAndTextsAreStoredOnOk)
{
    extra.process = 7;  // outside the list: no button checked
    EXPECT_EQ(Run([](QWidget* d) {
                  for (int id : {5210, 5209, 5222})
                      EXPECT_FALSE(IsControlChecked(d, id)) << id;
                  Click(d, 5214);  // coffee
                  EXPECT_FALSE(IsControlChecked(d, 5217));
                  Click(d, 5209);  // fermenter
                  Click(d, 5208);  // days
                  Click(d, 5205);  // grams
                  SpinUp(d, 5212);
                  SpinUp(d, 5212);
                  EXPECT_EQ(ControlText(d, 5212), "17");
                  ReplaceText(d, 5202, "Cold brewed");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(extra.type, kExtraTypeCoffee);
    EXPECT_EQ(extra.process, kExtraProcessFermenter);
    EXPECT_EQ(extra.timeUnit, kExtraTimeDays);
    EXPECT_EQ(extra.measure, kExtraMeasureGrams);
    EXPECT_EQ(extra.time, 17);
    EXPECT_EQ(TextOf(extra.comment), "Cold brewed");
    EXPECT_EQ(extra.comment[100], 'x');
    EXPECT_EQ(TextOf(extra.useIn), std::string(80, 'u'));

    // A typed time beyond 200 is not taken; 200 is.
    for (const auto& [typed, stored] : {std::pair{"250", 17}, std::pair{"200", 200}}) {
        EXPECT_EQ(Run([typed = typed](QWidget* d) {
                      SetControlText(d, 5212, typed);
                      ClickOk(d);
                  }),
                  1);
        EXPECT_EQ(extra.time, stored) << typed;
    }
}

TEST_F(ExtraEntryDialogTest, ALongerStoredUseTakesNoMoreWhileEdited)
{
    EXPECT_EQ(Run([](QWidget* d) {
                  TypeInto(d, 5203, "v");  // the field is full at the stored length
                  EXPECT_EQ(ControlText(d, 5203), std::string(80, 'u'));
                  ReplaceText(d, 5203, "In the last 15 minutes of the boil");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(TextOf(extra.useIn), "In the last 15 minutes of the boil");
}

}  // namespace
}  // namespace kettrel::testing
