#pragma once
// The default file folders page of the system settings: the eight folders
// the file dialogs start in, each chosen with the folder chooser, and the
// choice whether they follow the user's last save, load or export (with its
// one-time notice).

#include <QDialog>

#include <memory>

#include "model/system_files.h"
#include "platform/change_guard.h"

namespace Ui {
class SystemFileDirs;
}

namespace kettrel {

class ContextHelp;
class Prompts;
class ScreenColourBrushes;
struct ProgramState;

class FolderSettingsPage : public QDialog {
public:
    FolderSettingsPage(ProgramState& state, Prompts& prompts, ContextHelp* help, const ScreenColourBrushes& brushes,
                       QWidget* owner);
    ~FolderSettingsPage() override;

    // Cancel and Escape: the folders and the tracking flag as they were.
    void reject() override;

private:
    void ShowFolder(int ctrlId);

    std::unique_ptr<Ui::SystemFileDirs> ui_;
    ProgramState& state_;
    Prompts& prompts_;
    DefaultFolders saved_;
    ChangeGuard guard_;
};

// Runs the page modal to its owner: 1 after OK, 0 after Cancel.
int SystemFileDirsProc(ProgramState& state, Prompts& prompts, ContextHelp* help, const ScreenColourBrushes& brushes,
                       QWidget* owner);

// The notice shown when folder tracking is switched on: 1 after OK (which
// writes the reminder flags when its box was ticked), 0 after Escape.
int FileDirNagDialogProc(ProgramState& state, QWidget* owner);

}  // namespace kettrel
