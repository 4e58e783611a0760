#include "databases/hop_entry_form.h"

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
using testing::TextField;
using Ctrl = HopEntryForm::Ctrl;

std::vector<uint8_t> Bytes(const HopRecord& hop)
{
    return EncodeToBytes(hop, EncodeHopRecord);
}

class HopEntryFormTest : public ::testing::Test {
protected:
    HopEntryFormTest()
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

    LiveSettings live;
    HopRecord hop;
};

TEST_F(HopEntryFormTest, ShowsTheRecordAndOkWithoutAnEditKeepsEveryByte)
{
    HopEntryForm form(hop, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::Name), "Saaz");
    EXPECT_EQ(d.Text(Ctrl::Origin), "Czech Republic");
    EXPECT_EQ(d.Text(Ctrl::Alpha), "3.56");
    EXPECT_EQ(d.Text(Ctrl::Myrcene), "12.12");
    EXPECT_EQ(d.Text(Ctrl::Factor), "15.00");
    EXPECT_TRUE(d.Checked(Ctrl::Noble));
    EXPECT_TRUE(d.Checked(Ctrl::Pellet));
    EXPECT_TRUE(d.Checked(Ctrl::Aroma));
    EXPECT_TRUE(d.Checked(Ctrl::Good));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Bytes(form.Record()), Bytes(hop));
}

TEST_F(HopEntryFormTest, TypedAlphaIsCutDownToHundredths)
{
    struct Case {
        const char* typed;
        float stored;
    };
    for (const Case c : {Case{"5.555", 5.55f}, Case{"5.999", 5.99f}, Case{"6.0", 6.0f}, Case{"3.56", 3.555f}}) {
        HopEntryForm form(hop, live);
        FormDriver d(form);
        d.Replace(Ctrl::Alpha, c.typed);
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(form.Record().alpha, c.stored) << c.typed;
    }
}

TEST_F(HopEntryFormTest, StepsOfTheFactorMoveTheViabilityAcrossItsThresholds)
{
    hop.storageFactor = 49.0f;
    SetHopViability(hop, kHopViabilityAverage);
    {
        HopEntryForm form(hop, live);
        FormDriver d(form);
        d.SpinUp(Ctrl::Factor);
        EXPECT_EQ(d.Text(Ctrl::Factor), "50.00");
        EXPECT_TRUE(d.Checked(Ctrl::Poor));
        EXPECT_FALSE(d.Checked(Ctrl::Average));
        d.SpinDown(Ctrl::Factor);
        EXPECT_EQ(d.Text(Ctrl::Factor), "49.00");
        EXPECT_TRUE(d.Checked(Ctrl::Average));
        EXPECT_FALSE(d.Checked(Ctrl::Poor));
        EXPECT_EQ(d.Ok(), 1);
        EXPECT_EQ(form.Record().storageFactor, 49.0f);
        EXPECT_EQ(HopViability(form.Record()), kHopViabilityAverage);
        EXPECT_EQ(HopForm(form.Record()), kHopFormPellet);
    }

    // A step that crosses no threshold keeps the viability, even one the
    // typed rule would not give.
    hop.storageFactor = 15.0f;
    SetHopViability(hop, kHopViabilityPoor);
    HopEntryForm form(hop, live);
    FormDriver d(form);
    d.SpinDown(Ctrl::Factor);
    EXPECT_TRUE(d.Checked(Ctrl::Poor));
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().storageFactor, 14.0f);
    EXPECT_EQ(HopViability(form.Record()), kHopViabilityPoor);
}

TEST_F(HopEntryFormTest, TypedFactorAndViabilityButtonsFollowEachOther)
{
    HopEntryForm form(hop, live);
    FormDriver d(form);
    d.Replace(Ctrl::Factor, "30");
    EXPECT_TRUE(d.Checked(Ctrl::Average));
    d.Replace(Ctrl::Factor, "55");
    EXPECT_TRUE(d.Checked(Ctrl::Poor));
    d.Click(Ctrl::Good);
    EXPECT_EQ(d.Text(Ctrl::Factor), "15.00");
    d.Click(Ctrl::Average);
    EXPECT_EQ(d.Text(Ctrl::Factor), "25.00");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().storageFactor, 25.0f);
    EXPECT_EQ(form.Record().viabilityAndForm, 0x22);
}

TEST_F(HopEntryFormTest, ChoicesTextsAndNumbersAreStoredOnOk)
{
    hop.viabilityAndForm = 0x00;  // whole, no viability: no viability button checked
    HopEntryForm form(hop, live);
    FormDriver d(form);
    for (const int ctrl : {Ctrl::Good, Ctrl::Average, Ctrl::Poor})
        EXPECT_FALSE(d.Checked(ctrl)) << ctrl;
    EXPECT_TRUE(d.Checked(Ctrl::Whole));
    d.Click(Ctrl::Plug);
    d.Click(Ctrl::Bittering);
    d.Click(Ctrl::Noble);
    EXPECT_FALSE(d.Checked(Ctrl::Noble));
    d.SpinUp(Ctrl::Alpha);  // 3.56 + 0.25
    d.SpinUp(Ctrl::Beta);
    d.Replace(Ctrl::Humulene, "20.5");
    d.Replace(Ctrl::Cohumulone, "101");  // beyond 100: not taken
    d.Replace(Ctrl::BestFor, "Pilsners");
    d.Replace(Ctrl::Substitutes, "Tettnanger");
    d.Paste(Ctrl::Name, std::string(60, 's'));
    EXPECT_EQ(d.Text(Ctrl::Cohumulone), "25.00");
    EXPECT_EQ(d.Ok(), 1);
    const HopRecord& stored = form.Record();
    EXPECT_EQ(HopForm(stored), kHopFormPlug);
    EXPECT_EQ(HopViability(stored), 0);
    EXPECT_EQ(stored.type, kHopTypeBittering);
    EXPECT_EQ(stored.noble, 0);
    EXPECT_EQ(stored.alpha, 3.81f);  // stepped from the shown 3.56, then cut to hundredths
    EXPECT_EQ(stored.beta, 4.75f);
    EXPECT_EQ(stored.humulene, 20.5f);
    EXPECT_EQ(stored.cohumulone, 25.0f);
    EXPECT_EQ(TextOf(stored.bestFor), "Pilsners");
    EXPECT_EQ(TextOf(stored.substitutes), "Tettnanger");
    EXPECT_EQ(TextOf(stored.name), std::string(54, 's'));
}

TEST_F(HopEntryFormTest, OkKeepsFiguresLeftAloneWithAllTheirDecimals)
{
    hop.alpha = 5.555f;  // three decimals, as an imported record may have
    hop.beta = 4.125f;
    hop.storageFactor = 33.333f;
    hop.name = TextField<55>("Saaz", 'z');
    HopEntryForm form(hop, live);
    FormDriver d(form);
    d.Replace(Ctrl::Beta, d.Text(Ctrl::Beta));  // the figure shown, typed again
    d.Replace(Ctrl::Myrcene, "45.5");
    EXPECT_EQ(d.Ok(), 1);
    const HopRecord& stored = form.Record();
    EXPECT_EQ(stored.alpha, 5.555f);
    EXPECT_EQ(stored.beta, 4.125f);
    EXPECT_EQ(stored.storageFactor, 33.333f);
    EXPECT_EQ(stored.myrcene, 45.5f);
    EXPECT_EQ(stored.name, hop.name);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
