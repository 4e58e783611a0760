#pragma once
// The window of the system settings dialog (system_settings_form.h): its
// template over SystemSettingsForm, and the settings pages its buttons open
// over it.

#include "platform/form_dialog.h"
#include "shell/system_settings_form.h"

namespace kettrel {

class ScreenColourBrushes;
class WindowRegistry;

class SystemSettingsDialog : public FormDialog, private SystemSettingsWindows {
public:
    // `brushes` are the program's screen colour brushes, rebuilt here
    // whenever a colour changes.
    SystemSettingsDialog(const WindowContext& context, ScreenColourBrushes& brushes);
    ~SystemSettingsDialog() override;

private:
    void RunPage(int button) override;
    void RebuildBrushes() override;

    ScreenColourBrushes& brushes_;
    SystemSettingsForm form_;
};

// Runs the dialog over context.owner (the main window): 1 after OK, 0 after
// Cancel.
int RunSystemSettingsDialog(const WindowContext& context, ScreenColourBrushes& brushes);

// The System Settings command runs the dialog; a colour changed in it is
// rebuilt in `brushes`, the brushes of the main window.
void RegisterSystemSettingsDialog(WindowRegistry& registry, ScreenColourBrushes& brushes);

}  // namespace kettrel
