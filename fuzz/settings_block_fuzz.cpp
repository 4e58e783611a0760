// The main settings file through the whole start-up (read, repairs, apply),
// then as a user settings file through import, apply and commit.
#include <cstddef>
#include <cstdint>

#include "fuzz_scratch.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kMainSettingsFileName, data, size);

    fuzz::SilentPrompts prompts;
    ProgramState state;
    state.programFolder = scratch.Path();
    RunStartupSettings(SystemSettingsPartsOf(state), state.recipePrintOptions, state.sessionPrintOptions,
                       state.reminderFlags, prompts);
    (void)TextOf(state.settingsBlock.brewerName);
    (void)TextOf(state.settingsBlock.assistantBrewerName);

    ImportSystemSettings(state.settingsBlock, JoinPath(scratch.Path(), kMainSettingsFileName));
    ApplySystemSettings(SystemSettingsPartsOf(state), false);
    CommitSystemSettings(SystemSettingsPartsOf(state), false);
    return 0;
}
