#pragma once
// A program state with the built-in settings in force and the built-in colour
// table, for driving the settings pages.

#include <cstdint>
#include <vector>

#include "model/colour_table.h"
#include "model/settings.h"
#include "platform/window_context.h"
#include "shell/settings_pages.h"
#include "shell/settings_window_fixture.h"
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
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        InitBuiltinColorTable(state.colorTable.entries);
    }

    SettingsBlock& Block() { return state.settingsBlock; }
    // The pages open over no window, with the help that records topics.
    WindowContext Context() { return WindowContext{state, prompts, &help}; }

    TempFolder folder;
    HelpTopicRecorder help;
    std::vector<int32_t>& helpTopics = help.topics;
};

}  // namespace kettrel::testing
