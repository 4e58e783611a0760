#pragma once
// A program state for the settings forms: built-in settings made live, a
// program folder of its own (whose main settings file counts as read, so
// saves write it) with the default folders in it, and scripted prompts.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "model/system_files.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::testing {

class SettingsStateTest : public ::testing::Test {
protected:
    SettingsStateTest()
    {
        state.programFolder = folder.Path() + "/";
        state.mainSettingsReadOk = true;
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
    }

    std::vector<uint8_t> FileBytes(const std::string& name) const
    {
        return ReadWholeFile(folder.File(name)).value_or(std::vector<uint8_t>{});
    }

    TempFolder folder;
    ProgramState state;
    ScriptedPrompts prompts;
};

}  // namespace kettrel::testing
