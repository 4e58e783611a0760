// The window of the competition form details page: its template over
// CompetitionSettingsForm.

#include "shell/competition_settings_page.h"

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/competition_settings_form.h"
#include "shell/program_state.h"
#include "ui_systemcompdialog.h"

namespace kettrel {

int RunCompetitionSettingsPage(const WindowContext& context)
{
    ProgramState& state = context.state;
    FormDialog page(context);
    page.PlaceOverMainWindow();
    Ui::SystemCompDialog().setupUi(&page);
    CompetitionSettingsForm form(state.competitionSettings, state.liveSettings);
    return page.Run(form, kSlotSystemCompDialog) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
