// The session's efficiency page: its template over SessionEfficiencyForm.

#include "session/session_efficiency_page.h"

#include <utility>

#include "model/window_placement.h"
#include "platform/modeless_form_dialog.h"
#include "reports/session_page_printouts_window.h"
#include "session/session_efficiency_form.h"
#include "session/session_reading_dialog.h"
#include "shell/program_state.h"
#include "ui_batcheffdialog.h"

namespace kettrel {

namespace {

// Owns the reading dialogs and the form, so both live exactly as long as the page window.
class SessionEfficiencyPage final : public ModelessFormDialog {
public:
    SessionEfficiencyPage(const WindowContext& context, QWidget* opener, std::function<void(bool)> closed)
        : ModelessFormDialog(context, opener, std::move(closed)),
          readings_(*this, HydrometerOpener::EfficiencyPage),
          form_(context.state.recipe, context.state.session, context.state.waterNeededResults,
                context.state.liveSettings, readings_, PagePrintout(*this, PrintEfficiencyPage))
    {
        // The generated Ui object is a temporary: the widgets it creates are parented to this
        // window and outlive it, and they must exist before Bind ties the form's controls to them.
        Ui::BatchEffDialog().setupUi(this);
        Bind(form_, kSlotBatchEffDialog);
    }

private:
    // Declared before form_ so it is constructed first; form_ takes it by reference in the
    // initializer list.
    SessionReadingDialogs readings_;
    SessionEfficiencyForm form_;
};

}  // namespace

FormDialog* CreateSessionEfficiencyPage(const WindowContext& context, QWidget* opener,
                                        std::function<void(bool ok)> closed)
{
    return new SessionEfficiencyPage(context, opener, std::move(closed));
}

}  // namespace kettrel
