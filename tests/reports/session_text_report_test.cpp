/*
 * Tests the session text report by writing it to a fake clipboard, splitting the CR LF text into
 * lines and looking for exact lines or line starts. Each test starts from a session fixture,
 * changes a few recipe, session or setting fields, and checks the formatted figures. Some tests
 * also check the values the report writes back into the session. Two golden tests compare the
 * whole report. An inventory fixture hands in small malt and hop tables through the fixture's
 * stock, and those tables must outlive every report run that reads them.
 */
#include "reports/session_text_report.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_codec.h"
#include "databases/database_tables.h"
#include "reports/report_text.h"
#include "session/session_inventory.h"
#include "support/default_databases.h"
#include "support/fake_clipboard.h"
#include "support/golden_file.h"
#include "support/recipe_builders.h"
#include "support/report_fixtures.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeClipboard;
using testing::ReadFileText;
using testing::SessionReportFixture;
using testing::TempFolder;

std::vector<std::string> Lines(const std::string& text)
{
    return testing::CrLfLines(text);
}

// resize pads with blanks, or cuts the text down to width: "US" at 15 becomes "US" and 13 blanks.
std::string Padded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}

// rfind from position 0 can only match at the start, so this is a prefix test.
bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start)
{
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0)
            return true;
    return false;
}

class SessionTextReportTest : public ::testing::Test {
protected:
    std::string ToClipboard(SessionReportFixture& f)
    {
        // The report must let go of the clipboard once it has written to it.
        EXPECT_TRUE(WriteSessionTextReport(f.Sources(), "", kReportToClipboard, &clipboard, prompts));
        EXPECT_FALSE(clipboard.held);
        return clipboard.text;
    }
    std::vector<std::string> LinesOf(SessionReportFixture& f) { return Lines(ToClipboard(f)); }

    TempFolder folder;
    FakeClipboard clipboard;
    testing::ScriptedPrompts prompts;
};

TEST_F(SessionTextReportTest, TheWaterExamples)
{
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    // With the spikes off, the 12 quarts of dough-in are the whole mash water, which the
    // adjustment line reports as 3.00 gallons.
    f.session.spikes.spikesOn = 0;
    f.base.recipe.mash.doughInWater = 12.0f;
    f.base.recipe.water.calcium = 100.0f;
    SessionWaterWorkState& w = f.session.waterWork;
    w.yourWater.calcium = 50.0f;
    w.dilution = 0.25f;
    w.saltAmounts = {};
    w.saltAmounts[kSaltGypsum] = 1.0f;
    const std::vector<std::string> lines = LinesOf(f);
    // Target 100 and your water 50; the 0.25 dilution gives 50 x 0.75 = 37.5, and 100 - 37.5 =
    // 62.5 is the difference.
    EXPECT_TRUE(HasLineStarting(lines, "Target Water:       100.0")) << ToClipboard(f);
    EXPECT_TRUE(HasLineStarting(lines, "Your Water:          50.0"));
    EXPECT_TRUE(HasLineStarting(lines, "Your Water:          37.5"));
    EXPECT_TRUE(HasLineStarting(lines, "Difference:          62.5"));
    EXPECT_TRUE(HasLine(lines, "Adjust Mash Water - 3.00 Gallons (12.00 Quarts) with:"));
    // 1 g of gypsum per gallon over the 3 mash gallons is 3 g, or about 0.106 oz, shown as 0.11.
    EXPECT_TRUE(HasLine(lines, "    0.11  Ounces of Gypsum.           CaSO4"));
    // Sparge water 4 gallons: 4 g of gypsum.
    EXPECT_TRUE(HasLine(lines, "Adjust Sparge Water - 4.00 Gallons (16.00 Quarts) with:"));
    EXPECT_TRUE(HasLine(lines, "    0.14  Ounces of Gypsum.           CaSO4"));
    // The write-backs stay.
    EXPECT_EQ(f.session.waterWork.target.calcium, 100.0f);
    EXPECT_EQ(f.session.waterWork.difference.calcium, 62.5f);
    EXPECT_EQ(f.session.spargeGallons, 4.0f);
    EXPECT_EQ(f.session.spargeQuarts, 16.0f);
    EXPECT_EQ(f.session.mashWaterGallons, 3.0f);
}

// Grain that holds back more water than the brew is given: the report says
// what to change where it would give a yield below zero.
TEST_F(SessionTextReportTest, WaterThatRunsOutSaysWhatToChangeInPlaceOfTheYield)
{
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    EXPECT_TRUE(HasLineStarting(LinesOf(f), "This formulation will yield "));
    // Five units of absorption are more than the mash and sparge water supply, so the yield would
    // go below zero.
    f.base.live.grainAbsorption = 5.0f;
    const std::vector<std::string> lines = LinesOf(f);
    EXPECT_TRUE(HasLine(lines, "The grain absorbs more water than the mash and sparge give: add water or use less grain.")) << ToClipboard(f);
    EXPECT_FALSE(HasLineStarting(lines, "This formulation will yield "));
}

TEST_F(SessionTextReportTest, WithoutANamedOwnWaterOrWaterNeitherWaterSectionIsWritten)
{
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    // The own water is named "T" here, and neither water heading appears.
    SetText(f.session.waterWork.yourWater.name, "T");
    std::vector<std::string> lines = LinesOf(f);
    EXPECT_FALSE(HasLine(lines, "Water Analysis - Regional Matching"));
    EXPECT_FALSE(HasLine(lines, "Water Adjustment Detail"));

    SessionReportFixture g = testing::UsHomeSimpleMashSession();
    // With no spikes, no dough-in and no sparge, the regional matching is still written, but there
    // is no water to adjust.
    g.session.spikes.spikesOn = 0;
    g.base.recipe.mash.doughInWater = 0.0f;
    g.session.waterUsage.spargeAmount = 0.0f;
    lines = LinesOf(g);
    EXPECT_TRUE(HasLine(lines, "Water Analysis - Regional Matching"));
    EXPECT_FALSE(HasLine(lines, "Water Adjustment Detail"));
}

TEST_F(SessionTextReportTest, TheEfficiencyExample)
{
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    CurrentRecipe& r = f.base.recipe;
    // 25 units at 1.040 give 25 x 40 = 1000 points, / 5 gallons x 0.75 = 150 from the mash. The
    // 6.25 units of sugar give 6.25 x 40 / 5 = 50, with no efficiency applied, for 200 in all.
    r.grains[0] = testing::MakeGrain("Pale Malt", "US", 25.0f, 1.040f, 2.0f);
    r.grains[1] = testing::MakeGrain("Corn Sugar", "US", 6.25f, 1.040f, 0.0f);
    r.grains[1].malt.type = kMaltTypeSugar;
    r.batchSize = 5.0f;
    r.efficiency = 0.75f;
    const std::vector<std::string> lines = LinesOf(f);
    const std::vector<std::string> expected = {"With the recipe efficiency setting, you should have achieved:",
                                               "",
                                               "Total Points:              200.00",
                                               "Points From Mash:          150.00",
                                               "Points From Extract/Sugar: 50.00"};
    bool found = false;
    // Slides a window the size of the expected block down the lines, so the five lines must come
    // in a row and in this order.
    for (std::size_t i = 0; i + expected.size() <= lines.size(); ++i)
        found = found || std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(i),
                                                  lines.begin() + static_cast<std::ptrdiff_t>(i + expected.size())) ==
                             expected;
    EXPECT_TRUE(found) << ToClipboard(f);
}

TEST_F(SessionTextReportTest, TheRecordedOgIsDefaultedOnlyWithARecordedVolume)
{
    struct Case {
        float volume;
        float measuredOg;
        float recordedOg;
    };
    // The anticipated OG is 1.052.
    for (const Case c : {Case{5.0f, 1.000f, 1.052f}, Case{5.0f, 1.048f, 1.048f}, Case{0.0f, 1.048f, 0.0f}}) {
        SessionReportFixture f = testing::UsHomeSimpleMashSession();
        f.session.recordedOg = 0.0f;
        f.session.recordedVolume = c.volume;
        f.session.measuredOg = c.measuredOg;
        const std::vector<std::string> lines = LinesOf(f);
        // The report writes the defaulted OG back into the session.
        EXPECT_FLOAT_EQ(f.session.recordedOg, c.recordedOg) << c.volume << " " << c.measuredOg;
        EXPECT_EQ(HasLine(lines, "Efficiency Specifics"), c.volume != 0.0f);
        EXPECT_EQ(HasLineStarting(lines, "Actual Mash System Efficiency: 72 %"), c.volume != 0.0f);
    }
}

TEST_F(SessionTextReportTest, ZeroSecondaryDaysWritesNoSecondaryAndNoGravityLines)
{
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    f.session.fermentation.secondaryDays = 0;
    const std::string text = ToClipboard(f);
    EXPECT_EQ(text.find("Secondary"), std::string::npos);
    EXPECT_EQ(text.find("Original Gravity:"), std::string::npos);
    // The primary temperature line is followed by blank CR LF lines and then directly by the
    // bottling heading, with nothing from the secondary between them.
    EXPECT_NE(text.find("Primary Temperature:   66 degrees F\r\n\r\n\r\n\r\nBottling/Kegging Specifics"),
              std::string::npos);

    SessionReportFixture g = testing::UsHomeSimpleMashSession();
    const std::vector<std::string> lines = LinesOf(g);
    EXPECT_TRUE(HasLine(lines, "Days In Secondary:    14"));
    EXPECT_TRUE(HasLine(lines, "Original Gravity:   1.052 SG     12.9 Plato"));
    EXPECT_TRUE(HasLine(lines, "Finishing Gravity:  1.012 SG      3.1 Plato"));
}

// A fermenter type is closed (0) or open (1); any other value writes no
// type line, for the primary or the secondary.
TEST_F(SessionTextReportTest, AFermenterTypeOtherThanClosedOrOpenWritesNoTypeLine)
{
    struct Case {
        uint8_t type;
        const char* primary;
        const char* secondary;
    };
    for (const Case& c : {Case{0, "Primary Type:         Closed", "Secondary Type:       Closed"},
                          Case{1, "Primary Type:         Open", "Secondary Type:       Open"},
                          Case{2, nullptr, nullptr}, Case{255, nullptr, nullptr}}) {
        // Cast so that the uint8_t type shows as a number in the trace, not as a character.
        SCOPED_TRACE(static_cast<int>(c.type));
        SessionReportFixture f = testing::UsHomeSimpleMashSession();
        f.session.fermentation.primaryOpen = c.type;
        f.session.fermentation.secondaryOpen = c.type;
        const std::vector<std::string> lines = LinesOf(f);
        EXPECT_EQ(HasLineStarting(lines, "Primary Type:"), c.primary != nullptr);
        EXPECT_EQ(HasLineStarting(lines, "Secondary Type:"), c.secondary != nullptr);
        if (c.primary) {
            EXPECT_TRUE(HasLine(lines, c.primary));
        }
        if (c.secondary) {
            EXPECT_TRUE(HasLine(lines, c.secondary));
        }
        // The rows around it stay.
        EXPECT_TRUE(HasLine(lines, "Primary Fermenter:    Glass"));
        EXPECT_TRUE(HasLine(lines, "Days In Primary:      7"));
        EXPECT_TRUE(HasLine(lines, "Days In Secondary:    14"));
    }
}

TEST_F(SessionTextReportTest, KegsOnlyForcedInKilopascals)
{
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    SessionBottlingRecord& b = f.session.bottling;
    // Only kegged: index 1 of the bottling arrays carries the keg's figures.
    b.bottledOn = 0;
    b.keggedOn = 1;
    b.natural[1] = 0;
    b.primingKind[1] = 0;
    b.beerGallons[1] = 5.0f;
    b.forceTempF[1] = 40;
    b.pressurePsi[1] = 12.0f;
    b.daysConditioned[1] = 7;
    // Pressure unit setting 0 gives the pressure in kPa.
    f.base.live.co2PressureUnits = 0;
    std::vector<std::string> lines = LinesOf(f);
    EXPECT_TRUE(HasLine(lines, "Amount Kegged:             5.00 Gallons"));
    EXPECT_TRUE(HasLine(lines, "Carbonation Method:        Forced"));
    EXPECT_TRUE(HasLine(lines, "Carbonation Temperature:   40 F"));
    EXPECT_TRUE(HasLine(lines, "Pressure Used:             82.74 kPa"));  // 12 x 6.8948
    EXPECT_FALSE(HasLineStarting(lines, "Amount In Bottles:"));
    EXPECT_FALSE(HasLineStarting(lines, "DME Scalar:"));
    // A keg primed otherwise than with corn sugar names the DME scalar, forced or not.
    b.primingKind[1] = 1;
    lines = LinesOf(f);
    EXPECT_TRUE(HasLine(lines, "DME Scalar: 2.00"));
}

// The malt and hop tables are owned here and lent to the fixture's stock by raw pointer, so they
// must live as long as the fixture's reports.
class SessionInventoryReportTest : public SessionTextReportTest {
protected:
    SessionInventoryReportTest()
    {
        // Both flags on, so the hop rows are also given in HBU.
        f.base.live.showHbu = 1;
        f.base.live.hbuNotMbu = 1;
        CurrentRecipe& r = f.base.recipe;
        // The same malt twice.
        r.grains[1] = r.grains[0];
        MaltRecord malt = r.grains[0].malt;
        malt.stock = 4.0f;
        // One slot in each table, holding the recipe's own malt or hop, so both recipe rows find
        // the same stock.
        malts->slots[0] = malt;
        malts->count = 1;
        // Cascade pellets twice, 1 oz each, 1.5 oz in stock.
        HopRecord hop = r.hops[0].hop;
        hop.stock = 1.5f;
        hops->slots[0] = hop;
        hops->count = 1;
        f.stock = InventoryStock{malts.get(), hops.get(), nullptr, nullptr};
    }

    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    std::unique_ptr<MaltTable> malts = std::make_unique<MaltTable>();
    std::unique_ptr<HopTable> hops = std::make_unique<HopTable>();
};

TEST_F(SessionInventoryReportTest, AnIngredientListedTwiceSeesWhatTheFirstLeft)
{
    const std::vector<std::string> lines = LinesOf(f);
    const std::string malt = Padded("Pale Malt (2 Row)", 30) + "  " + Padded("US", 15) + " ";
    // First row: 10.00 needed, 4.00 in stock, 6.00 short. The second row sees the 0.00 the first
    // one left, so it is 10.00 short.
    EXPECT_TRUE(HasLine(lines, malt + " 10.00          4.00          6.00")) << ToClipboard(f);
    EXPECT_TRUE(HasLine(lines, malt + " 10.00          0.00         10.00"));
    // Name to 30 characters, two blanks, the origin (none) to 15, a blank.
    const std::string hop = Padded("Cascade - Pellet", 30) + "  " + Padded("", 15) + " ";
    // 1.00 oz against 1.50 leaves 0.50, so the first row is short 0.00 and the second is short
    // 0.50.
    EXPECT_TRUE(HasLine(lines, hop + "  1.00          1.50          0.00"));
    EXPECT_TRUE(HasLine(lines, hop + "  1.00          0.50          0.50"));
    // The HBU table starts again from the stock as stored: 5.5 % alpha.
    EXPECT_TRUE(HasLine(lines, hop + "  5.50          8.25          0.00"));
    EXPECT_TRUE(HasLine(lines, hop + "  5.50          2.75          2.75"));
    // No yeast table: not found.
    EXPECT_TRUE(HasLine(lines, Padded("American Ale", 30) + "  1.00     0.00     1.00"));
    EXPECT_TRUE(HasLine(lines, "(Wyeast 1056)"));
    // The tables handed in are never changed.
    EXPECT_EQ(malts->slots[0].stock, 4.0f);
    EXPECT_EQ(hops->slots[0].stock, 1.5f);
}

TEST_F(SessionTextReportTest, TheDatabaseFilesStayAsTheyWere)
{
    testing::WriteDefaultDatabases(folder.Path());
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    const std::vector<std::string> files = {"MALT.DAT", "HOPS.DAT", "EXTRA.DAT", "YEAST.DAT"};
    std::vector<std::string> before;
    for (const std::string& name : files)
        before.push_back(ReadFileText(folder.File(name)));
    DatabaseProblemsReported reported;
    {
        // The tables read the database files in the folder and are destroyed at the end of this
        // block, before the files are compared again.
        const InventoryTables tables(f.base.recipe, folder.Path(), reported, prompts);
        f.stock = tables.Stock();
        EXPECT_TRUE(WriteSessionTextReport(f.Sources(), folder.File("report.txt"), kReportToFile, nullptr, prompts));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Each file must have existed before, so the comparison is of real contents.
        EXPECT_NE(before[i], "<missing>") << files[i];
        EXPECT_EQ(ReadFileText(folder.File(files[i])), before[i]) << files[i];
    }
}

TEST_F(SessionTextReportTest, NoDestinationWritesNothingAndChangesNothing)
{
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    f.session.recordedOg = 0.0f;
    clipboard.refuse = true;
    // A refused clipboard returns false and leaves the text already on it.
    EXPECT_FALSE(WriteSessionTextReport(f.Sources(), "", kReportToClipboard, &clipboard, prompts));
    EXPECT_EQ(clipboard.text, "left by another program");
    EXPECT_FALSE(
        WriteSessionTextReport(f.Sources(), folder.File("no/such/folder.txt"), kReportToFile, nullptr, prompts));
    // With no destination, the defaulting of the recorded OG is not written back either.
    EXPECT_EQ(f.session.recordedOg, 0.0f);
}

TEST_F(SessionTextReportTest, DateFormatsOfTheFirstLine)
{
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    f.session.brewDay = 5;
    f.session.brewMonth = 7;
    f.session.brewYear = 2004;
    // Format 0 is month-day-year, 1 is year-month-day and 2 is day, short month name, year. The
    // long brewing date on the sixth line stays the same in every format.
    for (const auto& [format, line] : std::vector<std::pair<uint8_t, std::string>>{
             {0, "07-05-2004  Summer Pale Ale"}, {1, "2004-07-05  Summer Pale Ale"}, {2, "05-Jul-2004  Summer Pale Ale"}}) {
        f.base.live.dateFormat = format;
        const std::vector<std::string> lines = LinesOf(f);
        EXPECT_EQ(lines.at(0), line);
        EXPECT_EQ(lines.at(5), "Brewing Date: Monday July 05, 2004");
    }
}


// The infusion lines of the simple mash give each amount with two decimals in
// the unit the brewer reads: quarts, gallons in professional mode, litres.
TEST_F(SessionTextReportTest, InfusionAmountsKeepTwoDecimalsInEveryUnit)
{
    // Each case picks the fluid units, professional mode and the temperature scale, and gives the
    // expected protein-step line.
    struct Case {
        const char* name;
        uint8_t usFluid;
        uint8_t professional;
        uint8_t fahrenheit;
        float quarts;
        const char* line;
    };
    // 13.2 qt = 12.49 L (a lost decimal shows 12.5); 13 qt = 3.25 gal.
    const Case cases[] = {
        {"quarts", 1, 0, 1, 3.25f, "Protein Step:              3.25 Qts of  200 Degree Water Added"},
        {"gallons", 1, 1, 1, 13.0f, "Protein Step:              3.25 Gal of  200 Degree Water Added"},
        {"litres", 0, 0, 0, 13.2f, "Protein Step:             12.49 Ltr of   93 Degree Water Added"},
        {"litres, professional", 0, 1, 0, 13.2f, "Protein Step:             12.49 Ltr of   93 Degree Water Added"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionReportFixture f = testing::UsHomeSimpleMashSession();
        f.base.live.usFluidUnits = c.usFluid;
        f.base.live.professionalMode = c.professional;
        f.base.live.fahrenheit = c.fahrenheit;
        // Only the first rest gets a spike.
        f.session.spikes.spikeTemperatureF = {200, 0, 0, 0};
        f.session.spikes.spikeQuarts = {c.quarts, 0.0f, 0.0f, 0.0f};
        // The infusion lines read the session's working copy of the simple mash.
        f.workingSimpleMash = f.base.recipe.simpleMash;
        const std::vector<std::string> lines = LinesOf(f);
        EXPECT_TRUE(HasLine(lines, c.line)) << ToClipboard(f);
    }
}


// A simple mash with spikes into the protein and saccharification rests (the
// intermediate rest is idle, so its amount counts only in the mash volume),
// a named own water with two salts, sparge water and a volume measured in the
// fermenter. The sections whose figures come from the fermenter, the
// packaging and the stock tables are switched off here.
TEST_F(SessionTextReportTest, UsHomeSimpleMashSessionMatchesItsGolden)
{
    SessionReportFixture f = testing::UsHomeSimpleMashSession();
    // The third rest's 4 quarts at 210 F are a second spike. The second rest's 1 quart has no
    // temperature, so it only adds to the mash volume.
    f.session.spikes.spikeTemperatureF = {200, 0, 210, 0};
    f.session.spikes.spikeQuarts = {3.0f, 1.0f, 4.0f, 0.0f};
    // The session's mash page holds a copy of the recipe's simple mash.
    f.workingSimpleMash = f.base.recipe.simpleMash;
    // These sections are left out of the golden report.
    for (const SessionPrintOption o : {kSessionFermentationSpecifics, kSessionBottlingKeggingSpecifics,
                                       kSessionInventoryAnalysis, kSessionNotes})
        f.options.options[o] = 0;
    EXPECT_TRUE(testing::MatchesGolden("reports/us_home_simple_mash_session.txt", ToClipboard(f)));
}


// A step mash in metric professional units, the alcohol by refractometer with
// one recorded reading missing, so the reading is estimated from the
// measured gravities. No volume was recorded: no efficiency figures.
TEST_F(SessionTextReportTest, MetricProStepMashSessionMatchesItsGolden)
{
    SessionReportFixture f;
    f.base = testing::MetricProStepMash();
    f.options = testing::AllSessionSectionsOn();
    // Only the sections not listed here are written: the heading, the style, the specifics, the
    // ingredients, the mash and the water analysis among them.
    for (const SessionPrintOption o :
         {kSessionPreBoilSpecifics, kSessionWaterNeeded, kSessionEfficiencySpecifics, kSessionFermentationSpecifics,
          kSessionBottlingKeggingSpecifics, kSessionInventoryAnalysis, kSessionNotes, kSessionNotesAndAwards})
        f.options.options[o] = 0;
    LiveSettings& live = f.base.live;
    // The refractometer settings the alcohol estimate is worked from.
    live.brixFactor = 1.04f;
    live.zeissWaterReading = 14.5f;
    live.brixWaterReading = 0.0f;
    live.riWater = 1.33299f;
    f.session = testing::SimpleSession();
    // With no recorded volume there are no efficiency figures.
    f.session.recordedVolume = 0.0f;
    f.session.useRefractometer = 1;
    f.session.refractometerReadings = {12.86f, 0.0f, 3.07f};
    EXPECT_TRUE(testing::MatchesGolden("reports/metric_pro_step_mash_session.txt", ToClipboard(f)));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
