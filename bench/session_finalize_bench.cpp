// Finalizing a session's inventory: a session with 25 grains, 25 hops and 25
// extras, all found in a program folder's default databases, and its yeast.
// Each run loads the four databases, takes the amounts out of their stock and
// saves them; a session opened from its file saves that file with them.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// Minor page faults of this process so far.
long MinorFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Which heap a case finalizes on.
enum class Heap {
    // The program's own, with no room kept: a finalizing grows the heap by
    // its buffers and the heap is trimmed back after it, as glibc trims the
    // program's, so the next finalizing faults them in afresh, hundreds of
    // page faults each time. This is what a user waits for.
    Program,
    // With a HeapRoom below, so that the case measures the code alone,
    // steady from run to run and from build to build.
    CodeOnly,
};

// Set once a HeapRoom is made: it stays for the rest of the process, and a
// finalizing on the program's heap after it would fill its buffers from the
// room, and its trim would hand the room back to the system.
bool heapRoomMade = false;

// Room for a finalizing in the heap, below everything made after it: 16 MiB
// taken in pieces of 64 KiB (small enough that malloc never maps them on
// their own) and given back, all but the last, which stays on top of them,
// so glibc never trims the room and every finalizing reuses it. Without it
// the page faults of a bench process turn on where a few small strings of
// the finalizing landed, above its buffers or below, and so on all the
// process had allocated before: one run alone measured the code, the same
// run with repetitions the page faults.
class HeapRoom {
public:
    HeapRoom()
    {
        constexpr std::size_t kPiece = 64 * 1024;
        std::vector<std::unique_ptr<std::byte[]>> pieces(16 * 1024 * 1024 / kPiece);
        for (auto& piece : pieces)
            piece.reset(new std::byte[kPiece]);
        kept_ = std::move(pieces.back());
        heapRoomMade = true;
    }

private:
    std::unique_ptr<std::byte[]> kept_;
};

// The mash is recalculated with a saved session's file; its owner only has
// to be there.
class SessionOwner final : public MashOwner {
public:
    bool ForSession() const override { return true; }
    void MashRecalculated() override {}
};

// One program folder and one program state for each case, made at its first
// run and kept for the whole process, as a program has them: the library
// runs a case again for each repetition and each trial of its iteration
// count. Nothing needs putting back between runs: every run reads and
// writes files of the same size, the session's file with the same mark, and
// the stock (a million, as a file holds it) lasts far longer than any run of
// the bench.
class FinalizeFixture {
public:
    FinalizeFixture(Heap heap, bool savedSession)
        : heap_(heap), room_(heap == Heap::CodeOnly ? std::make_optional<HeapRoom>() : std::nullopt)
    {
        state_->programFolder = folder_.Path();
        CurrentRecipe& recipe = state_->recipe;

        MaltDatabase malts;
        HopDatabase hops;
        ExtraDatabase extras;
        YeastDatabase yeasts;
        StockUp(malts, MaltDatabasePath(folder_.Path()));
        StockUp(hops, HopDatabasePath(folder_.Path()));
        StockUp(extras, ExtraDatabasePath(folder_.Path()));
        StockUp(yeasts, YeastDatabasePath(folder_.Path()));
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

        if (savedSession) {
            std::filesystem::create_directories(folder_.Path() + "Sessions");
            state_->session.filePath = folder_.Path() + "Sessions/pale.brw";
            recipe.documentOpenedFromFile = 1;
            if (!WriteSessionFile(state_->session.filePath, recipe, state_->session, prompts_))
                std::abort();
        }
        // Once untimed: the first finalize in a fresh folder also pays for
        // flushing what preparing the folder wrote, and for the first touch
        // of the memory a finalizing uses.
        if (!Finalize())
            std::abort();
    }

    bool Finalize()
    {
        state_->session.inventoryFinalized = 0;
        const bool done =
            FinalizeSessionInventory(SessionDocumentPartsOf(*state_), owner_, prompts_) && !prompts_.asked;
#if defined(__GLIBC__)
        // The program's heap gives a finalizing's memory back after it. A
        // bench process's does so or not by chance: a small freed string
        // kept in malloc's thread cache above the buffers keeps them all,
        // and where one lands turns on everything allocated before, so that
        // a run with another filter measured no faults at all.
        if (heap_ == Heap::Program)
            ::malloc_trim(0);
#endif
        return done;
    }

private:
    const Heap heap_;
    const bench::ProgramFolder folder_;
    const std::optional<HeapRoom> room_;
    const std::unique_ptr<ProgramState> state_ = std::make_unique<ProgramState>();
    SessionOwner owner_;
    NoQuestions prompts_;
};

FinalizeFixture& Fixture(Heap heap, bool savedSession)
{
    static std::optional<FinalizeFixture> fixtures[2][2];
    std::optional<FinalizeFixture>& fixture = fixtures[heap == Heap::CodeOnly][savedSession];
    if (!fixture)
        fixture.emplace(heap, savedSession);
    return *fixture;
}

void FinalizeSession(benchmark::State& run, Heap heap, bool savedSession)
{
    if (heap == Heap::Program && heapRoomMade) {
        run.SkipWithError("a code-only case ran first in this process: run with --benchmark_filter=ProgramHeap");
        return;
    }
    FinalizeFixture& fixture = Fixture(heap, savedSession);
    const long faultsBefore = MinorFaults();
    for (auto _ : run) {
        if (!fixture.Finalize()) {
            run.SkipWithError("finalizing did not run through");
            break;
        }
    }
    // On the program's heap a finalizing faults in the memory the one
    // before it gave back; in the code-only cases it reuses that memory and
    // faults in only a page or two, and hundreds mean the room did not hold.
    run.counters["faults"] =
        benchmark::Counter(static_cast<double>(MinorFaults() - faultsBefore), benchmark::Counter::kAvgIterations);
}
void FinalizeSessionWith25OfEach(benchmark::State& run, Heap heap)
{
    FinalizeSession(run, heap, false);
}

// The same session read from its file, which the finalizing saves with the
// databases.
void FinalizeSavedSessionWith25OfEach(benchmark::State& run, Heap heap)
{
    FinalizeSession(run, heap, true);
}

// The program's heap first: the library runs the cases in this order, and
// once a code-only case has made its room, no finalizing of this process
// grows the heap any more.
BENCHMARK_CAPTURE(FinalizeSessionWith25OfEach, ProgramHeap, Heap::Program)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinalizeSavedSessionWith25OfEach, ProgramHeap, Heap::Program)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinalizeSessionWith25OfEach, CodeOnly, Heap::CodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinalizeSavedSessionWith25OfEach, CodeOnly, Heap::CodeOnly)->Unit(benchmark::kMillisecond);

// A typical session, 8 grains, 5 hops and 3 extras, not finalized, read
// from its file: written once for the process, as the finalizing's folder
// is made once.
ProgramState& TypicalSessionOnFile()
{
    static const bench::ProgramFolder folder;
    static const std::unique_ptr<ProgramState> state = [] {
        auto made = std::make_unique<ProgramState>();
        made->programFolder = folder.Path();
        made->recipe.grainCount = 8;
        made->recipe.hopCount = 5;
        made->recipe.extraCount = 3;
        made->recipe.documentOpenedFromFile = 1;
        made->session.filePath = folder.Path() + "typical.brw";
        NoQuestions prompts;
        if (!WriteSessionFile(made->session.filePath, made->recipe, made->session, prompts))
            std::abort();
        return made;
    }();
    return *state;
}

// That session saved over its file as its window's Save does: the file
// looked at, its mark read, the new file written and hashed.
void SaveSessionOverItsFile(benchmark::State& run)
{
    ProgramState& state = TypicalSessionOnFile();
    SessionOwner owner;
    NoQuestions prompts;
    for (auto _ : run) {
        if (SaveSessionCommand(SessionDocumentPartsOf(state), prompts, false, owner) != SessionSaveResult::Saved ||
            prompts.asked) {
            run.SkipWithError("the save did not run through");
            break;
        }
    }
}
BENCHMARK(SaveSessionOverItsFile)->Unit(benchmark::kMillisecond);

// Whether a session's file already holds the finalized mark, as a session's
// save asks before it writes over its own file; the typical session's file.
// The answer comes with the file's version, which the save then expects to
// find.
template <typename Session>
void ReadFinalizedMarkOfTypicalSession(benchmark::State& run)
{
    Session& session = TypicalSessionOnFile().session;
    for (auto _ : run) {
        if (SessionFileFinalized(session.filePath, session.fileVersion)) {
            run.SkipWithError("the file reads as finalized");
            break;
        }
    }
    run.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(session.filePath));
}

// Older commits, which paired_bench.py builds with these sources, have no
// such check: the case is there only where the check is.
template <typename Session>
bool RegisterReadFinalizedMark()
{
    if constexpr (requires(Session& session) { SessionFileFinalized(session.filePath, session.fileVersion); })
        benchmark::RegisterBenchmark("ReadFinalizedMarkOfTypicalSession", ReadFinalizedMarkOfTypicalSession<Session>)
            ->Unit(benchmark::kMicrosecond);
    return true;
}
const bool readFinalizedMarkRegistered = RegisterReadFinalizedMark<CurrentSession>();

}  // namespace
