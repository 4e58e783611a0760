// The window of the colour calibration page: its template over
// ColourCalibrationForm, with the sample swatches painted as the form says.

#include "model/window_placement.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "shell/beer_colour_form.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "ui_systemcolorcalibrate.h"

namespace kettrel {

namespace {

class CalibrationDialog : public CalibrationWindow {
public:
    CalibrationDialog(FormDialog& page, const SettingsPageHooks& hooks) : page_(page), hooks_(hooks) {}

    void ShowSwatch(int ctrl, uint32_t colour) override
    {
        if (auto* swatch = FindControl<ColourSwatch>(&page_, ctrl))
            swatch->SetColour(colour);
    }

    bool RunColourUtility() override { return hooks_.runColourUtility && hooks_.runColourUtility(&page_); }

private:
    FormDialog& page_;
    const SettingsPageHooks& hooks_;
};

}  // namespace

bool RunColourCalibrationPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
{
    SettingsFormPage page(state, prompts, owner, hooks);
    Ui::SystemColorCalibrate().setupUi(&page);
    CalibrationDialog window(page, hooks);
    ColourCalibrationForm form(state, prompts, window);
    return page.RunPage(form, kSlotSystemColorCalibrate);
}

}  // namespace kettrel
