/*
 * Checks the mash details printouts by printing a recipe's or the designer's schedule through a
 * recording printer chooser and reading the recorded page back as text. Lines groups the recorded
 * text runs into printed lines by their y, joining runs with tabs and keeping each run's x, so a
 * test can compare whole rows and check that figures sit under their headings. The fixture sets up
 * a ten-pound, twelve-quart schedule, and each test adds steps or switches units, temperature
 * scale, professional mode or session title before printing. Besides the text, tests check the
 * drawn rule, the page break, the cancelled dialog and the mash volume left in the state.
 */
#include "mash/mash_details_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "mash/mash_state.h"
#include "mash/mash_test_support.h"
#include "model/current_recipe.h"
#include "output/print_state.h"
#include "support/recording_print_device.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MashSettings;
using testing::MashStep;
using testing::RecordedPage;
using testing::RecordingPrinterChooser;

// One printed line: its text runs joined by tabs, and where each run starts.
// Blank lines are left out.
struct PrintedLine {
    // The y shared by every run on this line.
    int32_t y = 0;
    std::string text;
    // One x per run, in print order, so xs[i] is where the i-th tab-separated field of text
    // starts.
    std::vector<int32_t> xs;
};

// A run starts a new line whenever its y differs from the run before it. If a y comes back after
// another y, it makes a second line and is not merged with the first.
std::vector<PrintedLine> Lines(const RecordedPage& page)
{
    std::vector<PrintedLine> lines;
    // The starting value is never compared, because an empty list always starts a new line.
    int32_t y = -1;
    for (const testing::RecordedText& t : page.texts) {
        // find_first_not_of also gives npos for an empty run, so empty and all-space runs add
        // neither a tab nor an x.
        if (t.text.find_first_not_of(' ') == std::string::npos)
            continue;
        if (lines.empty() || t.y != y) {
            lines.push_back({t.y, {}, {}});
            y = t.y;
        } else {
            lines.back().text += '\t';
        }
        lines.back().text += t.text;
        lines.back().xs.push_back(t.x);
    }
    return lines;
}

std::vector<std::string> Texts(const std::vector<PrintedLine>& lines)
{
    std::vector<std::string> out;
    for (const PrintedLine& line : lines)
        out.push_back(line.text);
    return out;
}

// Returns the first matching line or null. The pointer points into the vector, so it is only good
// while that vector lives.
const PrintedLine* LineStarting(const std::vector<PrintedLine>& lines, std::string_view start)
{
    for (const PrintedLine& line : lines) {
        if (line.text.starts_with(start))
            return &line;
    }
    return nullptr;
}

bool EndsWith(const std::string& text, std::string_view end)
{
    return text.ends_with(end);
}

// The recipe's schedule: 10 lb of grain in 12 qt, grain at 80 F, no steps.
class MashDetailsPrintTest : public ::testing::Test {
protected:
    // lastMashVolume starts at 7 so a test can tell whether printing replaced it (3.8 here) or
    // left it alone (a cancelled dialog).
    MashDetailsPrintTest()
    {
        live.grainUnits = 1;
        live.tunThermalMass = 0.5f;
        recipe->mashedGrainWeight = 10.0f;
        RecipeMash& m = recipe->mash;
        SetText(m.name, "Plain");
        m.doughInWater = 12.0f;
        m.doughInGallons = 3.0f;
        m.grainTemp = 80;
        m.thermalMass = 0.5f;
        state->lastMashVolume = 7.0f;
    }

    void AddStep(const MashStepRecord& step)
    {
        // Writes at the current count and then raises it, so steps fill the schedule from index 0
        // in call order.
        recipe->mash.steps[static_cast<std::size_t>(recipe->mash.stepCount++)] = step;
    }

    std::vector<PrintedLine> PrintRecipe()
    {
        // Asks for one page with no recorded problems and returns only the first page's lines.
        EXPECT_TRUE(PrintRecipeMashDetails(print, printers, *recipe, *state, live, forSession));
        EXPECT_EQ(printers.recording.problems, std::vector<std::string>{});
        EXPECT_EQ(printers.Pages().size(), 1u);
        return Lines(printers.Pages().front());
    }

    LiveSettings live = MashSettings();
    std::unique_ptr<CurrentRecipe> recipe = std::make_unique<CurrentRecipe>();
    std::unique_ptr<MashState> state = std::make_unique<MashState>();
    // The schedule is the session's, not the recipe's.
    bool forSession = false;
    RecordingPrinterChooser printers;
    PrintState print;
};

// Without steps the water after the infusions is the dough-in water, and
// the mash volume its volume, as the editor shows it: (12 + 3.2) / 4.
TEST_F(MashDetailsPrintTest, AnEmptyScheduleGivesHeadingsRuleAndTheDoughInTotals)
{
    const std::vector<PrintedLine> lines = PrintRecipe();
    const std::string after = "\t- After Additional Infusions";
    const std::vector<std::string> expected = {
        "Kettrel Recipe - Mash Details Printout\tPage 1",
        "Mash Name:\tPlain",
        "Total Grain Lbs:\t 10.00",
        "Total Water Qts:\t 12.00\t- Before Additional Infusions",
        "Total Water Gal:\t  3.00\t- Before Additional Infusions",
        "Tun Thermal Mass :\t  0.50",
        "Grain Temp:\t 80.00 F",
        "Step\tRest\tStart\tStop\tHeat\tInfuse\tInfuse\tInfuse",
        "Step Name\tTime\tTime\tTemp\tTemp\tType\tTemp\tAmount\tRatio",
        "Total Water Qts:\t 12.00" + after,
        "Total Water Gal:\t  3.00" + after,
        "Total Mash Volume Gal:\t  3.80" + after,
        "All temperature measurements are degrees Fahrenheit.",
        "All infusion amounts are in Quarts.",
        "All infusion ratios are Quarts/Lbs.",
    };
    EXPECT_EQ(Texts(lines), expected);
    // The rule lies between the headings and the totals.
    const RecordedPage& page = printers.Pages().front();
    // lines[8] is the "Step Name" heading and lines[9] is the first after-infusion total, so the
    // single rule must fall between them.
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_GT(page.lines[0].y1, lines[8].y);
    EXPECT_LT(page.lines[0].y1, lines[9].y);
    EXPECT_TRUE(printers.recording.documents.back().ended);
    // The total volume is the last mash volume now.
    EXPECT_FLOAT_EQ(state->lastMashVolume, 3.8f);
}

TEST_F(MashDetailsPrintTest, RowsByHeatTypeAndTheDecoctionNotes)
{
    AddStep(MashStep("Dough In", kMashHeatInfusion, 122, 122, 135, 1.2f, 12.0f));
    AddStep(MashStep("Rise", kMashHeatDirect, 122, 152, 0));
    std::vector<PrintedLine> lines = PrintRecipe();

    // The figures after the name are rest time, step time, start and stop temperature, then dashes
    // where a direct step has no infusion.
    const PrintedLine* direct = LineStarting(lines, "Rise\t");
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->text, "Rise\t  5\t 30\t122\t152\tDirect\t---\t-----\t----");
    // The heat type stands under its heading, and so does each figure.
    const PrintedLine* heading = LineStarting(lines, "Step Name");
    ASSERT_NE(heading, nullptr);
    // Fields 1 to 5 are the two times, the two temperatures and the heat type. Their x positions
    // must equal those of "Time, Time, Temp, Temp, Type" in the heading row.
    EXPECT_EQ(std::vector<int32_t>(direct->xs.begin() + 1, direct->xs.begin() + 6),
              std::vector<int32_t>(heading->xs.begin() + 1, heading->xs.begin() + 6));
    const PrintedLine* infusion = LineStarting(lines, "Dough In\t");
    ASSERT_NE(infusion, nullptr);
    // An infusion fills the last three columns: temperature 135, amount 12.00 quarts and ratio
    // 1.20.
    EXPECT_EQ(infusion->text, "Dough In\t  5\t 30\t122\t122\tInfuse\t135\t12.00\t1.20");
    // Infused 12 qt over 10 lb: (12 + 3.2) / 4 gallons of mash.
    EXPECT_NE(LineStarting(lines, "Total Water Qts:\t 12.00\t- After"), nullptr);
    EXPECT_NE(LineStarting(lines, "Total Mash Volume Gal:\t  3.80\t- After"), nullptr);
    EXPECT_NEAR(state->lastMashVolume, 3.8f, 1e-5f);
    // The decoction notes print only when the schedule has a decoction step.
    EXPECT_EQ(LineStarting(lines, "Step Time for Decoction"), nullptr);

    AddStep(MashStep("Decoct", kMashHeatDecoction, 152, 158, 212, 1.0f, 4.0f));
    // A fresh chooser, so the one-page check and front() see only this second print.
    printers = RecordingPrinterChooser{};
    lines = PrintRecipe();
    // find_if keeps an iterator, so the line after the decoction row can be reached as
    // decoction[1].
    const auto decoction = std::find_if(lines.begin(), lines.end(),
                                        [](const PrintedLine& line) { return line.text.starts_with("Decoct\t"); });
    ASSERT_NE(decoction, lines.end());
    // The last two columns show the amount pulled (4.00) and the decoction thickness (1.00).
    EXPECT_EQ(decoction->text, "Decoct\t  5\t 30\t152\t158\tDecoc\t212\t 4.00\t1.00");
    // The thickness note on the line below, from 470 (trunc(470 x 7.5) +
    // 337 = 3862), its 17 characters of 52 ending at 4746 of the 4800 across.
    ASSERT_NE(decoction + 1, lines.end());
    EXPECT_EQ(decoction[1].text, "(Decoc Thickness)");
    EXPECT_EQ(decoction[1].xs, std::vector<int32_t>{3862});
    const std::vector<std::string> texts = Texts(lines);
    // The six closing notes: the three unit lines, then the three decoction notes.
    const std::vector<std::string> tail(texts.end() - 6, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "All temperature measurements are degrees Fahrenheit.",
                        "All infusion amounts are in Quarts.",
                        "All infusion ratios are Quarts/Lbs.",
                        "Step Time for Decoction Steps represent how far back in time the Decoction was pulled.",
                        "Infusion amounts for Decoction Steps represent the amount pulled for the Decoction.",
                        "Infusion ratios for Decoction Steps represent the Decoction Thickness.",
                    }));
}

TEST_F(MashDetailsPrintTest, CelsiusShowsWholeDegreesAndNoneBelowFreezing)
{
    // In Celsius, 80 F is 26.67, printed as the whole degree 27. 35 F is 1.67, printed as 2, and
    // 28 F is below freezing but prints as 0.
    live.fahrenheit = 0;
    AddStep(MashStep("Warm", kMashHeatInfusion, 80, 80, 80, 0.1f, 1.0f));
    AddStep(MashStep("Cold", kMashHeatDirect, 28, 35, 0));
    const std::vector<PrintedLine> lines = PrintRecipe();
    EXPECT_NE(LineStarting(lines, "Grain Temp:\t 27.00 C"), nullptr);
    ASSERT_NE(LineStarting(lines, "Warm\t"), nullptr);
    EXPECT_EQ(LineStarting(lines, "Warm\t")->text, "Warm\t  5\t 30\t 27\t 27\tInfuse\t 27\t 1.00\t0.10");
    ASSERT_NE(LineStarting(lines, "Cold\t"), nullptr);
    EXPECT_EQ(LineStarting(lines, "Cold\t")->text, "Cold\t  5\t 30\t  0\t  2\tDirect\t---\t-----\t----");
    EXPECT_NE(LineStarting(lines, "All temperature measurements are degrees Celsius."), nullptr);
}

// Grain in pounds, volumes in litres: the water pair is quarts and litres,
// amounts and thickness are metric, an infusion's ratio prints as stored.
TEST_F(MashDetailsPrintTest, MetricVolumesWithGrainInPounds)
{
    // Litres for volumes: 12 qt is 11.36 L and 4 qt is 3.79 L. The decoction's 1.00 quart per
    // pound becomes 2.09 litres per kilogram, while the infusion's stored 2.50 prints unchanged.
    live.usFluidUnits = 0;
    AddStep(MashStep("Dough In", kMashHeatInfusion, 122, 122, 135, 2.5f, 4.0f));
    AddStep(MashStep("Decoct", kMashHeatDecoction, 122, 152, 212, 1.0f, 4.0f));
    const std::vector<PrintedLine> lines = PrintRecipe();
    for (const char* start :
         {"Total Grain Lbs:\t 10.00", "Total Water Qts:\t 12.00\t- Before", "Total Water L:\t 11.36\t- Before",
          "Dough In\t  5\t 30\t122\t122\tInfuse\t135\t 3.79\t2.50",
          "Decoct\t  5\t 30\t122\t152\tDecoc\t212\t 3.79\t2.09", "Total Water Qts:\t  4.00\t- After",
          "Total Water L:\t  3.79\t- After", "Total Mash Volume L:", "All infusion amounts are in Liters.",
          "All infusion ratios are Liters/Kilograms."})
        EXPECT_NE(LineStarting(lines, start), nullptr) << start;

    // Grain in kilograms and professional volumes: 10 lb is 4.54 kg, 11.36 L is 0.11 hL and 3.79 L
    // is 0.04 hL.
    live.grainUnits = 0;
    live.professionalMode = 1;
    printers = RecordingPrinterChooser{};
    const std::vector<PrintedLine> pro = PrintRecipe();
    for (const char* start : {"Total Grain kg:\t  4.54", "Total Water L:\t 11.36\t- Before",
                              "Total Water hL:\t  0.11\t- Before", "Total Water hL:\t  0.04\t- After",
                              "Total Mash Volume hL:"})
        EXPECT_NE(LineStarting(pro, start), nullptr) << start;
}

TEST_F(MashDetailsPrintTest, AmericanProfessionalCountsGallonsAndBarrels)
{
    // Professional American units count the 124 qt as 31 gallons, one 31-gallon barrel. The
    // infusion amount prints in gallons while the ratio stays in quarts per pound.
    live.professionalMode = 1;
    recipe->mash.doughInWater = 124.0f;
    recipe->mash.doughInGallons = 31.0f;
    AddStep(MashStep("Dough In", kMashHeatInfusion, 122, 122, 135, 1.2f, 124.0f));
    // The session flag turns the title into "Brewing Session".
    forSession = true;
    const std::vector<PrintedLine> lines = PrintRecipe();
    for (const char* start :
         {"Kettrel Brewing Session - Mash Details Printout", "Total Water Gal:\t 31.00\t- Before",
          "Total Water bbl:\t  1.00\t- Before", "Dough In\t  5\t 30\t122\t122\tInfuse\t135\t31.00\t1.20",
          "Total Water Gal:\t 31.00\t- After", "Total Water bbl:\t  1.00\t- After", "Total Mash Volume bbl:",
          "All infusion amounts are in Gallons.", "All infusion ratios are Quarts/Lbs."})
        EXPECT_NE(LineStarting(lines, start), nullptr) << start;
}

TEST_F(MashDetailsPrintTest, ACancelledPrinterDialogPrintsAndChangesNothing)
{
    // With the dialog cancelled, both print calls return false, no document is recorded and the
    // last mash volume keeps its 7.
    printers.cancel = true;
    EXPECT_FALSE(PrintRecipeMashDetails(print, printers, *recipe, *state, live, false));
    EXPECT_FALSE(PrintDesignerMashDetails(print, printers, *state, 1, 1, live));
    EXPECT_TRUE(printers.recording.documents.empty());
    EXPECT_EQ(state->lastMashVolume, 7.0f);
}

TEST_F(MashDetailsPrintTest, ALongScheduleGoesOnWithTheTitleOnTheNextPage)
{
    // A full schedule of direct steps does not fit on one page. Page 2 must open with the title
    // and its page number, and the rows counted over every page must come to kMaxMashSteps with
    // none lost or doubled.
    for (int i = 0; i < kMaxMashSteps; ++i)
        AddStep(MashStep("Rest", kMashHeatDirect, 122, 122, 0));
    ASSERT_TRUE(PrintRecipeMashDetails(print, printers, *recipe, *state, live, false));
    const std::vector<RecordedPage>& pages = printers.Pages();
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(Lines(pages[1]).front().text, "Kettrel Recipe - Mash Details Printout\tPage 2");
    int rows = 0;
    for (const RecordedPage& page : pages) {
        for (const PrintedLine& line : Lines(page))
            rows += line.text.starts_with("Rest\t") ? 1 : 0;
    }
    EXPECT_EQ(rows, kMaxMashSteps);
    EXPECT_TRUE(printers.recording.problems.empty());
}

// A name from a file may be one word longer than its column: the name is
// cut with an ellipsis, the figures stay in their columns.
TEST_F(MashDetailsPrintTest, AnOverlongNameIsCutToItsColumn)
{
    // A 254-character name is used both for the mash name and for a step name, so both places must
    // cut it.
    const std::string name(254, 'N');
    SetText(recipe->mash.name, name.c_str());
    AddStep(MashStep(name.c_str(), kMashHeatDirect, 122, 152, 0));
    const std::vector<PrintedLine> lines = PrintRecipe();
    const PrintedLine* row = LineStarting(lines, "NNN");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(EndsWith(row->text, "N\x85\t  5\t 30\t122\t152\tDirect\t---\t-----\t----")) << row->text;
    const PrintedLine* mashName = LineStarting(lines, "Mash Name:");
    ASSERT_NE(mashName, nullptr);
    EXPECT_TRUE(EndsWith(mashName->text, "N\x85")) << mashName->text;
}

// The designer prints in its own units, its grain and water its own.
TEST_F(MashDetailsPrintTest, TheDesignerPrintsInItsOwnUnits)
{
    // The designer prints its own DesignerMash from the state rather than the recipe, with its own
    // grain, water, temperature and thermal mass.
    DesignerMash& d = state->designerMash;
    SetText(d.name, "Designed");
    d.grainWeight = 10.0f;
    d.waterQuarts = 10.0f;
    d.waterGallons = 2.5f;
    d.grainTemp = 80;
    d.thermalMass = 0.25f;
    d.steps[0] = MashStep("Dough In", kMashHeatInfusion, 28, 35, 80, 1.0f, 10.0f);
    d.steps[1] = MashStep("Decoct", kMashHeatDecoction, 122, 152, 212, 1.0f, 4.0f);
    d.stepCount = 2;

    // Passing 1, 1 gives the Fahrenheit and quart printout, as the expected texts show; 0, 0 below
    // gives Celsius and metric.
    ASSERT_TRUE(PrintDesignerMashDetails(print, printers, *state, 1, 1, live));
    std::vector<PrintedLine> lines = Lines(printers.Pages().front());
    const std::vector<std::string> texts = Texts(lines);
    // The first seven lines: the designer's figures carry no padding and list grain temperature
    // before thermal mass.
    const std::vector<std::string> head(texts.begin(), texts.begin() + 7);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "Kettrel Detailed Mash Schedule\tPage 1",
                        "Mash Name:\tDesigned",
                        "Total Grain Lbs:\t10.00",
                        "Total Water Qts:\t10.00\t- Before Additional Infusions",
                        "Grain Temp:\t80.00 F",
                        "Tun Thermal Mass:\t 0.25",
                        "Step\tRest\tStart\tStop\tHeat\tInfuse\tInfuse\tInfuse",
                    }));
    for (const char* start : {"Decoct\t  5\t 30\t122\t152\tDecoc\t212\t 4.00\t1.00",
                              "All Step/Rest temperatures are in degrees Fahrenheit", "All Infusion amounts are in Quarts.",
                              "All Infusion ratios are Quarts/Lbs.", "Infusion ratios for Decoction Steps"})
        EXPECT_NE(LineStarting(lines, start), nullptr) << start;

    // Celsius and metric: 28 to 35 F show as 0 and 2, the type word still
    // under its heading.
    printers = RecordingPrinterChooser{};
    // In Celsius and metric, 122 F is 50, 152 F is 66.67 (printed as 67), 212 F is 100, and 10 qt
    // is 9.46 L.
    ASSERT_TRUE(PrintDesignerMashDetails(print, printers, *state, 0, 0, live));
    lines = Lines(printers.Pages().front());
    for (const char* start : {"Total Grain kg:\t4.54", "Total Water L:\t9.46\t- Before", "Grain Temp:\t27.00 C",
                              "Dough In\t  5\t 30\t  0\t  2\tInfuse\t 27\t 9.46\t1.00",
                              "Decoct\t  5\t 30\t 50\t 67\tDecoc\t100\t 3.79\t2.09",
                              "All Step/Rest temperatures are in degrees Celsius", "All Infusion amounts are in Liters.",
                              "All Infusion ratios are in Liters/Kilograms."})
        EXPECT_NE(LineStarting(lines, start), nullptr) << start;
    const PrintedLine* row = LineStarting(lines, "Dough In\t");
    const PrintedLine* heading = LineStarting(lines, "Step Name");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(heading, nullptr);
    // Field 5 of the row is the heat type word; it must start at the same x as "Type" in the
    // heading.
    EXPECT_EQ(row->xs[5], heading->xs[5]);

    // Professional American water is the designer's gallons.
    live.professionalMode = 1;
    printers = RecordingPrinterChooser{};
    ASSERT_TRUE(PrintDesignerMashDetails(print, printers, *state, 1, 1, live));
    EXPECT_NE(LineStarting(Lines(printers.Pages().front()), "Total Water Gal:\t2.50\t- Before"), nullptr);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
