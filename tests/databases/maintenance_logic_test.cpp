/*
 * Drives the maintenance lists for malts, hops, yeasts, water profiles, extras and styles the way
 * their window would, and checks what they show, keep, write to disk and tell the brewer. Each
 * test writes database files into the fixture's program folder and opens a list over the shared
 * program state. It queues answers in ScriptedPrompts and scripts in ScriptedEditors before the
 * call that takes them, then inspects lines, table slots, file bytes and recorded messages. A list
 * is opened before any other call and ended with Leave, which may ask the modified question and
 * then save or read the file again. Files that cannot be read or written are made by putting a
 * folder in their place or changing permissions. Under ForEachUnreadable, the checks run in a
 * forked child that drops to an ordinary user id when the tests run as root.
 */
#include "databases/maintenance_logic.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databases/database_list_fixture.h"
#include "databases/exchange_files.h"
#include "databases/list_lines.h"
#include "databases/pick_fixture.h"
#include "databases/pick_logic.h"
#include "databases/sort_state_files.h"
#include "shell/program_state.h"
#include "support/recording_print_device.h"
#include "support/scripted_prompts.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

// A scripted dialog: it may change the record it is given, and returns true for OK or false for
// Cancel.
template <typename Record>
using EditScript = std::function<bool(Record&)>;

// The entry and stock dialogs: each runs its script on the record handed in
// (none: the user cancels) and keeps a copy of what it was handed.
class ScriptedEditors final : public MaintenanceEditors {
public:
    // One script per record kind for the entry dialog and, for the four kinds that keep stock, one
    // for the stock dialog; water profiles and styles have no stock script. An empty script acts
    // as Cancel.
    EditScript<MaltRecord> malt, maltStock;
    EditScript<HopRecord> hop, hopStock;
    EditScript<YeastRecord> yeast, yeastStock;
    EditScript<WaterProfileRecord> water;
    EditScript<ExtraRecord> extra, extraStock;
    EditScript<StyleRecord> style;
    // Counts every EditRecord call across all record kinds, whatever the script answered;
    // stockRuns does the same for EditStock.
    int entryRuns = 0;
    int stockRuns = 0;
    // One copy per kind, shared by that kind's entry and stock dialogs, so it holds whatever the
    // later of the two was handed.
    MaltRecord maltHandedIn{};
    HopRecord hopHandedIn{};
    YeastRecord yeastHandedIn{};
    WaterProfileRecord waterHandedIn{};
    ExtraRecord extraHandedIn{};
    StyleRecord styleHandedIn{};

    bool EditRecord(MaltRecord& r) override { return Run(malt, r, maltHandedIn, entryRuns); }
    bool EditRecord(HopRecord& r) override { return Run(hop, r, hopHandedIn, entryRuns); }
    bool EditRecord(YeastRecord& r) override { return Run(yeast, r, yeastHandedIn, entryRuns); }
    bool EditRecord(WaterProfileRecord& r) override { return Run(water, r, waterHandedIn, entryRuns); }
    bool EditRecord(ExtraRecord& r) override { return Run(extra, r, extraHandedIn, entryRuns); }
    bool EditRecord(StyleRecord& r) override { return Run(style, r, styleHandedIn, entryRuns); }
    // The stock overrides go through the same Run as the entry ones but count into stockRuns, so a
    // test can tell which dialog the list opened.
    bool EditStock(MaltRecord& r) override { return Run(maltStock, r, maltHandedIn, stockRuns); }
    bool EditStock(HopRecord& r) override { return Run(hopStock, r, hopHandedIn, stockRuns); }
    bool EditStock(YeastRecord& r) override { return Run(yeastStock, r, yeastHandedIn, stockRuns); }
    bool EditStock(ExtraRecord& r) override { return Run(extraStock, r, extraHandedIn, stockRuns); }

private:
    template <typename Record>
    static bool Run(const EditScript<Record>& script, Record& record, Record& handedIn, int& runs)
    {
        // Counted before the script runs, so a cancelled dialog counts as a run too: the Edit test
        // expects three runs from two OKs and one Cancel.
        ++runs;
        // Copied before the script changes the record, so tests see what the list passed in, such
        // as the defaults New fills in.
        handedIn = record;
        // A script never set answers false, just as a user pressing Cancel.
        return script ? script(record) : false;
    }
};

// A dialog ended with OK after `change` was made to the record.
template <typename Record>
EditScript<Record> Ok(std::function<void(Record&)> change)
{
    // The change is captured by value, so the returned script stays usable after the caller's
    // lambda is gone; the dialog always ends with OK.
    return [change](Record& r) {
        change(r);
        return true;
    };
}

// What stands where a database file should be read: something that cannot be.
enum class Unreadable { Folder, NoReadPermission, WriteOnly };
// Gives the trace text that names the round of ForEachUnreadable in a failure; the final empty
// return is reached only by a value outside the three enumerators.
const char* NameOf(Unreadable how)
{
    switch (how) {
    case Unreadable::Folder: return "a folder";
    case Unreadable::NoReadPermission: return "no read permission (mode 0000)";
    case Unreadable::WriteOnly: return "write only (mode 0200)";
    }
    return "";
}

// Holds one ScriptedPrompts and one ScriptedEditors for the whole test, and every list a test
// creates shares them. Messages pile up across lists until a test clears them, and an editor
// script stays set until it is replaced.
class MaintenanceTest : public DatabaseListTest {
protected:
    // Names in file order: storage order is by name, then origin.
    void WriteMalts()
    {
        // Colours 2, 10, 60 and 3 give the ascending colour order Pilsner, Light DME, Amber DME,
        // Crystal 60. Stocks 10, 0, 3 and 4 leave Amber DME the only malt with none, and the types
        // split them into two grains and two extracts for the filter tests.
        WriteTable(Path(kMaltDatabaseFileName),
                   std::vector<MaltRecord>{PickMalt("Pilsner", "DE", kMaltTypeGrain, 1.037f, 2, 10),
                                           PickMalt("Amber DME", "US", kMaltTypeExtract, 1.044f, 10, 0),
                                           PickMalt("Crystal 60", "UK", kMaltTypeGrain, 1.034f, 60, 3),
                                           PickMalt("Light DME", "UK", kMaltTypeExtract, 1.044f, 3, 4)});
    }

    // The table's records read back from its file.
    template <typename Record>
    std::string NamesInFile(const char* name) const
    {
        // Reads into a fresh table straight from the file, apart from any list's table, so the
        // result shows what was really written.
        auto table = std::make_unique<DatabaseTable<Record>>();
        ReadDatabaseFile(Path(name), *table);
        return NamesOf(*table);
    }

    // Answers "-" for an index past the recorded messages, so a missing message fails as a
    // readable mismatch rather than a read out of range. LastAsked does the same when nothing was
    // recorded.
    std::string Asked(std::size_t i) const { return i < prompts.messages.size() ? prompts.messages[i].text : "-"; }
    std::string LastAsked() const { return prompts.messages.empty() ? "-" : prompts.messages.back().text; }

    // Makes the database file impossible to replace.
    void BlockFile(const char* name)
    {
        // A folder under the file's name can neither be read as a database nor replaced by a file.
        // Tests put it there both before a list opens and after a list has read the file.
        std::filesystem::remove(Path(name));
        std::filesystem::create_directory(Path(name));
    }

    // The database file stays readable but may not be written (read-only,
    // which holds root back too), or may be again.
    void WriteProtect(const char* name, bool protect = true)
    {
        using std::filesystem::perms;
        // Protected, the mode is read for owner, group and others with no write bit; unprotected,
        // it is owner read and write only.
        std::filesystem::permissions(Path(name), protect ? perms::owner_read | perms::group_read | perms::others_read
                                                         : perms::owner_read | perms::owner_write);
    }

    // For each way a database file can be unreadable: the file `name`
    // written by `write`, put out of reach that way, and `checks` run on
    // it in a child process; the file must be left as it was. Permissions
    // hold no root back, so the child runs as an ordinary user, who owns
    // the program folder and its files so that a write-only file could
    // really be replaced. The child's exit code names the first check that
    // failed (ChildFailed).
    void ForEachUnreadable(const char* name, const std::function<void()>& write, const std::function<void()>& checks)
    {
        // Runs three rounds, one per Unreadable value, each starting from a freshly written file.
        const std::string path = Path(name);
        // Root is not held back by mode 0000 or 0200, so when the tests run as root the checks
        // must run under another user id for those modes to matter.
        const bool root = ::geteuid() == 0;
        for (const Unreadable how : {Unreadable::Folder, Unreadable::NoReadPermission, Unreadable::WriteOnly}) {
            SCOPED_TRACE(NameOf(how));
            // remove_all, because the previous round may have left a folder at this path.
            std::filesystem::remove_all(path);
            write();
            // The folder round replaces the written file with a folder. The chmod that follows
            // gives that folder 0755 so it can still be listed, and gives the other two rounds the
            // mode their names state, 0200 or 0000.
            if (how == Unreadable::Folder)
                BlockFile(name);
            ::chmod(path.c_str(), how == Unreadable::Folder ? 0755 : how == Unreadable::WriteOnly ? 0200 : 0);
            // As root, the program folder is opened to 0755 and, with every entry in it, handed to
            // uid and gid 65534. The child running as that id can then enter the folder, and it
            // owns a write-only file it could really replace. An ASSERT failure returns from
            // ForEachUnreadable and skips the remaining rounds.
            if (root) {
                ::chmod(folder.Path().c_str(), 0755);
                for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
                    ASSERT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0);
                ASSERT_EQ(::chown(folder.Path().c_str(), 65534, 65534), 0);
            }
            // Taken in the parent before the child runs, as the reference the file must still
            // match afterwards.
            const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);  // root reads any file

            // The checks run in a forked child because setuid cannot be undone in the parent.
            // Gtest failures inside the child would not reach the parent's results, so the child
            // reports through its exit code instead.
            const pid_t child = ::fork();
            if (child == 0) {
                // The group is dropped before the user, since a process that has given up root can
                // no longer change its group. Exit code 2 marks a failed switch, apart from the
                // check codes, which start at 10.
                if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                    ::_exit(2);
                // Whatever the checks find wrong ends the child through ChildFailed. Reaching the
                // end exits with 0 through _exit, which skips the atexit handlers and static
                // destructors the child inherited from the parent.
                checks();
                ::_exit(0);
            }
            int status = 0;
            // The wait must reap this very child; a crash or a signal leaves WIFEXITED false and
            // fails the round.
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            // On a nonzero code, the child has already written the failing step and every message
            // it was told to stderr.
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's output above names the check";
            // Only the folder round should still find a folder here; in the other two rounds the
            // list must not have put anything else in the file's place.
            EXPECT_EQ(std::filesystem::is_directory(path), how == Unreadable::Folder);
            // Byte for byte as before the child ran: nothing was saved over the file, whatever its
            // mode.
            EXPECT_EQ(ReadWholeFile(path), bytes);
            // Gives the owner full access again before the next round's remove_all and rewrite.
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        }
    }

    // In the child of ForEachUnreadable: says which check failed and what
    // was told, and ends the child with 10 + `step`.
    [[noreturn]] void ChildFailed(int step, const char* what) const
    {
        // Written to stderr, which the child shares with the parent, so the report appears in the
        // test output beside the failure. The exit code is 10 plus the step, apart from 0 and from
        // the 2 of a failed user switch: step 3 exits with 13.
        std::fprintf(stderr, "step %d: %s\n", step, what);
        for (const RecordedMessage& message : prompts.messages)
            std::fprintf(stderr, "  told: %s\n", message.text.c_str());
        ::_exit(10 + step);
    }

    // `count` messages told so far, the last beginning with `start`.
    bool ToldNow(std::size_t count, const std::string& start) const
    {
        // True only when exactly `count` messages were recorded, so an extra message told along
        // the way also fails the check.
        return prompts.messages.size() == count && prompts.messages.back().text.starts_with(start);
    }

    ScriptedPrompts prompts;
    ScriptedEditors editors;
};

// The message expected from both New and Clone once the table holds 999 records.
constexpr const char* kNoRoom =
    "There is not enough room in the database for a new entry!\n\nPlease delete entries that are no longer needed "
    "to free some space in the database.";
// The question a malt list asks on leaving when its records differ from what it read or last
// saved.
constexpr const char* kMaltModified = "The malt database has been modified!\nDo you want to save the changes?";

// ---- Opening, sorting, leaving ------------------------------------------------

TEST_F(MaintenanceTest, OpeningShowsEveryRecordWithTheFiltersAtAllAndTheTableInStorageOrder)
{
    WriteMalts();
    {
        MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
        malts.Open();
        // Filter 3 keeps the extracts, Amber DME and Light DME, and the in-stock toggle then drops
        // Amber DME, whose stock is 0.
        malts.SetFilter(3);
        malts.ToggleInStockOnly();
        EXPECT_EQ(FirstFields(malts.Lines()), "Light DME ");
        // The first list ends here. The second is built over the same state, so anything carried
        // between visits would show in the checks below.
        malts.Leave(true);
    }
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    EXPECT_EQ(malts.Filter(), kPickFilterAll);
    EXPECT_FALSE(malts.InStockOnly());
    EXPECT_EQ(malts.Title(), "Malt Database Maintenance - All Malt");
    // Lines are in name order, though the file holds Pilsner first.
    EXPECT_EQ(FirstFields(malts.Lines()), "Amber DME Crystal 60 Light DME Pilsner ");
    EXPECT_EQ(malts.SelectedLine(), 0);
    EXPECT_EQ(TextOf(malts.Table()->slots[static_cast<std::size_t>(malts.SelectedRecord())].name), "Amber DME");
    // The list's snapshot holds the same name order as its table.
    EXPECT_EQ(NamesOf(*malts.Snapshot()), "Amber DME Crystal 60 Light DME Pilsner ");
    // A whole, readable file tells nothing at opening.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MaintenanceTest, SortingAloneAsksNothingWritesNothingAndTheNextOpeningShowsTheSameOrder)
{
    WriteMalts();
    const auto fileBefore = FileBytes(kMaltDatabaseFileName);
    {
        MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
        malts.Open();
        // The first click on the colour heading sorts ascending: colours 2, 3, 10 and 60 give the
        // order below.
        malts.ClickHeading(static_cast<uint8_t>(MaltColumn::Color));
        EXPECT_EQ(FirstFields(malts.Lines()), "Pilsner Light DME Amber DME Crystal 60 ");
        // Leaving after only a sort asks nothing: the visit ends, the position is to be
        // remembered, and the result is 0.
        const MaintenanceEnd end = malts.Leave(true);
        EXPECT_TRUE(end.ends);
        EXPECT_TRUE(end.rememberPosition);
        EXPECT_EQ(end.result, 0);
        // Leaving releases the table, so Table() answers nullptr.
        EXPECT_EQ(malts.Table(), nullptr);  // released
    }
    EXPECT_TRUE(prompts.messages.empty());
    // Sorting is no change, so the database file keeps its bytes.
    EXPECT_EQ(FileBytes(kMaltDatabaseFileName), fileBefore);
    // Stored as shown: colour ascending and current; the pick keeps its own.
    EXPECT_EQ(FileBytes(kMaltSortStateFileName), (std::vector<uint8_t>{0, 0, 0, 0, 0, 3}));
    // FileBytes gives an empty optional here: the pick's own sort-state file was never written.
    EXPECT_FALSE(FileBytes(kMaltPickSortStateFileName));

    // A new list reads the stored sort state and so opens in colour order.
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    EXPECT_EQ(FirstFields(malts.Lines()), "Pilsner Light DME Amber DME Crystal 60 ");
    malts.ClickHeading(static_cast<uint8_t>(MaltColumn::Color));  // the second click reverses
    // Reversed, the colours run 60, 10, 3, 2.
    EXPECT_EQ(FirstFields(malts.Lines()), "Crystal 60 Amber DME Light DME Pilsner ");
    EXPECT_FALSE(malts.Leave(false).rememberPosition);  // Escape and the close box
    // The direction from the second click is stored, even though leaving this way does not
    // remember the position.
    EXPECT_EQ(FileBytes(kMaltSortStateFileName), (std::vector<uint8_t>{0, 0, 0, 1, 0, 3}));
}

TEST_F(MaintenanceTest, YesOnLeavingWritesTheFileInStorageOrderAndNoReadsItAgain)
{
    WriteMalts();
    const auto fileBefore = FileBytes(kMaltDatabaseFileName);
    {
        MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
        malts.Open();
        malts.ClickHeading(static_cast<uint8_t>(MaltColumn::Color));
        malts.SelectLine(0);  // Pilsner
        prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::No};
        // The delete takes the first Yes from the queue; the queue is set again before leaving.
        malts.Delete();
        prompts.messageAnswers = {MessageAnswer::No};
        // No to the modified question ends the visit and drops the delete, so the file keeps its
        // bytes.
        EXPECT_TRUE(malts.Leave(true).ends);
        EXPECT_EQ(LastAsked(), kMaltModified);
        EXPECT_EQ(prompts.messages.back().icon, MessageIcon::Warning);
    }
    EXPECT_EQ(FileBytes(kMaltDatabaseFileName), fileBefore);

    // The colour order carries over from the first visit's stored sort state, and Pilsner is back.
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    EXPECT_EQ(FirstFields(malts.Lines()), "Pilsner Light DME Amber DME Crystal 60 ");
    malts.SelectLine(1);  // Light DME
    // The first Yes deletes Light DME; the second answers the modified question on leaving and
    // saves.
    prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    malts.Delete();
    malts.Leave(true);
    // Saved in name order, not in the colour order the list showed.
    EXPECT_EQ(NamesInFile<MaltRecord>(kMaltDatabaseFileName), "Amber DME Crystal 60 Pilsner ");
}

TEST_F(MaintenanceTest, DamagedFileIsToldOnceARunAndListsWhatItValidlyHolds)
{
    WriteMalts();
    // Cut after the third record: the count of four cannot be held.
    CutDatabaseFile(Path(kMaltDatabaseFileName), kMaltRecordSize, 3);
    const std::string problem =
        "MALT.DAT is incomplete: it holds 3 of its 1000 record slots. MALT.DAT gives 4 records in use, which it "
        "cannot hold; 3 were loaded.";
    // Counts exact repeats of the problem text among all recorded messages, so telling it twice in
    // the run would show as 2.
    const auto told = [&] {
        return std::count_if(prompts.messages.begin(), prompts.messages.end(),
                             [&](const auto& m) { return m.text == problem; });
    };
    {
        MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
        malts.Open();
        // Told once, at opening, with the program's caption and a warning icon.
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(Asked(0), problem);
        EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
        // The three whole records, in name order.
        EXPECT_EQ(FirstFields(malts.Lines()), "Amber DME Crystal 60 Pilsner ");
        // Dropping a change reads the file again, without a second word.
        malts.SelectLine(0);
        prompts.messageAnswers = {MessageAnswer::Yes};
        malts.Delete();
        prompts.messageAnswers = {MessageAnswer::No};
        // Leave asks the modified question. No drops the delete by reading the damaged file again,
        // which tells nothing a second time.
        malts.Leave(true);
        EXPECT_EQ(LastAsked(), kMaltModified);
    }
    // Opened again, or picked from: already told.
    MaltMaintenanceList again(MaintenanceOf(state), prompts, editors);
    again.Open();
    MaltPickList pick(PicksOf(state), prompts);
    pick.Open();
    pick.Cancel();
    EXPECT_EQ(told(), 1);

    // Saved whole, the file says nothing; damaged anew, the new problem is told.
    again.Save();
    again.Leave(true);
    prompts.messages.clear();
    MaltMaintenanceList whole(MaintenanceOf(state), prompts, editors);
    whole.Open();
    whole.Leave(true);
    EXPECT_TRUE(prompts.messages.empty());
    // Two bytes make a different problem, so it is told although the earlier one already was.
    ASSERT_TRUE(WriteFileSafely(Path(kMaltDatabaseFileName), std::vector<uint8_t>{1, 0}));
    MaltMaintenanceList cut(MaintenanceOf(state), prompts, editors);
    cut.Open();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(Asked(0), "MALT.DAT is too short to hold a database; nothing was loaded from it.");
    // With nothing loaded, the list is empty.
    EXPECT_TRUE(cut.Lines().empty());
}

// ---- The change test on leaving ---------------------------------------------------

// Each edit of a field the change test once let through asks on leaving;
// No puts the stored record back.
TEST_F(MaintenanceTest, EveryStoredFieldEditedAsksTheModifiedQuestion)
{
    // Colour 3.2, so a later colour of 3.7 differs only below the whole number.
    WriteTable(Path(kMaltDatabaseFileName), std::vector<MaltRecord>{PickMalt("Munich", "DE", 1, 1.037f, 3.2f, 1)});
    WriteTable(Path(kWaterProfileDatabaseFileName), std::vector<WaterProfileRecord>{PickWater("Burton", 295, 725)});
    WriteTable(Path(kAhaStyleDatabaseFileName), std::vector<StyleRecord>{PickStyle(1, "a", "Light Lager", "Lite")});
    // The water list works on the table held in state, so it is loaded here as the program would
    // load it at start.
    LoadWaterProfileDatabase(state.waterProfiles, state.programFolder);

    const std::string waterQuestion =
        "The water profile database has been modified!\nDo you want to save the changes?";
    const std::string styleQuestion =
        "You have made changes to the Style Guidlines Database!\nExiting now will not save the changes made.\nThese "
        "guidlines adhere to AHA guidlines and changing them may affect validity.\nDo you want to save the changes?";
    struct Case {
        const char* what;
        MaintenanceKind kind;
        std::function<void()> script;
        std::string question;
    };
    const std::vector<Case> cases = {
        {"malt moisture", MaintenanceKind::Malt,
         [&] { editors.malt = Ok<MaltRecord>([](MaltRecord& m) { m.moisture += 1.0f; }); }, kMaltModified},
        {"malt colour below a whole number", MaintenanceKind::Malt,
         [&] { editors.malt = Ok<MaltRecord>([](MaltRecord& m) { m.color = 3.7f; }); }, kMaltModified},
        {"water pH", MaintenanceKind::WaterProfile,
         [&] { editors.water = Ok<WaterProfileRecord>([](WaterProfileRecord& w) { w.ph = 8.2f; }); }, waterQuestion},
        {"style letter", MaintenanceKind::Style,
         [&] { editors.style = Ok<StyleRecord>([](StyleRecord& s) { SetText(s.subCategoryLetter, "b"); }); },
         styleQuestion},
        {"style colour below a whole number", MaintenanceKind::Style,
         [&] { editors.style = Ok<StyleRecord>([](StyleRecord& s) { s.colorMax = 0.5f; }); }, styleQuestion},
    };
    // Each case starts from the files and the water table as they are now, so a case that let a
    // change through would fail the next case's checks.
    for (const Case& c : cases) {
        const auto maltFile = FileBytes(kMaltDatabaseFileName);
        const auto styleFile = FileBytes(kAhaStyleDatabaseFileName);
        const WaterProfileRecord waterBefore = state.waterProfiles.live->slots[0];
        prompts.messages.clear();
        // Sets only this case's editor script. Scripts from earlier cases stay set, but they
        // belong to other kinds.
        c.script();
        std::unique_ptr<MaintenanceList> list = MakeMaintenanceList(c.kind, MaintenanceOf(state), prompts, editors);
        list->Open();
        list->Edit();
        // No to the question on leaving, which must be the only message.
        prompts.messageAnswers = {MessageAnswer::No};
        list->Leave(true);
        ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
        EXPECT_EQ(prompts.messages[0].text, c.question) << c.what;
        EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo) << c.what;
        // No leaves the files as they were, and the water table as stored.
        EXPECT_EQ(FileBytes(kMaltDatabaseFileName), maltFile) << c.what;
        EXPECT_EQ(FileBytes(kAhaStyleDatabaseFileName), styleFile) << c.what;
        // Water profiles live in state, so No must put the stored pH back there; the malt and
        // style files must keep their bytes.
        EXPECT_EQ(state.waterProfiles.live->slots[0].ph, waterBefore.ph) << c.what;
    }
}

// ---- New and Clone ----------------------------------------------------------------

TEST_F(MaintenanceTest, NewAndCloneAreRefusedAt999Records)
{
    // 999 copies of one malt, the most the list accepts.
    std::vector<MaltRecord> many(999, PickMalt("Pale", "US", kMaltTypeGrain, 1.037f, 2, 1));
    WriteTable(Path(kMaltDatabaseFileName), many);
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    malts.SelectLine(5);
    const uint32_t fills = malts.FillCount();
    // An OK script, so only the limit can stop New.
    editors.malt = Ok<MaltRecord>([](MaltRecord&) {});
    malts.New();
    malts.Clone();
    ASSERT_EQ(prompts.messages.size(), 2u);
    for (const RecordedMessage& m : prompts.messages) {
        EXPECT_EQ(m.text, kNoRoom);
        EXPECT_EQ(m.caption, "Kettrel");
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
        EXPECT_EQ(m.icon, MessageIcon::Warning);
    }
    // The refusal comes before the entry dialog, which never ran.
    EXPECT_EQ(editors.entryRuns, 0);
    EXPECT_EQ(malts.RecordCount(), 999);
    EXPECT_EQ(malts.Lines().size(), 999u);
    EXPECT_EQ(malts.FillCount(), fills);
    EXPECT_EQ(malts.SelectedLine(), 5);

    // One below the limit there is room for exactly one more.
    malts.SelectLine(0);
    prompts.messageAnswers = {MessageAnswer::Yes};
    malts.Delete();
    malts.New();
    EXPECT_EQ(malts.RecordCount(), 999);
    EXPECT_EQ(editors.entryRuns, 1);
}

TEST_F(MaintenanceTest, NewHandsTheEntryDialogAZeroedRecordWithTheDatabasesDefaults)
{
    // The water profiles were never loaded: the dialog reads their (missing) file.

    for (MaintenanceKind kind : {MaintenanceKind::Malt, MaintenanceKind::Yeast, MaintenanceKind::WaterProfile,
                                 MaintenanceKind::Extra, MaintenanceKind::Style}) {
        // Hops are left out because their defaults follow the form filter, tested next. No script
        // is set, so each New is cancelled after its dialog has copied the record it was handed.
        std::unique_ptr<MaintenanceList> list = MakeMaintenanceList(kind, MaintenanceOf(state), prompts, editors);
        list->Open();
        list->New();  // cancelled: nothing added
        EXPECT_EQ(list->RecordCount(), 0);
        list->Leave(true);
    }
    MaltRecord malt{};
    // The malt dialog gets a zeroed record with only these set: grain type, must mash, potential
    // 1.030 and maxInBatch 100.
    malt.type = kMaltTypeGrain;
    malt.mustMash = 1;
    malt.potential = 1.030f;
    malt.maxInBatch = 100.0f;
    EXPECT_TRUE(MaltRecordsEqual(editors.maltHandedIn, malt));
    YeastRecord yeast{};
    yeast.flocculation = kYeastFlocculationMedium;
    yeast.optimumTemp = 65.0f;
    yeast.attenuationLow = 75;
    yeast.attenuationHigh = 75;
    EXPECT_TRUE(YeastRecordsEqual(editors.yeastHandedIn, yeast));
    // A new water profile gets no defaults: all its fields are zero.
    EXPECT_TRUE(WaterProfileRecordsEqual(editors.waterHandedIn, WaterProfileRecord{}));
    EXPECT_NE(state.waterProfiles.live, nullptr);  // loaded now, for the rest of the run
    ExtraRecord extra{};
    extra.type = kExtraTypeOther;
    EXPECT_TRUE(ExtraRecordsEqual(editors.extraHandedIn, extra));
    StyleRecord style{};
    style.ogMin = 1.020f;
    style.ogMax = 1.030f;
    style.fgMin = 1.010f;
    style.fgMax = 1.015f;
    EXPECT_TRUE(StyleRecordsEqual(editors.styleHandedIn, style));
    // The absent water file is not told when the list opens on it.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MaintenanceTest, NewHopTakesItsFormFromTheFormFilter)
{
    // Filters 1 and 2 both give whole hops; 3 gives plug and 4 pellet.
    const std::vector<std::pair<int32_t, uint8_t>> cases = {
        {1, kHopFormWhole}, {2, kHopFormWhole}, {3, kHopFormPlug}, {4, kHopFormPellet}};
    for (const auto& [filter, form] : cases) {
        // A fresh list each round. No hop script is set, so New cancels and only the record handed
        // in is checked.
        HopMaintenanceList hops(MaintenanceOf(state), prompts, editors);
        hops.Open();
        hops.SetFilter(filter);
        hops.New();
        HopRecord expected{};
        SetHopForm(expected, form);
        EXPECT_TRUE(HopRecordsEqual(editors.hopHandedIn, expected)) << "filter " << filter;
        // The hop list ends with -1, where the malt list ends with 0.
        EXPECT_EQ(hops.Leave(true).result, -1);  // the hop dialog ends with -1
    }
}

TEST_F(MaintenanceTest, NewLineGoesInAtTheSelectedLineUnsortedAndUnfilteredUntilTheNextRefill)
{
    WriteMalts();
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    // Filter 3 leaves the extracts, and the title says Extract.
    malts.SetFilter(3);
    EXPECT_EQ(malts.Title(), "Malt Database Maintenance - Extract");
    ASSERT_EQ(FirstFields(malts.Lines()), "Amber DME Light DME ");
    // Light DME.
    malts.SelectLine(1);
    editors.malt = Ok<MaltRecord>([](MaltRecord& m) {
        SetText(m.name, "Aromatic");  // a grain, which the filter hides
        SetText(m.origin, "BE");
        m.color = 20.0f;
    });
    const uint32_t fills = malts.FillCount();
    // New rebuilds the lines, so the fill count moves.
    malts.New();
    EXPECT_NE(malts.FillCount(), fills);
    // The new malt is a grain, which filter 3 would hide. It still sits at the selected line,
    // pushing Light DME down, until the lines are filled again.
    EXPECT_EQ(FirstFields(malts.Lines()), "Amber DME Aromatic Light DME ");
    EXPECT_EQ(malts.SelectedLine(), 1);
    EXPECT_EQ(malts.SelectedRecord(), 4);  // the slot after the last: the table is not sorted
    EXPECT_EQ(malts.RecordCount(), 5);
    EXPECT_EQ(TextOf(malts.Table()->slots[4].name), "Aromatic");

    // With no line selected (as after a refill) the new line is appended
    // and selected.
    malts.SetFilter(3);
    ASSERT_EQ(malts.SelectedLine(), -1);
    editors.malt = Ok<MaltRecord>([](MaltRecord& m) { SetText(m.name, "Biscuit"); });
    malts.New();
    // Appended after the last line.
    EXPECT_EQ(FirstFields(malts.Lines()), "Amber DME Light DME Biscuit ");
    EXPECT_EQ(malts.SelectedLine(), 2);
    EXPECT_EQ(malts.SelectedRecord(), 5);

    // Refilled: both new malts keep the grain type New gave them, so filter 3 hides them.
    malts.SetFilter(3);
    EXPECT_EQ(FirstFields(malts.Lines()), "Amber DME Light DME ");
    malts.SetFilter(1);
    // Lines follow slot order, so the two new malts come after the four that were in name order
    // since opening.
    EXPECT_EQ(FirstFields(malts.Lines()), "Amber DME Crystal 60 Light DME Pilsner Aromatic Biscuit ");

    // Cancel in the entry dialog adds nothing.
    editors.malt = nullptr;
    malts.New();
    EXPECT_EQ(malts.RecordCount(), 6);
}

TEST_F(MaintenanceTest, CloneAsksAndInsertsTheCopyBelowTheRecordItCopies)
{
    WriteMalts();
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    malts.SelectLine(1);  // Crystal 60
    // No to the clone question adds nothing.
    prompts.messageAnswers = {MessageAnswer::No};
    malts.Clone();
    EXPECT_EQ(malts.RecordCount(), 4);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(Asked(0),
              "Cloning may cause problems with inventory and/or selecting if either the Name, Origin, Color or "
              "Gravity is not changed to reflect a unique entry. You may change any of these items after the "
              "cloning process.\n\nDo you really want to clone this entry?");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);

    prompts.messageAnswers = {MessageAnswer::Yes};
    malts.Clone();
    // The copy goes in below the line it copies and is selected, while its record takes slot 4,
    // the first free slot.
    EXPECT_EQ(FirstFields(malts.Lines()), "Amber DME Crystal 60 Crystal 60 Light DME Pilsner ");
    EXPECT_EQ(malts.SelectedLine(), 2);
    EXPECT_EQ(malts.RecordCount(), 5);
    EXPECT_TRUE(MaltRecordsEqual(malts.Table()->slots[4], malts.Table()->slots[1]));
    EXPECT_EQ(editors.entryRuns, 0);  // no entry dialog

    // -1 clears the selection, and Clone then only tells there is nothing to clone.
    malts.SelectLine(-1);
    malts.Clone();
    EXPECT_EQ(LastAsked(), "There is no entry selected to clone!");
    EXPECT_EQ(malts.RecordCount(), 5);
}

// The clone and modified questions of the other databases, word for word.
TEST_F(MaintenanceTest, EachDatabaseAsksItsOwnCloneAndModifiedQuestions)
{
    // One record per file, so a clone makes two.
    WriteTable(Path(kHopDatabaseFileName), std::vector<HopRecord>{PickHop("Saaz", "CZ", 3.5f, kHopFormWhole, 0)});
    WriteTable(Path(kYeastDatabaseFileName), std::vector<YeastRecord>{PickYeast("Lab", "1056", "Ale", 0, 1)});
    WriteTable(Path(kWaterProfileDatabaseFileName), std::vector<WaterProfileRecord>{PickWater("Burton", 295, 725)});
    WriteTable(Path(kExtraDatabaseFileName), std::vector<ExtraRecord>{PickExtra("Irish Moss", kExtraTypeFining, 0)});
    struct Case {
        MaintenanceKind kind;
        std::string clone;
        std::string modified;
    };
    const std::vector<Case> cases = {
        {MaintenanceKind::Hop,
         "Cloning may cause problems with inventory if either the Name, Origin or Form is not changed to reflect a "
         "unique entry. Additionally, cloning may cause problems with selecting items if either the Name, Origin, "
         "Alpha or Form is not changed to reflect a unique entry. You may change any of these items after the "
         "cloning process.\n\nDo you really want to clone this entry?",
         "The hop database has been modified!\nDo you want to save the changes?"},
        {MaintenanceKind::Yeast,
         "Cloning may cause problems with inventory and/or selecting if either the Lab, Catalog #, Name, Type or "
         "Medium is not changed to reflect a unique entry. You may change any of these items after the cloning "
         "process.\n\nDo you really want to clone this entry?",
         "The yeast database has been modified!\nDo you want to save the changes?"},
        {MaintenanceKind::WaterProfile,
         "Cloning may cause problems when picking types if the Name is not changed to reflect a unique entry. You "
         "may change the name after the cloning process.\n\nDo you really want to clone this entry?",
         "The water profile database has been modified!\nDo you want to save the changes?"},
        {MaintenanceKind::Extra,
         "Cloning may cause problems with inventory and/or selecting if either the Name or Type of Ingredient is "
         "not changed to reflect a unique entry. You may change any of these items after the cloning "
         "process.\n\nDo you really want to clone this entry?",
         "The extra-ingredients database has been modified!\nDo you want to save the changes?"},
    };
    // The water list needs the table in state.
    LoadWaterProfileDatabase(state.waterProfiles, state.programFolder);
    for (const Case& c : cases) {
        prompts.messages.clear();
        std::unique_ptr<MaintenanceList> list = MakeMaintenanceList(c.kind, MaintenanceOf(state), prompts, editors);
        list->Open();
        // Yes to the clone question, then No to the modified question on leaving.
        prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::No};
        list->Clone();
        EXPECT_EQ(list->RecordCount(), 2);
        list->Leave(true);
        ASSERT_EQ(prompts.messages.size(), 2u);
        EXPECT_EQ(Asked(0), c.clone);
        EXPECT_EQ(Asked(1), c.modified);
    }
    // No has put the stored water profiles back.
    EXPECT_EQ(NamesOf(*state.waterProfiles.live), "Burton ");
}

// ---- Edit and Inventory ---------------------------------------------------------

TEST_F(MaintenanceTest, EditReplacesTheLineAndSelectsTheFirstLineThatReadsTheSameIgnoringCase)
{
    // Amber and Crystal differ only by name, so renaming Crystal gives two lines that read alike
    // ignoring case.
    WriteTable(Path(kMaltDatabaseFileName),
               std::vector<MaltRecord>{PickMalt("Amber", "US", kMaltTypeGrain, 1.035f, 20, 0),
                                       PickMalt("Crystal", "US", kMaltTypeGrain, 1.035f, 20, 0),
                                       PickMalt("Munich", "DE", kMaltTypeGrain, 1.037f, 9, 0)});
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    malts.SelectLine(1);
    editors.malt = Ok<MaltRecord>([](MaltRecord& m) { SetText(m.name, "AMBER"); });
    malts.Edit();
    // The edited line stays where it was; the lines are not sorted again.
    EXPECT_EQ(FirstFields(malts.Lines()), "Amber AMBER Munich ");
    EXPECT_EQ(malts.SelectedLine(), 0);
    EXPECT_EQ(malts.SelectedRecord(), 0);
    EXPECT_EQ(TextOf(malts.Table()->slots[1].name), "AMBER");

    // A line of its own stays selected; Cancel changes nothing.
    malts.SelectLine(2);
    // DoubleClickEdits answers true while a line is selected.
    EXPECT_TRUE(malts.DoubleClickEdits());
    editors.malt = Ok<MaltRecord>([](MaltRecord& m) { m.color = 12.0f; });
    malts.Edit();
    EXPECT_EQ(malts.SelectedLine(), 2);
    // The line is formatted again from the edited record and the live settings.
    EXPECT_EQ(malts.Lines()[2], FormatMaltListLine(malts.Table()->slots[2], state.liveSettings));
    editors.malt = nullptr;
    const std::vector<std::string> before = malts.Lines();
    malts.Edit();
    EXPECT_EQ(malts.Lines(), before);
    // Cancel keeps the colour from the OK before it.
    EXPECT_EQ(malts.Table()->slots[2].color, 12.0f);
    EXPECT_EQ(editors.entryRuns, 3);

    // Nothing selected: no dialog.
    malts.SelectLine(-1);
    // With no selection, neither Edit nor Inventory opens a dialog.
    malts.Edit();
    malts.Inventory();
    EXPECT_EQ(editors.entryRuns, 3);
    EXPECT_EQ(editors.stockRuns, 0);
    EXPECT_FALSE(malts.DoubleClickEdits());
}

TEST_F(MaintenanceTest, InventoryGoesThroughTheStockDialogAndOnlyWhereThereIsStock)
{
    WriteMalts();
    WriteTable(Path(kWaterProfileDatabaseFileName), std::vector<WaterProfileRecord>{PickWater("Burton", 295, 725)});
    LoadWaterProfileDatabase(state.waterProfiles, state.programFolder);
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    malts.SelectLine(0);  // Amber DME, none in stock
    const std::string before = malts.Lines()[0];
    editors.maltStock = Ok<MaltRecord>([](MaltRecord& m) { m.stock = 2.5f; });
    // Only the stock dialog runs, never the entry dialog.
    malts.Inventory();
    EXPECT_EQ(editors.stockRuns, 1);
    EXPECT_EQ(editors.entryRuns, 0);
    EXPECT_EQ(malts.Table()->slots[0].stock, 2.5f);
    // The line shows the stock, so it changes along with it.
    EXPECT_NE(malts.Lines()[0], before);
    EXPECT_EQ(malts.Lines()[0], FormatMaltListLine(malts.Table()->slots[0], state.liveSettings));

    // Water profiles keep no stock, so Inventory opens no dialog at all.
    WaterProfileMaintenanceList water(MaintenanceOf(state), prompts, editors);
    water.Open();
    water.Inventory();
    EXPECT_EQ(editors.stockRuns, 1);
    EXPECT_EQ(editors.entryRuns, 0);
}

// ---- Delete ----------------------------------------------------------------------

TEST_F(MaintenanceTest, DeleteShiftsTheRecordsClearsTheVacatedSlotAndSelectsTheLineAbove)
{
    struct Case {
        const char* what;
        int32_t line;
        std::string names;  // the table afterwards
        // The line selected after the delete.
        int32_t selected;
    };
    const std::vector<Case> cases = {
        {"first line", 0, "Crystal 60 Light DME Pilsner ", 0},
        {"middle line", 2, "Amber DME Crystal 60 Pilsner ", 1},
        {"last line", 3, "Amber DME Crystal 60 Light DME ", 2},
    };
    for (const Case& c : cases) {
        WriteMalts();
        MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
        malts.Open();
        malts.SelectLine(c.line);
        prompts.messages.clear();
        prompts.messageAnswers = {MessageAnswer::Yes};
        // The name is taken before the delete, for the question text.
        const std::string name(TextOf(malts.Table()->slots[static_cast<std::size_t>(malts.SelectedRecord())].name));
        malts.Delete();
        EXPECT_EQ(Asked(0), "Do you really want to delete the\n\n" + name + "\n\nentry?") << c.what;
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question) << c.what;
        EXPECT_EQ(NamesOf(*malts.Table()), c.names) << c.what;
        EXPECT_EQ(FirstFields(malts.Lines()), c.names) << c.what;
        // Four records shifted up leave slot 3 vacated and zeroed.
        EXPECT_TRUE(MaltRecordsEqual(malts.Table()->slots[3], MaltRecord{})) << c.what;
        EXPECT_EQ(malts.SelectedLine(), c.selected) << c.what;
        // The selected line's text up to its first tab is the name, which must match the selected
        // record's slot after the shift.
        const std::string& shown = malts.Lines()[static_cast<std::size_t>(c.selected)];
        EXPECT_EQ(TextOf(malts.Table()->slots[static_cast<std::size_t>(malts.SelectedRecord())].name),
                  shown.substr(0, shown.find('\t')))
            << c.what;
        // No on leaving drops the delete; each case writes the malts again anyway.
        prompts.messageAnswers = {MessageAnswer::No};
        malts.Leave(true);
    }
}

TEST_F(MaintenanceTest, DeletingTheOnlyRecordLeavesAnEmptyListAndDeleteThenDoesNothing)
{
    WriteTable(Path(kAhaStyleDatabaseFileName),
               std::vector<StyleRecord>{PickStyle(1, "a", "Light Lager", "Lite American Lager")});
    StyleMaintenanceList styles(MaintenanceOf(state), prompts, editors);
    styles.Open();
    prompts.messageAnswers = {MessageAnswer::No};
    styles.Delete();
    // A style's question names both its category and its subcategory, on two lines.
    EXPECT_EQ(Asked(0), "Do you really want to delete the\n\nLight Lager\nLite American Lager\n\nentry?");
    EXPECT_EQ(styles.RecordCount(), 1);

    prompts.messageAnswers = {MessageAnswer::Yes};
    styles.Delete();
    EXPECT_TRUE(styles.Lines().empty());
    EXPECT_EQ(styles.RecordCount(), 0);
    // Slot 0 is cleared, and nothing is selected.
    EXPECT_TRUE(StyleRecordsEqual(styles.Table()->slots[0], StyleRecord{}));
    EXPECT_EQ(styles.SelectedRecord(), -1);
    // With nothing selected there is no question, so the count stays at two.
    styles.Delete();  // no question
    EXPECT_EQ(prompts.messages.size(), 2u);
}

// ---- Save -------------------------------------------------------------------------

TEST_F(MaintenanceTest, SaveWritesStorageOrderAndKeepsTheShownOrderAndSelection)
{
    WriteMalts();
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    malts.ClickHeading(static_cast<uint8_t>(MaltColumn::Color));
    // Descending colours 60, 10, 3, 2 give Crystal 60, Amber DME, Light DME, Pilsner.
    malts.ClickHeading(static_cast<uint8_t>(MaltColumn::Color));  // descending
    malts.SelectLine(1);                                           // Amber DME
    prompts.messageAnswers = {MessageAnswer::Yes};
    malts.Delete();  // selects line 0
    malts.SelectLine(2);
    const uint8_t direction = malts.SortDirection(static_cast<uint8_t>(MaltColumn::Color));
    malts.Save();
    // The file is in name order, which here matches the descending colour order shown.
    EXPECT_EQ(NamesInFile<MaltRecord>(kMaltDatabaseFileName), "Crystal 60 Light DME Pilsner ");
    EXPECT_EQ(FirstFields(malts.Lines()), "Crystal 60 Light DME Pilsner ");
    EXPECT_EQ(NamesOf(*malts.Table()), "Crystal 60 Light DME Pilsner ");
    EXPECT_EQ(malts.SortDirection(static_cast<uint8_t>(MaltColumn::Color)), direction);
    // The selection is kept, and Pilsner's slot is 2 in the name-ordered table.
    EXPECT_EQ(malts.SelectedLine(), 2);
    EXPECT_EQ(malts.SelectedRecord(), 2);
    EXPECT_EQ(prompts.messages.size(), 1u);  // only the delete question
    malts.Leave(true);  // saved: no question
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(MaintenanceTest, FailedSaveIsReportedAndLeavingStillAsks)
{
    WriteMalts();
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    prompts.messageAnswers = {MessageAnswer::Yes};
    malts.Delete();
    // The file stays readable but can no longer be written.
    WriteProtect(kMaltDatabaseFileName);
    malts.Save();
    ASSERT_EQ(prompts.messages.size(), 2u);
    // Found within a longer message.
    EXPECT_NE(Asked(1).find("MALT.DAT could not be written, so the changes were not saved."), std::string::npos);
    EXPECT_EQ(prompts.messages[1].buttons, MessageButtons::Ok);

    // Yes fails again: said so, and the dialog stays open with the changes.
    prompts.messageAnswers = {MessageAnswer::Yes};
    // Yes to the modified question tries the save again, which fails again.
    const MaintenanceEnd end = malts.Leave(true);
    EXPECT_FALSE(end.ends);
    EXPECT_EQ(Asked(2), kMaltModified);
    EXPECT_NE(Asked(3).find("could not be written"), std::string::npos);
    EXPECT_FALSE(malts.Ended());
    EXPECT_EQ(malts.RecordCount(), 3);
    EXPECT_EQ(FirstFields(malts.Lines()), "Crystal 60 Light DME Pilsner ");

    // Once the file can be written, Yes saves and ends.
    WriteProtect(kMaltDatabaseFileName, false);
    prompts.messageAnswers = {MessageAnswer::Yes};
    EXPECT_TRUE(malts.Leave(true).ends);
    EXPECT_EQ(NamesInFile<MaltRecord>(kMaltDatabaseFileName), "Crystal 60 Light DME Pilsner ");
}

// A list read whole from its file, the file then made a folder while the
// program runs: Save writes nothing over it and says why as the load of
// such a file does (the file, the cause, nothing saved over it), never
// that changes were not saved when none were made. The list keeps what it
// holds; the folder stays as it was.
TEST_F(MaintenanceTest, ASaveOverAFileMadeAFolderSinceItWasReadNamesTheCause)
{
    const struct {
        MaintenanceKind kind;
        const char* file;
    } lists[] = {{MaintenanceKind::WaterProfile, kWaterProfileDatabaseFileName},
                 {MaintenanceKind::Malt, kMaltDatabaseFileName},
                 {MaintenanceKind::Hop, kHopDatabaseFileName},
                 {MaintenanceKind::Yeast, kYeastDatabaseFileName},
                 {MaintenanceKind::Extra, kExtraDatabaseFileName}};
    // Each script sets one stored field to 11, for the rounds with an edit.
    editors.malt = Ok<MaltRecord>([](MaltRecord& r) { r.stock = 11.0f; });
    editors.hop = Ok<HopRecord>([](HopRecord& r) { r.stock = 11.0f; });
    editors.yeast = Ok<YeastRecord>([](YeastRecord& r) { r.stock = 11.0f; });
    editors.water = Ok<WaterProfileRecord>([](WaterProfileRecord& r) { r.sulfate = 11.0f; });
    editors.extra = Ok<ExtraRecord>([](ExtraRecord& r) { r.stock = 11.0f; });
    for (const auto& list : lists) {
        for (const bool edited : {false, true}) {
            SCOPED_TRACE(std::string(list.file) + (edited ? ", a record edited" : ", nothing edited"));
            // All five files are removed and written again, so every round starts whole.
            for (const char* name : {kMaltDatabaseFileName, kHopDatabaseFileName, kYeastDatabaseFileName,
                                     kWaterProfileDatabaseFileName, kExtraDatabaseFileName})
                std::filesystem::remove_all(Path(name));
            WriteNamedDatabases(folder, state.waterProfiles);
            prompts.messages.clear();
            const std::unique_ptr<MaintenanceList> maintenance =
                MakeMaintenanceList(list.kind, MaintenanceOf(state), prompts, editors);
            maintenance->Open();
            // The streamed LastAsked names any unexpected message.
            ASSERT_TRUE(prompts.messages.empty()) << LastAsked();
            if (edited) {
                maintenance->SelectLine(0);
                maintenance->Edit();
            }
            const std::vector<std::string> shown = maintenance->Lines();
            // The list has already read the file; only now does a folder take its place.
            BlockFile(list.file);
            // A folder inside marks this folder, so a save that replaced it would be seen.
            std::filesystem::create_directory(Path(list.file) + "/kept");

            maintenance->Save();
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(Asked(0), std::string(list.file) +
                                    " cannot be read (a folder is in its place, or you may not read the file): "
                                    "nothing was saved over it.");
            EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
            // The list keeps its lines.
            EXPECT_EQ(maintenance->Lines(), shown);
            EXPECT_TRUE(std::filesystem::is_directory(Path(list.file) + "/kept"));
            // The folder still holds exactly one entry, kept.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path(list.file)),
                                    std::filesystem::directory_iterator()),
                      1);
            // Rounds with an edit are asked the modified question, and No drops the edit. Rounds
            // without one ask nothing, and the answer is cleared before the next round.
            prompts.messageAnswers = {MessageAnswer::No};  // the edit dropped on leaving
            EXPECT_TRUE(maintenance->Leave(true).ends);
            prompts.messageAnswers.clear();
        }
    }
}

// A database saved and then changed again in the same visit is saved again
// over its own first save, by Save or by Yes on leaving: the window holds the
// version its save wrote, not the one it opened. Nothing but the questions
// is asked (a refusal would say the file changed since it was read).
TEST_F(MaintenanceTest, EveryListSavesASecondTimeInOneVisitOverItsOwnFirstSave)
{
    struct Database {
        MaintenanceKind kind;
        const char* file;
    };
    const Database databases[] = {{MaintenanceKind::Malt, kMaltDatabaseFileName},
                                  {MaintenanceKind::Hop, kHopDatabaseFileName},
                                  {MaintenanceKind::Yeast, kYeastDatabaseFileName},
                                  {MaintenanceKind::WaterProfile, kWaterProfileDatabaseFileName},
                                  {MaintenanceKind::Extra, kExtraDatabaseFileName},
                                  {MaintenanceKind::Style, kAhaStyleDatabaseFileName}};
    // Each Edit puts this figure into the record.
    float mark = 0.0f;
    // mark is captured by reference, so each Edit writes whatever mark holds at that moment: 11
    // the first time, 22 the second.
    editors.malt = Ok<MaltRecord>([&](MaltRecord& r) { r.stock = mark; });
    editors.hop = Ok<HopRecord>([&](HopRecord& r) { r.stock = mark; });
    editors.yeast = Ok<YeastRecord>([&](YeastRecord& r) { r.stock = mark; });
    editors.water = Ok<WaterProfileRecord>([&](WaterProfileRecord& r) { r.sulfate = mark; });
    editors.extra = Ok<ExtraRecord>([&](ExtraRecord& r) { r.stock = mark; });
    editors.style = Ok<StyleRecord>([&](StyleRecord& r) { r.ibuMax = mark; });
    for (const Database& database : databases) {
        for (const bool secondOnLeaving : {false, true}) {
            SCOPED_TRACE(std::string(database.file) + (secondOnLeaving ? ", then Yes on leaving" : ", then Save"));
            // Every round starts from freshly written files.
            WriteNamedDatabases(folder, state.waterProfiles);
            prompts.messages.clear();
            const bool style = database.kind == MaintenanceKind::Style;
            const std::unique_ptr<MaintenanceList> list = MakeMaintenanceList(database.kind, MaintenanceOf(state),
                                                                              prompts, editors);
            list->Open();
            list->SelectLine(0);
            mark = 11.0f;
            list->Edit();
            // Only the style list asks at Save; for the others this answer is never taken before
            // it is replaced.
            prompts.messageAnswers = {MessageAnswer::Yes};  // the style set's question
            list->Save();
            // The bytes of the first save, which the second save must change.
            const auto first = FileBytes(database.file);
            list->SelectLine(0);
            mark = 22.0f;
            list->Edit();
            const std::vector<std::string> shown = list->Lines();
            prompts.messageAnswers = {MessageAnswer::Yes};
            if (secondOnLeaving)
                EXPECT_TRUE(list->Leave(true).ends);
            else
                list->Save();
            EXPECT_NE(FileBytes(database.file), first);
            // Each message is a Yes/No question, so none was a refusal or a failure, which come
            // with an OK button.
            for (const auto& message : prompts.messages)
                EXPECT_EQ(message.buttons, MessageButtons::YesNo) << message.text;
            // The style set's question at each save, or the modified question on leaving.
            EXPECT_EQ(prompts.messages.size(), style ? 2u : secondOnLeaving ? 1u : 0u);
            // The file holds what the list showed.
            const std::unique_ptr<MaintenanceList> fresh = MakeMaintenanceList(database.kind, MaintenanceOf(state),
                                                                               prompts, editors);
            // A new list read from the file shows the same lines the changed list showed.
            fresh->Open();
            EXPECT_EQ(fresh->Lines(), shown);
            fresh->Leave(true);
        }
    }
}

// ---- Styles ----------------------------------------------------------------------

class StyleMaintenanceTest : public MaintenanceTest {
protected:
    StyleMaintenanceTest()
    {
        // Each set has its own file, with two styles written out of number order.
        WriteTable(Path(kAhaStyleDatabaseFileName),
                   std::vector<StyleRecord>{PickStyle(3, "a", "European Pale Lager", "Munich Helles"),
                                            PickStyle(1, "a", "Light Lager", "Lite American Lager")});
        WriteTable(Path(kBjcpStyleDatabaseFileName),
                   std::vector<StyleRecord>{PickStyle(13, "a", "Stout", "Dry Stout"),
                                            PickStyle(10, "a", "American Ale", "American Pale Ale")});
    }
};

TEST_F(StyleMaintenanceTest, SaveWithNothingChangedSaysSoAndOtherwiseAsksBySet)
{
    // The live setting picks BJCP for the list.
    state.liveSettings.styleSetIsBjcp = 1;
    const auto fileBefore = FileBytes(kBjcpStyleDatabaseFileName);
    StyleMaintenanceList styles(MaintenanceOf(state), prompts, editors);
    styles.Open();
    EXPECT_EQ(styles.Title(), "Style Database Maintenance - BJCP Styles");
    styles.ClickHeading(static_cast<uint8_t>(StyleColumn::Name));  // re-sorting is no change
    // Save with nothing changed tells so.
    styles.Save();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(Asked(0), "No changes have been made in the Styles Database!");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(FirstFields(styles.Lines()), "10-a 13-a ");  // by name again

    editors.style = Ok<StyleRecord>([](StyleRecord& s) { s.ibuMax = 50.0f; });
    styles.SelectLine(0);
    styles.Edit();
    // No to the BJCP question leaves the file as it was.
    prompts.messageAnswers = {MessageAnswer::No};
    styles.Save();
    EXPECT_EQ(Asked(1),
              "You have made changes to the Style Guidelines Database!\nThese guidelines adhere to BJCP guidelines "
              "and changing them may affect validity.\nAre you sure you want to save the changes?");
    EXPECT_EQ(FileBytes(kBjcpStyleDatabaseFileName), fileBefore);
    prompts.messageAnswers = {MessageAnswer::Yes};
    styles.Save();
    EXPECT_NE(FileBytes(kBjcpStyleDatabaseFileName), fileBefore);
    // After the Yes save, leaving asks nothing: three messages in all.
    styles.Leave(true);  // saved: no question
    EXPECT_EQ(prompts.messages.size(), 3u);

    // With the live setting back on AHA, the next list opens the AHA file.
    state.liveSettings.styleSetIsBjcp = 0;
    StyleMaintenanceList aha(MaintenanceOf(state), prompts, editors);
    aha.Open();
    aha.Edit();
    prompts.messageAnswers = {MessageAnswer::No};
    aha.Save();
    EXPECT_EQ(LastAsked(),
              "You have made changes to the Style Guidelines Database!\nThese guidelines adhere to the pre-2000 AHA "
              "guidelines and changing them may affect validity.\nAre you sure you want to save the changes?");
}

TEST_F(StyleMaintenanceTest, SwitchingFromBjcpWithChangesAsksAndNoDropsThemAndShowsAha)
{
    state.liveSettings.styleSetIsBjcp = 1;
    // The settings block also says BJCP, to show that switching changes only the live setting.
    state.settingsBlock.styleSetIsBjcp = 1;
    const auto bjcpBefore = FileBytes(kBjcpStyleDatabaseFileName);
    StyleMaintenanceList styles(MaintenanceOf(state), prompts, editors);
    styles.Open();
    EXPECT_EQ(StyleMaintenanceNumberHeading(styles.Set()), "BJCP\n#");
    styles.ClickHeading(static_cast<uint8_t>(StyleColumn::Number));  // descending numbers
    EXPECT_EQ(FirstFields(styles.Lines()), "13-a 10-a ");
    styles.SelectLine(0);
    // Deletes 13-a.
    prompts.messageAnswers = {MessageAnswer::Yes};
    styles.Delete();

    // No to the question asked before switching drops the delete.
    prompts.messageAnswers = {MessageAnswer::No};
    // SwitchSet answers true when the set shown changes.
    EXPECT_TRUE(styles.SwitchSet(StyleSet::Aha));
    EXPECT_EQ(LastAsked(),
              "You have made changes to the Style Guidlines Database!\nThese guidlines adhere to BJCP guidlines and "
              "changing them may affect validity.\nAre you sure you want to save the changes?");
    EXPECT_EQ(FileBytes(kBjcpStyleDatabaseFileName), bjcpBefore);
    EXPECT_EQ(state.liveSettings.styleSetIsBjcp, 0);
    EXPECT_EQ(state.settingsBlock.styleSetIsBjcp, 1);  // only the live setting
    EXPECT_EQ(styles.Set(), StyleSet::Aha);
    EXPECT_EQ(styles.Title(), "Style Database Maintenance - AHA Styles");
    // Numbers 03 and 01, still descending.
    EXPECT_EQ(FirstFields(styles.Lines()), "03-a 01-a ");  // the same column and direction
    EXPECT_EQ(styles.SelectedLine(), -1);  // the other set's lines: none was chosen
    EXPECT_EQ(styles.RecordCount(), 2);
    // Nothing of the BJCP table is left in the slots past the count.
    EXPECT_TRUE(StyleRecordsEqual(styles.Table()->slots[2], StyleRecord{}));
    styles.Leave(true);  // the fresh AHA table is unchanged
    // Two messages: the delete question and the switching question.
    EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(StyleMaintenanceTest, SwitchingWithYesSavesTheSetShownFirst)
{
    // With the live setting at its default, the list opens on AHA, as the question below shows.
    StyleMaintenanceList styles(MaintenanceOf(state), prompts, editors);
    styles.Open();
    prompts.messageAnswers = {MessageAnswer::Yes};
    styles.Delete();
    prompts.messageAnswers = {MessageAnswer::Yes};
    // Yes saves the AHA set before the BJCP set is shown.
    styles.SwitchSet(StyleSet::Bjcp);
    EXPECT_NE(LastAsked().find("adhere to AHA guidlines"), std::string::npos);
    EXPECT_EQ(NamesInFile<StyleRecord>(kAhaStyleDatabaseFileName), "Munich Helles ");
    // The BJCP table is now loaded.
    EXPECT_EQ(NamesOf(*styles.Table()), "American Pale Ale Dry Stout ");
    EXPECT_EQ(state.liveSettings.styleSetIsBjcp, 1);

    // A failed save keeps the set and its changes.
    WriteProtect(kBjcpStyleDatabaseFileName);
    prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    styles.SelectLine(0);
    styles.Delete();
    // The save fails, so the switch answers false.
    EXPECT_FALSE(styles.SwitchSet(StyleSet::Aha));
    EXPECT_NE(LastAsked().find("STYLES.BJCP could not be written"), std::string::npos);
    EXPECT_EQ(state.liveSettings.styleSetIsBjcp, 1);
    EXPECT_EQ(styles.RecordCount(), 1);
}

// ---- Water profiles ----------------------------------------------------------------

class WaterMaintenanceTest : public MaintenanceTest {
protected:
    WaterMaintenanceTest()
    {
        // The second figure is calcium; Dublin's 118 is checked in a later test.
        WriteTable(Path(kWaterProfileDatabaseFileName),
                   std::vector<WaterProfileRecord>{PickWater("Burton", 295, 725), PickWater("Dublin", 118, 54),
                                                   PickWater("Pilsen", 7, 5)});
        // Loaded into state as at program start; the water list works on this table.
        LoadWaterProfileDatabase(state.waterProfiles, state.programFolder);
    }
};

TEST_F(WaterMaintenanceTest, SulfateSortStaysAfterSaveAndReopening)
{
    {
        WaterProfileMaintenanceList water(MaintenanceOf(state), prompts, editors);
        water.Open();
        EXPECT_EQ(water.Title(), "Water Profiles Database Maintenance");
        // Ascending sulfate: Pilsen, Dublin, Burton.
        water.ClickHeading(static_cast<uint8_t>(WaterProfileColumn::Sulfate));
        EXPECT_EQ(FirstFields(water.Lines()), "Pilsen Dublin Burton ");
        editors.water = Ok<WaterProfileRecord>([](WaterProfileRecord& w) { w.sulfate = 1.0f; });
        water.SelectLine(2);  // Burton
        // Burton's sulfate becomes 1, the lowest of the three.
        water.Edit();
        water.Save();
        // The file is in name order.
        EXPECT_EQ(NamesInFile<WaterProfileRecord>(kWaterProfileDatabaseFileName), "Burton Dublin Pilsen ");
        // The lines keep the sulfate sort, with Burton now first.
        EXPECT_EQ(FirstFields(water.Lines()), "Burton Pilsen Dublin ");
        water.Leave(true);
    }
    // The save and the leaving asked nothing.
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(FileBytes(kWaterProfileSortStateFileName), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 4}));
    ASSERT_NE(state.waterProfiles.live, nullptr);  // stays loaded
    // The table in state holds what was saved.
    EXPECT_EQ(NamesOf(*state.waterProfiles.live), "Burton Dublin Pilsen ");

    WaterProfileMaintenanceList water(MaintenanceOf(state), prompts, editors);
    water.Open();
    EXPECT_EQ(FirstFields(water.Lines()), "Burton Pilsen Dublin ");
}

TEST_F(WaterMaintenanceTest, NoOnLeavingBringsBackTheProfilesAsStored)
{
    {
        WaterProfileMaintenanceList water(MaintenanceOf(state), prompts, editors);
        water.Open();
        prompts.messageAnswers = {MessageAnswer::Yes};
        water.Delete();
        editors.water = Ok<WaterProfileRecord>([](WaterProfileRecord& w) { w.calcium = 1.0f; });
        water.Edit();
        // The visit works directly on the table held in state.
        EXPECT_EQ(NamesOf(*state.waterProfiles.live), "Dublin Pilsen ");
        prompts.messageAnswers = {MessageAnswer::No};
        // No puts the stored profiles back into state.
        water.Leave(false);
    }
    ASSERT_NE(state.waterProfiles.live, nullptr);
    EXPECT_EQ(NamesOf(*state.waterProfiles.live), "Burton Dublin Pilsen ");
    // Dublin's calcium is 118 again.
    EXPECT_EQ(state.waterProfiles.live->slots[1].calcium, 118.0f);
}

// The water profiles stay loaded for the run, but a list whose file could
// not be read at start holds nothing of it: once the brewer puts the file
// back, as the refusal of its save advises, opening the water window (or
// the water pick) again lists it, with nothing told again.
TEST_F(MaintenanceTest, WaterProfilesThatCouldNotBeReadAreReadAgainAtTheNextOpening)
{
    const std::string water = Path(kWaterProfileDatabaseFileName);
    for (const bool pick : {false, true}) {
        SCOPED_TRACE(pick ? "the water pick" : "the water window");
        // A fresh program state, so nothing told in an earlier round counts as told.
        ProgramState run;
        run.programFolder = state.programFolder;
        prompts.messages.clear();
        std::filesystem::remove_all(water);
        // A folder in WATER.DAT's place.
        std::filesystem::create_directory(water);
        // As the program starts.
        AllocateWaterProfileDatabase(run.waterProfiles);
        // As at start: the table is allocated and loaded, and its problem is reported once.
        ReportDatabaseLoad(LoadWaterProfileDatabase(run.waterProfiles, run.programFolder),
                           run.databaseProblemsReported, prompts);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.starts_with("WATER.DAT cannot be read")) << prompts.messages[0].text;
        {
            WaterProfileMaintenanceList list(MaintenanceOf(run), prompts, editors);
            list.Open();
            // The list holds nothing of the unreadable file.
            EXPECT_TRUE(list.Lines().empty());
            list.Leave(true);
        }
        // The folder is replaced by a whole file with two profiles.
        std::filesystem::remove(water);
        WriteTable(water, std::vector<WaterProfileRecord>{PickWater("Burton", 295, 725), PickWater("Dublin", 118, 54)});
        std::vector<std::string> lines;
        if (pick) {
            WaterProfilePickList list(PicksOf(run), prompts);
            list.Open();
            lines = list.Lines();
        } else {
            WaterProfileMaintenanceList list(MaintenanceOf(run), prompts, editors);
            list.Open();
            lines = list.Lines();
            list.Leave(true);
        }
        EXPECT_EQ(FirstFields(lines), "Burton Dublin ");
        // Still only the start-up message: reading the file again tells nothing.
        EXPECT_EQ(prompts.messages.size(), 1u) << LastAsked();
        // Read well now: a save goes through.
        WaterProfileMaintenanceList list(MaintenanceOf(run), prompts, editors);
        list.Open();
        // Saves with no message, since the list was read whole.
        list.Save();
        EXPECT_EQ(prompts.messages.size(), 1u) << LastAsked();
        EXPECT_EQ(NamesInFile<WaterProfileRecord>(kWaterProfileDatabaseFileName), "Burton Dublin ");
        list.Leave(true);
        // Frees the table allocated for this round.
        FreeWaterProfileDatabase(run.waterProfiles);
    }
}

// ---- Import and Print ----------------------------------------------------------------

class MaltImportTest : public MaintenanceTest {
protected:
    // An exchange file of one new malt, chosen in the file dialog.
    void OfferExchangeFile()
    {
        std::vector<uint8_t> bytes;
        ByteWriter out(bytes);
        // The exchange file holds just the one encoded record.
        EncodeMaltRecord(PickMalt("Biscuit", "BE", kMaltTypeGrain, 1.035f, 25, 0), out);
        ASSERT_TRUE(WriteFileSafely(Path(kMaltExchangeFileName), bytes));
        // Queued as the file dialog's answer, so Import reads this file.
        prompts.pathAnswers.push_back(Path(kMaltExchangeFileName));
    }
};

TEST_F(MaltImportTest, ImportThatChangedTheDatabaseStartsTheListOver)
{
    WriteMalts();
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    malts.ClickHeading(static_cast<uint8_t>(MaltColumn::Color));
    malts.SetFilter(3);
    malts.SelectLine(1);
    OfferExchangeFile();
    malts.Import();
    EXPECT_EQ(LastAsked(), "Data Successfully Imported!");
    // Saved to the file, appended after the four.
    EXPECT_EQ(NamesInFile<MaltRecord>(kMaltDatabaseFileName), "Amber DME Crystal 60 Light DME Pilsner Biscuit ");
    // As at opening: every record, sorted as when the dialog last ended
    // (by name: no sort-state file yet), and the line selected before.
    EXPECT_EQ(malts.Filter(), kPickFilterAll);
    EXPECT_EQ(FirstFields(malts.Lines()), "Amber DME Biscuit Crystal 60 Light DME Pilsner ");
    EXPECT_EQ(malts.SelectedLine(), 1);
    EXPECT_EQ(TextOf(malts.Table()->slots[static_cast<std::size_t>(malts.SelectedRecord())].name), "Biscuit");
    // The imported malt was read back from the file: its yields follow its
    // potential, and the snapshot holds it.
    EXPECT_GT(malts.Table()->slots[static_cast<std::size_t>(malts.SelectedRecord())].fineGrindYield, 0.0f);
    // Nothing is left to ask, so leaving adds no message.
    const std::size_t messages = prompts.messages.size();
    malts.Leave(true);
    EXPECT_EQ(prompts.messages.size(), messages);
}

TEST_F(MaltImportTest, ImportWhoseSaveFailedKeepsTheRecordsForTheQuestionOnLeaving)
{
    WriteMalts();
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    // The list has read the file; now a folder takes its place.
    BlockFile(kMaltDatabaseFileName);
    OfferExchangeFile();
    malts.Import();
    // The list was read whole before the folder came: only the folder is in
    // the way.
    EXPECT_EQ(LastAsked(), "The imported data could not be saved: MALT.DAT cannot be read (a folder is in its "
                           "place, or you may not read the file): nothing was saved over it.");
    // Five records are kept for the question on leaving.
    EXPECT_EQ(malts.RecordCount(), 5);
    EXPECT_EQ(FirstFields(malts.Lines()), "Amber DME Biscuit Crystal 60 Light DME Pilsner ");
    prompts.messageAnswers = {MessageAnswer::No};
    malts.Leave(true);
    // No drops the changes by reading the file again, and the folder in its
    // place is told.
    ASSERT_GE(prompts.messages.size(), 2u);
    // The modified question is second to last, before the message about the folder that the new
    // read tells.
    EXPECT_EQ(prompts.messages[prompts.messages.size() - 2].text, kMaltModified);
    EXPECT_TRUE(LastAsked().starts_with("MALT.DAT cannot be read")) << LastAsked();
}

// The malt database could not be read when the list opened: an import into
// that list, which holds nothing of the file, is not saved over it, and
// says so instead of that the data was imported.
TEST_F(MaltImportTest, ImportIntoAListWhoseFileCouldNotBeReadIsNeverSavedOverIt)
{
    // The exchange file is written once, before the rounds; each round replaces only MALT.DAT.
    OfferExchangeFile();
    ForEachUnreadable(kMaltDatabaseFileName, [&] { WriteMalts(); }, [&] {
        MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
        malts.Open();
        // Step 1: an empty list and exactly one message naming the file.
        if (malts.RecordCount() != 0 || !ToldNow(1, "MALT.DAT cannot be read"))
            ChildFailed(1, "opened: an empty list, the file told");
        malts.Import();
        if (!ToldNow(2, "The imported data could not be saved: MALT.DAT cannot be read"))
            ChildFailed(2, "the import told it could not be saved, never that the data was imported");
        // The imported malt stays in the list, unsaved.
        if (malts.RecordCount() != 1)
            ChildFailed(3, "the imported malt kept in the list, unsaved");
    });
}

// A database file that is there but cannot be read opens as an empty list:
// the brewer is told, once in the run and naming the file, and neither
// Save with nothing edited nor the leaving's Yes after an edit writes that
// list over it: refused with words, the file as it was.
TEST_F(MaintenanceTest, ADatabaseThatCannotBeReadIsToldOnceAndNeverSavedOver)
{
    // Written anew at the start of each round.
    const auto writeHops = [&] {
        WriteTable(Path(kHopDatabaseFileName),
                   std::vector<HopRecord>{PickHop("Cascade", "US", 5.5f, kHopFormPellet, 4),
                                          PickHop("Fuggle", "UK", 4.5f, kHopFormWhole, 2)});
    };
    ForEachUnreadable(kHopDatabaseFileName, writeHops, [&] {
        HopMaintenanceList hops(MaintenanceOf(state), prompts, editors);
        hops.Open();
        if (hops.RecordCount() != 0 || !ToldNow(1, "HOPS.DAT cannot be read"))
            ChildFailed(1, "opened: an empty list, told once");
        // Save with nothing edited is refused with a second message.
        hops.Save();
        if (!ToldNow(2, "HOPS.DAT cannot be read, so this list"))
            ChildFailed(2, "Save with nothing edited refused with words");
        editors.hop = Ok<HopRecord>([](HopRecord& r) { SetText(r.name, "Saaz"); });
        // Adds Saaz through the OK script. Leaving then asks the modified question as message 3,
        // and Yes gets a refusal as message 4.
        hops.New();
        prompts.messageAnswers = {MessageAnswer::Yes};
        if (hops.Leave(true).ends || !ToldNow(4, "HOPS.DAT cannot be read, so this list") || hops.RecordCount() != 1)
            ChildFailed(3, "the leaving's Yes refused, the dialog open with the new hop");
        prompts.messageAnswers = {MessageAnswer::No};
        // Leave(false) with No ends the visit.
        if (!hops.Leave(false).ends)
            ChildFailed(4, "the leaving's No ends the dialog");
        // Told once in the run: a second window says nothing more.
        const std::size_t told = prompts.messages.size();
        HopMaintenanceList again(MaintenanceOf(state), prompts, editors);
        // Opening again adds no message.
        again.Open();
        if (prompts.messages.size() != told)
            ChildFailed(5, "opened again: not told again");
    });
}

// A database file kept elsewhere behind a symbolic link.
class LinkedDatabaseTest : public MaintenanceTest {
protected:
    // The file `name` a link to a database of `record` in another folder:
    // the list opens on it and a stock changed there is saved through the
    // link, with nothing told.
    template <typename List, typename Record>
    void SaveStockThroughLink(const char* name, const Record& record, EditScript<Record>& stockDialog)
    {
        // The trace names the file in any failure; messages are cleared because each database
        // should add none.
        SCOPED_TRACE(name);
        prompts.messages.clear();  // each database's own
        // The linked file lives in a temporary folder apart from the program folder.
        const TempFolder elsewhere;
        const std::string target = elsewhere.File(name);
        WriteTable(target, std::vector<Record>{record});
        // The program folder holds only the link, under the database name.
        std::filesystem::create_symlink(target, Path(name));
        List list(MaintenanceOf(state), prompts, editors);
        list.Open();
        EXPECT_EQ(list.RecordCount(), 1);
        EXPECT_TRUE(prompts.messages.empty()) << LastAsked();
        // stockDialog is the editors member for this record kind, passed by reference, so this
        // sets the dialog that Inventory opens.
        stockDialog = Ok<Record>([](Record& r) { r.stock = 7.5f; });
        list.Inventory();
        list.Save();
        EXPECT_TRUE(prompts.messages.empty()) << LastAsked();
        // Still a link after the save: the save went through it to the target.
        EXPECT_TRUE(std::filesystem::is_symlink(Path(name)));
        const auto saved = std::make_unique<DatabaseTable<Record>>();
        // Read straight from the target.
        ReadDatabaseFile(target, *saved);
        EXPECT_EQ(saved->count, 1);
        EXPECT_EQ(saved->slots[0].stock, 7.5f);
    }
};

TEST_F(LinkedDatabaseTest, EachStockedDatabaseSavesThroughItsLink)
{
    // Each call uses its own file name, so the four links sit side by side in the program folder.
    SaveStockThroughLink<MaltMaintenanceList>(
        kMaltDatabaseFileName, PickMalt("Pilsner", "DE", kMaltTypeGrain, 1.037f, 2, 10), editors.maltStock);
    SaveStockThroughLink<HopMaintenanceList>(kHopDatabaseFileName, PickHop("Cascade", "US", 5.5f, kHopFormPellet, 4),
                                             editors.hopStock);
    SaveStockThroughLink<YeastMaintenanceList>(
        kYeastDatabaseFileName, PickYeast("Wyeast", "1968", "London ESB Ale", kYeastTypeAle, 0), editors.yeastStock);
    SaveStockThroughLink<ExtraMaintenanceList>(kExtraDatabaseFileName, PickExtra("Irish Moss", kExtraTypeFining, 0),
                                               editors.extraStock);
}

TEST_F(MaintenanceTest, PrintListsTheTableWithThePresentFilters)
{
    WriteMalts();
    MaltMaintenanceList malts(MaintenanceOf(state), prompts, editors);
    malts.Open();
    // Filter 2 keeps the grains, Crystal 60 and Pilsner, and the title names Grain.
    malts.SetFilter(2);
    malts.SelectLine(1);
    RecordingPrinterChooser printers;
    // RecordingPrinterChooser keeps the printed pages; their texts are joined with "|" so they can
    // be searched.
    malts.Print(printers);
    std::string printed;
    for (const RecordedPage& page : printers.Pages()) {
        for (const std::string& text : page.Texts())
            printed += text + "|";
    }
    EXPECT_NE(printed.find("Kettrel Malt List - Grain"), std::string::npos);
    EXPECT_NE(printed.find("Pilsner"), std::string::npos);
    // Amber DME is an extract, so the filter left it out of the print.
    EXPECT_EQ(printed.find("Amber DME"), std::string::npos);
    // Printing leaves the selection on Pilsner.
    EXPECT_EQ(malts.SelectedLine(), 1);
    EXPECT_EQ(TextOf(malts.Table()->slots[static_cast<std::size_t>(malts.SelectedRecord())].name), "Pilsner");
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
