#pragma once
// Where the subsystems register the windows the main window's commands open.
// Each subsystem has one registration function beside its windows
// (RegisterDatabaseWindows, for one), and the start-up calls them all.
//
// The main window hands every window it opens the context of a window over
// itself: the program state, its prompts, help and screen colours.

#include <cstdint>
#include <functional>

#include "model/tool_windows.h"

class QWidget;

namespace kettrel {

struct WindowContext;

class WindowRegistry {
public:
    // Sends the main window a command or notice, as its menu does: how a
    // tool window tells it that it has closed.
    using CommandSender = std::function<void(uint16_t command)>;
    // Makes the tool's window (a top-level window without an owner; the main
    // window stores and shows it). Nothing: the tool counts as closed again.
    using ToolWindowFactory = std::function<QWidget*(const WindowContext& context, CommandSender sendCommand)>;
    // Runs the dialog modally over context.owner; returns when it ends.
    using ModalDialogRunner = std::function<void(const WindowContext& context)>;

    virtual void SetToolWindowFactory(MainTool tool, ToolWindowFactory make) = 0;
    virtual void SetModalDialogRunner(MainModal dialog, ModalDialogRunner run) = 0;

protected:
    ~WindowRegistry() = default;
};

}  // namespace kettrel
