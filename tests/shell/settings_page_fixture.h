#pragma once
// A program state with the built-in settings in force and the built-in colour
// table, for driving the settings pages.

#include <cstdint>
#include <vector>

#include "model/colour_table.h"
#include "model/settings.h"
#include "shell/settings_pages.h"
#include "shell/system_settings.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing {

class SettingsPageTest : public WindowTest {
protected:
    SettingsPageTest()
    {
        state.programFolder = folder.Path() + "/";
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(state, true);
        InitBuiltinColorTable(state.colorTable.entries);
        hooks.showHelp = [this](int32_t topic) { helpTopics.push_back(topic); };
    }

    SettingsBlock& Block() { return state.settingsBlock; }

    TempFolder folder;
    SettingsPageHooks hooks;
    std::vector<int32_t> helpTopics;
};

}  // namespace kettrel::testing
