#pragma once
// What the system settings dialog does, without its widgets: the snapshot
// it takes on opening and restores on Cancel, and its commands OK, "Save As
// Default", "Load From File" and "Save To File".
//
// While the dialog is open the pages edit the settings block and a few other
// records in place; the live settings follow only an OK, a save or a load.
// Cancel throws every change of the visit away, except what was written to a
// file for good (reset window positions and reminders).

#include <array>
#include <string>
#include <string_view>

#include "model/settings.h"
#include "model/system_files.h"
#include "shell/system_settings.h"

namespace kettrel {

class Prompts;

// The brewer name fields take at most this many characters.
inline constexpr std::size_t kBrewerNameChars = 252;

struct SettingsSnapshot {
    // The block as it was; Cancel puts back only the fields it owns (every
    // setting, the names and the screen colours), never the reserved bytes
    // or the sucrose field lock.
    SettingsBlock block;
    std::array<ScreenColourPair, kScreenColourPairCount> liveScreenColours{};
    CompetitionSettings competition;
    DefaultFolders folders;  // with the tracking flag
};

SettingsSnapshot TakeSettingsSnapshot(const SystemSettingsParts& parts);

// Cancel: the block's settings, names and screen colours, the competition
// texts, the default folders and the tracking flag as in the snapshot (the
// 32-bit choice fields as their low byte), the live screen colours too, then
// the live settings follow the restored block.
void RestoreSettingsSnapshot(const SystemSettingsParts& parts, const SettingsSnapshot& snapshot);

// The two name fields into the block, each cut to 252 characters.
void TakeBrewerNames(SettingsBlock& block, std::string_view brewerName, std::string_view assistantBrewerName);

// OK: the names into the block, then the settings committed for this run.
void AcceptSystemSettings(const SystemSettingsParts& parts, std::string_view brewerName,
                          std::string_view assistantBrewerName);

// "Save As Default": asks first; on Yes the names into the block, the
// settings committed and written to the system files with the default
// folders. A file that could not be written is reported. True when the user
// said Yes.
bool SaveSettingsAsDefault(const SystemSettingsParts& parts, Prompts& prompts, std::string_view brewerName,
                           std::string_view assistantBrewerName);

// "Load From File": the open dialog, then the file into the block, the block
// made live with its screen colours, and the note that the loaded settings
// last only for this run. A file that cannot be read is reported instead and
// changes nothing. True when settings were loaded.
bool LoadSettingsFromFile(const SystemSettingsParts& parts, Prompts& prompts);

// "Save To File": the save dialog, then the block as it stands into the
// file; then the question whether the default settings should be overwritten
// too (Yes commits and writes them). A file that cannot be written is
// reported and the question is not asked. True when the file was written.
bool SaveSettingsToFile(const SystemSettingsParts& parts, Prompts& prompts);

// The note shown after a load.
inline constexpr const char* kLoadedSettingsNote =
    "Please note that these setting will only temporarily overwrite your current default settings until the "
    "application is closed or until new settings are loaded.\n\nTo save these settings as the permanent settings "
    "you must use the 'Save As Default' option before closing the application.";

}  // namespace kettrel
