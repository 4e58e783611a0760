#pragma once
// The simple mash window: a modeless top-level window (no owner) over
// SimpleMashForm, made by the recipe window or the session window, which
// keeps it and brings it forward on a second request. The template is the
// recipe's or the session's by the owner it is made for, which loads the
// working copy first. It closes itself on OK, Cancel, Escape and the close
// box, then calls `closed` once: true after OK, when the owner commits the
// working copy.

#include <functional>

class QWidget;

namespace kettrel {

class MashOwner;
struct WindowContext;

// The session's refractometer reading of the runnings, run over a mash
// window (`context` is over it): 1 after OK, when it has written the
// session's runnings gravity. The session window hands it to its mash
// windows; without one their Refractometer button is disabled.
using RunningsRefractometer = std::function<int(const WindowContext& context)>;

// The window of `owner`'s simple mash (the recipe's or the session's),
// placed over `opener` and shown by the caller. `revertAvailable`: the owner
// can open the step mash window that "Revert To Complex Schedule" leads to.
QWidget* CreateSimpleMashWindow(const WindowContext& context, QWidget* opener, MashOwner& owner,
                                bool revertAvailable, std::function<void(bool ok)> closed,
                                RunningsRefractometer refractometer = {});

// The owner recalculated the mash after the grain changed: the window shows
// the new grain, water and figures.
void ShowSimpleMashRecalculated(QWidget* window);

}  // namespace kettrel
