// The session and recipe print options files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_scratch.h"
#include "shell/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kettrel;
    const auto& scratch = fuzz::Scratch();
    scratch.Put(kSessionPrintOptionsFileName, data, size);
    scratch.Put(kRecipePrintOptionsFileName, data, size);

    ProgramState state;
    state.programFolder = scratch.Path();
    LoadSessionPrintOptions(state.programFolder, state.sessionPrintOptions, state.liveSettings.printScale);
    LoadRecipePrintOptions(state.programFolder, state.recipePrintOptions, state.liveSettings.printScale);
    const auto& s = state.sessionPrintOptions.options;
    const auto& r = state.recipePrintOptions.options;
    if ((s[kSessionExportToHtmlFile] && s[kSessionCopyToClipboard]) ||
        (r[kRecipeExportToHtmlFile] && r[kRecipeCopyToClipboard]))
        std::abort();
    return 0;
}
