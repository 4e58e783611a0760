#include "databases/malt_entry_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numeric.h"
#include "databases/database_tables.h"
#include "model/extract_yield.h"
#include "model/settings.h"
#include "model/units.h"
#include "output/print_state.h"
#include "support/byte_layout.h"
#include "support/form_driver.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::EncodeToBytes;
using testing::FormDriver;
using testing::TextField;
using Ctrl = MaltEntryForm::Ctrl;

// The yield fields that read "N/A" for extracts and sugars.
constexpr int kYieldOnlyFields[] = {Ctrl::Moisture, Ctrl::FineAsIs, Ctrl::CoarseAsIs, Ctrl::CoarseDry,
                                    Ctrl::Difference};

std::vector<uint8_t> Bytes(const MaltRecord& malt)
{
    return EncodeToBytes(malt, EncodeMaltRecord);
}

class MaltEntryFormTest : public ::testing::Test {
protected:
    MaltEntryFormTest()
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

    LiveSettings live;
    MaltRecord malt;
};

TEST_F(MaltEntryFormTest, ShowsTheRecordAndOkWithoutAnEditKeepsEveryByte)
{
    const auto before = Bytes(malt);
    MaltEntryForm form(malt, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::Name), "Maris Otter");
    EXPECT_EQ(d.Text(Ctrl::Supplier), "Crisp");
    EXPECT_TRUE(d.Checked(Ctrl::Grain));
    EXPECT_TRUE(d.Checked(Ctrl::MustMashYes));
    EXPECT_EQ(d.Text(Ctrl::MustMashLabel), "Must Mash?");
    EXPECT_EQ(d.Text(Ctrl::PotentialLabel), "as SG pppg");
    EXPECT_EQ(d.Text(Ctrl::Potential), " 1.037");
    EXPECT_EQ(d.Text(Ctrl::ColourLabel), "SRM Color (Lovibond)");
    EXPECT_EQ(d.Text(Ctrl::Colour), "3.46");
    EXPECT_EQ(d.Text(Ctrl::MaxInBatch), "100.00");
    EXPECT_EQ(d.Text(Ctrl::DiastaticPower), "120.00");
    EXPECT_EQ(d.Text(Ctrl::ByTypeLabels[0]), "Diast Power");
    EXPECT_EQ(d.Text(Ctrl::Moisture), "   3.00");
    EXPECT_EQ(d.Text(Ctrl::FineDry), "  80.1");  // 37 points of 46.21
    EXPECT_EQ(d.Text(Ctrl::FineAsIs), "  77.7");  // less 3 % moisture
    EXPECT_EQ(d.Text(Ctrl::CoarseDry), "  78.6");
    EXPECT_EQ(d.Text(Ctrl::Difference), "   1.5");
    for (const int ctrl : kYieldOnlyFields)
        EXPECT_TRUE(d.Enabled(ctrl)) << ctrl;
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(Bytes(form.Record()), before);
    EXPECT_EQ(form.Record().color, 3.456f);
}

// Every byte stays also for figures the fields show rounded and yields whose
// difference is no round number, in every colour unit.
TEST_F(MaltEntryFormTest, OkOnAnUntouchedRecordKeepsEveryByteWhateverItsFigures)
{
    const float potentials[] = {1.0365f, 1.0f, 1.046f, 1.02517f, 1.3f};
    const float differences[] = {1.5f, 0.0f, 3.7f, 9.99f, 0.123457f};
    for (const uint8_t colourUnit : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        for (const float potential : potentials) {
            for (const float difference : differences) {
                MaltRecord record;
                record.name = TextField<55>("Maris Otter", 'x');
                record.type = kMaltTypeGrain;
                record.potential = potential;
                record.color = 3.456f;
                record.moisture = 3.3f;
                record.maxInBatch = 33.333f;
                record.diastaticPower = 120.125f;
                record.fineGrindYield = 80.0f;
                record.coarseGrindYield = 80.0f - difference;
                RecomputeMaltYields(record);
                live.colourUnit = colourUnit;
                MaltEntryForm form(record, live);
                FormDriver d(form);
                EXPECT_EQ(d.Ok(), 1);
                EXPECT_EQ(Bytes(form.Record()), Bytes(record))
                    << potential << " " << difference << " unit " << int{colourUnit};
            }
        }
    }
}

TEST_F(MaltEntryFormTest, AnExtractShowsNotApplicableYetOkStoresItsYields)
{
    malt.type = kMaltTypeExtract;
    malt.potential = 1.044f;
    malt.fineGrindYield = 90.0f;  // stale: OK derives them from the potential again
    malt.coarseGrindYield = 88.0f;
    MaltEntryForm form(malt, live);
    FormDriver d(form);
    EXPECT_TRUE(d.Checked(Ctrl::Extract));
    EXPECT_EQ(d.Text(Ctrl::MustMashLabel), "Extract Type:");
    EXPECT_EQ(d.Text(Ctrl::MustMashYes), "LME");
    EXPECT_EQ(d.Text(Ctrl::MustMashNo), "DME");
    EXPECT_TRUE(d.Checked(Ctrl::MustMashYes));
    EXPECT_EQ(d.Text(Ctrl::ByTypeLabels[0]), "pH");
    EXPECT_EQ(d.Text(Ctrl::ByTypeLabels[1]), "% Nitrogen");
    EXPECT_EQ(d.Text(Ctrl::ByTypeLabels[2]), "% Hop Rate");
    for (const int ctrl : kYieldOnlyFields) {
        EXPECT_EQ(d.Text(ctrl), "N/A") << ctrl;
        EXPECT_FALSE(d.Enabled(ctrl)) << ctrl;
    }
    EXPECT_EQ(d.Text(Ctrl::FineDry), "  95.2");  // 44 points of 46.21, greyed
    EXPECT_FALSE(d.Enabled(Ctrl::FineDry));
    // The potential still moves the fine yield.
    d.Replace(Ctrl::Potential, "1.046");
    EXPECT_EQ(d.Text(Ctrl::FineDry), "  99.5");
    EXPECT_EQ(d.Text(Ctrl::CoarseDry), "N/A");
    d.Click(Ctrl::MustMashNo);
    EXPECT_EQ(d.Ok(), 1);
    const MaltRecord& stored = form.Record();
    EXPECT_EQ(stored.potential, 1.046f);
    EXPECT_EQ(stored.mustMash, 0);
    EXPECT_EQ(stored.fineGrindYield, ExtractYieldPercent(1.046f));
    EXPECT_FLOAT_EQ(stored.coarseGrindYield, stored.fineGrindYield - 2.0f);
}

TEST_F(MaltEntryFormTest, TheLayoutFollowsTheTypeButtons)
{
    MaltEntryForm form(malt, live);
    FormDriver d(form);
    d.Click(Ctrl::Sugar);  // no must-mash choice, no yields
    for (const int ctrl : {Ctrl::MustMashLabel, Ctrl::MustMashYes, Ctrl::MustMashNo})
        EXPECT_FALSE(d.Shown(ctrl)) << ctrl;
    EXPECT_EQ(d.Text(Ctrl::ByTypeLabels[2]), "% Rdx Sugar");
    EXPECT_EQ(d.Text(Ctrl::Moisture), "N/A");
    EXPECT_FALSE(d.Checked(Ctrl::Grain));
    EXPECT_TRUE(d.Checked(Ctrl::Sugar));

    d.Click(Ctrl::Other);  // as grain again, the values back
    for (const int ctrl : {Ctrl::MustMashLabel, Ctrl::MustMashYes, Ctrl::MustMashNo})
        EXPECT_TRUE(d.Shown(ctrl)) << ctrl;
    EXPECT_EQ(d.Text(Ctrl::MustMashLabel), "Must Mash?");
    EXPECT_EQ(d.Text(Ctrl::MustMashYes), "Yes");
    EXPECT_EQ(d.Text(Ctrl::ByTypeLabels[0]), "Diast Power");
    EXPECT_EQ(d.Text(Ctrl::Moisture), "   3.00");
    EXPECT_EQ(d.Text(Ctrl::FineAsIs), "  77.7");
    EXPECT_TRUE(d.Enabled(Ctrl::FineAsIs));

    // The moisture moves the as-is yields as for grain.
    d.Replace(Ctrl::Moisture, "5");
    EXPECT_EQ(d.Text(Ctrl::FineAsIs), "  76.1");
    EXPECT_EQ(d.Text(Ctrl::FineDry), "  80.1");
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().type, kMaltTypeOther);
    EXPECT_EQ(form.Record().moisture, 5.0f);
    EXPECT_EQ(form.Record().potential, 1.037f);
}

TEST_F(MaltEntryFormTest, YieldsAndPotentialFollowEachOther)
{
    MaltEntryForm form(malt, live);
    FormDriver d(form);
    d.Replace(Ctrl::FineDry, "70");
    EXPECT_EQ(d.Text(Ctrl::Potential), " 1.032");
    EXPECT_EQ(d.Text(Ctrl::FineAsIs), "  67.9");
    EXPECT_EQ(d.Text(Ctrl::CoarseDry), "  68.5");
    EXPECT_EQ(d.Text(Ctrl::CoarseAsIs), "  66.4");
    d.Leave(Ctrl::FineDry);
    EXPECT_EQ(d.Text(Ctrl::FineDry), "70");

    // 150 % pasted in is not taken: nothing moves and the text stays while
    // the field is typed in; leaving it puts the yield back.
    d.Paste(Ctrl::FineDry, "150");
    EXPECT_EQ(d.Text(Ctrl::FineDry), "150");
    EXPECT_EQ(d.Text(Ctrl::Potential), " 1.032");
    EXPECT_EQ(d.Text(Ctrl::CoarseDry), "  68.5");
    d.Leave(Ctrl::FineDry);
    EXPECT_EQ(d.Text(Ctrl::FineDry), "  70.0");

    d.Replace(Ctrl::CoarseDry, "60");  // coarse dry: fine = coarse + difference
    EXPECT_EQ(d.Text(Ctrl::FineDry), "  61.5");
    d.Replace(Ctrl::Difference, "2.5");  // the difference moves only the coarse yields
    EXPECT_EQ(d.Text(Ctrl::CoarseDry), "  59.0");
    EXPECT_EQ(d.Text(Ctrl::FineDry), "  61.5");
    EXPECT_EQ(d.Ok(), 1);
    const MaltRecord& stored = form.Record();
    EXPECT_EQ(stored.potential, YieldPercentToPotential(61.5f));
    EXPECT_EQ(stored.fineGrindYield, ExtractYieldPercent(YieldPercentToPotential(61.5f)));
    EXPECT_FLOAT_EQ(stored.coarseGrindYield, stored.fineGrindYield - 2.5f);
}

TEST_F(MaltEntryFormTest, AYieldSpunBelowOneBecomesOne)
{
    MaltEntryForm form(malt, live);
    FormDriver d(form);
    d.Replace(Ctrl::FineDry, "1");
    d.SpinDown(Ctrl::FineDry);  // 0.5, below the smallest yield
    EXPECT_EQ(d.Text(Ctrl::FineDry), "   1.0");
    EXPECT_EQ(d.Text(Ctrl::Potential), " 1.000");
    d.SpinUp(Ctrl::FineDry);
    EXPECT_EQ(d.Text(Ctrl::FineDry), "   1.5");
    d.SpinDown(Ctrl::FineDry);
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(form.Record().potential, YieldPercentToPotential(1.0f));
}

TEST_F(MaltEntryFormTest, PotentialAndColourInTheUnitsOfTheSettings)
{
    live.potentialUnit = 1;  // points
    live.colourUnit = 1;     // EBC
    MaltEntryForm form(malt, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::PotentialLabel), "as Points pppg");
    EXPECT_EQ(d.Text(Ctrl::Potential), "  37.0");
    EXPECT_EQ(d.Text(Ctrl::ColourLabel), "EBC Color (New Method)");
    EXPECT_EQ(d.Text(Ctrl::Colour), "6.81");
    d.SpinUp(Ctrl::Potential);
    EXPECT_EQ(d.Text(Ctrl::Potential), "  38.0");
    EXPECT_EQ(d.Text(Ctrl::FineDry), "  82.2");  // 38 points of 46.21
    d.Paste(Ctrl::Potential, "140");            // beyond 100 points: not taken
    EXPECT_EQ(d.Text(Ctrl::FineDry), "  82.2");
    d.Replace(Ctrl::Colour, "19.7");
    EXPECT_EQ(d.Text(Ctrl::Potential), "  38.0");  // left, and put back
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_FLOAT_EQ(form.Record().potential, 1.038f);
    EXPECT_FLOAT_EQ(form.Record().color, 10.0f);
}

TEST_F(MaltEntryFormTest, SpunNumbersAreStoredAndAColourSpunBackKeepsItsDigits)
{
    MaltEntryForm form(malt, live);
    FormDriver d(form);
    d.SpinDown(Ctrl::MaxInBatch);
    EXPECT_EQ(d.Text(Ctrl::MaxInBatch), "99.75");
    d.SpinUp(Ctrl::Colour);
    EXPECT_EQ(d.Text(Ctrl::Colour), "4.46");
    d.SpinDown(Ctrl::Colour);
    d.SpinUp(Ctrl::Potential);
    EXPECT_EQ(d.Text(Ctrl::Potential), " 1.038");
    d.Replace(Ctrl::DiastaticPower, "600");  // beyond 500: not taken
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(d.Text(Ctrl::DiastaticPower), "120.00");
    const MaltRecord& stored = form.Record();
    EXPECT_EQ(stored.maxInBatch, 99.75f);
    EXPECT_EQ(stored.color, 3.456f);
    EXPECT_EQ(stored.potential, 1.038f);
    EXPECT_EQ(stored.diastaticPower, 120.0f);
}

TEST_F(MaltEntryFormTest, OkStoresTheColourOnlyWhenItsValueMoved)
{
    struct Case {
        const char* what;
        uint8_t unit;
        const char* typed;  // nothing: untouched
        float expected;
    };
    LiveSettings ebc;
    ebc.colourUnit = 1;
    const Case cases[] = {
        {"untouched", 0, nullptr, 3.456f},
        {"the shown value typed again", 0, "3.460", 3.456f},
        {"a new SRM value", 0, "4", 4.0f},
        {"a new EBC value", 1, "19.7", DisplayToColor(19.7f, ebc)},
        {"beyond 2500", 0, "2600", 3.456f},
        {"a letter", 0, "dark", 3.456f},
    };
    for (const Case& c : cases) {
        live.colourUnit = c.unit;
        MaltEntryForm form(malt, live);
        FormDriver d(form);
        if (c.typed != nullptr)
            d.Replace(Ctrl::Colour, c.typed);
        EXPECT_EQ(d.Ok(), 1) << c.what;
        EXPECT_EQ(form.Record().color, c.expected) << c.what;
    }
}

TEST_F(MaltEntryFormTest, OkTakesATypedPotentialInItsUnitAndTheYieldsFollowIt)
{
    struct Case {
        const char* what;
        uint8_t unit;
        const char* typed;
        float expected;
    };
    LiveSettings points;
    points.potentialUnit = 1;
    malt.fineGrindYield = 80.0f;
    malt.coarseGrindYield = 78.5f;
    const Case cases[] = {
        {"SG", 0, "1.040", 1.04f},
        {"points", 1, "40", GravityDisplayToPotential(40.0f, points)},
        {"points beyond 100", 1, "140", 1.037f},
        {"Plato beyond 13", 3, "14", 1.037f},
        {"untouched", 0, nullptr, 1.037f},
    };
    for (const Case& c : cases) {
        live.potentialUnit = c.unit;
        MaltEntryForm form(malt, live);
        FormDriver d(form);
        if (c.typed != nullptr)
            d.Replace(Ctrl::Potential, c.typed);
        EXPECT_EQ(d.Ok(), 1) << c.what;
        const MaltRecord& stored = form.Record();
        EXPECT_FLOAT_EQ(stored.potential, c.expected) << c.what;
        EXPECT_EQ(stored.fineGrindYield, ExtractYieldPercent(stored.potential)) << c.what;
        EXPECT_FLOAT_EQ(stored.coarseGrindYield, stored.fineGrindYield - 1.5f) << c.what;
    }
}

TEST_F(MaltEntryFormTest, OkStoresTheFourPercentFieldsWithinTheirBounds)
{
    malt.diastaticPower = 140.0f;
    malt.protein = 11.0f;
    MaltEntryForm form(malt, live);
    FormDriver d(form);
    d.Replace(Ctrl::MaxInBatch, "25");
    d.Replace(Ctrl::DiastaticPower, "450.5");  // diastatic power runs to 500
    d.Replace(Ctrl::Protein, "101");           // beyond 100: kept
    d.Replace(Ctrl::Tsn, "4.5");
    EXPECT_EQ(d.Ok(), 1);
    const MaltRecord& stored = form.Record();
    EXPECT_EQ(stored.maxInBatch, 25.0f);
    EXPECT_EQ(stored.diastaticPower, 450.5f);
    EXPECT_EQ(stored.protein, 11.0f);
    EXPECT_EQ(stored.tsn, 4.5f);
}

TEST_F(MaltEntryFormTest, OkKeepsUntouchedTextsWholeAndCutsEditedOnesToTheirField)
{
    const std::string full54(54, 'n');
    malt.name = TextField<55>(full54, 'q');
    malt.supplier = TextField<55>("Crisp", 'q');
    const std::vector<uint8_t> tail(malt.supplier.begin() + 10, malt.supplier.end());
    MaltEntryForm form(malt, live);
    FormDriver d(form);
    d.Replace(Ctrl::Supplier, "Simpsons");
    d.Paste(Ctrl::UseFor, std::string(200, 'u'));
    EXPECT_EQ(d.Ok(), 1);
    const MaltRecord& stored = form.Record();
    EXPECT_EQ(TextOf(stored.name), full54);
    EXPECT_EQ(TextOf(stored.supplier), "Simpsons");
    EXPECT_EQ(std::vector<uint8_t>(stored.supplier.begin() + 10, stored.supplier.end()), tail);
    EXPECT_EQ(TextOf(stored.useFor), std::string(154, 'u'));
}

TEST_F(MaltEntryFormTest, PrintShowsTheWorkingYieldsAndCancelEndsWithNothing)
{
    MaltEntryForm form(malt, live);
    FormDriver d(form);
    d.Replace(Ctrl::FineDry, "70");
    d.Click(kEntryHelpButton);
    d.Click(kEntryPrintButton);
    EXPECT_EQ(d.HelpTopics(), (std::vector<int32_t>{8001}));
    ASSERT_EQ(d.PrintRequests(), 1);
    PrintState print;
    testing::RecordingPrinterChooser printers;
    form.Print(print, printers);
    EXPECT_EQ(printers.dialogs, 1);
    EXPECT_FALSE(printers.Pages().empty());
    EXPECT_EQ(form.Record().fineGrindYield, 70.0f);
    EXPECT_FLOAT_EQ(form.Record().coarseGrindYield, 68.5f);
    EXPECT_EQ(d.Cancel(), 0);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
