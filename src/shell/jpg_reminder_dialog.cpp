// The JPEG file reminder's three templates over JpgReminderForm.

#include "shell/jpg_reminder_dialog.h"

#include "platform/form_dialog.h"
#include "platform/window_context.h"
#include "shell/program_state.h"
#include "ui_mashandwaterjpg.h"
#include "ui_mashjpgname.h"
#include "ui_waterjpgname.h"

namespace kettrel {

// The template chosen by form supplies the controls, and JpgReminderForm's Open fills only the
// name fields of that form.
int RunJpgReminder(const WindowContext& context, JpgReminder form, const std::string& mashJpgName,
                   const std::string& waterJpgName)
{
    FormDialog dialog(context);
    switch (form) {
    case JpgReminder::MashJpgName: Ui::MashJpgName().setupUi(&dialog); break;
    case JpgReminder::WaterJpgName: Ui::WaterJpgName().setupUi(&dialog); break;
    case JpgReminder::MashAndWaterJpg: Ui::MashAndWaterJpg().setupUi(&dialog); break;
    }
    ProgramState& state = context.state;
    JpgReminderForm reminder(form, state.reminderFlags, state.programFolder, state.liveSettings, mashJpgName,
                             waterJpgName);
    // Accepted maps to 1 and any other result to 0; the flag changes are already in
    // state.reminderFlags either way.
    return dialog.Run(reminder, std::nullopt, false) == QDialog::Accepted ? 1 : 0;
}

// The water chart is passed as not written, so only the mash form can be chosen.
void RemindOfMashChartImage(const WindowContext& context, const std::string& mashJpgName)
{
    RemindOfChartImages(context, true, false, mashJpgName, std::string());
}

void RemindOfChartImages(const WindowContext& context, bool mashWritten, bool waterWritten,
                         const std::string& mashJpgName, const std::string& waterJpgName)
{
    // No dialog opens when JpgReminderToShow finds no chart written with its reminder on; the
    // dialog's result is not used.
    if (const std::optional<JpgReminder> form =
            JpgReminderToShow(mashWritten, waterWritten, context.state.reminderFlags))
        RunJpgReminder(context, *form, mashJpgName, waterJpgName);
}

}  // namespace kettrel
