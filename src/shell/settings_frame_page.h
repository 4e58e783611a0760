#pragma once
// The edges of the system settings dialog (its pages are forms): the Help
// button opens its topic and shows the help icon, the window is placed by
// its position slot over the main window, OK remembers that position before
// it ends with 1, Cancel ends with 0 through the window's own reject().

#include <cstddef>
#include <cstdint>
#include <functional>

class QDialog;

namespace kettrel {

class ContextHelp;
struct ProgramState;

struct SettingsWindowFrame {
    std::size_t slot;
    int helpButton;
    int32_t helpTopic;
    // The window's own OK work, before the position is remembered.
    std::function<void()> onOk;
};

// The last step of opening: buttons connected, help icon, placement.
void FinishSettingsWindow(QDialog* window, ProgramState& state, ContextHelp* help, SettingsWindowFrame frame);

}  // namespace kettrel
