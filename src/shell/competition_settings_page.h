#pragma once
// The competition form details page of the system settings: the brewer's
// address, club, phones and e-mail printed on competition forms and labels.

#include <QDialog>

#include <memory>

#include "model/system_files.h"

namespace Ui {
class SystemCompDialog;
}

namespace kettrel {

class ContextHelp;
struct ProgramState;

class CompetitionSettingsPage : public QDialog {
public:
    CompetitionSettingsPage(ProgramState& state, ContextHelp* help, QWidget* owner);
    ~CompetitionSettingsPage() override;

    // Cancel and Escape: the five texts as they were.
    void reject() override;

private:
    std::unique_ptr<Ui::SystemCompDialog> ui_;
    ProgramState& state_;
    CompetitionSettings saved_;
};

// Runs the page modal to its owner: 1 after OK, 0 after Cancel.
int SystemCompDialogProc(ProgramState& state, ContextHelp* help, QWidget* owner);

}  // namespace kettrel
