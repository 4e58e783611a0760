// Colour files: the default one as the program loads it at start-up, and any
// one as the colour tools read it. A file of any size or content must load
// without reading past it, leave every text ending inside its field, and
// write back what it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_scratch.h"
#include "model/colour_table.h"
#include "shell/program_state.h"

namespace {

bool TextsEndInTheirFields(const kettrel::ColorFileTexts& texts)
{
    return texts.author.back() == '\0' && texts.version.back() == '\0' && texts.spare.back() == '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kDefaultColorFileName, data, size);

    ProgramState state;
    state.programFolder = scratch.Path();
    fuzz::SilentPrompts prompts;
    LoadColorTable(state.programFolder, state.colorTable, prompts);
    if (!TextsEndInTheirFields(state.colorTable.texts))
        std::abort();
    for (const ColorRecord& r : state.colorTable.entries) {
        const int32_t index = ColorTableIndex(r.srm);
        if (index < 0 || index >= kColorEntryCount)
            std::abort();
    }

    // What was read writes back to the same colours and texts.
    ColorEntries entries = state.colorTable.entries;
    const auto bytes = EncodeColorFile(TextOf(state.colorTable.texts.author), TextOf(state.colorTable.texts.version),
                                       TextOf(state.colorTable.texts.spare), entries, 1);
    if (bytes.size() != kColorFileSize)
        std::abort();
    scratch.Put("again.ldt", bytes.data(), bytes.size());
    ColorFileTexts texts;
    ColorEntries again{};
    if (!ReadColorFile(JoinPath(scratch.Path(), "again.ldt"), texts, again) || !TextsEndInTheirFields(texts))
        std::abort();
    if (TextOf(texts.author) != TextOf(state.colorTable.texts.author) ||
        TextOf(texts.version) != TextOf(state.colorTable.texts.version) ||
        TextOf(texts.spare) != TextOf(state.colorTable.texts.spare))
        std::abort();
    for (std::size_t i = 0; i < again.size(); ++i) {
        const ColorRecord& a = again[i];
        const ColorRecord& b = entries[i];
        // Bitwise, so that a stored NaN compares equal to itself.
        if (std::memcmp(&a.srm, &b.srm, sizeof a.srm) != 0 || a.red != b.red || a.green != b.green ||
            a.blue != b.blue || a.alpha != b.alpha)
            std::abort();
    }
    return 0;
}
