#pragma once
// The reminder after an HTML export that wrote its charts as separate JPEG
// files (jpg_reminder.h): its three templates over JpgReminderForm.

#include <string>

#include "shell/jpg_reminder.h"

namespace kettrel {

struct WindowContext;

// Runs the reminder's form over context.owner: 1 when closed with OK, 0 with
// Escape. The file names are those of the mash and the water chart images (a
// form that names only one chart shows only that one).
int RunJpgReminder(const WindowContext& context, JpgReminder form, const std::string& mashJpgName,
                   const std::string& waterJpgName);

// After a recipe page whose mash chart was written as `mashJpgName`: the
// reminder over context.owner, unless it has been turned off.
void RemindOfMashChartImage(const WindowContext& context, const std::string& mashJpgName);
// After a session page: the reminder's form for the charts written, unless
// their reminders have been turned off.
void RemindOfChartImages(const WindowContext& context, bool mashWritten, bool waterWritten,
                         const std::string& mashJpgName, const std::string& waterJpgName);

}  // namespace kettrel
