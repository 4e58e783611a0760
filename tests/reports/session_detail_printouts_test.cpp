/*
 * Tests the session detail printouts for fermentation, mash, bottling and notes by printing the
 * fixture session into a recording printer chooser and checking a golden log or selected lines.
 * The fixture first leaves a header line and a scale of 1 in the shared PrintState, so tests can
 * confirm the printouts neither pick them up nor change them. Fermentation, bottling and notes
 * take the record to print as an argument separate from the session. The mash printout takes a
 * schedule and an origin constant that chooses between the recipe's view and the session's.
 */
#include "reports/session_detail_printouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/mash_records.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "output/printing.h"
#include "support/golden_file.h"
#include "support/paper_sheets.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::PrintedLines;
using testing::RecordingPrinterChooser;

// Matches whole lines only; a line that merely contains the text does not count.
bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The session "Summer Pale Ale" of 14 March 2004 as its pages show it.
class SessionDetailPrintouts : public ::testing::Test {
protected:
    SessionDetailPrintouts()
    {
        // Whatever an earlier printout left: a header line and a scale that
        // these printouts keep out of and leave as they are.
        PrintSetHeaderLine(print, 2, "Left by another printout");
        print.printScale = 1.0f;
    }

    // These return references into the fixture, so a test's edits reach the objects the printouts
    // are handed.
    CurrentRecipe& Recipe() { return fixture.base.recipe; }
    CurrentSession& Session() { return fixture.session; }
    LiveSettings& Live() { return fixture.base.live; }

    // The schedule is passed apart from the recipe, so a test can change the mash type without
    // touching the recipe's own schedule.
    void PrintMash(uint8_t origin, const SimpleMashSchedule& schedule)
    {
        PrintMashDetails(print, printers, Recipe(), schedule, Session(), origin, Live());
    }

    testing::SessionReportFixture fixture = testing::UsHomeSimpleMashSession();
    PrintState print;
    RecordingPrinterChooser printers;
};

// The golden log shows the working copy's values, not the 99 primary days put into the stored
// record after the copy was taken.
TEST_F(SessionDetailPrintouts, FermentationAtFiveDecimalsPrintsTheRecordItIsHanded)
{
    // Gravities at two decimals and Plato at none, as the golden file records them.
    Live().sgPrecision = 2;
    Live().platoPrecision = 0;
    // The page's working copy; the session's stored record differs.
    const SessionFermentationRecord workingCopy = Session().fermentation;
    Session().fermentation.primaryDays = 99;
    PrintFermentationDetails(print, printers, Recipe(), Session(), workingCopy, Live());
    EXPECT_TRUE(testing::MatchesGolden("printouts/session_fermentation_details.txt", printers.recording.Log()));
    // Afterwards the scale is still the 1.0 the fixture set, and no print device is left open.
    EXPECT_EQ(print.printScale, 1.0f);
    EXPECT_EQ(print.device, nullptr);
}

TEST_F(SessionDetailPrintouts, FermentationWithoutSecondaryByRefractometer)
{
    // A copy of the stored fermentation record, changed here and handed to the printout in place
    // of the session's own.
    SessionFermentationRecord record = Session().fermentation;
    record.secondaryDays = 0;
    record.pitchedFrom = 9;  // no such choice: no line
    // Refractometer readings on, with an original extract of 12, switch the alcohol figures to the
    // refractometer note below.
    Session().useRefractometer = 1;
    Session().refractometerReadings.originalExtract = 12.0f;
    PrintFermentationDetails(print, printers, Recipe(), Session(), record, Live());
    const std::vector<std::string> lines = PrintedLines(printers);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Secondary"), std::string::npos) << line;
        EXPECT_EQ(line.find("Pitched From"), std::string::npos) << line;
    }
    // One blank line between the primary fermenter and the gravities.
    const auto temperature = std::find(lines.begin(), lines.end(), "Primary Temperature:\t66 degrees Fahrenheit");
    ASSERT_NE(temperature, lines.end());
    // At least two lines must follow the temperature line before it is safe to index them.
    ASSERT_GE(lines.end() - temperature, 3);
    EXPECT_EQ(temperature[1], "");
    EXPECT_EQ(temperature[2].substr(0, 17), "Original Gravity:");
    // The estimate stands in for the missing readings; the words stay.
    const auto alcohol = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.starts_with("% Alc by Weight:"); });
    ASSERT_NE(alcohol, lines.end());
    EXPECT_TRUE(alcohol->ends_with("\tFrom Measured Gravities.")) << *alcohol;
    EXPECT_TRUE(Has(lines, "(% Alcohol and % RDF calculated from Refractometer Readings)"));
}

TEST_F(SessionDetailPrintouts, RecipeMashDetailsLeaveTheSessionOut)
{
    // The session's spikes are on and hold water: the recipe's page knows
    // nothing of them.
    const SimpleMashSchedule schedule = Recipe().simpleMash;
    // Recipe origin: the golden log holds no spikes, day or runnings.
    PrintMash(kMashDetailsFromRecipe, schedule);
    EXPECT_TRUE(testing::MatchesGolden("printouts/recipe_mash_details.txt", printers.recording.Log()));
    // The recipe's mashed grain weight is still 11 lb after printing.
    EXPECT_EQ(Recipe().mashedGrainWeight, 11.0f);
}

TEST_F(SessionDetailPrintouts, SessionMashDetailsAddTheDayTheTunTheRunningsAndTheSpikes)
{
    SimpleMashSchedule schedule = Recipe().simpleMash;
    // Session origin: the page adds the brewing date, tun, runnings and the spikes that are in
    // use.
    PrintMash(kMashDetailsFromSession, schedule);
    const std::vector<std::string> lines = PrintedLines(printers);
    ASSERT_FALSE(printers.Pages().empty());
    EXPECT_EQ(printers.Pages()[0].texts[0].text, "Kettrel Brewing Session - Mash Details Printout");
    for (const char* line :
         {"Brewing Date:\t3/14/2004", "Recipe       :\tSummer Pale Ale", "Heat Type:\tInfusion",
          "Tun Thermal Mass:\t0.30", "Grain Temp:\t68 F", "Dough In Temp:\t104\tTime:\t5",
          "Runnings Stopped At:\t1.010 SG", "2.6 Plato", "Additional Infusion Temperatures And Amounts",
          "Saccharification Step:\t4.00 Qts of\t210 Degree Water Added",
          // 14 quarts and the four spikes' 7 on 11 lb: 11 x (1.32 + 21 / 11 - 1) / 4.
          "Total Mash Volume Gal:\t6.13 - After Additional Infusions"})
        EXPECT_TRUE(Has(lines, line)) << line;
    // The intermediate rest is not in use: its spike is not listed.
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("Intermediate Step"); }));

    // A single-step mash lists only the mash-out spike, and no acid, protein
    // or intermediate rest.
    schedule.mashType = SimpleMashType::SingleStep;
    // Slot 3 is the mash-out spike: 2 quarts at 180 degrees, as the expected line shows.
    Session().spikes.spikeTemperatureF[3] = 180;
    Session().spikes.spikeQuarts[3] = 2.0f;
    printers.recording = {};
    PrintMash(kMashDetailsFromSession, schedule);
    const std::vector<std::string> single = PrintedLines(printers);
    EXPECT_TRUE(Has(single, "Mash Type:\tSingle Step"));
    EXPECT_TRUE(Has(single, "Mash Out Step:\t2.00 Qts of\t180 Degree Water Added"));
    for (const std::string& line : single) {
        for (const char* gone : {"Acid Rest", "Protein Rest", "Intermediate Rest", "Saccharification Step"})
            EXPECT_FALSE(line.starts_with(gone)) << line;
    }
}

TEST_F(SessionDetailPrintouts, MashDetailsWithoutAMashTypeOrGrain)
{
    SimpleMashSchedule schedule = Recipe().simpleMash;
    // With mash type 0, no type, step or infusion lines are printed. The volume line remains,
    // still counting the session's spikes.
    schedule.mashType = 0;
    PrintMash(kMashDetailsFromSession, schedule);
    EXPECT_EQ(PrintedLines(printers),
              (std::vector<std::string>{"Brewing Date:\t3/14/2004", "Recipe       :\tSummer Pale Ale", "", "", "", "",
                                        "Total Mash Volume Gal:\t6.13 - After Additional Infusions", "",
                                        "All temperature measurements are degrees Fahrenheit.", ""}));

    // No mashed grain: the water to grain ratio is 0.00 and so is the volume.
    for (RecipeGrainEntry& grain : Recipe().grains)
        grain.weight = 0.0f;
    printers.recording = {};
    // The recipe origin labels the volume "Dough-in Infusion Only", since the session's spikes are
    // not counted.
    PrintMash(kMashDetailsFromRecipe, Recipe().simpleMash);
    const std::vector<std::string> lines = PrintedLines(printers);
    EXPECT_TRUE(Has(lines, "Qts Water Per Lbs Grain:\t0.00\t- Before Additional Infusions"));
    EXPECT_TRUE(Has(lines, "Total Mash Volume Gal:\t0.00 - Dough-in Infusion Only"));
}

// The infusion rows and the water to grain ratio have columns as wide as
// their texts: on four papers, in the four unit systems and with the widest
// figures the page's fields take, no run of the mash details is narrowed or
// cut. The recipe's name, a free text as long as its field, may be.
TEST_F(SessionDetailPrintouts, MashDetailsGiveEveryTextItsOwnRoomOnEveryPaper)
{
    const std::string name = "An Extra Special Bitter Brewed With Floor Malted Maris Otter And Whole Leaf Goldings";
    // The name is exactly as long as the field takes: one byte less than the field's size.
    ASSERT_EQ(name.size(), Recipe().name.size() - 1);
    SetText(Recipe().name, name);
    // Eight-figure amounts in every unit: the page takes up to 10000.00.
    Session().spikes.spikeQuarts.fill(40000.0f);
    Session().spikes.spikeTemperatureF.fill(212);
    // The three settings that together select one of the four unit systems.
    struct Units {
        const char* name;
        uint8_t us;
        uint8_t professional;
        uint8_t fahrenheit;
    };
    const Units units[] = {{"US home", 1, 0, 1}, {"US professional", 1, 1, 1}, {"metric home", 0, 0, 0},
                           {"metric professional", 0, 1, 0}};
    for (const Units& u : units) {
        Live().usFluidUnits = u.us;
        Live().professionalMode = u.professional;
        Live().fahrenheit = u.fahrenheit;
        for (const testing::Paper& paper : testing::Papers()) {
            for (const uint8_t origin : {kMashDetailsFromSession, kMashDetailsFromRecipe}) {
                SCOPED_TRACE(std::string(u.name) + " on " + paper.name + (origin == 0 ? ", session" : ", recipe"));
                printers.recording = {};
                // Each paper's page size is set on the chooser before the mash printout runs.
                printers.page = paper.page;
                PrintMash(origin, Recipe().simpleMash);
                // The session's page lists its spikes; the recipe's has none.
                const std::vector<std::string> lines = PrintedLines(printers);
                EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.starts_with("Saccharification Step:"); }),
                          origin == kMashDetailsFromSession);
                for (const testing::RecordedPage& page : printers.Pages()) {
                    for (const testing::RecordedText& run : page.texts) {
                        // Runs that are part of the recipe's name are skipped, since the name
                        // alone may be narrowed.
                        if (name.find(run.text) != std::string::npos)
                            continue;
                        // A run printed in a font that is not one of the printout's own fonts is
                        // taken as narrowed to fit.
                        const bool ownFont = std::find(print.fonts.begin(), print.fonts.end(), run.font) !=
                                             print.fonts.end();
                        EXPECT_TRUE(ownFont) << "\"" << run.text << "\" narrowed to " << testing::FontName(run.font);
                        EXPECT_EQ(run.text.find('\x85'), std::string::npos) << run.text;
                    }
                }
            }
        }
    }
}

// The keg line is naturally primed with 2 oz in 0.1 gallon of liquid for 10 days; the serving-tank
// line is force carbonated at 38 F and 12 psi for 7 days. The golden log records how the metric
// settings convert these.
TEST_F(SessionDetailPrintouts, BottlingInMetricHomeUnits)
{
    LiveSettings& live = Live();
    live.usFluidUnits = 0;
    live.hopUnits = 0;
    live.grainUnits = 0;
    live.fahrenheit = 0;
    live.co2PressureUnits = 0;
    SessionBottlingRecord b = Session().bottling;
    b.keggedOn = 1;
    b.beerGallons[1] = 2.0f;
    b.natural[1] = 1;
    b.primingKind[1] = 1;
    b.primingOunces[1] = 2.0f;
    b.primingLiquidGallons[1] = 0.1f;
    b.daysConditioned[1] = 10;
    b.servingTanksOn = 1;
    b.beerGallons[2] = 1.5f;
    b.natural[2] = 0;
    b.forceTempF[2] = 38;
    b.pressurePsi[2] = 12.0f;
    b.daysConditioned[2] = 7;
    PrintBottlingDetails(print, printers, Recipe(), Session(), b, live);
    EXPECT_TRUE(testing::MatchesGolden("printouts/metric_bottling_details.txt", printers.recording.Log()));
}

TEST_F(SessionDetailPrintouts, BottlingWithOnlyKegsAndCornSugarHasNoScalar)
{
    // No bottles, and the only line in use is kegged with corn sugar, so no DME scalar is printed.
    SessionBottlingRecord b = Session().bottling;
    b.bottledOn = 0;
    b.keggedOn = 1;
    b.natural[1] = 1;
    b.primingKind[1] = 0;
    b.beerGallons[1] = 5.0f;
    // A line not in use primed with DME does not count.
    b.primingKind[2] = 1;
    PrintBottlingDetails(print, printers, Recipe(), Session(), b, Live());
    const std::vector<std::string> lines = PrintedLines(printers);
    EXPECT_TRUE(Has(lines, "Amount Kegged:\t5.00 Gallons"));
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.starts_with("Amount In Bottles")) << line;
        EXPECT_FALSE(line.starts_with("DME Scalar")) << line;
    }
}

TEST_F(SessionDetailPrintouts, NotesPrintOnlyTheNotesOfMoreThanOneCharacter)
{
    // Date format 2 prints the date as 14-Mar-2004.
    Live().dateFormat = 2;
    SessionNotes notes = Session().notes;
    // Slot 4 is left out however long its text is.
    SetText(notes.slots[4], "The fifth slot is never printed");
    PrintSessionNotes(print, printers, Recipe(), Session(), notes, Live());
    EXPECT_EQ(PrintedLines(printers),
              (std::vector<std::string>{"Brewing Date:\t14-Mar-2004", "Recipe:\tSummer Pale Ale", "", "",
                                        "Mash Notes", "", "Hit every rest.", "", "", "Problem Notes", "",
                                        "Stuck sparge at 20 minutes.", "", "", ""}));
    const testing::RecordedPage& page = printers.Pages()[0];
    // Note headings are bold at weight 700; the notes themselves print in a fixed-pitch font.
    EXPECT_EQ(page.FindText("Mash Notes")->font.weight, 700);
    EXPECT_TRUE(page.FindText("Hit every rest.")->font.fixedPitch);

    SessionNotes empty;
    // A single character is too short, so only the date, the name and blank lines are printed.
    SetText(empty.slots[0], "x");
    printers.recording = {};
    PrintSessionNotes(print, printers, Recipe(), Session(), empty, Live());
    EXPECT_EQ(PrintedLines(printers),
              (std::vector<std::string>{"Brewing Date:\t14-Mar-2004", "Recipe:\tSummer Pale Ale", "", "", ""}));
}

TEST_F(SessionDetailPrintouts, TheyPrintAtTheScaleInForceAndLeaveIt)
{
    // A scale other than 1 shows the printout uses the scale in force rather than setting its own.
    print.printScale = 0.75f;
    PrintSessionNotes(print, printers, Recipe(), Session(), Session().notes, Live());
    EXPECT_EQ(print.printScale, 0.75f);
    ASSERT_FALSE(printers.Pages().empty());
    // The title's bold italic 21 at 0.75 of 7.5 device units a page unit.
    EXPECT_EQ(printers.Pages()[0].texts[0].font.height, 118);
}

TEST_F(SessionDetailPrintouts, ACancelledPrinterDialogPrintsNothing)
{
    // Each of the four printouts still opens its dialog once, as the count of 4 shows, but none
    // produces a document.
    printers.cancel = true;
    PrintFermentationDetails(print, printers, Recipe(), Session(), Session().fermentation, Live());
    PrintBottlingDetails(print, printers, Recipe(), Session(), Session().bottling, Live());
    PrintSessionNotes(print, printers, Recipe(), Session(), Session().notes, Live());
    PrintMash(kMashDetailsFromSession, Recipe().simpleMash);
    EXPECT_TRUE(printers.recording.documents.empty());
    EXPECT_EQ(printers.dialogs, 4);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
