// The session's bottling and kegging page: its template over
// BottlingPageForm, with the calendar and the two carbonation calculators.

#include "session/bottling_page.h"

#include <functional>
#include <utility>

#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/modeless_form_dialog.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "reports/session_page_printouts_window.h"
#include "session/bottling_carbonation_dialog.h"
#include "session/bottling_page_form.h"
#include "session/calendar_dialog.h"
#include "shell/program_state.h"
#include "ui_batchbottlinginfo.h"

namespace kettrel {

namespace {

using C = BottlingPageForm::Ctrl;

// The modeless window of the bottling page. It also implements the ports through which the form
// asks for the date picker and the two calculators. Each of these opens modally over this window.
class BottlingPage final : public ModelessFormDialog, private BottlingPagePorts {
public:
    // The form edits the session's bottling record in place. Its printout prints that same record,
    // so a print shows any unsaved edits.
    BottlingPage(const WindowContext& context, QWidget* opener, std::function<void(bool)> closed)
        : ModelessFormDialog(context, opener, std::move(closed)),
          form_(context.state.session.bottling, context.state.recipe, context.state.liveSettings, *this,
                PagePrintout(*this, PrintBottlingPage, std::cref(context.state.session.bottling)))
    {
        // The layout is built first, so the controls that the next three calls look up already
        // exist.
        Ui::BatchBottlingInfo().setupUi(this);
        ShowCalendarPicture(this, C::PickDate);
        SetPrinterIconButton(this, C::Print, context.state.liveSettings);
        Bind(form_, kSlotBatchBottlingInfo);
    }

private:
    bool PickBottlingDate(CalendarDate& date) override
    {
        // Only an end code of 1 counts as a pick. The form leaves the record's date alone
        // otherwise.
        return RunUserDateDialog(Context().Over(this), FindControl(this, C::PickDate), date, true) == 1;
    }
    bool CalculateNaturalCarbonation(CarbonationRequest& request) override
    {
        // True only for OK, so the form writes the request's result into the line only then.
        return RunNaturalCarbonationDialog(Context().Over(this), request) == 1;
    }
    bool CalculateForcedCarbonation(CarbonationRequest& request) override
    {
        return RunForcedCarbonationDialog(Context().Over(this), request) == 1;
    }

    BottlingPageForm form_;
};

}  // namespace

QWidget* CreateBottlingPage(const WindowContext& context, QWidget* opener, std::function<void(bool ok)> closed)
{
    // The caller receives the new window unshown, with ownership as the modeless base class
    // arranges.
    return new BottlingPage(context, opener, std::move(closed));
}

}  // namespace kettrel
