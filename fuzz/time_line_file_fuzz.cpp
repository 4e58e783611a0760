// A time line file (*.tml) as Load decodes it (ReadTimeLineFile hands the
// file's bytes to the same decoder): the bytes are taken only when they have
// the one size and a count within the table, and then write back byte for
// byte and show every line; anything else leaves the open time line as it
// was. Decoded from memory: a file written and read for every input would
// keep the run to a few dozen inputs a second.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "calculators/time_line.h"

namespace {

using namespace kettrel;

// The open time line: two entries, a name, and bytes after the NULs.
std::unique_ptr<TimeLine> OpenTimeLine()
{
    auto open = std::make_unique<TimeLine>();
    open->count = 2;
    open->entries[0].comment.fill('o');
    SetText(open->entries[0].comment, "Mash in");
    open->entries[0].stamp = 1700000000;
    open->entries[1].stamp = 1700003600;
    SetText(open->fileName, "open.tml");
    return open;
}

// Every stored field alike, the bytes after the NULs included.
bool SameTimeLine(const TimeLine& a, const TimeLine& b)
{
    if (a.count != b.count || a.fileName != b.fileName)
        return false;
    for (std::size_t i = 0; i < kTimeLineSlots; ++i)
        if (a.entries[i].stamp != b.entries[i].stamp || a.entries[i].comment != b.entries[i].comment)
            return false;
    return true;
}

// Whether the time line holds the file's bytes, field by field in the
// file's layout (time_line.h): what writes back byte for byte. Compared in
// place: encoding a quarter megabyte for every input would cost more than
// the decoding under test.
bool HoldsFile(const TimeLine& line, std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    const auto same = [&](const auto& field) {
        const bool equal = std::memcmp(field.data(), bytes.data() + in.Offset(), field.size()) == 0;
        in.Skip(field.size());
        return equal;
    };
    if (in.I32() != line.count)
        return false;
    for (const TimeLineEntry& entry : line.entries)
        if (in.I32() != entry.stamp || !same(entry.comment))
            return false;
    return same(line.fileName) && in.Remaining() == 0;
}

// Decodes `bytes` over the open time line and checks what came of it.
void CheckDecode(std::span<const uint8_t> bytes)
{
    static const std::unique_ptr<TimeLine> open = OpenTimeLine();
    static const auto line = std::make_unique<TimeLine>();
    *line = *open;

    if (!DecodeTimeLineFile(bytes, *line)) {
        if (!SameTimeLine(*line, *open))
            std::abort();
        const int32_t count = ByteReader(bytes).I32();  // 0 when there are not four bytes
        if (bytes.size() == kTimeLineFileSize && count >= 0 && static_cast<std::size_t>(count) <= kTimeLineSlots)
            std::abort();
        return;
    }
    if (bytes.size() != kTimeLineFileSize || line->count < 0 ||
        static_cast<std::size_t>(line->count) > kTimeLineSlots)
        std::abort();
    if (!HoldsFile(*line, bytes))
        std::abort();
    std::size_t shown = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(line->count); ++i)
        shown += TimeLineEntryLine(*line, i).size();
    // Two times, two tabs and at most the whole comment field.
    if (shown > static_cast<std::size_t>(line->count) * (8 + 1 + 8 + 1 + kTimeLineCommentBytes))
        std::abort();
}

}  // namespace

// Each input is decoded as it is, and an input shorter than a file also as
// the file it begins, the rest of it zero bytes: so the fuzzer reaches the
// entries and their lines without carrying a quarter megabyte per input,
// which would keep it to a few hundred inputs a second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> input(data, size);
    CheckDecode(input);
    if (size < kTimeLineFileSize) {
        static std::vector<uint8_t> file(kTimeLineFileSize);
        // Only what the last input wrote needs clearing.
        static std::size_t written = 0;
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(size),
                  file.begin() + static_cast<std::ptrdiff_t>(std::max(size, written)), uint8_t{0});
        std::copy(input.begin(), input.end(), file.begin());
        written = size;
        CheckDecode(file);
    }
    return 0;
}
