#pragma once
// For the window tests of the main window's tools: a main window over a
// ready program folder (default settings, colours and launch-pad pictures)
// with every program window registered, and its command triggered as the
// menu does.

#include <QAction>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "model/colour_table.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "model/tool_windows.h"
#include "shell/main_window.h"
#include "support/fake_main_window_host.h"
#include "support/launch_pad_art.h"
#include "support/temp_folder.h"
#include "support/window_test_ui.h"

namespace kettrel::testing {

class MainWindowToolTest : public WindowTest {
protected:
    // `adjust` changes the default settings before they are written.
    std::unique_ptr<MainWindow> MakeMainWindow(const std::function<void(SettingsBlock&)>& adjust = {})
    {
        SettingsBlock block;
        DefaultSystemSettings(block);
        if (adjust)
            adjust(block);
        EXPECT_TRUE(WriteFileSafely(folder.File(kMainSettingsFileName), EncodeSettingsBlock(block)));
        ColorEntries entries{};
        InitBuiltinColorTable(entries);
        EXPECT_TRUE(
            WriteFileSafely(folder.File(kDefaultColorFileName), EncodeColorFile("K", "1", "", entries, 1)));
        WriteAllLaunchPadArt(folder.Path());
        auto window = std::make_unique<MainWindow>(state, windowPrompts != nullptr ? *windowPrompts : prompts, help,
                                                   folder.Path());
        RegisterProgramWindows(*window);
        window->show();
        return window;
    }
    // The command's first menu item, which must be enabled.
    static void Trigger(MainWindow& window, uint16_t command)
    {
        const std::vector<QAction*> actions = window.CommandActions(command);
        ASSERT_FALSE(actions.empty());
        ASSERT_TRUE(actions.front()->isEnabled());
        actions.front()->trigger();
    }

    // The recipe or session file at `path` opened by the main window's
    // command, as File Open does it; its document window, or null.
    QWidget* OpenDocumentFile(MainWindow& window, uint16_t command, const std::string& path)
    {
        prompts.pathAnswers = {path};
        Trigger(window, command);
        return window.WindowList().At(command == kCmdOpenSession ? ModelessSlot::Batch1Dialog
                                                                  : ModelessSlot::RecipeDialog);
    }

    TempFolder folder;
    RecordingHelp help;
    // The prompts the program's windows ask with: the scripted ones unless
    // a test sets others (the program's own dialogs) before MakeMainWindow.
    Prompts* windowPrompts = nullptr;
};

}  // namespace kettrel::testing
