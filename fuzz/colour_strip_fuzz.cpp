// JPEG colour strips: an image of any size or state must either fill the
// table from its first row or be refused, never read outside its pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_scratch.h"
#include "model/colour_table.h"
#include "output/colour_strip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put("strip.jpg", data, size);

    fuzz::SilentPrompts prompts;
    ColorEntries entries{};
    if (ReadColorJpg(JoinPath(scratch.Path(), "strip.jpg"), entries, prompts)) {
        for (const ColorRecord& r : entries)
            if (r.red < 0 || r.red > 255 || r.green < 0 || r.green > 255 || r.blue < 0 || r.blue > 255 ||
                r.alpha != 255)
                std::abort();
    }
    return 0;
}
