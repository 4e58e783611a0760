#include "shell/folder_settings_form.h"

#include "shell/settings_general_rules.h"

namespace kettrel {

FolderSettingsForm::FolderSettingsForm(DefaultFolders& folders, const ReminderFlags& reminders,
                                       const LiveSettings& live, Prompts& prompts, FolderPageWindow& window)
    : Form(live, Frame{1, 2, Ctrl::Help, kHelpTopic, 0}),
      folders_(folders),
      reminders_(reminders),
      prompts_(prompts),
      window_(window),
      saved_(folders)
{
}

FormUpdate FolderSettingsForm::Open()
{
    FormUpdate update;
    for (const Row& row : Ctrl::Rows)
        window_.ShowPath(row.field, DefaultFolderPath(folders_, row.folder));
    update.Check(Ctrl::Track, folders_.trackFolders != 0);
    return update;
}

FormUpdate FolderSettingsForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (ctrl == Ctrl::Track) {
        const bool noticeDue = ToggleFolderTracking(folders_, reminders_);
        update.Check(Ctrl::Track, folders_.trackFolders != 0);
        if (noticeDue)
            window_.RunTrackingNotice();
        return update;
    }
    for (const Row& row : Ctrl::Rows) {
        if (row.browseButton == ctrl &&
            ChooseDefaultFolder(folders_, prompts_, row.folder, row.title))
            window_.ShowPath(row.field, DefaultFolderPath(folders_, row.folder));
    }
    return update;
}

FormUpdate FolderSettingsForm::Cancel()
{
    folders_ = saved_;
    return Form::Cancel();
}

// ---------------------------------------------------------------- notice

FolderTrackingNoticeForm::FolderTrackingNoticeForm(ReminderFlags& reminders, const std::string& programFolder,
                                                   const LiveSettings& live)
    : Form(live, Frame{Ctrl::Ok, 0, 0, 0, 0}), reminders_(reminders), programFolder_(programFolder)
{
}

FormUpdate FolderTrackingNoticeForm::Clicked(int ctrl)
{
    if (ctrl == Ctrl::NeverAgain)
        TurnOffFolderTrackingNotice(reminders_);
    return {};
}

FormUpdate FolderTrackingNoticeForm::Ok()
{
    ConfirmFolderTrackingNotice(reminders_, programFolder_);
    return Form::Ok();
}

}  // namespace kettrel
