#pragma once
// Running a modal dialog so that nothing it stands on goes away under it.
//
// Qt makes a dialog modal to its owner only, and a page is a window of its
// own (no owner) that its document window deletes when it closes; a dialog
// over a page, left alone, would see the page destroyed under its event loop
// by a close of the document window. So while a dialog runs, every window
// whose close would destroy it is held: its owner, the window that keeps
// that one (a page's opener), and so on up to a window nobody keeps. A held
// window stays usable (its other pages open, its fields take typing) but
// does not end: it refuses its close box, and its form's OK, Cancel and
// Escape and its File menu (New, Open, Exit) bring the dialog forward
// instead. It ends as ever once its last dialog is over.

class QDialog;
class QWidget;

namespace kettrel {

// Runs `dialog` modal to `owner` (to the whole program without one) and
// answers its result code.
int ExecModal(QDialog& dialog, QWidget* owner);

// Whether a dialog is running that `window` must outlive.
bool HeldByDialog(const QWidget* window);

// True, with the dialog brought forward, when a dialog holds `window`: the
// caller must not end it now.
bool RefuseEndWhileHeld(const QWidget* window);

}  // namespace kettrel
