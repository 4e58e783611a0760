#pragma once
// The session's print and export options dialog
// (session_print_options_form.h), modal to the session window; the session's
// Print / Export command opens it before anything is written.

namespace kettrel {

struct WindowContext;

// Runs the dialog over context.owner on the run's session print options and
// the session's recipe: 1 after OK, 0 after Cancel or the close box (the
// options keep what was changed either way). "HTML Themes" opens the HTML
// theme dialog over it.
int RunSessionPrintOptionsDialog(const WindowContext& context);

}  // namespace kettrel
