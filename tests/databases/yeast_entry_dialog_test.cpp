#include "databases/yeast_entry_dialog.h"

#include <gtest/gtest.h>

#include "databases/entry_dialogs.h"
#include "databases/entry_field_rules.h"
#include "databases/entry_dialog_fixture.h"

namespace kettrel::testing {
namespace {

class YeastEntryDialogTest : public WindowTest {
protected:
    YeastEntryDialogTest()
    {
        SetText(yeast.name, "California Ale");
        yeast.name[40] = 'x';  // a byte after the terminator
        SetText(yeast.lab, "White Labs");
        SetText(yeast.catalogNumber, "WLP001-LONGER");  // longer than the field takes when typed
        SetText(yeast.flavors, "Clean\r\nCrisp");
        SetText(yeast.comment, "A workhorse");
        yeast.type = kYeastTypeAle;
        yeast.package = kYeastPackageLiquid;
        yeast.flocculation = 7;  // outside the list: no button checked
        yeast.attenuationLow = 73;
        yeast.attenuationHigh = 80;
        yeast.optimumTemp = 66.666f;
        yeast.stock = 3.0f;
    }

    std::vector<uint8_t> Bytes(const YeastRecord& r) const { return EncodeToBytes(r, EncodeYeastRecord); }

    int Run(std::function<void(QWidget*)> drive)
    {
        return RunDriven([&] { return RunYeastEntryDialog(state, prompts, &help, nullptr, yeast); },
                         std::move(drive));
    }

    YeastRecord yeast;
    TopicRecorder help;
};

TEST_F(YeastEntryDialogTest, ShowsTheRecordAndOkWithoutAnEditChangesNoByte)
{
    const auto before = Bytes(yeast);
    EXPECT_EQ(Run([](QWidget* d) {
                  EXPECT_EQ(d->windowTitle(), "Yeast Entry");
                  EXPECT_EQ(ControlText(d, 5108), "California Ale");
                  EXPECT_EQ(ControlText(d, 5107), "WLP001-LONGER");
                  EXPECT_EQ(ControlText(d, 5101), "Clean\r\nCrisp");
                  EXPECT_TRUE(IsControlChecked(d, 5106));
                  EXPECT_TRUE(IsControlChecked(d, 5103));
                  for (int id : {5110, 5111, 5112})
                      EXPECT_FALSE(IsControlChecked(d, id)) << id;
                  EXPECT_EQ(ControlText(d, 5116), " 80");
                  EXPECT_EQ(ControlText(d, 5113), " 73");
                  EXPECT_EQ(ControlText(d, 5117), "66.67");
                  EXPECT_EQ(ControlText(d, 5121), "19.26");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(Bytes(yeast), before);
}

TEST_F(YeastEntryDialogTest, CancelLeavesTheRecordAsItWasAfterAnyEdit)
{
    const auto before = Bytes(yeast);
    EXPECT_EQ(Run([](QWidget* d) {
                  // A longer stored catalogue number is shown whole, and takes no more.
                  TypeInto(d, 5107, "9");
                  EXPECT_EQ(ControlText(d, 5107), "WLP001-LONGER");
                  Click(d, 5120);
                  Click(d, 5102);
                  Click(d, 5112);
                  ReplaceText(d, 5108, "Other");
                  SpinUp(d, 5116);
                  SpinDown(d, 5121);
                  ClickCancel(d);
              }),
              0);
    EXPECT_EQ(Bytes(yeast), before);
}

TEST_F(YeastEntryDialogTest, ChoicesTextsAndAttenuationsAreStoredOnOk)
{
    SetText(yeast.catalogNumber, "1056");
    EXPECT_EQ(Run([](QWidget* d) {
                  Click(d, 5119);  // wine
                  Click(d, 5104);  // dry
                  Click(d, 5110);  // high
                  EXPECT_FALSE(IsControlChecked(d, 5106));
                  ReplaceText(d, 5109, "Lallemand");
                  // The catalogue number takes seven characters when typed.
                  ReplaceText(d, 5107, "EC-1118-X");
                  EXPECT_EQ(ControlText(d, 5107), "EC-1118");
                  ReplaceText(d, 5100, "Strong");
                  PressKey(d, 5100, Qt::Key_Return);
                  TypeInto(d, 5100, "fermenter");
                  SpinUp(d, 5116);
                  ReplaceText(d, 5113, "150");  // out of range: not taken
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(yeast.type, kYeastTypeWine);
    EXPECT_EQ(yeast.package, kYeastPackageDry);
    EXPECT_EQ(yeast.flocculation, kYeastFlocculationHigh);
    EXPECT_EQ(TextOf(yeast.lab), "Lallemand");
    EXPECT_EQ(TextOf(yeast.catalogNumber), "EC-1118");
    EXPECT_EQ(TextOf(yeast.comment), "Strong\r\nfermenter");
    EXPECT_EQ(TextOf(yeast.name), "California Ale");
    EXPECT_EQ(yeast.name[40], 'x');
    EXPECT_EQ(yeast.attenuationHigh, 81);
    EXPECT_EQ(yeast.attenuationLow, 73);
    EXPECT_EQ(yeast.optimumTemp, 66.666f);
}

TEST_F(YeastEntryDialogTest, TheTemperatureFieldsFollowEachOther)
{
    EXPECT_EQ(Run([](QWidget* d) {
                  // 212 F is taken while typing although OK takes only up to 200.
                  ReplaceText(d, 5117, "212");
                  EXPECT_EQ(ControlText(d, 5121), "100.00");
                  TypeInto(d, 5117, "0");  // 2120, beyond 212: nothing follows
                  EXPECT_EQ(ControlText(d, 5121), "100.00");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(yeast.optimumTemp, 212.0f);

    EXPECT_EQ(Run([](QWidget* d) {
                  ReplaceText(d, 5121, "20");
                  EXPECT_EQ(ControlText(d, 5117), "68.00");
                  // A minus sign is refused; the spin reaches the negative values and stops at -17.77.
                  ReplaceText(d, 5121, "-");
                  EXPECT_EQ(ControlText(d, 5121), "20.00");
                  EXPECT_EQ(ControlText(d, 5117), "68.00");
                  ReplaceText(d, 5121, "0");
                  for (int i = 0; i < 20; ++i)
                      SpinDown(d, 5121);
                  EXPECT_EQ(ControlText(d, 5121), "-17.77");
                  EXPECT_EQ(ControlText(d, 5117), " 0.01");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(yeast.optimumTemp, YeastFahrenheitOf(kYeastCelsiusMin));

    EXPECT_EQ(Run([](QWidget* d) {
                  // The arrows step from the value shown.
                  SpinUp(d, 5117);
                  EXPECT_EQ(ControlText(d, 5117), " 1.01");
                  EXPECT_EQ(ControlText(d, 5121), "-17.22");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(yeast.optimumTemp, 1.01f);
}

TEST_F(YeastEntryDialogTest, HelpAndPrintButtons)
{
    if (HasPrinters())
        GTEST_SKIP() << "a printer is set up here: the system print dialog would open";
    prompts.pathAnswers = {std::nullopt};
    EXPECT_EQ(Run([](QWidget* d) {
                  Click(d, 415);
                  Click(d, 414);
                  ClickCancel(d);
              }),
              0);
    EXPECT_EQ(help.topics, (std::vector<int32_t>{8005}));
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].extension, "pdf");
}

}  // namespace
}  // namespace kettrel::testing
