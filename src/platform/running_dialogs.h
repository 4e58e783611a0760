#pragma once
// Running a modal dialog so that nothing it stands on goes away under it,
// and no answered dialog waits on another.
//
// Qt makes a dialog modal to its owner only, and a page is a window of its
// own (no owner) that its document window deletes when it closes; a dialog
// over a page, left alone, would see the page destroyed under its event loop
// by a close of the document window. So while a dialog runs, every window
// whose end would destroy it is held: its owner, the window that keeps
// that one (a page's opener, a chart's mash page), and so on up to a window
// nobody keeps. A held window stays usable (its other pages open, its fields
// take typing) but does not end: its close box, and every command of its
// form that ends or replaces it (OK, Cancel, Escape, its File menu's New,
// Open and Exit, a mash page's Revert) bring the dialog forward instead,
// before the command changes anything. It ends as ever once its last dialog
// is over.
//
// Each dialog's event loop runs inside the one of the dialog it started
// from, and a loop ends only after every loop inside it: a dialog started
// from a window outside the running dialog's reach would keep the running
// one from ending once answered, and its windows would wait with nothing to
// say why. So while a dialog runs, a new one starts only from that dialog or
// a window it keeps (its message boxes, its file dialogs, its own entry
// dialogs); any other is refused: the running dialog comes forward with a
// note that names the window to finish with (a question's own window, which
// waits for its answer, or a window of the program's own, such as a database
// list, which is only open).

#include <functional>

class QDialog;
class QWidget;

namespace kettrel {

// Runs `dialog` modal to `owner` (to the whole program without one) and
// answers its result code; Rejected, without showing it, when a running
// dialog refuses it.
int ExecModal(QDialog& dialog, QWidget* owner);

// Whether a dialog over `owner` may start now, or ExecModal would refuse it.
bool DialogMayStart(const QWidget* owner);

// Whether a dialog is running that `window` must outlive.
bool HeldByDialog(const QWidget* window);

// True, with the dialog brought forward, when a dialog holds `window`: the
// caller must not end it now.
bool RefuseEndWhileHeld(const QWidget* window);

// A window's end that a dialog still holds off (a command that ends a held
// window is refused before it runs; this is the last line behind that, so
// that nothing a dialog stands on is destroyed under it): `end` runs once no
// dialog holds the window any more.
void EndWhenNoLongerHeld(QWidget* window, std::function<void()> end);

}  // namespace kettrel
