#pragma once
// The rules of the settings pages for folders, competition details, printing
// and screen colours, without their widgets. Each page copies what it edits
// when it opens and puts the copy back on Cancel; every change goes into the
// records at once (the colours page works on the live screen colours).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/settings.h"
#include "model/system_files.h"

namespace kettrel {

class Prompts;

// A check box's setting: 0 becomes 1, anything else 0.
uint8_t ToggledFlag(uint8_t value);

// ---------------------------------------------------------------------------
// Default folders.

// The folder chooser: true and the chosen folder, ending in '/', in `path`;
// false and `path` unchanged when the user cancelled. It starts in `path`.
bool BrowseForFolder(Prompts& prompts, const std::string& title, std::string& path);

// A browse button: the chooser, then the chosen folder stored as that
// default folder. A folder too long for its field is reported and not
// stored. True when the folder was stored.
bool ChooseDefaultFolder(DefaultFolders& folders, Prompts& prompts, std::size_t index, const std::string& title);

// The tracking check box: toggles the flag; true when tracking is now on and
// the one-time notice about it is still due.
bool ToggleFolderTracking(DefaultFolders& folders, const ReminderFlags& flags);

// The notice's "Do not show me this message again." box: off for good (a
// second click does not turn it back on).
void TurnOffFolderTrackingNotice(ReminderFlags& flags);
// The notice's OK: the flags are written to the program folder when the
// notice was turned off.
void ConfirmFolderTrackingNotice(const ReminderFlags& flags, const std::string& programFolder);

// ---------------------------------------------------------------------------
// Competition form details.

inline constexpr std::size_t kCompetitionAddressChars = 1272;
inline constexpr std::size_t kCompetitionLineChars = 252;

struct CompetitionTexts {
    std::string address;  // lines separated by CR LF
    std::string brewClub;
    std::string daytimePhone;
    std::string eveningPhone;
    std::string emailAddress;
};

// OK: the five texts into the record, each cut to its limit (an address cut
// between CR and LF loses the lone CR).
void TakeCompetitionTexts(CompetitionSettings& record, const CompetitionTexts& texts);

// ---------------------------------------------------------------------------
// Printer and miscellaneous settings.

// The scale of each scaling button, "125 %", "100 %", "75 %" and "50 %".
inline constexpr std::array<float, 4> kPrintScaleChoices = {1.0f, 0.75f, 0.5f, 0.25f};
// The button whose scale equals the setting exactly, if any.
std::optional<std::size_t> PrintScaleChoiceOf(float printScale);

inline constexpr int32_t kJpgQualityLowest = 20;
inline constexpr float kDmeScalarLowest = 0.25f;

struct PrinterPageValues {
    float printScale = 0.0f;
    uint8_t dateFormat = 0;
    uint8_t nameBeforeDate = 0;
    float dmeScalar = 0.0f;
    int32_t jpgQuality = 0;
    int32_t rememberWindowPositions = 0;
};
PrinterPageValues TakePrinterPageValues(const SettingsBlock& block);
void RestorePrinterPageValues(SettingsBlock& block, const PrinterPageValues& values);

// The window-position check box: 1 becomes 0, anything else 1.
int32_t ToggledRememberWindowPositions(int32_t value);

// "Show All Reminder Messages": asks; on Yes every reminder is due again and
// the flags are written to the program folder. True on Yes.
bool ResetAllReminderMessages(ReminderFlags& flags, const std::string& programFolder, Prompts& prompts);
// "Reset All Window Positions to Default": asks; on Yes every remembered
// position is cleared and the table written to the program folder. True on
// Yes.
bool ResetAllWindowPositions(WindowPositionTable& positions, const std::string& programFolder, Prompts& prompts);

// OK: the window-position choice governs from now on, this page included.
void AcceptPrinterPage(const SettingsBlock& block, LiveSettings& live);

// ---------------------------------------------------------------------------
// Screen colours, button bitmaps and artwork.

struct ColourPageValues {
    std::array<ScreenColourPair, kScreenColourPairCount> liveScreenColours{};
    uint8_t artworkTheme = 0;
    uint8_t toolButtonBitmaps = 0;
    uint8_t noPrinterHelpBitmaps = 0;
    int32_t spikeLineThickness = 0;
    int32_t spikeLineSolid = 0;
};
ColourPageValues TakeColourPageValues(const SettingsBlock& block, const LiveSettings& live);
void RestoreColourPageValues(SettingsBlock& block, LiveSettings& live, const ColourPageValues& values);

// "Foreground" or "Background" of a kind: the colour chooser starting from
// the live colour, which takes the chosen one. True when a colour was chosen.
bool ChooseScreenColour(LiveSettings& live, Prompts& prompts, ScreenColourKind kind, bool background);

// OK: a theme other than the one in effect needs a restart first.
bool ArtworkThemeNeedsRestart(const SettingsBlock& block, const LiveSettings& live);
inline constexpr const char* kArtworkRestartMessage =
    "You Must Save the Systems Settings as the Default and Re-Start Kettrel Before the New Art Scheme Will Take "
    "Effect!";

}  // namespace kettrel
