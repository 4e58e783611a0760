#include "session/session_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <limits>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "base/file_names.h"
#include "databases/database_list_fixture.h"
#include "databases/database_tables.h"
#include "databases/exchange_files.h"
#include "databases/maintenance_logic.h"
#include "mash/mash_test_support.h"
#include "support/file_marks.h"
#include "model/current_recipe.h"
#include "model/current_session.h"
#include "model/document_files.h"
#include "model/settings.h"
#include "recipe/recipe_snapshot.h"
#include "session/session_figures.h"
#include "session/session_window.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/fake_clock.h"
#include "support/form_driver.h"
#include "support/quiet_session_ports.h"
#include "support/recipe_builders.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::MakeExtra;
using testing::MakeGrain;
using testing::MakeHop;
using testing::ScriptedPrompts;
using testing::TempFolder;

constexpr const char* kWaitQuestion =
    "Some ingredients were not found or there is not enough in stock to complete the session.\n\n"
    "Do you want to wait until you have a chance to update inventories before finalizing this brewing session?";

// A program state with a new session brewed on 5 March 2005, on the heap
// (the state holds whole documents); its program folder a scratch folder.
class SessionCommand : public ::testing::Test {
protected:
    SessionCommand() : state(std::make_unique<ProgramState>())
    {
        state->programFolder = folder.Path() + "/";
        DefaultSystemSettings(state->settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(*state), true);
        NewSession(state->recipe, state->recipeSnapshot, state->session, state->sessionSnapshot,
                   state->settingsBlock, state->liveSettings);
        SetText(state->recipe.name, "Pale Ale");
        state->session.brewDay = 5;
        state->session.brewMonth = 3;
        state->session.brewYear = 2005;
    }

    bool SessionChanged() const { return !SessionUnchanged(state->session, state->sessionSnapshot); }

    TempFolder folder;
    std::unique_ptr<ProgramState> state;
    ScriptedPrompts prompts;
    // The session its mash is recalculated for.
    testing::CountingSessionOwner mashOwner;
};

// ---- Saving ----------------------------------------------------------------------

TEST_F(SessionCommand, AFirstSaveProposesTheDateAndTheRecipeNameInTheSetOrder)
{
    const struct {
        uint8_t dateFormat;
        uint8_t nameBeforeDate;
        const char* recipeName;
        const char* proposed;
    } cases[] = {
        {0, 0, "Pale Ale", "03-05-2005_Pale Ale"},
        {0, 1, "Pale Ale", "Pale Ale_03-05-2005"},
        {1, 0, "Pale Ale", "2005-03-05_Pale Ale"},
        {2, 0, "Pale Ale", "05-Mar-2005_Pale Ale"},
        {2, 1, "Pale Ale", "Pale Ale_05-Mar-2005"},
        {0, 0, "", "03-05-2005"},
        {0, 1, "", "03-05-2005"},
        {3, 0, "Pale Ale", "_Pale Ale"},  // a date format outside the list gives no date
    };
    for (const auto& c : cases) {
        state->settingsBlock.dateFormat = c.dateFormat;
        state->settingsBlock.nameBeforeDate = c.nameBeforeDate;
        SetText(state->recipe.name, c.recipeName);
        prompts.fileRequests.clear();
        prompts.pathAnswers = {std::nullopt};
        EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state),
                  prompts, false, mashOwner), SessionSaveResult::Cancelled);
        ASSERT_EQ(prompts.fileRequests.size(), 1u);
        EXPECT_EQ(prompts.fileRequests[0].suggestedName, c.proposed) << c.proposed;
        EXPECT_EQ(prompts.fileRequests[0].extension, "brw");
        // A cancelled first save takes the proposed name back.
        EXPECT_EQ(state->session.filePath, "");
    }
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SessionCommand, ARecipeNameThatCannotBePartOfAFileNameStopsTheFirstSave)
{
    for (const char* name : {"Pale/Ale", "Pale\\Ale", "Pale:Ale", "Pale|Ale", "Pale*Ale"}) {
        SetText(state->recipe.name, name);
        prompts.messages.clear();
        EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, true, mashOwner),
                  SessionSaveResult::BadRecipeName)
            << name;
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text,
                  "The Recipe Name within the Brewing Session contains invalid characters used to build the "
                  "filename!\nInvalid characters include  \\   /   :   |   *\n\nRecipe names must not contain "
                  "these characters.\nPlease delete them (from the Edit Ingredients dialog) before saving the "
                  "brewing session.");
        EXPECT_EQ(prompts.messages[0].caption, "Kettrel Warning");
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(state->session.filePath, "");
    }
    EXPECT_TRUE(prompts.fileRequests.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(FileNames, BadCharactersAreTheFiveThatCannotStandInAFileName)
{
    EXPECT_FALSE(HasBadFileNameChars(""));
    EXPECT_FALSE(HasBadFileNameChars("Pale Ale #3 (2005) <best>. \"Yes\""));
    for (const char* bad : {":", "\\", "/", "|", "*", "x*", "*x"})
        EXPECT_TRUE(HasBadFileNameChars(bad)) << bad;
}

TEST_F(SessionCommand, SavingWritesTheFileAndTakesTheSnapshots)
{
    state->session.measuredOg = 1.052f;
    ASSERT_TRUE(SessionChanged());
    const std::string path = folder.File("pale.brw");
    prompts.pathAnswers = {path};
    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, false, mashOwner), SessionSaveResult::Saved);
    EXPECT_EQ(state->session.filePath, path);
    EXPECT_FALSE(SessionChanged());
    EXPECT_TRUE(RecipeUnchanged(state->recipe, state->recipeSnapshot, state->liveSettings));
    EXPECT_EQ(ReadWholeFile(path)->size(), kSessionFileBaseSize);

    // Save of a session with a file writes without asking.
    state->session.measuredFg = 1.011f;
    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, false, mashOwner), SessionSaveResult::Saved);
    EXPECT_FALSE(SessionChanged());
    CurrentRecipe recipe;
    CurrentSession session;
    ASSERT_EQ(ReadSessionFile(path, recipe, session, state->settingsBlock), DocumentRead::Read);
    EXPECT_EQ(session.measuredFg, 1.011f);
    EXPECT_EQ(TextOf(recipe.name), "Pale Ale");

    // Save As always asks; cancelling it keeps the file.
    prompts.pathAnswers = {std::nullopt};
    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state),
              prompts, true, mashOwner), SessionSaveResult::Cancelled);
    EXPECT_EQ(state->session.filePath, path);
    ASSERT_EQ(prompts.fileRequests.size(), 2u);
    EXPECT_EQ(prompts.fileRequests[1].suggestedName, "pale.brw");

    const std::string other = folder.File("other.brw");
    prompts.pathAnswers = {other};
    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, true, mashOwner), SessionSaveResult::Saved);
    EXPECT_EQ(state->session.filePath, other);
    EXPECT_TRUE(FileExists(other));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SessionCommand, AFailedWriteLeavesTheSessionChangedAndWithoutTheNewPath)
{
    state->session.measuredOg = 1.052f;
    prompts.pathAnswers = {folder.File("gone/pale.brw")};
    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state),
              prompts, false, mashOwner), SessionSaveResult::WriteFailed);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kDocumentWriteErrorText);
    EXPECT_TRUE(SessionChanged());
    EXPECT_EQ(state->session.filePath, "");

    // With a file already: Save As to a folder that is gone keeps the old file.
    const std::string path = folder.File("pale.brw");
    prompts.pathAnswers = {path};
    ASSERT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, false, mashOwner), SessionSaveResult::Saved);
    state->session.measuredFg = 1.011f;
    prompts.pathAnswers = {folder.File("gone/other.brw")};
    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state),
              prompts, true, mashOwner), SessionSaveResult::WriteFailed);
    EXPECT_EQ(state->session.filePath, path);
    EXPECT_TRUE(SessionChanged());
}

// ---- The finalized mark on file -------------------------------------------------------

// What lies at the session's path when a save reads the finalized mark there.
enum class MarkFile : uint8_t { Whole, CutShort, ByteMore, GrainCountOverstated, RecipeFile, Empty, Missing };

struct MarkRow {
    const char* what;
    int hops;
    int grains;
    int extras;
    uint8_t finalized;  // as the session was written
    MarkFile file;
    bool marked;
};

// The low byte of a document's grain count (hops, grains and extras are
// counted at 85, 89 and 93).
constexpr std::size_t kGrainCountAt = 89;

class FinalizedMark : public SessionCommand {
protected:
    // One row: the file written as it says, the mark read from it. Its
    // ASSERTs end this row only; the next row still runs.
    void ExpectRow(const MarkRow& row)
    {
        CurrentRecipe& r = state->recipe;
        r.hopCount = r.grainCount = r.extraCount = 0;
        for (int i = 0; i < row.hops; ++i)
            ASSERT_TRUE(InsertHopEntry(r, i, MakeHop("Cascade", 1.0f, 60)));
        for (int i = 0; i < row.grains; ++i)
            ASSERT_TRUE(InsertGrainEntry(r, i, MakeGrain("Pale", "US", 1.0f)));
        for (int i = 0; i < row.extras; ++i)
            ASSERT_TRUE(InsertExtraEntry(
                r, i, MakeExtra("Irish Moss", kExtraTypeFining, 15, kExtraTimeMinutes, kExtraMeasureTeaspoon, 1.5f)));
        state->session.inventoryFinalized = row.finalized;
        std::vector<uint8_t> bytes =
            row.file == MarkFile::RecipeFile ? EncodeRecipeFile(r) : EncodeSessionFile(r, state->session);
        switch (row.file) {
        case MarkFile::CutShort:
            ASSERT_FALSE(bytes.empty());
            bytes.pop_back();
            break;
        case MarkFile::ByteMore: bytes.push_back(0); break;
        case MarkFile::GrainCountOverstated:
            ASSERT_GT(bytes.size(), kGrainCountAt);
            ++bytes[kGrainCountAt];
            break;
        case MarkFile::Empty: bytes.clear(); break;
        default: break;
        }
        std::filesystem::remove(path);
        if (row.file != MarkFile::Missing) {
            ASSERT_TRUE(WriteFileSafely(path, bytes));
        }

        FileVersion version;
        EXPECT_EQ(SessionFileFinalized(path, version), row.marked);
        // The version a save then expects to replace: what was read.
        EXPECT_EQ(version, FileVersionOf(path));
        // The whole read agrees: a save refuses just the files the session
        // window would open as finalized.
        auto recipe = std::make_unique<CurrentRecipe>();
        auto session = std::make_unique<CurrentSession>();
        const bool read = ReadSessionFile(path, *recipe, *session, state->settingsBlock) == DocumentRead::Read;
        EXPECT_EQ(read && session->inventoryFinalized != 0, row.marked);
    }

    const std::string path = folder.File("pale.brw");
};

// A save reads the finalized mark from the file alone, without reading the
// session: the mark lies after the lists, so it moves with their lengths,
// and a file that is not one whole session file holds none.
TEST_F(FinalizedMark, LiesAfterTheListsAndOnlyAWholeSessionFileHoldsIt)
{
    const MarkRow rows[] = {
        {"no lists, finalized", 0, 0, 0, 1, MarkFile::Whole, true},
        {"no lists, not finalized", 0, 0, 0, 0, MarkFile::Whole, false},
        {"two hops, finalized", 2, 0, 0, 1, MarkFile::Whole, true},
        {"three grains, finalized", 0, 3, 0, 1, MarkFile::Whole, true},
        {"an extra, finalized", 0, 0, 1, 1, MarkFile::Whole, true},
        {"a hop, two grains and an extra, finalized", 1, 2, 1, 1, MarkFile::Whole, true},
        {"a hop, two grains and an extra, not finalized", 1, 2, 1, 0, MarkFile::Whole, false},
        {"full lists, finalized", kRecipeListCapacity, kRecipeListCapacity, kRecipeListCapacity, 1,
         MarkFile::Whole, true},
        {"full lists, not finalized", kRecipeListCapacity, kRecipeListCapacity, kRecipeListCapacity, 0,
         MarkFile::Whole, false},
        {"finalized, cut short by a byte", 1, 2, 1, 1, MarkFile::CutShort, false},
        {"finalized, a byte more", 1, 2, 1, 1, MarkFile::ByteMore, false},
        {"finalized, a grain counted that its list does not hold", 1, 2, 1, 1, MarkFile::GrainCountOverstated,
         false},
        {"a recipe file", 1, 2, 1, 1, MarkFile::RecipeFile, false},
        {"an empty file", 0, 0, 0, 1, MarkFile::Empty, false},
        {"no file", 0, 0, 0, 1, MarkFile::Missing, false},
    };
    for (const MarkRow& row : rows) {
        SCOPED_TRACE(row.what);
        ExpectRow(row);
    }
}

// ---- Finalizing the inventory ------------------------------------------------------

MaltRecord StockMalt(const char* name, const char* origin, float potential, float color, float stock)
{
    MaltRecord malt = MakeGrain(name, origin, 0.0f, potential, color).malt;
    malt.stock = stock;
    malt.fineGrindYield = 80.0f;
    malt.coarseGrindYield = 78.5f;
    return malt;
}

HopRecord StockHop(const char* name, const char* origin, uint8_t form, float stock)
{
    HopRecord hop;
    SetText(hop.name, name);
    SetText(hop.origin, origin);
    SetHopForm(hop, form);
    hop.stock = stock;
    return hop;
}

ExtraRecord StockExtra(const char* name, uint8_t type, float stock)
{
    ExtraRecord extra;
    SetText(extra.name, name);
    extra.type = type;
    extra.stock = stock;
    return extra;
}

YeastRecord StockYeast(const char* name, const char* lab, const char* number, float stock)
{
    YeastRecord yeast;
    SetText(yeast.name, name);
    SetText(yeast.lab, lab);
    SetText(yeast.catalogNumber, number);
    yeast.type = kYeastTypeAle;
    yeast.package = kYeastPackageLiquid;
    yeast.stock = stock;
    return yeast;
}

template <typename Record>
void WriteTable(const std::string& path, const std::vector<Record>& records)
{
    DatabaseTable<Record> table;
    for (const Record& record : records)
        table.slots[static_cast<std::size_t>(table.count++)] = record;
    ASSERT_TRUE(WriteDatabaseFile(path, table));
}

template <typename Record>
std::unique_ptr<DatabaseTable<Record>> ReadTable(const std::string& path)
{
    auto table = std::make_unique<DatabaseTable<Record>>();
    ReadDatabaseFile(path, *table);
    return table;
}

// Fixture databases in the program folder and a session that uses some of
// their records: two entries of one malt, a malt with less in stock than the
// session uses, a hop, an extra and the yeast.
class Finalizing : public SessionCommand {
protected:
    void SetUp() override
    {
        WriteDatabases();
        CurrentRecipe& r = state->recipe;
        // Potential within a gravity point, colour of the same whole SRM.
        ASSERT_TRUE(InsertGrainEntry(r, 0, MakeGrain("Pale", "US", 3.0f, 1.0364f, 2.2f)));
        ASSERT_TRUE(InsertGrainEntry(r, 1, MakeGrain("Munich", "DE", 12.0f, 1.035f, 9.0f)));
        ASSERT_TRUE(InsertGrainEntry(r, 2, MakeGrain("Pale", "US", 2.5f, 1.036f, 2.0f)));
        ASSERT_TRUE(InsertHopEntry(r, 0, MakeHop("Cascade", 2.0f, 60, 5.5f, kHopFormPellet)));
        SetText(r.hops[0].hop.origin, "US");
        ASSERT_TRUE(InsertExtraEntry(r, 0, MakeExtra("Irish Moss", kExtraTypeFining, 15, kExtraTimeMinutes,
                                                     kExtraMeasureTeaspoon, 1.5f)));
        r.yeast = StockYeast("London Ale", "Lab A", "1028", 0.0f);
        Remember();
    }

    void WriteDatabases()
    {
        const std::string& f = state->programFolder;
        WriteTable<MaltRecord>(MaltDatabasePath(f),
                               {
                                   StockMalt("Pale", "US", 1.030f, 2.0f, 50.0f),  // another potential
                                   StockMalt("Pale", "US", 1.036f, 2.9f, 20.0f),
                                   StockMalt("Munich", "DE", 1.035f, 9.0f, 10.0f),
                                   StockMalt("Unused", "DE", 1.035f, 9.0f, 7.0f),
                               });
        WriteTable<HopRecord>(HopDatabasePath(f), {StockHop("Cascade", "US", kHopFormWhole, 30.0f),
                                                   StockHop("Cascade", "US", kHopFormPellet, 16.0f)});
        WriteTable<ExtraRecord>(ExtraDatabasePath(f), {StockExtra("Irish Moss", kExtraTypeHerb, 9.0f),
                                                       StockExtra("Irish Moss", kExtraTypeFining, 5.0f)});
        WriteTable<YeastRecord>(YeastDatabasePath(f), {StockYeast("London Ale", "Lab A", "1028", 3.0f)});
    }

    // The session as opened from its file in the sessions folder.
    void OpenedFromFile()
    {
        std::filesystem::create_directory(folder.File("Sessions"));
        state->session.filePath = sessionPath;
        state->recipe.documentOpenedFromFile = 1;
        ASSERT_TRUE(WriteSessionFile(sessionPath, state->recipe, state->session, prompts));
        TakeRecipeSnapshot(state->recipe, state->recipeSnapshot, state->mash, state->session.spikes,
                           state->liveSettings, mashOwner);
        TakeSessionSnapshot(SessionDocumentPartsOf(*state));
        Remember();
    }

    // The bytes of the four database files and the session's file, to tell
    // whether they were written.
    void Remember() { before = Files(); }
    std::vector<std::vector<uint8_t>> Files() const
    {
        const std::string& f = state->programFolder;
        std::vector<std::vector<uint8_t>> files;
        for (const std::string& path :
             {MaltDatabasePath(f), HopDatabasePath(f), ExtraDatabasePath(f), YeastDatabasePath(f), sessionPath})
            files.push_back(ReadWholeFile(path).value_or(std::vector<uint8_t>{}));
        return files;
    }
    // Plain writes: a careful save's syncs would only slow the test.
    void PutBack(const std::vector<std::vector<uint8_t>>& files)
    {
        const std::string& f = state->programFolder;
        const std::string paths[] = {MaltDatabasePath(f), HopDatabasePath(f), ExtraDatabasePath(f),
                                     YeastDatabasePath(f), sessionPath};
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::FILE* file = std::fopen(paths[i].c_str(), "wb");
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(std::fwrite(files[i].data(), 1, files[i].size(), file), files[i].size());
            std::fclose(file);
        }
    }

    // The files a finalizing writes, with the names its report gives them.
    struct ReportedFile {
        std::string path;
        std::string name;
    };
    std::vector<ReportedFile> ReportedFiles() const
    {
        const std::string& f = state->programFolder;
        return {{MaltDatabasePath(f), "Malt Database (MALT.DAT)"},
                {HopDatabasePath(f), "Hop Database (HOPS.DAT)"},
                {ExtraDatabasePath(f), "Extra Ingredient Database (EXTRA.DAT)"},
                {YeastDatabasePath(f), "Yeast Database (YEAST.DAT)"},
                {sessionPath, "Brewing Session File (pale.brw)"}};
    }

    // Whether the session's file says it was finalized.
    int FinalizedOnFile() const
    {
        auto recipe = std::make_unique<CurrentRecipe>();
        auto session = std::make_unique<CurrentSession>();
        EXPECT_EQ(ReadSessionFile(sessionPath, *recipe, *session, state->settingsBlock), DocumentRead::Read);
        return session->inventoryFinalized;
    }

    // The names in the program folder and the sessions folder.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            names.insert(std::filesystem::relative(entry.path(), folder.Path()).string());
        return names;
    }

    // Finalizing in a child process, so that this state stays as it is:
    // the exit status (0 finalized, 1 not), or minus the signal that ended it.
    int FinalizeInChild(FileSteps& steps = SystemFileSteps())
    {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts, steps) ? 0 : 1);
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    const std::string sessionPath = folder.File("Sessions/pale.brw");
    std::vector<std::vector<uint8_t>> before;
};

TEST_F(Finalizing, SubtractsEachEntryOnceAndSavesTheDatabases)
{
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    EXPECT_TRUE(prompts.messages.empty());  // 12 lb against 10 lb in stock is no shortage
    EXPECT_EQ(state->session.inventoryFinalized, 1);

    const std::string& f = state->programFolder;
    const auto malts = ReadTable<MaltRecord>(MaltDatabasePath(f));
    EXPECT_EQ(malts->slots[0].stock, 50.0f);  // its potential is seven points off
    EXPECT_EQ(malts->slots[1].stock, 14.5f);  // 3 lb and 2.5 lb
    EXPECT_EQ(malts->slots[2].stock, 0.0f);
    EXPECT_EQ(malts->slots[3].stock, 7.0f);
    const auto hops = ReadTable<HopRecord>(HopDatabasePath(f));
    EXPECT_EQ(hops->slots[0].stock, 30.0f);  // whole hops, not pellets
    EXPECT_EQ(hops->slots[1].stock, 14.0f);
    const auto extras = ReadTable<ExtraRecord>(ExtraDatabasePath(f));
    EXPECT_EQ(extras->slots[0].stock, 9.0f);
    EXPECT_EQ(extras->slots[1].stock, 3.5f);
    const auto yeasts = ReadTable<YeastRecord>(YeastDatabasePath(f));
    EXPECT_EQ(yeasts->slots[0].stock, 2.0f);
}

TEST_F(Finalizing, AnIngredientWithoutStockAsksAndWaitingWritesNothing)
{
    WriteTable<HopRecord>(HopDatabasePath(state->programFolder), {StockHop("Cascade", "US", kHopFormPellet, 0.0f)});
    Remember();
    prompts.messageAnswers = {MessageAnswer::Yes};
    EXPECT_FALSE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kWaitQuestion);
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(state->session.inventoryFinalized, 0);
    EXPECT_EQ(Files(), before);

    // Going on takes what there is from the others.
    prompts.messageAnswers = {MessageAnswer::No};
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    EXPECT_EQ(state->session.inventoryFinalized, 1);
    const std::vector<std::vector<uint8_t>> after = Files();
    EXPECT_NE(after[0], before[0]);
    EXPECT_NE(after[2], before[2]);
    EXPECT_NE(after[3], before[3]);
    EXPECT_EQ(ReadTable<HopRecord>(HopDatabasePath(state->programFolder))->slots[0].stock, 0.0f);
}

TEST_F(Finalizing, AnIngredientWithoutARecordAsks)
{
    const struct {
        const char* what;
        std::function<void(ProgramState&)> change;
    } cases[] = {
        {"malt with another origin", [](ProgramState& s) { SetText(s.recipe.grains[1].malt.origin, "AT"); }},
        {"malt a whole SRM darker", [](ProgramState& s) { s.recipe.grains[1].malt.color = 10.0f; }},
        {"extra of another type", [](ProgramState& s) { s.recipe.extras[0].extra.type = kExtraTypeSpice; }},
        {"yeast in another package", [](ProgramState& s) { s.recipe.yeast.package = kYeastPackageDry; }},
        {"no yeast", [](ProgramState& s) { s.recipe.yeast = YeastRecord{}; }},
    };
    for (const auto& c : cases) {
        const auto saved = std::make_unique<CurrentRecipe>(state->recipe);
        c.change(*state);
        prompts.messages.clear();
        prompts.messageAnswers = {MessageAnswer::Yes};
        EXPECT_FALSE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts)) << c.what;
        EXPECT_EQ(prompts.messages.size(), 1u) << c.what;
        EXPECT_EQ(Files(), before) << c.what;
        state->recipe = *saved;
    }
}

TEST_F(Finalizing, RecordsAfterTheCountAreNotInTheDatabase)
{
    // A deleted last record keeps its bytes in the slot after the count.
    auto yeasts = std::make_unique<YeastTable>();
    yeasts->slots[0] = StockYeast("London Ale", "Lab A", "1028", 3.0f);
    ASSERT_TRUE(WriteDatabaseFile(YeastDatabasePath(state->programFolder), *yeasts));
    prompts.messageAnswers = {MessageAnswer::Yes};
    EXPECT_FALSE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// A damaged stock is taken as the database read holds it: one that is no
// number, infinite or below 0 is none (the finalizing asks, and going on
// writes 0), one beyond reach is the most a stock keeps, less the 12 lb.
TEST_F(Finalizing, ADamagedStockIsSubtractedFromAsItIsHeld)
{
    const struct {
        float planted;
        bool asks;
        float written;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), true, 0.0f},
        {std::numeric_limits<float>::infinity(), true, 0.0f},
        {-3.4e38f, true, 0.0f},
        {3.4e38f, false, kMaltStockHeld.max - 12.0f},
    };
    const std::string path = MaltDatabasePath(state->programFolder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planted);
        WriteDatabases();
        WriteTable<MaltRecord>(path, {StockMalt("Pale", "US", 1.030f, 2.0f, 50.0f),
                                      StockMalt("Pale", "US", 1.036f, 2.9f, 20.0f),
                                      StockMalt("Munich", "DE", 1.035f, 9.0f, c.planted)});
        state->session.inventoryFinalized = 0;
        prompts.messages.clear();
        prompts.messageAnswers = {MessageAnswer::No};
        EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
        EXPECT_EQ(prompts.messages.size(), c.asks ? 1u : 0u);
        // The stock as the file holds it, byte for byte.
        const std::vector<uint8_t> file = ReadWholeFile(path).value_or(std::vector<uint8_t>{});
        ASSERT_EQ(file.size(), DatabaseFileSize<MaltRecord>());
        ByteReader stock(std::span<const uint8_t>(file).subspan(4 + 2 * kMaltRecordSize + 509, 4));
        EXPECT_EQ(stock.F32(), c.written);
    }
}

TEST_F(Finalizing, OnlyTheDatabasesOfTheSessionsIngredientsAreWritten)
{
    CurrentRecipe& r = state->recipe;
    r.grainCount = 0;
    r.extraCount = 0;
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    const std::vector<std::vector<uint8_t>> after = Files();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_NE(after[3], before[3]);
}

TEST_F(Finalizing, AFileThatCannotBeSavedLeavesEveryFileAndTheSessionAsTheyWere)
{
    OpenedFromFile();
    const std::set<std::string> names = Names();
    for (const ReportedFile& c : ReportedFiles()) {
        // Read-only refuses the save also for root.
        ::chmod(c.path.c_str(), 0444);
        prompts.messages.clear();
        EXPECT_FALSE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts)) << c.name;
        ::chmod(c.path.c_str(), 0644);
        EXPECT_EQ(state->session.inventoryFinalized, 0) << c.name;
        EXPECT_EQ(Files(), before) << c.name;
        EXPECT_EQ(Names(), names) << c.name;
        ASSERT_EQ(prompts.messages.size(), 1u) << c.name;
        EXPECT_EQ(prompts.messages[0].text,
                  "Some files could not be saved, so no ingredient database was changed and this brewing session "
                  "has not been finalized.\n\nNot saved: " +
                      std::string(c.name) +
                      "\n\nMake the files writable (and make room on the disk if it is full), then finalize again.")
            << c.name;
        EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    }

    // Writable again, it finalizes once: every database and the file.
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    const std::vector<std::vector<uint8_t>> after = Files();
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_NE(after[i], before[i]) << i;
    EXPECT_EQ(FinalizedOnFile(), 1);
    EXPECT_EQ(Names(), names);
}

// The name the program gives the new version of `target` while it waits:
// the prefix of the target's temporary files and "new".
std::string WaitingNameOf(const std::string& target)
{
    FileReplacement file(target);
    const std::string temp = file.TempPath();
    const std::size_t slash = temp.rfind('/');
    return temp.substr(0, slash + 1) + temp.substr(slash + 1, 12) + "new";
}

constexpr const char* kNotFinalizedLead =
    "Some files could not be saved, so no ingredient database was changed and this brewing session has not been "
    "finalized.\n\n";

// A folder at the name a database's new version waits under would refuse
// every finalizing: it is named, with what to do, beside a file that is
// only read-only; once it is moved away the stock is taken once.
TEST_F(Finalizing, AFolderWhereANewVersionWaitsIsNamedWithWhatToDo)
{
    OpenedFromFile();
    const std::set<std::string> names = Names();
    const std::string maltWaiting = WaitingNameOf(MaltDatabasePath(state->programFolder));
    const std::string yeast = YeastDatabasePath(state->programFolder);
    std::filesystem::create_directory(maltWaiting);
    const std::string folderText = "Not saved: Malt Database (MALT.DAT)\n\nA folder is in the way: " + maltWaiting +
                                   ". Kettrel keeps the new version of MALT.DAT under that name until it is put in "
                                   "place. Move that folder away";
    const struct {
        bool yeastReadOnly;
        std::string message;
    } cases[] = {
        {false, kNotFinalizedLead + folderText + ", then finalize again."},
        {true, kNotFinalizedLead +
                   std::string("Not saved: Yeast Database (YEAST.DAT)\n\nMake the files writable (and make room on "
                               "the disk if it is full).\n\n") +
                   folderText + ", then finalize again."},
    };
    for (const auto& c : cases) {
        ::chmod(yeast.c_str(), c.yeastReadOnly ? 0444 : 0644);
        prompts.messages.clear();
        EXPECT_FALSE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
        ::chmod(yeast.c_str(), 0644);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, c.message);
        EXPECT_EQ(state->session.inventoryFinalized, 0);
        EXPECT_EQ(Files(), before);
        EXPECT_TRUE(std::filesystem::is_directory(maltWaiting));
    }

    std::filesystem::remove(maltWaiting);
    EXPECT_EQ(Names(), names);
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    EXPECT_EQ(FinalizedOnFile(), 1);
    EXPECT_EQ(Names(), names);
}

// A file the rename check finds immutable, as the system tells it.
struct ImmutableFile : FileSteps {
    RenameCheck MayRename(const std::string& from, const std::string& to) override
    {
        return to == path ? RenameCheck::Immutable : FileSteps::MayRename(from, to);
    }
    std::string path;
};

// An append-only file can be written but not replaced, by root too: found
// before the set is certain, it refuses the finalizing with what to do,
// rather than leaving the set waiting for a rename that never comes. An
// immutable one cannot even be written: it is told as immutable, not as a
// file to make writable, which cannot be done while the mark is on.
TEST_F(Finalizing, AMarkedFileIsRefusedBeforeAnythingIsReplacedAndToldAsWhatItIs)
{
    OpenedFromFile();
    const std::set<std::string> names = Names();
    const std::vector<ReportedFile> files = ReportedFiles();
    const std::string appendOnly =
        " is marked append-only (lsattr shows an a), so it can be added to but not replaced. Have an administrator "
        "remove the mark (chattr -a), then finalize again.";
    const std::string immutable =
        " is marked immutable (lsattr shows an i), so nobody can change or replace it, nor make it writable, while "
        "the mark is on. Have an administrator remove the mark (chattr -i), then finalize again.";
    const struct {
        const char* how;
        int mark;  // set on the file; none: the rename check tells it
        const std::string& told;
    } cases[] = {
        {"append-only", FS_APPEND_FL, appendOnly},
        {"immutable", FS_IMMUTABLE_FL, immutable},
        {"immutable, as the rename check tells it", 0, immutable},
    };
    for (const auto& c : cases) {
        for (const ReportedFile& file : {files.front(), files.back()}) {  // a database, the session
            SCOPED_TRACE(std::string(c.how) + ": " + file.name);
            ImmutableFile steps;
            if (c.mark == 0)
                steps.path = file.path;
            else if (!testing::SetFileMark(file.path, c.mark, true))
                GTEST_SKIP() << "no marked files here";
            prompts.messages.clear();
            const bool finalized = FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts, steps);
            if (c.mark != 0) {
                ASSERT_TRUE(testing::SetFileMark(file.path, c.mark, false));
            }
            EXPECT_FALSE(finalized);
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].text,
                      kNotFinalizedLead + std::string("Not saved: ") + file.name + "\n\nThe file " + file.path + c.told);
            EXPECT_EQ(state->session.inventoryFinalized, 0);
            EXPECT_EQ(Files(), before);
            EXPECT_EQ(Names(), names);
        }
    }
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    EXPECT_EQ(FinalizedOnFile(), 1);
}

// A session file whose folder is there but cannot be searched (a folder
// above it without the search permission) is not gone: neither Save nor
// Finalize says its folder is gone, nor asks to write it again; each is
// left to the write, which fails and says so, and nothing is written. Run
// as an ordinary user in a child process, as permissions hold no root back.
TEST_F(Finalizing, AFolderThatCannotBeSearchedIsLeftToTheWriteNotCalledGone)
{
    const std::string locked = folder.File("Locked");
    std::filesystem::create_directories(locked + "/Sessions");
    const std::string path = locked + "/Sessions/pale.brw";
    state->session.filePath = path;
    state->recipe.documentOpenedFromFile = 1;
    ASSERT_TRUE(WriteSessionFile(path, state->recipe, state->session, prompts));
    prompts.messages.clear();
    SetText(state->session.headBrewer, "Typed brewer");
    Remember();
    if (::geteuid() == 0) {
        ::chmod(folder.Path().c_str(), 0755);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            ASSERT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(folder.Path().c_str(), 65534, 65534), 0);
    }
    ::chmod(locked.c_str(), 0600);  // read, but not searched
    const std::vector<uint8_t> read = [&] {
        ::chmod(locked.c_str(), 0700);
        std::vector<uint8_t> bytes = *ReadWholeFile(path);
        ::chmod(locked.c_str(), 0600);
        return bytes;
    }();

    for (const bool finalize : {false, true}) {
        SCOPED_TRACE(finalize ? "Finalize" : "Save");
        const pid_t child = ::fork();
        if (child == 0) {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(2);
            const bool done = finalize ? FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts)
                                       : SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, false,
                                                            mashOwner) == SessionSaveResult::Saved;
            for (const auto& message : prompts.messages)
                std::fprintf(stderr, "told: %s\n", message.text.c_str());
            if (done)
                ::_exit(3);
            if (prompts.messages.size() != 1 || prompts.messages[0].buttons != MessageButtons::Ok)
                ::_exit(4);  // one word, no question
            const std::string& text = prompts.messages[0].text;
            if (text.starts_with("This brewing session's folder"))
                ::_exit(5);
            if (!finalize && text != kDocumentWriteErrorText)
                ::_exit(6);
            if (finalize && text.find("Not saved: Brewing Session File (pale.brw)") == std::string::npos)
                ::_exit(7);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's output above says what it was told";
        EXPECT_EQ(Files(), before);
    }
    ::chmod(locked.c_str(), 0700);
    EXPECT_EQ(ReadWholeFile(path), read);
}

// In a shared folder with the sticky bit another user's brew file may be
// written but not replaced: the refusal says so rather than asking for a
// writable file. Finalized by an ordinary user in a child process.
TEST_F(Finalizing, AnotherUsersFileInASharedFolderIsToldAsSuch)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another user takes root to make";
    OpenedFromFile();
    const std::string& f = state->programFolder;
    ::chmod(folder.Path().c_str(), 0755);
    for (const std::string& path : {folder.Path(), MaltDatabasePath(f), HopDatabasePath(f), ExtraDatabasePath(f),
                                    YeastDatabasePath(f)})
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0) << path;
    const std::string sessions = folder.File("Sessions");
    ASSERT_EQ(::chown(sessionPath.c_str(), 65533, 65533), 0);
    ::chmod(sessionPath.c_str(), 0666);
    ::chmod(sessions.c_str(), 01777);

    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(told[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const bool finalized = FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts);
        for (const auto& message : prompts.messages)
            (void)!::write(told[1], message.text.data(), message.text.size());
        ::_exit(finalized ? 1 : 0);
    }
    ::close(told[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(told[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(told[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(text, kNotFinalizedLead +
                        std::string("Not saved: Brewing Session File (pale.brw)\n\nThe file can be written, but it "
                                    "belongs to another user, and its folder, ") +
                        sessions +
                        ", is shared: only a file's owner may replace a file there. Have the file's owner (or an "
                        "administrator) make it yours, or copy it into a folder of your own and use the copy, then "
                        "finalize again.");
    EXPECT_EQ(Files(), before);
}

// A disk that fills up part way: the limit lets the malt database (521 KB)
// be written but not the hop database (614 KB), in a child process that the
// limit does not end (its signal ignored).
TEST_F(Finalizing, ADiskThatFillsPartWayChangesNothing)
{
    OpenedFromFile();
    const std::set<std::string> names = Names();
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{550000, 550000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool finalized = FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts);
        const bool told = prompts.messages.size() == 1 &&
                          prompts.messages[0].text.find("Not saved: Hop Database (HOPS.DAT), Extra Ingredient "
                                                        "Database (EXTRA.DAT)\n") != std::string::npos;
        ::_exit(!finalized && state->session.inventoryFinalized == 0 && told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(Names(), names);
}

// Stops the process, as a kill would, on reaching one step of its saves.
// A kill loses nothing the system holds, so the syncs are left out to keep
// the test quick; they are steps all the same.
class KillAtStep : public FileSteps {
public:
    explicit KillAtStep(int step) : step_(step) {}
    bool Write(int fd, std::span<const uint8_t> bytes, const std::string& path) override
    {
        Reach();
        return FileSteps::Write(fd, bytes, path);
    }
    bool Sync(int, const std::string&) override
    {
        Reach();
        return true;
    }
    bool Rename(const std::string& from, const std::string& to) override
    {
        Reach();
        return FileSteps::Rename(from, to);
    }
    void SyncFolder(const std::string&) override { Reach(); }
    bool Remove(const std::string& path) override
    {
        Reach();
        return FileSteps::Remove(path);
    }

private:
    void Reach()
    {
        if (reached_++ == step_)
            ::raise(SIGKILL);
    }
    int step_;
    int reached_ = 0;
};

TEST_F(Finalizing, AKillAtAnyStepLeavesAllOrNothingOnceTheProgramStartsAgain)
{
    OpenedFromFile();
    const std::set<std::string> names = Names();
    // Finalizing killed at its step `step` (never, for -1).
    const auto finalizeKilledAt = [&](int step) {
        KillAtStep steps(step);
        return FinalizeInChild(steps);
    };
    ASSERT_EQ(finalizeKilledAt(-1), 0);
    const std::vector<std::vector<uint8_t>> after = Files();
    ASSERT_EQ(FinalizedOnFile(), 1);

    int kills = 0;
    for (int step = 0;; ++step) {
        PutBack(before);
        const int status = finalizeKilledAt(step);
        if (status == 0)
            break;
        ASSERT_EQ(status, -SIGKILL) << step;
        ++kills;
        // The start: what the finalizing left is completed or undone, and
        // what the killed saves left is cleared.
        EXPECT_TRUE(CompleteInterruptedFinalizing(state->programFolder, prompts)) << step;
        RemoveAbandonedTemporaries(state->programFolder);
        RemoveAbandonedTemporaries(folder.File("Sessions"));
        const std::vector<std::vector<uint8_t>> files = Files();
        if (files == after)
            EXPECT_EQ(FinalizedOnFile(), 1) << step;
        else
            EXPECT_EQ(files, before) << step;  // and the file says not finalized
        EXPECT_EQ(Names(), names) << step;
    }
    // Every file is written, synced and moved twice, and the record with them.
    EXPECT_GT(kills, 20);
}

// Refuses the renames that put a set's files in place, though they were
// found allowed before the set was certain (a folder made read-only in
// between, a failing disk).
struct RefuseTheLastMoves : FileSteps {
    bool Rename(const std::string& from, const std::string& to) override
    {
        return from.ends_with(".new") ? false : FileSteps::Rename(from, to);
    }
};

// A file that cannot be put in place once the set is certain: the session
// is finalized, and the program's next start puts the rest in place.
TEST_F(Finalizing, AFileLeftWaitingIsPutInPlaceAtTheNextStart)
{
    OpenedFromFile();
    RefuseTheLastMoves steps;
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts, steps));
    EXPECT_EQ(state->session.inventoryFinalized, 1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    const std::string& told = prompts.messages[0].text;
    EXPECT_TRUE(told.starts_with("This brewing session has been finalized, but not every file could be put in "
                                 "place yet. These files wait to be put in place:\n\n    MALT.DAT in " +
                                 folder.Path() + "\n"))
        << told;
    EXPECT_NE(told.find("\n    pale.brw in " + folder.File("Sessions") + "\n"), std::string::npos) << told;
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(FileExists(FinalizeJournalPath(state->programFolder)));

    EXPECT_TRUE(CompleteInterruptedFinalizing(state->programFolder, prompts));
    EXPECT_FALSE(FileExists(FinalizeJournalPath(state->programFolder)));
    EXPECT_EQ(ReadTable<YeastRecord>(YeastDatabasePath(state->programFolder))->slots[0].stock, 2.0f);
    EXPECT_EQ(FinalizedOnFile(), 1);
}

TEST_F(Finalizing, ADamagedOrUnreadableDatabaseStopsItWithNothingWritten)
{
    const std::string& f = state->programFolder;
    const std::string refused =
        "\n\nThis brewing session has not been finalized and no database was changed. Repair or restore the "
        "file, then finalize again.";
    const struct {
        const char* what;
        std::string path;
        std::function<void(const std::string&)> damage;
        std::string message;  // empty: the database is used as it is
    } cases[] = {
        {"malts cut after three of their four records", MaltDatabasePath(f),
         [](const std::string& path) { std::filesystem::resize_file(path, 4 + 3 * kMaltRecordSize); },
         "MALT.DAT is incomplete: it holds 3 of its 1000 record slots. MALT.DAT gives 4 records in use, which it "
         "cannot hold; 3 were loaded." +
             refused},
        {"hops giving 0x7fffffff records", HopDatabasePath(f),
         [](const std::string& path) {
             std::vector<uint8_t> bytes = *ReadWholeFile(path);
             bytes[0] = 0xff, bytes[1] = 0xff, bytes[2] = 0xff, bytes[3] = 0x7f;
             ASSERT_TRUE(WriteFileSafely(path, bytes));
         },
         "HOPS.DAT gives 2147483647 records in use, which it cannot hold; 1000 were loaded." + refused},
        {"a folder where the extras should be", ExtraDatabasePath(f),
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         "EXTRA.DAT cannot be read (a folder is in its place, or you may not read the file): nothing was loaded "
         "from it, and nothing will be saved over it." +
             refused},
        {"three bytes of yeasts", YeastDatabasePath(f),
         [](const std::string& path) { ASSERT_TRUE(WriteFileSafely(path, std::vector<uint8_t>{'x', 'y', 'z'})); },
         "YEAST.DAT is too short to hold a database; nothing was loaded from it." + refused},
        // No file is an empty database: its malts are short, and going on
        // finalizes without creating it.
        {"no malt database", MaltDatabasePath(f), [](const std::string& path) { std::filesystem::remove(path); },
         ""},
    };
    for (const auto& c : cases) {
        for (const std::string& path :
             {MaltDatabasePath(f), HopDatabasePath(f), ExtraDatabasePath(f), YeastDatabasePath(f)})
            std::filesystem::remove_all(path);
        WriteDatabases();
        c.damage(c.path);
        Remember();
        const std::filesystem::file_type kind = std::filesystem::status(c.path).type();
        state->session.inventoryFinalized = 0;
        prompts.messages.clear();
        prompts.messageAnswers = {MessageAnswer::No};  // do not wait, should the question come

        const bool finalized = FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts);
        ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
        if (c.message.empty()) {
            EXPECT_TRUE(finalized) << c.what;
            EXPECT_EQ(prompts.messages[0].text, kWaitQuestion) << c.what;
            EXPECT_EQ(state->session.inventoryFinalized, 1) << c.what;
            EXPECT_FALSE(FileExists(c.path)) << c.what;
            EXPECT_NE(Files()[1], before[1]) << c.what;  // the hops were taken
            continue;
        }
        EXPECT_FALSE(finalized) << c.what;
        EXPECT_EQ(prompts.messages[0].text, c.message) << c.what;
        EXPECT_EQ(prompts.messages[0].caption, "Kettrel") << c.what;
        EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok) << c.what;
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning) << c.what;
        EXPECT_EQ(state->session.inventoryFinalized, 0) << c.what;
        EXPECT_EQ(Files(), before) << c.what;
        EXPECT_EQ(std::filesystem::status(c.path).type(), kind) << c.what;
    }
}

TEST_F(Finalizing, ASessionReadFromItsFileIsWrittenAgainAsFinalized)
{
    const std::string path = folder.File("pale.brw");
    state->session.filePath = path;
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    EXPECT_FALSE(FileExists(path));  // a new session is not written

    state->session.inventoryFinalized = 0;
    state->recipe.documentOpenedFromFile = 1;
    ASSERT_TRUE(WriteSessionFile(path, state->recipe, state->session, prompts));  // as if read from it
    prompts.messageAnswers = {MessageAnswer::No};  // the Munich malt is used up now
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    auto recipe = std::make_unique<CurrentRecipe>();
    auto session = std::make_unique<CurrentSession>();
    ASSERT_EQ(ReadSessionFile(path, *recipe, *session, state->settingsBlock), DocumentRead::Read);
    EXPECT_EQ(session->inventoryFinalized, 1);
    // What the file holds is the session: it counts as saved.
    EXPECT_FALSE(SessionChanged());
    EXPECT_TRUE(RecipeUnchanged(state->recipe, state->recipeSnapshot, state->liveSettings));
}

// After its own finalizing the window holds the file that finalizing wrote:
// what the brewer types next is saved over it without a word, the file
// still marked as finalized and the stock taken once.
TEST_F(Finalizing, ASessionSavedAfterItsOwnFinalizingIsWrittenOverIt)
{
    OpenedFromFile();
    ASSERT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    ASSERT_EQ(FinalizedOnFile(), 1);
    const std::vector<std::vector<uint8_t>> finalized = Files();
    prompts.messages.clear();

    SetText(state->session.headBrewer, "Typed after finalizing");
    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, false, mashOwner),
              SessionSaveResult::Saved);
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    EXPECT_FALSE(SessionChanged());
    auto recipe = std::make_unique<CurrentRecipe>();
    auto session = std::make_unique<CurrentSession>();
    ASSERT_EQ(ReadSessionFile(sessionPath, *recipe, *session, state->settingsBlock), DocumentRead::Read);
    EXPECT_EQ(TextOf(session->headBrewer), "Typed after finalizing");
    EXPECT_EQ(session->inventoryFinalized, 1);
    // Only the session's file was written again.
    const std::vector<std::vector<uint8_t>> saved = Files();
    EXPECT_TRUE(std::equal(saved.begin(), saved.end() - 1, finalized.begin()));
    EXPECT_NE(saved.back(), finalized.back());
}

// Stocks far beyond one addition are taken from as they are.
TEST_F(Finalizing, ALargeStockIsTakenFromAsItIs)
{
    const std::string& f = state->programFolder;
    WriteTable<MaltRecord>(MaltDatabasePath(f), {StockMalt("Pale", "US", 1.036f, 2.9f, 50000.0f),
                                                 StockMalt("Munich", "DE", 1.035f, 9.0f, 30.0f)});
    WriteTable<ExtraRecord>(ExtraDatabasePath(f), {StockExtra("Irish Moss", kExtraTypeFining, 25000.0f)});
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    EXPECT_EQ(ReadTable<MaltRecord>(MaltDatabasePath(f))->slots[0].stock, 49994.5f);
    EXPECT_EQ(ReadTable<ExtraRecord>(ExtraDatabasePath(f))->slots[0].stock, 24998.5f);
}

// A save dialog where the brewer presses Enter on the name proposed.
class AcceptsProposal : public ScriptedPrompts {
public:
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override
    {
        fileRequests.push_back(request);
        return JoinPath(request.folder, request.suggestedName);
    }
};

const char* const kDottedRecipeNames[] = {"St. Bernardus Abt 12", "Mt. Hood SMaSH", "Dr. Hop's IPA", "No. 9 Porter",
                                          "Pale v1.2"};

// New session, the recipe picked, Save with the name proposed, Finalize: a
// brew file, and the stock taken once.
TEST_F(Finalizing, ASessionSavedUnderTheProposedNameOfADottedRecipeIsFinalizedOnce)
{
    for (const char* recipeName : kDottedRecipeNames) {
        SCOPED_TRACE(recipeName);
        WriteDatabases();
        SetText(state->recipe.name, recipeName);
        state->session.brewDay = 16;
        state->session.brewMonth = 12;
        state->session.brewYear = 2026;
        state->session.filePath.clear();
        state->session.inventoryFinalized = 0;
        state->recipe.documentOpenedFromFile = 1;  // the recipe picked from its file
        AcceptsProposal enter;
        ASSERT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), enter, false, mashOwner),
                  SessionSaveResult::Saved);
        const std::string path = state->session.filePath;
        EXPECT_EQ(FileNameOfPath(path), "12-16-2026_" + std::string(recipeName) + ".brw");
        ASSERT_TRUE(FileExists(path));

        ASSERT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, enter));
        EXPECT_TRUE(enter.messages.empty());
        EXPECT_EQ(state->session.filePath, path);
        auto recipe = std::make_unique<CurrentRecipe>();
        auto session = std::make_unique<CurrentSession>();
        ASSERT_EQ(ReadSessionFile(path, *recipe, *session, state->settingsBlock), DocumentRead::Read);
        EXPECT_EQ(session->inventoryFinalized, 1);
        EXPECT_EQ(ReadTable<MaltRecord>(MaltDatabasePath(state->programFolder))->slots[1].stock, 14.5f);
        EXPECT_EQ(ReadTable<YeastRecord>(YeastDatabasePath(state->programFolder))->slots[0].stock, 2.0f);
    }
}

// A session file saved earlier without ".brw" (as the proposed name of a
// dotted recipe name once was) is renamed to its brew file name, with the
// brewer's agreement, and finalized there once; nothing is left under the
// old name to be finalized again.
TEST_F(Finalizing, AnOlderSessionFileWithoutTheExtensionIsRenamedAndFinalizedOnce)
{
    std::filesystem::create_directory(folder.File("Sessions"));
    struct Case {
        const char* what;
        MessageAnswer answer;      // to the rename question
        bool brewFileThere;        // a file with the brew file name already
        bool finalized;
    };
    const Case cases[] = {
        {"renamed", MessageAnswer::Ok, false, true},
        {"declined", MessageAnswer::Cancel, false, false},
        {"name taken", MessageAnswer::Ok, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* recipeName : kDottedRecipeNames) {
            SCOPED_TRACE(recipeName);
            WriteDatabases();
            const std::string oldPath = folder.File("Sessions/12-16-2026_" + std::string(recipeName));
            const std::string brewPath = oldPath + ".brw";
            std::filesystem::remove(brewPath);
            SetText(state->recipe.name, recipeName);
            state->session.inventoryFinalized = 0;
            ASSERT_TRUE(WriteSessionFile(oldPath, state->recipe, state->session, prompts));
            const std::vector<uint8_t> other = {'o', 't', 'h', 'e', 'r'};
            if (c.brewFileThere) {
                ASSERT_TRUE(WriteFileSafely(brewPath, other));
            }
            state->session.filePath = oldPath;
            state->recipe.documentOpenedFromFile = 1;
            const auto malt = ReadWholeFile(MaltDatabasePath(state->programFolder));
            prompts.messages.clear();
            prompts.messageAnswers = {c.answer};

            EXPECT_EQ(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts), c.finalized);
            ASSERT_FALSE(prompts.messages.empty());
            EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::OkCancel);
            EXPECT_NE(prompts.messages[0].text.find("\"" + FileNameOfPath(brewPath) + "\""), std::string::npos)
                << prompts.messages[0].text;
            const auto maltAfter = ReadWholeFile(MaltDatabasePath(state->programFolder));
            if (c.finalized) {
                EXPECT_EQ(prompts.messages.size(), 1u);
                EXPECT_EQ(state->session.filePath, brewPath);
                EXPECT_FALSE(FileExists(oldPath));
                auto recipe = std::make_unique<CurrentRecipe>();
                auto session = std::make_unique<CurrentSession>();
                ASSERT_EQ(ReadSessionFile(brewPath, *recipe, *session, state->settingsBlock), DocumentRead::Read);
                EXPECT_EQ(session->inventoryFinalized, 1);
                EXPECT_EQ(ReadTable<MaltRecord>(MaltDatabasePath(state->programFolder))->slots[1].stock, 14.5f);
                std::filesystem::remove(brewPath);
            } else {
                // Nothing renamed, written or taken.
                EXPECT_EQ(state->session.filePath, oldPath);
                EXPECT_EQ(state->session.inventoryFinalized, 0);
                EXPECT_TRUE(FileExists(oldPath));
                EXPECT_EQ(maltAfter, malt);
                EXPECT_EQ(ReadWholeFile(brewPath).value_or(std::vector<uint8_t>{}),
                          c.brewFileThere ? other : std::vector<uint8_t>{});
                EXPECT_EQ(prompts.messages.size(), c.brewFileThere ? 2u : 1u);
                std::filesystem::remove(oldPath);
                std::filesystem::remove(brewPath);
            }
        }
    }
}

// ---- The record of a finalizing -------------------------------------------------------

using FilePairs = std::vector<std::pair<std::string, std::string>>;  // waiting, target

// A record of a set as a finalizing writes it: "KTSET2" with the count of
// its pairs and their sum, or the "KTSET1" of earlier versions.
std::vector<uint8_t> SetRecord(int version, char stage, const FilePairs& pairs)
{
    std::string text = version == 1 ? "KTSET1" : "KTSET2";
    text += '\0';
    text += stage;
    text += '\0';
    if (version == 2)
        text += std::to_string(pairs.size()) + '\0';
    for (const auto& [waiting, target] : pairs)
        text += waiting + '\0' + target + '\0';
    if (version == 2) {
        uint32_t sum = 2166136261u;
        for (const unsigned char c : text)
            sum = (sum ^ c) * 16777619u;
        char hex[16];
        std::snprintf(hex, sizeof hex, "%08x", sum);
        text += std::string(hex) + '\0';
    }
    return std::vector<uint8_t>(text.begin(), text.end());
}

void Put(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
}

bool Lexists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// A session opened from its file, the bytes a finalizing leaves, and a
// folder outside the program folder.
class FinalizeRecord : public Finalizing {
protected:
    void SetUp() override
    {
        Finalizing::SetUp();
        OpenedFromFile();
        KillAtStep unsynced(-1);
        ASSERT_EQ(FinalizeInChild(unsynced), 0);
        after = Files();
        PutBack(before);
    }

    std::string Record() const { return FinalizeJournalPath(state->programFolder); }

    // The stock is taken once by the next finalizing, the session marked.
    void ExpectTakenOnce(const std::string& what)
    {
        KillAtStep unsynced(-1);  // never killed; the syncs left out to keep the test quick
        ASSERT_EQ(FinalizeInChild(unsynced), 0) << what;
        EXPECT_EQ(Files(), after) << what;
        EXPECT_FALSE(Lexists(Record())) << what;
    }

    // Back to the files before any finalizing, nothing waiting, and unless
    // kept, nothing set aside.
    void Clear(bool keepSetAside = false)
    {
        std::vector<std::filesystem::path> gone;
        for (const std::string& dir : {folder.Path(), folder.File("Sessions"), outside.Path()}) {
            for (const auto& entry : std::filesystem::directory_iterator(dir)) {
                const std::string name = entry.path().filename().string();
                const bool setAside = name.starts_with(std::string(kFinalizeJournalFileName) + ".set-aside");
                if ((name.starts_with(kFinalizeJournalFileName) && !(keepSetAside && setAside)) ||
                    name.ends_with(".new") || dir == outside.Path())
                    gone.push_back(entry.path());
            }
        }
        for (const auto& path : gone)
            std::filesystem::remove_all(path);
        PutBack(before);
        prompts.messages.clear();
    }

    testing::TempFolder outside;
    std::vector<std::vector<uint8_t>> after;
};

// Not acted on, set aside and told: outside files, databases and planted
// waiting files stay as they are, and the next finalizing takes the stock
// once. The records set aside stay where they are, so each record after the
// first is set aside beside those before it.
TEST_F(FinalizeRecord, ARecordThatDoesNotPassTouchesNoFileIsSetAsideAndTold)
{
    const std::string f = state->programFolder;
    const std::string victim = outside.File("victim.txt");
    const std::string other = outside.File("other.txt");
    const std::string notes = outside.File("notes.txt");
    const std::string malt = MaltDatabasePath(f);
    const std::string notesWaiting = WaitingNameOf(notes);
    const std::string maltWaiting = WaitingNameOf(malt);
    const std::string linked = outside.File("record");
    const std::string lure = outside.File("lure");
    // A malt database outside the program folder, and the name the program
    // folder's malts wait under, in the outside folder: the waiting name of
    // that database too.
    const std::string outsideMalt = outside.File("MALT.DAT");
    const std::string strayWaiting = outside.File(FileNameOfPath(maltWaiting));
    // Every file a record below names, and what each holds.
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> planted = {
        {victim, {'v'}},        {other, {'o'}},          {notes, {'n'}},
        {notesWaiting, {'w'}},  {maltWaiting, {9, 9, 9}}, {lure, {9, 9, 9}},
        {outsideMalt, {'m'}},   {strayWaiting, {8, 8}}};
    const auto plant = [&] {
        for (const auto& [path, bytes] : planted)
            Put(path, bytes);
    };
    // What a start does with the record in place: nothing but set it aside,
    // under a name of its own beside those set aside before.
    std::vector<std::string> setAside;
    const auto start = [&](const std::string& what, bool wasPlanted = true) {
        prompts.messages.clear();
        EXPECT_FALSE(CompleteInterruptedFinalizing(f, prompts)) << what;
        EXPECT_EQ(Files(), before) << what;
        for (const auto& [path, bytes] : planted) {
            if (wasPlanted) {
                EXPECT_EQ(ReadWholeFile(path), bytes) << what << ": " << path;
            }
        }
        EXPECT_FALSE(Lexists(Record())) << what;
        ASSERT_EQ(prompts.messages.size(), 1u) << what;
        const std::string& told = prompts.messages[0].text;
        EXPECT_NE(told.find("kt_finalize.jnl in the program folder, is damaged or names files a finalizing does "
                            "not write"),
                  std::string::npos)
            << what;
        const std::string lead = "It was set aside as ";
        const std::size_t name = told.find(lead);
        ASSERT_NE(name, std::string::npos) << what;
        const std::string asName = told.substr(name + lead.size(), told.find(".\n", name) - name - lead.size());
        EXPECT_TRUE(asName.starts_with("kt_finalize.jnl.set-aside")) << what << ": " << asName;
        EXPECT_EQ(std::count(setAside.begin(), setAside.end(), asName), 0) << what << ": " << asName;
        setAside.push_back(asName);
        for (const std::string& earlier : setAside)
            EXPECT_TRUE(Lexists(JoinPath(f, earlier))) << what << ": " << earlier;
        ExpectTakenOnce(what);
        Clear(true);
    };

    const struct {
        const char* what;
        FilePairs pairs;
    } named[] = {
        {"a file outside as waiting name", {{victim, other}}},
        {"a file outside under its waiting name", {{notesWaiting, notes}}},
        {"the malt database as waiting name", {{malt, HopDatabasePath(f)}}},
        {"a sound pair beside an outside one", {{maltWaiting, malt}, {victim, other}}},
        {"the malt's waiting name in another folder", {{strayWaiting, malt}}},
        {"a malt database outside the program folder", {{strayWaiting, outsideMalt}}},
    };
    for (const auto& row : named) {
        for (const int version : {1, 2}) {
            for (const char stage : {'P', 'C'}) {
                plant();
                Put(Record(), SetRecord(version, stage, row.pairs));
                start(std::string(row.what) + ", KTSET" + std::to_string(version) + " " + stage);
            }
        }
    }

    // A sound record's stage changed, its sum left as it was: read as
    // certain it would put a planted malt database in place, read as begun
    // it would remove one that waits.
    for (const char stage : {'P', 'C'}) {
        plant();
        std::vector<uint8_t> record = SetRecord(2, stage, {{maltWaiting, malt}});
        record[7] = stage == 'P' ? 'C' : 'P';
        Put(Record(), record);
        start(std::string("the stage ") + stage + " altered");
    }

    // A link at the malt's waiting name: put in place, the malt database
    // would become a link out of the program folder.
    for (const int version : {1, 2}) {
        for (const char stage : {'P', 'C'}) {
            plant();
            std::filesystem::remove(maltWaiting);
            std::filesystem::create_symlink(lure, maltWaiting);
            Put(Record(), SetRecord(version, stage, {{maltWaiting, malt}}));
            start("a link as waiting file, KTSET" + std::to_string(version) + " " + stage);
        }
    }

    // Read through a link, a sound record would put a planted malt
    // database in place.
    for (const int version : {1, 2}) {
        plant();
        const std::vector<uint8_t> record = SetRecord(version, 'C', {{maltWaiting, malt}});
        Put(linked, record);
        std::filesystem::create_symlink(linked, Record());
        start("a link, KTSET" + std::to_string(version));
    }

    // No record at all.
    plant();
    std::filesystem::create_directory(Record());
    start("a folder");
    plant();
    ASSERT_EQ(::mkfifo(Record().c_str(), 0600), 0);
    start("a named pipe");

    // A record of a set made certain, cut after its databases: read as a
    // smaller set it would put them in place without the session's mark.
    RefuseTheLastMoves refuse;
    ASSERT_EQ(FinalizeInChild(refuse), 0);
    std::vector<uint8_t> record = *ReadWholeFile(Record());
    std::size_t nuls = record[5] == '1' ? 2 + 8 : 3 + 8;  // the header, four pairs
    const auto cut = std::find_if(record.begin(), record.end(), [&](uint8_t byte) { return byte == 0 && --nuls == 0; });
    ASSERT_NE(cut, record.end());
    record.erase(cut + 1, record.end());
    Put(Record(), record);
    start("a record cut after four pairs", false);

    // The same set in the format of earlier versions, which has no count to
    // tell it was cut.
    ASSERT_EQ(FinalizeInChild(refuse), 0);
    std::vector<std::string> parts;
    std::string part;
    const std::vector<uint8_t> certain = *ReadWholeFile(Record());
    for (const uint8_t byte : certain) {
        if (byte == 0)
            parts.push_back(std::exchange(part, std::string()));
        else
            part += static_cast<char>(byte);
    }
    ASSERT_EQ(parts.size(), 3u + 10u + 1u);  // header, five pairs, sum
    ASSERT_EQ(parts[1], "C");
    FilePairs databases;
    for (std::size_t i = 3; i < 3 + 8; i += 2)
        databases.push_back({parts[i], parts[i + 1]});
    Put(Record(), SetRecord(1, 'C', databases));
    start("an earlier version's record cut after four pairs", false);
}

// Not "Make the files writable" of five files it never tried: the record
// is named, set aside, and finalizing goes on the next time.
TEST_F(FinalizeRecord, AFolderOrPipeInTheRecordsPlaceIsNamedAndSetAsideByTheNextFinalizing)
{
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        c.make(Record());
        EXPECT_FALSE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts)) << c.what;
        EXPECT_EQ(state->session.inventoryFinalized, 0) << c.what;
        EXPECT_EQ(Files(), before) << c.what;
        ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
        EXPECT_NE(prompts.messages[0].text.find("kt_finalize.jnl"), std::string::npos) << c.what;
        EXPECT_EQ(prompts.messages[0].text.find("Make the files writable"), std::string::npos) << c.what;
        EXPECT_TRUE(Lexists(Record() + ".set-aside")) << c.what;
        ExpectTakenOnce(c.what);
        Clear();
    }
}

// Killed as the session's file was to be put in place, after the databases.
struct KillAtTheSessionsMove : FileSteps {
    explicit KillAtTheSessionsMove(std::string session) : session(std::move(session)) {}
    bool Rename(const std::string& from, const std::string& to) override
    {
        if (to == session)
            ::raise(SIGKILL);
        return FileSteps::Rename(from, to);
    }
    std::string session;
};

TEST_F(FinalizeRecord, AFileOutOfReachAtTheStartWaitsUntilItIsInPlaceAndNothingIsTakenTwice)
{
    KillAtTheSessionsMove kill(sessionPath);
    ASSERT_EQ(FinalizeInChild(kill), -SIGKILL);
    const std::string sessions = folder.File("Sessions");
    const std::string away = folder.File("Sessions away");
    std::filesystem::rename(sessions, away);  // a drive not mounted yet, a folder renamed
    const std::string told =
        "A finalizing is not complete yet. These files wait to be put in place:\n\n    pale.brw in " + sessions + "\n";

    // Each start says what waits and where; the databases are in place.
    for (int start = 0; start < 2; ++start) {
        prompts.messages.clear();
        EXPECT_FALSE(CompleteInterruptedFinalizing(state->programFolder, prompts));
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.starts_with(told)) << prompts.messages[0].text;
        EXPECT_TRUE(Lexists(Record()));
    }
    const std::vector<std::vector<uint8_t>> databases(after.begin(), after.begin() + 4);
    const auto databasesNow = [&] {
        const std::vector<std::vector<uint8_t>> files = Files();
        return std::vector<std::vector<uint8_t>>(files.begin(), files.begin() + 4);
    };
    EXPECT_EQ(databasesNow(), databases);

    // Finalizing again (the session read before it was marked) is refused,
    // and so is a save of the file that waits.
    prompts.messages.clear();
    EXPECT_FALSE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.starts_with(told)) << prompts.messages[0].text;
    EXPECT_EQ(state->session.inventoryFinalized, 0);
    prompts.messages.clear();
    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, false, mashOwner),
              SessionSaveResult::WriteFailed);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.starts_with(told)) << prompts.messages[0].text;
    EXPECT_EQ(databasesNow(), databases);

    // Back in reach, the next finalizing puts it in place first and finds
    // this session finalized by it.
    std::filesystem::rename(away, sessions);
    prompts.messages.clear();
    EXPECT_FALSE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    EXPECT_EQ(state->session.inventoryFinalized, 1);
    EXPECT_EQ(Files(), after);
    EXPECT_EQ(FinalizedOnFile(), 1);
    EXPECT_FALSE(Lexists(Record()));
}

TEST_F(FinalizeRecord, AProgramFolderMovedAfterAKillIsCompletedWhereItIsNow)
{
    KillAtTheSessionsMove kill(sessionPath);
    ASSERT_EQ(FinalizeInChild(kill), -SIGKILL);
    const std::string moved = folder.Path() + " moved";
    std::filesystem::rename(folder.Path(), moved);
    const bool completed = CompleteInterruptedFinalizing(moved + "/", prompts);
    std::filesystem::rename(moved, folder.Path());
    EXPECT_TRUE(completed);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Files(), after);
    EXPECT_EQ(FinalizedOnFile(), 1);
    EXPECT_FALSE(Lexists(Record()));
    for (const std::string& name : Names())
        EXPECT_FALSE(name.ends_with(".new")) << name;
}

// A file that could not be put in place once the set was certain is put
// there before anything reads or saves it: a second finalizing takes from
// the stock the first one left, and a stock saved meanwhile stays.
TEST_F(FinalizeRecord, FilesLeftWaitingArePutInPlaceBeforeAFinalizingReadsThem)
{
    RefuseTheLastMoves refuse;
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts, refuse));
    EXPECT_EQ(Files(), before);

    // A second session, finalized while the files still cannot be put in
    // place: refused, nothing read or written.
    const std::string second = folder.File("Sessions/second.brw");
    state->session.filePath = second;
    state->session.inventoryFinalized = 0;
    ASSERT_TRUE(WriteSessionFile(second, state->recipe, state->session, prompts));
    prompts.messages.clear();
    EXPECT_FALSE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts, refuse));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.starts_with("A finalizing is not complete yet.")) << prompts.messages[0].text;
    EXPECT_EQ(state->session.inventoryFinalized, 0);
    EXPECT_EQ(Files(), before);

    // Once they can be, the first set is completed and then the second
    // takes from what it left: 16 - 2 - 2 oz of the pellet hops.
    prompts.messageAnswers = {MessageAnswer::No};  // the Munich malt is used up: do not wait
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
    EXPECT_EQ(FinalizedOnFile(), 1);
    const std::string& f = state->programFolder;
    EXPECT_EQ(ReadTable<HopRecord>(HopDatabasePath(f))->slots[1].stock, 12.0f);
    EXPECT_EQ(ReadTable<MaltRecord>(MaltDatabasePath(f))->slots[1].stock, 9.0f);  // 20 - 5.5 - 5.5
    EXPECT_EQ(ReadTable<YeastRecord>(YeastDatabasePath(f))->slots[0].stock, 1.0f);
    EXPECT_FALSE(Lexists(Record()));
}

// Every stock dialog of a maintenance window: the stock becomes `stock`.
struct StockTo final : MaintenanceEditors {
    explicit StockTo(float stock) : stock(stock) {}
    bool EditRecord(MaltRecord&) override { return false; }
    bool EditRecord(HopRecord&) override { return false; }
    bool EditRecord(YeastRecord&) override { return false; }
    bool EditRecord(WaterProfileRecord&) override { return false; }
    bool EditRecord(ExtraRecord&) override { return false; }
    bool EditRecord(StyleRecord&) override { return false; }
    bool EditStock(MaltRecord& r) override { return Set(r.stock); }
    bool EditStock(HopRecord& r) override { return Set(r.stock); }
    bool EditStock(YeastRecord& r) override { return Set(r.stock); }
    bool EditStock(ExtraRecord& r) override { return Set(r.stock); }
    bool Set(float& to)
    {
        to = stock;
        return true;
    }
    float stock;
};

TEST_F(FinalizeRecord, AStockSavedWhileFilesWaitIsNotOverwrittenAtTheNextStart)
{
    RefuseTheLastMoves refuse;
    EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts, refuse));

    StockTo editors(77.0f);
    MaltMaintenanceList malts(testing::MaintenanceOf(*state), prompts, editors);
    malts.Open();
    const auto munich = std::find_if(malts.Lines().begin(), malts.Lines().end(),
                                     [](const std::string& line) { return line.starts_with("Munich"); });
    ASSERT_NE(munich, malts.Lines().end());
    malts.SelectLine(static_cast<int32_t>(munich - malts.Lines().begin()));
    malts.Inventory();
    malts.Save();

    prompts.messages.clear();
    EXPECT_TRUE(CompleteInterruptedFinalizing(state->programFolder, prompts));
    EXPECT_TRUE(prompts.messages.empty());
    const auto table = ReadTable<MaltRecord>(MaltDatabasePath(state->programFolder));
    std::map<std::string, float> stock;
    for (const MaltRecord& malt : table->Used())
        stock[std::string(TextOf(malt.name)) + " " + std::to_string(malt.potential)] = malt.stock;
    EXPECT_EQ(stock, (std::map<std::string, float>{{"Munich 1.035000", 77.0f},
                                                   {"Pale 1.030000", 50.0f},
                                                   {"Pale 1.036000", 14.5f},
                                                   {"Unused 1.035000", 7.0f}}));
    EXPECT_EQ(Files()[1], after[1]);  // the hops taken once
    EXPECT_EQ(FinalizedOnFile(), 1);
}

// ---- Two windows with copies of one file -------------------------------------------

struct StockWindow {
    MaintenanceKind kind;
    const char* fileName;
};
constexpr StockWindow kStockWindows[] = {{MaintenanceKind::Malt, kMaltDatabaseFileName},
                                         {MaintenanceKind::Hop, kHopDatabaseFileName},
                                         {MaintenanceKind::Extra, kExtraDatabaseFileName},
                                         {MaintenanceKind::Yeast, kYeastDatabaseFileName}};

// What changes the files while a window holds its copy.
enum class Meanwhile { Finalizing, SettledByAnotherCommand, AnotherWindowsSave };
constexpr Meanwhile kMeanwhile[] = {Meanwhile::Finalizing, Meanwhile::SettledByAnotherCommand,
                                    Meanwhile::AnotherWindowsSave};
const char* NameOf(Meanwhile meanwhile)
{
    switch (meanwhile) {
    case Meanwhile::Finalizing: return "a finalizing in another window";
    case Meanwhile::SettledByAnotherCommand: return "a finalizing left waiting, settled by another command";
    case Meanwhile::AnotherWindowsSave: return "another window's save";
    }
    return "";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// How a save refused over a file finalized behind its window begins.
constexpr const char* kFinalizedSinceWords =
    "This brewing session's file (pale.brw) has been finalized since this window read it";

std::map<std::string, float> StockByMalt(const MaltTable& table)
{
    std::map<std::string, float> stock;
    for (const MaltRecord& malt : table.Used())
        stock[std::string(TextOf(malt.name)) + " " + std::to_string(malt.potential)] = malt.stock;
    return stock;
}

// The session window (the state) has its session's file open; the other
// windows are made by each case.
class CopiesOfOneFile : public Finalizing {
protected:
    void SetUp() override
    {
        Finalizing::SetUp();
        OpenedFromFile();
    }

    // Every file as before any case, the session window's copy read again.
    void Reset()
    {
        for (const std::string& dir : {folder.Path(), folder.File("Sessions")}) {
            for (const auto& entry : std::filesystem::directory_iterator(dir)) {
                const std::string name = entry.path().filename().string();
                if (name.starts_with(kFinalizeJournalFileName) || name.ends_with(".new"))
                    std::filesystem::remove(entry.path());
            }
        }
        PutBack(before);
        state->session.inventoryFinalized = 0;
        SetText(state->session.headBrewer, "");
        ReadFrom(sessionPath);
        prompts.messages.clear();
        prompts.messageAnswers.clear();
    }

    // The window's copy read from the session file at `path`, unchanged.
    void ReadFrom(const std::string& path)
    {
        ASSERT_EQ(ReadSessionFile(path, state->recipe, state->session, state->settingsBlock), DocumentRead::Read);
        TakeRecipeSnapshot(state->recipe, state->recipeSnapshot, state->mash, state->session.spikes,
                           state->liveSettings, mashOwner);
        TakeSessionSnapshot(SessionDocumentPartsOf(*state));
    }

    // A second session window with the same file open.
    std::unique_ptr<ProgramState> OtherSessionWindow()
    {
        auto other = std::make_unique<ProgramState>();
        other->programFolder = state->programFolder;
        other->settingsBlock = state->settingsBlock;
        ApplySystemSettings(SystemSettingsPartsOf(*other), true);
        NewSession(other->recipe, other->recipeSnapshot, other->session, other->sessionSnapshot,
                   other->settingsBlock, other->liveSettings);
        EXPECT_EQ(ReadSessionFile(sessionPath, other->recipe, other->session, other->settingsBlock),
                  DocumentRead::Read);
        other->session.filePath = sessionPath;
        other->recipe.documentOpenedFromFile = 1;
        return other;
    }

    // Changes the files as `meanwhile` says; another window's save is of the
    // session, or of the database of `kind` when given.
    void Change(Meanwhile meanwhile, std::optional<MaintenanceKind> kind)
    {
        const std::unique_ptr<ProgramState> other = OtherSessionWindow();
        switch (meanwhile) {
        case Meanwhile::Finalizing:
            EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*other), mashOwner, prompts));
            break;
        case Meanwhile::SettledByAnotherCommand: {
            RefuseTheLastMoves refuse;
            EXPECT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*other), mashOwner, prompts, refuse));
            EXPECT_EQ(Files(), before);
            SettleFinalizeRecord(state->programFolder, prompts);
            break;
        }
        case Meanwhile::AnotherWindowsSave:
            if (kind) {
                StockTo to55(55.0f);
                const auto list = MakeMaintenanceList(*kind, testing::MaintenanceOf(*state), prompts, to55);
                list->Open();
                list->SelectLine(0);
                list->Inventory();
                list->Save();
            } else {
                SetText(other->session.headBrewer, "Other brewer");
                EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*other), prompts, false, mashOwner),
                          SessionSaveResult::Saved);
            }
            break;
        }
        EXPECT_NE(Files(), before);
        prompts.messages.clear();
    }

    // The stock a finalizing takes is taken once: 20 - 3 - 2.5 lb of the
    // Pale malt, one package of the yeast.
    void ExpectTakenOnceBy(Meanwhile meanwhile)
    {
        const bool finalized = meanwhile != Meanwhile::AnotherWindowsSave;
        EXPECT_EQ(StockByMalt(*ReadTable<MaltRecord>(MaltDatabasePath(state->programFolder)))["Pale 1.036000"],
                  finalized ? 14.5f : 20.0f);
        EXPECT_EQ(ReadTable<YeastRecord>(YeastDatabasePath(state->programFolder))->slots[0].stock,
                  finalized ? 2.0f : 3.0f);
        EXPECT_EQ(FinalizedOnFile(), finalized ? 1 : 0);
    }
};

TEST_F(CopiesOfOneFile, AStockWindowOpenAcrossAChangeSavesNothingOverItAndKeepsWhatWasTyped)
{
    for (const StockWindow& window : kStockWindows) {
        for (const Meanwhile meanwhile : kMeanwhile) {
            for (const bool typed : {true, false}) {
                SCOPED_TRACE(std::string(window.fileName) + ", " + NameOf(meanwhile) + (typed ? ", typed" : ""));
                Reset();
                StockTo to77(77.0f);
                const auto list = MakeMaintenanceList(window.kind, testing::MaintenanceOf(*state), prompts, to77);
                list->Open();
                Change(meanwhile, window.kind);
                const std::vector<std::vector<uint8_t>> changed = Files();
                if (typed) {
                    list->SelectLine(0);
                    list->Inventory();
                }
                const std::vector<std::string> shown = list->Lines();
                list->Save();
                EXPECT_EQ(Files(), changed);
                StockTo none(0.0f);
                const auto fresh = MakeMaintenanceList(window.kind, testing::MaintenanceOf(*state), prompts, none);
                fresh->Open();
                if (typed) {
                    // Refused with a word, and what was typed is still there.
                    ASSERT_EQ(prompts.messages.size(), 1u);
                    EXPECT_TRUE(prompts.messages[0].text.starts_with(std::string(window.fileName) +
                                                                     " has changed since this window read it"))
                        << prompts.messages[0].text;
                    EXPECT_EQ(list->Lines(), shown);
                    EXPECT_NE(list->Lines(), fresh->Lines());
                } else {
                    // Nothing typed: the file as it is now is read again.
                    EXPECT_TRUE(prompts.messages.empty());
                    EXPECT_EQ(list->Lines(), fresh->Lines());
                }
                if (meanwhile != Meanwhile::AnotherWindowsSave)
                    ExpectTakenOnceBy(meanwhile);
            }
        }
    }
}

TEST_F(CopiesOfOneFile, ASessionWindowOpenAcrossAChangeSavesAndFinalizesNothingOverIt)
{
    for (const Meanwhile meanwhile : kMeanwhile) {
        for (const bool finalize : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(meanwhile)) + (finalize ? ", then Finalize" : ", then Save"));
            // A failed ASSERT ends this row only.
            [&] {
                Reset();
                SetText(state->session.headBrewer, "Typed brewer");
                Change(meanwhile, std::nullopt);
                const std::vector<std::vector<uint8_t>> changed = Files();
                if (finalize)
                    EXPECT_FALSE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
                else
                    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, false, mashOwner),
                              SessionSaveResult::WriteFailed);
                ASSERT_EQ(prompts.messages.size(), 1u);
                // A save over a finalized file says why it must not be saved over.
                if (!finalize && meanwhile != Meanwhile::AnotherWindowsSave)
                    EXPECT_TRUE(prompts.messages[0].text.starts_with(kFinalizedSinceWords))
                        << prompts.messages[0].text;
                else
                    EXPECT_TRUE(
                        Contains(prompts.messages[0].text, "pale.brw) has changed since this window read it") ||
                        prompts.messages[0].text.starts_with("pale.brw has changed since this window read it"))
                        << prompts.messages[0].text;
                EXPECT_EQ(Files(), changed);
                ExpectTakenOnceBy(meanwhile);
                EXPECT_EQ(state->session.inventoryFinalized, 0);
                EXPECT_EQ(TextOf(state->session.headBrewer), "Typed brewer");
                EXPECT_TRUE(SessionChanged());
            }();
        }
    }
}

// A session not finalized never takes the finalized mark off its own file,
// not even by a Save As onto it that the brewer agreed to when told that it
// had changed: refused with words that say it was finalized, the file as
// the finalizing left it. A newer file that is not finalized is replaced.
TEST_F(CopiesOfOneFile, ASaveAsOntoTheOwnFileFinalizedMeanwhileIsRefusedWhateverTheAnswer)
{
    prompts.askBeforeReplacing = true;
    for (const Meanwhile meanwhile : kMeanwhile) {
        SCOPED_TRACE(NameOf(meanwhile));
        // A failed ASSERT ends this row only.
        [&] {
            Reset();
            SetText(state->session.headBrewer, "Typed brewer");
            Change(meanwhile, std::nullopt);
            const std::vector<std::vector<uint8_t>> changed = Files();
            prompts.pathAnswers = {sessionPath};
            prompts.messageAnswers = {MessageAnswer::Yes};
            const SessionSaveResult result =
                SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, true, mashOwner);
            ASSERT_FALSE(prompts.fileRequests.empty());
            EXPECT_EQ(prompts.fileRequests.back().changedSinceRead, sessionPath);
            ASSERT_FALSE(prompts.messages.empty());
            EXPECT_TRUE(prompts.messages[0].text.starts_with("pale.brw already exists and has changed since"))
                << prompts.messages[0].text;
            EXPECT_EQ(state->session.filePath, sessionPath);
            if (meanwhile == Meanwhile::AnotherWindowsSave) {
                EXPECT_EQ(result, SessionSaveResult::Saved);
                EXPECT_EQ(prompts.messages.size(), 1u);
                EXPECT_NE(Files(), changed);
                EXPECT_FALSE(SessionChanged());
                return;
            }
            EXPECT_EQ(result, SessionSaveResult::WriteFailed);
            ASSERT_EQ(prompts.messages.size(), 2u);
            EXPECT_TRUE(prompts.messages[1].text.starts_with(kFinalizedSinceWords)) << prompts.messages[1].text;
            EXPECT_EQ(Files(), changed);
            ExpectTakenOnceBy(meanwhile);
            EXPECT_EQ(state->session.inventoryFinalized, 0);
            EXPECT_EQ(TextOf(state->session.headBrewer), "Typed brewer");
            EXPECT_TRUE(SessionChanged());
        }();
    }
}

// What became of the session's file while its window was open (a brewer
// tidying the sessions folder, a drive pulled out).
enum class FileGone { Renamed, MovedToAnotherFolder, Deleted, FolderGone };
const char* NameOf(FileGone gone)
{
    switch (gone) {
    case FileGone::Renamed: return "renamed";
    case FileGone::MovedToAnotherFolder: return "moved to another folder";
    case FileGone::Deleted: return "deleted";
    case FileGone::FolderGone: return "its folder gone";
    }
    return "";
}

// The commands that write the session's own file where its window read it:
// the window's Save, the save that the closing question's Yes makes (as the
// questions of New, Open and the shutdown do), a Save and then a Finalize,
// and a Finalize.
enum class GoneCommand { Save, CloseYes, SaveThenFinalize, Finalize };
const char* NameOf(GoneCommand command)
{
    switch (command) {
    case GoneCommand::Save: return "Save";
    case GoneCommand::CloseYes: return "closed, Yes to saving";
    case GoneCommand::SaveThenFinalize: return "Save, then Finalize";
    case GoneCommand::Finalize: return "Finalize";
    }
    return "";
}

// A session file that is no longer where its window read it is written
// there again only when the brewer agrees: every save of the window's own
// file and every finalizing asks first, naming the file and the way that
// keeps one file of the session, No the default. No writes, takes and
// makes nothing, the session stays changed and a closing window stays
// open; Yes writes the file once, and a finalizing after that save asks
// nothing more and takes the stock once. The brewer's copy is never
// touched. A folder that is gone is not made again: refused with words.
TEST_F(CopiesOfOneFile, ASessionFileGoneMeanwhileIsWrittenAgainOnlyWhenTheBrewerAgrees)
{
    const std::string sessions = folder.File("Sessions");
    const std::string renamed = folder.File("Sessions/pale (old).brw");
    const std::string elsewhere = folder.File("Tidy/pale.brw");
    const std::string folderMoved = folder.File("Sessions (old)");
    std::filesystem::create_directory(folder.File("Tidy"));
    testing::FakeClock clock(2005, 3, 5);
    testing::QuietSessionPorts ports;
    for (const FileGone gone : {FileGone::Renamed, FileGone::MovedToAnotherFolder, FileGone::Deleted,
                                FileGone::FolderGone}) {
        for (const GoneCommand command :
             {GoneCommand::Save, GoneCommand::CloseYes, GoneCommand::SaveThenFinalize, GoneCommand::Finalize}) {
            for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
                // A gone folder asks nothing: one row for each command.
                if (gone == FileGone::FolderGone && answer == MessageAnswer::No)
                    continue;
                SCOPED_TRACE(std::string(NameOf(gone)) + ", " + NameOf(command) + ", " +
                             (answer == MessageAnswer::Yes ? "Yes" : "No"));
                // Each row in a call of its own: a failed ASSERT ends the
                // row, the others still run.
                [&] {
                    Reset();
                    if (command != GoneCommand::CloseYes)
                        SetText(state->session.headBrewer, "Typed brewer");
                    const std::vector<uint8_t> read = *ReadWholeFile(sessionPath);
                    std::string keptAt;
                    switch (gone) {
                    case FileGone::Renamed: keptAt = renamed; break;
                    case FileGone::MovedToAnotherFolder: keptAt = elsewhere; break;
                    case FileGone::Deleted: break;
                    case FileGone::FolderGone: keptAt = folderMoved + "/pale.brw"; break;
                    }
                    if (gone == FileGone::FolderGone)
                        std::filesystem::rename(sessions, folderMoved);
                    else if (keptAt.empty())
                        std::filesystem::remove(sessionPath);
                    else
                        std::filesystem::rename(sessionPath, keptAt);
                    const std::vector<std::vector<uint8_t>> beforeCommand = Files();
                    const std::set<std::string> namesBefore = Names();

                    const bool save = command != GoneCommand::Finalize;
                    const bool finalize = command == GoneCommand::SaveThenFinalize || command == GoneCommand::Finalize;
                    const bool folderGone = gone == FileGone::FolderGone;
                    std::unique_ptr<SessionForm> form;
                    std::unique_ptr<testing::FormDriver> driver;
                    if (command == GoneCommand::CloseYes) {
                        form = std::make_unique<SessionForm>(SessionFormPartsOf(*state), prompts, ports, mashOwner,
                                                             clock);
                        driver = std::make_unique<testing::FormDriver>(*form);
                        // The window takes what it opens with as unchanged:
                        // the brewer types the name into it.
                        driver->Replace(SessionForm::Ctrl::HeadBrewer, "Typed brewer");
                        prompts.messageAnswers = {MessageAnswer::Yes};
                    }
                    prompts.messageAnswers.push_back(answer);
                    bool saved = false;
                    int closedWith = -1;
                    if (command == GoneCommand::CloseYes) {
                        closedWith = driver->Escape();
                        saved = closedWith == 0;
                    } else if (save) {
                        saved = SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, false, mashOwner) ==
                                SessionSaveResult::Saved;
                    }
                    // After a Save the brewer agreed to, the finalizing finds
                    // its file and asks nothing; after a No it asks again.
                    if (command == GoneCommand::SaveThenFinalize && !saved && !folderGone)
                        prompts.messageAnswers.push_back(answer);
                    const bool finalized =
                        finalize && FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts);
                    EXPECT_TRUE(prompts.messageAnswers.empty());

                    const bool written = answer == MessageAnswer::Yes && !folderGone;
                    EXPECT_EQ(saved, written && save);
                    EXPECT_EQ(finalized, written && finalize);
                    std::vector<std::string> told;
                    for (const testing::RecordedMessage& message : prompts.messages)
                        told.push_back(message.text);
                    if (command == GoneCommand::CloseYes) {
                        ASSERT_FALSE(told.empty());
                        EXPECT_EQ(told[0], "The current brew session entry has been modified!\nDo you want to save "
                                           "the changes?");
                        told.erase(told.begin());
                        // Unsaved work keeps the window open.
                        EXPECT_EQ(closedWith, written ? 0 : -1);
                    }
                    const std::size_t questions =
                        folderGone ? 0 : command == GoneCommand::SaveThenFinalize && !written ? 2 : 1;
                    const std::size_t folderRefusals =
                        !folderGone ? 0 : command == GoneCommand::SaveThenFinalize ? 2 : 1;
                    ASSERT_EQ(told.size(), questions + folderRefusals);
                    for (std::size_t i = 0; i < told.size(); ++i) {
                        const std::string& text = told[i];
                        const bool saying = save && i == 0;  // the save speaks first
                        if (folderGone) {
                            EXPECT_TRUE(text.starts_with("This brewing session's folder, " + sessions +
                                                         ", is gone: it was moved, renamed or deleted, or its drive "
                                                         "removed, since this window read or saved the file "
                                                         "\"pale.brw\"."))
                                << text;
                            EXPECT_TRUE(Contains(text, saying ? "This brewing session has not been saved."
                                                              : "This brewing session has not been finalized"))
                                << text;
                            EXPECT_TRUE(Contains(text, "Save As")) << text;
                            continue;
                        }
                        EXPECT_EQ(prompts.messages[prompts.messages.size() - told.size() + i].buttons,
                                  MessageButtons::YesNoDefaultNo);
                        EXPECT_TRUE(text.starts_with("This brewing session's file, \"pale.brw\", is no longer in "
                                                     "its folder, " +
                                                     sessions + ": it was moved, renamed or deleted since this window "
                                                                "read or saved it."))
                            << text;
                        // The way that keeps one file, and no guess whether the
                        // copy elsewhere was finalized.
                        EXPECT_TRUE(Contains(text, "save the session with Save As onto the file where it is now, and "
                                                   "finalize only that file"))
                            << text;
                        EXPECT_FALSE(Contains(text, "unfinalized")) << text;
                        EXPECT_TRUE(text.ends_with(saying ? "Save this brewing session in " + sessions + " again?"
                                                          : "Finalize this brewing session and write its file in " +
                                                                sessions + " again?"))
                            << text;
                    }

                    if (written) {
                        auto recipe = std::make_unique<CurrentRecipe>();
                        auto session = std::make_unique<CurrentSession>();
                        ASSERT_EQ(ReadSessionFile(sessionPath, *recipe, *session, state->settingsBlock),
                                  DocumentRead::Read);
                        EXPECT_EQ(TextOf(session->headBrewer), "Typed brewer");
                        EXPECT_FALSE(SessionChanged());
                        ExpectTakenOnceBy(finalize ? Meanwhile::Finalizing : Meanwhile::AnotherWindowsSave);
                    } else {
                        // Nothing taken, nothing written, nothing made: the
                        // session as it was, still to be saved.
                        EXPECT_EQ(Files(), beforeCommand);
                        EXPECT_EQ(Names(), namesBefore);
                        EXPECT_EQ(state->session.inventoryFinalized, 0);
                        EXPECT_TRUE(SessionChanged());
                    }
                    // A closed window lets go of its file.
                    EXPECT_EQ(state->session.filePath, closedWith == 0 ? std::string() : sessionPath);
                    // The brewer's copy stays as it was.
                    if (!keptAt.empty()) {
                        EXPECT_EQ(ReadWholeFile(keptAt), read);
                    }
                }();

                if (gone == FileGone::FolderGone)
                    std::filesystem::rename(folderMoved, sessions);
                std::filesystem::remove(renamed);
                std::filesystem::remove(elsewhere);
                state->session.filePath = sessionPath;
            }
        }
    }
}

// The window's commands whose save can show the save dialog: the close box
// (the shutdown closes the window by it), File > Exit, New and Open, each
// after the brewer answered Yes to saving the changes, and File > Save As.
enum class DialogCommand { CloseBox, Exit, New, Open, SaveAs };
const char* NameOf(DialogCommand command)
{
    switch (command) {
    case DialogCommand::CloseBox: return "the close box (and the shutdown)";
    case DialogCommand::Exit: return "File > Exit";
    case DialogCommand::New: return "New";
    case DialogCommand::Open: return "Open";
    case DialogCommand::SaveAs: return "Save As";
    }
    return "";
}
void Give(testing::FormDriver& driver, DialogCommand command)
{
    switch (command) {
    case DialogCommand::CloseBox: driver.Escape(); break;
    case DialogCommand::Exit: driver.Click(SessionForm::Ctrl::Exit); break;
    case DialogCommand::New: driver.Click(SessionForm::Ctrl::New); break;
    case DialogCommand::Open: driver.Click(SessionForm::Ctrl::Open); break;
    case DialogCommand::SaveAs: driver.Click(SessionForm::Ctrl::SaveAs); break;
    }
}

// The gone-file question follows the file written, not the command that
// chose it: once the brewer used Save As in the window, every save of it
// shows the save dialog, which proposes the window's own file; taken while
// that file is gone since, it is asked about as Save asks (No the default:
// nothing written, the window keeps its file and stays changed and open).
// Without a Save As before, New's and Open's Yes save at once and ask the
// same. Another name chosen in the dialog is written and nothing asked.
TEST_F(CopiesOfOneFile, ASaveDialogProposingTheOwnFileGoneMeanwhileAsksFirstAsSaveDoes)
{
    const std::string sessions = folder.File("Sessions");
    const std::string elsewhere = folder.File("Tidy/pale.brw");
    const std::string otherName = folder.File("Sessions/pale second.brw");
    std::filesystem::create_directory(folder.File("Tidy"));
    testing::FakeClock clock(2005, 3, 5);
    testing::QuietSessionPorts ports;
    for (const bool saveAsBefore : {true, false}) {
        for (const DialogCommand command : {DialogCommand::CloseBox, DialogCommand::Exit, DialogCommand::New,
                                            DialogCommand::Open, DialogCommand::SaveAs}) {
            for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
                SCOPED_TRACE(std::string(saveAsBefore ? "Save As before, " : "") + NameOf(command) + ", " +
                             (answer == MessageAnswer::Yes ? "Yes" : "No"));
                // Each row in a call of its own: a failed ASSERT ends the
                // row, the others still run.
                [&] {
                    Reset();
                    state->sessionSaveAs = 0;
                    SessionForm form(SessionFormPartsOf(*state), prompts, ports, mashOwner, clock);
                    testing::FormDriver driver(form);
                    if (saveAsBefore) {
                        // The brewer saved the session As its own file once.
                        prompts.pathAnswers = {sessionPath};
                        driver.Click(SessionForm::Ctrl::SaveAs);
                        ASSERT_EQ(prompts.fileRequests.size(), 1u);
                        ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
                        prompts.fileRequests.clear();
                    }
                    driver.Replace(SessionForm::Ctrl::HeadBrewer, "Typed brewer");
                    const std::vector<uint8_t> read = *ReadWholeFile(sessionPath);
                    std::filesystem::rename(sessionPath, elsewhere);
                    const std::vector<std::vector<uint8_t>> beforeCommand = Files();
                    const std::set<std::string> namesBefore = Names();

                    const bool saveAs = command == DialogCommand::SaveAs;
                    if (!saveAs)
                        prompts.messageAnswers = {MessageAnswer::Yes};
                    prompts.messageAnswers.push_back(answer);
                    // The dialog's proposal taken, as Enter in it takes it.
                    if (saveAsBefore || saveAs)
                        prompts.pathAnswers = {sessionPath};
                    Give(driver, command);
                    const int ended = driver.End().value_or(-1);
                    EXPECT_TRUE(prompts.messageAnswers.empty());
                    EXPECT_TRUE(prompts.pathAnswers.empty());

                    std::vector<testing::RecordedMessage> told = prompts.messages;
                    if (!saveAs) {
                        ASSERT_FALSE(told.empty());
                        EXPECT_TRUE(told[0].text.ends_with("has been modified!\nDo you want to save the changes?"))
                            << told[0].text;
                        told.erase(told.begin());
                    }
                    if (saveAsBefore || saveAs) {
                        ASSERT_EQ(prompts.fileRequests.size(), 1u);
                        EXPECT_EQ(JoinPath(prompts.fileRequests[0].folder, prompts.fileRequests[0].suggestedName),
                                  sessionPath);
                    } else {
                        EXPECT_TRUE(prompts.fileRequests.empty());
                    }
                    ASSERT_EQ(told.size(), 1u);
                    EXPECT_EQ(told[0].buttons, MessageButtons::YesNoDefaultNo);
                    EXPECT_TRUE(told[0].text.starts_with("This brewing session's file, \"pale.brw\", is no longer in "
                                                         "its folder, " +
                                                         sessions + ": it was moved, renamed or deleted since this "
                                                                    "window read or saved it."))
                        << told[0].text;
                    EXPECT_TRUE(told[0].text.ends_with("Save this brewing session in " + sessions + " again?"))
                        << told[0].text;

                    const bool closes = command == DialogCommand::CloseBox || command == DialogCommand::Exit;
                    if (answer == MessageAnswer::Yes) {
                        auto recipe = std::make_unique<CurrentRecipe>();
                        auto session = std::make_unique<CurrentSession>();
                        ASSERT_EQ(ReadSessionFile(sessionPath, *recipe, *session, state->settingsBlock),
                                  DocumentRead::Read);
                        EXPECT_EQ(TextOf(session->headBrewer), "Typed brewer");
                        EXPECT_EQ(ended >= 0, closes);
                        // New makes a new session; Open's dialog was cancelled.
                        if (command == DialogCommand::New) {
                            EXPECT_TRUE(state->session.filePath.empty());
                        } else if (!closes) {
                            EXPECT_EQ(state->session.filePath, sessionPath);
                            EXPECT_FALSE(SessionChanged());
                        }
                    } else {
                        // Nothing written, nothing made: the session as it
                        // was, on its own file, still to be saved, and the
                        // window open.
                        EXPECT_EQ(Files(), beforeCommand);
                        EXPECT_EQ(Names(), namesBefore);
                        EXPECT_EQ(ended, -1);
                        EXPECT_EQ(state->session.filePath, sessionPath);
                        EXPECT_EQ(TextOf(state->session.headBrewer), "Typed brewer");
                        EXPECT_TRUE(SessionChanged());
                    }
                    // The brewer's copy stays as it was.
                    EXPECT_EQ(ReadWholeFile(elsewhere), read);
                }();
                std::filesystem::remove(sessionPath);
                std::filesystem::rename(elsewhere, sessionPath);
                prompts.fileRequests.clear();
                prompts.pathAnswers.clear();
                state->session.filePath = sessionPath;
            }
        }
    }

    // Save As to another name while the own file is gone: the brewer's
    // choice, written without a question.
    Reset();
    SetText(state->session.headBrewer, "Typed brewer");
    std::filesystem::rename(sessionPath, elsewhere);
    prompts.pathAnswers = {otherName};
    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, true, mashOwner), SessionSaveResult::Saved);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(state->session.filePath, otherName);
    EXPECT_TRUE(FileExists(otherName));
    EXPECT_FALSE(FileExists(sessionPath));
    std::filesystem::rename(elsewhere, sessionPath);
    std::filesystem::remove(otherName);
    state->session.filePath = sessionPath;
}

// Where a session's file is kept outside the sessions folder itself.
enum class KeptIn { SubFolder, FolderBeside, LinkToSessions };
const char* NameOf(KeptIn kept)
{
    switch (kept) {
    case KeptIn::SubFolder: return "Sessions/2026/";
    case KeptIn::FolderBeside: return "a folder beside Sessions/";
    case KeptIn::LinkToSessions: return "a link to Sessions/";
    }
    return "";
}

// A session kept anywhere is proposed where it is by every save dialog of
// its window: the dialog's proposal taken (Enter) writes the window's own
// file with what was typed, never a second copy in the sessions folder, nor
// over another session of that name there. The save dialog shows after a
// Save As anywhere in the run (the close box's Yes, which the shutdown
// takes too, File > Exit's, New's and Open's) and for File > Save As.
TEST_F(CopiesOfOneFile, ASaveDialogProposesTheOwnFileWhereItIsAndTakingItWritesThatFile)
{
    const std::string sessions = folder.File("Sessions");
    SetDefaultFolderPath(state->defaultFolders, kSessionFolder, sessions + "/");
    std::filesystem::create_directory(folder.File("Sessions/2026"));
    std::filesystem::create_directory(folder.File("Brews"));
    std::filesystem::create_directory_symlink(sessions, folder.File("Link"));
    testing::FakeClock clock(2005, 3, 5);
    testing::QuietSessionPorts ports;
    prompts.askBeforeReplacing = true;
    for (const KeptIn kept : {KeptIn::SubFolder, KeptIn::FolderBeside, KeptIn::LinkToSessions}) {
        for (const DialogCommand command : {DialogCommand::CloseBox, DialogCommand::Exit, DialogCommand::New,
                                            DialogCommand::Open, DialogCommand::SaveAs}) {
            for (const bool sameNameInSessions : {false, true}) {
                // Through the link the own file is the one in Sessions/.
                if (kept == KeptIn::LinkToSessions && sameNameInSessions)
                    continue;
                SCOPED_TRACE(std::string(NameOf(kept)) + ", " + NameOf(command) +
                             (sameNameInSessions ? ", another pale.brw in Sessions/" : ""));
                std::string own;
                switch (kept) {
                case KeptIn::SubFolder: own = folder.File("Sessions/2026/pale.brw"); break;
                case KeptIn::FolderBeside: own = folder.File("Brews/pale.brw"); break;
                case KeptIn::LinkToSessions: own = folder.File("Link/pale.brw"); break;
                }
                [&] {
                    Reset();
                    if (kept != KeptIn::LinkToSessions) {
                        std::filesystem::copy_file(sessionPath, own);
                        if (!sameNameInSessions)
                            std::filesystem::remove(sessionPath);
                    }
                    ReadFrom(own);
                    state->session.filePath = own;
                    // Another session saved As earlier in the run.
                    state->sessionSaveAs = 1;
                    SessionForm form(SessionFormPartsOf(*state), prompts, ports, mashOwner, clock);
                    testing::FormDriver driver(form);
                    driver.Replace(SessionForm::Ctrl::HeadBrewer, "Typed brewer");
                    const std::optional<std::vector<uint8_t>> other = ReadWholeFile(sessionPath);
                    const std::set<std::string> namesBefore = Names();

                    if (command != DialogCommand::SaveAs)
                        prompts.messageAnswers = {MessageAnswer::Yes};
                    // The dialog's proposal taken as it stands: an answer
                    // naming a file there asks the replace question first,
                    // which is answered Yes as for the brewer's own file.
                    const std::string proposal = "pale.brw";
                    prompts.pathAnswers = {proposal};
                    prompts.messageAnswers.push_back(MessageAnswer::Yes);
                    Give(driver, command);
                    const int ended = driver.End().value_or(-1);
                    EXPECT_TRUE(prompts.pathAnswers.empty());

                    ASSERT_EQ(prompts.fileRequests.size(), 1u);
                    const FileDialogRequest& request = prompts.fileRequests[0];
                    EXPECT_EQ(JoinPath(request.folder, request.suggestedName), own);
                    // Only the replace question of the brewer's own file, and
                    // the save question before it.
                    std::vector<std::string> told;
                    for (const testing::RecordedMessage& message : prompts.messages)
                        told.push_back(message.text);
                    ASSERT_EQ(told.size(), command == DialogCommand::SaveAs ? 1u : 2u);
                    EXPECT_EQ(told.back(), "pale.brw already exists.\nDo you want to replace it?");

                    auto recipe = std::make_unique<CurrentRecipe>();
                    auto session = std::make_unique<CurrentSession>();
                    ASSERT_EQ(ReadSessionFile(own, *recipe, *session, state->settingsBlock), DocumentRead::Read);
                    EXPECT_EQ(TextOf(session->headBrewer), "Typed brewer");
                    // Nothing made in Sessions/ nor anywhere else, and the
                    // other session of that name as it was.
                    EXPECT_EQ(Names(), namesBefore);
                    if (kept != KeptIn::LinkToSessions) {
                        EXPECT_EQ(ReadWholeFile(sessionPath), other);
                    }
                    const bool closes = command == DialogCommand::CloseBox || command == DialogCommand::Exit;
                    EXPECT_EQ(ended >= 0, closes);
                    if (command == DialogCommand::SaveAs) {
                        EXPECT_EQ(state->session.filePath, own);
                        EXPECT_FALSE(SessionChanged());
                    }
                }();
                if (kept != KeptIn::LinkToSessions)
                    std::filesystem::remove(own);
                prompts.fileRequests.clear();
                prompts.pathAnswers.clear();
                state->session.filePath = sessionPath;
            }
        }
    }
    prompts.askBeforeReplacing = false;
    state->sessionSaveAs = 0;

    // A new session's first save still starts in the sessions folder with
    // the name made of its date and recipe.
    NewSession(state->recipe, state->recipeSnapshot, state->session, state->sessionSnapshot, state->settingsBlock,
               state->liveSettings);
    SetText(state->recipe.name, "Pale Ale");
    state->session.filePath.clear();
    state->session.brewDay = 5;
    state->session.brewMonth = 3;
    state->session.brewYear = 2005;
    prompts.messages.clear();
    prompts.pathAnswers = {std::nullopt};
    EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, false, mashOwner),
              SessionSaveResult::Cancelled);
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].folder, sessions + "/");
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, "03-05-2005_Pale Ale");
}

// The own folder renamed away: the save dialog's proposal still names the
// own file in that folder, and taken it meets Save's refusal of a folder
// gone. An answer naming the same file name in another folder that is not
// there either (a slip of the keyboard) names no file of this window: its
// write fails and says so. Either way nothing is written anywhere, the
// window stays open on its file, still changed.
TEST_F(CopiesOfOneFile, TheOwnFolderGoneIsRefusedWhicheverDialogLedThere)
{
    const std::string sessions = folder.File("Sessions");
    SetDefaultFolderPath(state->defaultFolders, kSessionFolder, sessions + "/");
    const std::string kept = folder.File("Sessions/2026");
    const std::string own = kept + "/pale.brw";
    testing::FakeClock clock(2005, 3, 5);
    testing::QuietSessionPorts ports;
    const struct {
        const char* what;
        std::string answer;
        std::string told;  // how the last message begins
    } answers[] = {
        {"the proposal taken", "pale.brw", "This brewing session's folder, " + kept + ", is gone"},
        {"Sessions/2027/, not there either", folder.File("Sessions/2027/pale.brw"), kDocumentWriteErrorText},
    };
    for (const auto& a : answers) {
        for (const DialogCommand command : {DialogCommand::CloseBox, DialogCommand::Exit, DialogCommand::New,
                                            DialogCommand::Open, DialogCommand::SaveAs}) {
            SCOPED_TRACE(std::string(a.what) + ", " + NameOf(command));
            [&] {
                Reset();
                std::filesystem::create_directory(kept);
                std::filesystem::copy_file(sessionPath, own);
                ReadFrom(own);
                state->session.filePath = own;
                state->sessionSaveAs = 1;
                SessionForm form(SessionFormPartsOf(*state), prompts, ports, mashOwner, clock);
                testing::FormDriver driver(form);
                driver.Replace(SessionForm::Ctrl::HeadBrewer, "Typed brewer");
                std::filesystem::rename(kept, kept + " (old)");
                const std::set<std::string> namesBefore = Names();
                const std::vector<std::vector<uint8_t>> filesBefore = Files();

                if (command != DialogCommand::SaveAs)
                    prompts.messageAnswers = {MessageAnswer::Yes};
                prompts.pathAnswers = {a.answer};
                EXPECT_NO_THROW(Give(driver, command));
                EXPECT_EQ(driver.End().value_or(-1), -1);
                EXPECT_TRUE(prompts.pathAnswers.empty());
                ASSERT_EQ(prompts.fileRequests.size(), 1u);
                EXPECT_EQ(JoinPath(prompts.fileRequests[0].folder, prompts.fileRequests[0].suggestedName), own);
                ASSERT_FALSE(prompts.messages.empty());
                EXPECT_TRUE(prompts.messages.back().text.starts_with(a.told)) << prompts.messages.back().text;
                EXPECT_EQ(Names(), namesBefore);
                EXPECT_EQ(Files(), filesBefore);
                EXPECT_EQ(state->session.filePath, own);
                EXPECT_EQ(TextOf(state->session.headBrewer), "Typed brewer");
                EXPECT_TRUE(SessionChanged());
            }();
            std::filesystem::remove_all(kept + " (old)");
            std::filesystem::remove_all(kept);
            prompts.fileRequests.clear();
            prompts.pathAnswers.clear();
            state->session.filePath = sessionPath;
        }
    }
    state->sessionSaveAs = 0;
}

// While the own file is gone, a path spelling its folder another way (a
// link to that folder) still names it: taking that path is asked about as
// the own file, and No writes nothing.
TEST_F(CopiesOfOneFile, TheOwnFileGoneIsKnownByItsFolderHoweverThePathSpellsIt)
{
    const std::string sessions = folder.File("Sessions");
    const std::string elsewhere = folder.File("Tidy/pale.brw");
    std::filesystem::create_directory(folder.File("Tidy"));
    std::filesystem::create_directory_symlink(sessions, folder.File("Link"));
    const std::string throughLink = folder.File("Link/pale.brw");
    const struct {
        const char* what;
        std::string read;    // the path the window read
        std::string chosen;  // the path the save dialog answered
    } cases[] = {
        {"read through the link, Sessions/ chosen", throughLink, sessionPath},
        {"read in Sessions/, the link chosen", sessionPath, throughLink},
        {"read in Sessions/, Sessions/2026/.. chosen", sessionPath, folder.File("Sessions/2026/../pale.brw")},
    };
    std::filesystem::create_directory(folder.File("Sessions/2026"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        [&] {
            Reset();
            state->session.filePath = c.read;
            SetText(state->session.headBrewer, "Typed brewer");
            std::filesystem::rename(sessionPath, elsewhere);
            const std::vector<std::vector<uint8_t>> beforeCommand = Files();
            const std::set<std::string> namesBefore = Names();
            prompts.pathAnswers = {c.chosen};
            prompts.messageAnswers = {MessageAnswer::No};
            EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, true, mashOwner),
                      SessionSaveResult::Cancelled);
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoDefaultNo);
            EXPECT_TRUE(prompts.messages[0].text.starts_with("This brewing session's file, \"pale.brw\", is no "
                                                             "longer in its folder"))
                << prompts.messages[0].text;
            EXPECT_EQ(Files(), beforeCommand);
            EXPECT_EQ(Names(), namesBefore);
            EXPECT_EQ(state->session.filePath, c.read);
            EXPECT_TRUE(SessionChanged());
        }();
        std::filesystem::rename(elsewhere, sessionPath);
        prompts.fileRequests.clear();
        state->session.filePath = sessionPath;
    }
}

// The gone-file question of a session finalized already does not say that
// each copy takes the stock when finalized: neither is finalized again.
TEST_F(CopiesOfOneFile, TheGoneFileQuestionOfAFinalizedSessionSaysOnlyThatTwoFilesWouldBeLeft)
{
    const std::string elsewhere = folder.File("Tidy/pale.brw");
    std::filesystem::create_directory(folder.File("Tidy"));
    for (const bool finalized : {false, true}) {
        SCOPED_TRACE(finalized ? "finalized" : "not finalized");
        Reset();
        if (finalized) {
            ASSERT_TRUE(FinalizeSessionInventory(SessionDocumentPartsOf(*state), mashOwner, prompts));
        }
        SetText(state->session.headBrewer, "Typed brewer");
        std::filesystem::rename(sessionPath, elsewhere);
        prompts.messages.clear();
        prompts.messageAnswers = {MessageAnswer::No};
        EXPECT_EQ(SaveSessionCommand(SessionDocumentPartsOf(*state), prompts, false, mashOwner),
                  SessionSaveResult::Cancelled);
        ASSERT_EQ(prompts.messages.size(), 1u);
        const std::string& text = prompts.messages[0].text;
        EXPECT_TRUE(Contains(text, "If it was moved or renamed, there would then be two files of this brewing "
                                   "session"))
            << text;
        EXPECT_EQ(Contains(text, "takes the ingredients from the stock"), !finalized) << text;
        EXPECT_EQ(Contains(text, "finalize only that file"), !finalized) << text;
        EXPECT_TRUE(Contains(text, "answer No")) << text;
        EXPECT_TRUE(Contains(text, "save the session with Save As onto the file where it is now")) << text;
        std::filesystem::rename(elsewhere, sessionPath);
    }
}

TEST_F(CopiesOfOneFile, AnImportIntoAStockWindowOpenAcrossAChangeMergesIntoTheFileAsItIsNow)
{
    const std::string exchange = folder.File(kMaltExchangeFileName);
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    EncodeMaltRecord(StockMalt("Biscuit", "BE", 1.035f, 25.0f, 0.0f), out);
    ASSERT_TRUE(WriteFileSafely(exchange, bytes));
    for (const Meanwhile meanwhile : kMeanwhile) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(NameOf(meanwhile)) + (typed ? ", typed" : ""));
            Reset();
            StockTo to77(77.0f);
            MaltMaintenanceList malts(testing::MaintenanceOf(*state), prompts, to77);
            malts.Open();
            Change(meanwhile, MaintenanceKind::Malt);
            const std::vector<std::vector<uint8_t>> changed = Files();
            if (typed) {
                malts.SelectLine(0);
                malts.Inventory();
            }
            prompts.pathAnswers = {exchange};
            malts.Import();
            ASSERT_EQ(prompts.messages.size(), 1u);
            const auto table = ReadTable<MaltRecord>(MaltDatabasePath(state->programFolder));
            if (typed) {
                EXPECT_TRUE(prompts.messages[0].text.starts_with(
                    "The imported data could not be saved: MALT.DAT has changed since this window read it"))
                    << prompts.messages[0].text;
                EXPECT_EQ(Files(), changed);
                EXPECT_EQ(malts.RecordCount(), 5);  // the import and the typed stock kept in the list
            } else {
                EXPECT_EQ(prompts.messages[0].text, "Data Successfully Imported!");
                // The stock as the change left it, and the imported malt.
                const auto was = std::make_unique<MaltTable>();
                ReadDatabaseBytes(std::span<const uint8_t>(changed[0]), *was, "MALT.DAT");
                std::map<std::string, float> expected = StockByMalt(*was);
                expected["Biscuit 1.035000"] = 0.0f;
                EXPECT_EQ(StockByMalt(*table), expected);
            }
            if (meanwhile != Meanwhile::AnotherWindowsSave)
                ExpectTakenOnceBy(meanwhile);
        }
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
