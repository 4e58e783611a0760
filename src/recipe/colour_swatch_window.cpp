// The window of the colour swatch: its template over ColourSwatchForm.

#include "recipe/colour_swatch_window.h"

#include <utility>

#include "model/window_placement.h"
#include "shell/program_state.h"
#include "ui_colorswatchdialog.h"

namespace kettrel {

using C = ColourSwatchForm::Ctrl;

// `closed` is wrapped in a lambda that drops the bool the base passes, so callers give a plain
// callback.
ColourSwatchWindow::ColourSwatchWindow(const WindowContext& context, QWidget* opener, float srm,
                                       std::function<void()> closed)
    : ModelessFormDialog(context, opener, [closed = std::move(closed)](bool) {
          // An empty `closed` is allowed: it is checked here, so a window made without a callback
          // closes without calling anything.
          if (closed)
              closed();
      }),
      form_(context.state.colorTable, context.state.liveSettings, srm)
{
    Ui::ColorSwatchDialog().setupUi(this);
    Bind(form_, kSlotColorSwatchDialog);
}

void ColourSwatchWindow::ShowColour(float srm, bool fromSettings)
{
    // The form takes the new SRM first. The one command then either rereads the alpha from the
    // settings or only repaints.
    form_.SetColour(srm);
    Command(fromSettings ? C::RefreshFromSettings : C::Repaint);
}

}  // namespace kettrel
