#pragma once
// What the settings pages of settings_pages.h share as windows: the Help
// buttons of a page that is a form (settings_form.h) open the help of the
// hooks.

#include <cstdint>

#include "shell/help.h"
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

}  // namespace kettrel
