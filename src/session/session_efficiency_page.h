#pragma once
// The session's efficiency page: a modeless top-level window (no owner) over
// SessionEfficiencyForm, made by the session window, which keeps it, brings
// it forward on a second request and hands it the water-needed
// computation's notices (Command). However it closes, it calls `closed`
// once: true after OK.

#include <functional>

class QWidget;

namespace kettrel {

class FormDialog;
struct WindowContext;

// Placed over `opener` and shown by the caller.
FormDialog* CreateSessionEfficiencyPage(const WindowContext& context, QWidget* opener,
                                        std::function<void(bool ok)> closed);

}  // namespace kettrel
