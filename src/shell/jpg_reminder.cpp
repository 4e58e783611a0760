#include "shell/jpg_reminder.h"

#include <utility>

#include "model/system_files.h"
#include "shell/program_state.h"

namespace kettrel {

std::optional<JpgReminder> JpgReminderToShow(bool mashChartWritten, bool waterChartWritten,
                                             const ReminderFlags& flags)
{
    const bool mashOn = flags.mashJpg != 0;
    const bool waterOn = flags.waterJpg != 0;
    if (mashChartWritten && waterChartWritten && (mashOn || waterOn))
        return JpgReminder::MashAndWaterJpg;
    if (mashChartWritten && mashOn)
        return JpgReminder::MashJpgName;
    if (waterChartWritten && waterOn)
        return JpgReminder::WaterJpgName;
    return std::nullopt;
}

void TurnOffJpgReminder(JpgReminder form, ReminderFlags& flags)
{
    if (form != JpgReminder::WaterJpgName)
        flags.mashJpg = 0;
    if (form != JpgReminder::MashJpgName)
        flags.waterJpg = 0;
}

void ConfirmJpgReminder(const ProgramState& state)
{
    // A flags file that cannot be written only means the reminder shows again.
    if (state.reminderFlags.mashJpg == 0 || state.reminderFlags.waterJpg == 0)
        SaveReminderFlags(state.programFolder, state.reminderFlags);
}

JpgReminderForm::JpgReminderForm(JpgReminder form, ProgramState& state, std::string mashJpgName,
                                 std::string waterJpgName)
    : Form(state.liveSettings, Frame{Ctrl::Ok, 0, 0, 0, 0}),
      form_(form),
      state_(state),
      mashJpgName_(std::move(mashJpgName)),
      waterJpgName_(std::move(waterJpgName))
{
}

FormUpdate JpgReminderForm::Open()
{
    FormUpdate u;
    if (form_ != JpgReminder::WaterJpgName)
        PutText(Ctrl::MashFileName, mashJpgName_, u);
    if (form_ != JpgReminder::MashJpgName)
        PutText(Ctrl::WaterFileName, waterJpgName_, u);
    return u;
}

FormUpdate JpgReminderForm::Clicked(int ctrl)
{
    if (ctrl == Ctrl::MashDoNotShow || ctrl == Ctrl::BothDoNotShow || ctrl == Ctrl::WaterDoNotShow)
        TurnOffJpgReminder(form_, state_.reminderFlags);
    return {};
}

FormUpdate JpgReminderForm::Ok()
{
    ConfirmJpgReminder(state_);
    return Form::Ok();
}

}  // namespace kettrel
