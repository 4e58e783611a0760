/*
 * Tests the session inventory and mash efficiency printouts by printing into a recording printer
 * chooser and comparing the recorded text lines. Each fixture builds its own recipe, session and
 * settings, and its Print helper clears the earlier recording before it prints, so each call
 * returns only its own lines. The inventory fixture lends its stock tables to the printout through
 * an InventoryStock. The efficiency fixture keeps a whole ProgramState in a temporary folder, and
 * Snapshot records the session so a test can tell whether printing wrote figures back into it.
 */
#include "reports/session_analysis_printouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/settings.h"
#include "output/print_state.h"
#include "session/session_figures.h"
#include "session/session_window.h"
#include "shell/program_state.h"
#include "support/recipe_builders.h"
#include "support/stock_tables.h"
#include "support/recording_print_device.h"
#include "support/report_fixtures.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::PrintedLines;
using testing::RecordingPrinterChooser;

using testing::Table;

// ---- Inventory --------------------------------------------------------------------

class InventoryPrintout : public ::testing::Test {
protected:
    // US home units, and a brew date of 14 March 2004 that prints as 3-14-2004. The yeast's lab
    // and catalog number come out as the "(Wyeast 1056)" line under the yeast's name.
    InventoryPrintout()
    {
        live = testing::UsHomeSettings();
        SetText(recipe->name, "Twin Malt");
        session.brewDay = 14;
        session.brewMonth = 3;
        session.brewYear = 2004;
        SetText(recipe->yeast.lab, "Wyeast");
        SetText(recipe->yeast.catalogNumber, "1056");
        SetText(recipe->yeast.name, "American Ale");
    }

    // Clearing the recording first keeps a second Print in one test from also returning the first
    // call's lines. The tables are read through the unique_ptrs at call time, so a table a test
    // swaps in beforehand is the one used.
    std::vector<std::string> Print()
    {
        printers.recording = {};
        const InventoryStock stock{malts.get(), hops.get(), extras.get(), yeasts.get()};
        PrintSessionInventory(print, printers, *recipe, session, stock, live);
        return PrintedLines(printers);
    }

    LiveSettings live;
    std::unique_ptr<CurrentRecipe> recipe = std::make_unique<CurrentRecipe>();
    CurrentSession session;
    // Empty unless a test puts in a table built by Table; an ingredient with no match in its table
    // shows 0.00 in stock.
    std::unique_ptr<MaltTable> malts = std::make_unique<MaltTable>();
    std::unique_ptr<HopTable> hops = std::make_unique<HopTable>();
    std::unique_ptr<ExtraTable> extras = std::make_unique<ExtraTable>();
    std::unique_ptr<YeastTable> yeasts = std::make_unique<YeastTable>();
    PrintState print;
    RecordingPrinterChooser printers;
};

// Both entries draw on one stock of 10 lb: the first takes 6 and needs none, the second finds 4
// left and needs 2.
TEST_F(InventoryPrintout, TwoEntriesOfOneMaltShareItsStock)
{
    recipe->grains[0] = testing::MakeGrain("Pale Malt (2 Row)", "US", 6.0f);
    recipe->grains[1] = testing::MakeGrain("Pale Malt (2 Row)", "US", 6.0f);
    recipe->grainCount = 2;
    MaltRecord malt = testing::MakeGrain("Pale Malt (2 Row)", "US", 0.0f).malt;
    malt.stock = 10.0f;
    // The whole table is replaced, so the printout sees only this one malt.
    malts = Table<MaltRecord>({malt});
    YeastRecord yeast = recipe->yeast;
    yeast.stock = 3.0f;
    yeasts = Table<YeastRecord>({yeast});

    const std::vector<std::string> lines = Print();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Recipe:\tTwin Malt", "Brewing Date:\t3-14-2004", "", "",
                         "Grain/Malt/Extract/Sugar\tRecipe Lbs\tLbs In Stock\tLbs Needed",
                         "Pale Malt (2 Row) - US\t6.00\t10.00\t0.00", "Pale Malt (2 Row) - US\t6.00\t4.00\t2.00", "", "",
                         "Hop\tRecipe Oz\tOz In Stock\tOz Needed", "", "", "Extras\tRecipe\tIn Stock\tNeeded", "", "",
                         "Yeast\tRecipe\tIn Stock\tNeeded", "American Ale\t1.00\t3.00\t0.00", "(Wyeast 1056)", ""}));
    // Headings are italic over a rule; the table itself is left as it was.
    const testing::RecordedPage& page = printers.Pages()[0];
    EXPECT_TRUE(page.FindText("Grain/Malt/Extract/Sugar")->font.italic);
    // Four rules, one under each of the four italic headings: grain, hop, extras and yeast.
    EXPECT_EQ(page.lines.size(), 4u);
    // The shared draw lasts only for the printout; the table's stock is still 10 lb.
    EXPECT_EQ(malts->slots[0].stock, 10.0f);
    EXPECT_TRUE(printers.recording.problems.empty());
}

TEST_F(InventoryPrintout, HopsInGramsAndTheirMbusFromTheFullStock)
{
    // Grams and kilograms in place of ounces and pounds; showHbu with hbuNotMbu at 0 adds the
    // bitterness section under the MBU heading.
    live.hopUnits = 0;
    live.grainUnits = 0;
    live.showHbu = 1;
    live.hbuNotMbu = 0;
    RecipeHopEntry hop = testing::MakeHop("Hallertau", 1.0f, 60, 4.0f, kHopFormPellet);
    SetText(hop.hop.origin, "Hallertau Germany");
    recipe->hops[0] = hop;
    recipe->hopCount = 1;
    HopRecord stocked = hop.hop;
    stocked.stock = 0.4f;
    hops = Table<HopRecord>({stocked});

    const std::vector<std::string> lines = Print();
    // 1 oz = 28.35 g; the origin keeps its first 12 characters. The yeast is
    // in no table: one package needed.
    for (const char* line :
         {"Grain/Malt/Extract/Sugar\tRecipe kg\tkg In Stock\tkg Needed", "Hop\tRecipe g\tg In Stock\tg Needed",
          "Hallertau - Hallertau Ge - Pellet\t28.35\t11.34\t17.01", "American Ale\t1.00\t0.00\t1.00",
          "Hop MBU's\tIn Recipe\tIn Stock\tNeeded",
          // Ounces x alpha x 28.35: 113.40, 45.36 and 68.04.
          "Hallertau - Hallertau Ge - Pellet\t113.40\t45.36\t68.04"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // Unlike the four main headings, the MBU heading is not italic.
    EXPECT_FALSE(printers.Pages()[0].FindText("Hop MBU's")->font.italic);

    // With showHbu off, the whole MBU section is left out.
    live.showHbu = 0;
    const std::vector<std::string> without = Print();
    EXPECT_FALSE(std::any_of(without.begin(), without.end(),
                             [](const std::string& l) { return l.starts_with("Hop MBU's"); }));
}

// ---- Efficiency -------------------------------------------------------------------

// The session "Summer Pale Ale" in the program state, its water figures as
// the session window keeps them and its snapshot taken.
class EfficiencyPrintout : public ::testing::Test {
protected:
    // The program folder needs its trailing slash. The mash working copy begins as the recipe's
    // own simple mash schedule.
    EfficiencyPrintout() : state(std::make_unique<ProgramState>())
    {
        testing::SessionReportFixture f = testing::UsHomeSimpleMashSession();
        state->programFolder = folder.Path() + "/";
        state->recipe = f.base.recipe;
        state->session = f.session;
        state->liveSettings = f.base.live;
        state->mash.simpleMashWorkingCopy = f.base.recipe.simpleMash;
    }

    // Passes the state's water-needed results, which supply the "Water Needed Calculator" volume
    // of 5.55 gallons.
    std::vector<std::string> Print()
    {
        printers.recording = {};
        PrintMashEfficiency(print, printers, state->recipe, state->session, state->waterNeededResults,
                            state->liveSettings);
        return PrintedLines(printers);
    }

    // A failed ASSERT here ends only this helper; the calling test carries on.
    void Snapshot()
    {
        TakeSessionSnapshot(SessionDocumentPartsOf(*state));
        ASSERT_TRUE(SessionUnchanged(state->session, state->sessionSnapshot));
    }

    testing::TempFolder folder;
    std::unique_ptr<ProgramState> state;
    PrintState print;
    RecordingPrinterChooser printers;
};

TEST_F(EfficiencyPrintout, PrintsTheTargetsTheRecordedWortAndTheEfficiency)
{
    // The snapshot comes first, so the check at the end shows that a session with a recorded
    // volume and OG is not written to.
    Snapshot();
    const std::vector<std::string> lines = Print();
    ASSERT_FALSE(printers.Pages().empty());
    // 54.80 of the 80.80 possible points rounds to 68 %.
    EXPECT_EQ(printers.Pages()[0].texts[0].text, "Kettrel Brewing Session - Mash Efficiency Details Printout");
    // Into the kettle: sparge 4 - 0.5, mash water 18 quarts (the dough-in
    // and the spike into saccharification) less 0.2 x 11 absorbed, less 0.25
    // lost: 5.55 gallons at 52 x 5 / 5.55 points. The rest as the session
    // text report's efficiency section has it.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Recipe:\tSummer Pale Ale", "Brewing Date:\tSunday March 14, 2004", "", "",
                  "Recipe Efficiency Setting:\t75 %", "", "",
                  "With sparge water, mash water, additional infusions, vessel losses, top-up",
                  "water and evaporation rate recorded in the Water Needed Calculator:", "",
                  "Target Volume (Gal):\t5.55", "Estimated OG:\t1.047\tPlato:\t11.6", "", "",
                  "Raw Pre-Boil Targets - only targeted volume/gravity and evaporation", "rate taken into account:", "",
                  "Target Volume (Gal):\t5.56", "Estimated OG:\t1.047\tPlato:\t11.6", "", "", "Post-Boil Targets:", "",
                  "Target Volume (Gal):\t5.00", "Estimated OG:\t1.052\tPlato:\t12.9", "", "",
                  "Recorded Actuals - Measurement Taken In Ferementer:", "", "Recorded Volume (Gal):\t5.00",
                  "+Losses (Gal):\t0.48", "Total Volume (Gal):\t5.48", "Recorded OG:\t1.050\tPlato:\t12.4", "", "",
                  "At 100 % extraction from the maximum mash potential:", "", "Total Points:\t80.80",
                  "Points From Mash:\t80.80", "Points From Extract/Sugar:\t0.00", "", "",
                  "With the recipe efficiency setting, you should have achieved:", "", "Total Points:\t60.60",
                  "Points From Mash:\t60.60", "Points From Extract/Sugar:\t0.00", "", "", "Actuals achieved were:", "",
                  // 5.48 gallons at 50 points in a 5-gallon batch, of 80.8.
                  "Actual Points From Mash:\t54.80", "Actual Mash System Efficiency:\t68 %", ""}));
    // Nothing was missing: the session is as it was.
    EXPECT_TRUE(SessionUnchanged(state->session, state->sessionSnapshot));
}

TEST_F(EfficiencyPrintout, MeasuredInTheKettleTheRecordedVolumeIsTheTotal)
{
    // Measured in the kettle, no losses are added: the recorded 5 gallons go into the efficiency
    // as they stand.
    state->session.measuredInFermenter = 0;
    const std::vector<std::string> lines = Print();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Recorded Actuals - Measurement Taken In Kettle:"), lines.end());
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.starts_with("+Losses")) << line;
        EXPECT_FALSE(line.starts_with("Total Volume")) << line;
    }
    // 5 gallons at 50 points: 50 of 80.8.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Actual Mash System Efficiency:\t62 %"), lines.end());
}

// A zero recorded volume and OG force the printout to fill them in from the recipe. The measured
// OG of 1.0 adds no gravity points, so the recipe's figure is used.
TEST_F(EfficiencyPrintout, NothingRecordedBecomesTheBatchAndTheSessionChanges)
{
    state->session.recordedVolume = 0.0f;
    state->session.recordedOg = 0.0f;
    state->session.measuredOg = 1.0f;
    Snapshot();

    // A cancelled dialog stores nothing.
    printers.cancel = true;
    // Cancelling the dialog leaves the zero volume in place and produces no document.
    Print();
    EXPECT_TRUE(printers.recording.documents.empty());
    EXPECT_EQ(state->session.recordedVolume, 0.0f);
    EXPECT_TRUE(SessionUnchanged(state->session, state->sessionSnapshot));

    printers.cancel = false;
    const std::vector<std::string> lines = Print();
    // The recipe's batch size of 5 gallons is written back as the recorded volume.
    EXPECT_EQ(state->session.recordedVolume, 5.0f);
    // The measured OG of 1.000 gives way to the recipe's 52 points.
    EXPECT_FLOAT_EQ(state->session.recordedOg, 1.052f);
    EXPECT_FALSE(SessionUnchanged(state->session, state->sessionSnapshot));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Recorded Volume (Gal):\t5.00"), lines.end());

    // Without a batch size, one gallon.
    state->session.recordedVolume = 0.0f;
    // With the volume cleared again and no batch size, the printout falls back to one gallon.
    state->recipe.batchSize = 0.0f;
    Print();
    EXPECT_EQ(state->session.recordedVolume, 1.0f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
