// The window of the instrument calibration page: its template over
// InstrumentForm.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/instrument_form.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "ui_systemgaugedialog.h"

namespace kettrel {

bool RunInstrumentPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    SettingsFormPage page(state, prompts, owner, hooks);
    Ui::SystemGaugeDialog().setupUi(&page);
    InstrumentForm form(state.settingsBlock, state.liveSettings, prompts);
    return page.RunPage(form, kSlotSystemGaugeDialog);
}

}  // namespace kettrel
