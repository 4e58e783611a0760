// The window of the colour calibration page: its template over
// ColourCalibrationForm, with the sample swatches painted as the form says.

#include "shell/colour_calibration_page.h"

#include "model/window_placement.h"
#include "platform/colour_swatch.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "shell/colour_utility_dialog.h"
#include "shell/program_state.h"
#include "shell/settings_base_page.h"
#include "shell/settings_pages.h"
#include "ui_systemcolorcalibrate.h"

namespace kettrel {

namespace {

// Gives the calibration form access to the page: swatches are found by control id and the colour
// utility dialog is run over the page.
class CalibrationDialog : public CalibrationWindow {
public:
    explicit CalibrationDialog(FormDialog& page) : page_(page) {}

    // An id with no ColourSwatch control behind it is ignored, not reported.
    void ShowSwatch(int ctrl, uint32_t colour) override
    {
        if (auto* swatch = FindControl<ColourSwatch>(&page_, ctrl))
            swatch->SetColour(colour);
    }

    // True only when the utility dialog ends with 1. Any other result counts as not accepted.
    bool RunColourUtility() override { return RunColourUtilityDialog(page_.Context().Over(&page_)) == 1; }

private:
    FormDialog& page_;
};

}  // namespace

// Bundles the parts of the program state that the calibration form reads and changes.
ColourCalibrationParts ColourCalibrationPartsOf(ProgramState& s)
{
    return ColourCalibrationParts{s.settingsBlock, s.liveSettings, s.colorTable, s.programFolder};
}

bool RunColourCalibrationPage(const WindowContext& context)
{
    SettingsFormPage page(context);
    // The template is set up before the window adapter and the form are made, so the swatch
    // controls are in place by the time RunPage opens the form.
    Ui::SystemColorCalibrate().setupUi(&page);
    CalibrationDialog window(page);
    ColourCalibrationForm form(ColourCalibrationPartsOf(context.state), context.prompts, window);
    return page.RunPage(form, kSlotSystemColorCalibrate);
}

}  // namespace kettrel
