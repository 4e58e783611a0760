// The session's notes page: its template over SessionNotesForm.

#include "session/session_notes_page.h"

#include <functional>
#include <utility>

#include "model/window_placement.h"
#include "platform/modeless_form_dialog.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "reports/session_page_printouts_window.h"
#include "session/session_notes_form.h"
#include "shell/program_state.h"
#include "ui_batchnotesdialog.h"

namespace kettrel {

namespace {

// A modeless window whose form edits the program state's session notes in place, so OK and Print
// change them directly.
class SessionNotesPage final : public ModelessFormDialog {
public:
    // The printout gets a const reference to the session's notes; Print fills them from the edits
    // just before it runs, so it prints the page's texts.
    SessionNotesPage(const WindowContext& context, QWidget* opener, std::function<void(bool)> closed)
        : ModelessFormDialog(context, opener, std::move(closed)),
          form_(context.state.recipe, context.state.session.notes, context.state.liveSettings,
                PagePrintout(*this, PrintNotesPage, std::cref(context.state.session.notes)))
    {
        Ui::BatchNotesDialog().setupUi(this);
        SetPrinterIconButton(this, SessionNotesForm::Ctrl::Print, context.state.liveSettings);
        // Bound only after setupUi, once the controls exist.
        Bind(form_, kSlotBatchNotesDialog);
    }

private:
    SessionNotesForm form_;
};

}  // namespace

QWidget* CreateSessionNotesPage(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed)
{
    return new SessionNotesPage(context, opener, std::move(closed));
}

}  // namespace kettrel
