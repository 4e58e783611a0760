#include "shell/folder_settings_form.h"

#include "shell/program_state.h"
#include "shell/settings_general_rules.h"

namespace kettrel {

FolderSettingsForm::FolderSettingsForm(ProgramState& state, Prompts& prompts, FolderPageWindow& window)
    : Form(state.liveSettings, Frame{1, 2, Ctrl::Help, kHelpTopic, 0}),
      state_(state),
      prompts_(prompts),
      window_(window),
      saved_(state.defaultFolders)
{
}

FormUpdate FolderSettingsForm::Open()
{
    FormUpdate update;
    for (const Row& row : Ctrl::Rows)
        window_.ShowPath(row.field, DefaultFolderPath(state_.defaultFolders, row.folder));
    update.Check(Ctrl::Track, state_.defaultFolders.trackFolders != 0);
    return update;
}

FormUpdate FolderSettingsForm::Clicked(int ctrl)
{
    FormUpdate update;
    if (ctrl == Ctrl::Track) {
        const bool noticeDue = ToggleFolderTracking(state_);
        update.Check(Ctrl::Track, state_.defaultFolders.trackFolders != 0);
        if (noticeDue)
            window_.RunTrackingNotice();
        return update;
    }
    for (const Row& row : Ctrl::Rows) {
        if (row.browseButton == ctrl &&
            ChooseDefaultFolder(state_.defaultFolders, prompts_, row.folder, row.title))
            window_.ShowPath(row.field, DefaultFolderPath(state_.defaultFolders, row.folder));
    }
    return update;
}

FormUpdate FolderSettingsForm::Cancel()
{
    state_.defaultFolders = saved_;
    return Form::Cancel();
}

// ---------------------------------------------------------------- notice

FolderTrackingNoticeForm::FolderTrackingNoticeForm(ProgramState& state)
    : Form(state.liveSettings, Frame{Ctrl::Ok, 0, 0, 0, 0}), state_(state)
{
}

FormUpdate FolderTrackingNoticeForm::Clicked(int ctrl)
{
    if (ctrl == Ctrl::NeverAgain)
        TurnOffFolderTrackingNotice(state_.reminderFlags);
    return {};
}

FormUpdate FolderTrackingNoticeForm::Ok()
{
    ConfirmFolderTrackingNotice(state_);
    return Form::Ok();
}

}  // namespace kettrel
