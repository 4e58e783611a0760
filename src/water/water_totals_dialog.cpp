// The salt totals windows: the "Water Totals" and "Brewing Session Water and
// Salt Totals" templates over WaterTotalsForm.

#include "water/water_totals_dialog.h"

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "platform/window_context.h"
#include "shell/program_state.h"
#include "ui_batchwatertotalsdialog.h"
#include "ui_watertotalsdialog.h"
#include "water/water_totals_form.h"

namespace kettrel {

namespace {

using C = WaterTotalsForm::Ctrl;

// The same control ids as WaterTotalsForm::kMashQuantities (first six) and kSpargeQuantities (last
// six): both windows paint every computed salt quantity as a non-editable number.
constexpr ControlColours kQuantityColours[] = {
    {2211, kNonEditableNumericsColours}, {2210, kNonEditableNumericsColours}, {2209, kNonEditableNumericsColours},
    {2208, kNonEditableNumericsColours}, {2207, kNonEditableNumericsColours}, {2206, kNonEditableNumericsColours},
    {2205, kNonEditableNumericsColours}, {2204, kNonEditableNumericsColours}, {2203, kNonEditableNumericsColours},
    {2202, kNonEditableNumericsColours}, {2201, kNonEditableNumericsColours}, {2200, kNonEditableNumericsColours},
};
// The session's volumes are shown only.
constexpr ControlColours kSessionVolumeColours[] = {
    {C::MashFirst, kNonEditableNumericsColours},
    {C::MashSecond, kNonEditableNumericsColours},
    {C::SpargeFirst, kNonEditableNumericsColours},
    {C::SpargeSecond, kNonEditableNumericsColours},
};

}  // namespace

SessionWaterTotalsParts SessionWaterTotalsPartsOf(ProgramState& s)
{
    return SessionWaterTotalsParts{s.recipe, s.session, s.mash.simpleMashWorkingCopy, s.waterWork.showGrams,
                                   s.liveSettings};
}

// The dialog and form live on the stack for the whole Run; the form works on the tool's water work
// and volumes held in the program state.
int RunWaterTotalsDialog(const WindowContext& context)
{
    FormDialog dialog(context);
    Ui::WaterTotalsDialog().setupUi(&dialog);
    dialog.PaintControls(kQuantityColours);
    WaterTotalsForm form(context.state.waterWork, context.state.liveSettings);
    return dialog.Run(form, kSlotWaterTotalsDialog);
}

int RunSessionWaterTotalsDialog(const WindowContext& context, QPointer<FormDialog>& open)
{
    FormDialog dialog(context);
    Ui::BatchWaterTotalsDialog().setupUi(&dialog);
    dialog.PaintControls(kQuantityColours);
    // Painted after the quantities because this window's form writes the four volumes as text
    // instead of binding editable fields to them.
    dialog.PaintControls(kSessionVolumeColours);
    WaterTotalsForm form(SessionWaterTotalsPartsOf(context.state));
    // `open` points at the dialog only while Run executes and is cleared before return, while the
    // stack dialog still exists.
    open = &dialog;
    const int result = dialog.Run(form, kSlotBatchWaterTotalsDialog);
    open = nullptr;
    return result;
}

// Null means no session totals window is open and the notice is dropped; otherwise the form
// recomputes the session's water and refills its volumes and quantities.
void NotifyWaterTotalsDialog(FormDialog* dialog)
{
    if (dialog != nullptr)
        dialog->Command(WaterTotalsForm::kSessionWaterNotice);
}

}  // namespace kettrel
