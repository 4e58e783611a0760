// The colour spectrum utility: its template over ColourUtilityForm.

#include "shell/colour_utility_dialog.h"

#include <QLayout>
#include <QPalette>

#include "base/canvas.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/tab_list_box.h"
#include "platform/text_convert.h"
#include "shell/colour_utility_form.h"
#include "shell/program_state.h"
#include "ui_colorutilitydialog.h"

namespace kettrel {

namespace {

using C = ColourUtilityForm::Ctrl;

// The list's tab stops, in dialog units.
const std::vector<int> kListTabStops = {65, 105, 145, 185, 225};

constexpr ControlColours kControlColours[] = {
    {C::List, kIngredientListBoxColours},
    {C::Index, kNonEditableTextColours},
    {C::Colour, kNonEditableTextColours},
};

// The warning texts stand out in dark red on the dialog's face.
constexpr uint32_t kWarningTextColour = RgbWord(200, 0, 0);
constexpr int kWarningTexts[] = {1773, 1774};

}  // namespace

ColourUtilityParts ColourUtilityPartsOf(ProgramState& s)
{
    return ColourUtilityParts{s.colorTable, s, s.liveSettings, s.settingsBlock.colourUnit};
}

int RunColourUtilityDialog(const WindowContext& context)
{
    FormDialog dialog(context);
    Ui::ColorUtilityDialog ui;
    ui.setupUi(&dialog);
    dialog.layout()->setMenuBar(ui.menuBar);
    ui.colourList->SetTabStops(kListTabStops);
    dialog.PaintControls(kControlColours);
    // Placed over the main window, whichever window opened it.
    dialog.PlaceOverMainWindow();
    for (const int id : kWarningTexts) {
        QWidget* text = FindControl(&dialog, id);
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, ToQColor(kWarningTextColour));
        text->setPalette(palette);
    }
    ColourUtilityForm form(ColourUtilityPartsOf(context.state), context.prompts);
    return dialog.Run(form, kSlotColorUtilityDialog);
}

}  // namespace kettrel
