#pragma once
// The form of a settings page (settings_pages.h): it edits the settings block
// in place as the user works; OK (button 1) keeps what it changed, Cancel
// (button 2, Escape) puts back the fields the page edits from the copy of the
// block taken at opening.

#include <cstdint>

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

}  // namespace kettrel
