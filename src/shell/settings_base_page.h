#pragma once
// What the settings pages of settings_pages.h share as windows: each is a
// form (settings_form.h) placed by its position slot over the main window.

#include <QDialog>

#include <cstddef>

#include "platform/form_dialog.h"
#include "platform/window_context.h"

namespace kettrel {

class SettingsFormPage : public FormDialog {
public:
    explicit SettingsFormPage(const WindowContext& context) : FormDialog(context)
    {
        PlaceOverMainWindow();
    }

    // After the template is set up; true when the page was confirmed.
    bool RunPage(Form& form, std::size_t positionSlot) { return Run(form, positionSlot) == QDialog::Accepted; }
};

}  // namespace kettrel
