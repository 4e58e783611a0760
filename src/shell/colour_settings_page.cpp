// The window of the screen colours page: its template over
// ColourSettingsForm, the samples painted with the program's brushes.

#include "shell/colour_settings_page.h"

#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/screen_colours.h"
#include "shell/colour_settings_form.h"
#include "shell/program_state.h"
#include "ui_systemcolordefaultdialog.h"

namespace kettrel {

namespace {

// Connects the form's sample requests to the dialog's controls and the program's shared brushes.
class PageSamples : public ColourSamples {
public:
    PageSamples(FormDialog& page, ScreenColourBrushes& brushes) : page_(page), brushes_(brushes) {}

    // Rebuilds from the same live settings the form edits, so a new brush follows a colour as soon
    // as it is chosen.
    void RebuildBrush(ScreenColourKind kind) override { brushes_.Rebuild(kind, page_.Context().state.liveSettings); }

    void Paint(int sample, ScreenColourKind kind) override
    {
        // A sample id with no control is skipped. update() asks Qt to repaint the control with its
        // new colours.
        if (QWidget* control = FindControl(&page_, sample)) {
            UseScreenColours(control, kind, brushes_, page_.Context().state.liveSettings);
            control->update();
        }
    }

private:
    FormDialog& page_;
    ScreenColourBrushes& brushes_;
};

}  // namespace

int RunColourSettingsPage(const WindowContext& context, ScreenColourBrushes& brushes)
{
    // A copy of the context carries the brushes into the page, leaving the caller's context
    // unchanged.
    WindowContext painted = context;
    painted.colours = &brushes;
    FormDialog page(painted);
    page.PlaceOverMainWindow();
    Ui::SystemColorDefaultDialog().setupUi(&page);
    PageSamples samples(page, brushes);
    ColourSettingsForm form(context.state.settingsBlock, context.state.liveSettings, context.prompts, samples);
    // The form is bound after setupUi, so its control ids exist on the page.
    page.Bind(form, kSlotSystemColorDefaultDialog);
    if (QWidget* ok = FindControl(&page, 1))
        ok->setFocus();
    // Any result other than Accepted, such as closing the window, gives 0.
    return RunModal(page) == QDialog::Accepted ? 1 : 0;
}

}  // namespace kettrel
