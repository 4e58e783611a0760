// Finalizing a session's inventory: a session with 25 grains, 25 hops and 25
// extras, all found in a program folder's default databases, and its yeast.
// Each run loads the four databases, takes the amounts out of their stock and
// saves them; a session opened from its file saves that file with them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_folder.h"
#include "base/prompts.h"
#include "databases/database_tables.h"
#include "mash/mash_state.h"
#include "model/document_files.h"
#include "session/session_save.h"
#include "session/session_window.h"
#include "shell/program_state.h"

namespace {

using namespace kettrel;

// Any question is a fault here: every ingredient is in stock.
class NoQuestions : public Prompts {
public:
    bool asked = false;
    MessageAnswer Message(const std::string&, const std::string&, MessageButtons, MessageIcon) override
    {
        asked = true;
        return MessageAnswer::No;
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> BrowseFolder(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<uint32_t> ChooseColour(uint32_t) override { return std::nullopt; }
    std::optional<PrintPageSetup> ChoosePageSetup(const PrintPageSetup&) override { return std::nullopt; }
    void RequestQuit() override {}
};

// Puts plenty in stock for every record in use, so that runs never run out,
// and saves the database.
template <typename Record>
void StockUp(Database<Record>& database, const std::string& path)
{
    if (LoadDatabase(database, path).state != DatabaseFileState::Read || database.live->count < 25)
        std::abort();
    for (Record& record : database.live->Used())
        record.stock = 1.0e9f;
    if (!bench::Saved(SaveDatabase(database, path)))
        std::abort();
}

void FinalizeSession(benchmark::State& run, bool savedSession)
{
    const bench::ProgramFolder folder;
    auto state = std::make_unique<ProgramState>();
    state->programFolder = folder.Path();
    CurrentRecipe& recipe = state->recipe;

    MaltDatabase malts;
    HopDatabase hops;
    ExtraDatabase extras;
    YeastDatabase yeasts;
    StockUp(malts, MaltDatabasePath(folder.Path()));
    StockUp(hops, HopDatabasePath(folder.Path()));
    StockUp(extras, ExtraDatabasePath(folder.Path()));
    StockUp(yeasts, YeastDatabasePath(folder.Path()));
    // The last records, so that every search runs a long way.
    const auto last = [](auto& database, int i) { return database.live->slots[database.live->count - 1 - i]; };
    recipe.grainCount = recipe.hopCount = recipe.extraCount = 25;
    for (int i = 0; i < 25; ++i) {
        recipe.grains[i].malt = last(malts, i);
        recipe.grains[i].weight = 1.5f;
        recipe.hops[i].hop = last(hops, i);
        recipe.hops[i].amount = 0.5f;
        recipe.extras[i].extra = last(extras, i);
        recipe.extras[i].amount = 1.0f;
    }
    recipe.yeast = last(yeasts, 0);

    // The mash is recalculated with the saved session's file; its owner
    // only has to be there.
    class SessionOwner final : public MashOwner {
    public:
        bool ForSession() const override { return true; }
        void MashRecalculated() override {}
    } owner;
    NoQuestions prompts;
    if (savedSession) {
        std::filesystem::create_directories(folder.Path() + "Sessions");
        state->session.filePath = folder.Path() + "Sessions/pale.brw";
        recipe.documentOpenedFromFile = 1;
        if (!WriteSessionFile(state->session.filePath, recipe, state->session, prompts))
            std::abort();
    }
    const auto finalize = [&] {
        state->session.inventoryFinalized = 0;
        return FinalizeSessionInventory(SessionDocumentPartsOf(*state), owner, prompts) && !prompts.asked;
    };
    // Once untimed: the first finalize in a fresh folder also pays for
    // flushing what preparing the folder wrote, and for the first touch of
    // the process's memory, which would make the timed runs uneven (a run
    // of one iteration costs several of the ones after it).
    if (!finalize())
        std::abort();
    for (auto _ : run) {
        if (!finalize()) {
            run.SkipWithError("finalizing did not run through");
            break;
        }
    }
}
void FinalizeSessionWith25OfEach(benchmark::State& run)
{
    FinalizeSession(run, false);
}
BENCHMARK(FinalizeSessionWith25OfEach)->Unit(benchmark::kMillisecond);

// The same session read from its file, which the finalizing saves with the
// databases.
void FinalizeSavedSessionWith25OfEach(benchmark::State& run)
{
    FinalizeSession(run, true);
}
BENCHMARK(FinalizeSavedSessionWith25OfEach)->Unit(benchmark::kMillisecond);

}  // namespace
