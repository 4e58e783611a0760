/*
 * Stands in for the main window's host in tests: each request that changes or asks about the
 * window appends a line of text to `calls` in the order made, while the screen areas and the main
 * window's rectangle are answered from fields without being recorded. Modal dialogs and
 * tool-window closes call hooks the test sets, so a test can act at the moment the program waits
 * on them. RecordingHelp likewise records help requests as text lines.
 */
#pragma once
// A main window without a window, for the tests of its commands, start-up
// and shutdown: records every request as a line of text.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/help.h"
#include "shell/main_commands.h"

namespace kettrel::testing {

class FakeMainWindowHost : public MainWindowHost {
public:
    void CreateScreenColourBrushes() override { calls.push_back("create brushes"); }
    void MoveMainWindow(int32_t left, int32_t top) override
    {
        calls.push_back("move " + std::to_string(left) + "," + std::to_string(top));
    }
    uint32_t ActiveCaptionColour() override
    {
        calls.push_back("caption colour");
        return captionColour;
    }
    void UsableScreenSize(int32_t& width, int32_t& height) override
    {
        calls.push_back("usable screen");
        width = screenWidth;
        height = screenHeight;
    }
    std::vector<WindowRect> ScreenAreas() override { return screens; }

    void CreateToolWindow(MainTool tool) override { calls.push_back(std::string("create ") + Name(tool)); }
    void BringToolWindowForward(MainTool tool) override { calls.push_back(std::string("forward ") + Name(tool)); }
    void EmptyWindowSlot(ModelessSlot slot) override
    {
        calls.push_back("empty slot " + std::to_string(static_cast<int>(slot)));
    }
    // The dialog's template name is recorded before onModal runs, so anything the hook causes
    // lands in calls after the modal line.
    void RunModalDialog(MainModal dialog) override
    {
        calls.push_back(std::string("modal ") + MainModalTemplate(dialog));
        if (onModal)
            onModal(dialog);
    }
    void InvalidateMainWindow() override { calls.push_back("invalidate"); }
    void CloseMainWindow() override { calls.push_back("close main window"); }
    // An onClose entry replaces the default close; without one, and with openTools set, the tool's
    // flag is cleared as its closed notice would; with neither, only the line is recorded.
    void AskToolWindowToClose(MainTool tool) override
    {
        calls.push_back(std::string("ask to close ") + Name(tool));
        if (auto it = onClose.find(tool); it != onClose.end())
            it->second();
        else if (openTools != nullptr)
            openTools->Set(tool, false);
    }
    WindowRect MainWindowRect() override { return mainWindowRect; }
    void DeleteScreenColourBrushes() override { calls.push_back("delete brushes"); }

    static const char* Name(MainTool tool) { return MainToolInfoOf(tool).templateName; }

    std::vector<std::string> calls;
    std::function<void(MainModal)> onModal;
    // What a tool's window does when asked to close; without an entry it
    // closes, and its closed notice clears its flag in `openTools`.
    std::map<MainTool, std::function<void()>> onClose;
    OpenToolFlags* openTools = nullptr;
    // Returned by ActiveCaptionColour; a test may change it before the call.
    uint32_t captionColour = 0x00A05020;
    int32_t screenWidth = 1280;
    int32_t screenHeight = 1000;
    // One screen area, {0, 0, 1280, 1000}, by default; a test can replace the list to try other
    // screen layouts.
    std::vector<WindowRect> screens{{0, 0, 1280, 1000}};
    WindowRect mainWindowRect{10, 20, 650, 500};
};

class RecordingHelp : public ContextHelp {
public:
    void ShowTopic(int32_t topic) override { requests.push_back("topic " + std::to_string(topic)); }
    void ShowContents() override { requests.push_back("contents"); }

    std::vector<std::string> requests;
};

}  // namespace kettrel::testing
