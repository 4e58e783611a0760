#pragma once
// The session's notes page: a modeless top-level window (no owner) over
// SessionNotesForm, made by the session window, which keeps it and brings it
// forward on a second request. However it closes, it calls `closed` once.

#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

// Placed over `opener` and shown by the caller.
QWidget* CreateSessionNotesPage(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed);

}  // namespace kettrel
