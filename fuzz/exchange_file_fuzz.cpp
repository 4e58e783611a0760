// An exchange file merged into every database table, with the questions
// answered from the input itself, and imported from disk into one table
// chosen by its first byte.
#include <cstddef>
#include <cstdint>
#include <span>

#include "databases/exchange_files.h"
#include "fuzz_scratch.h"
#include "model/program_state.h"

namespace {

using namespace kettrel;

// Answers each question with the next input byte: Yes, Yes to All, No or
// Cancel. The file dialog picks the input's file.
class InputPrompts : public fuzz::SilentPrompts {
public:
    InputPrompts(std::span<const uint8_t> bytes, std::string path) : bytes_(bytes), path_(std::move(path)) {}
    MessageAnswer Message(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override
    {
        if (buttons != MessageButtons::YesYesToAllNoCancel)
            return MessageAnswer::Ok;
        static constexpr MessageAnswer kAnswers[] = {MessageAnswer::Yes, MessageAnswer::YesToAll, MessageAnswer::No,
                                                     MessageAnswer::Cancel};
        const uint8_t b = bytes_.empty() ? 0 : bytes_[next_++ % bytes_.size()];
        return kAnswers[b % 4];
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return path_; }

private:
    std::span<const uint8_t> bytes_;
    std::string path_;
    std::size_t next_ = 0;
};

// Twice over the same table: the first pass adds, the second finds what the
// first added. A table that starts nearly full shows the full message.
template <typename Record>
void MergeTwice(std::span<const uint8_t> bytes, Database<Record>& database, Prompts& prompts, bool nearlyFull)
{
    if (!database.live)
        AllocateDatabase(database);
    DatabaseTable<Record>& table = *database.live;
    table.count = nearlyFull ? kDatabaseRecordLimit - 2 : 0;
    Record picked;
    for (int pass = 0; pass < 2; ++pass) {
        const int32_t before = table.count;
        const ExchangeMergeResult result = MergeExchangeRecords(bytes, table, prompts, picked);
        if (table.count < before || table.count > kDatabaseRecordLimit || table.count != before + result.added)
            __builtin_trap();
        if (result.changed != (result.added + result.replaced > 0))
            __builtin_trap();
    }
}

template <typename Record>
using ImportFunction = bool (*)(ProgramState&, Prompts&, Database<Record>&, Record&);

template <typename Record>
void ImportFromDisk(ProgramState& state, Prompts& prompts, Database<Record>& database, ImportFunction<Record> import)
{
    database.live->count = 0;
    Record picked;
    import(state, prompts, database, picked);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The tables are large: allocated once for the whole run.
    static MaltDatabase malts;
    static HopDatabase hops;
    static YeastDatabase yeasts;
    static WaterProfileDatabase waters;
    static ExtraDatabase extras;
    static StyleDatabase styles;

    const auto& scratch = fuzz::Scratch();
    const std::span<const uint8_t> bytes(data, size);
    InputPrompts prompts(bytes, scratch.Path() + "received.xim");
    const bool nearlyFull = size > 1 && (data[1] & 1) != 0;
    MergeTwice(bytes, malts, prompts, nearlyFull);
    MergeTwice(bytes, hops, prompts, nearlyFull);
    MergeTwice(bytes, yeasts, prompts, nearlyFull);
    MergeTwice(bytes, waters, prompts, nearlyFull);
    MergeTwice(bytes, extras, prompts, nearlyFull);
    MergeTwice(bytes, styles, prompts, nearlyFull);

    // The same bytes as a file on disk, into a fresh table.
    scratch.Put("received.xim", data, size);
    ProgramState state;
    state.programFolder = scratch.Path();
    switch (size > 0 ? data[0] % 6 : 0) {
    case 0: ImportFromDisk(state, prompts, malts, ImportMaltRecords); break;
    case 1: ImportFromDisk(state, prompts, hops, ImportHopRecords); break;
    case 2: ImportFromDisk(state, prompts, yeasts, ImportYeastRecords); break;
    case 3: ImportFromDisk(state, prompts, waters, ImportWaterProfileRecords); break;
    case 4: ImportFromDisk(state, prompts, extras, ImportExtraRecords); break;
    default: ImportFromDisk(state, prompts, styles, ImportStyleRecords); break;
    }
    return 0;
}
