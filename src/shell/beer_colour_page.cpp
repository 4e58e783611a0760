// The window of the beer and malt colour page: its template over
// BeerColourForm; the calibration button opens the calibration page over it.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/beer_colour_form.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "ui_systembeercolor.h"

namespace kettrel {

namespace {

class CalibrationOverPage : public BeerColourPageWindows {
public:
    CalibrationOverPage(FormDialog& page, const SettingsPageHooks& hooks) : page_(page), hooks_(hooks) {}

    void RunCalibration() override
    {
        RunColourCalibrationPage(page_.Context().state, page_.Context().prompts, &page_, hooks_);
    }

private:
    FormDialog& page_;
    const SettingsPageHooks& hooks_;
};

}  // namespace

bool RunBeerColourPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    SettingsFormPage page(state, prompts, owner, hooks);
    Ui::SystemBeerColor().setupUi(&page);
    CalibrationOverPage windows(page, hooks);
    BeerColourForm form(state.settingsBlock, state.liveSettings, windows);
    return page.RunPage(form, kSlotSystemBeerColor);
}

}  // namespace kettrel
