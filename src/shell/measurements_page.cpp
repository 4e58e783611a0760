// The window of the measurements page: its template over MeasurementsForm.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/measurements_form.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "shell/settings_pages.h"
#include "ui_systemmeasuredialog.h"

namespace kettrel {

bool RunMeasurementsPage(const WindowContext& context)
{
    ProgramState& state = context.state;
    SettingsFormPage page(context);
    Ui::SystemMeasureDialog().setupUi(&page);
    MeasurementsForm form(state.settingsBlock, state.liveSettings);
    return page.RunPage(form, kSlotSystemMeasureDialog);
}

}  // namespace kettrel
