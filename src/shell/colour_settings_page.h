#pragma once
// The screen colours, bitmaps and artwork page of the system settings: the
// text and background colours of the seven kinds of dialog field (live at
// once, with their brushes), the main screen artwork, the button bitmaps and
// the mash chart spike lines.

#include <QDialog>

#include <memory>

#include "shell/settings_general_rules.h"

namespace Ui {
class SystemColorDefaultDialog;
}

namespace kettrel {

class ContextHelp;
class Prompts;
class ScreenColourBrushes;
struct ProgramState;

class ColourSettingsPage : public QDialog {
public:
    ColourSettingsPage(ProgramState& state, Prompts& prompts, ContextHelp* help, ScreenColourBrushes& brushes,
                       QWidget* owner);
    ~ColourSettingsPage() override;

    // Cancel and Escape: the live colours with their brushes and the page's
    // five settings as they were.
    void reject() override;

private:
    void PaintSamples();
    void ShowChoices();

    std::unique_ptr<Ui::SystemColorDefaultDialog> ui_;
    ProgramState& state_;
    Prompts& prompts_;
    ScreenColourBrushes& brushes_;
    ColourPageValues saved_;
};

// Runs the page modal to its owner: 1 after OK, 0 after Cancel.
int SystemColorDefaultDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help,
                                 ScreenColourBrushes& brushes, QWidget* owner);

}  // namespace kettrel
