#pragma once
// Driving real windows in tests: the window test program runs offscreen with
// the program's application set-up; these helpers act on a window's controls
// by id as a user would (key presses and clicks), so every change notice
// goes out as it would for a person.
//
// A modal dialog must be expected: ExpectModal(answer) hands the next one to
// `answer` once the dialog's own event loop runs. A modal dialog that nobody
// expected fails the test and is closed; so does a "kettrel:" warning (an id
// the window does not have, for instance).

#include <QString>
#include <Qt>

#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "shell/program_state.h"
#include "support/scripted_prompts.h"

class QWidget;

namespace kettrel::testing {

// Types the text at the caret, one key press per character.
void TypeInto(QWidget* window, int ctrlId, const QString& text);
// Selects the whole text and types over it.
void ReplaceText(QWidget* window, int ctrlId, const QString& text);
// Types each burst of letters into the widget in quick succession, with a
// pause after each that is longer than the keyboard's input interval (which
// is made short meanwhile, so that the test stays quick): the pause a
// brewer makes between two names.
void TypeWithPauses(QWidget* keyboard, const std::vector<const char*>& bursts);
// Puts the caret of a single-line edit at a position (no change notice).
void PutCaret(QWidget* window, int ctrlId, int position);
void PressKey(QWidget* window, int ctrlId, Qt::Key key);
// The control loses the focus, as when the user tabs or clicks elsewhere.
void LeaveField(QWidget* window, int ctrlId);
// A mouse click on a button, check box or radio button.
void Click(QWidget* window, int ctrlId);
// The spin edit's Up or Down key.
void SpinUp(QWidget* window, int ctrlId);
void SpinDown(QWidget* window, int ctrlId);

void ExpectModal(std::function<void(QWidget* dialog)> answer);
// Fails the test and closes the dialog (rejected) once its event loop runs,
// as every modal dialog nobody expected is: for an answer handed a dialog
// it was not meant for, which would otherwise wait for a click forever.
void CloseUnexpectedModal(QWidget* dialog);
// Types a name into the program's file dialog and accepts it, as its Open
// or Save button does.
void ChooseFileName(QWidget* dialog, const QString& name);
// Expected modal dialogs that have not appeared.
int PendingModals();
// Those are no longer expected (a dialog the program may refuse to start).
void ForgetPendingModals();

// The visible top-level windows with this title.
std::vector<QWidget*> VisibleWindowsTitled(const QString& title);
// Every visible top-level window.
std::set<QWidget*> VisibleWindows();
// The one window that came up since `before` (a failure unless exactly one).
QWidget* NewWindow(const std::set<QWidget*>& before);
// Closes every other visible window but a main window, each by its close
// box, the pages of pages first: a document window does not close while a
// page it keeps is open.
void CloseWindowsOver(QWidget* document);

// The text of the note shown beside a running dialog that refused another
// one (a message box that is no dialog of its own), which is then closed
// with its OK; empty when there is none.
QString TakeWaitingNote();

// The next "kettrel:" warning holding `part` is expected, not a failure.
void ExpectWarning(const QString& part);

// A fresh program state and scripted prompts for each test; fails when an
// expected modal dialog or warning never appeared.
class WindowTest : public ::testing::Test {
protected:
    void TearDown() override;

    ProgramState state;
    ScriptedPrompts prompts;
};

}  // namespace kettrel::testing
