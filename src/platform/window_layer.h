#pragma once
// The window layer: what a window of the program is built from.
//
// A window is a form. model/form.h says how one is written: the behaviour
// is a Qt-free Form beside its subsystem's logic (its fields, its control
// ids by name, one method per event); the template is a .ui file in
// resources/ui/ whose controls carry their ids in the dynamic property
// "ctrlId"; and the window is a few lines that set the template up in a
// FormDialog (form_dialog.h; a page: modeless_form_dialog.h) and run the
// form over the window context it was opened with:
//
//     int RunMaltEntryDialog(const WindowContext& context, MaltRecord& record)
//     {
//         FormDialog dialog(context);
//         Ui::MaltTypeEntryDialog().setupUi(&dialog);      // #include "ui_malttypeentrydialog.h"
//         MaltEntryForm form(record, context.state.liveSettings);
//         return RunRecordForm(dialog, form, record, kSlotMaltTypeEntryDialog);
//     }
//
// The alcohol calculator (calculators/alcohol_calculator_form.h and its
// window) shows a whole one.
//
// - The context (window_context.h): the program state, the ports (prompts,
//   help, printer chooser, clipboard), the screen colours and the owner. A
//   window that opens another hands on Context().Over(itself).
// - The binder (form_binder.h) routes every edit, spin step, click, OK and
//   Cancel to the form and applies what it answers; the form's tests drive
//   the same events without a widget.
// - Controls by id: controls.h (texts in Windows-1252, enable, show, check).
// - Shared widgets for templates: SpinEdit, TabListBox, ColourSwatch,
//   MonthCalendar, MonthCalendarPair.
// - Enter clicks the default button (the template's "default" push button);
//   Escape is the form's Cancel. A modal dialog runs modal to its owner
//   only, and holds every window its close would destroy (its owner, the
//   window that keeps that one as a page, and so on: running_dialogs.h).
//   Questions and file dialogs go through the context's Prompts (QtPrompts
//   in the program, ScriptedPrompts in tests).
// - Texts cross to Qt with ToQString / FromQString (text_convert.h).
// - Application set-up: application.h. Window tests: tests/support/window_test_ui.h.

#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/modeless_form_dialog.h"
#include "platform/month_calendar.h"
#include "platform/spin_edit.h"
#include "platform/tab_list_box.h"
#include "platform/text_convert.h"
#include "platform/window_context.h"
