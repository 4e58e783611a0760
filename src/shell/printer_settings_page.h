#pragma once
// The printer and miscellaneous page of the system settings: print scale,
// date format and session name format, window positions, reminders, JPEG
// quality and the DME scalar.

#include <QDialog>

#include <memory>

#include "platform/change_guard.h"
#include "shell/settings_general_rules.h"

namespace Ui {
class SystemPrePrintDialog;
}

namespace kettrel {

class ContextHelp;
class Prompts;
struct ProgramState;

class PrinterSettingsPage : public QDialog {
public:
    PrinterSettingsPage(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner);
    ~PrinterSettingsPage() override;

    // Cancel and Escape: the page's six settings as they were. The window
    // positions and reminders reset here stay reset.
    void reject() override;

private:
    void FieldChanged(int ctrlId);
    void KeepJpgQualityFloor();
    void KeepDmeScalarFloor();

    std::unique_ptr<Ui::SystemPrePrintDialog> ui_;
    ProgramState& state_;
    Prompts& prompts_;
    PrinterPageValues saved_;
    ChangeGuard guard_;
};

// Runs the page modal to its owner: 1 after OK, 0 after Cancel.
int SystemPrePrintDialogProc(ProgramState& state, Prompts& prompts, ContextHelp* help, QWidget* owner);

}  // namespace kettrel
