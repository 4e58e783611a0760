#pragma once
// The session's bottling and kegging page: a modeless top-level window (no
// owner) over BottlingPageForm, made by the session window, which keeps it
// and brings it forward on a second request. Every edit is at once the
// session's bottling record; however the page closes, it calls `closed`
// once: true after OK (the opener puts its copy back otherwise).

#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

// Placed over `opener` and shown by the caller.
QWidget* CreateBottlingPage(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed);

}  // namespace kettrel
