// The competition settings file, read as at start-up.
#include <cstddef>
#include <cstdint>

#include "fuzz_scratch.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kCompetitionSettingsFileName, data, size);

    fuzz::SilentPrompts prompts;
    ProgramState state;
    state.programFolder = scratch.Path();
    LoadSystemFiles(SystemSettingsPartsOf(state), prompts);
    const CompetitionSettings& c = state.competitionSettings;
    std::size_t total = TextOf(c.address).size() + TextOf(c.daytimePhone).size() + TextOf(c.eveningPhone).size() +
                        TextOf(c.emailAddress).size() + TextOf(c.brewClub).size();
    return total > kCompetitionSettingsSize ? 1 : 0;
}
