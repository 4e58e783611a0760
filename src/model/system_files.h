#pragma once
// The small binary files in the program folder that hold the configuration:
// main and competition settings, default folders, window positions, reminder
// flags and print options; and the user settings files (*.kss).
//
// Every file is the raw little-endian image of its record, with no header.
// Readers open for reading only; a file that cannot be read leaves the stated
// defaults, and a short file fills only what it holds. Writers replace a file
// safely (temporary file and rename) and answer whether they wrote it; the
// callers named for these writers report nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_codec.h"

namespace kettrel {

struct SettingsBlock;

inline constexpr const char* kMainSettingsFileName = "KetMSys.DAT";
inline constexpr const char* kCompetitionSettingsFileName = "KetCSys.DAT";
inline constexpr const char* kDefaultFoldersFileName = "KetDir.dir";
inline constexpr const char* kMainWindowPosFileName = "KetWin.pos";
inline constexpr const char* kWindowPositionsFileName = "KetGlobalWin.pos";
inline constexpr const char* kReminderFlagsFileName = "Nags.dat";
inline constexpr const char* kSessionPrintOptionsFileName = "BPSys.DAT";
inline constexpr const char* kRecipePrintOptionsFileName = "RPSys.DAT";

// ---------------------------------------------------------------------------
// Competition settings: the brewer's details on competition forms and labels.

inline constexpr std::size_t kCompetitionSettingsSize = 2295;

struct CompetitionSettings {
    FixedText<1275> address{};  // several lines, CR LF between them
    FixedText<255> daytimePhone{};
    FixedText<255> eveningPhone{};
    FixedText<255> emailAddress{};
    FixedText<255> brewClub{};
};

// The competition's own texts for the run, asked for before a competition
// form or labels are written for a recipe or a session: the competition's
// name and its style number or name where it differs from the recipe's
// style. Each is printed only when not empty; neither is stored in a file.
inline constexpr std::size_t kCompetitionEntryChars = 252;

struct CompetitionEntry {
    std::string competitionName;
    std::string competitionStyle;
};

std::vector<uint8_t> EncodeCompetitionSettings(const CompetitionSettings& record);
// Replaces the record's first bytes.size() bytes (at most the record's size).
void OverlayCompetitionSettings(CompetitionSettings& record, std::span<const uint8_t> bytes);

// ---------------------------------------------------------------------------
// Default folders: eight paths of 1024 bytes, each ending in '/'. The last
// byte of the recipes folder's field holds the folder-tracking flag in the
// file, so that path has room for 1022 characters.

inline constexpr std::size_t kDefaultFolderCount = 8;
inline constexpr std::size_t kDefaultFolderFieldSize = 1024;
inline constexpr std::size_t kDefaultFoldersSize = kDefaultFolderCount * kDefaultFolderFieldSize;
inline constexpr std::size_t kTrackFlagOffset = 1023;

enum DefaultFolderIndex : std::size_t {
    kRecipeFolder = 0,
    kSessionFolder = 1,
    kMashScheduleFolder = 2,
    kWaterProfileFolder = 3,
    kHtmlExportFolder = 4,
    kTextExportFolder = 5,
    kJpgExportFolder = 6,
    kHtmlThemeFolder = 7,
};

// The sub-folder of the program folder that each default folder starts as,
// by DefaultFolderIndex.
inline constexpr std::array<const char*, kDefaultFolderCount> kDefaultFolderNames = {
    "Recipes/", "Sessions/", "MashSchedules/", "WaterProfiles/",
    "HTML_Exports/", "Text_Exports/", "JPG_Exports/", "HTML_Themes/",
};

struct DefaultFolders {
    std::array<FixedText<kDefaultFolderFieldSize>, kDefaultFolderCount> folders{};
    // 1 when the folders follow the last file dialog; stored into byte 1023 of
    // the recipes folder's field just before each write.
    uint8_t trackFolders = 0;
};

// The folders the program works in. File dialogs and exports take these
// from the program state and nothing else.
struct ProgramFolders {
    // The folder the program started in, ending in '/'; every system file is
    // read from and written to it. Empty means the current folder.
    std::string programFolder;
    // The folder the file dialogs last chose a file in, ending in '/'; exports
    // by bare name go there. Empty until the first choice: the program folder.
    std::string currentFolder;
    DefaultFolders defaultFolders;
};

std::vector<uint8_t> EncodeDefaultFolders(const DefaultFolders& record);
// The path of one folder, bounded by its field (the recipes folder's by the
// byte before the flag).
std::string_view DefaultFolderPath(const DefaultFolders& record, std::size_t index);
// Stores a path, cut to what the field holds (1022 bytes for the recipes folder).
void SetDefaultFolderPath(DefaultFolders& record, std::size_t index, std::string_view path);
// Gives every folder that is still empty the program folder followed by its
// default sub-folder (in the order recipes, sessions, mash, water, text, HTML,
// JPG, themes). The folders are not created on disk.
void FillEmptyDefaultFolders(DefaultFolders& record, const std::string& programFolder);

// ---------------------------------------------------------------------------
// Window positions.

struct WindowRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

inline constexpr std::size_t kMainWindowPlacementSize = 17;

struct MainWindowPlacement {
    WindowRect rect{1, 1, 640, 480};
    // 1 when the window was maximised at its last size change.
    uint8_t maximised = 0;
    // Kept in memory only: the rectangle of a minimised window is not saved.
    uint8_t minimised = 0;
};

std::vector<uint8_t> EncodeMainWindowPlacement(const MainWindowPlacement& record);
void OverlayMainWindowPlacement(MainWindowPlacement& record, std::span<const uint8_t> bytes);

inline constexpr std::size_t kWindowPositionSlotCount = 200;
inline constexpr std::size_t kWindowPositionTableSize = kWindowPositionSlotCount * 16;

// One slot per dialog; a slot whose left is 0 is empty.
struct WindowPositionTable {
    std::array<WindowRect, kWindowPositionSlotCount> slots{};
};

std::vector<uint8_t> EncodeWindowPositionTable(const WindowPositionTable& record);
void OverlayWindowPositionTable(WindowPositionTable& record, std::span<const uint8_t> bytes);

// ---------------------------------------------------------------------------
// Reminder flags: 1 shows the notice, 0 does not show it again.

inline constexpr std::size_t kReminderFlagsSize = 3;

struct ReminderFlags {
    uint8_t mashJpg = 1;
    uint8_t waterJpg = 1;
    uint8_t folderTracking = 1;
};

std::vector<uint8_t> EncodeReminderFlags(const ReminderFlags& record);
void OverlayReminderFlags(ReminderFlags& record, std::span<const uint8_t> bytes);

// ---------------------------------------------------------------------------
// Print options of the session and recipe printouts: 36 option bytes (1 on,
// 0 off), working values of other windows that share the block, and the graph
// scale (1.0 "125 %", 0.75 "100 %", 0.5 "75 %", 0.25 "50 %").

inline constexpr std::size_t kPrintOptionsSize = 52;
inline constexpr std::size_t kPrintOptionFlagCount = 36;

// Byte positions of the session options.
enum SessionPrintOption : std::size_t {
    kSessionMashSchedule = 0,
    kSessionWaterProfileAnalysis = 1,
    kSessionWaterNeeded = 2,
    kSessionFermentationSpecifics = 3,
    kSessionBottlingKeggingSpecifics = 4,
    kSessionNotes = 5,
    kSessionMashGraph = 6,
    kSessionWaterProfileGraph = 7,
    kSessionInventoryAnalysis = 8,
    kSessionAsCompetitionForm = 9,
    kSessionExportToTextFile = 10,
    kSessionNotesAndAwards = 11,
    kSessionFormulaSpecifics = 12,
    kSessionWaterProfile = 13,
    kSessionPreBoilSpecifics = 14,
    kSessionAsCompetitionLabels = 15,
    kSessionLabelsLayout = 16,  // copied into labelsLayoutInUse when the dialog opens
    kSessionStyleGuidelines = 17,
    kSessionEfficiencySpecifics = 18,
    kSessionFineTempLines = 24,
    kSessionSolidFill = 25,
    kSessionDecoctionSpikes = 26,
    kSessionInfusionSpikes = 27,
    kSessionExportToHtmlFile = 28,
    kSessionCopyToClipboard = 29,
};

// Byte positions of the recipe options.
enum RecipePrintOption : std::size_t {
    kRecipeMashSchedule = 0,
    kRecipeMashGraph = 6,
    kRecipeAsCompetitionForm = 9,
    kRecipeExportToTextFile = 10,
    kRecipeNotesAndAwards = 11,
    kRecipeFormulaSpecifics = 12,
    kRecipeWaterProfile = 13,
    kRecipePreBoilSpecifics = 14,
    kRecipeAsCompetitionLabels = 15,
    kRecipeStyleGuidelines = 16,
    kRecipeFineTempLines = 24,
    kRecipeSolidFill = 25,
    kRecipeDecoctionSpikes = 26,
    kRecipeInfusionSpikes = 27,
    kRecipeExportToHtmlFile = 28,
    kRecipeCopyToClipboard = 29,
};

constexpr std::array<uint8_t, kPrintOptionFlagCount> BuiltinSessionPrintFlags()
{
    std::array<uint8_t, kPrintOptionFlagCount> o{};
    o.fill(1);
    o[kSessionAsCompetitionForm] = 0;
    o[kSessionExportToTextFile] = 0;
    o[kSessionAsCompetitionLabels] = 0;
    o[kSessionExportToHtmlFile] = 0;
    o[kSessionCopyToClipboard] = 0;
    return o;
}

constexpr std::array<uint8_t, kPrintOptionFlagCount> BuiltinRecipePrintFlags()
{
    std::array<uint8_t, kPrintOptionFlagCount> o{};
    o.fill(1);
    o[kRecipeAsCompetitionForm] = 0;
    // A first Print / Export after a fresh install prints the recipe.
    o[kRecipeAsCompetitionLabels] = 0;
    o[kRecipeExportToTextFile] = 0;
    o[kRecipeExportToHtmlFile] = 0;
    o[kRecipeCopyToClipboard] = 0;
    return o;
}

// Every member starts at its built-in value.
struct SessionPrintOptions {
    std::array<uint8_t, kPrintOptionFlagCount> options = BuiltinSessionPrintFlags();
    float graphScaleCopy = 1.0f;  // 36: the same value as graphScale, which counts
    uint8_t labelsLayoutInUse = 1;  // 40: single-column labels
    std::array<uint8_t, 6> pageClosedMarks = {1, 1, 1, 1, 1, 1};  // 41 to 46
    uint8_t reserved47 = 0;
    float graphScale = 1.0f;  // 48
};

struct RecipePrintOptions {
    std::array<uint8_t, kPrintOptionFlagCount> options = BuiltinRecipePrintFlags();
    int32_t grainListView = 1;             // 36: the recipe window's grain-list view
    float gravityLockEfficiency = 0.75f;   // 40: kept by the recipe window's gravity lock
    int32_t swatchAlpha = 255;             // 44: the colour swatch window's alpha
    float graphScale = 1.0f;               // 48
};

std::vector<uint8_t> EncodeSessionPrintOptions(const SessionPrintOptions& record);
void OverlaySessionPrintOptions(SessionPrintOptions& record, std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeRecipePrintOptions(const RecipePrintOptions& record);
void OverlayRecipePrintOptions(RecipePrintOptions& record, std::span<const uint8_t> bytes);

// ---------------------------------------------------------------------------
// Readers and writers. Files are taken from the program folder.

// Up to `size` bytes from the start of the program folder's file `name` (a
// longer file gives its first `size` bytes), or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> ReadProgramFile(const std::string& programFolder, const char* name,
                                                    std::size_t size);
// Replaces the program folder's file `name` through a temporary file; false
// when it could not be written (the old file is then untouched).
bool WriteProgramFile(const std::string& programFolder, const char* name, std::span<const uint8_t> bytes);

// User settings files: the block byte for byte. The import takes whatever the
// file holds, up to a block; a short file replaces only the bytes it holds.
bool ExportSystemSettings(const SettingsBlock& block, const std::string& path);
bool ImportSystemSettings(SettingsBlock& block, const std::string& path);

void LoadDefaultFolders(ProgramFolders& folders);
// Writes the folders only while tracking is on.
bool SaveDefaultFolders(ProgramFolders& folders);
bool SaveDefaultFoldersAlways(ProgramFolders& folders);

void LoadMainWindowPos(const std::string& programFolder, MainWindowPlacement& placement);
// Stores the main window's current rectangle and writes it, unless the window
// is minimised.
bool SaveMainWindowPos(const std::string& programFolder, MainWindowPlacement& placement,
                       const WindowRect& currentRect);

void LoadGlobalWindowPositions(const std::string& programFolder, WindowPositionTable& positions);
bool SaveGlobalWindowPositions(const std::string& programFolder, const WindowPositionTable& positions);

void LoadReminderFlags(const std::string& programFolder, ReminderFlags& flags);
bool SaveReminderFlags(const std::string& programFolder, const ReminderFlags& flags);

// A missing file leaves the options and sets their graph scale to the print scale.
void LoadSessionPrintOptions(const std::string& programFolder, SessionPrintOptions& options, float printScale);
bool SaveSessionPrintOptions(const std::string& programFolder, const SessionPrintOptions& options);
void LoadRecipePrintOptions(const std::string& programFolder, RecipePrintOptions& options, float printScale);
bool SaveRecipePrintOptions(const std::string& programFolder, const RecipePrintOptions& options);

}  // namespace kettrel
