#pragma once
// The about box: the program's logo picture with the version written over it.

#include <QFont>

#include <string>

#include "output/bmp_file.h"
#include "platform/form_dialog.h"
#include "shell/about_form.h"

namespace kettrel {

class WindowRegistry;

// Opened over context.owner, centred over the active window.
class AboutDialog : public FormDialog {
public:
    explicit AboutDialog(const WindowContext& context);

    // The version's place: the corner of a 640 by 480 field centred in the
    // client area (taken as at least 640 by 480).
    static QPoint VersionTextPosition(int clientWidth, int clientHeight);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string logoPath_;
    BmpFilePicture logo_;
    QFont font_;
    AboutForm form_;
};

// Runs the about box over context.owner: 1 after OK, 0 after Escape.
int RunAboutDialog(const WindowContext& context);

// The About command runs the about box.
void RegisterAboutDialog(WindowRegistry& registry);

}  // namespace kettrel
