#pragma once
// The about box: the program's logo picture with the version written over it.

#include <QDialog>
#include <QFont>

#include <string>

#include "output/bmp_file.h"

namespace kettrel {

class Prompts;
class WindowRegistry;
struct ProgramState;

class AboutDialog : public QDialog {
public:
    AboutDialog(ProgramState& state, Prompts& prompts, QWidget* owner);

    // The version's place: the corner of a 640 by 480 field centred in the
    // client area (taken as at least 640 by 480).
    static QPoint VersionTextPosition(int clientWidth, int clientHeight);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Prompts& prompts_;
    std::string logoPath_;
    BmpFilePicture logo_;
    QFont font_;
};

// Runs the about box modal to its owner: 1 after OK, 0 after Escape.
int AboutDialogProc(ProgramState& state, Prompts& prompts, QWidget* owner);

// The About command runs the about box.
void RegisterAboutDialog(WindowRegistry& registry);

}  // namespace kettrel
