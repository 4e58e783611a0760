#pragma once
// The system settings dialog: the brewer names, the default style set and
// session date, buttons that open the settings pages, and what becomes of
// the visit's changes: OK keeps them for this run, "Save As Default" also
// writes them to the system files, Cancel throws them all away (screen
// colours included), and the settings block can be saved to and loaded
// from a user settings file (*.kss).

#include <QDialog>

#include <memory>

#include "shell/settings_snapshot.h"

namespace Ui {
class SystemDefaultDialog;
}

namespace kettrel {

class ContextHelp;
class Prompts;
class ScreenColourBrushes;
class WindowRegistry;
struct ProgramState;

class SystemSettingsDialog : public QDialog {
public:
    // `brushes` are the program's screen colour brushes, rebuilt here
    // whenever a colour changes; `help` may be null (Help does nothing).
    SystemSettingsDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, ScreenColourBrushes& brushes,
                         QWidget* owner);
    ~SystemSettingsDialog() override;

    // Cancel and Escape: every change of the visit undone in memory.
    void reject() override;

private:
    void RebuildBrushes();

    std::unique_ptr<Ui::SystemDefaultDialog> ui_;
    ProgramState& state_;
    Prompts& prompts_;
    ContextHelp* help_;
    ScreenColourBrushes& brushes_;
    SettingsSnapshot snapshot_;
};

// Runs the dialog modal to its owner (the main window): 1 after OK, 0 after
// Cancel.
int RunSystemSettingsDialog(ProgramState& state, Prompts& prompts, ContextHelp* help, ScreenColourBrushes& brushes,
                            QWidget* owner);

// The System Settings command runs the dialog; a colour changed in it is
// rebuilt in `brushes`, the brushes of the main window.
void RegisterSystemSettingsDialog(WindowRegistry& registry, ScreenColourBrushes& brushes);

}  // namespace kettrel
