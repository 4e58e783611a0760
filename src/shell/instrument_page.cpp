// The window of the instrument calibration page: its template over
// InstrumentForm.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/instrument_form.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "shell/settings_pages.h"
#include "ui_systemgaugedialog.h"

namespace kettrel {

bool RunInstrumentPage(const WindowContext& context)
{
    ProgramState& state = context.state;
    SettingsFormPage page(context);
    Ui::SystemGaugeDialog().setupUi(&page);
    InstrumentForm form(state.settingsBlock, state.liveSettings, context.prompts);
    return page.RunPage(form, kSlotSystemGaugeDialog);
}

}  // namespace kettrel
