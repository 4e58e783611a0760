// The window of the mash page: its template over MashSettingsForm.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/mash_settings_form.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "shell/settings_pages.h"
#include "ui_systemmashdialog.h"

namespace kettrel {

bool RunMashPage(const WindowContext& context)
{
    ProgramState& state = context.state;
    SettingsFormPage page(context);
    Ui::SystemMashDialog().setupUi(&page);
    MashSettingsForm form(state.settingsBlock, state.liveSettings);
    return page.RunPage(form, kSlotSystemMashDialog);
}

}  // namespace kettrel
