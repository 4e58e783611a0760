// The reminder flags file.
#include <cstddef>
#include <cstdint>

#include "fuzz_scratch.h"
#include "shell/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kReminderFlagsFileName, data, size);

    ProgramState state;
    state.programFolder = scratch.Path();
    LoadReminderFlags(state.programFolder, state.reminderFlags);
    return 0;
}
