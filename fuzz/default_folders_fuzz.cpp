// The default folders file, read and completed as at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_scratch.h"
#include "shell/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kDefaultFoldersFileName, data, size);

    ProgramState state;
    state.programFolder = scratch.Path();
    LoadDefaultFolders(state);
    if (state.defaultFolders.trackFolders > 1)
        std::abort();
    FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
    for (std::size_t i = 0; i < kDefaultFolderCount; ++i) {
        if (DefaultFolderPath(state.defaultFolders, i).size() > kDefaultFolderFieldSize)
            std::abort();
    }
    return 0;
}
