#pragma once
// The session window's Print / Export command with its dialogs: the session
// print options dialog over the session window, then the output chosen.

namespace kettrel {

struct ReportOutputWriters;
struct WindowContext;

// Runs the command over context.owner with the session's writers.
void RunSessionPrintOrExport(const WindowContext& context);

// Runs the command over context.owner with the writers given.
void RunSessionPrintOrExport(const WindowContext& context, const ReportOutputWriters& writers);

}  // namespace kettrel
