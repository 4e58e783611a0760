#include "databases/malt_entry_dialog.h"

#include <gtest/gtest.h>

#include "databases/database_tables.h"
#include "databases/entry_dialog_fixture.h"
#include "databases/entry_dialogs.h"
#include "model/extract_yield.h"
#include "model/units.h"

namespace kettrel::testing {
namespace {

// The yield fields that read "N/A" for extracts and sugars.
constexpr int kYieldOnlyFields[] = {4026, 4032, 4034, 4030, 4036};

class MaltEntryDialogTest : public WindowTest {
protected:
    MaltEntryDialogTest()
    {
        SetText(malt.name, "Maris Otter");
        malt.name[30] = 'x';  // a byte after the terminator
        SetText(malt.supplier, "Crisp");
        SetText(malt.origin, "UK");
        malt.type = kMaltTypeGrain;
        malt.mustMash = 1;
        malt.potential = 1.037f;
        malt.color = 3.456f;  // shown as 3.46
        malt.moisture = 3.0f;
        malt.maxInBatch = 100.0f;
        malt.diastaticPower = 120.0f;
        malt.protein = 9.5f;
        malt.tsn = 4.0f;
        SetText(malt.useFor, "Pale ales");
        SetText(malt.comment, "Floor malted");
        malt.stock = 10.0f;
        malt.fineGrindYield = 80.0f;
        malt.coarseGrindYield = 78.5f;
        RecomputeMaltYields(malt);  // as the table loader leaves a record
    }

    std::vector<uint8_t> Bytes(const MaltRecord& r) const { return EncodeToBytes(r, EncodeMaltRecord); }

    int Run(std::function<void(QWidget*)> drive)
    {
        return RunDriven([&] { return RunMaltEntryDialog(state, prompts, &help, nullptr, malt); }, std::move(drive));
    }

    MaltRecord malt;
    TopicRecorder help;
};

TEST_F(MaltEntryDialogTest, ShowsTheRecordAndOkWithoutAnEditKeepsEveryByte)
{
    const auto before = Bytes(malt);
    EXPECT_EQ(Run([](QWidget* d) {
                  EXPECT_EQ(d->windowTitle(), "Grain/Extract/Sugar/Other Entry");
                  EXPECT_EQ(ControlText(d, 4025), "Maris Otter");
                  EXPECT_EQ(ControlText(d, 4024), "Crisp");
                  EXPECT_TRUE(IsControlChecked(d, 4022));
                  EXPECT_TRUE(IsControlChecked(d, 4005));
                  EXPECT_EQ(ControlText(d, 4103), "Must Mash?");
                  EXPECT_EQ(ControlText(d, 1455), "as SG pppg");
                  EXPECT_EQ(ControlText(d, 4019), " 1.037");
                  EXPECT_EQ(ControlText(d, 41043), "SRM Color (Lovibond)");
                  EXPECT_EQ(ControlText(d, 4017), "3.46");
                  EXPECT_EQ(ControlText(d, 4013), "100.00");
                  EXPECT_EQ(ControlText(d, 4011), "120.00");
                  EXPECT_EQ(ControlText(d, 4100), "Diast Power");
                  EXPECT_EQ(ControlText(d, 4026), "   3.00");
                  EXPECT_EQ(ControlText(d, 4028), "  80.1");  // 37 points of 46.21
                  EXPECT_EQ(ControlText(d, 4032), "  77.7");  // less 3 % moisture
                  EXPECT_EQ(ControlText(d, 4030), "  78.6");
                  EXPECT_EQ(ControlText(d, 4036), "   1.5");
                  for (int id : kYieldOnlyFields)
                      EXPECT_TRUE(IsControlEnabled(d, id)) << id;
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(Bytes(malt), before);
    EXPECT_EQ(malt.color, 3.456f);
}

TEST_F(MaltEntryDialogTest, CancelLeavesTheRecordAsItWasAfterAnyEdit)
{
    const auto before = Bytes(malt);
    EXPECT_EQ(Run([](QWidget* d) {
                  Click(d, 4021);
                  Click(d, 4004);
                  Click(d, 4002);
                  ReplaceText(d, 4025, "Golden Promise");
                  ReplaceText(d, 4019, "1.040");
                  ReplaceText(d, 4026, "5");
                  ReplaceText(d, 4030, "70");
                  SpinUp(d, 4013);
                  SpinUp(d, 4017);
                  ClickCancel(d);
              }),
              0);
    EXPECT_EQ(Bytes(malt), before);
}

TEST_F(MaltEntryDialogTest, AnExtractShowsNotApplicableYetOkStoresItsYields)
{
    malt.type = kMaltTypeExtract;
    malt.potential = 1.044f;
    malt.fineGrindYield = 90.0f;  // stale: OK derives them from the potential again
    malt.coarseGrindYield = 88.0f;
    EXPECT_EQ(Run([](QWidget* d) {
                  EXPECT_TRUE(IsControlChecked(d, 4021));
                  EXPECT_EQ(ControlText(d, 4103), "Extract Type:");
                  EXPECT_EQ(ControlText(d, 4005), "LME");
                  EXPECT_EQ(ControlText(d, 4004), "DME");
                  EXPECT_TRUE(IsControlChecked(d, 4005));
                  EXPECT_EQ(ControlText(d, 4100), "pH");
                  EXPECT_EQ(ControlText(d, 4101), "% Nitrogen");
                  EXPECT_EQ(ControlText(d, 4102), "% Hop Rate");
                  for (int id : kYieldOnlyFields) {
                      EXPECT_EQ(ControlText(d, id), "N/A") << id;
                      EXPECT_FALSE(IsControlEnabled(d, id)) << id;
                  }
                  EXPECT_EQ(ControlText(d, 4028), "  95.2");  // 44 points of 46.21, greyed
                  EXPECT_FALSE(IsControlEnabled(d, 4028));
                  // The potential still moves the fine yield.
                  ReplaceText(d, 4019, "1.046");
                  EXPECT_EQ(ControlText(d, 4028), "  99.5");
                  EXPECT_EQ(ControlText(d, 4030), "N/A");
                  Click(d, 4004);
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(malt.potential, 1.046f);
    EXPECT_EQ(malt.mustMash, 0);
    EXPECT_EQ(malt.fineGrindYield, ExtractYieldPercent(1.046f));
    EXPECT_FLOAT_EQ(malt.coarseGrindYield, malt.fineGrindYield - 2.0f);
}

TEST_F(MaltEntryDialogTest, TheLayoutFollowsTheTypeButtons)
{
    EXPECT_EQ(Run([](QWidget* d) {
                  Click(d, 4020);  // sugar: no must-mash choice, no yields
                  for (int id : {4103, 4005, 4004})
                      EXPECT_FALSE(FindControl(d, id)->isVisibleTo(d)) << id;
                  EXPECT_EQ(ControlText(d, 4102), "% Rdx Sugar");
                  EXPECT_EQ(ControlText(d, 4026), "N/A");
                  EXPECT_FALSE(IsControlChecked(d, 4022));

                  Click(d, 4002);  // other: as grain again, the values back
                  for (int id : {4103, 4005, 4004})
                      EXPECT_TRUE(FindControl(d, id)->isVisibleTo(d)) << id;
                  EXPECT_EQ(ControlText(d, 4103), "Must Mash?");
                  EXPECT_EQ(ControlText(d, 4005), "Yes");
                  EXPECT_EQ(ControlText(d, 4100), "Diast Power");
                  EXPECT_EQ(ControlText(d, 4026), "   3.00");
                  EXPECT_EQ(ControlText(d, 4032), "  77.7");
                  EXPECT_TRUE(IsControlEnabled(d, 4032));

                  // The moisture moves the as-is yields as for grain.
                  ReplaceText(d, 4026, "5");
                  EXPECT_EQ(ControlText(d, 4032), "  76.1");
                  EXPECT_EQ(ControlText(d, 4028), "  80.1");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(malt.type, kMaltTypeOther);
    EXPECT_EQ(malt.moisture, 5.0f);
    EXPECT_EQ(malt.potential, 1.037f);
}

TEST_F(MaltEntryDialogTest, YieldsAndPotentialFollowEachOther)
{
    EXPECT_EQ(Run([](QWidget* d) {
                  ReplaceText(d, 4028, "70");
                  EXPECT_EQ(ControlText(d, 4019), " 1.032");
                  EXPECT_EQ(ControlText(d, 4032), "  67.9");
                  EXPECT_EQ(ControlText(d, 4030), "  68.5");
                  EXPECT_EQ(ControlText(d, 4034), "  66.4");

                  // 150 % pasted in is not taken: nothing moves and the text stays.
                  SetControlText(d, 4028, "150");
                  EXPECT_EQ(ControlText(d, 4028), "150");
                  EXPECT_EQ(ControlText(d, 4019), " 1.032");
                  EXPECT_EQ(ControlText(d, 4030), "  68.5");

                  ReplaceText(d, 4030, "60");  // coarse dry: fine = coarse + difference
                  EXPECT_EQ(ControlText(d, 4028), "  61.5");
                  ReplaceText(d, 4036, "2.5");  // the difference moves only the coarse yields
                  EXPECT_EQ(ControlText(d, 4030), "  59.0");
                  EXPECT_EQ(ControlText(d, 4028), "  61.5");
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(malt.potential, YieldPercentToPotential(61.5f));
    EXPECT_EQ(malt.fineGrindYield, ExtractYieldPercent(YieldPercentToPotential(61.5f)));
    EXPECT_FLOAT_EQ(malt.coarseGrindYield, malt.fineGrindYield - 2.5f);
}

TEST_F(MaltEntryDialogTest, AYieldSpunBelowOneBecomesOne)
{
    EXPECT_EQ(Run([](QWidget* d) {
                  ReplaceText(d, 4028, "1");
                  SpinDown(d, 4028);  // 0.5, below the smallest yield
                  EXPECT_EQ(ControlText(d, 4028), "   1.0");
                  EXPECT_EQ(ControlText(d, 4019), " 1.000");
                  SpinUp(d, 4028);
                  EXPECT_EQ(ControlText(d, 4028), "   1.5");
                  SpinDown(d, 4028);
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(malt.potential, YieldPercentToPotential(1.0f));
}

TEST_F(MaltEntryDialogTest, PotentialAndColourInTheUnitsOfTheSettings)
{
    state.liveSettings.potentialUnit = 1;  // points
    state.liveSettings.colourUnit = 1;     // EBC
    EXPECT_EQ(Run([](QWidget* d) {
                  EXPECT_EQ(ControlText(d, 1455), "as Points pppg");
                  EXPECT_EQ(ControlText(d, 4019), "  37.0");
                  EXPECT_EQ(ControlText(d, 41043), "EBC Color (New Method)");
                  EXPECT_EQ(ControlText(d, 4017), "6.81");
                  SpinUp(d, 4019);
                  EXPECT_EQ(ControlText(d, 4019), "  38.0");
                  EXPECT_EQ(ControlText(d, 4028), "  82.2");  // 38 points of 46.21
                  SetControlText(d, 4019, "140");  // beyond 100 points: not taken
                  EXPECT_EQ(ControlText(d, 4028), "  82.2");
                  ReplaceText(d, 4017, "19.7");
                  ClickOk(d);
              }),
              1);
    EXPECT_FLOAT_EQ(malt.potential, 1.038f);
    EXPECT_FLOAT_EQ(malt.color, 10.0f);
}

TEST_F(MaltEntryDialogTest, SpunNumbersAreStoredAndAColourSpunBackKeepsItsDigits)
{
    EXPECT_EQ(Run([](QWidget* d) {
                  SpinDown(d, 4013);
                  EXPECT_EQ(ControlText(d, 4013), "99.75");
                  SpinUp(d, 4017);
                  EXPECT_EQ(ControlText(d, 4017), "4.46");
                  SpinDown(d, 4017);
                  SpinUp(d, 4019);
                  EXPECT_EQ(ControlText(d, 4019), " 1.038");
                  ReplaceText(d, 4011, "600");  // beyond 500: not taken
                  ClickOk(d);
              }),
              1);
    EXPECT_EQ(malt.maxInBatch, 99.75f);
    EXPECT_EQ(malt.color, 3.456f);
    EXPECT_EQ(malt.potential, 1.038f);
    EXPECT_EQ(malt.diastaticPower, 120.0f);
}

}  // namespace
}  // namespace kettrel::testing
