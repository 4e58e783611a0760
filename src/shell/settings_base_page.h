#pragma once
// What the settings pages of settings_pages.h share as windows: each is a
// form (settings_form.h) whose Help buttons open the help of the hooks,
// placed by its position slot over the main window.

#include <QDialog>

#include <cstddef>
#include <cstdint>

#include "base/help.h"
#include "platform/form_dialog.h"
#include "platform/window_context.h"
#include "shell/settings_pages.h"

namespace kettrel {

class PageHelp : public ContextHelp {
public:
    explicit PageHelp(const SettingsPageHooks& hooks) : hooks_(hooks) {}
    void ShowTopic(int32_t topic) override
    {
        if (hooks_.showHelp)
            hooks_.showHelp(topic);
    }
    void ShowContents() override {}

private:
    const SettingsPageHooks& hooks_;
};

// Holds the page's help, which the dialog's context points to, for as long
// as the dialog lives.
struct PageHelpHolder {
    PageHelp help;
};

class SettingsFormPage : private PageHelpHolder, public FormDialog {
public:
    SettingsFormPage(ProgramState& state, Prompts& prompts, QWidget* owner, const SettingsPageHooks& hooks)
        : PageHelpHolder{PageHelp(hooks)},
          FormDialog(WindowContext{state, prompts, &help, nullptr, nullptr, {}, owner})
    {
        PlaceOverMainWindow();
    }

    // After the template is set up; true when the page was confirmed.
    bool RunPage(Form& form, std::size_t positionSlot) { return Run(form, positionSlot) == QDialog::Accepted; }
};

}  // namespace kettrel
