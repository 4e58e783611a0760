// The main window position and the dialog position table.
#include <cstddef>
#include <cstdint>

#include "fuzz_scratch.h"
#include "shell/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kMainWindowPosFileName, data, size);
    scratch.Put(kWindowPositionsFileName, data, size);

    ProgramState state;
    state.programFolder = scratch.Path();
    LoadMainWindowPos(state.programFolder, state.mainWindowPlacement);
    LoadGlobalWindowPositions(state.programFolder, state.windowPositions);
    return 0;
}
