#pragma once
// The window layer: what a window of the program is built from.
//
// A window is a QDialog (or, for a page, a QWidget) made from its template
// in resources/ui/<name>.ui, whose controls carry their numeric ids in the
// dynamic property "ctrlId". A typical window:
//
//     class HydrometerDialog : public QDialog {
//     public:
//         HydrometerDialog(ProgramState& state, Prompts& prompts, QWidget* owner)
//             : QDialog(owner), state_(state), prompts_(prompts)
//         {
//             ui_.setupUi(this);                       // #include "ui_hydrometerdialog.h"
//             SetFieldSg(this, 4001, sg_, 6, state_.liveSettings);
//             WatchEdits(this, guard_, [this](int id) { EditChanged(id); });
//             OnSpin(this, 4001, [this](int direction) { ... SpinSgField(this, 4001, ...) ... });
//             OnClicked(this, 1, [this] { accept(); });
//             guard_.Open();                           // initialised: edits are handled from now on
//         }
//         void reject() override { ...the cancel command (Escape, Cancel)...; QDialog::reject(); }
//     private:
//         void EditChanged(int id)                     // runs with the guard closed
//         {
//             if (id == 4001 && ReadSgField(this, 4001, sg_, 1.0f, 1.2f, 6, state_.liveSettings))
//                 SetFieldPlato(this, 4002, SgToPlato(sg_), 6, state_.liveSettings);
//         }
//         Ui::HydrometerDialog ui_;
//         ChangeGuard guard_;
//         ...
//     };
//
// - Controls by id: controls.h (texts in Windows-1252, enable, show, check).
// - Every change of an edit's text, the user's or the program's, reaches the
//   handler given to WatchEdits, through the window's ChangeGuard
//   (change_guard.h), so the handler's own rewriting is not handled again.
// - Numbers in fields: numeric_edit.h (rules in model/numeric_fields.h).
// - Shared widgets for templates: SpinEdit, TabListBox, ColourSwatch,
//   MonthCalendar, MonthCalendarPair.
// - Enter clicks the default button (the template's "default" push button);
//   Escape calls reject(), the window's cancel command. A modal dialog runs
//   with RunModal (modal to its owner only). Questions and file dialogs go
//   through the Prompts the window was given (QtPrompts in the program,
//   ScriptedPrompts in tests).
// - Texts cross to Qt with ToQString / FromQString (text_convert.h).
// - Application set-up: application.h. Window tests: tests/support/window_test_ui.h.

#include "platform/change_guard.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/month_calendar.h"
#include "platform/numeric_edit.h"
#include "platform/spin_edit.h"
#include "platform/tab_list_box.h"
#include "platform/text_convert.h"
