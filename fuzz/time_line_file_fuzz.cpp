// A time line file (*.tml) as Load reads it: a file is taken only when it
// has the one size and a count within the table, and then writes back byte
// for byte and shows every line; anything else leaves the open time line as
// it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "calculators/time_line.h"
#include "fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put("fuzz.tml", data, size);

    // The open time line: two entries, a name, and bytes after the NULs.
    auto open = std::make_unique<TimeLine>();
    open->count = 2;
    open->entries[0].comment.fill('o');
    SetText(open->entries[0].comment, "Mash in");
    open->entries[0].stamp = 1700000000;
    open->entries[1].stamp = 1700003600;
    SetText(open->fileName, "open.tml");
    const std::vector<uint8_t> before = EncodeTimeLineFile(*open);

    const TimeLineRead read = ReadTimeLineFile(scratch.Path() + "fuzz.tml", *open);
    const std::vector<uint8_t> after = EncodeTimeLineFile(*open);
    // The file was just written, so it opens.
    if (read == TimeLineRead::NotOpened)
        std::abort();
    if (read == TimeLineRead::Refused) {
        if (after != before)
            std::abort();
        const int32_t count = size < 4 ? 0
                                       : static_cast<int32_t>(static_cast<uint32_t>(data[0]) | uint32_t{data[1]} << 8 |
                                                              uint32_t{data[2]} << 16 | uint32_t{data[3]} << 24);
        if (size == kTimeLineFileSize && count >= 0 && static_cast<std::size_t>(count) <= kTimeLineSlots)
            std::abort();
        return 0;
    }
    if (size != kTimeLineFileSize || open->count < 0 || static_cast<std::size_t>(open->count) > kTimeLineSlots)
        std::abort();
    if (after != std::vector<uint8_t>(data, data + size))
        std::abort();
    std::size_t shown = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(open->count); ++i)
        shown += TimeLineEntryLine(*open, i).size();
    // Two times, two tabs and at most the whole comment field.
    if (shown > static_cast<std::size_t>(open->count) * (8 + 1 + 8 + 1 + kTimeLineCommentBytes))
        std::abort();
    return 0;
}
