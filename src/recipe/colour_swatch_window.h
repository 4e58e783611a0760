#pragma once
// The colour swatch window ("Color Swatch Detail"): a modeless top-level
// window (no owner) over ColourSwatchForm, made by the recipe window, which
// keeps it, brings it forward on a second request and tells it of every new
// recipe colour. OK and the close box close it; then `closed` is called once.

#include <functional>

#include "platform/modeless_form_dialog.h"
#include "recipe/colour_swatch_form.h"

namespace kettrel {

class ColourSwatchWindow final : public ModelessFormDialog {
public:
    // Shows `srm`; placed over `opener` and shown by the caller.
    ColourSwatchWindow(const WindowContext& context, QWidget* opener, float srm, std::function<void()> closed);

    // A new colour (SRM) to show; with `fromSettings` the alpha is taken
    // from the settings again first.
    void ShowColour(float srm, bool fromSettings);

private:
    ColourSwatchForm form_;
};

}  // namespace kettrel
