#include "shell/settings_form.h"

namespace kettrel {

SettingsForm::SettingsForm(SettingsBlock& block, const LiveSettings& live, int32_t helpTopic, bool hasCancel,
                           int helpButton)
    : Form(live, Frame{kSettingsOkButton, hasCancel ? kSettingsCancelButton : 0, helpTopic != 0 ? helpButton : 0,
                       helpTopic, 0}),
      block_(block),
      snapshot_(block)
{
}

FormUpdate SettingsForm::Cancel()
{
    Restore(block_, snapshot_);
    return Form::Cancel();
}

}  // namespace kettrel
