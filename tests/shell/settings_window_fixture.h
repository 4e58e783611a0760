#pragma once
// The state the system settings windows are tested in: built-in settings
// made live, a program folder of its own (whose main settings file counts as
// read, so saves write it), default folders in it, and the program's screen
// colour brushes.

#include <QColor>
#include <QPalette>

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/help.h"
#include "platform/controls.h"
#include "platform/screen_colours.h"
#include "platform/text_convert.h"
#include "platform/window_context.h"
#include "shell/system_settings.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing {

class HelpTopicRecorder : public ContextHelp {
public:
    void ShowTopic(int32_t topic) override { topics.push_back(topic); }
    void ShowContents() override { topics.push_back(-1); }
    std::vector<int32_t> topics;
};

class SettingsWindowTest : public WindowTest {
protected:
    SettingsWindowTest()
    {
        state.programFolder = folder.Path() + "/";
        state.mainSettingsReadOk = true;
        DefaultSystemSettings(state.settingsBlock);
        ApplySystemSettings(SystemSettingsPartsOf(state), true);
        FillEmptyDefaultFolders(state.defaultFolders, state.programFolder);
        brushes.Create(state.liveSettings);
    }

    // The pages open over no window, with the program's brushes and the help
    // that records topics.
    WindowContext Context() { return WindowContext{state, prompts, &help, nullptr, &brushes}; }

    std::vector<uint8_t> FileBytes(const std::string& name) const
    {
        return ReadWholeFile(folder.File(name)).value_or(std::vector<uint8_t>{});
    }

    // The colours a field is painted in.
    static QColor Background(QWidget* window, int ctrlId)
    {
        return FindControl(window, ctrlId)->palette().color(QPalette::Base);
    }
    static QColor TextColour(QWidget* window, int ctrlId)
    {
        return FindControl(window, ctrlId)->palette().color(QPalette::Text);
    }

    TempFolder folder;
    ScreenColourBrushes brushes;
    HelpTopicRecorder help;
};

}  // namespace kettrel::testing
