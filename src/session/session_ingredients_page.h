#pragma once
// The session's ingredient page: a modeless top-level window (no owner) over
// RecipeForm in its session kind, made by the session window, which keeps it
// and brings it forward on a second request. Every edit is at once the
// session's; the session's mash and water follow through `notices`. However
// it closes, it calls `closed` once: true after OK (Cancel has put the
// recipe back by then). The recipe's mash is the session's, `mashOwner`.

#include <cstdint>
#include <functional>

class QWidget;

namespace kettrel {

class MashOwner;
class SessionRecomputeNotices;
struct WindowContext;

// Placed over `opener` and shown by the caller.
QWidget* CreateSessionIngredientsPage(const WindowContext& context, QWidget* opener,
                                      SessionRecomputeNotices& notices, MashOwner& mashOwner,
                                      std::function<void(bool ok)> closed);

// A notice of the session's water-needed computation for the windows the
// page has open (its pre-boil calculator).
void NotifySessionIngredientsPage(QWidget* page, int32_t notice);

}  // namespace kettrel
