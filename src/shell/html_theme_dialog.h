#pragma once
// The HTML theme dialog (HTMLDIALOG): its template over HtmlThemeForm, on
// the current theme.

namespace kettrel {

struct WindowContext;

// Runs the dialog over context.owner on the current theme: 1 when closed
// with OK, 0 with Cancel.
int RunHtmlThemeDialog(const WindowContext& context);

}  // namespace kettrel
