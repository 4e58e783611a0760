/*
 * Wires the shared frame of every entry dialog (Print, Help, OK, Cancel, screen placement) and the
 * EntryDialog base. Subclass constructors register spin handlers through OnSpinQuietly and must
 * call FinishSetUp last, since it opens the change guard.
 */
#include "databases/entry_controls_dialog.h"

#include <utility>

#include <QDialog>

#include "databases/entry_form_dialog.h"
#include "model/program_state.h"
#include "platform/window_geometry.h"

namespace kettrel {

namespace {

// The Print and Help button ids of the frame; OK and Cancel use the entry form's ids.
constexpr int kPrintButton = 414;
constexpr int kHelpButton = 415;

}  // namespace

void SetUpEntryDialogFrame(QDialog* dialog, ProgramState& state, Prompts& prompts, ContextHelp* help,
                           int32_t helpTopic, std::size_t positionSlot,
                           std::function<void(PrintState&, PrinterChooser&)> print, std::function<void()> ok)
{
    // State and prompts are captured by reference, so both must outlive the dialog.
    OnClicked(dialog, kPrintButton, [dialog, &state, &prompts, print = std::move(print)] {
        PrintFromWindow(dialog, state, prompts, print);
    });
    OnClicked(dialog, kHelpButton, [help, helpTopic] { ShowHelpTopic(help, helpTopic); });
    OnClicked(dialog, kEntryOkButton, std::move(ok));
    OnClicked(dialog, kEntryCancelButton, [dialog] { dialog->reject(); });
    SetPrinterIconButton(dialog, kPrintButton, state.liveSettings);
    SetHelpIconButton(dialog, kHelpButton, state.liveSettings);
    PlaceWindowOverParent(dialog, positionSlot, state);
}

EntryDialog::EntryDialog(ProgramState& state, QWidget* owner, std::size_t positionSlot)
    : QDialog(owner), state_(state), form_(this), positionSlot_(positionSlot)
{
}

void EntryDialog::OnSpinQuietly(std::initializer_list<int> ctrlIds, std::function<void(int ctrlId, int direction)> spun)
{
    OnSpinQuietly(std::span<const int>(ctrlIds.begin(), ctrlIds.size()), std::move(spun));
}

void EntryDialog::OnSpinQuietly(std::span<const int> ctrlIds, std::function<void(int ctrlId, int direction)> spun)
{
    for (const int id : ctrlIds) {
        // Each handler holds its own copy of `spun`; the guard stays held only while `spun`
        // rewrites the field, so that text raises no edit notice.
        OnSpin(this, id, [this, id, spun](int direction) {
            ChangeGuard::Hold quiet(guard_);
            spun(id, direction);
        });
    }
}

void EntryDialog::FinishSetUp(Prompts& prompts, ContextHelp* help, int32_t helpTopic,
                              std::function<void(PrintState&, PrinterChooser&)> print, std::function<void()> store)
{
    SetUpEntryDialogFrame(this, state_, prompts, help, helpTopic, positionSlot_, std::move(print),
                          [this, store = std::move(store)] {
                              // The fields are stored before the position is remembered and the
                              // dialog accepted, so RunEntryDialog reads the stored record.
                              store();
                              RememberWindowPos(this, positionSlot_, state_);
                              accept();
                          });
    // Opened last, so notices raised while the constructor filled the fields are not counted as
    // edits.
    guard_.Open();
}

}  // namespace kettrel
