#include "databases/hop_entry_dialog.h"

#include <gtest/gtest.h>

#include "databases/entry_dialog_fixture.h"
#include "databases/entry_dialogs.h"

namespace kettrel::testing {
namespace {

constexpr int kGood = 3117;
constexpr int kAverage = 3116;
constexpr int kPoor = 3115;

class HopEntryDialogTest : public WindowTest {
protected:
    HopEntryDialogTest()
    {
        SetText(hop.name, "Saaz");
        hop.name[20] = 'x';  // a byte after the terminator
        SetText(hop.origin, "Czech Republic");
        SetText(hop.tastes, "Earthy, spicy");
        hop.alpha = 3.555f;  // more decimals than the field shows
        hop.beta = 4.5f;
        hop.noble = 1;
        hop.cohumulone = 25.0f;
        hop.myrcene = 12.125f;
        hop.type = kHopTypeAroma;
        hop.viabilityAndForm = 0x21;  // pellet, good
        hop.storageFactor = 15.0f;
        hop.stock = 8.0f;
    }

    std::vector<uint8_t> Bytes(const HopRecord& r) const { return EncodeToBytes(r, EncodeHopRecord); }

    int Run(std::function<void(QWidget*)> drive)
    {
        return RunDriven([&] { return RunHopEntryDialog(state, prompts, &help, nullptr, hop); }, std::move(drive));
    }

    HopRecord hop;
    TopicRecorder help;
};

TEST_F(HopEntryDialogTest, ShowsTheRecordAndOkWithoutAnEditKeepsEveryByte)
{
    const auto before = Bytes(hop);
    EXPECT_EQ(Run([](QWidget* d) {
                  EXPECT_EQ(d->windowTitle(), "Hop Entry");
                  EXPECT_EQ(ControlText(d, 3126), "Saaz");
                  EXPECT_EQ(ControlText(d, 3112), "Czech Republic");
                  EXPECT_EQ(ControlText(d, 3125), "3.56");
                  EXPECT_EQ(ControlText(d, 3101), "12.12");
                  EXPECT_EQ(ControlText(d, 3114), "15.00");
                  EXPECT_TRUE(IsControlChecked(d, 3121));
                  EXPECT_TRUE(IsControlChecked(d, 3130));
                  EXPECT_TRUE(IsControlChecked(d, 3119));
                  EXPECT_TRUE(IsControlChecked(d, kGood));
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(Bytes(hop), before);
}

TEST_F(HopEntryDialogTest, CancelLeavesTheRecordAsItWasAfterAnyEdit)
{
    const auto before = Bytes(hop);
    EXPECT_EQ(Run([](QWidget* d) {
                  Click(d, 3121);
                  Click(d, 3128);
                  Click(d, 3118);
                  Click(d, kPoor);
                  ReplaceText(d, 3125, "9.999");
                  SpinUp(d, 3114);
                  ReplaceText(d, 3126, "Hallertau");
                  ClickCancel(d);
              }),
              0);
    EXPECT_EQ(Bytes(hop), before);
}

TEST_F(HopEntryDialogTest, TypedAlphaIsCutDownToHundredths)
{
    struct Case {
        const char* typed;
        float stored;
    };
    for (const Case c : {Case{"5.555", 5.55f}, Case{"5.999", 5.99f}, Case{"6.0", 6.0f}}) {
        EXPECT_EQ(Run([&](QWidget* d) {
                      ReplaceText(d, 3125, c.typed);
                      ClickOk(d);
                  }),
                  1);
        EXPECT_EQ(hop.alpha, c.stored) << c.typed;
    }
}

TEST_F(HopEntryDialogTest, StepsOfTheFactorMoveTheViabilityAcrossItsThresholds)
{
    hop.storageFactor = 49.0f;
    SetHopViability(hop, kHopViabilityAverage);
    EXPECT_EQ(Run([](QWidget* d) {
                  SpinUp(d, 3114);
                  EXPECT_EQ(ControlText(d, 3114), "50.00");
                  EXPECT_TRUE(IsControlChecked(d, kPoor));
                  EXPECT_FALSE(IsControlChecked(d, kAverage));
                  SpinDown(d, 3114);
                  EXPECT_EQ(ControlText(d, 3114), "49.00");
                  EXPECT_TRUE(IsControlChecked(d, kAverage));
                  EXPECT_FALSE(IsControlChecked(d, kPoor));
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(hop.storageFactor, 49.0f);
    EXPECT_EQ(HopViability(hop), kHopViabilityAverage);
    EXPECT_EQ(HopForm(hop), kHopFormPellet);

    // A step that crosses no threshold keeps the viability, even one the
    // typed rule would not give.
    hop.storageFactor = 15.0f;
    SetHopViability(hop, kHopViabilityPoor);
    EXPECT_EQ(Run([](QWidget* d) {
                  SpinDown(d, 3114);
                  EXPECT_TRUE(IsControlChecked(d, kPoor));
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(hop.storageFactor, 14.0f);
    EXPECT_EQ(HopViability(hop), kHopViabilityPoor);
}

TEST_F(HopEntryDialogTest, TypedFactorAndViabilityButtonsFollowEachOther)
{
    EXPECT_EQ(Run([](QWidget* d) {
                  ReplaceText(d, 3114, "30");
                  EXPECT_TRUE(IsControlChecked(d, kAverage));
                  ReplaceText(d, 3114, "55");
                  EXPECT_TRUE(IsControlChecked(d, kPoor));
                  Click(d, kGood);
                  EXPECT_EQ(ControlText(d, 3114), "15.00");
                  Click(d, kAverage);
                  EXPECT_EQ(ControlText(d, 3114), "25.00");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(hop.storageFactor, 25.0f);
    EXPECT_EQ(hop.viabilityAndForm, 0x22);
}

TEST_F(HopEntryDialogTest, ChoicesTextsAndNumbersAreStoredOnOk)
{
    hop.viabilityAndForm = 0x00;  // whole, no viability: no viability button checked
    EXPECT_EQ(Run([](QWidget* d) {
                  for (int id : {kGood, kAverage, kPoor})
                      EXPECT_FALSE(IsControlChecked(d, id)) << id;
                  EXPECT_TRUE(IsControlChecked(d, 3128));
                  Click(d, 3129);    // plug
                  Click(d, 3120);    // bittering
                  Click(d, 3121);    // not noble
                  SpinUp(d, 3125);   // 3.56 + 0.25
                  SpinUp(d, 3123);
                  ReplaceText(d, 3107, "20.5");
                  ReplaceText(d, 3103, "101");  // beyond 100: not taken
                  ReplaceText(d, 3111, "Pilsners");
                  ReplaceText(d, 3108, "Tettnanger");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(HopForm(hop), kHopFormPlug);
    EXPECT_EQ(HopViability(hop), 0);
    EXPECT_EQ(hop.type, kHopTypeBittering);
    EXPECT_EQ(hop.noble, 0);
    EXPECT_EQ(hop.alpha, 3.81f);  // stepped from the shown 3.56, then cut to hundredths
    EXPECT_EQ(hop.beta, 4.75f);
    EXPECT_EQ(hop.humulene, 20.5f);
    EXPECT_EQ(hop.cohumulone, 25.0f);
    EXPECT_EQ(TextOf(hop.bestFor), "Pilsners");
    EXPECT_EQ(TextOf(hop.substitutes), "Tettnanger");
    EXPECT_EQ(TextOf(hop.name), "Saaz");
    EXPECT_EQ(hop.name[20], 'x');
}

}  // namespace
}  // namespace kettrel::testing
