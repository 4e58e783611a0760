// The session's fermentation page: its template over SessionFermentationForm.

#include "session/session_fermentation_page.h"

#include <functional>
#include <utility>

#include "model/window_placement.h"
#include "platform/modeless_form_dialog.h"
#include "reports/session_page_printouts_window.h"
#include "session/session_fermentation_form.h"
#include "session/session_reading_dialog.h"
#include "shell/program_state.h"
#include "ui_batchyeastinfo.h"

namespace kettrel {

namespace {

class SessionFermentationPage final : public ModelessFormDialog {
public:
    // The printout holds workingCopy through std::cref, so it prints the working copy as it stands
    // when Print is pressed, not as it was when the page was made.
    SessionFermentationPage(const WindowContext& context, QWidget* opener, SessionFermentationRecord& workingCopy,
                            std::function<void(bool)> closed)
        : ModelessFormDialog(context, opener, std::move(closed)),
          readings_(*this, HydrometerOpener::FermentationPage),
          form_(workingCopy, context.state.session, context.state.recipe, context.state.liveSettings, readings_,
                PagePrintout(*this, PrintFermentationPage, std::cref(workingCopy)))
    {
        // The Ui object is a temporary: its widgets are parented to this window, and they must
        // exist before Bind ties the form's controls to them.
        Ui::BatchYeastInfo().setupUi(this);
        Bind(form_, kSlotBatchYeastInfo);
    }

private:
    // Must stay declared before form_: members are built in declaration order, and form_ takes
    // this object by reference while being built.
    SessionReadingDialogs readings_;
    SessionFermentationForm form_;
};

}  // namespace

QWidget* CreateSessionFermentationPage(const WindowContext& context, QWidget* opener,
                                       SessionFermentationRecord& workingCopy, std::function<void(bool ok)> closed)
{
    return new SessionFermentationPage(context, opener, workingCopy, std::move(closed));
}

}  // namespace kettrel
