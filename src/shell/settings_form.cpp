/*
 * Builds a settings page form around a copy of the block taken at construction, and maps groups of
 * buttons to stored indexes.
 */
#include "shell/settings_form.h"

namespace kettrel {

// A zero in the frame leaves that button out: there is no Cancel without hasCancel, and no Help
// when helpTopic is 0.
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

// With a value of 2 over four buttons, only the third is checked; a negative value clears them
// all.
void CheckIndex(FormUpdate& update, std::span<const int> buttons, int32_t value)
{
    for (std::size_t i = 0; i < buttons.size(); ++i)
        update.Check(buttons[i], value >= 0 && static_cast<std::size_t>(value) == i);
}

int ButtonIndex(std::span<const int> buttons, int ctrl)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == ctrl)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace kettrel
