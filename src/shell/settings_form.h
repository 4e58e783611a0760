#pragma once
// The form of a settings page (settings_pages.h): it edits the settings block
// in place as the user works; OK (button 1) keeps what it changed, Cancel
// (button 2, Escape) puts back the fields the page edits from the copy of the
// block taken at opening.

#include <cstdint>
#include <span>

#include "model/form.h"
#include "model/settings.h"

namespace kettrel {

// The page's OK and Cancel, and its usual Help button.
inline constexpr int kSettingsOkButton = 1;
inline constexpr int kSettingsCancelButton = 2;
inline constexpr int kSettingsHelpButton = 415;

class SettingsForm : public Form {
public:
    FormUpdate Cancel() override;

protected:
    // `helpTopic` 0: the page has no Help button.
    SettingsForm(SettingsBlock& block, const LiveSettings& live, int32_t helpTopic, bool hasCancel = true,
                 int helpButton = kSettingsHelpButton);

    // Puts back the fields the page edits.
    virtual void Restore(SettingsBlock& block, const SettingsBlock& snapshot) = 0;

    SettingsBlock& block_;
    const SettingsBlock snapshot_;
};

// A group of buttons for a setting stored as the index of its button:
// checks the button of the value and clears the others (none for a value
// outside the group).
void CheckIndex(FormUpdate& update, std::span<const int> buttons, int32_t value);
// The index of a button in its group, or -1.
int ButtonIndex(std::span<const int> buttons, int ctrl);

}  // namespace kettrel
