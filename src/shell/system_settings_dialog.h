#pragma once
// The window of the system settings dialog (system_settings_form.h): its
// template over SystemSettingsForm, and the settings pages its buttons open
// over it.

#include "platform/form_dialog.h"
#include "shell/settings_pages.h"
#include "shell/system_settings_form.h"

namespace kettrel {

class ContextHelp;
class Prompts;
class ScreenColourBrushes;
class WindowRegistry;
struct ProgramState;

class SystemSettingsDialog : public FormDialog, private SystemSettingsWindows {
public:
    // `brushes` are the program's screen colour brushes, rebuilt here
    // whenever a colour changes; `help` may be null (Help does nothing).
    SystemSettingsDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, ScreenColourBrushes& brushes,
                         QWidget* owner);
    ~SystemSettingsDialog() override;

private:
    void RunPage(int button) override;
    void RebuildBrushes() override;

    ScreenColourBrushes& brushes_;
    SettingsPageHooks hooks_;
    SystemSettingsForm form_;
};

// Runs the dialog modal to its owner (the main window): 1 after OK, 0 after
// Cancel.
int RunSystemSettingsDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, ScreenColourBrushes& brushes,
                            QWidget* owner);

// The System Settings command runs the dialog; a colour changed in it is
// rebuilt in `brushes`, the brushes of the main window.
void RegisterSystemSettingsDialog(WindowRegistry& registry, ScreenColourBrushes& brushes);

}  // namespace kettrel
