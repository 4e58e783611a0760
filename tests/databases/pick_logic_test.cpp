/*
 * Tests the pick lists for malts, hops, extras, yeasts, water profiles and styles, plus the tables
 * that place the pick dialogs and title their unit columns. Each test writes database files into
 * the fixture's program folder, opens a pick list on the shared program state and drives it
 * through SetFilter, ToggleInStockOnly, ClickHeading, SelectLine and then Pick, Cancel or
 * CloseBox. Filters live in state.pickDialogs while the list is open. Cancel and CloseBox put back
 * the values found at Open, and Pick keeps them. Sort order is stored in a per-list sort-state
 * file, and picked indexes point into the sorted working copy, never into the file.
 */
#include "databases/pick_logic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "databases/database_list_fixture.h"
#include "databases/list_lines.h"
#include "databases/sort_state_files.h"
#include "model/window_placement.h"
#include "shell/program_state.h"
#include "support/scripted_prompts.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

class PickLogicTest : public DatabaseListTest {
protected:
    // Every test in this fixture starts from the same live hop storage temperature, so no hop list
    // depends on a default setting.
    PickLogicTest() { state.liveSettings.hopStorageTemp = 60.0f; }

    // Four malts: Amber DME has no stock, the two DMEs share the extract type, and each origin
    // differs, so the name, origin, type and in-stock tests each give a distinct order or subset.
    void WriteMalts()
    {
        // File order differs from every sorted order the tests use.
        WriteTable(Path(kMaltDatabaseFileName),
                   std::vector<MaltRecord>{PickMalt("Pilsner", "DE", kMaltTypeGrain, 1.037f, 2, 10),
                                           PickMalt("Amber DME", "US", kMaltTypeExtract, 1.044f, 10, 0),
                                           PickMalt("Cane Sugar", "BR", kMaltTypeSugar, 1.046f, 0, 2),
                                           PickMalt("Light DME", "UK", kMaltTypeExtract, 1.044f, 3, 4)});
    }

    void WriteHops()
    {
        // Only Saaz is whole and only Saaz has no stock, so the pellet filter and the in-stock box
        // each drop Saaz. By name the order is Cascade, Magnum, Saaz.
        WriteTable(Path(kHopDatabaseFileName),
                   std::vector<HopRecord>{PickHop("Saaz", "CZ", 3.5f, kHopFormWhole, 0),
                                          PickHop("Cascade", "US", 5.5f, kHopFormPellet, 4),
                                          PickHop("Magnum", "DE", 13.0f, kHopFormPellet, 1)});
    }

    // Collects every message the lists show, so a test can check what the user was told and how
    // many times.
    ScriptedPrompts prompts;
};

// ---- Opening, filters, Cancel and Pick ---------------------------------------

TEST_F(PickLogicTest, MaltFilterFoundAtOpeningComesBackOnCancelAndTheChosenOneStaysOnPick)
{
    WriteMalts();
    // The filter is set before Open so the list starts on it and counts it as the value to
    // restore.
    state.pickDialogs.maltPickTypeFilter = 3;
    {
        // The block ends this list before a second one opens on the same files and state.
        MaltPickList pick(PicksOf(state), prompts);
        pick.Open();
        EXPECT_EQ(pick.Title(), "Malt Pick - Extract");
        EXPECT_EQ(FirstFields(pick.Lines()), "Amber DME Light DME ");
        // Filter 4 is the sugar type, so only Cane Sugar is left.
        pick.SetFilter(4);
        EXPECT_EQ(pick.Title(), "Malt Pick - Sugar");
        EXPECT_EQ(FirstFields(pick.Lines()), "Cane Sugar ");
        // The toggle writes to the shared state at once, which Cancel must then undo.
        pick.ToggleInStockOnly();
        EXPECT_EQ(state.pickDialogs.maltPickInStockOnly, 1);
        EXPECT_EQ(pick.Cancel(), -1);
        EXPECT_TRUE(pick.Ended());
        EXPECT_FALSE(pick.Picked());
    }
    // Cancel restored the extract filter and the cleared in-stock flag, even though both were
    // changed while the list was open.
    EXPECT_EQ(state.pickDialogs.maltPickTypeFilter, 3);
    EXPECT_EQ(state.pickDialogs.maltPickInStockOnly, 0);

    MaltPickList pick(PicksOf(state), prompts);
    pick.Open();
    pick.SetFilter(4);
    pick.ToggleInStockOnly();
    // Sugar plus in-stock leaves one line: Cane Sugar, which has a stock of 2.
    pick.SelectLine(0);
    // A malt Pick closes the list, asks the caller to remember the window position and leaves the
    // current filters in state.
    const PickOutcome outcome = pick.Pick();
    EXPECT_TRUE(outcome.ends);
    EXPECT_TRUE(outcome.rememberPosition);
    ASSERT_TRUE(pick.Picked());
    EXPECT_EQ(TextOf(pick.Picked()->name), "Cane Sugar");
    EXPECT_EQ(state.pickDialogs.maltPickTypeFilter, 4);
    EXPECT_EQ(state.pickDialogs.maltPickInStockOnly, 1);
    // The sorted copy is freed once the pick ends; only the picked record is kept.
    EXPECT_EQ(pick.Table(), nullptr);  // the working copy is released
}

TEST_F(PickLogicTest, ResultIsTheIndexInTheSortedWorkingCopyAndTheFileIsNotReordered)
{
    WriteMalts();
    // The file is captured before Open so the test can show that sorting touches only the working
    // copy.
    const auto fileBefore = FileBytes(kMaltDatabaseFileName);
    MaltPickList pick(PicksOf(state), prompts);
    pick.Open();
    // No sort-state file: ascending by name.
    ASSERT_EQ(FirstFields(pick.Lines()), "Amber DME Cane Sugar Light DME Pilsner ");
    EXPECT_EQ(NamesOf(*pick.Table()), "Amber DME Cane Sugar Light DME Pilsner ");
    // Pilsner is the fourth line after an ascending name sort. It is record 0 in the file, yet its
    // sorted index of 3 is what gets returned.
    pick.SelectLine(3);
    EXPECT_EQ(pick.SelectedRecord(), 3);
    const PickOutcome outcome = pick.Pick();
    EXPECT_EQ(outcome.result, 3);  // Pilsner is record 0 of the file
    ASSERT_TRUE(pick.Picked());
    EXPECT_EQ(TextOf(pick.Picked()->name), "Pilsner");
    EXPECT_EQ(FileBytes(kMaltDatabaseFileName), fileBefore);
}

TEST_F(PickLogicTest, LineMatchingNoRecordSelectsNothingAndPickEndsWithMinusOne)
{
    WriteMalts();
    MaltPickList pick(PicksOf(state), prompts);
    pick.Open();
    // A negative line and a line past the four listed both resolve to no record, and a
    // double-click on them does nothing.
    pick.SelectLine(-1);
    EXPECT_EQ(pick.SelectedRecord(), -1);
    EXPECT_FALSE(pick.DoubleClickPicks());
    pick.SelectLine(99);
    EXPECT_EQ(pick.SelectedRecord(), -1);
    EXPECT_EQ(pick.Pick().result, -1);
    EXPECT_FALSE(pick.Picked());
}

// The list opens on line 0; after a refill no line is selected, so Pick
// takes only a record whose line was chosen after it.
TEST_F(PickLogicTest, ARefillLeavesNoLineSelectedAndPickTakesOnlyALineChosenAfter)
{
    // Lines point into the full sorted copy (Amber 0, Cane 1, Light 2, Pilsner 3), so a line
    // number and its record index differ once a filter hides records.
    WriteMalts();
    MaltPickList pick(PicksOf(state), prompts);
    pick.Open();
    EXPECT_EQ(pick.SelectedLine(), 0);
    EXPECT_EQ(pick.SelectedRecord(), 0);  // Amber DME
    pick.SelectLine(3);  // Pilsner
    // The refill clears the selection even though Pilsner is still listed, so a later Pick cannot
    // act on a line the user picked before the list changed.
    pick.ToggleInStockOnly();  // Amber DME (no stock) goes
    EXPECT_EQ(FirstFields(pick.Lines()), "Cane Sugar Light DME Pilsner ");
    EXPECT_EQ(pick.SelectedLine(), -1);
    EXPECT_EQ(pick.SelectedRecord(), -1);
    EXPECT_FALSE(pick.DoubleClickPicks());
    pick.SelectLine(0);
    EXPECT_EQ(pick.SelectedRecord(), 1);  // Cane Sugar
    pick.SetFilter(3);
    EXPECT_EQ(pick.SelectedRecord(), -1);
    pick.SelectLine(0);
    // Extract plus in-stock leaves only Light DME, record 2.
    EXPECT_EQ(pick.SelectedRecord(), 2);  // Light DME
    pick.ClickHeading(1);  // origin
    EXPECT_EQ(pick.SelectedRecord(), -1);
    // An unknown type empties both the list and the title instead of failing.
    pick.SetFilter(9);  // no such type: nothing listed, nothing to pick
    EXPECT_TRUE(pick.Lines().empty());
    EXPECT_EQ(pick.SelectedRecord(), -1);
    EXPECT_EQ(pick.Title(), "");
    EXPECT_EQ(pick.Pick().result, -1);
    EXPECT_FALSE(pick.Picked());
}

TEST_F(PickLogicTest, MissingDatabaseFileListsNothingAndPicksNothing)
{
    // No malt file exists in this folder.
    MaltPickList malts(PicksOf(state), prompts);
    malts.Open();
    EXPECT_TRUE(malts.Lines().empty());
    EXPECT_EQ(malts.SelectedRecord(), -1);
    // A malt pick with nothing to pick still ends, with -1.
    const PickOutcome outcome = malts.Pick();
    EXPECT_TRUE(outcome.ends);
    EXPECT_EQ(outcome.result, -1);

    // A hop pick for a document does not end when nothing is picked, asks for no position to be
    // stored and, since it stays open, writes no sort-state file.
    HopPickList hops(PicksOf(state), prompts, kHopPickToDocument);
    hops.Open();
    EXPECT_EQ(hops.RecordCount(), 0);
    const PickOutcome nothing = hops.Pick();
    EXPECT_FALSE(nothing.ends);
    EXPECT_FALSE(nothing.rememberPosition);
    EXPECT_FALSE(hops.Ended());
    EXPECT_FALSE(FileBytes(kHopPickSortStateFileName));
}

// ---- Sorting and the sort-state file -------------------------------------------

TEST_F(PickLogicTest, SecondClickReversesAndTheNextOpeningShowsTheSameOrder)
{
    WriteMalts();
    {
        MaltPickList pick(PicksOf(state), prompts);
        pick.Open();
        // Open already sorted ascending by name, so this click counts as the second one on that
        // heading.
        pick.ClickHeading(0);  // second click on the name: descending
        EXPECT_EQ(FirstFields(pick.Lines()), "Pilsner Light DME Cane Sugar Amber DME ");
        pick.Cancel();
    }
    // Cancel still stores the sort state. The malt pick file has five direction bytes and then the
    // current column: here the name column is descending (1) and is the current column (0).
    EXPECT_EQ(FileBytes(kMaltPickSortStateFileName), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));
    // The maintenance list keeps its own file.
    EXPECT_FALSE(FileBytes(kMaltSortStateFileName));
    {
        // The new list reads the stored state and opens in the same descending order.
        MaltPickList pick(PicksOf(state), prompts);
        pick.Open();
        EXPECT_EQ(FirstFields(pick.Lines()), "Pilsner Light DME Cane Sugar Amber DME ");
        pick.ClickHeading(0);
        EXPECT_EQ(FirstFields(pick.Lines()), "Amber DME Cane Sugar Light DME Pilsner ");
        // Another heading starts ascending whatever its byte held.
        pick.ClickHeading(1);  // origin: BR DE UK US
        // Origins sort BR, DE, UK, US: Cane Sugar, Pilsner, Light DME, Amber DME.
        EXPECT_EQ(FirstFields(pick.Lines()), "Cane Sugar Pilsner Light DME Amber DME ");
        EXPECT_EQ(pick.CurrentSortColumn(), 1);
        // Column 5 has no direction byte before the column byte, and the click is refused with
        // false.
        EXPECT_FALSE(pick.ClickHeading(5));
        pick.Pick();
    }
    // Pick also stores the state: the name is ascending again and origin (1) is now the current
    // column.
    EXPECT_EQ(FileBytes(kMaltPickSortStateFileName), (std::vector<uint8_t>{0, 0, 0, 0, 0, 1}));
}

TEST_F(PickLogicTest, ExtraAndYeastPicksSortAndFilterTheirOwnCopies)
{
    WriteTable(Path(kExtraDatabaseFileName),
               std::vector<ExtraRecord>{PickExtra("Orange Peel", kExtraTypeSpice, 1), PickExtra("Irish Moss", kExtraTypeFining, 0),
                                        PickExtra("Coriander", kExtraTypeSpice, 0)});
    // Extra filter 2 is titled Spices and lists Coriander and Orange Peel. Irish Moss is hidden
    // but stays in the copy.
    state.pickDialogs.extraPickTypeFilter = 2;
    ExtraPickList extras(PicksOf(state), prompts);
    extras.Open();
    EXPECT_EQ(extras.Title(), "Extra Ingredients Pick - Spices");
    EXPECT_EQ(FirstFields(extras.Lines()), "Coriander Orange Peel ");
    extras.ToggleInStockOnly();
    EXPECT_EQ(FirstFields(extras.Lines()), "Orange Peel ");
    extras.SelectLine(0);
    // Sorted by name the copy holds Coriander 0, Irish Moss 1 and Orange Peel 2, so the only
    // visible line returns 2.
    EXPECT_EQ(extras.Pick().result, 2);  // after Coriander and Irish Moss
    ASSERT_TRUE(extras.Picked());
    EXPECT_EQ(TextOf(extras.Picked()->name), "Orange Peel");

    WriteTable(Path(kYeastDatabaseFileName),
               std::vector<YeastRecord>{PickYeast("Wyeast", "1056", "American Ale", kYeastTypeAle, 1),
                                        PickYeast("White Labs", "WLP830", "German Lager", kYeastTypeLager, 1),
                                        PickYeast("Lallemand", "", "Champagne", kYeastTypeChampagne, 0)});
    // Yeast lines start with the lab, and the list is sorted on it: Lallemand, White Labs, Wyeast.
    YeastPickList yeasts(PicksOf(state), prompts);
    yeasts.Open();
    EXPECT_EQ(yeasts.Title(), "Yeast Pick - All Yeast");
    EXPECT_EQ(FirstFields(yeasts.Lines()), "Lallemand White Labs Wyeast ");
    yeasts.SetFilter(3);
    EXPECT_EQ(yeasts.Title(), "Yeast Pick - Lager Yeast");
    // The lager filter leaves White Labs, record 1 of the sorted copy. Its yeast name is German
    // Lager.
    yeasts.SelectLine(0);
    EXPECT_EQ(yeasts.Pick().result, 1);
    ASSERT_TRUE(yeasts.Picked());
    EXPECT_EQ(TextOf(yeasts.Picked()->name), "German Lager");
}

// ---- Hops -------------------------------------------------------------------

TEST(CompleteHopEntry, FillsWhatAnEarlierRunLeftEmptyAndAlwaysTakesTheAlpha)
{
    // A NaN can never equal 55, so the case table uses it to test the temperature check.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int16_t age;
        float temp;
        uint8_t storedIn;
        int16_t wantAge;
        float wantTemp;
        uint8_t wantStoredIn;
    };
    // Ages and temperatures that are zero, negative or NaN take 6 and the temperature passed in. A
    // stored-in value of 0 becomes 2, and 1 or 3 are kept.
    const Case cases[] = {
        {0, 0.0f, 0, 6, 55.0f, 2},       // a fresh entry
        {12, 40.0f, 3, 12, 40.0f, 3},    // left by an earlier ageing run
        {-4, -10.0f, 1, 6, 55.0f, 1},    // negative age and temperature
        {1, kNaN, 0, 1, 55.0f, 2},       // a temperature that is no number
    };
    for (const Case& c : cases) {
        RecipeHopEntry entry;
        entry.hop.alpha = 7.25f;
        entry.alphaUsed = 3.0f;
        entry.ageMonths = c.age;
        entry.storageTemp = c.temp;
        entry.storedIn = c.storedIn;
        entry.amount = 2.0f;
        entry.boilMinutes = 60;
        entry.ibu = 31.0f;
        // Only the ageing fields and alphaUsed may change. alphaUsed always takes the hop's alpha
        // of 7.25, and the amount, boil time and IBU must stay as they were.
        CompleteHopEntry(entry, 55.0f);
        EXPECT_EQ(entry.ageMonths, c.wantAge) << c.age;
        EXPECT_EQ(entry.storageTemp, c.wantTemp) << c.age;
        EXPECT_EQ(entry.storedIn, c.wantStoredIn) << c.age;
        EXPECT_EQ(entry.alphaUsed, 7.25f);
        EXPECT_EQ(entry.amount, 2.0f);
        EXPECT_EQ(entry.boilMinutes, 60);
        EXPECT_EQ(entry.ibu, 31.0f);
    }
}

TEST_F(PickLogicTest, HopPickForARecipeEndsWithOneAndThePickedHop)
{
    WriteHops();
    // The document mode makes a hop pick act like the malt pick: it ends on Pick.
    HopPickList pick(PicksOf(state), prompts, kHopPickToDocument);
    pick.Open();
    EXPECT_EQ(pick.Title(), "Hop Pick - All Hops");
    ASSERT_EQ(FirstFields(pick.Lines()), "Cascade Magnum Saaz ");
    pick.SelectLine(2);
    const PickOutcome outcome = pick.Pick();
    EXPECT_TRUE(outcome.ends);
    // This hop mode returns 1 for success, not the sorted index 2 that Saaz holds.
    EXPECT_EQ(outcome.result, 1);  // not the index 2
    EXPECT_EQ(outcome.tool, HopPickTool::None);
    ASSERT_TRUE(pick.Picked());
    EXPECT_EQ(TextOf(pick.Picked()->name), "Saaz");
    EXPECT_EQ(pick.Table(), nullptr);
}

TEST_F(PickLogicTest, HopPicksForTheToolsStayOpenUntilCancelWhichPutsTheFiltersBack)
{
    WriteHops();
    struct Mode {
        uint8_t mode;
        HopPickTool tool;
    };
    // Modes 0 and 1 open hop ageing, mode 3 opens the IBU calculator and mode 2 opens no tool.
    // None of the four ends the pick.
    for (const Mode m : {Mode{0, HopPickTool::HopAgeing}, Mode{1, HopPickTool::HopAgeing},
                         Mode{3, HopPickTool::IbuCalculator}, Mode{2, HopPickTool::None}}) {
        // The filter is reset on each pass so every mode starts from the same value to restore.
        state.pickDialogs.hopPickFormFilter = 1;
        HopPickList pick(PicksOf(state), prompts, m.mode);
        pick.Open();
        pick.SetFilter(4);  // pellets: Cascade, Magnum
        EXPECT_EQ(pick.Title(), "Hop Pick - Pellet Hops");
        pick.SelectLine(0);
        PickOutcome outcome = pick.Pick();
        EXPECT_FALSE(outcome.ends);
        EXPECT_TRUE(outcome.rememberPosition);
        EXPECT_EQ(outcome.tool, m.tool) << int(m.mode);
        EXPECT_EQ(TextOf(pick.Picked()->name), "Cascade");
        // A pick that stays open still stores the current filter in state.
        EXPECT_EQ(state.pickDialogs.hopPickFormFilter, 4);
        pick.SelectLine(1);
        outcome = pick.Pick();
        EXPECT_EQ(TextOf(pick.Picked()->name), "Magnum");
        EXPECT_FALSE(pick.Ended());
        // Cancel puts back the filter found at Open, even after several picks have stored 4.
        EXPECT_EQ(pick.Cancel(), -1);
        EXPECT_EQ(state.pickDialogs.hopPickFormFilter, 1);
    }
}

TEST_F(PickLogicTest, HopCloseBoxPutsTheFiltersBackWithoutStoringTheSortState)
{
    WriteHops();
    {
        // Heading, filter and in-stock box are all changed so the close box has each kind of state
        // to discard or restore.
        HopPickList pick(PicksOf(state), prompts, kHopPickToHopAgeingToo);
        pick.Open();
        pick.ClickHeading(2);
        pick.SetFilter(2);
        pick.ToggleInStockOnly();
        // The close box frees the copy and restores the filters, like Cancel, but skips saving the
        // sort state.
        EXPECT_EQ(pick.CloseBox(), -1);
        EXPECT_EQ(pick.Table(), nullptr);
    }
    EXPECT_EQ(state.pickDialogs.hopPickFormFilter, 1);
    EXPECT_EQ(state.pickDialogs.hopPickInStockOnly, 0);
    // No file exists after the close box, even though the alpha heading was clicked.
    EXPECT_FALSE(FileBytes(kHopPickSortStateFileName));

    HopPickList pick(PicksOf(state), prompts, kHopPickToHopAgeingToo);
    pick.Open();
    pick.ClickHeading(2);  // alpha
    EXPECT_EQ(pick.Cancel(), -1);
    // The hop file holds six direction bytes and then the current column, here 2 (alpha,
    // ascending).
    EXPECT_EQ(FileBytes(kHopPickSortStateFileName), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 2}));
}

// ---- Water profiles -------------------------------------------------------------

TEST_F(PickLogicTest, WaterPickSortsTheLiveTableButNotItsFile)
{
    // The third argument is the sulfate value: Pilsen 5, Dublin 54, Burton 725.
    WriteTable(Path(kWaterProfileDatabaseFileName),
               std::vector<WaterProfileRecord>{PickWater("Pilsen", 7, 5), PickWater("Burton", 295, 725),
                                               PickWater("Dublin", 118, 54)});
    // Water picks work on the table already loaded into state, not on a copy of their own.
    LoadWaterProfileDatabase(state.waterProfiles, state.programFolder);
    const auto fileBefore = FileBytes(kWaterProfileDatabaseFileName);
    {
        WaterProfilePickList pick(PicksOf(state), prompts);
        pick.Open();
        // Open sorts the live table by name.
        EXPECT_EQ(NamesOf(*state.waterProfiles.live), "Burton Dublin Pilsen ");
        pick.ClickHeading(4);  // sulfate
        // Sorting by sulfate reorders the shared live table in place.
        EXPECT_EQ(NamesOf(*state.waterProfiles.live), "Pilsen Dublin Burton ");
        EXPECT_EQ(pick.Title(), "");
        pick.SelectLine(1);
        const PickOutcome outcome = pick.Pick();
        // The result indexes the live table as it is now sorted, where Dublin is at 1.
        EXPECT_EQ(outcome.result, 1);
        ASSERT_TRUE(pick.Picked());
        EXPECT_EQ(TextOf(pick.Picked()->name), "Dublin");
    }
    EXPECT_NE(state.waterProfiles.live, nullptr);  // stays loaded
    // The new order outlives the pick, but the file on disk keeps its original bytes.
    EXPECT_EQ(NamesOf(*state.waterProfiles.live), "Pilsen Dublin Burton ");
    EXPECT_EQ(FileBytes(kWaterProfileDatabaseFileName), fileBefore);

    // With no live table, the list reads nothing even though the file is there.
    ProgramState unloaded;
    unloaded.programFolder = state.programFolder;
    WaterProfilePickList pick(PicksOf(unloaded), prompts);
    pick.Open();
    EXPECT_TRUE(pick.Lines().empty());
    EXPECT_EQ(pick.Pick().result, -1);
}

// ---- Styles -----------------------------------------------------------------

class StylePickTest : public PickLogicTest {
protected:
    StylePickTest()
    {
        // Records are written out of number order so the style lists show their sort. Lines show
        // each style as its number and letter.
        WriteTable(Path(kAhaStyleDatabaseFileName),
                   std::vector<StyleRecord>{PickStyle(3, "a", "European Pale Lager", "Munich Helles"),
                                            PickStyle(1, "a", "Light Lager", "Lite American Lager")});
        WriteTable(Path(kBjcpStyleDatabaseFileName),
                   std::vector<StyleRecord>{PickStyle(13, "a", "Stout", "Dry Stout"),
                                            PickStyle(10, "a", "American Ale", "American Pale Ale"),
                                            PickStyle(12, "c", "Porter", "Baltic Porter")});
    }
};

TEST_F(StylePickTest, SwitchListsTheOtherSetSortedByNumberAndPickMakesItTheRecipesSet)
{
    StylePickList pick(PicksOf(state), prompts);
    // The fixture's state picks the AHA set at opening.
    pick.Open();
    EXPECT_EQ(pick.Set(), StyleSet::Aha);
    EXPECT_EQ(pick.Title(), "Style Pick - AHA Styles");
    EXPECT_EQ(FirstFields(pick.Lines()), "01-a 03-a ");
    pick.ClickHeading(0);  // descending numbers
    EXPECT_EQ(FirstFields(pick.Lines()), "03-a 01-a ");
    pick.ClickHeading(2);  // by style name; the number byte is 0 again
    pick.SelectLine(1);

    // Switching reloads the list from the other set's file. The current sort column stays 2, and
    // the selection made in the AHA list is dropped.
    pick.SwitchSet(StyleSet::Bjcp);
    EXPECT_EQ(pick.Title(), "Style Pick - BJCP Styles");
    EXPECT_EQ(FirstFields(pick.Lines()), "10-a 12-c 13-a ");
    EXPECT_EQ(pick.CurrentSortColumn(), 2);
    // The other set's lines: none is one the user chose.
    EXPECT_EQ(pick.SelectedLine(), -1);
    EXPECT_EQ(pick.SelectedRecord(), -1);
    EXPECT_EQ(state.currentStyleSetIsBjcp, 0);  // only Pick sets it

    pick.SelectLine(2);
    const PickOutcome outcome = pick.Pick();
    EXPECT_EQ(outcome.result, 2);
    ASSERT_TRUE(pick.Picked());
    EXPECT_EQ(TextOf(pick.Picked()->styleName), "Dry Stout");
    EXPECT_EQ(state.currentStyleSetIsBjcp, 1);
}

TEST_F(StylePickTest, ADamagedSetIsToldWhenItIsFirstListedAndNotAgain)
{
    // BJCP: three records promised, two there.
    CutDatabaseFile(Path(kBjcpStyleDatabaseFileName), kStyleRecordSize, 2);
    // The header promises three records but only two are in the file, so the loader reports both
    // the short file and the count it could not honour.
    const std::string problem =
        "STYLES.BJCP is incomplete: it holds 2 of its 1000 record slots. STYLES.BJCP gives 3 records in use, "
        "which it cannot hold; 2 were loaded.";

    StylePickList pick(PicksOf(state), prompts);
    pick.Open();
    EXPECT_TRUE(prompts.messages.empty());  // the whole AHA set
    // The damaged set is reported only when it is first listed, not at Open on the AHA set.
    pick.SwitchSet(StyleSet::Bjcp);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, problem);
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(pick.RecordCount(), 2);
    // Switching away and back does not repeat the message.
    pick.SwitchSet(StyleSet::Aha);
    pick.SwitchSet(StyleSet::Bjcp);
    pick.Cancel();

    state.currentStyleSetIsBjcp = 1;
    // A new list that opens straight on BJCP, on the same state, adds no second message and lists
    // the two records that loaded.
    StylePickList again(PicksOf(state), prompts);
    again.Open();
    EXPECT_EQ(FirstFields(again.Lines()), "10-a 13-a ");
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(StylePickTest, SwitchSortsByNumberInTheDirectionItsByteHolds)
{
    // BJCP is the set at opening, so Cancel must later leave it in place.
    state.currentStyleSetIsBjcp = 1;
    // Left sorted by descending number: the byte stored for it is 1.
    ASSERT_TRUE(SaveStyleSortState(state.programFolder, DatabaseList::Pick,
                                   StyleSortStateRecord{{1, 0, 0, 0}, 0}));
    StylePickList pick(PicksOf(state), prompts);
    pick.Open();
    EXPECT_EQ(pick.Set(), StyleSet::Bjcp);
    // The stored byte of 1 gives descending numbers, and the sort then flips the byte to 0.
    EXPECT_EQ(FirstFields(pick.Lines()), "13-a 12-c 10-a ");
    EXPECT_EQ(pick.SortDirection(0), 0);  // the click inverted it
    pick.SwitchSet(StyleSet::Aha);
    // Switching re-sorts by number using the byte as it stands, which is now 0, so AHA lists
    // ascending.
    EXPECT_EQ(FirstFields(pick.Lines()), "01-a 03-a ");  // by the byte as it is now
    EXPECT_EQ(pick.SortDirection(0), 0);
    pick.SwitchSet(StyleSet::Bjcp);
    // Cancel restores BJCP, which was the set at opening.
    EXPECT_EQ(pick.Cancel(), -1);
    EXPECT_EQ(state.currentStyleSetIsBjcp, 1);
}

TEST_F(StylePickTest, CancelPutsBackTheSetFoundAtOpening)
{
    state.currentStyleSetIsBjcp = 0;
    StylePickList pick(PicksOf(state), prompts);
    pick.Open();
    pick.SwitchSet(StyleSet::Bjcp);
    pick.SelectLine(0);
    // Cancel leaves the set it found and picks nothing, even with a line selected in the other
    // set.
    EXPECT_EQ(pick.Cancel(), -1);
    EXPECT_EQ(state.currentStyleSetIsBjcp, 0);
    EXPECT_FALSE(pick.Picked());
}

// ---- Placement, help and headings ----------------------------------------------

TEST(PickDialogTables, PositionSlotsFollowTheOpener)
{
    using O = PickOpener;
    // Each kind has its own slot for each opener, and the slots run from 63 to 75 with no gap or
    // repeat. Hops have three openers, and water profiles use Recipe and MainWindow.
    EXPECT_EQ(PickPositionSlot(PickKind::Malt, O::Recipe), 65u);
    EXPECT_EQ(PickPositionSlot(PickKind::Malt, O::Other), 66u);
    EXPECT_EQ(PickPositionSlot(PickKind::Hop, O::MainWindow), 67u);
    EXPECT_EQ(PickPositionSlot(PickKind::Hop, O::Recipe), 68u);
    EXPECT_EQ(PickPositionSlot(PickKind::Hop, O::Other), 69u);
    EXPECT_EQ(PickPositionSlot(PickKind::Yeast, O::Recipe), 72u);
    EXPECT_EQ(PickPositionSlot(PickKind::Yeast, O::Other), 73u);
    EXPECT_EQ(PickPositionSlot(PickKind::WaterProfile, O::Recipe), 74u);
    EXPECT_EQ(PickPositionSlot(PickKind::WaterProfile, O::MainWindow), 75u);
    EXPECT_EQ(PickPositionSlot(PickKind::Extra, O::Recipe), 70u);
    EXPECT_EQ(PickPositionSlot(PickKind::Extra, O::Other), 71u);
    EXPECT_EQ(PickPositionSlot(PickKind::Style, O::Recipe), 63u);
    EXPECT_EQ(PickPositionSlot(PickKind::Style, O::Other), 64u);
}

TEST(PickDialogTables, UnitHeadingsFollowTheLiveSettings)
{
    // Default live settings are changed one field at a time, so each heading is checked against
    // the single field that drives it.
    LiveSettings live;
    const char* potentials[] = {"Potential\n(SG pppg)", "Potential\n(Pts pppg)", "Potential\n(IOB - HWE)",
                                "Potential\n(Plato pppg)"};
    for (uint8_t unit = 0; unit < 4; ++unit) {
        live.potentialUnit = unit;
        EXPECT_EQ(MaltPotentialHeading(live), potentials[unit]);
    }
    // Potential unit 4 swaps the fixed headings for yield headings chosen by yieldType.
    live.potentialUnit = 4;
    const char* yields[] = {"Potential\n(% Yield - FDB)", "Potential\n(% Yield - FAI)",
                            "Potential\n(% Yield - CDB)", "Potential\n(% Yield - CAI)"};
    for (uint8_t type = 0; type < 4; ++type) {
        live.yieldType = type;
        EXPECT_EQ(MaltPotentialHeading(live), yields[type]);
    }
    live.colourUnit = 0;
    EXPECT_EQ(MaltColourHeading(live), "SRM\nColor");
    live.colourUnit = 1;
    EXPECT_EQ(MaltColourHeading(live), "EBC\nColor");
    live.grainUnits = 1;
    EXPECT_EQ(MaltStockHeading(live), "Lbs.\nIn Stock");
    live.grainUnits = 0;
    EXPECT_EQ(MaltStockHeading(live), "Kg\nIn Stock");

    struct HopCase {
        uint8_t hopUnits, professional;
        const char* text;
    };
    // With hop units set to 1, professional mode moves the heading from ounces to pounds; with 0,
    // it moves from grams to kilograms.
    for (const HopCase c : {HopCase{1, 0, "Ounces\nIn Stock"}, HopCase{1, 1, "Pounds\nIn Stock"},
                            HopCase{0, 0, "Grams\nIn Stock"}, HopCase{0, 1, "Kilograms\nIn Stock"}}) {
        live.hopUnits = c.hopUnits;
        live.professionalMode = c.professional;
        EXPECT_EQ(HopStockHeading(live), c.text);
    }
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
