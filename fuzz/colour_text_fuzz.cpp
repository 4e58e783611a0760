// Colour text files, read line by line into a table of 400 entries: any
// content must parse without reading past the file or the line, and every
// entry must still map to a table index.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_scratch.h"
#include "model/colour_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put("colours.txt", data, size);

    fuzz::SilentPrompts prompts;
    ColorEntries entries{};
    (void)ReadColorText(JoinPath(scratch.Path(), "colours.txt"), entries, prompts);
    for (const ColorRecord& r : entries) {
        const int32_t index = ColorTableIndex(r.srm);
        if (index < 0 || index >= kColorEntryCount)
            std::abort();
    }
    return 0;
}
