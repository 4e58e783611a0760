#pragma once
// The session's fermentation page: a modeless top-level window (no owner)
// over SessionFermentationForm, made by the session window, which keeps it
// and brings it forward on a second request. It edits `workingCopy` and the
// session's measured gravities. However it closes, it calls `closed` once:
// true after OK, when the session takes the working copy.

#include <functional>

class QWidget;

namespace kettrel {

struct SessionFermentationRecord;
struct WindowContext;

// Placed over `opener` and shown by the caller.
QWidget* CreateSessionFermentationPage(const WindowContext& context, QWidget* opener,
                                       SessionFermentationRecord& workingCopy, std::function<void(bool ok)> closed);

}  // namespace kettrel
