// An exchange file merged into the database table its first byte chooses,
// empty or nearly full, with the questions answered from the input itself.
// (The import from disk runs this same merge and then saves the whole
// database, which is the writer's work, not the reader's.)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "databases/exchange_files.h"
#include "fuzz_scratch.h"

namespace {

using namespace kettrel;

// Answers each question with the next input byte: Yes, Yes to All, No or
// Cancel.
class InputPrompts : public fuzz::SilentPrompts {
public:
    explicit InputPrompts(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    MessageAnswer Message(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override
    {
        if (buttons != MessageButtons::YesYesToAllNoCancel)
            return MessageAnswer::Ok;
        static constexpr MessageAnswer kAnswers[] = {MessageAnswer::Yes, MessageAnswer::YesToAll, MessageAnswer::No,
                                                     MessageAnswer::Cancel};
        const uint8_t b = bytes_.empty() ? 0 : bytes_[next_++ % bytes_.size()];
        return kAnswers[b % 4];
    }

private:
    std::span<const uint8_t> bytes_;
    std::size_t next_ = 0;
};

int32_t Find(const MaltTable& t, const MaltRecord& r) { return FindMaltRecord(t, r); }
int32_t Find(const HopTable& t, const HopRecord& r) { return FindHopRecord(t, r); }
int32_t Find(const YeastTable& t, const YeastRecord& r) { return FindYeastRecord(t, r); }
int32_t Find(const WaterProfileTable& t, const WaterProfileRecord& r) { return FindWaterProfileRecord(t, r); }
int32_t Find(const ExtraTable& t, const ExtraRecord& r) { return FindExtraRecord(t, r); }
int32_t Find(const StyleTable& t, const StyleRecord& r) { return FindStyleRecord(t, r); }

// The table starts with all its slots zero (so a nearly full one holds 997
// records with empty keys) and is left so for the next input.
template <typename Record>
void Merge(std::span<const uint8_t> bytes, Database<Record>& database, Prompts& prompts, bool nearlyFull)
{
    if (!database.live)
        AllocateDatabase(database);
    DatabaseTable<Record>& table = *database.live;
    table.count = nearlyFull ? kDatabaseRecordLimit - 2 : 0;
    const int32_t before = table.count;
    Record picked;
    const ExchangeMergeResult result = MergeExchangeRecords(bytes, table, prompts, picked);
    if (table.count < before || table.count > kDatabaseRecordLimit || table.count != before + result.added)
        __builtin_trap();
    if (result.changed != (result.added + result.replaced > 0))
        __builtin_trap();
    // A key the table held is replaced, never added a second time.
    for (int32_t i = before; i < table.count; ++i)
        if (Find(table, table.slots[static_cast<std::size_t>(i)]) != i)
            __builtin_trap();
    std::fill_n(table.slots.begin(), table.UsedCount(), Record{});
    table.count = 0;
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

    const std::span<const uint8_t> bytes(data, size);
    InputPrompts prompts(bytes);
    const bool nearlyFull = size > 1 && (data[1] & 1) != 0;
    switch (size > 0 ? data[0] % 6 : 0) {
    case 0: Merge(bytes, malts, prompts, nearlyFull); break;
    case 1: Merge(bytes, hops, prompts, nearlyFull); break;
    case 2: Merge(bytes, yeasts, prompts, nearlyFull); break;
    case 3: Merge(bytes, waters, prompts, nearlyFull); break;
    case 4: Merge(bytes, extras, prompts, nearlyFull); break;
    default: Merge(bytes, styles, prompts, nearlyFull); break;
    }
    return 0;
}
