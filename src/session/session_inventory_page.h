#pragma once
// The session's inventory analysis: a modeless top-level window (no owner)
// over SessionInventoryForm, made by the session window, which keeps it and
// brings it forward on a second request. It reads the ingredient databases
// once, when it is made. However it closes, it calls `closed` once.

#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

// Placed over `opener` and shown by the caller.
QWidget* CreateSessionInventoryPage(const WindowContext& context, QWidget* opener,
                                    std::function<void(bool ok)> closed);

}  // namespace kettrel
