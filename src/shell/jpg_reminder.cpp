/*
 * Chooses one of the three reminder forms from which charts were written and from the stored
 * flags, and turns off the flags that belong to the chosen form. The form changes the shared
 * ReminderFlags as soon as a check box is clicked, but the flags reach the file only at OK.
 */
#include "shell/jpg_reminder.h"

#include <utility>

#include "model/system_files.h"

namespace kettrel {

std::optional<JpgReminder> JpgReminderToShow(bool mashChartWritten, bool waterChartWritten,
                                             const ReminderFlags& flags)
{
    const bool mashOn = flags.mashJpg != 0;
    const bool waterOn = flags.waterJpg != 0;
    // With both charts written, one reminder that is on is enough for the joint form; for example,
    // mash off and water on still shows both names.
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
    // The joint form clears both flags; each single form clears only its own.
    if (form != JpgReminder::WaterJpgName)
        flags.mashJpg = 0;
    if (form != JpgReminder::MashJpgName)
        flags.waterJpg = 0;
}

// The flags are saved whenever either one is zero, so a reminder turned off in an earlier run is
// written again at each OK.
void ConfirmJpgReminder(const ReminderFlags& flags, const std::string& programFolder)
{
    // A flags file that cannot be written only means the reminder shows again.
    if (flags.mashJpg == 0 || flags.waterJpg == 0)
        SaveReminderFlags(programFolder, flags);
}

JpgReminderForm::JpgReminderForm(JpgReminder form, ReminderFlags& flags, const std::string& programFolder,
                                 const LiveSettings& live, std::string mashJpgName, std::string waterJpgName)
    : Form(live, Frame{Ctrl::Ok, 0, 0, 0, 0}),
      form_(form),
      flags_(flags),
      programFolder_(programFolder),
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
        TurnOffJpgReminder(form_, flags_);
    return {};
}

FormUpdate JpgReminderForm::Ok()
{
    ConfirmJpgReminder(flags_, programFolder_);
    return Form::Ok();
}

}  // namespace kettrel
