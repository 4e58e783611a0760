// The window of the beer and malt colour page: its template over
// BeerColourForm; the calibration button opens the calibration page over it.

#include "model/window_placement.h"
#include "platform/form_dialog.h"
#include "shell/beer_colour_form.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "shell/settings_pages.h"
#include "ui_systembeercolor.h"

namespace kettrel {

namespace {

class CalibrationOverPage : public BeerColourPageWindows {
public:
    explicit CalibrationOverPage(FormDialog& page) : page_(page) {}

    void RunCalibration() override { RunColourCalibrationPage(page_.Context().Over(&page_)); }

private:
    FormDialog& page_;
};

}  // namespace

bool RunBeerColourPage(const WindowContext& context)
{
    ProgramState& state = context.state;
    SettingsFormPage page(context);
    Ui::SystemBeerColor().setupUi(&page);
    CalibrationOverPage windows(page);
    BeerColourForm form(state.settingsBlock, state.liveSettings, windows);
    return page.RunPage(form, kSlotSystemBeerColor);
}

}  // namespace kettrel
