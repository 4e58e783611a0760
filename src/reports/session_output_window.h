#pragma once
// The session window's Print / Export command with its dialogs: the session
// print options dialog over the session window, then the output chosen.

#include <functional>

namespace kettrel {

struct ReportOutputWriters;
struct WindowContext;

// The command with this build's session writers; empty while there is none,
// so that the session window keeps it disabled.
std::function<void(const WindowContext& context)> SessionPrintOrExportCommand();

// Runs the command over context.owner with the writers given.
void RunSessionPrintOrExport(const WindowContext& context, const ReportOutputWriters& writers);

}  // namespace kettrel
