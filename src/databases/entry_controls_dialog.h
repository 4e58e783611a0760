#pragma once
// What the entry dialogs build alike: the radio-button groups that each
// stand for one byte of the record, the frame of every entry dialog (Print,
// Help, OK and Cancel, and its place on the screen), and the base of the
// ingredient, water profile and style entry dialogs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include <QDialog>

#include "databases/entry_form_dialog.h"
#include "platform/change_guard.h"
#include "platform/controls.h"

namespace kettrel {

struct RadioChoice {
    int ctrlId;
    uint8_t value;
};

// Checks the button of the value and clears the others; a value that no
// button stands for leaves the whole group clear.
template <std::size_t N>
void CheckChoice(QWidget* window, const RadioChoice (&group)[N], uint8_t value)
{
    for (const RadioChoice& choice : group)
        CheckControl(window, choice.ctrlId, choice.value == value);
}

// Calls `chosen` with the button's value when the user clicks it.
template <std::size_t N>
void OnChoice(QWidget* window, const RadioChoice (&group)[N], const std::function<void(uint8_t)>& chosen)
{
    for (const RadioChoice& choice : group)
        OnClicked(window, choice.ctrlId, [chosen, value = choice.value] { chosen(value); });
}

// Print (414) runs `print` after the printer dialog, Help (415) shows the
// topic (nothing without a help), OK (10060) calls `ok`, Cancel (2) rejects;
// the two get their icons by the settings, and the dialog takes its place by
// its position slot over its owner.
void SetUpEntryDialogFrame(QDialog* dialog, ProgramState& state, Prompts& prompts, ContextHelp* help,
                           int32_t helpTopic, std::size_t positionSlot,
                           std::function<void(PrintState&, PrinterChooser&)> print, std::function<void()> ok);

// The common part of the entry dialogs: the program state, the fields as
// shown, the guard of the edit notices (for the dialogs that watch them),
// and the frame whose OK stores the fields, remembers the position and
// closes.
class EntryDialog : public QDialog {
protected:
    EntryDialog(ProgramState& state, QWidget* owner, std::size_t positionSlot);

    // The spin arrows of the fields: `spun` rewrites its own field, so the
    // notice of that new text is held back (it is not a typed value).
    void OnSpinQuietly(std::initializer_list<int> ctrlIds, std::function<void(int ctrlId, int direction)> spun);
    void OnSpinQuietly(std::span<const int> ctrlIds, std::function<void(int ctrlId, int direction)> spun);

    // Last step of the constructor: the frame, with `store` taking the fields
    // into the record at OK; then the edit notices count.
    void FinishSetUp(Prompts& prompts, ContextHelp* help, int32_t helpTopic,
                     std::function<void(PrintState&, PrinterChooser&)> print, std::function<void()> store);

    ProgramState& state_;
    EntryForm form_;
    ChangeGuard guard_;

private:
    std::size_t positionSlot_;
};

// Runs an entry dialog on a copy of the record, modal to its owner: 1 with
// the record as OK stored it, 0 with the record untouched.
template <class Dialog, class Record>
int RunEntryDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner, Record& record)
{
    Dialog dialog(state, prompts, help, owner, record);
    if (RunModal(dialog) != QDialog::Accepted)
        return 0;
    record = dialog.Record();
    return 1;
}

}  // namespace kettrel
