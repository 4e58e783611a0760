// The session's refractometer reading dialogs: their templates over the
// session forms, with the gravities held in Plato around the fermentation
// page's two.

#include "session/session_refractometer_dialog.h"

#include <cstddef>
#include <string>

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/program_state.h"
#include "ui_refractometerdialog1_1.h"
#include "ui_refractometerdialog2_2.h"
#include "ui_refractometerdialog3_3.h"

namespace kettrel {

namespace {

// Gives each kind its window placement slot. The three wort dialogs share a template but keep
// separate slots. Alcohol breaks out of the switch, so it and any value outside the enum get the
// 3_3 slot.
std::size_t SlotOf(SessionRefractometerDialog kind)
{
    switch (kind) {
    case SessionRefractometerDialog::Runnings: return kSlotRefractometerRunnings;
    case SessionRefractometerDialog::EfficiencyOg: return kSlotRefractometerEfficiencyOg;
    case SessionRefractometerDialog::OriginalGravity: return kSlotRefractometerOriginalGravity;
    case SessionRefractometerDialog::FinishingGravity: return kSlotRefractometerDialog2_2;
    case SessionRefractometerDialog::Alcohol: break;
    }
    return kSlotRefractometerDialog3_3;
}

// Lays out the template for the kind and runs its form. The form is built on the stack after
// setupUi, so it lives only while dialog.Run runs; Runnings, EfficiencyOg and OriginalGravity all
// take the default branch and share template 1_1.
int RunDialog(const WindowContext& context, SessionRefractometerDialog kind)
{
    ProgramState& state = context.state;
    const std::string printLine =
        SessionRefractPrintLine(state.session, state.settingsBlock, std::string(TextOf(state.recipe.name)));
    FormDialog dialog(context);
    const std::size_t slot = SlotOf(kind);
    switch (kind) {
    case SessionRefractometerDialog::FinishingGravity: {
        Ui::RefractometerDialog2_2().setupUi(&dialog);
        SessionFinishingRefractometerForm form(state.session, state.liveSettings, printLine);
        return dialog.Run(form, slot);
    }
    case SessionRefractometerDialog::Alcohol: {
        Ui::RefractometerDialog3_3().setupUi(&dialog);
        SessionAlcoholRefractometerForm form(state.session, state.liveSettings, printLine);
        return dialog.Run(form, slot);
    }
    default: {
        Ui::RefractometerDialog1_1().setupUi(&dialog);
        SessionWortRefractometerForm form(kind, state.session, state.liveSettings, printLine);
        return dialog.Run(form, slot);
    }
    }
}

}  // namespace

int RunSessionRefractometerDialog(const WindowContext& context, SessionRefractometerDialog kind)
{
    CurrentSession& session = context.state.session;
    // Must come before RunDialog, since the forms built there read the held gravities in Plato.
    HoldGravitiesInPlato(session, kind);
    const int result = RunDialog(context, kind);
    // Runs whatever the result, so the caller always gets specific gravities back.
    ReleaseGravitiesFromPlato(session);
    // Any result other than 1, such as Escape or the close box, is reported as 0.
    return result == 1 ? 1 : 0;
}

}  // namespace kettrel
