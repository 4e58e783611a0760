// The windows of the bottling page's calculators: their templates over
// NaturalCarbonationForm and ForcedCarbonationForm.

#include "session/bottling_carbonation_dialog.h"

#include <optional>

#include "platform/form_dialog.h"
#include "session/bottling_carbonation_form.h"
#include "shell/program_state.h"
#include "ui_batchforcedcarbdialog.h"
#include "ui_batchnaturalcarbdialog.h"

namespace kettrel {

// Builds the window from its designer layout and runs the natural form modally. Only an end code
// of 1 counts as OK. Any other end, including an error code, gives 0.
int RunNaturalCarbonationDialog(const WindowContext& context, CarbonationRequest& request)
{
    FormDialog dialog(context);
    Ui::BatchNaturalCarbDialog().setupUi(&dialog);
    NaturalCarbonationForm form(request, context.state.liveSettings);
    return dialog.Run(form, std::nullopt) == 1 ? 1 : 0;
}

// Works like the natural calculator, but with the forced layout and ForcedCarbonationForm.
int RunForcedCarbonationDialog(const WindowContext& context, CarbonationRequest& request)
{
    FormDialog dialog(context);
    Ui::BatchForcedCarbDialog().setupUi(&dialog);
    ForcedCarbonationForm form(request, context.state.liveSettings);
    return dialog.Run(form, std::nullopt) == 1 ? 1 : 0;
}

}  // namespace kettrel
