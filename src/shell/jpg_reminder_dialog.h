#pragma once
// The reminder after an HTML export that wrote its charts as separate JPEG
// files: it names the files, and its check box turns the reminder off.

#include <QDialog>

#include <string>

#include "shell/jpg_reminder.h"

namespace kettrel {

struct ProgramState;

class JpgReminderDialog : public QDialog {
public:
    // The file names are those of the mash and the water chart images (a
    // form that names only one chart shows only that one).
    JpgReminderDialog(JpgReminder form, ProgramState& state, const std::string& mashJpgName,
                      const std::string& waterJpgName, QWidget* owner);
};

// Runs the reminder modal to its owner: 1 when closed with OK, 0 with Escape.
int MashJpgNameProc(JpgReminder form, ProgramState& state, const std::string& mashJpgName,
                    const std::string& waterJpgName, QWidget* owner);

// After a recipe page whose mash chart was written as `mashJpgName`: the
// reminder, unless it has been turned off.
void RemindOfMashChartImage(ProgramState& state, const std::string& mashJpgName, QWidget* owner);
// After a session page: the reminder's form for the charts written, unless
// their reminders have been turned off.
void RemindOfChartImages(ProgramState& state, bool mashWritten, bool waterWritten, const std::string& mashJpgName,
                         const std::string& waterJpgName, QWidget* owner);

}  // namespace kettrel
